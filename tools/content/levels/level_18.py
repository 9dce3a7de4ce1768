"""Level 18 (Heaven): a robber corners the boy. The cash makes him go; the tin can and the spray only
anger him. The dragged object's slot glows; from a wrong drop to the end of its animation no control
answers, and the time-out plays no sound of its own."""

from .heaven_boy import build_level
from .level_art import first_world_record

NAMES = {
    "english": ["Cash", "Tin can", "Spray "],
    "arabic": ["السيولة النقدية", "عبوة القصدير", "رذاذ "],
    "french": ["en espèces", "boîte de conserve", "vaporisateur "],
    "german": ["Kasse", "Blechdose", "sprühen "],
    "greek": ["μετρητά", "κονσερβοκούτι", "σπρέι"],
    "italian": ["Contanti", "lattina", "spruzzare"],
    "polish": ["gotówka", "puszka", "spray"],
    "portuguese": ["dinheiro", "lata", "spray"],
    "russian": ["денежные средства", "консервная банка", "спрей"],
    "turkish": ["nakit", "teneke kutu", "sprey"],
    "chineses": ["现金", "锡罐", "喷 "],
    "chineseT": ["現金", "錫罐", "噴 "],
    "danish": ["kontanter", "blikdåse", "spray"],
    "japanese": ["現金", "缶詰", "噴射 "],
    "korean": ["현금", "깡통", "스프레이"],
    "malay": ["tunai", "tin tin", "semburan"],
    "spanish": ["dinero en efectivo", "lata", "rociar "],
    "swedish": ["kontanter", "plåtburk", "spray"],
    "vietnamese": ["tiền mặt", "hộp thiếc", "Xịt nước "],
    "dutch": ["contant geld", "blikje", "spuiten"],
    "czech": ["hotovost", "plechovka", "sprej"],
    "Hindi": ["नकद", "टिन का डब्बा", "स्प्रे"],
    "indonesia": ["tunai", "kaleng timah", "semprot"],
    "thai": ["เงินสด", "กระป๋องดีบุก", "สเปรย์"],
    "hungarian": ["készpénz", "konzervdoboz", "permet "],
}


def record():
    return first_world_record(
        18, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a2": [{"index": 27, "sound": "ohnoboy2"}],
            "a3": [{"index": 100, "sound": "ohnoboy2"}],
            "a4": [{"index": 133, "sound": "ohyeah"}],
        },
        variants={
            "dragSlotGlow": True,
            "inputHooks": {"AnimUI_fun1": "unlocks", "AnimUI_fun2": "nothing", "AnimUI_fun3": "nothing",
                           "AnimUI_fun5": "nothing", "Fail_start": "unlocks"},
        })


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": {"frames": 40, "labels": [], "role": "fail", "bubble": 28},
    "a3": {"frames": 110, "labels": [], "role": "fail", "bubble": 90},
    "a4": {"frames": 140, "labels": [], "role": "win", "bubble": 100},
    "a5": {"frames": 45, "labels": [], "role": "timeout", "bubble": 20},
}

ROBBER = [("coat", 130, 190, "#39424f", "#101418", "roundbox", 0, 30),
          ("head", 64, 68, "#d9a066", "#6b3a1a", "ellipse", 0, -90),
          ("mask", 70, 22, "#101418", None, "roundbox", 0, -96),
          ("bag", 60, 70, "#8a8f99", "#39424f", "roundbox", 70, 60)]


def drawings(b):
    note = b.shape("note", 90, 50, "#7ed36b", line="#2f6b1f", r=6)
    seal = b.shape("note_seal", 26, 26, "#c8f0b0", line="#2f6b1f", kind="ellipse")
    can = b.shape("tin", 56, 70, "#c0c8d8", line="#5a6f8a", r=6)
    label = b.shape("tin_label", 56, 26, "#e8344e", kind="box")
    bottle = b.shape("spray", 40, 80, "#4f7cff", line="#1c2a6b", r=10)
    cap = b.shape("spray_cap", 26, 18, "#d3d3d3", kind="box")
    return [
        [("n2", note, 6, -6, {}), ("n1", note, 0, 0, {}), ("seal", seal, 0, 0, {})],
        [("can", can, 0, 0, {}), ("label", label, 0, 0, {})],
        [("bottle", bottle, 0, 10, {}), ("cap", cap, 0, -38, {})],
    ]


def build(pkgs):
    build_level(pkgs, 18, record(), drawings, ROBBER, SUBS, sky="#c4d4e8", ground="#8a8f99",
                sounds=("ohnoboy2", "ohyeah"))
