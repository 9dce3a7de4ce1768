"""Level 94: a ghost drifts up to the boy. The perfume sprayed at the ghost drives it off; the weight
plates on the trapdoor and the mouse on the lamp end badly. Seven glow spots mark where things may
not go, three for each object."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record
from .names_89_95 import NAMES_94 as NAMES

# Stage points. Spots 5 and 7 lie close enough that an object dropped between them touches both; spot 2
# belongs to no object.
GHOST = (950, 340)     # hit1
TRAPDOOR = (640, 540)  # hit2
LAMP = (640, 200)      # hit3
BOY = (330, 380)
SPOTS = {1: (200, 230), 2: (1100, 580), 3: (430, 570), 4: (830, 570), 5: (560, 330), 6: (180, 560),
         7: (660, 330)}


def record():
    return second_world_record(
        94, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a2"), (3, "hit3", "a3")],
        cues={"a4": [{"index": 165, "sound": "Hell_soul"}]},
        spots={"spotCount": 7,
               "litSpots": {"1": [6, 1, 7], "2": [3, 7, 4], "3": [5, 1, 7]},
               "testedSpots": {"1": [6, 1, 7], "2": [3, 7, 4], "3": [7, 5, 1]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks"}})


def cast(b):
    hero = boy(b, "#9fb4ff", "#1c2a6b", cap="#ff9a1f")
    sheet = b.shape("ghost_sheet", 150, 200, "#e8ecf4", line="#8a94a8", r=70)
    eye = b.shape("ghost_eye", 22, 30, "#1a1a2a", kind="ellipse")
    mouth = b.shape("ghost_mouth", 40, 20, "#1a1a2a", kind="ellipse")
    ghost = b.symbol("ghost", {"frames": 1, "children": [
        child("sheet", sheet, 0, 0), child("e1", eye, -30, -40), child("e2", eye, 30, -40),
        child("mouth", mouth, 0, 10)]})
    return cast_character(b, hero, ghost, BOY, GHOST,
                          {"a2": ("hurt", 60), "a3": ("grow", 70), "a4": ("win", 167), "a5": ("late", 50)})


def objects(b):
    bottle = b.shape("perfume_bottle", 54, 64, "#e86aa6", line="#8a1f5a", r=16)
    neck = b.shape("perfume_neck", 18, 18, "#ffd36b", kind="box")
    bulb = b.shape("perfume_bulb", 24, 24, "#8a1f5a", kind="ellipse")
    plate = b.shape("weight_plate", 70, 70, "#39424f", line="#11161f", kind="ellipse")
    hole = b.shape("weight_hole", 16, 16, "#c0c8d8", kind="ellipse")
    mouse = b.shape("mouse_body", 70, 40, "#a8a8b0", line="#4a4a52", kind="ellipse")
    ear = b.shape("mouse_ear", 20, 20, "#e8a8b8", kind="ellipse")
    tail = b.shape("mouse_tail", 40, 4, "#4a4a52", kind="box")
    return b.objects([
        [("bottle", bottle, 0, 10, {}), ("neck", neck, 0, -28, {}), ("bulb", bulb, 22, -34, {})],
        [("p1", plate, -8, 4, {}), ("p2", plate, 8, -4, {}), ("hole", hole, 8, -4, {})],
        [("tail", tail, -44, 8, {"rotation": 20}), ("body", mouse, 0, 0, {}), ("ear", ear, 24, -20, {})],
    ])


def build(pkgs):
    b = LevelBuilder(94, "L94_")
    ground = b.shape("ground", 1280, 240, "#2a0a2a", kind="box", x=0, y=0)
    trapdoor = b.shape("trapdoor", 200, 70, "#5a3a1a", line="#1a0a00", r=8)
    lamp = b.shape("lamp", 90, 110, "#ffe066", line="#8a5a00", kind="ellipse")
    cord = b.shape("cord", 6, 140, "#1a0a00", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("trapdoor", trapdoor, *at(*TRAPDOOR)),
             child("cord", cord, *at(640, 80)), child("lamp", lamp, *at(*LAMP))]
    targets = {"hit1": (GHOST, 200, 260), "hit2": (TRAPDOOR, 200, 90), "hit3": (LAMP, 140, 120)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#1a0a24")
    pkgs[b.p.name] = b.p
