"""Level 4 (Heaven): a deer charges at the young woman. Grass calms it; the meat and the gun only make
it wilder."""

from qpk import child

from .level_art import LevelBuilder, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Grass", "Meat", "Gun "],
    "arabic": ["نجيل", "لحم", "بندقية "],
    "french": ["gazon", "Viande", "arme à feu "],
    "german": ["Gras", "Fleisch", "Waffe"],
    "greek": ["γρασίδι", "κρέας", "όπλο"],
    "italian": ["erba", "carne", "pistola"],
    "polish": ["trawa", "mięso", "pistolet "],
    "portuguese": ["Relva", "eu no", "arma de fogo "],
    "russian": ["трава", "мясо", "пистолет "],
    "turkish": ["çim", "et", "silah"],
    "chineses": ["草", "肉", "枪 "],
    "chineseT": ["草", "肉", "槍 "],
    "danish": ["græs", "kød", "pistol "],
    "japanese": ["草", "肉", "銃」"],
    "korean": ["잔디", "고기", "총"],
    "malay": ["rumput", "daging", "senapang"],
    "spanish": ["césped", "carne", "pistola "],
    "swedish": ["gräs", "kött", "pistol"],
    "vietnamese": ["cỏ", "thịt", "súng"],
    "dutch": ["gras", "vlees", "geweer"],
    "czech": ["tráva", "maso", "zbraň"],
    "Hindi": ["घास", "मांस", "बंदूक "],
    "indonesia": ["rumput", "daging", "senjata "],
    "thai": ["หญ้า", "เนื้อ", "ปืน"],
    "hungarian": ["fű", "hús", "fegyver"],
}


def record():
    return first_world_record(
        4, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "help"}],
            "a2": [{"index": 47, "sound": "ohgodgirl"}],
            "a3": [{"index": 45, "sound": "ohnoGirl"}],
            "a4": [{"index": 55, "sound": "H_success"}],
            "a5": [{"index": 3, "sound": "Girlcry"}],
        },
        variants={
            "inputHooks": {"AnimUI_fun1": "nothing", "AnimUI_fun2": "nothing", "AnimUI_fun3": "nothing",
                           "AnimUI_fun4": "nothing", "a2_fun1": "nothing", "a3_fun1": "nothing",
                           "a4_fun1": "nothing", "a5_fun1": "locks", "Fail_start": "nothing",
                           "Stillo_fun2": "locks", "yes_StilloFun": "nothing"},
        })


def drawings(b, tag):
    blade = b.shape(tag + "blade", 12, 60, "#4caf50", line="#2e7d32", kind="ellipse")
    meat = b.shape(tag + "meat", 70, 50, "#c0392b", line="#6e1a12", kind="ellipse")
    bone = b.shape(tag + "meat_bone", 40, 12, "#f2ede0", r=6)
    barrel = b.shape(tag + "barrel", 80, 16, "#39424f", kind="box")
    grip = b.shape(tag + "grip", 20, 40, "#6b4a2a", r=6)
    return blade, meat, bone, barrel, grip


def objects(b):
    blade, meat, bone, barrel, grip = drawings(b, "obj_")
    return b.objects([
        [("b1", blade, -16, 6, {"rotation": -15}), ("b2", blade, 0, 0, {}), ("b3", blade, 16, 6, {"rotation": 15})],
        [("bone", bone, 30, -10, {"rotation": -30}), ("meat", meat, 0, 6, {})],
        [("barrel", barrel, 6, -10, {}), ("grip", grip, -24, 12, {"rotation": -15})],
    ])


def build(pkgs):
    b = LevelBuilder(4, "L4_")
    woman = young_woman(b, dress="#f5a623")
    body = b.shape("deer_body", 170, 90, "#a0632d", line="#5a3515", r=40)
    head = b.shape("deer_head", 60, 70, "#a0632d", line="#5a3515", kind="ellipse")
    leg = b.shape("deer_leg", 14, 80, "#7a4a20", kind="box")
    antler = b.shape("deer_antler", 12, 60, "#e7d3b0", r=6)
    deer = b.symbol("deer", {"frames": 1, "children": [
        child("l1", leg, -55, 70), child("l2", leg, 55, 70), child("body", body, 0, 0),
        child("head", head, -90, -50), child("h1", antler, -105, -100, rotation=-25),
        child("h2", antler, -75, -100, rotation=25)]})
    blade, meat, bone, barrel, grip = drawings(b, "prop_")
    grass = b.symbol("prop_grass", {"frames": 1, "children": [child("b1", blade, -16, 6, rotation=-15),
                                                               child("b2", blade, 0, 0),
                                                               child("b3", blade, 16, 6, rotation=15)]})
    steak = b.symbol("prop_steak", {"frames": 1, "children": [child("bone", bone, 30, -10, rotation=-30),
                                                              child("meat", meat, 0, 6)]})
    gun = b.symbol("prop_gun", {"frames": 1, "children": [child("barrel", barrel, 6, -10),
                                                           child("grip", grip, -24, 12, rotation=-15)]})
    intro = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
    anim = woman_scenes(b, woman, deer, (41, 60, 60, 70, 45), [intro, [], [], [], []], (gun, steak, grass))
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#cfe8c4", ground="#7fb069")
