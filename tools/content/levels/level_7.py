"""Level 7 (Heaven): a giant fly buzzes at the young woman. The spider catches it; the key and the
tissue paper are no use."""

from qpk import child

from .level_art import LevelBuilder, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Spider", "Key", "Tissue paper "],
    "arabic": ["العنكبوت", "مفتاح", "ورقة منديل "],
    "french": ["Araignée", "Clé", "Papier de soie "],
    "german": ["Spinne", "Schlüssel", "Taschentuch "],
    "greek": ["Αράχνη", "Κλειδί", "Χαρτομάντηλο "],
    "italian": ["Ragno", "Chiave", "Carta velina "],
    "polish": ["Pająk", "Klucz", "Bibułka"],
    "portuguese": ["Aranha", "Chave", "Lenco de papel "],
    "russian": ["Паук", "Ключ", "Бумажные салфетки "],
    "turkish": ["Örümcek", "Anahtar", "Tuvalet kağıdı "],
    "chineses": ["蜘蛛", "钥匙", "卫生纸 "],
    "chineseT": ["蜘蛛", "鑰匙", "衛生紙 "],
    "danish": ["Edderkop", "Nøgle", "Serviet "],
    "japanese": ["クモ", "キー", "ティッシュ "],
    "korean": ["거미", "키", "티슈 페이퍼"],
    "malay": ["Labah-labah", "Kunci", "Kertas tisu "],
    "spanish": ["Araña", "Clave", "Pañuelo de papel "],
    "swedish": ["Spindel", "Nyckel", "Hushållspapper "],
    "vietnamese": ["Nhện", "Chìa khóa", "Khăn giấy "],
    "dutch": ["Spin", "Sleutel", "Tissuepapier"],
    "czech": ["Pavouk", "Klíč", "Tkáňový papír"],
    "Hindi": ["मकड़ी", "चाभी", "महीन काग़ज़ "],
    "indonesia": ["Laba-laba", "Kunci", "Kertas tisu "],
    "thai": ["แมงมุม", "สำคัญ", "กระดาษชำระ "],
    "hungarian": ["Pók", "Kulcs", "Papír zsebkendő "],
}


def record():
    # Level 1's input row, which is the engine's own; the time-out cry is the a5 start script's.
    return first_world_record(
        7, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "help"}],
            "a2": [{"index": 131, "sound": "ohnoGirl"}],
            "a3": [{"index": 98, "sound": "ohgodgirl"}],
            "a4": [{"index": 110, "sound": "H_success"}],
        },
        variants={"timeoutCry": "Girlcry"})


def drawings(b, tag):
    body = b.shape(tag + "spider_body", 44, 44, "#2a2a2a", kind="ellipse")
    leg = b.shape(tag + "spider_leg", 70, 6, "#2a2a2a", r=3)
    ring = b.shape(tag + "key_ring", 34, 34, "#ffd36b", line="#8a6a3a", kind="ellipse")
    shaft = b.shape(tag + "key_shaft", 50, 10, "#ffd36b", line="#8a6a3a", kind="box")
    tissue = b.shape(tag + "tissue", 70, 60, "#ffffff", line="#c8d4ff", r=10)
    return body, leg, ring, shaft, tissue


def spider_parts(body, leg):
    return [("l1", leg, 0, -10, {"rotation": 25}), ("l2", leg, 0, -10, {"rotation": -25}),
            ("l3", leg, 0, 8, {"rotation": 10}), ("l4", leg, 0, 8, {"rotation": -10}), ("body", body, 0, 0, {})]


def objects(b):
    body, leg, ring, shaft, tissue = drawings(b, "obj_")
    return b.objects([
        spider_parts(body, leg),
        [("shaft", shaft, 14, 0, {}), ("ring", ring, -22, 0, {})],
        [("tissue", tissue, 0, 0, {})],
    ])


def build(pkgs):
    b = LevelBuilder(7, "L7_")
    woman = young_woman(b, dress="#5ac8fa")
    fly_body = b.shape("fly_body", 110, 70, "#39424f", line="#101418", kind="ellipse")
    wing = b.shape("fly_wing", 70, 44, "#cce8f6ff", line="#8a9fb0", kind="ellipse")
    eye = b.shape("fly_eye", 30, 30, "#c0392b", kind="ellipse")
    fly = b.symbol("fly", {"frames": 1, "children": [
        child("w1", wing, -20, -50, rotation=-20), child("w2", wing, 30, -50, rotation=20),
        child("body", fly_body, 0, 0), child("eye", eye, -50, -10)]})
    body, leg, ring, shaft, tissue = drawings(b, "prop_")
    spider = b.symbol("prop_spider", {"frames": 1, "children": [
        child(n, s, x, y, **extra) for n, s, x, y, extra in spider_parts(body, leg)]})
    key = b.symbol("prop_key", {"frames": 1, "children": [child("s", shaft, 14, 0), child("r", ring, -22, 0)]})
    paper = b.symbol("prop_paper", {"frames": 1, "children": [child("t", tissue, 0, 0)]})
    intro = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
    anim = woman_scenes(b, woman, fly, (41, 145, 110, 125, 45), [intro, [], [], [], []], (paper, key, spider))
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#fde7c8", ground="#d8b48a")
