"""Level 91: a hell hound bounds up to the boy. The meat thrown to the hound keeps it busy; the knife on
the chain and the axe on the log end badly. From a drop on a target to the end of the outcome input
stays off (the outcome labels lock it, the first frames play on), a wrong spot locks it for its mark,
and the dragged object's slot glows."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record
from .names_89_95 import NAMES_91 as NAMES

# Stage points. Spots 3, 1 and 4 stand in a row, each close enough to the next that an object dropped
# between them touches both.
HOUND = (950, 340)  # hit1
CHAIN = (640, 200)  # hit2
LOG = (640, 560)    # hit3
BOY = (330, 380)
SPOTS = {1: (560, 330), 2: (1100, 580), 3: (460, 330), 4: (660, 330), 5: (180, 560), 6: (200, 230),
         7: (840, 580)}


def record():
    hooks = {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks", "AnimUI_fun2": "locks", "AnimUI_fun3": "locks",
             "AnimUI_fun4": "locks", "a2_fun1": "playOn", "a3_fun1": "playOn", "a4_fun1": "playOn"}
    return second_world_record(
        91, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a2"), (3, "hit3", "a3")],
        cues={
            "a1": [{"label": "a", "sound": "ohyeah"}],
            "a2": [{"index": 32, "sound": "ohnoboy2"}],
            "a3": [{"index": 48, "sound": "ohnoboy2"}],
            "a4": [{"index": 81, "sound": "Hell_soul"}],
            "a5": [{"index": 5, "sound": "ohyeah"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 6, 7], "2": [3, 2, 1], "3": [3, 1, 4]},
               "testedSpots": {"1": [6, 7], "2": [1, 3], "3": [4, 1]}},
        variants={"inputHooks": hooks, "dragSlotGlow": True, "wrongSpotLocksInput": True})


def cast(b):
    hero = boy(b, "#ffd36b", "#8a5a00", cap="#1b6fa8")
    body = b.shape("hound_body", 200, 110, "#5a1a1a", line="#1a0000", r=40)
    head = b.shape("hound_head", 90, 80, "#6b2a2a", line="#1a0000", r=30)
    eye = b.shape("hound_eye", 16, 16, "#ffe066", kind="ellipse")
    hound = b.symbol("hound", {"frames": 1, "children": [
        child("body", body, 20, 30), child("head", head, -80, -30), child("e1", eye, -100, -40),
        child("e2", eye, -70, -40)]})
    return cast_character(b, hero, hound, BOY, HOUND,
                          {"a2": ("hurt", 34), "a3": ("hurt", 50), "a4": ("win", 83), "a5": ("late", 7)}, intro_cue=20)


def objects(b):
    meat = b.shape("meat", 80, 50, "#c0392b", line="#6b0a14", kind="ellipse")
    bone = b.shape("meat_bone", 30, 10, "#f2e3c6", kind="box")
    blade = b.shape("knife_blade", 70, 16, "#c0c8d8", line="#5a6f8a", r=6)
    handle = b.shape("knife_handle", 34, 16, "#5a3a1a", r=6)
    head = b.shape("axe_head", 40, 46, "#8a94a8", line="#39424f", r=8)
    shaft = b.shape("axe_shaft", 12, 90, "#8a5a2a", kind="box")
    return b.objects([
        [("bone", bone, 40, 0, {}), ("meat", meat, -6, 0, {})],
        [("blade", blade, 14, 0, {"rotation": -20}), ("handle", handle, -34, 14, {"rotation": -20})],
        [("shaft", shaft, 0, 6, {"rotation": 20}), ("head", head, 16, -30, {"rotation": 20})],
    ])


def build(pkgs):
    b = LevelBuilder(91, "L91_")
    ground = b.shape("ground", 1280, 240, "#3a0a0a", kind="box", x=0, y=0)
    chain = b.shape("chain", 16, 160, "#8a94a8", line="#39424f", kind="box")
    log = b.shape("log", 220, 60, "#8a5a2a", line="#3a1a0a", r=28)
    scene = [child("ground", ground, *at(0, 470)), child("chain", chain, *at(*CHAIN)), child("log", log, *at(*LOG))]
    targets = {"hit1": (HOUND, 200, 260), "hit2": (CHAIN, 120, 160), "hit3": (LOG, 220, 80)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0505")
    pkgs[b.p.name] = b.p
