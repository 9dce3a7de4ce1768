"""Level 1 (Heaven): a runaway robot closes in on the young woman; the remote stops it, the torch and
the liquid only make things worse. The only level with the tutorial."""

from qpk import box, caption, child, plain_caption

from .level_art import LevelBuilder, at, bubble, character_clip, first_world_record, keyframes, subclip

NAMES = {
    "english": ["Remote", "Torch", "Liquid "],
    "arabic": ["التحكم عن بعد", "شعلة", "سائل"],
    "french": ["à distance", "torche", "liquide "],
    "german": ["Fernbedienung", "Fackel", "Flüssigkeit "],
    "greek": ["μακρινός", "δάδα", "υγρό"],
    "italian": ["a distanza", "torcia", "liquido"],
    "polish": ["zdalny", "pochodnia", "ciekły "],
    "portuguese": ["controlo remoto", "tocha", "líquido"],
    "russian": ["удаленный", "факел", "жидкость "],
    "turkish": ["uzak", "meşale", "sıvı"],
    "chineses": ["偏僻的", "火炬", "液體 "],
    "chineseT": ["偏僻的", "火炬", "液體 "],
    "danish": ["fjern", "fakkel", "væske "],
    "japanese": ["リモート", "松明", "液体"],
    "korean": ["먼", "토치", "액체"],
    "malay": ["jauh", "obor", "cecair"],
    "spanish": ["remoto", "antorcha", "líquido "],
    "swedish": ["avlägsen", "fackla", "flytande"],
    "vietnamese": ["Xa xôi", "đuốc", "chất lỏng "],
    "dutch": ["op afstand", "fakkel", "vloeibaar"],
    "czech": ["dálkový", "pochodeň", "kapalný "],
    "Hindi": ["रिमोट", "मशाल", "तरल"],
    "indonesia": ["terpencil", "obor", "cair"],
    "thai": ["ระยะไกล", "คบเพลิง", "ของเหลว"],
    "hungarian": ["távoli", "fáklya", "folyékony"],
}

WOMAN_X, WOMAN_Y = 640, 360
BUBBLE_Y = 170  # the speech bubbles' centre, 80 high
# The drop zone covers the woman from her hair down and starts below the bubbles.
MAN_ZONE = (WOMAN_X, WOMAN_Y + 20, 200, 300)
ROBOT_START, ROBOT_NEAR = 1160, 860


def record():
    return first_world_record(
        1, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a4", "sound": "help"}],
            "a2": [{"index": 45, "sound": "Girlcry", "afterEnd": True}],
            "a3": [{"index": 30, "sound": "ohnoGirl"}],
            "a4": [{"index": 45, "sound": "H_success", "afterEnd": True}],
        },
        variants={
            "timeoutCry": "Girlcry",
            "waitingPoseEndsDragFirst": True,
            "puzzle1Value": 1,
            "tutorial": True,
        })


def art(b):
    """The people and things of the scene, each one symbol."""
    head = b.shape("head", 70, 76, "#f1c27d", line="#8a5a2a", kind="ellipse")
    hair = b.shape("hair", 84, 46, "#6b3a1a", kind="ellipse")
    dress = b.shape("dress", 120, 170, "#e86aa6", line="#8a1f55", r=36)
    woman = b.symbol("woman", {"frames": 1, "children": [child("dress", dress, 0, 60), child("hair", hair, 0, -62),
                                                          child("head", head, 0, -44)]})
    body = b.shape("robot_body", 150, 130, "#9aa4b8", line="#39424f", r=24)
    eye = b.shape("robot_eye", 26, 26, "#ff3b3b", kind="ellipse")
    wheel = b.shape("robot_wheel", 44, 44, "#39424f", kind="ellipse")
    robot = b.symbol("robot", {"frames": 1, "children": [
        child("body", body, 0, 0), child("e1", eye, -30, -20), child("e2", eye, 30, -20),
        child("w1", wheel, -45, 70), child("w2", wheel, 45, 70)]})
    flame = b.shape("flame", 70, 110, "#ff9a1f", line="#ff5a00", kind="ellipse")
    puddle = b.shape("puddle", 260, 50, "#5ac8fa", line="#1b6fa8", kind="ellipse")
    glow = b.shape("glow", 300, 300, "#557ed36b", kind="ellipse")
    return woman, robot, flame, puddle, glow


