"""Level 79: a demon looms over the boy beside a catapult. The weight dropped on the catapult's arm flings
the demon away; the plant in the pot grows into a strangling vine and the magic wand turns on the boy
himself. Five glow spots; every release shows the other objects of the bar again, and the countdown
stops only at the completion screen."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NAMES = {
    "english": ["Weight", "Plant", "Magic wand "],
    "arabic": ["وزن", "مصنع", "عصا سحرية "],
    "french": ["Poids", "Plante", "Bâton magique "],
    "german": ["Gewicht", "Pflanze", "Zauberstab"],
    "greek": ["Βάρος", "Φυτό", "Μαγικό ραβδί "],
    "italian": ["Peso", "Pianta", "Bacchetta magica "],
    "polish": ["Waga", "Roślina", "Magiczny kij "],
    "portuguese": ["Peso", "Plantar", "Varinha mágica "],
    "russian": ["Масса", "Растение", "Волшебная палочка "],
    "turkish": ["Ağırlık", "Bitki", "Sihirli çubuk "],
    "chineses": ["重量", "植物", "魔术棒"],
    "chineseT": ["重量", "植物", "魔术棒"],
    "danish": ["Vægt", "Plante", "Magic Stick"],
    "japanese": ["重量", "工場", "魔法の杖 "],
    "korean": ["무게", "식물", "마법봉 "],
    "malay": ["Berat", "Tumbuhan", "Tongkat Ajaib"],
    "spanish": ["Peso", "Planta", "Varita mágica "],
    "swedish": ["Vikt", "Växt", "Trollstav "],
    "vietnamese": ["Cân nặng", "Cây", "Magic Stick"],
    "dutch": ["Gewicht", "Fabriek", "Magische stok "],
    "czech": ["Hmotnost", "Rostlina", "Kouzelná hůlka "],
    "Hindi": ["वजन", "पौधा", "जादुई छड़ी "],
    "indonesia": ["Bobot", "Menanam", "Tongkat Ajaib"],
    "thai": ["น้ำหนัก", "ปลูก", "เมจิกสติ๊ก"],
    "hungarian": ["Súly", "Növény", "Varázspálca "],
}

# Stage points. Spot 4 lies on the catapult's zone; spots 2 and 4, and spots 1 and 5, are close enough
# that an object dropped between them touches both.
BOY = (330, 380)       # hit1
POT = (640, 560)       # hit2
CATAPULT = (900, 500)  # hit3
DEMON = (960, 300)
SPOTS = {1: (560, 380), 2: (710, 420), 3: (1080, 620), 4: (840, 420), 5: (560, 250)}


def record():
    return second_world_record(
        79, NAMES, [(3, "hit1", "a2"), (2, "hit2", "a3"), (1, "hit3", "a4")],
        cues={
            "a1": [{"label": "a", "sound": "ohyeah"}],
            "a2": [{"index": 21, "sound": "ohgodboy"}],
            "a3": [{"index": 30, "sound": "ohnoboy2"}],
            "a4": [{"index": 90, "sound": "Hell_soul"}],
            "a5": [{"index": 65, "sound": "ohyeah"}],
        },
        spots={"spotCount": 5,
               "litSpots": {"1": [3, 4, 5], "2": [2, 4], "3": [1, 2, 5]},
               "testedSpots": {"1": [4, 5, 3], "2": [4, 2], "3": [5, 1, 2]}},
        variants={"showOtherSlotsAfterDrop": True, "countdownStopsAtZoom1": False})


def cast(b):
    hero = boy(b, "#9b59d0", "#4a1a70")
    body = b.shape("demon_body", 160, 200, "#a02a1a", line="#2a0505", r=60)
    horn = b.shape("demon_horn", 22, 56, "#f2e3c6", kind="ellipse")
    wing = b.shape("demon_wing", 110, 70, "#5a0a0a", kind="ellipse")
    demon = b.symbol("demon", {"frames": 1, "children": [
        child("w1", wing, -100, -30, rotation=-20), child("w2", wing, 100, -30, rotation=20), child("body", body, 0, 0),
        child("h1", horn, -40, -110, rotation=-20), child("h2", horn, 40, -110, rotation=20)]})
    return cast_character(b, hero, demon, BOY, DEMON,
                          {"a2": ("hurt", 30), "a3": ("hurt", 40), "a4": ("win", 100), "a5": ("late", 75)},
                          intro_cue=15)


def objects(b):
    plate = b.shape("weight_plate", 80, 56, "#39424f", line="#101418", r=8)
    ring = b.shape("weight_ring", 30, 20, "#8a8f99", kind="ellipse")
    pot = b.shape("plant_pot", 50, 40, "#b0603a", line="#6b2a10", kind="box")
    leaf = b.shape("plant_leaf", 26, 44, "#3fae4f", kind="ellipse")
    stick = b.shape("wand_stick", 10, 84, "#2a1a0a", kind="box")
    star = b.shape("wand_star", 34, 34, "#ffe066", line="#ff9a1f", kind="ellipse")
    return b.objects([
        [("ring", ring, 0, -32, {}), ("plate", plate, 0, 8, {})],
        [("l1", leaf, -14, -18, {"rotation": -25}), ("l2", leaf, 14, -18, {"rotation": 25}), ("pot", pot, 0, 22, {})],
        [("stick", stick, 0, 6, {"rotation": 30}), ("star", star, 22, -32, {})],
    ])


def build(pkgs):
    b = LevelBuilder(79, "L79_")
    ground = b.shape("ground", 1280, 240, "#3a1a0a", kind="box", x=0, y=0)
    pot = b.shape("pot", 120, 70, "#b0603a", line="#6b2a10", r=10)
    arm = b.shape("catapult_arm", 220, 20, "#8a5a2a", line="#3a1a0a", r=6)
    base = b.shape("catapult_base", 60, 60, "#5a3a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("pot", pot, *at(*POT)),
             child("base", base, *at(900, 530)), child("arm", arm, *at(900, 495), rotation=-8)]
    targets = {"hit1": (BOY, 180, 260), "hit2": (POT, 180, 80), "hit3": (CATAPULT, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#30080a")
    pkgs[b.p.name] = b.p
