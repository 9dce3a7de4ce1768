"""Level 19 (Heaven): a swarm of bees comes for the boy. The gloves and the briefcase combine into a
briefcase with gloves, which saves him; the key and the life jacket do not. The first level with four
slots and the combining of two objects (the "merge" code); a part dropped on the boy asks the player
to combine first."""

import lang

from .heaven_boy import build_level
from .level_art import combining_clips, names_table

NAMES = {
    "english": ["Gloves", "Briefcase", "Key ", "Life Jacket ", "Briefcase with gloves "],
    "arabic": ["قفازات", "حقيبة", "مفتاح ", "سترة نجاة", "حقيبة مع قفازات"],
    "french": ["des gants", "mallette", "clé ", "gilet de sauvetage ", "mallette avec gants"],
    "german": ["Handschuhe", "Aktentasche", "Schlüssel ", "Schwimmweste", "Aktentasche mit Handschuhen"],
    "greek": ["γάντια", "χαρτοφύλακας", "κλειδί ", "σωσίβιο", "χαρτοφύλακας με γάντια"],
    "italian": ["guanti", "valigetta", "chiave", "giubbotto di salvataggio", "valigetta con guanti"],
    "polish": ["rękawiczki", "aktówka", "klucz ", "kamizelka ratunkowa", "aktówka z rękawiczkami"],
    "portuguese": ["Luvas", "Pasta", "Chave ", "Colete salva-vidas ", "Maleta com luvas"],
    "russian": ["перчатки", "портфель", "ключ ", "спасательный жилет ", "портфель в перчатках"],
    "turkish": ["eldiven", "iş çantası", "anahtar", "hayat eksikliği", "eldivenli evrak çantası"],
    "chineses": ["手套", "公文包", "钥匙 ", "生活缺乏", "带手套的公文包"],
    "chineseT": ["手套", "公文包", "鑰匙 ", "生活缺乏", "帶手套的公文包"],
    "danish": ["handsker", "mappe", "nøgle", "livet glans ", "mappe med handsker"],
    # The Japanese life jacket has no name of its own: it takes the English one.
    "japanese": ["手袋", "ブリーフケース", "キー", "Life Jacket ", "手袋付きブリーフケース"],
    "korean": ["장갑", "서류 가방", "키", "人生は欠けている", "장갑이 달린 서류 가방"],
    "malay": ["sarung tangan", "beg bimbit", "kunci", "kekurangan hidup ", "beg bimbit dengan sarung tangan"],
    "spanish": ["guantes", "maletín", "clave ", "lacayo de la vida", "maletín con guantes"],
    "swedish": ["handskar", "portfölj", "nyckel", "livbrist", "portfölj med handskar"],
    "vietnamese": ["găng tay", "Va li công tác", "Chìa khóa ", "cuộc sống thiếu thốn", "cặp với găng tay"],
    "dutch": ["handschoenen", "aktentas", "sleutel ", "life lacket", "aktetas met handschoenen"],
    "czech": ["rukavice", "aktovka", "klíč", "život nedostatečný ", "aktovka s rukavicemi"],
    "Hindi": ["दस्ताने", "ब्रीफकेस", "चाभी ", "जीवन लैकनेट", "दस्ताने के साथ ब्रीफकेस"],
    "indonesia": ["sarung tangan", "tas kantor", "kunci", "Jaket pelampung ", "tas dengan sarung tangan"],
    "thai": ["ถุงมือ", "กระเป๋าเอกสาร", "สำคัญ ", "ชีวิตขาด ", "กระเป๋าเอกสารพร้อมถุงมือ"],
    "hungarian": ["kesztyű", "aktatáska", "kulcs ", "élethiány", "aktatáska kesztyűvel"],
}

MERGE_FRAMES = 30


