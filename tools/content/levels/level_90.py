"""Level 90: a yeti stomps across the frozen pond at the boy. The skating shoes put on at the ice let
him glide away; the cutter on the branch and the saw on the yeti end badly. The outcomes' scripts and
cues sit at their inner labels only; the level clock keeps counting under the in-level settings and
rests at zoom1; every drop shows the other objects again."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record
from .names_89_95 import NAMES_90 as NAMES

# Stage points. Spots 4, 5 and 6 stand in a row, each close enough to the next that an object dropped
# between them touches both.
YETI = (950, 340)    # hit1
BRANCH = (640, 200)  # hit2
ICE = (640, 560)     # hit3
BOY = (330, 380)
SPOTS = {1: (200, 230), 2: (1100, 580), 3: (180, 560), 4: (460, 330), 5: (560, 330), 6: (660, 330),
         7: (840, 580)}

# The outcomes' inner labels: a1 the first-frame script, a the cry, a2 the end script.
LENGTHS = {"a2": 60, "a3": 70, "a4": 90}
CRIES = {"a2": 30, "a3": 35, "a4": 45}


def record():
    return second_world_record(
        90, NAMES, [(3, "hit1", "a3"), (2, "hit2", "a2"), (1, "hit3", "a4")],
        cues={
            "a2": [{"label": "a", "sound": "ohnoboy1"}],
            "a3": [{"label": "a", "sound": "ohgodboy"}],
            "a4": [{"label": "a", "sound": "Hell_soul"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 2, 3], "2": [4, 5, 6], "3": [4, 5, 7]},
               "testedSpots": {"1": [1, 3, 2], "2": [6, 4, 5], "3": [5, 7, 4]}},
        variants={"outcomeBinding": {"a2": "labelsOnly", "a3": "labelsOnly", "a4": "labelsOnly"},
                  "clockStopsAtZoom1": True, "clockIgnoresPause": True, "showOtherSlotsAfterDrop": True})


def cast(b):
    hero = boy(b, "#e8344e", "#6b0a14", cap="#ffffff")
    body = b.shape("yeti_body", 170, 220, "#e8ecf4", line="#8a94a8", r=70)
    face = b.shape("yeti_face", 80, 60, "#5ac8fa", line="#1b6fa8", r=20)
    eye = b.shape("yeti_eye", 14, 14, "#1a1a2a", kind="ellipse")
    yeti = b.symbol("yeti", {"frames": 1, "children": [
        child("body", body, 0, 0), child("face", face, 0, -50), child("e1", eye, -18, -56), child("e2", eye, 18, -56)]})
    labels = {k: [["a1", 1], ["a", CRIES[k]], ["a2", n]] for k, n in LENGTHS.items()}
    return cast_character(b, hero, yeti, BOY, YETI,
                          {"a2": ("hurt", LENGTHS["a2"]), "a3": ("grow", LENGTHS["a3"]), "a4": ("win", LENGTHS["a4"]),
                           "a5": ("late", 50)}, inner_labels=labels)


def objects(b):
    boot = b.shape("skate_boot", 60, 50, "#ffffff", line="#39424f", r=14)
    blade = b.shape("skate_blade", 70, 6, "#8a94a8", kind="box")
    handle = b.shape("cutter_handle", 30, 60, "#ffd36b", line="#8a5a00", r=10)
    tip = b.shape("cutter_tip", 14, 30, "#c0c8d8", kind="box")
    saw = b.shape("saw_blade", 90, 30, "#c0c8d8", line="#39424f", kind="box")
    grip = b.shape("saw_grip", 30, 40, "#8a3a00", r=10)
    return b.objects([
        [("boot", boot, 0, -6, {}), ("blade", blade, 0, 24, {})],
        [("handle", handle, 0, 12, {"rotation": 20}), ("tip", tip, -10, -28, {"rotation": 20})],
        [("blade", saw, 10, 0, {}), ("grip", grip, -46, 0, {})],
    ])


def build(pkgs):
    b = LevelBuilder(90, "L90_")
    ground = b.shape("ground", 1280, 240, "#d6e4f0", kind="box", x=0, y=0)
    ice = b.shape("ice", 260, 80, "#9fd8ff", line="#5ac8fa", kind="ellipse")
    branch = b.shape("branch", 300, 20, "#5a3a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("ice", ice, *at(*ICE)), child("branch", branch, *at(*BRANCH))]
    targets = {"hit1": (YETI, 200, 260), "hit2": (BRANCH, 200, 90), "hit3": (ICE, 200, 90)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#1a2a3a")
    pkgs[b.p.name] = b.p
