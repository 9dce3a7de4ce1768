"""Level 12 (Heaven): a fire creeps up on the boy. The siren calls the firefighters, whose water puts
it out; the coffee cup only splashes and the hammer knocks the fire closer. The two wrong objects are
paired with the failure clips the other way round from most levels: the cup plays a2, the hammer a3."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, character_clip, finish, first_world_record, keyframes, subclip,
                        young_boy)

NAMES = {
    "english": ["Siren", "Coffee cup", "Hammer"],
    "arabic": ["صفارة إنذار", "فنجان قهوة", "شاكوش"],
    "french": ["Sirène", "Tasse à café", "Marteau"],
    "german": ["Sirene", "Kaffeetasse", "Hammer"],
    "greek": ["Σειρήνα", "Φλυτζάνι καφέ", "Σφυρί"],
    "italian": ["Sirena", "Tazza di caffè", "Martello"],
    "polish": ["Syrena", "Filiżanka kawy", "Młotek"],
    "portuguese": ["Siren", "Xícara de café", "Martelo"],
    "russian": ["Сирена", "Чашка кофе", "Молоток"],
    "turkish": ["Siren", "Kahve fincanı", "Çekiç"],
    "chineses": ["警笛", "咖啡杯", "锤子"],
    "chineseT": ["警笛", "咖啡杯", "錘子"],
    "danish": ["Sirene", "Kaffekop", "Hammer"],
    "japanese": ["サイレン", "コーヒーカップ", "ハンマー"],
    "korean": ["사이렌", "커피 컵", "망치"],
    "malay": ["Siren", "Cawan kopi", "Tukul"],
    "spanish": ["Sirena", "Taza de café", "Martillo"],
    "swedish": ["Siren", "Kaffekopp", "Hammare"],
    "vietnamese": ["Còi báo động", "Tách cà phê", "Cây búa"],
    "dutch": ["Sirene", "Koffiekop", "Hamer"],
    "czech": ["Siréna", "Kávový šálek", "Kladivo"],
    "Hindi": ["सायरन", "कफ़ि की प्याली", "हथौड़ा"],
    "indonesia": ["Sirene", "Cangkir kopi", "Palu"],
    "thai": ["ไซเรน", "ถ้วยกาแฟ", "ค้อน"],
    "hungarian": ["Sziréna", "Kávéscsésze", "Kalapács"],
}

BOY = (440, 380)
FIRE = (820, 470)
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(12, NAMES, [(1, "a4"), (3, "a3"), (2, "a2")], {
        "a1": [{"label": "a", "sound": "ohgodboy"}],
        "a2": [{"label": "a", "sound": "ohnoboy2"}],
        "a3": [{"label": "a", "sound": "ohnoboy2"}],
        "a4": [{"label": "a", "sound": "H_success"}],
        "a5": [{"label": "a", "sound": "ohnoboy2"}],
    }, {"outcomeBinding": "innerLabels"})


def art(b):
    flame = b.shape("flame", 150, 190, "#ff9a1f", line="#ff3b00", kind="ellipse")
    core = b.shape("flame_core", 70, 100, "#ffe066", kind="ellipse")
    fire = b.symbol("fire", {"frames": 1, "children": [child("flame", flame, 0, -60), child("core", core, 0, -40)]})
    water = b.shape("water_jet", 420, 40, "#aa5ac8fa", line="#1b6fa8", r=20)
    splash = b.shape("coffee_splash", 60, 30, "#6b3a1a", kind="ellipse")
    hammer = b.shape("hammer_swing", 30, 110, "#8a8f99", line="#39424f", r=6)
    return young_boy(b), fire, water, splash, hammer


def character(b):
    boy, fire, water, splash, hammer = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    bx, by = BOY
    fx, fy = FIRE
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 14], ["a2", 40], ["a3", 41]], [
        child("boy", boy, bx, by),
        child("fire", fire, 1150, fy, keys=keyframes((1, 1150, fy, {"scaleX": 0.4, "scaleY": 0.4}),
                                                     (40, fx, fy, {"scaleX": 1, "scaleY": 1}))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[14, 41]),
    ])
    cup = subclip(b, "a2", 60, [["a1", 1], ["a", 30], ["a2", 60]], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (30, bx, by), (55, bx - 50, by + 60,
                                                                            {"rotation": -70}))),
        child("splash", splash, bx + 80, by, frames=[1, 25], keys=keyframes((1, bx + 80, by), (25, fx - 60, fy - 60))),
        child("fire", fire, fx, fy, keys=keyframes((1, fx, fy), (30, bx + 160, fy, {"scaleX": 1.3, "scaleY": 1.3}))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[30, 60]),
    ])
    knock = subclip(b, "a3", 50, [["a1", 1], ["a", 20], ["a2", 50]], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (20, bx, by), (45, bx - 50, by + 60,
                                                                            {"rotation": -70}))),
        child("hammer", hammer, bx + 90, by - 20, frames=[1, 19],
              keys=keyframes((1, bx + 90, by - 20, {"rotation": -40}), (19, bx + 90, by - 20, {"rotation": 60}))),
        child("fire", fire, fx, fy, keys=keyframes((1, fx, fy), (20, bx + 160, fy, {"scaleX": 1.4, "scaleY": 1.4}))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[20, 50]),
    ])
    rescue = subclip(b, "a4", 70, [["a1", 1], ["a", 45], ["a2", 70]], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (45, bx, by), (52, bx, by - 50), (60, bx, by))),
        child("water", water, 1300, fy - 60, frames=[10, 45], keys=keyframes((10, 1400, fy - 60), (25, fx + 150, fy - 60))),
        child("fire", fire, fx, fy, frames=[1, 44],
              keys=keyframes((1, fx, fy), (25, fx, fy), (44, fx, fy + 40, {"scaleX": 0.1, "scaleY": 0.1}))),
        child("say", saved, bx, BUBBLE_Y, frames=[45, 70]),
    ])
    timeout = subclip(b, "a5", 45, [["a1", 1], ["a", 12], ["a2", 45]], [
        child("fire", fire, fx, fy, keys=keyframes((1, fx, fy), (12, bx + 150, fy, {"scaleX": 1.5, "scaleY": 1.5}))),
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (12, bx, by), (40, bx - 60, by + 80,
                                                                            {"rotation": -90}))),
        child("say", late, bx, BUBBLE_Y, frames=[12, 45]),
    ])
    return character_clip(b, [intro, cup, knock, rescue, timeout])


def objects(b):
    dome = b.shape("siren_dome", 56, 46, "#e8344e", line="#8a1f1f", kind="ellipse")
    base = b.shape("siren_base", 70, 22, "#39424f", kind="box")
    light = b.shape("siren_light", 20, 20, "#ffe066", kind="ellipse")
    cup = b.shape("cup", 56, 50, "#ffffff", line="#5a6270", r=10)
    handle = b.shape("cup_handle", 20, 26, "#ffffff", line="#5a6270", kind="ellipse")
    coffee = b.shape("cup_coffee", 46, 10, "#6b3a1a", kind="ellipse")
    head = b.shape("hammer_head", 64, 26, "#8a8f99", line="#39424f", r=4)
    shaft = b.shape("hammer_shaft", 14, 74, "#a0662a", line="#5a3510", r=4)
    return b.objects([
        [("dome", dome, 0, -6, {}), ("light", light, 0, -10, {}), ("base", base, 0, 24, {})],
        [("handle", handle, 30, 0, {}), ("cup", cup, 0, 4, {}), ("coffee", coffee, 0, -18, {})],
        [("shaft", shaft, 0, 12, {}), ("head", head, 0, -30, {})],
    ])


def build(pkgs):
    b = LevelBuilder(12, "L12_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#f2e3c6", kind="box", x=0, y=0)})
    floor = b.shape("floor", 1280, 230, "#b08a5a", kind="box", x=0, y=0)
    wall = b.shape("house_wall", 300, 250, "#d9c29a", line="#8a6a3a", r=6)
    scene = [child("floor", floor, *at(0, 460)), child("wall", wall, *at(1000, 330))]
    targets = [child("man", b.zone("man_zone", 180, 280), *at(*BOY))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # No 3D cut-scenes here: the document keeps the default projection. By itself it would walk level 76.
    finish(b, pkgs, game, 76, False, record(), "ohgodboy", "ohnoboy2", "H_success")
