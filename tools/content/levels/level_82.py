"""Level 82: a fire demon comes for the boy. The fan blows the demon's flames back and it flees; the
cheese by the hole brings out the hell rats and the stick in the nest brings out the wasps. Six glow
spots; the time-out's cue is "oh yeah", with its space."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NAMES = {
    "english": ["Fan", "Cheese", "Stick"],
    "arabic": ["معجب", "جبنه", "لصق "],
    "french": ["Ventilateur", "Fromage", "Coller "],
    "german": ["Ventilator", "Käse", "Stock "],
    "greek": ["Ανεμιστήρας", "Τυρί", "Ραβδί "],
    "italian": ["Fan", "Formaggio", "Bastone"],
    "polish": ["Wentylator", "Ser", "Kij "],
    "portuguese": ["Ventilador", "Queijo", "Bastão "],
    "russian": ["Поклонник", "Сыр", "Палка "],
    "turkish": ["hayran", "Peynir", "Çubuk "],
    "chineses": ["扇子", "起司", "戳 "],
    "chineseT": ["扇子", "起司", "戳 "],
    "danish": ["Ventilator", "Ost", "Pind "],
    "japanese": ["ファン", "チーズ", "スティック"],
    "korean": ["부채", "치즈", "스틱"],
    "malay": ["Kipas", "Keju", "Tongkat"],
    "spanish": ["Ventilador", "Queso", "Palo "],
    "swedish": ["Fläkt", "Ost", "Pinne "],
    "vietnamese": ["Quạt", "Phô mai", "Gậy "],
    "dutch": ["Ventilator", "Kaas", "Stick"],
    "czech": ["Fanoušek", "Sýr", "Lepit "],
    "Hindi": ["पंखा", "पनीर", "स्टिक"],
    "indonesia": ["Kipas", "Keju", "Tongkat"],
    "thai": ["แฟน", "ชีส", "ติด"],
    "hungarian": ["Ventilátor", "Sajt", "Rúd "],
}

# Stage points. Spot 6 lies on the demon's zone; spots 1 and 4 are close enough that an object dropped
# between them touches both.
DEMON = (950, 340)  # hit1
HOLE = (640, 540)   # hit2
NEST = (640, 200)   # hit3
BOY = (330, 380)
SPOTS = {1: (560, 380), 2: (450, 280), 3: (200, 300), 4: (690, 380), 5: (1000, 600), 6: (880, 260)}


def record():
    return second_world_record(
        82, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a2"), (3, "hit3", "a3")],
        cues={
            "a2": [{"index": 24, "sound": "ohno"}],
            "a3": [{"index": 34, "sound": "ohgodboy"}],
            "a4": [{"index": 73, "sound": "Hell_soul"}],
            "a5": [{"index": 20, "sound": "oh yeah"}],
        },
        spots={"spotCount": 6,
               "litSpots": {"1": [6, 1, 4], "2": [3, 2, 4], "3": [5, 2, 3]},
               "testedSpots": {"1": [6, 1, 4], "2": [3, 2, 4], "3": [3, 5, 2]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks"}})


def cast(b):
    hero = boy(b, "#ffe066", "#8a5a00")
    body = b.shape("demon_body", 150, 200, "#ff5a00", line="#8a1f00", kind="ellipse")
    flame = b.shape("demon_flame", 60, 110, "#ffe066", line="#ff9a1f", kind="ellipse")
    eye = b.shape("demon_eye", 20, 20, "#1a0000", kind="ellipse")
    demon = b.symbol("demon", {"frames": 1, "children": [
        child("f1", flame, -40, -110, rotation=-15), child("f2", flame, 40, -110, rotation=15),
        child("body", body, 0, 0),
        child("e1", eye, -30, -40), child("e2", eye, 30, -40)]})
    return cast_character(b, hero, demon, BOY, DEMON,
                          {"a2": ("hurt", 35), "a3": ("hurt", 45), "a4": ("win", 85), "a5": ("late", 30)})


def objects(b):
    blade = b.shape("fan_blade", 36, 60, "#5ac8fa", line="#1b6fa8", kind="ellipse")
    hub = b.shape("fan_hub", 20, 20, "#39424f", kind="ellipse")
    wedge = b.shape("cheese", 86, 56, "#ffd36b", line="#b08a00", r=6)
    hole = b.shape("cheese_hole", 14, 12, "#b08a00", kind="ellipse")
    stick = b.shape("stick", 14, 90, "#8a5a2a", line="#3a1a0a", kind="box")
    twig = b.shape("twig", 8, 30, "#8a5a2a", kind="box")
    return b.objects([
        [("b1", blade, 0, -22, {}), ("b2", blade, 0, 22, {}), ("b3", blade, -22, 0, {"rotation": 90}),
         ("b4", blade, 22, 0, {"rotation": 90}), ("hub", hub, 0, 0, {})],
        [("wedge", wedge, 0, 0, {}), ("h1", hole, -20, -6, {}), ("h2", hole, 16, 10, {})],
        [("stick", stick, 0, 0, {"rotation": 30}), ("twig", twig, 14, -20, {"rotation": -20})],
    ])


def build(pkgs):
    b = LevelBuilder(82, "L82_")
    ground = b.shape("ground", 1280, 240, "#3a0a14", kind="box", x=0, y=0)
    hole = b.shape("hole", 160, 60, "#0a0000", kind="ellipse")
    nest = b.shape("nest", 120, 110, "#b08a5a", line="#6b4a1a", kind="ellipse")
    branch = b.shape("branch", 300, 16, "#5a3a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("hole", hole, *at(*HOLE)),
             child("branch", branch, *at(640, 140)),
             child("nest", nest, *at(*NEST))]
    targets = {"hit1": (DEMON, 200, 260), "hit2": (HOLE, 200, 90), "hit3": (NEST, 140, 120)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0a14")
    pkgs[b.p.name] = b.p
