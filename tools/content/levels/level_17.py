"""Level 17 (Heaven): fire spreads towards the boy in front of a locked door. The key opens it; the
wall and the grappling gun do not. Three of his animations speak in the player's language, and the
wrong objects play the failure clips the other way round (object 2 to a2, object 3 to a3)."""

from .heaven_boy import build_level
from .level_art import first_world_record

NBSP = "\u00a0"
NAMES = {
    "english": ["key", "Wall", "Grappling gun"],
    "arabic": ["مفتاح", "حائط", "بندقية تصارع"],
    "french": ["clé", "Mur", NBSP + "Pistolet à grappin" + NBSP],
    "german": ["Schlüssel", "Wand", "Grappling Gun"],
    "greek": ["κλειδί", "Τείχος", "Πυροβόλο όπλο"],
    "italian": ["chiave", "Parete", "pistola da presa"],
    "polish": ["klucz", "Ściana", "Pistolet linowy"],
    "portuguese": ["chave", "Muro", "Arma de luta"],
    "russian": ["ключ", "Стена", "Абордажное ружье"],
    "turkish": ["anahtar", "Duvar", "Çekme tabancası"],
    "chineses": ["钥匙", "墙", "抓斗枪"],
    "chineseT": ["鑰匙", "牆", "抓斗槍"],
    "danish": ["nøgle", "Væg", "Gribende pistol"],
    "japanese": ["キー", "壁", "グラップリングガン"],
    "korean": ["키", "벽", "그래플링 건"],
    "malay": ["kunci", "Dinding", "Grappling gun"],
    "spanish": ["clave", "Pared", "pistola de agarre"],
    "swedish": ["nyckel", "Vägg", "Gripande pistol"],
    "vietnamese": ["Chìa khóa", "Tường", "Súng vật lộn"],
    "dutch": ["sleutel", "Muur", "Grappling gun"],
    "czech": ["klíč", "Stěna", "Uchopovací zbraň "],
    "Hindi": ["चाभी", "दीवार", "ग्रेपलिंग गन"],
    "indonesia": ["kunci", "Dinding", "Pistol bergulat"],
    "thai": ["สำคัญ", "ผนัง", "ปืนต่อสู้"],
    "hungarian": ["kulcs", "Fal", "Markoló pisztoly"],
}


def record():
    return first_world_record(
        17, NAMES, [(1, "a4"), (3, "a3"), (2, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohnoboy2"}],
            "a2": [{"label": "a", "sound": "ohnoboy2"}],
            "a3": [{"label": "a", "caption": "txt1"}, {"label": "aa", "sound": "ohnoboy2"}],
            "a4": [{"label": "a", "caption": "txt1"}, {"label": "aa", "sound": "H_success"}],
            "a5": [{"label": "a", "caption": "txt1"}, {"label": "aw", "sound": "ohnoboy2"},
                   {"label": "aa", "caption": "txt2"}, {"label": "aaa", "caption": "txt3"}],
        },
        variants={"outcomeBinding": "innerLabels"})


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": {"frames": 52, "labels": [["a1", 1], ["a", 20], ["a2", 50]], "role": "fail", "bubble": 20},
    "a3": {"frames": 52, "labels": [["a1", 1], ["a", 15], ["aa", 30], ["a2", 50]], "role": "fail",
           "captions": [("txt1", "l17_no_grip", 15)]},
    "a4": {"frames": 62, "labels": [["a1", 1], ["a", 15], ["aa", 30], ["a2", 60]], "role": "win",
           "captions": [("txt1", "l17_open", 15)]},
    "a5": {"frames": 57, "labels": [["a1", 1], ["a", 10], ["aw", 20], ["aa", 30], ["aaa", 40], ["a2", 55]],
           "role": "timeout",
           "captions": [("txt1", "l17_hurry", 10), ("txt2", "l17_late", 30), ("txt3", "l17_shut", 40)]},
}

FIRE = [("f1", 120, 180, "#ff9a1f", "#ff3b00", "ellipse", 0, 0),
        ("f2", 80, 130, "#ffd36b", None, "ellipse", -50, 30),
        ("f3", 80, 130, "#ffd36b", None, "ellipse", 50, 30),
        ("core", 50, 80, "#fff3c4", None, "ellipse", 0, 40)]


def drawings(b):
    ring = b.shape("key_ring", 36, 36, "#ffd36b", line="#8a5a00", kind="ellipse")
    shaft = b.shape("key_shaft", 60, 10, "#ffd36b", line="#8a5a00", kind="box")
    bit = b.shape("key_bit", 10, 20, "#ffd36b", line="#8a5a00", kind="box")
    brick = b.shape("brick", 40, 20, "#b5543a", line="#6b2a1a", kind="box")
    gun = b.shape("hook_gun", 70, 24, "#5a6f8a", line="#202a3a", r=6)
    hook = b.shape("hook", 26, 26, "#c0c8d8", line="#202a3a", kind="ellipse")
    grip = b.shape("hook_grip", 20, 36, "#202a3a", r=6)
    return [
        [("ring", ring, -30, 0, {}), ("shaft", shaft, 10, 0, {}), ("bit", bit, 34, 10, {})],
        [("b%d" % i, brick, -22 + 44 * (i % 2) - 11 * (i // 2 % 2), -30 + 20 * (i // 2), {}) for i in range(8)],
        [("gun", gun, 0, -6, {}), ("hook", hook, 40, -6, {}), ("grip", grip, -20, 18, {})],
    ]


def build(pkgs):
    build_level(pkgs, 17, record(), drawings, FIRE, SUBS, sky="#ffd9c4", ground="#8a6a5a",
                sounds=("ohnoboy2", "H_success"))
