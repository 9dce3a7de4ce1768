"""Level 92: a snake rises out of the well behind the boy. The rope thrown to the snake ties it up; the
jute sack on the basket and the hook on the beam end badly. The outcomes' cues and scripts sit at
their inner labels, five glow spots mark where things may not go, and the dragged object's slot glows."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record
from .names_89_95 import NAMES_92 as NAMES

# Stage points. Spots 5, 4 and 3 stand in a row, each close enough to the next that an object dropped
# between them touches both.
SNAKE = (950, 340)   # hit1
BEAM = (640, 200)    # hit2
BASKET = (640, 560)  # hit3
BOY = (330, 380)
SPOTS = {1: (200, 230), 2: (1100, 580), 3: (760, 330), 4: (660, 330), 5: (560, 330)}

# The outcomes' inner labels: a1 on frame 1 and a2 on the last frame (the first-frame and end scripts
# take those frames over), a where the cry sounds.
LENGTHS = {"a2": 60, "a3": 70, "a4": 90}
CRIES = {"a2": 30, "a3": 40, "a4": 45}


def record():
    return second_world_record(
        92, NAMES, [(1, "hit1", "a4"), (2, "hit3", "a2"), (3, "hit2", "a3")],
        cues={
            "a2": [{"label": "a", "sound": "ohnoboy1"}],
            "a3": [{"label": "a", "sound": "ohnoboy1"}],
            "a4": [{"label": "a", "sound": "Hell_soul"}],
        },
        spots={"spotCount": 5,
               "litSpots": {"1": [1, 4, 3], "2": [4, 5, 3], "3": [2, 4, 5]},
               "testedSpots": {"1": [1, 4, 3], "2": [4, 5, 3], "3": [2, 4, 5]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks"}, "dragSlotGlow": True, "retryResetsTcount": False,
                  "outcomeBinding": {"a2": "innerLabels", "a3": "innerLabels", "a4": "innerLabels"}})


def cast(b):
    hero = boy(b, "#c9a36b", "#6b4a1a", cap="#3fae4f")
    coil = b.shape("snake_coil", 140, 90, "#3fae4f", line="#1b5e26", kind="ellipse")
    neck = b.shape("snake_neck", 40, 160, "#3fae4f", line="#1b5e26", r=20)
    head = b.shape("snake_head", 70, 50, "#5fbf3f", line="#1b5e26", kind="ellipse")
    eye = b.shape("snake_eye", 12, 12, "#ffe066", kind="ellipse")
    snake = b.symbol("snake", {"frames": 1, "children": [
        child("coil", coil, 0, 90), child("neck", neck, 0, 10), child("head", head, -10, -80),
        child("e1", eye, -24, -86), child("e2", eye, 4, -86)]})
    labels = {k: [["a1", 1], ["a", CRIES[k]], ["a2", n]] for k, n in LENGTHS.items()}
    return cast_character(b, hero, snake, BOY, SNAKE,
                          {"a2": ("hurt", LENGTHS["a2"]), "a3": ("grow", LENGTHS["a3"]), "a4": ("win", LENGTHS["a4"]),
                           "a5": ("late", 50)}, inner_labels=labels)


def objects(b):
    coil = b.shape("rope_coil", 70, 70, "#00000000", line="#c9a36b", kind="ellipse")
    inner = b.shape("rope_inner", 40, 40, "#00000000", line="#c9a36b", kind="ellipse")
    end = b.shape("rope_end", 30, 8, "#c9a36b", kind="box")
    sack = b.shape("jute_sack", 70, 80, "#b08a5a", line="#6b4a1a", r=24)
    tie = b.shape("sack_tie", 40, 10, "#6b4a1a", kind="box")
    shank = b.shape("hook_shank", 10, 70, "#8a94a8", line="#39424f", kind="box")
    bend = b.shape("hook_bend", 40, 30, "#00000000", line="#8a94a8", kind="ellipse")
    return b.objects([
        [("coil", coil, 0, 0, {}), ("inner", inner, 0, 0, {}), ("end", end, 36, 30, {"rotation": 30})],
        [("sack", sack, 0, 6, {}), ("tie", tie, 0, -30, {})],
        [("shank", shank, 10, -14, {}), ("bend", bend, -4, 26, {})],
    ])


def build(pkgs):
    b = LevelBuilder(92, "L92_")
    ground = b.shape("ground", 1280, 240, "#2a140a", kind="box", x=0, y=0)
    well = b.shape("well", 220, 120, "#4a4a52", line="#1a1a20", r=20)
    beam = b.shape("beam", 300, 30, "#5a3a1a", line="#1a0a00", kind="box")
    basket = b.shape("basket", 140, 80, "#c9a36b", line="#6b4a1a", r=20)
    scene = [child("ground", ground, *at(0, 470)), child("well", well, *at(960, 520)),
             child("beam", beam, *at(*BEAM)), child("basket", basket, *at(*BASKET))]
    targets = {"hit1": (SNAKE, 200, 260), "hit2": (BEAM, 200, 90), "hit3": (BASKET, 160, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#1a0a0a")
    pkgs[b.p.name] = b.p
