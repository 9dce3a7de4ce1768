"""Level 9 (Heaven): a ghost drifts towards the frightened young woman. The coffin shuts it away; the
balloon carries her up until it bursts, and the ghost floats straight through the wooden board."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, character_clip, finish, first_world_record, keyframes, subclip,
                        young_woman)

NAMES = {
    "english": ["Coffin", "Balloon", "Wooden Board "],
    "arabic": ["نعش", "بالون", "لوح خشبي "],
    "french": ["Cercueil", "Ballon", "Planche de bois "],
    "german": ["Sarg", "Ballon", "Holzbrett "],
    "greek": ["Φέρετρο", "Μπαλόνι", "Ξύλινη σανίδα "],
    "italian": ["Bara", "Palloncino", "Tavola di legno "],
    "polish": ["Trumna", "Balon", "Drewniana deska "],
    "portuguese": ["Caixão", "Balão", "Tábua de madeira "],
    "russian": ["Гроб", "Воздушный шар", "Деревянная доска "],
    "turkish": ["Tabut", "Balon", "Ahşap Tahta"],
    "chineses": ["棺材", "气球", "木板 "],
    "chineseT": ["棺材", "氣球", "木板 "],
    "danish": ["Kiste", "Ballon", "Træplade"],
    "japanese": ["棺", "バルーン", "木製ボード"],
    "korean": ["관", "풍선", "나무 판 "],
    "malay": ["Keranda", "Belon", "Papan kayu "],
    "spanish": ["Ataúd", "Globo", "Tabla de madera "],
    "swedish": ["Kista", "Ballong", "Träskiva "],
    "vietnamese": ["Quan tài", "Quả bóng bay", "Bảng gỗ "],
    "dutch": ["Kist", "Ballon", "Houten bord "],
    "czech": ["Rakev", "Balón", "Dřevěná deska "],
    "Hindi": ["ताबूत", "गुब्बारा", "लकड़ी की मेज़ "],
    "indonesia": ["Peti mati", "Balon", "Papan kayu "],
    "thai": ["โลงศพ", "บอลลูน", "ไม้กระดาน "],
    "hungarian": ["Koporsó", "Ballon", "Fatábla "],
}

WOMAN = (420, 360)
GHOST = (860, 300)
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(9, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")], {
        "a1": [{"label": "a", "sound": "ohnoGirl"}],
        "a2": [{"index": 46, "sound": "ohgodgirl"}],
        "a3": [{"index": 34, "sound": "Girlcry"}],
        "a4": [{"index": 159, "sound": "H_success"}],
    }, {"timeoutCry": "Girlcry"})


def art(b):
    sheet = b.shape("ghost_sheet", 130, 170, "#f4f6ff", line="#9aa4b8", r=60)
    eye = b.shape("ghost_eye", 18, 26, "#1c2547", kind="ellipse")
    ghost = b.symbol("ghost", {"frames": 1, "children": [child("sheet", sheet, 0, 0), child("e1", eye, -24, -30),
                                                          child("e2", eye, 24, -30)]})
    coffin = b.shape("coffin_open", 120, 210, "#6b3a1a", line="#2a1505", r=14)
    balloon = b.shape("balloon_big", 90, 110, "#e8344e", line="#8a1f1f", kind="ellipse")
    string = b.shape("balloon_string", 3, 120, "#333333", kind="box")
    board = b.shape("board_held", 40, 200, "#c8873a", line="#6b3a1a", r=6)
    return young_woman(b), ghost, coffin, balloon, string, board


def character(b):
    woman, ghost, coffin, balloon, string, board = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    wx, wy = WOMAN
    gx, gy = GHOST
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 18], ["a2", 40], ["a3", 41]], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (18, wx - 30, wy), (40, wx - 30, wy))),
        child("ghost", ghost, 1180, gy, keys=keyframes((1, 1180, gy, {"alpha": 0.2}), (40, gx, gy, {"alpha": 0.9}))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[18, 41]),
    ])
    board_clip = subclip(b, "a2", 60, [], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (47, wx, wy), (60, wx - 40, wy + 60,
                                                                               {"rotation": -60}))),
        child("board", board, wx + 130, wy, frames=[1, 60]),
        child("ghost", ghost, gx, gy, keys=keyframes((1, gx, gy), (47, wx + 90, gy, {"alpha": 0.6}))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[47, 60]),
    ])
    float_up = subclip(b, "a3", 50, [], [
        child("string", string, wx + 10, wy - 140, keys=keyframes((1, wx + 10, wy - 140), (30, wx + 10, wy - 260)),
              frames=[1, 34]),
        child("balloon", balloon, wx + 10, wy - 250, frames=[1, 34],
              keys=keyframes((1, wx + 10, wy - 250), (30, wx + 10, wy - 370))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (30, wx, wy - 120), (35, wx, wy - 120),
                                                     (50, wx - 40, wy + 60, {"rotation": -80}))),
        child("ghost", ghost, gx, gy),
        child("say", oh_no, wx + 260, BUBBLE_Y, frames=[35, 50]),
    ])
    shut_in = subclip(b, "a4", 175, [], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (160, wx, wy), (165, wx, wy - 50), (170, wx, wy))),
        child("ghost", ghost, gx, gy, frames=[1, 120],
              keys=keyframes((1, gx, gy), (60, gx, gy + 40), (120, gx, gy + 80, {"scaleX": 0.3, "scaleY": 0.3,
                                                                                 "alpha": 0.2}))),
        child("coffin", coffin, gx, gy + 90, keys=keyframes((1, gx, gy + 400, {"alpha": 0}),
                                                            (40, gx, gy + 90, {"alpha": 1}))),
        child("say", saved, wx, BUBBLE_Y, frames=[160, 175]),
    ])
    timeout = subclip(b, "a5", 45, [], [
        child("ghost", ghost, gx, gy, keys=keyframes((1, gx, gy), (20, wx + 80, gy))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (20, wx, wy), (40, wx - 60, wy + 80,
                                                                               {"rotation": -90}))),
        child("say", late, wx, BUBBLE_Y, frames=[10, 45]),
    ])
    return character_clip(b, [intro, board_clip, float_up, shut_in, timeout])


def objects(b):
    coffin = b.shape("coffin", 50, 92, "#6b3a1a", line="#2a1505", r=10)
    cross = b.shape("coffin_cross", 8, 36, "#ffe066", kind="box")
    bar = b.shape("coffin_bar", 24, 8, "#ffe066", kind="box")
    balloon = b.shape("balloon", 56, 66, "#e8344e", line="#8a1f1f", kind="ellipse")
    string = b.shape("string", 3, 30, "#333333", kind="box")
    board = b.shape("board", 96, 36, "#c8873a", line="#6b3a1a", r=6)
    grain = b.shape("board_grain", 70, 3, "#6b3a1a", kind="box")
    return b.objects([
        [("coffin", coffin, 0, 0, {}), ("cross", cross, 0, -8, {}), ("bar", bar, 0, -16, {})],
        [("balloon", balloon, 0, -12, {}), ("string", string, 0, 34, {})],
        [("board", board, 0, 0, {"rotation": -15}), ("grain", grain, 0, 0, {"rotation": -15})],
    ])


def build(pkgs):
    b = LevelBuilder(9, "L9_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#2b3560", kind="box", x=0, y=0)})
    ground = b.shape("ground", 1280, 230, "#4a5a3a", kind="box", x=0, y=0)
    moon = b.shape("moon", 110, 110, "#fff6c8", kind="ellipse")
    stone = b.shape("grave", 90, 120, "#9aa4b8", line="#5a6270", r=40)
    scene = [child("ground", ground, *at(0, 460)), child("moon", moon, *at(700, 140)),
             child("grave", stone, *at(1080, 470))]
    targets = [child("man", b.zone("man_zone", 200, 300), *at(*WOMAN))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # The cut-scenes of this level are 3D motion clips: the document sets its own projection.
    finish(b, pkgs, game, 9, True, record(), "ohnoGirl", "ohgodgirl", "Girlcry", "H_success")
