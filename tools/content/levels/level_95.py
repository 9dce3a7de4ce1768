"""Level 95: a lobster creature climbs out of the pool at the boy. The fan blows it back into the water;
the bucket on the pool and the crab on the rock end badly. From a drop on a target to the end of the
reaction input stays off: the labels of the outcomes lock it, and so does the crab's first frame."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record
from .names_89_95 import NAMES_95 as NAMES

# Stage points. Spots 4 and 5 lie close enough that an object dropped between them touches both; spots
# 1 to 3 are lit but never tested.
LOBSTER = (950, 340)  # hit1
POOL = (640, 560)     # hit2
ROCK = (640, 200)     # hit3
BOY = (330, 380)
SPOTS = {1: (200, 230), 2: (1100, 580), 3: (430, 580), 4: (560, 330), 5: (660, 330), 6: (180, 560),
         7: (840, 580)}


def record():
    quiet = {"AnimUI_fun1": "unlocks", "AnimUI_fun2": "locks", "AnimUI_fun3": "locks", "AnimUI_fun4": "locks",
             "a2_fun1": "locks", "a3_fun1": "nothing", "a4_fun1": "nothing"}
    return second_world_record(
        95, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohyeah"}],
            "a2": [{"index": 80, "sound": "ohgodboy"}],
            "a3": [{"index": 115, "sound": "ohnoboy2"}],
            "a4": [{"index": 144, "sound": "Hell_soul"}],
            "a5": [{"index": 33, "sound": "ohyeah"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [5, 7, 1], "2": [4, 3, 5], "3": [6, 2, 4]},
               "testedSpots": {"1": [5, 7], "2": [4, 5], "3": [6, 4]}},
        variants={"inputHooks": quiet, "retryResetsTcount": False})


def cast(b):
    hero = boy(b, "#7ed36b", "#2f6f1f")
    shell = b.shape("lobster_shell", 130, 170, "#e8344e", line="#6b0a14", r=50)
    claw = b.shape("lobster_claw", 60, 44, "#ff5a5a", line="#6b0a14", kind="ellipse")
    eye = b.shape("lobster_eye", 16, 16, "#1a0000", kind="ellipse")
    lobster = b.symbol("lobster", {"frames": 1, "children": [
        child("c1", claw, -80, -70, rotation=-30), child("c2", claw, 80, -70, rotation=30),
        child("shell", shell, 0, 0), child("e1", eye, -22, -60), child("e2", eye, 22, -60)]})
    return cast_character(b, hero, lobster, BOY, LOBSTER,
                          {"a2": ("hurt", 82), "a3": ("grow", 117), "a4": ("win", 146), "a5": ("late", 35)},
                          intro_cue=20)


def objects(b):
    blade = b.shape("fan_blade", 36, 60, "#5ac8fa", line="#1b6fa8", kind="ellipse")
    hub = b.shape("fan_hub", 20, 20, "#39424f", kind="ellipse")
    pail = b.shape("bucket", 70, 70, "#8a94a8", line="#39424f", r=10)
    handle = b.shape("bucket_handle", 60, 8, "#39424f", kind="box")
    crab = b.shape("crab_body", 76, 46, "#ff7a1f", line="#8a3a00", kind="ellipse")
    pincer = b.shape("crab_pincer", 22, 22, "#ff7a1f", line="#8a3a00", kind="ellipse")
    return b.objects([
        [("b1", blade, 0, -22, {}), ("b2", blade, 0, 22, {}), ("b3", blade, -22, 0, {"rotation": 90}),
         ("b4", blade, 22, 0, {"rotation": 90}), ("hub", hub, 0, 0, {})],
        [("handle", handle, 0, -38, {}), ("pail", pail, 0, 6, {})],
        [("p1", pincer, -40, -20, {}), ("p2", pincer, 40, -20, {}), ("body", crab, 0, 4, {})],
    ])


def build(pkgs):
    b = LevelBuilder(95, "L95_")
    ground = b.shape("ground", 1280, 240, "#3a1a0a", kind="box", x=0, y=0)
    pool = b.shape("pool", 220, 80, "#1b6fa8", line="#5ac8fa", kind="ellipse")
    rock = b.shape("rock", 140, 100, "#6b6b73", line="#2a2a30", r=40)
    scene = [child("ground", ground, *at(0, 470)), child("pool", pool, *at(*POOL)), child("rock", rock, *at(*ROCK))]
    targets = {"hit1": (LOBSTER, 200, 260), "hit2": (POOL, 200, 90), "hit3": (ROCK, 140, 120)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#241a0a")
    pkgs[b.p.name] = b.p
