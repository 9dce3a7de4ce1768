"""Level 20 (Heaven): a hungry dog comes for the boy. The chicken feeds it; the smoke grenade and the
ball do not help. Four of his animations speak in the player's language; the outcome sub-clips are
bound at their inner labels alone, and the level clock stands still during the success banner."""

from .heaven_boy import build_level
from .level_16 import DOG
from .level_art import first_world_record

NAMES = {
    "english": ["Chicken", "Smoke Grenade", "Ball "],
    "arabic": ["دجاج", "قنبلة دخان", "كرة "],
    "french": ["poulet", "grenade fumigène", "Balle "],
    "german": ["Hähnchen", "Rauchgranate", "Kugel"],
    "greek": ["κοτόπουλο", "χειροβομβίδα καπνού", "μπάλα"],
    "italian": ["pollo", "granata fumogena", "palla "],
    "polish": ["kurczak", "granat dymny", "piłka"],
    "portuguese": ["frango", "Granada de fumaça", "bola "],
    "russian": ["курица", "дымовая граната", "мяч "],
    "turkish": ["tavuk", "sis bombası", "top"],
    "chineses": ["鸡", "烟雾弹", "球 "],
    "chineseT": ["雞", "煙霧彈", "球 "],
    "danish": ["kylling", "røggranat", "bold"],
    "japanese": ["チキン", "スモークグレネード", "玉 "],
    "korean": ["치킨", "연기 수류탄", "공"],
    "malay": ["ayam", "bom tangan asap", "bola"],
    "spanish": ["pollo", "Granada de humo", "bola "],
    "swedish": ["kyckling", "rökgranat", "boll"],
    "vietnamese": ["thịt gà", "lựu đạn khói", "trái bóng "],
    "dutch": ["kip", "rookgranaat", "bal"],
    "czech": ["kuře", "kouřový granát", "míč"],
    "Hindi": ["मुर्गी", "धुएं वाला हथगोला", "गेंद"],
    "indonesia": ["ayam", "granat asap", "bola"],
    "thai": ["ไก่", "ระเบิดควัน", "บอล"],
    "hungarian": ["csirke", "füstgránát", "labda"],
}


def record():
    return first_world_record(
        20, NAMES, [(1, "a4"), (2, "a2"), (3, "a3")],
        cues={
            "a1": [{"label": "a", "caption": "txt1"}],
            "a2": [{"label": "a", "caption": "txt2", "sound": "ohnoboy2"}],
            "a3": [{"label": "a", "caption": "txt4", "sound": "ohnoboy1"}],
            "a4": [{"label": "a", "caption": "txt3", "sound": "H_success"}],
            "a5": [{"label": "a", "sound": "ohnoboy1"}],
        },
        variants={
            "outcomeBinding": "labelsOnly",
            "inputHooks": {"AnimUI_fun2": "nothing", "AnimUI_fun3": "nothing", "AnimUI_fun4": "nothing",
                           "a2_fun1": "nothing", "a3_fun1": "nothing", "a4_fun1": "nothing"},
            "clockStopsAtZoom1": True,
        })


def outcome(role, caption=None):
    s = {"frames": 50, "labels": [["a1", 1], ["a", 20], ["a2", 50]], "role": role}
    if caption:  # the time-out has a cry and no caption
        s["captions"] = [(caption[0], caption[1], 20)]
    return s


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], "role": "intro",
           "captions": [("txt1", "l20_hungry", 15)]},
    "a2": outcome("fail", ("txt2", "l20_smoke")),
    "a3": outcome("fail", ("txt4", "l20_no_play")),
    "a4": outcome("win", ("txt3", "l20_good_dog")),
    "a5": outcome("timeout"),
}


def drawings(b):
    leg = b.shape("drumstick", 70, 50, "#d9893a", line="#7a4a10", kind="ellipse")
    bone = b.shape("bone", 34, 12, "#f4f0e0", line="#8a8070", r=6)
    grenade = b.shape("grenade", 52, 66, "#5a6f4a", line="#202a1a", r=20)
    pin = b.shape("pin", 20, 20, "#c0c8d8", line="#5a6f8a", kind="ellipse")
    puff = b.shape("puff", 40, 30, "#d3d3d3", kind="ellipse")
    ball = b.shape("ball", 70, 70, "#e8344e", line="#7a1020", kind="ellipse")
    stripe = b.shape("ball_stripe", 70, 12, "#ffffff", kind="box")
    return [
        [("bone", bone, 34, 18, {"rotation": 30}), ("leg", leg, -6, -6, {})],
        [("grenade", grenade, 0, 8, {}), ("pin", pin, 16, -30, {}), ("puff", puff, -24, -34, {})],
        [("ball", ball, 0, 0, {}), ("stripe", stripe, 0, 0, {})],
    ]


def build(pkgs):
    build_level(pkgs, 20, record(), drawings, DOG, SUBS, sky="#fff0d0", ground="#b5d98a",
                sounds=("ohnoboy1", "ohnoboy2", "H_success"))
