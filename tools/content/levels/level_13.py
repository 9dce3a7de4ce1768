"""Level 13 (Heaven): the boy's car has run dry on a level crossing and a train is coming. The fuel
can gets the car going in time; the gun and the bomb only make matters worse."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, character_clip, finish, first_world_record, keyframes, subclip,
                        young_boy)

NAMES = {
    "english": ["Fuel can", "Gun", "Bomb"],
    "arabic": ["علبة الوقود", "بندقية", "قنبلة"],
    "french": ["Bidon de carburant", "Arme à feu", "Bombe"],
    "german": ["Kraftstoff kann", "Gewehr", "Bombe"],
    "greek": ["Δοχείο καυσίμων", "Οπλο", "Βόμβα"],
    "italian": ["Tanica di carburante", "Pistola", "Bomba"],
    "polish": ["Zbiornik paliwa", "Pistolet", "Bomba"],
    "portuguese": ["Lata de combustível", "Pistola", "Bombear"],
    "russian": ["Бидон с горючим", "Пистолет", "Бомбить"],
    "turkish": ["Yakıt olabilir", "Silah", "Bomba"],
    "chineses": ["燃料罐", "枪", "炸弹"],
    "chineseT": ["燃料罐", "槍", "炸彈"],
    "danish": ["Benzindunk", "Pistol", "Bombe"],
    "japanese": ["燃料缶", "銃", "爆弾"],
    "korean": ["연료통", "총", "폭탄"],
    "malay": ["Tong minyak", "Senjata", "Bom"],
    "spanish": ["Lata de combustible", "Pistola", "Bomba"],
    "swedish": ["Bränsleburk", "Pistol", "Bomba"],
    "vietnamese": ["Thùng nhiên liệu", "Súng", "Bom"],
    "dutch": ["Jerrycan", "Geweer", "Bom"],
    "czech": ["Plechovka na palivo", "Pistole", "Bombardovat"],
    "Hindi": ["ईंधन का कनस्तर", "बंदूक", "बम"],
    "indonesia": ["Kaleng bahan bakar", "Senjata", "Bom"],
    "thai": ["ถังน้ำมัน", "ปืน", "ระเบิด"],
    "hungarian": ["Üzemanyag kanna", "Pisztoly", "Bomba"],
}

BOY = (560, 390)
TRAIN_Y = 420
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(13, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")], {
        "a1": [{"label": "a", "sound": "ohnoboy2"}],
        "a2": [{"index": 99, "sound": "ohnoboy1"}],
        "a3": [{"index": 145, "sound": "ohgodboy"}],
        "a4": [{"index": 258, "sound": "H_success"}],
    }, {"timeoutCry": "ohgodboy"})


def art(b):
    body = b.shape("car_body", 240, 80, "#4f7cff", line="#1c2a6b", r=20)
    roof = b.shape("car_roof", 130, 60, "#4f7cff", line="#1c2a6b", r=20)
    wheel = b.shape("car_wheel", 50, 50, "#222222", kind="ellipse")
    car = b.symbol("car", {"frames": 1, "children": [
        child("roof", roof, -10, -60), child("body", body, 0, 0), child("w1", wheel, -80, 40),
        child("w2", wheel, 80, 40)]})
    engine = b.shape("train_engine", 260, 170, "#3a3f48", line="#101418", r=16)
    lamp = b.shape("train_lamp", 40, 40, "#ffe066", kind="ellipse")
    train = b.symbol("train", {"frames": 1, "children": [child("engine", engine, 0, 0), child("lamp", lamp, -110, -40)]})
    blast = b.shape("blast", 300, 300, "#ccff9a1f", line="#ff5a00", kind="ellipse")
    shot = b.shape("shot", 18, 8, "#ffe066", kind="box")
    return young_boy(b), car, train, blast, shot


def character(b):
    boy, car, train, blast, shot = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    bx, by = BOY
    cx, cy = bx + 10, 480
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], [
        child("car", car, cx, cy),
        child("boy", boy, bx, by - 10),
        child("train", train, 1400, TRAIN_Y, keys=keyframes((1, 1400, TRAIN_Y), (40, 1140, TRAIN_Y))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[15, 41]),
    ])
    bomb = subclip(b, "a2", 115, [], [
        child("car", car, cx, cy),
        child("boy", boy, bx, by - 10, keys=keyframes((1, bx, by - 10), (100, bx, by - 10),
                                                     (115, bx - 60, by + 60, {"rotation": -70}))),
        child("blast", blast, cx, cy, frames=[85, 115], keys=keyframes((85, cx, cy, {"scaleX": 0.2, "scaleY": 0.2}),
                                                                       (100, cx, cy, {"scaleX": 1.3,
                                                                                      "scaleY": 1.3}))),
        child("train", train, 1140, TRAIN_Y, keys=keyframes((1, 1140, TRAIN_Y), (100, 900, TRAIN_Y))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[100, 115]),
    ])
    gun = subclip(b, "a3", 160, [], [
        child("car", car, cx, cy),
        child("boy", boy, bx, by - 10, keys=keyframes((1, bx, by - 10), (146, bx, by - 10),
                                                     (160, bx - 60, by + 60, {"rotation": -70}))),
        child("shot", shot, bx + 80, by - 20, frames=[10, 120],
              keys=keyframes((10, bx + 80, by - 20), (40, 1100, by - 20), (41, bx + 80, by - 20),
                             (80, 1000, by - 20), (81, bx + 80, by - 20), (120, 900, by - 20))),
        child("train", train, 1140, TRAIN_Y, keys=keyframes((1, 1140, TRAIN_Y), (146, bx + 260, TRAIN_Y))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[146, 160]),
    ])
    drive = subclip(b, "a4", 275, [], [
        child("car", car, cx, cy, keys=keyframes((1, cx, cy), (150, cx, cy), (240, -200, cy))),
        child("boy", boy, bx, by - 10, keys=keyframes((1, bx, by - 10), (150, bx, by - 10), (240, -210, by - 10),
                                                     (250, 240, by - 10), (259, 240, by - 10),
                                                     (266, 240, by - 60), (275, 240, by - 10))),
        child("train", train, 1140, TRAIN_Y, keys=keyframes((1, 1140, TRAIN_Y), (150, 1000, TRAIN_Y),
                                                            (240, -300, TRAIN_Y))),
        child("say", saved, 240, BUBBLE_Y, frames=[259, 275]),
    ])
    timeout = subclip(b, "a5", 45, [], [
        child("car", car, cx, cy),
        child("boy", boy, bx, by - 10, keys=keyframes((1, bx, by - 10), (20, bx, by - 10),
                                                     (40, bx - 60, by + 70, {"rotation": -90}))),
        child("train", train, 1140, TRAIN_Y, keys=keyframes((1, 1140, TRAIN_Y), (20, bx + 260, TRAIN_Y))),
        child("say", late, bx, BUBBLE_Y, frames=[10, 45]),
    ])
    return character_clip(b, [intro, bomb, gun, drive, timeout])


def objects(b):
    can = b.shape("fuel_can", 60, 76, "#e8344e", line="#8a1f1f", r=10)
    spout = b.shape("fuel_spout", 14, 30, "#39424f", kind="box")
    grip = b.shape("gun_grip", 20, 40, "#39424f", r=4)
    barrel = b.shape("gun_barrel", 70, 18, "#5a5f69", line="#39424f", kind="box")
    ball = b.shape("bomb_ball", 66, 66, "#222222", line="#000000", kind="ellipse")
    fuse = b.shape("bomb_fuse", 6, 24, "#c8873a", kind="box")
    spark = b.shape("bomb_spark", 16, 16, "#ffe066", kind="ellipse")
    return b.objects([
        [("can", can, 0, 8, {}), ("spout", spout, 18, -38, {"rotation": 30})],
        [("barrel", barrel, 6, -10, {}), ("grip", grip, -18, 14, {"rotation": -15})],
        [("ball", ball, 0, 8, {}), ("fuse", fuse, 10, -32, {"rotation": 20}), ("spark", spark, 14, -44, {})],
    ])


def build(pkgs):
    b = LevelBuilder(13, "L13_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#bfe3ff", kind="box", x=0, y=0)})
    ground = b.shape("ground", 1280, 230, "#a7c97a", kind="box", x=0, y=0)
    rails = b.shape("rails", 1280, 24, "#6b6f78", kind="box", x=0, y=0)
    sign = b.shape("crossing_sign", 60, 60, "#ffffff", line="#e8344e", kind="ellipse")
    scene = [child("ground", ground, *at(0, 460)), child("rails", rails, *at(0, 500)),
             child("sign", sign, *at(250, 300))]
    targets = [child("man", b.zone("man_zone", 200, 280), *at(*BOY))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # No 3D cut-scenes here: the document keeps the default projection and walks its own level.
    finish(b, pkgs, game, 13, False, record(), "ohnoboy2", "ohnoboy1", "ohgodboy", "H_success")
