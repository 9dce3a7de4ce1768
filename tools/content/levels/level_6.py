"""Level 6 (Heaven): a snake rises out of the drain at the young woman. A stone drives it back; the
handle and the fire stick do not. The countdown panel opens with every control of the level locked."""

from qpk import child

from . import level_5
from .level_art import LevelBuilder, at, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Stone", "Handle", "Fire stick"],
    "arabic": ["حجر", "مقبض", "عصا النار"],
    "french": ["Pierre", "Manipuler", "Bâton de feu"],
    "german": ["Stein", "Griff", "Feuerstock"],
    "greek": ["Πέτρα", "Λαβή", "Ραβδί φωτιάς"],
    "italian": ["Pietra", "Maniglia", "bastone di fuoco"],
    "polish": ["Złóg", "Uchwyt", "Ognisty kij"],
    "portuguese": ["Pedra", "Lidar com", "Vara de fogo"],
    "russian": ["Камень", "Ручка", "Огненная палка"],
    "turkish": ["Taş", "Üstesinden gelmek", "Ateş çubuğu"],
    "chineses": ["石头", "处理", "火棒"],
    "chineseT": ["石頭", "處理", "火棒"],
    "danish": ["Sten", "Håndtere", "Ildpind"],
    "japanese": ["結石", "扱う", "ファイヤースティック"],
    "korean": ["결석", "핸들", "파이어 스틱"],
    "malay": ["Batu", "Mengendalikan", "Tongkat api"],
    "spanish": ["Roca", "Resolver", "Palo de fuego"],
    "swedish": ["Sten", "Hantera", "Eldpinne"],
    "vietnamese": ["Cục đá", "Xử lý", "Gậy lửa"],
    "dutch": ["Steen", "Handvat", "Vuurstok"],
    "czech": ["Kámen", "Rukojeť", "Požární hůl"],
    "Hindi": ["पत्थर", "हैंडल", "फायर स्टिक"],
    "indonesia": ["Batu", "Menangani", "Tongkat api"],
    "thai": ["หิน", "ด้ามจับ", "แท่งไฟ"],
    "hungarian": ["Kő", "Fogantyú", "Tűzrúd"],
}

INTRO = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
OUTCOMES = {"a2": (60, 28), "a3": (66, 30), "a4": (70, 36), "a5": (45, 6)}  # frames, cue label "a"


def record():
    return first_world_record(
        6, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohgodgirl"}],
            "a2": [{"label": "a", "sound": "ohnoGirl"}],
            "a3": [{"label": "a", "sound": "Girlcry"}],
            "a4": [{"label": "a", "sound": "H_success"}],
            "a5": [{"label": "a", "sound": "Girlcry"}],
        },
        # Level 5's forms, but the try-again's `yes_StilloFun` locks input.
        variants=dict(level_5.VARIANTS,
                      inputHooks=dict(level_5.VARIANTS["inputHooks"], yes_StilloFun="locks")))


def drawings(b, tag):
    stone = b.shape(tag + "stone", 60, 46, "#8a8f99", line="#4a4f59", kind="ellipse")
    grip = b.shape(tag + "grip", 80, 22, "#39424f", line="#101418", r=10)
    foot = b.shape(tag + "grip_foot", 14, 30, "#39424f", kind="box")
    rod = b.shape(tag + "rod", 12, 80, "#6b4a2a", kind="box")
    fire = b.shape(tag + "fire", 34, 44, "#ff9a1f", line="#ff5a00", kind="ellipse")
    return stone, grip, foot, rod, fire


def objects(b):
    stone, grip, foot, rod, fire = drawings(b, "obj_")
    return b.objects([
        [("stone", stone, 0, 0, {})],
        [("f1", foot, -30, 12, {}), ("f2", foot, 30, 12, {}), ("grip", grip, 0, -6, {})],
        [("rod", rod, 0, 12, {"rotation": 20}), ("fire", fire, -12, -34, {})],
    ])


def build(pkgs):
    b = LevelBuilder(6, "L6_")
    woman = young_woman(b, dress="#e8344e")
    seg = b.shape("snake_seg", 50, 50, "#4caf50", line="#1b5e20", kind="ellipse")
    head = b.shape("snake_head", 70, 50, "#4caf50", line="#1b5e20", kind="ellipse")
    eye = b.shape("snake_eye", 10, 10, "#ffe066", kind="ellipse")
    snake = b.symbol("snake", {"frames": 1, "children": [
        child("s1", seg, 60, 80), child("s2", seg, 30, 50), child("s3", seg, 10, 10), child("s4", seg, 0, -30),
        child("head", head, -20, -70), child("eye", eye, -34, -76)]})
    stone, grip, foot, rod, fire = drawings(b, "prop_")
    handle = b.symbol("prop_handle", {"frames": 1, "children": [child("f1", foot, -30, 12), child("f2", foot, 30, 12),
                                                                 child("g", grip, 0, -6)]})
    stick = b.symbol("prop_fire_stick", {"frames": 1, "children": [child("r", rod, 0, 12, rotation=20),
                                                                    child("f", fire, -12, -34)]})
    labels = [INTRO] + [[["a1", 1], ["a", OUTCOMES[s][1]], ["a2", OUTCOMES[s][0]]] for s in ("a2", "a3", "a4", "a5")]
    frames = (41,) + tuple(OUTCOMES[s][0] for s in ("a2", "a3", "a4", "a5"))
    anim = woman_scenes(b, woman, snake, frames, labels, (stick, handle, stone))
    drain = b.shape("drain", 200, 50, "#2a2f36", line="#101418", kind="ellipse")
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#a7c7d9", ground="#8a8f99",
                      scene=[child("drain", drain, *at(920, 520))])
