"""Level 83: a hell hound chases the boy through a yard. The ball thrown to the hound sends it after the
ball; the cactus he grabs pricks him and the torn boxers leave him in shame before the hound. Seven glow
spots; the outcomes bind their steps and cues at inner labels of their sub-clips."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, label_outcomes, second_world_record

NAMES = {
    "english": ["Ball", "Cactus", "Torn boxers"],
    "arabic": ["كرة", "صبار", "ملاكمون ممزقون"],
    "french": ["Balle", "cactus", "Boxeurs déchirés"],
    "german": ["Ball", "Kaktus", "Zerrissene Boxer"],
    "greek": ["Μπάλα", "κάκτος", "Σχισμένοι μπόξερ"],
    "italian": ["Palla", "cactus", "Pugili strappati"],
    "polish": ["Piłka", "kaktus", "Podarte bokserki"],
    "portuguese": ["Bola", "cacto", "Boxers rasgados"],
    "russian": ["Мяч", "кактус", "Порванные боксеры"],
    "turkish": ["Мяч", "кактус", "Порванные боксеры"],
    "chineses": ["球", "仙人掌", "撕裂的拳击手"],
    "chineseT": ["球", "仙人掌", "撕裂的拳擊手"],
    "danish": ["Bold", "kaktus", "Revne boksere"],
    "japanese": ["玉", "カクタス", "引き裂かれたボクサー"],
    "korean": ["공", "선인장", "찢어진 권투 선수"],
    "malay": ["Bola", "kaktus", "Peninju koyak"],
    "spanish": ["Bola", "cactus", "Boxers rotos"],
    "swedish": ["Boll", "kaktus", "Sönderrivna boxare"],
    "vietnamese": ["Trái bóng", "cây xương rồng", "Võ sĩ rách"],
    "dutch": ["Bal", "cactus", "Gescheurde boksers"],
    "czech": ["Míč", "kaktus", "Roztrhaní boxeři"],
    "Hindi": ["बॉल", "कैक्टस", "फटे मुक्केबाज"],
    "indonesia": ["Bola", "kaktus", "petinju robek"],
    "thai": ["ลูกบอล", "กระบองเพชร", "นักมวยขาด"],
    "hungarian": ["Labda", "kaktusz", "Szakadt bokszolók"],
}

# Stage points. Spots 1 and 4, the ball's, are close enough that an object dropped between them touches
# both.
HOUND = (950, 340)   # hit1
POT = (640, 200)     # hit2
LINE = (640, 540)    # hit3
BOY = (330, 380)
SPOTS = {1: (560, 380), 2: (400, 190), 3: (250, 520), 4: (690, 380), 5: (1120, 420), 6: (820, 120),
         7: (1000, 560)}
# The frame of each outcome's inner label "a" (its cue); a1 stands on the first frame, a2 on the last.
CUE_AT = {"a2": 30, "a3": 40, "a4": 60, "a5": 30}


def record():
    return second_world_record(
        83, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a2"), (3, "hit3", "a3")],
        cues={
            "a2": [{"label": "a", "sound": "ohnoboy1"}],
            "a3": [{"label": "a", "sound": "ohnoboy1"}],
            "a4": [{"label": "a", "sound": "Hell_soul"}],
            "a5": [{"label": "a", "sound": "ohyeah"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 4, 2], "2": [6, 3, 4], "3": [7, 1, 5]},
               "testedSpots": {"1": [1, 4, 2], "2": [6, 3, 4], "3": [7, 1, 5]}},
        variants={"outcomeBinding": "innerLabels",
                  "inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks"}})


def cast(b):
    hero = boy(b, "#ff5a8a", "#7a1a3a")
    body = b.shape("hound_body", 210, 110, "#4a0a0a", line="#1a0000", r=50)
    head = b.shape("hound_head", 90, 80, "#4a0a0a", line="#1a0000", r=30)
    leg = b.shape("hound_leg", 24, 70, "#2a0505", kind="box")
    eye = b.shape("hound_eye", 16, 16, "#ff3b3b", kind="ellipse")
    hound = b.symbol("hound", {"frames": 1, "children": [
        child("l1", leg, -70, 70), child("l2", leg, 70, 70), child("body", body, 0, 0),
        child("head", head, -110, -40), child("eye", eye, -125, -50)]})
    anim = cast_character(b, hero, hound, BOY, HOUND,
                          {"a2": ("hurt", 45), "a3": ("hurt", 55), "a4": ("win", 80), "a5": ("late", 45)})
    label_outcomes(b, CUE_AT)
    return anim


def objects(b):
    ball = b.shape("ball", 80, 80, "#ffe066", line="#b08a00", kind="ellipse")
    stripe = b.shape("ball_stripe", 76, 10, "#e8344e", kind="box")
    stem = b.shape("cactus_stem", 34, 90, "#3fae4f", line="#1b5e26", r=16)
    arm = b.shape("cactus_arm", 20, 40, "#3fae4f", line="#1b5e26", r=10)
    shorts = b.shape("boxers", 90, 60, "#4f7cff", line="#1c2a6b", r=10)
    tear = b.shape("boxers_tear", 30, 20, "#1c2a6b", kind="ellipse")
    return b.objects([
        [("ball", ball, 0, 0, {}), ("stripe", stripe, 0, 0, {"rotation": 25})],
        [("stem", stem, 0, 4, {}), ("l", arm, -26, -4, {}), ("r", arm, 26, -14, {})],
        [("shorts", shorts, 0, 0, {}), ("tear", tear, 18, 14, {"rotation": 20})],
    ])


def build(pkgs):
    b = LevelBuilder(83, "L83_")
    ground = b.shape("ground", 1280, 240, "#4a1a0a", kind="box", x=0, y=0)
    pot = b.shape("pot", 120, 90, "#b5543a", line="#6b2a1a", r=14)
    line = b.shape("clothes_line", 260, 6, "#c0c8d8", kind="box")
    post = b.shape("line_post", 12, 120, "#5a3a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("pot", pot, *at(*POT)),
             child("post1", post, *at(510, 540)), child("post2", post, *at(770, 540)),
             child("line", line, *at(640, 490))]
    targets = {"hit1": (HOUND, 200, 260), "hit2": (POT, 160, 140), "hit3": (LINE, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#3a0a0a")
    pkgs[b.p.name] = b.p
