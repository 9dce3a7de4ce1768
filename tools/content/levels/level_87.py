"""Level 87: a hell golem stamps towards the boy. The hammer breaks its stone heart; the bucket of water
he hides under makes him slip and the handle gear turns the golem's crank faster. Five glow spots; the
outcomes bind their steps and cues only at inner labels, the level clock runs on in the settings and
stands still at the banner, and every release shows the other slots again."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, label_outcomes, second_world_record

NAMES = {
    "english": ["Hammer", "Bucket", "Handle Gear "],
    "arabic": ["شاكوش", "دلو", "مقبض العتاد"],
    "french": ["marteau", "baquet", "poignée de vitesse"],
    "german": ["Hammer", "Eimer", "Griff Gang"],
    "greek": ["σφυρί", "κάδος", "χειρολαβές"],
    "italian": ["martello", "secchio", "maniglia ingranaggio"],
    "polish": ["młotek", "wiadro", "przekładnia klamki"],
    "portuguese": ["martelo", "balde", "manivela"],
    "russian": ["молоток", "ведро", "ручка передач"],
    "turkish": ["çekiç", "Kova", "kol dişli"],
    "chineses": ["锤子", "桶", "手柄齿轮"],
    "chineseT": ["錘子", "桶", "手柄齒輪"],
    "danish": ["Hammer", "spand", "håndtag gear"],
    "japanese": ["ハンマー", "バケツ", "ハンドルギア"],
    "korean": ["망치", "버킷", "핸들 기어"],
    "malay": ["tukul", "baldi", "mengendalikan gear"],
    "spanish": ["martillo", "Cubeta", "manejar equipo"],
    "swedish": ["hammare", "hink", "handtag redskap"],
    "vietnamese": ["cây búa", "Gầu múc", "tay cầm bánh răng"],
    "dutch": ["hamer", "emmer", "handvat"],
    "czech": ["kladivo", "Kbelík", "rukojeť"],
    "Hindi": ["हथौड़ा", "बाल्टी", "हैंडल गियर"],
    "indonesia": ["Palu", "ember", "pegangan gigi"],
    "thai": ["ค้อน", "ถัง", "คันเกียร์"],
    "hungarian": ["kalapács", "vödör", "fogantyú fogaskerék"],
}

# Stage points. Spots 3 and 5, the handle gear's and the hammer's, are close enough that an object
# dropped between them touches both.
GOLEM = (950, 340)   # hit1
WELL = (640, 200)    # hit2
CRANK = (640, 540)   # hit3
BOY = (330, 380)
SPOTS = {1: (400, 190), 2: (250, 520), 3: (560, 380), 4: (1120, 420), 5: (690, 380)}
# The frame of each outcome's inner label "a" (its cue); a1 stands on the first frame, a2 on the last.
CUE_AT = {"a2": 30, "a3": 40, "a4": 60, "a5": 30}


def record():
    return second_world_record(
        87, NAMES, [(3, "hit3", "a3"), (2, "hit2", "a2"), (1, "hit1", "a4")],
        cues={
            "a2": [{"label": "a", "sound": "ohnoboy1"}],
            "a3": [{"label": "a", "sound": "ohgodboy"}],
            "a4": [{"label": "a", "sound": "Hell_soul"}],
            "a5": [{"label": "a", "sound": "ohyeah"}],
        },
        spots={"spotCount": 5,
               "litSpots": {"1": [2, 3, 5], "2": [1, 5, 2], "3": [3, 5, 4]},
               "testedSpots": {"1": [2, 3, 5], "2": [1, 5, 2], "3": [5, 4, 3]}},
        # The clock counts through the in-level settings' pause and not at the banner.
        variants={"outcomeBinding": "labelsOnly", "clockStopsAtZoom1": True, "clockIgnoresPause": True,
                  "showOtherSlotsAfterDrop": True})


def cast(b):
    hero = boy(b, "#c9a36b", "#6b4a1a", cap="#4f7cff")
    body = b.shape("golem_body", 170, 200, "#5a4a4a", line="#1a1a1a", r=30)
    heart = b.shape("golem_heart", 40, 40, "#ff5a00", kind="ellipse")
    fist = b.shape("golem_fist", 60, 60, "#5a4a4a", line="#1a1a1a", r=14)
    golem = b.symbol("golem", {"frames": 1, "children": [
        child("f1", fist, -100, 20), child("f2", fist, 100, 20), child("body", body, 0, 0),
        child("heart", heart, 0, -20)]})
    anim = cast_character(b, hero, golem, BOY, GOLEM,
                          {"a2": ("hurt", 45), "a3": ("grow", 55), "a4": ("win", 80), "a5": ("late", 45)})
    label_outcomes(b, CUE_AT)
    return anim


def objects(b):
    handle = b.shape("hammer_handle", 14, 80, "#8a5a2a", line="#3a1a0a", kind="box")
    head = b.shape("hammer_head", 64, 28, "#8a8f99", line="#39424f", r=4)
    pail = b.shape("bucket", 70, 70, "#c0c8d8", line="#39424f", r=8)
    bail = b.shape("bucket_bail", 70, 8, "#39424f", kind="box")
    wheel = b.shape("gear_wheel", 70, 70, "#ffd36b", line="#8a5a00", kind="ellipse")
    tooth = b.shape("gear_tooth", 16, 16, "#ffd36b", line="#8a5a00", kind="box")
    grip = b.shape("gear_grip", 12, 40, "#8a5a2a", kind="box")
    return b.objects([
        [("handle", handle, 0, 10, {}), ("head", head, 0, -34, {})],
        [("bail", bail, 0, -40, {}), ("pail", pail, 0, 4, {})],
        [("t%d" % i, tooth, x, y, {}) for i, (x, y) in enumerate([(0, -38), (38, 0), (0, 38), (-38, 0)])] +
        [("wheel", wheel, 0, 0, {}), ("grip", grip, 26, -26, {"rotation": 45})],
    ])


def build(pkgs):
    b = LevelBuilder(87, "L87_")
    ground = b.shape("ground", 1280, 240, "#3a1a1a", kind="box", x=0, y=0)
    well = b.shape("well", 140, 90, "#5a6f8a", line="#202a3a", r=20)
    water = b.shape("water", 110, 30, "#4f7cff", kind="ellipse")
    crank = b.shape("crank", 200, 40, "#8a5a2a", line="#3a1a0a", r=14)
    scene = [child("ground", ground, *at(0, 470)), child("well", well, *at(*WELL)),
             child("water", water, *at(640, 175)), child("crank", crank, *at(*CRANK))]
    targets = {"hit1": (GOLEM, 200, 260), "hit2": (WELL, 160, 140), "hit3": (CRANK, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a1010")
    pkgs[b.p.name] = b.p