def character(b):
    woman, robot, flame, puddle, glow = art(b)
    help_b, oh_no, saved, late = (bubble(b, t) for t in ("lv_help", "lv_oh_no", "lv_saved", "lv_too_late"))
    W0 = (WOMAN_X, WOMAN_Y)

    intro = subclip(b, "a1", 41, [["a1", 1], ["a4", 15], ["a2", 40], ["a3", 41]], [
        child("woman", woman, *W0, keys=keyframes((1, *W0), (20, WOMAN_X - 10, WOMAN_Y), (30, WOMAN_X + 10, WOMAN_Y),
                                                  (40, *W0))),
        child("robot", robot, ROBOT_START, 420, keys=keyframes((1, ROBOT_START, 420), (40, ROBOT_NEAR, 420))),
        child("say", help_b, WOMAN_X, BUBBLE_Y, frames=[15, 41]),
    ])
    liquid = subclip(b, "a2", 60, [], [
        child("puddle", puddle, WOMAN_X + 20, 520, keys=keyframes((1, WOMAN_X + 20, 520, {"scaleX": 0.1}),
                                                                   (20, WOMAN_X + 20, 520, {"scaleX": 1}))),
        child("woman", woman, *W0, keys=keyframes((1, *W0), (20, *W0), (50, WOMAN_X - 40, WOMAN_Y + 60,
                                                                         {"rotation": -70}))),
        child("robot", robot, ROBOT_NEAR, 420),
        child("say", oh_no, WOMAN_X, BUBBLE_Y, frames=[20, 60]),
    ])
    torch = subclip(b, "a3", 45, [], [
        child("woman", woman, *W0),
        child("flame", flame, ROBOT_NEAR - 120, 400, keys=keyframes((1, ROBOT_NEAR - 120, 400, {"scaleY": 0.2}),
                                                                     (15, ROBOT_NEAR - 120, 380, {"scaleY": 1.2}))),
        child("robot", robot, ROBOT_NEAR, 420, keys=keyframes((1, ROBOT_NEAR, 420), (40, ROBOT_NEAR - 80, 420,
                                                                                         {"scaleX": 1.3,
                                                                                          "scaleY": 1.3}))),
        child("say", oh_no, WOMAN_X, BUBBLE_Y, frames=[10, 45]),
    ])
    rescue = subclip(b, "a4", 60, [], [
        child("glow", glow, *W0, frames=[10, 60], keys=keyframes((10, *W0, {"scaleX": 0.2, "scaleY": 0.2}),
                                                                 (40, *W0, {"scaleX": 1, "scaleY": 1}))),
        child("woman", woman, *W0, keys=keyframes((1, *W0), (20, WOMAN_X, WOMAN_Y - 50), (30, *W0),
                                                  (40, WOMAN_X, WOMAN_Y - 50), (50, *W0))),
        child("robot", robot, ROBOT_NEAR, 420, keys=keyframes((1, ROBOT_NEAR, 420),
                                                              (30, ROBOT_NEAR + 60, 450, {"scaleX": 0.4, "scaleY": 0.4,
                                                                                          "alpha": 0.4}))),
        child("say", saved, WOMAN_X, BUBBLE_Y, frames=[15, 60]),
    ])
    timeout = subclip(b, "a5", 45, [], [
        child("robot", robot, ROBOT_NEAR, 420, keys=keyframes((1, ROBOT_NEAR, 420), (20, WOMAN_X + 90, 420))),
        child("woman", woman, *W0, keys=keyframes((1, *W0), (20, *W0), (40, WOMAN_X - 60, WOMAN_Y + 80,
                                                                         {"rotation": -90}))),
        child("say", late, WOMAN_X, BUBBLE_Y, frames=[10, 45]),
    ])
    return character_clip(b, [intro, liquid, torch, rescue, timeout])