def record():
    return {
        "level": 19,
        "world": 1,
        "strInventoryObject": names_table(NAMES, lang.KEYS),
        "slotCount": 4,
        "dropRules": [{"frame": 3, "target": "man", "outcome": "a2"},
                      {"frame": 4, "target": "man", "outcome": "a3"},
                      {"frame": 5, "target": "man", "outcome": "a4"}],
        "winLabel": "a4",
        "cueTable": {
            "a1": [{"label": "a", "sound": "ohgodboy"}],
            "a2": [{"index": 35, "sound": "ohnoboy1"}],
            "a3": [{"index": 78, "sound": "ohgodboy"}],
            "a4": [{"index": 45, "sound": "H_success"}],
            "a5": [{"index": 73, "sound": "ohnoboy2"}],
        },
        "mergeRule": {"parts": [1, 2], "result": 5, "messageZone": "man", "messageForAnyObject": True,
                      "startUnlocks": True, "restore": False,
                      "extraEndings": {"a6": "success", "a7": "failure"}},
        "variants": {
            "code": "merge",
            "extraOutcomes": ["a6", "a7"],
            "booster": {"floor": 2, "steps": {"4": {"slots": [4], "waitingLabel": "a3"},
                                              "3": {"slots": [3], "waitingLabel": "a2"}}},
            "inputHooks": {"AnimUI_fun2": "nothing", "AnimUI_fun3": "nothing", "AnimUI_fun4": "nothing",
                           "AnimUI_fun5": "nothing", "a2_fun1": "nothing", "a3_fun1": "nothing",
                           "a4_fun1": "nothing"},
        },
    }


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": {"frames": 37, "labels": [], "role": "fail", "bubble": 20},
    "a3": {"frames": 80, "labels": [], "role": "fail", "bubble": 60},
    "a4": {"frames": 47, "labels": [], "role": "win", "bubble": 30},
    "a5": {"frames": 75, "labels": [], "role": "timeout", "bubble": 40},
    "a6": {"frames": 20, "labels": [], "role": "win"},
    "a7": {"frames": 20, "labels": [], "role": "fail"},
}

BEES = [("b%d" % i, 40, 30, "#ffd36b", "#3a2a00", "ellipse", x, y)
        for i, (x, y) in enumerate([(-60, -40), (0, -70), (50, -20), (-20, 20), (60, 50), (-70, 60)])]


def drawings(b):
    glove = b.shape("glove", 40, 56, "#e8d44e", line="#7a6a10", r=14)
    thumb = b.shape("thumb", 16, 28, "#e8d44e", line="#7a6a10", r=8)
    case = b.shape("case", 90, 62, "#6b3a1a", line="#2a1505", r=8)
    grip = b.shape("case_grip", 34, 14, "#2a1505", r=6)
    ring = b.shape("key19_ring", 30, 30, "#c0c8d8", line="#5a6f8a", kind="ellipse")
    shaft = b.shape("key19_shaft", 54, 10, "#c0c8d8", line="#5a6f8a", kind="box")
    vest = b.shape("vest", 70, 80, "#ff7a1f", line="#8a3a00", r=16)
    strap = b.shape("vest_strap", 70, 10, "#ffffff", kind="box")
    small_glove = b.shape("glove_small", 26, 34, "#e8d44e", line="#7a6a10", r=10)
    return [
        [("g1", glove, -18, 0, {}), ("t1", thumb, -40, 4, {"rotation": -30}), ("g2", glove, 22, 6, {}),
         ("t2", thumb, 44, 10, {"rotation": 30})],
        [("grip", grip, 0, -36, {}), ("case", case, 0, 4, {})],
        [("ring", ring, -26, 0, {}), ("shaft", shaft, 14, 0, {})],
        [("vest", vest, 0, 0, {}), ("s1", strap, 0, -10, {}), ("s2", strap, 0, 16, {})],
        [("grip", grip, 0, -36, {}), ("case", case, 0, 4, {}), ("gl", small_glove, -22, 0, {}),
         ("gr", small_glove, 22, 0, {})],
    ]


def extra(b):
    return combining_clips(b, (560, 600), (640, 200), frames=MERGE_FRAMES)


def build(pkgs):
    build_level(pkgs, 19, record(), drawings, BEES, SUBS, sky="#e0f4d0", ground="#7ec36b",
                sounds=("ohgodboy", "ohnoboy1", "ohnoboy2", "H_success"), extra=extra, slots=4)
