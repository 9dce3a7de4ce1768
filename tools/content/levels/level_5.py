"""Level 5 (Heaven): a rat comes out of the stinking room at the young woman. The broom stick sweeps it
away; the stone and the mask do not help."""

from qpk import child

from .level_art import LevelBuilder, at, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Broom stick", "Stone", "Mask "],
    "arabic": ["عصا مكنسة", "حجر", "قناع "],
    "french": ["Baguette", "Pierre", "Masquer "],
    "german": ["Besenstiel", "Stein", "Maske"],
    "greek": ["Σκούπα ραβδί", "Πέτρα", "Μάσκα"],
    "italian": ["Bastoncino di scopa", "Pietra", "Maschera"],
    "polish": ["Miotła", "Złóg", "Maska "],
    "portuguese": ["Palito de vassoura", "Pedra", "Mascarar "],
    "russian": ["Палка для метлы", "Камень", "Маска"],
    "turkish": ["Süpürge sopası", "Taş", "Maske"],
    "chineses": ["扫帚棒", "石头", "面具 "],
    "chineseT": ["掃帚棒", "石頭", "面具 "],
    "danish": ["Kostpind", "Sten", "Maske"],
    "japanese": ["ほうき棒", "結石", "マスク "],
    "korean": ["빗자루 스틱", "결석", "마스크"],
    "malay": ["Batang penyapu", "Batu", "Topeng"],
    "spanish": ["Palo de escoba", "Roca", "Máscara "],
    "swedish": ["Broom stick", "Sten", "Mask"],
    "vietnamese": ["Cây chổi", "Cục đá", "Mặt nạ "],
    "dutch": ["Bezemsteel", "Steen", "Masker"],
    "czech": ["Koště hůl", "Kámen", "Mask"],
    "Hindi": ["झाड़ू छड़ी", "पत्थर", "मुखौटा "],
    "indonesia": ["Sapu lidi", "Batu", "Masker"],
    "thai": ["ไม้กวาด", "หิน", "หน้ากาก"],
    "hungarian": ["Seprű bot", "Kő", "Maszk"],
}

# Inner labels of the sub-clips: the intro's, then each outcome's start, cue and end.
INTRO = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
OUTCOMES = {"a2": (60, 30), "a3": (60, 25), "a4": (70, 40), "a5": (45, 5)}  # frames, cue label "a"

# The record forms level 6 takes over: outcomes bound at inner labels, a held object kept through the
# time-out, a shorter try-once panel.
VARIANTS = {
    "outcomeBinding": "innerLabels",
    "inputHooks": {"AnimUI_fun1": "unlocks", "AnimUI_fun2": "unlocks", "AnimUI_fun3": "unlocks",
                   "AnimUI_fun4": "unlocks", "a2_fun1": "unlocks", "a3_fun1": "unlocks",
                   "a4_fun1": "unlocks", "a5_fun1": "unlocksKeepsDrag", "Fail_start": "unlocks",
                   "Stillo_fun2": "locksThenUnlocks", "yes_StilloFun": "nothing"},
    "tryPanelDelay": 800,
    "countdownStopsAtZoom1": False,
}


def record():
    return first_world_record(
        5, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohnoGirl"}],
            "a2": [{"label": "a", "sound": "ohgodgirl"}],
            "a3": [{"label": "a", "sound": "Girlcry"}],
            "a4": [{"label": "a", "sound": "H_success"}],
            "a5": [{"label": "a", "sound": "Girlcry"}],
        },
        variants=VARIANTS)


def outcome_labels():
    return [INTRO] + [[["a1", 1], ["a", OUTCOMES[s][1]], ["a2", OUTCOMES[s][0]]] for s in ("a2", "a3", "a4", "a5")]


def drawings(b, tag):
    stick = b.shape(tag + "stick", 12, 90, "#a8743a", kind="box")
    brush = b.shape(tag + "brush", 50, 30, "#e0c070", line="#8a6a3a", r=8)
    stone = b.shape(tag + "stone", 60, 46, "#8a8f99", line="#4a4f59", kind="ellipse")
    mask = b.shape(tag + "mask", 64, 50, "#ffffff", line="#5ac8fa", r=20)
    strap = b.shape(tag + "strap", 90, 6, "#5ac8fa", kind="box")
    return stick, brush, stone, mask, strap


def objects(b):
    stick, brush, stone, mask, strap = drawings(b, "obj_")
    return b.objects([
        [("stick", stick, 0, -10, {}), ("brush", brush, 0, 38, {})],
        [("stone", stone, 0, 0, {})],
        [("strap", strap, 0, -6, {}), ("mask", mask, 0, 0, {})],
    ])


def build(pkgs):
    b = LevelBuilder(5, "L5_")
    woman = young_woman(b, dress="#b06ab3")
    body = b.shape("rat_body", 140, 70, "#6b6f78", line="#33363c", kind="ellipse")
    head = b.shape("rat_head", 56, 44, "#6b6f78", line="#33363c", kind="ellipse")
    ear = b.shape("rat_ear", 24, 24, "#f2a7b5", kind="ellipse")
    tail = b.shape("rat_tail", 90, 8, "#f2a7b5", r=4)
    eye = b.shape("rat_eye", 10, 10, "#ff3b3b", kind="ellipse")
    rat = b.symbol("rat", {"frames": 1, "children": [
        child("tail", tail, 100, 20), child("body", body, 0, 30), child("head", head, -80, 10),
        child("ear", ear, -70, -14), child("eye", eye, -92, 4)]})
    stick, brush, stone, mask, strap = drawings(b, "prop_")
    broom = b.symbol("prop_broom", {"frames": 1, "children": [child("s", stick, 0, -10), child("b", brush, 0, 38)]})
    face = b.symbol("prop_face", {"frames": 1, "children": [child("s", strap, 0, -6), child("m", mask, 0, 0)]})
    frames = (41,) + tuple(OUTCOMES[s][0] for s in ("a2", "a3", "a4", "a5"))
    anim = woman_scenes(b, woman, rat, frames, outcome_labels(), (face, stone, broom))
    stain = b.shape("stain", 180, 40, "#8da35a", kind="ellipse")
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#d9cfa8", ground="#9c8f6a",
                      scene=[child("stain", stain, *at(1000, 540))])