def objects(b):
    grey = b.shape("remote_body", 48, 98, "#39424f", line="#101418", r=12)
    red = b.shape("remote_red", 22, 22, "#ff3b3b", kind="ellipse")
    green = b.shape("remote_green", 14, 14, "#7ed36b", kind="ellipse")
    handle = b.shape("torch_handle", 30, 70, "#8a8f99", line="#39424f", r=8)
    head = b.shape("torch_head", 54, 30, "#5a5f69", r=8)
    light = b.shape("torch_light", 48, 40, "#ffe066", line="#ff9a1f", kind="ellipse")
    bottle = b.shape("bottle", 52, 70, "#5ac8fa", line="#1b6fa8", r=16)
    neck = b.shape("bottle_neck", 20, 28, "#a7dcf7", line="#1b6fa8", kind="box")
    cap = b.shape("bottle_cap", 26, 12, "#1b6fa8", kind="box")
    return b.objects([
        [("body", grey, 0, 0, {}), ("red", red, 0, -26, {}), ("g1", green, -10, 4, {}), ("g2", green, 10, 4, {}),
         ("g3", green, 0, 24, {})],
        [("handle", handle, 0, 18, {}), ("head", head, 0, -24, {}), ("light", light, 0, -44, {})],
        [("bottle", bottle, 0, 14, {}), ("neck", neck, 0, -32, {}), ("cap", cap, 0, -48, {})],
    ])


def tutorial(b):
    plate = b.shape("tut_plate", 760, 240, "#f01c2547", line="#ffd36b", r=36)
    dim = b.p.add(b.name("tut_dim"), {"frames": 1, "shape": box(1280, 768, "#88000000", kind="box", x=0, y=0)})
    tap = caption(b.p, "lv_tut_tap", 400, 40, 24, "#ffd36b")
    pages = ["lv_tut1", "lv_tut2", "lv_tut3", "lv_tut4", "lv_tut5", "lv_tut6"]
    # The plate stands below the speech bubble, so that the cry for help still shows over the veil.
    top = BUBBLE_Y + 40 + 30
    y = top + 120
    kids = []
    for i, text_id in enumerate(pages):
        f = i + 2
        kids.append(child("dim", dim, 0, 0, frames=[f, f]))
        kids.append(child("plate", plate, 640, y, frames=[f, f]))
        kids.append(child("txt", plain_caption(b.p, b.name("tut_txt%d" % (i + 1)), text_id, 700, 150, 32), 640,
                          y - 20 if f != 7 else y - 40, frames=[f, f]))
        kids.append(child("tap", tap, 640, y + 90, frames=[f, f]))
    kids.append(child("txt1", plain_caption(b.p, b.name("tut_txt1b"), "lv_tut6b", 700, 50, 28), 640, y + 40,
                      frames=[7, 7]))
    return b.symbol("Tutorial", {"frames": 8, "actions": {"1": ["stop"]}, "mouseChildren": False,
                                 "children": kids})


def build(pkgs):
    b = LevelBuilder(1, "L1_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#bfe3ff", kind="box", x=0, y=0)})
    floor = b.shape("floor", 1280, 220, "#e7d3b0", kind="box", x=0, y=0)
    window = b.shape("window", 260, 180, "#eaf6ff", line="#8a6a3a", r=6)
    scene = [child("floor", floor, *at(0, 470)), child("window", window, *at(260, 250))]
    zx, zy, zw, zh = MAN_ZONE
    targets = [child("man", b.zone("man_zone", zw, zh), *at(zx, zy))]
    anim = character(b)
    game = b.level_clip(sky, scene, targets, anim, tutorial=tutorial(b), objects=objects(b))
    # The document of level 1 sets its own 3D projection; run by itself it would walk level 76.
    b.document(game, 76, True)
    b.engine_sounds()
    s = b.p.sound
    s("help", "sine", [880, 660, 880, 660], 140, 0.35)
    s("Girlcry", "saw", [700, 600, 500], 160, 0.3)
    s("ohnoGirl", "triangle", [660, 520, 440], 150, 0.3)
    s("H_success", "sine", [523, 659, 784, 1047], 130, 0.35)
    b.p.level = record()
    pkgs[b.p.name] = b.p
