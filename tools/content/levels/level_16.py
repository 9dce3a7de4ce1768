"""Level 16 (Heaven): a dog chases the boy. On the skateboard he gets away; the stick and the spring
do not help. The dragged object's slot glows, and the countdown runs on behind the pause popup."""

from .heaven_boy import build_level
from .level_art import first_world_record

NAMES = {
    "english": ["Skateboard", "Stick", "Spring "],
    "arabic": ["لوح تزلج", "عصا", "ربيع "],
    "french": ["planche à roulette", "coller", "printemps "],
    "german": ["Skateboard", "Stock", "Frühling "],
    "greek": ["skateboard", "ραβδί", "άνοιξη"],
    "italian": ["skateboard", "bastone", "primavera "],
    "polish": ["deskorolka", "kij", "wiosna"],
    "portuguese": ["skate", "bastão", "Primavera "],
    "russian": ["скейтборд", "палка", "весна "],
    "turkish": ["kaykay", "Çubuk", "bahar"],
    "chineses": ["滑板", "戳", "春天 "],
    "chineseT": ["滑板", "戳", "春天 "],
    "danish": ["skateboard", "Pind", "forår"],
    "japanese": ["スケートボード", "スティック", "春 "],
    "korean": ["스케이트 보드", "스틱", "봄"],
    "malay": ["papan selaju", "tongkat", "musim bunga"],
    "spanish": ["patineta", "palo", "primavera "],
    "swedish": ["skateboard", "pinne", "vår "],
    "vietnamese": ["ván trượt", "gậy", "mùa xuân"],
    "dutch": ["skateboard", "stok", "voorjaar "],
    "czech": ["skateboard", "lepit", "jaro "],
    "Hindi": ["स्केटबोर्ड", "छड़ी", "बहार ह "],
    "indonesia": ["skateboard", "tongkat", "musim semi"],
    "thai": ["สเก็ตบอร์ด", "ติด", "สปริง"],
    "hungarian": ["gördeszka", "rúd", "tavasz"],
}


def record():
    return first_world_record(
        16, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a2": [{"index": 65, "sound": "ohnoboy2"}],
            "a3": [{"index": 70, "sound": "ohnoboy1"}],
            "a4": [{"index": 73, "sound": "H_success"}],
            "a5": [{"index": 63, "sound": "ohnoboy2"}],
        },
        variants={"dragSlotGlow": True, "countsUnderPopup": True})


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": {"frames": 70, "labels": [], "role": "fail", "bubble": 60},
    "a3": {"frames": 75, "labels": [], "role": "fail", "bubble": 60},
    "a4": {"frames": 80, "labels": [], "role": "win", "bubble": 60},
    "a5": {"frames": 70, "labels": [], "role": "timeout", "bubble": 40},
}

DOG = [("body", 170, 80, "#8a5a2a", "#3a2410", "ellipse", 0, 30),
       ("head", 70, 60, "#8a5a2a", "#3a2410", "ellipse", -90, -10),
       ("ear", 24, 40, "#3a2410", None, "ellipse", -80, -44),
       ("eye", 12, 12, "#101010", None, "ellipse", -104, -16),
       ("tail", 60, 12, "#8a5a2a", None, "roundbox", 100, 0)]


def drawings(b):
    deck = b.shape("deck", 96, 22, "#e8344e", line="#7a1020", r=10)
    wheel = b.shape("wheel", 16, 16, "#202020", kind="ellipse")
    stick = b.shape("stick", 12, 90, "#8a6a3a", line="#4a3510", r=5)
    coil = b.shape("coil", 60, 12, "#c0c8d8", line="#5a6f8a", r=6)
    return [
        [("deck", deck, 0, 0, {}), ("w1", wheel, -30, 16, {}), ("w2", wheel, 30, 16, {})],
        [("stick", stick, 0, 0, {"rotation": 30})],
        [("c%d" % i, coil, 0, -30 + 15 * i, {}) for i in range(5)],
    ]


def build(pkgs):
    build_level(pkgs, 16, record(), drawings, DOG, SUBS, sky="#ffe9c4", ground="#9fcf7a",
                sounds=("ohnoboy1", "ohnoboy2", "H_success"))
