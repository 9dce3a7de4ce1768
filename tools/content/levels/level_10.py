"""Level 10 (Heaven): a burning truck is about to blow up beside the young woman. The potion lets her
outrun the blast; the ladder and the stick are no help. The intro shows her cry for help as a caption
in the player's language, then she cries out."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, caption_clip, character_clip, finish, first_world_record,
                        keyframes, subclip, young_woman)

NAMES = {
    "english": ["Potion", "Ladder", "Stick"],
    "arabic": ["جرعة", "سلم", "لصق"],
    "french": ["Potion", "Échelle", "Coller"],
    "german": ["Trank", "Leiter", "Stock"],
    "greek": ["Δόση", "Σκάλα", "Ραβδί"],
    "italian": ["Pozione", "Scala", "Bastone"],
    "polish": ["Eliksir", "Drabina", "Kij"],
    "portuguese": ["Poção", "Escada", "Bastão"],
    "russian": ["Зелье", "Лестница", "Палка"],
    "turkish": ["İksir", "Merdiven", "Çubuk"],
    "chineses": ["药水", "梯子", "戳"],
    "chineseT": ["藥水", "梯子", "戳"],
    "danish": ["Potion", "Stige", "Pind"],
    "japanese": ["薬", "はしご", "スティック"],
    "korean": ["포션", "사다리", "스틱"],
    "malay": ["Ramuan", "Tangga", "Tongkat"],
    "spanish": ["Poción", "Escalera", "Palo"],
    "swedish": ["Trolldryck", "Stege", "Pinne"],
    "vietnamese": ["Thuốc", "Thang", "Gậy"],
    "dutch": ["Toverdrank", "Ladder", "Stok"],
    "czech": ["Lektvar", "Žebřík", "Lepit"],
    "Hindi": ["औषधि", "सीढ़ी", "छड़ी"],
    "indonesia": ["Obat", "Tangga", "Tongkat"],
    "thai": ["ยา", "บันได", "ติด"],
    "hungarian": ["Főzet", "Létra", "Rúd"],
}

WOMAN = (520, 360)
TRUCK = (940, 400)
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(10, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")], {
        "a1": [{"label": "a", "caption": "txt1"}, {"label": "aa", "sound": "ohnoGirl"}],
        "a2": [{"label": "a", "sound": "ohgodgirl"}],
        "a3": [{"label": "a", "sound": "Girlcry"}],
        "a4": [{"label": "a", "sound": "H_success"}],
        "a5": [{"label": "a", "sound": "Girlcry"}],
    }, {
        "inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks", "a5_fun1": "unlocksKeepsDrag",
                       "Stillo_fun2": "locksThenUnlocks"},
        "outcomeBinding": "innerLabels",
        "tryPanelDelay": 800,
        "countdownStopsAtZoom1": False,
    })


def art(b):
    cab = b.shape("truck_cab", 120, 110, "#e8344e", line="#8a1f1f", r=14)
    load = b.shape("truck_load", 220, 140, "#c8c8c8", line="#5a6270", r=8)
    wheel = b.shape("truck_wheel", 54, 54, "#222222", kind="ellipse")
    flame = b.shape("truck_flame", 90, 120, "#ff9a1f", line="#ff5a00", kind="ellipse")
    truck = b.symbol("truck", {"frames": 1, "children": [
        child("load", load, 40, -20), child("cab", cab, -120, 0), child("w1", wheel, -110, 60),
        child("w2", wheel, 90, 60), child("fire", flame, 60, -110)]})
    blast = b.shape("blast", 360, 360, "#ccff9a1f", line="#ff5a00", kind="ellipse")
    glow = b.shape("potion_glow", 220, 300, "#557ed36b", kind="ellipse")
    ladder = b.shape("ladder_leaning", 60, 260, "#c8873a", line="#6b3a1a", r=4)
    stick = b.shape("stick_poke", 150, 12, "#a0662a", line="#5a3510", r=6)
    return young_woman(b), truck, blast, glow, ladder, stick


def character(b):
    woman, truck, blast, glow, ladder, stick = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    plate = b.shape("caption_plate", 480, 90, "#ffffff", line="#333333", r=30)
    wx, wy = WOMAN
    tx, ty = TRUCK
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 12], ["aa", 22], ["a2", 40], ["a3", 41]], [
        child("truck", truck, tx, ty),
        child("woman", woman, wx, wy, keys=keyframes((1, wx + 80, wy), (22, wx, wy), (30, wx - 10, wy),
                                                     (40, wx, wy))),
        # The caption exists from the cue's own frame on, so that it never shows another language first.
        child("plate", plate, wx, BUBBLE_Y, frames=[12, 39]),
        child("txt1", caption_clip(b, "help_caption", "lv10_help"), wx, BUBBLE_Y, frames=[12, 39]),
    ])
    poke = subclip(b, "a2", 60, [["a1", 1], ["a", 30], ["a2", 60]], [
        child("truck", truck, tx, ty),
        child("stick", stick, wx + 130, wy, frames=[1, 29], keys=keyframes((1, wx + 100, wy), (29, wx + 220, wy))),
        child("blast", blast, tx, ty, frames=[30, 60], keys=keyframes((30, tx, ty, {"scaleX": 0.3, "scaleY": 0.3}),
                                                                      (45, tx, ty, {"scaleX": 1.4, "scaleY": 1.4}))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (30, wx, wy), (55, wx - 90, wy + 70,
                                                                               {"rotation": -80}))),
        child("say", oh_no, wx, BUBBLE_Y, frames=[30, 60]),
    ])
    climb = subclip(b, "a3", 60, [["a1", 1], ["a", 25], ["a2", 60]], [
        child("truck", truck, tx, ty),
        child("ladder", ladder, wx - 60, wy - 20),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (20, wx - 50, wy - 90), (25, wx - 50, wy - 90),
                                                     (50, wx - 40, wy + 70, {"rotation": -80}))),
        child("blast", blast, tx, ty, frames=[25, 60], keys=keyframes((25, tx, ty, {"scaleX": 0.3, "scaleY": 0.3}),
                                                                      (40, tx, ty, {"scaleX": 1.4, "scaleY": 1.4}))),
        child("say", oh_no, wx + 260, BUBBLE_Y, frames=[25, 60]),
    ])
    escape = subclip(b, "a4", 60, [["a1", 1], ["a", 40], ["a2", 60]], [
        child("truck", truck, tx, ty),
        child("glow", glow, wx, wy, frames=[1, 30], keys=keyframes((1, wx, wy, {"alpha": 0}), (15, wx, wy, {"alpha": 1}),
                                                                  (30, 150, wy, {"alpha": 1}))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (15, wx, wy), (30, 150, wy), (60, 150, wy))),
        child("blast", blast, tx, ty, frames=[32, 60], keys=keyframes((32, tx, ty, {"scaleX": 0.3, "scaleY": 0.3}),
                                                                      (45, tx, ty, {"scaleX": 1.2, "scaleY": 1.2}))),
        child("say", saved, 300, BUBBLE_Y, frames=[40, 60]),
    ])
    timeout = subclip(b, "a5", 50, [["a1", 1], ["a", 15], ["a2", 50]], [
        child("truck", truck, tx, ty, frames=[1, 14]),
        child("blast", blast, tx, ty, frames=[10, 50], keys=keyframes((10, tx, ty, {"scaleX": 0.3, "scaleY": 0.3}),
                                                                      (25, tx - 120, ty, {"scaleX": 1.8,
                                                                                         "scaleY": 1.8}))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (15, wx, wy), (40, wx - 80, wy + 80,
                                                                               {"rotation": -90}))),
        child("say", late, wx, BUBBLE_Y, frames=[15, 50]),
    ])
    return character_clip(b, [intro, poke, climb, escape, timeout])


def objects(b):
    flask = b.shape("flask", 60, 60, "#7ed36b", line="#2f7a22", kind="ellipse")
    neck = b.shape("flask_neck", 18, 30, "#b6ff8f", line="#2f7a22", kind="box")
    cork = b.shape("flask_cork", 22, 12, "#a0662a", kind="box")
    rail = b.shape("ladder_rail", 8, 96, "#c8873a", line="#6b3a1a", kind="box")
    rung = b.shape("ladder_rung", 40, 6, "#c8873a", kind="box")
    stick = b.shape("stick", 16, 96, "#a0662a", line="#5a3510", r=8)
    return b.objects([
        [("flask", flask, 0, 12, {}), ("neck", neck, 0, -28, {}), ("cork", cork, 0, -46, {})],
        [("r1", rail, -20, 0, {}), ("r2", rail, 20, 0, {}), ("s1", rung, 0, -30, {}), ("s2", rung, 0, 0, {}),
         ("s3", rung, 0, 30, {})],
        [("stick", stick, 0, 0, {"rotation": -30})],
    ])


def build(pkgs):
    b = LevelBuilder(10, "L10_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#ffd9a8", kind="box", x=0, y=0)})
    road = b.shape("road", 1280, 230, "#6b6f78", kind="box", x=0, y=0)
    line = b.shape("road_line", 1280, 10, "#ffe066", kind="box", x=0, y=0)
    scene = [child("road", road, *at(0, 460)), child("line", line, *at(0, 560))]
    targets = [child("man", b.zone("man_zone", 200, 300), *at(*WOMAN))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # The cut-scenes of this level are 3D motion clips; run by itself the document would walk level 2.
    finish(b, pkgs, game, 2, True, record(), "ohnoGirl", "ohgodgirl", "Girlcry", "H_success")
