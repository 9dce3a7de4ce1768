"""Level 89: the boy stands on a ledge over a lava pit while a fire imp closes in. The wood and the
spring combine into a springboard (the "merge" code), which set on the ledge bounces him to safety; the
rope on the imp and the shovel on the pit end badly. A part dropped beside the boy asks to combine
first; the cat beside him is calmed by the booster."""

from qpk import child

from .level_art import (LevelBuilder, at, boy, cast_character, combining_clips, companion_clip, hell_merge_level,
                        second_world_record)
from .names_89_95 import NAMES_89 as NAMES

# Stage points. Spots 1 and 3 are close enough that an object dropped between them touches both; spot
# 5 belongs to no object, and the two parts light none.
IMP = (950, 340)    # hit1
LEDGE = (640, 200)  # hit2
PIT = (640, 540)    # hit3
ASK = (330, 230)    # hit4: a part dropped here asks to combine first
BOY = (330, 380)
CAT = (180, 440)
SPOTS = {1: (560, 340), 2: (1110, 300), 3: (660, 340), 4: (250, 540), 5: (1000, 560), 6: (820, 110),
         7: (1120, 460)}
MERGE_FRAMES = 30


def record():
    return second_world_record(
        89, NAMES, [(3, "hit1", "a2"), (4, "hit3", "a3"), (5, "hit2", "a4")],
        slots=4,
        cues={"a4": [{"index": 134, "sound": "Hell_soul"}]},
        spots={"spotCount": 7,
               "litSpots": {"3": [1, 6, 4], "4": [1, 2, 4], "5": [1, 3, 7]},
               "testedSpots": {"3": [1, 4, 6], "4": [1, 4, 2], "5": [7, 3, 1]}},
        merge={"parts": [1, 2], "result": 5, "messageZone": "hit4"},
        variants={
            "code": "merge",
            "countdownStopsAtZoom1": False,
            "booster": {"floor": 2, "resetsAnimUI2": True,
                        "steps": {"4": {"slots": [4]}, "3": {"slots": [3], "waitingFrame": 2}}},
        })


def cast(b):
    hero = boy(b, "#5ac8fa", "#1b6fa8")
    body = b.shape("imp_body", 130, 170, "#ff5a00", line="#8a1f00", r=50)
    horn = b.shape("imp_horn", 20, 50, "#1a0000", kind="ellipse")
    eye = b.shape("imp_eye", 18, 18, "#ffe066", kind="ellipse")
    imp = b.symbol("imp", {"frames": 1, "children": [
        child("h1", horn, -36, -100, rotation=-20), child("h2", horn, 36, -100, rotation=20),
        child("body", body, 0, 0), child("e1", eye, -24, -40), child("e2", eye, 24, -40)]})
    return cast_character(b, hero, imp, BOY, IMP,
                          {"a2": ("hurt", 60), "a3": ("grow", 70), "a4": ("win", 136), "a5": ("late", 50)})


def objects(b):
    plank = b.shape("plank", 96, 24, "#b08a5a", line="#6b4a1a", kind="box")
    ring = b.shape("coil", 50, 14, "#00000000", line="#c0c8d8", kind="ellipse")
    coil = b.shape("rope_coil", 74, 74, "#00000000", line="#c9a36b", kind="ellipse")
    blade = b.shape("shovel_blade", 44, 50, "#8a94a8", line="#39424f", r=12)
    shaft = b.shape("shovel_shaft", 10, 70, "#8a5a2a", kind="box")
    spring = [("c%d" % i, ring, 0, -30 + 14 * i, {}) for i in range(5)]
    return b.objects([
        [("p1", plank, 0, -12, {}), ("p2", plank, 0, 14, {})],
        spring,
        [("coil", coil, 0, 0, {}), ("inner", coil, 0, 0, {"scaleX": 0.6, "scaleY": 0.6})],
        [("shaft", shaft, 0, -20, {}), ("blade", blade, 0, 26, {})],
        [("c%d" % i, ring, 0, -2 + 12 * i, {}) for i in range(3)] + [("plank", plank, 0, -18, {})],
    ])


def extra(b):
    merge = combining_clips(b, (880, 600), (640, 130), spark_fill="#ccffe066", spark_line="#ff9a1f",
                            frames=MERGE_FRAMES)
    return [child("AnimUI2", companion_clip(b, "#8a8f99", "#39424f"), *at(*CAT))] + merge


def build(pkgs):
    b = LevelBuilder(89, "L89_")
    ground = b.shape("ground", 1280, 240, "#3a0a0a", kind="box", x=0, y=0)
    lava = b.shape("lava", 260, 80, "#ff5a00", line="#ffe066", kind="ellipse")
    ledge = b.shape("ledge", 200, 30, "#5a4a4a", line="#1a1a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("lava", lava, *at(*PIT)), child("ledge", ledge, *at(*LEDGE))]
    targets = {"hit1": (IMP, 200, 260), "hit2": (LEDGE, 160, 140), "hit3": (PIT, 220, 100), "hit4": (ASK, 160, 120)}
    hell_merge_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, extra(b), backdrop="#2a0a05")
    pkgs[b.p.name] = b.p
