"""Level 93: a giant bat swoops at the boy in a cave. The cutter cuts the net that drops over the bat;
the stones on the stalactite and the ring with knife (the ring and the knife combined on the "merge"
code, a decoy) on the torch end badly, each with a caption in the player's language. A part dropped
beside the boy asks to combine first; the booster takes both parts at once and calms the boy's dog."""

from qpk import child

from .level_art import (LevelBuilder, at, boy, caption_clip, cast_character, combining_clips, companion_clip,
                        hell_merge_level, second_world_record)
from .names_89_95 import NAMES_93 as NAMES

# Stage points. Spots 4 and 1 are close enough that an object dropped between them touches both; spot
# 5 belongs to no object, and the two parts light none.
BAT = (950, 340)     # hit1
TORCH = (640, 200)   # hit2
ROCK = (640, 540)    # hit3
ASK = (330, 230)     # hit4: a part dropped here asks to combine first
BOY = (330, 380)
DOG = (180, 440)
SPOTS = {1: (660, 340), 2: (1110, 300), 3: (250, 540), 4: (560, 340), 5: (1000, 560), 6: (820, 110),
         7: (1120, 460)}
MERGE_FRAMES = 30
# The captions the failure reactions and the time-out show, by sub-clip.
CAPTIONS = {"a2": "lv_oh_no", "a3": "lv_oh_no", "a5": "l17_late"}


def said(sound):
    """A cue that plays its cry, then shows its sub-clip's caption, input untouched."""
    return {"steps": [{"sound": sound}, {"caption": "txt1"}]}


def record():
    return second_world_record(
        93, NAMES, [(1, "hit1", "a4"), (2, "hit3", "a2"), (5, "hit2", "a3")],
        slots=4,
        cues={
            "a2": [dict(index=60, **said("ohnoboy2"))],
            "a3": [dict(index=30, **said("ohnoboy1"))],
            "a4": [{"index": 85, "sound": "Hell_soul"}],
            "a5": [dict(index=95, **said("ohyeah"))],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 6, 7], "2": [6, 2, 4], "5": [1, 3, 4]},
               "testedSpots": {"1": [1, 7, 6], "2": [6, 4, 2], "5": [4, 3, 1]}},
        merge={"parts": [3, 4], "result": 5, "messageZone": "hit4"},
        # The first use takes both parts (or the combined object with its partner's empty slot), the
        # second the stones.
        variants={
            "code": "merge",
            "countdownStopsAtZoom1": False,
            "booster": {"floor": 1, "resetsAnimUI2": True,
                        "steps": {"4": {"slots": [4, 3]}, "2": {"slots": [2], "waitingFrame": 3}}},
        })


def cast(b):
    hero = boy(b, "#b6ff8f", "#2f6f1f")
    body = b.shape("bat_body", 90, 110, "#2a1a2a", line="#000000", kind="ellipse")
    wing = b.shape("bat_wing", 130, 60, "#4a2a4a", line="#000000", kind="ellipse")
    eye = b.shape("bat_eye", 14, 14, "#ff3b3b", kind="ellipse")
    bat = b.symbol("bat", {"frames": 1, "children": [
        child("w1", wing, -90, -10, rotation=-20), child("w2", wing, 90, -10, rotation=20),
        child("body", body, 0, 0), child("e1", eye, -16, -26), child("e2", eye, 16, -26)]})
    anim = cast_character(b, hero, bat, BOY, BAT,
                          {"a2": ("hurt", 62), "a3": ("grow", 40), "a4": ("win", 90), "a5": ("late", 97)})
    # A caption stands from its cue on, so that no player sees it in another language first.
    cues = record()["cueTable"]
    for sub, text in CAPTIONS.items():
        cap = caption_clip(b, "txt1_" + sub, text, 460, 80, 30, "#ffffff")
        frames = b.p.symbols[b.name(sub)]["frames"]
        b.p.symbols[b.name(sub)]["children"].append(child("txt1", cap, 700, 120,
                                                          frames=[cues[sub][0]["index"] + 1, frames]))
    return anim


def objects(b):
    grip = b.shape("cutter_grip", 30, 60, "#ffd36b", line="#8a5a00", r=10)
    tip = b.shape("cutter_tip", 14, 30, "#c0c8d8", kind="box")
    stone = b.shape("stone", 40, 34, "#8a8f99", line="#39424f", kind="ellipse")
    ring = b.shape("ring", 60, 60, "#00000000", line="#ffd36b", kind="ellipse")
    blade = b.shape("knife_blade", 70, 16, "#c0c8d8", line="#5a6f8a", r=6)
    handle = b.shape("knife_handle", 34, 16, "#5a3a1a", r=6)
    knife = [("blade", blade, 14, 0, {"rotation": -20}), ("handle", handle, -34, 14, {"rotation": -20})]
    return b.objects([
        [("grip", grip, 0, 12, {"rotation": 20}), ("tip", tip, -10, -28, {"rotation": 20})],
        [("s1", stone, -18, 10, {}), ("s2", stone, 18, 12, {}), ("s3", stone, 0, -14, {})],
        [("ring", ring, 0, 0, {})],
        knife,
        [("ring", ring, -10, 0, {})] + knife,
    ])


def extra(b):
    merge = combining_clips(b, (880, 600), (640, 130), spark_fill="#ccffffff", spark_line="#ffd36b",
                            frames=MERGE_FRAMES)
    return [child("AnimUI2", companion_clip(b), *at(*DOG))] + merge


def build(pkgs):
    b = LevelBuilder(93, "L93_")
    ground = b.shape("ground", 1280, 240, "#2a2a30", kind="box", x=0, y=0)
    rock = b.shape("stalactite", 120, 90, "#5a5a62", line="#1a1a20", r=30)
    torch = b.shape("torch", 30, 110, "#8a5a2a", kind="box")
    flame = b.shape("flame", 50, 60, "#ff9a1f", line="#ff3b00", kind="ellipse")
    scene = [child("ground", ground, *at(0, 470)), child("rock", rock, *at(*ROCK)),
             child("torch", torch, *at(640, 230)), child("flame", flame, *at(640, 160))]
    targets = {"hit1": (BAT, 200, 260), "hit2": (TORCH, 140, 140), "hit3": (ROCK, 200, 100), "hit4": (ASK, 160, 120)}
    hell_merge_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, extra(b), backdrop="#14141a")
    pkgs[b.p.name] = b.p
