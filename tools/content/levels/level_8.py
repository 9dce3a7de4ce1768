"""Level 8 (Heaven): a snake rears up in front of the young woman. A rat lures it away; the snake
flute only makes it dance closer, and the wooden stick makes it strike."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, character_clip, finish, first_world_record, keyframes, subclip,
                        young_woman)

NAMES = {
    "english": ["Rat", "Snake flute", "Wooden stick "],
    "arabic": ["فأر", "الناي الأفعى", "عصا خشبية "],
    "french": ["Rat", "Flûte de serpent", "Baton de bois "],
    "german": ["Ratte", "Schlangenflöte", "Holzstock "],
    "greek": ["Αρουραίος", "Φλάουτο φιδιού", "Ξύλινο ραβδί "],
    "italian": ["Ratto", "Snake flute", "Bastoncino di legno "],
    "polish": ["Szczur", "Flet węża", "Drewniany patyk "],
    "portuguese": ["Rato", "Flauta de cobra", "Estaca de madeira "],
    "russian": ["Крыса", "Змеиная флейта", "Деревянная палка "],
    "turkish": ["Sıçan", "Yılan flütü", "Tahta çubuk "],
    "chineses": ["鼠", "蛇笛", "木棍 "],
    "chineseT": ["鼠", "蛇笛", "木棍 "],
    "danish": ["Rotte", "Slangefløjte", "Træpind"],
    "japanese": ["ラット", "スネークフルート", "木の棒"],
    "korean": ["쥐", "뱀 플루트", "나무 스틱 "],
    "malay": ["Tikus", "Seruling ular", "Batang kayu "],
    "spanish": ["Rata", "Flauta de serpiente", "Palo de madera "],
    "swedish": ["Råtta", "Orm flöjt", "Träpinne "],
    "vietnamese": ["Con chuột", "Sáo rắn", "Que gỗ "],
    "dutch": ["Rat", "Slangenfluit", "Houten stok "],
    "czech": ["Krysa", "Hadí flétna", "Dřevěný klacek "],
    "Hindi": ["चूहा", "सांप बांसुरी", "लकड़ी की छड़ी "],
    "indonesia": ["Tikus", "Suling ular", "Tongkat kayu"],
    "thai": ["หนู", "งูขลุ่ย", "แท่งไม้"],
    "hungarian": ["Patkány", "Kígyó furulya", "Fapálca"],
}

WOMAN = (470, 360)
SNAKE = (820, 500)
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(8, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")], {
        "a1": [{"label": "a", "sound": "ohno"}],
        "a2": [{"index": 95, "sound": "ohgodgirl"}],
        "a3": [{"index": 45, "sound": "Girlcry"}],
        "a4": [{"index": 44, "sound": "H_success"}],
    }, {"timeoutCry": "Girlcry"})


def art(b):
    coil = b.shape("snake_coil", 150, 60, "#5c9e31", line="#2f5a14", kind="ellipse")
    neck = b.shape("snake_neck", 34, 120, "#5c9e31", line="#2f5a14", r=16)
    head = b.shape("snake_head", 60, 40, "#6fb43d", line="#2f5a14", kind="ellipse")
    eye = b.shape("snake_eye", 10, 10, "#ffe066", kind="ellipse")
    snake = b.symbol("snake", {"frames": 1, "children": [
        child("coil", coil, 0, 0), child("neck", neck, -30, -60), child("head", head, -44, -124),
        child("eye", eye, -58, -128)]})
    rat = b.shape("rat_run", 70, 34, "#8a8f99", line="#39424f", kind="ellipse")
    notes = b.shape("notes", 40, 40, "#ffe066", line="#8a5a00", kind="ellipse")
    stick = b.shape("stick_held", 160, 14, "#a0662a", line="#5a3510", r=6)
    return young_woman(b), snake, rat, notes, stick


def character(b):
    woman, snake, rat, notes, stick = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    wx, wy = WOMAN
    sx, sy = SNAKE
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (15, wx - 20, wy), (40, wx - 20, wy))),
        child("snake", snake, 1180, sy, keys=keyframes((1, 1180, sy), (40, sx, sy))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[15, 41]),
    ])
    poke = subclip(b, "a2", 110, [], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (40, wx + 60, wy), (96, wx + 60, wy),
                                                     (110, wx - 20, wy + 70, {"rotation": -70}))),
        child("stick", stick, wx + 160, wy + 20, frames=[1, 95],
              keys=keyframes((1, wx + 120, wy + 20), (40, wx + 200, wy + 40, {"rotation": 20}),
                             (95, wx + 200, wy + 40, {"rotation": 20}))),
        child("snake", snake, sx, sy, keys=keyframes((1, sx, sy), (60, sx, sy), (96, wx + 140, sy, {"scaleX": 1.3}))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[96, 110]),
    ])
    dance = subclip(b, "a3", 60, [], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (46, wx, wy), (60, wx - 40, wy + 60,
                                                                               {"rotation": -60}))),
        child("notes", notes, wx + 90, 260, frames=[1, 40], keys=keyframes((1, wx + 90, 260), (40, sx, 300))),
        child("snake", snake, sx, sy, keys=keyframes((1, sx, sy), (10, sx - 20, sy, {"rotation": -8}),
                                                     (20, sx - 40, sy, {"rotation": 8}),
                                                     (30, sx - 80, sy, {"rotation": -8}), (46, wx + 130, sy))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[46, 60]),
    ])
    lure = subclip(b, "a4", 60, [], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (45, wx, wy), (50, wx, wy - 50), (55, wx, wy))),
        child("rat", rat, wx + 80, sy + 40, keys=keyframes((1, wx + 80, sy + 40), (20, sx - 60, sy + 40),
                                                           (45, 1380, sy + 40))),
        child("snake", snake, sx, sy, keys=keyframes((1, sx, sy), (20, sx, sy), (45, 1420, sy))),
        child("say", saved, wx, BUBBLE_Y, frames=[45, 60]),
    ])
    timeout = subclip(b, "a5", 45, [], [
        child("snake", snake, sx, sy, keys=keyframes((1, sx, sy), (20, wx + 130, sy))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (20, wx, wy), (40, wx - 60, wy + 80,
                                                                               {"rotation": -90}))),
        child("say", late, wx, BUBBLE_Y, frames=[10, 45]),
    ])
    return character_clip(b, [intro, poke, dance, lure, timeout])


def objects(b):
    body = b.shape("rat_body", 64, 36, "#8a8f99", line="#39424f", kind="ellipse")
    ear = b.shape("rat_ear", 18, 18, "#f2b8c6", kind="ellipse")
    tail = b.shape("rat_tail", 40, 5, "#f2b8c6", kind="box")
    flute = b.shape("flute_gourd", 50, 50, "#c8873a", line="#6b3a1a", kind="ellipse")
    pipe = b.shape("flute_pipe", 16, 60, "#a0662a", line="#6b3a1a", r=6)
    hole = b.shape("flute_hole", 8, 8, "#3a2100", kind="ellipse")
    stick = b.shape("stick", 18, 96, "#a0662a", line="#5a3510", r=8)
    knot = b.shape("stick_knot", 12, 8, "#5a3510", kind="ellipse")
    return b.objects([
        [("tail", tail, 36, 8, {}), ("body", body, 0, 0, {}), ("ear", ear, -20, -16, {})],
        [("pipe", pipe, 0, -34, {}), ("gourd", flute, 0, 10, {}), ("h1", hole, 0, -40, {}), ("h2", hole, 0, -26, {})],
        [("stick", stick, 0, 0, {"rotation": 30}), ("knot", knot, 4, -8, {})],
    ])


def build(pkgs):
    b = LevelBuilder(8, "L8_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#cfe8c0", kind="box", x=0, y=0)})
    grass = b.shape("grass", 1280, 230, "#8cc56b", kind="box", x=0, y=0)
    rock = b.shape("rock", 220, 90, "#9aa4b8", line="#5a6270", kind="ellipse")
    scene = [child("grass", grass, *at(0, 460)), child("rock", rock, *at(1050, 560))]
    targets = [child("man", b.zone("man_zone", 200, 300), *at(*WOMAN))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # The cut-scenes of this level are 3D motion clips: the document sets its own projection.
    finish(b, pkgs, game, 8, True, record(), "ohno", "ohgodgirl", "Girlcry", "H_success")
