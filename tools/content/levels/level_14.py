"""Level 14 (Heaven): a snake rears up at the boy. The injection (the antidote) saves him; the locker
box and the bucket do not. The wrong objects play the failure clips the other way round (object 2 to
a2, object 3 to a3), and the locker box's failure has two cues."""

from .heaven_boy import build_level
from .level_art import first_world_record

NAMES = {
    "english": ["Injection", "Locker box", "Bucket "],
    "arabic": ["حقنة", "صندوق الخزانة", "دلو"],
    "french": ["Injection", "Casier", "baquet "],
    "german": ["Injektion", "Schließfachbox", "Eimer "],
    "greek": ["Ενεση", "Θυρίδα ασφαλείας", "κουβά"],
    "italian": ["Iniezione", "Scatola degli armadietti", "secchio "],
    "polish": ["Iniekcja", "Locker box", "wiadro"],
    "portuguese": ["Injeção", "Armário", "balde "],
    "russian": ["Инъекция", "Ящик для хранения вещей", "ведро "],
    "turkish": ["Enjeksiyon", "Soyunma kutusu", "Kova "],
    "chineses": ["注射", "储物柜", "桶 "],
    "chineseT": ["注射", "储物柜", "桶 "],
    "danish": ["Indsprøjtning", "Skabskasse", "spand"],
    "japanese": ["注入", "ロッカーボックス", "バケツ "],
    "korean": ["주입", "락커 박스", "버킷"],
    "malay": ["Suntikan", "Kotak loker", "baldi"],
    "spanish": ["Inyección", "Casillero", "Cubeta "],
    "swedish": ["Injektion", "Skåp", "hink"],
    "vietnamese": ["Mũi tiêm", "Hộp tủ đựng đồ", "Gầu múc "],
    "dutch": ["Injectie", "Kluisje", "emmer "],
    "czech": ["Injekce", "Skříňka na skříňky", "Kbelík "],
    "Hindi": ["इंजेक्शन", "लॉकर बॉक्स", "बाल्टी"],
    "indonesia": ["Injeksi", "Kotak loker", "ember "],
    "thai": ["การฉีดยา", "ตู้เก็บของ", "ถัง"],
    "hungarian": ["Injekció", "Öltözőszekrény", "vödör"],
}


def record():
    return first_world_record(
        14, NAMES, [(1, "a4"), (3, "a3"), (2, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohnoboy1"}],
            "a2": [{"index": 26, "sound": "ohyeah"}, {"index": 103, "sound": "ohnoboy2"}],
            "a3": [{"index": 47, "sound": "ohnoboy2"}],
            "a4": [{"index": 173, "sound": "H_success"}],
            "a5": [{"index": 20, "sound": "Boycry"}],
        },
        variants={"timeoutCry": ""})


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": {"frames": 110, "labels": [], "role": "fail", "bubble": 100},
    "a3": {"frames": 55, "labels": [], "role": "fail", "bubble": 45},
    "a4": {"frames": 180, "labels": [], "role": "win", "bubble": 150},
    "a5": {"frames": 45, "labels": [], "role": "timeout", "bubble": 20},
}

SNAKE = [("body", 200, 60, "#3fae4f", "#1b5e26", "ellipse", 0, 60),
         ("neck", 40, 130, "#3fae4f", "#1b5e26", "roundbox", -60, -10),
         ("head", 70, 46, "#2f8f3c", "#1b5e26", "ellipse", -70, -80),
         ("eye", 12, 12, "#ffe066", None, "ellipse", -84, -86)]


def drawings(b):
    barrel = b.shape("syringe", 24, 76, "#eaf6ff", line="#5a6f8a", r=6)
    plunger = b.shape("plunger", 40, 10, "#5a6f8a", kind="box")
    needle = b.shape("needle", 4, 30, "#8a8f99", kind="box")
    fluid = b.shape("fluid", 18, 40, "#7ed36b", kind="box")
    box_ = b.shape("locker", 80, 70, "#8a6a3a", line="#4a3510", r=6)
    lock = b.shape("lock", 18, 20, "#ffd36b", line="#8a5a00", r=4)
    pail = b.shape("pail", 70, 64, "#9aa4b8", line="#39424f", r=10)
    handle = b.shape("pail_handle", 76, 8, "#39424f", kind="box")
    return [
        [("barrel", barrel, 0, 0, {}), ("fluid", fluid, 0, 8, {}), ("plunger", plunger, 0, -42, {}),
         ("needle", needle, 0, 52, {})],
        [("box", box_, 0, 0, {}), ("lock", lock, 0, 0, {})],
        [("handle", handle, 0, -34, {}), ("pail", pail, 0, 4, {})],
    ]


def build(pkgs):
    build_level(pkgs, 14, record(), drawings, SNAKE, SUBS, sky="#d8f0ff", ground="#c9b78a",
                sounds=("ohnoboy1", "ohnoboy2", "ohyeah", "H_success", "Boycry"))
