"""Level 11 (Heaven): the boy is lost in the woods at night and a wolf creeps closer. With the
megaphone his call is heard far and wide, and the wolf runs off; the key and the stick are no use.
His success shows what he says as a caption in the player's language."""

from qpk import box, child

from .level_art import (LevelBuilder, at, bubble, caption_clip, character_clip, finish, first_world_record,
                        keyframes, subclip, young_boy)

NAMES = {
    "english": ["Megaphone", "Key", "Stick"],
    "arabic": ["مكبر الصوت", "مفتاح", "لصق"],
    "french": ["Mégaphone", "Clé", "Coller"],
    "german": ["Megaphon", "Schlüssel", "Stock"],
    "greek": ["Μεγάφωνο", "Κλειδί", "Ραβδί"],
    "italian": ["Megafono", "Chiave", "Bastone"],
    "polish": ["Megafon", "Klucz", "Kij"],
    "portuguese": ["Megafone", "Chave", "Bastão"],
    "russian": ["Мегафон", "Ключ", "Палка"],
    "turkish": ["Megafon", "Anahtar", "Çubuk"],
    "chineses": ["扩音器", "钥匙", "戳"],
    "chineseT": ["擴音器", "鑰匙", "戳"],
    "danish": ["Megafon", "Nøgle", "Pind"],
    "japanese": ["メガホン", "キー", "スティック"],
    "korean": ["메가폰", "키", "스틱"],
    "malay": ["Megaphone", "Kunci", "Tongkat"],
    "spanish": ["Megáfono", "Clave", "Palo"],
    "swedish": ["Megafon", "Nyckel", "Pinne"],
    "vietnamese": ["Loa", "Chìa khóa", "Gậy"],
    "dutch": ["Megafoon", "Sleutel", "Stok"],
    "czech": ["Megafon", "Klíč", "Lepit"],
    "Hindi": ["मेगाफोन", "चाभी", "छड़ी"],
    "indonesia": ["Megafon", "Kunci", "Tongkat"],
    "thai": ["โทรโข่ง", "สำคัญ", "ติด"],
    "hungarian": ["Megafon", "Kulcs", "Rúd"],
}

BOY = (480, 380)
WOLF = (900, 470)
BUBBLE_Y = 160  # the speech bubbles' centre, 80 high: above the drop zone, which they would hide


def record():
    return first_world_record(11, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")], {
        "a1": [{"label": "a", "sound": "ohnoboy2"}],
        "a2": [{"index": 30, "sound": "ohnoboy1"}],
        "a3": [{"index": 150, "sound": "ohgodboy"}],
        # Bound in this order; the caption's lock changes nothing, as input is off from the drop on.
        "a4": [{"index": 15, "caption": "txt1"}, {"index": 88, "sound": "H_success"}],
    }, {"timeoutCry": "Boycry"})


def art(b):
    body = b.shape("wolf_body", 190, 80, "#6b6f78", line="#2a2d33", r=36)
    head = b.shape("wolf_head", 80, 60, "#7d818a", line="#2a2d33", kind="ellipse")
    ear = b.shape("wolf_ear", 22, 34, "#4a4d55", kind="ellipse")
    eye = b.shape("wolf_eye", 12, 10, "#ffe066", kind="ellipse")
    wolf = b.symbol("wolf", {"frames": 1, "children": [
        child("body", body, 0, 0), child("head", head, -110, -30), child("ear", ear, -100, -66),
        child("eye", eye, -130, -36)]})
    horn = b.shape("megaphone_big", 90, 50, "#ffe066", line="#8a5a00", r=10)
    waves = b.shape("sound_waves", 160, 160, "#33ffe066", line="#ffe066", kind="ellipse")
    key = b.shape("key_held", 60, 20, "#ffd36b", line="#8a5a00", r=8)
    stick = b.shape("stick_waved", 140, 12, "#a0662a", line="#5a3510", r=6)
    return young_boy(b), wolf, horn, waves, key, stick


def character(b):
    boy, wolf, horn, waves, key, stick = art(b)
    oh_no, late = (bubble(b, t) for t in ("lv_oh_no", "lv_too_late"))
    plate = b.shape("caption_plate", 480, 90, "#ffffff", line="#333333", r=30)
    bx, by = BOY
    fx, fy = WOLF
    intro = subclip(b, "a1", 41, [["a1", 1], ["a", 16], ["a2", 40], ["a3", 41]], [
        child("boy", boy, bx, by),
        child("wolf", wolf, 1220, fy, keys=keyframes((1, 1220, fy), (40, fx, fy))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[16, 41]),
    ])
    waved = subclip(b, "a2", 45, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (31, bx, by), (45, bx - 40, by + 60,
                                                                            {"rotation": -70}))),
        child("stick", stick, bx + 110, by, frames=[1, 30], keys=keyframes((1, bx + 110, by, {"rotation": -20}),
                                                                          (15, bx + 110, by, {"rotation": 20}),
                                                                          (30, bx + 110, by, {"rotation": -20}))),
        child("wolf", wolf, fx, fy, keys=keyframes((1, fx, fy), (31, bx + 170, fy))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[31, 45]),
    ])
    keyed = subclip(b, "a3", 165, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (151, bx, by), (165, bx - 40, by + 60,
                                                                              {"rotation": -70}))),
        child("key", key, bx + 70, by, frames=[1, 150], keys=keyframes((1, bx + 70, by), (60, bx + 70, by - 40),
                                                                      (120, bx + 70, by), (150, bx + 70, by - 40))),
        child("wolf", wolf, fx, fy, keys=keyframes((1, fx, fy), (100, fx - 60, fy), (151, bx + 170, fy))),
        child("say", oh_no, bx, BUBBLE_Y, frames=[151, 165]),
    ])
    heard = subclip(b, "a4", 100, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (88, bx, by), (94, bx, by - 50), (100, bx, by))),
        child("horn", horn, bx + 80, by - 20),
        child("waves", waves, bx + 200, by - 20, frames=[2, 60],
              keys=keyframes((2, bx + 160, by - 20, {"scaleX": 0.3, "scaleY": 0.3}),
                             (30, bx + 260, by - 20, {"scaleX": 1.5, "scaleY": 1.5, "alpha": 0.3}),
                             (60, bx + 320, by - 20, {"scaleX": 2, "scaleY": 2, "alpha": 0}))),
        child("wolf", wolf, fx, fy, keys=keyframes((1, fx, fy), (30, fx, fy), (70, 1420, fy))),
        # The caption exists from the cue's own frame on, so that it never shows another language first.
        child("plate", plate, bx, BUBBLE_Y, frames=[16, 100]),
        child("txt1", caption_clip(b, "heard_caption", "lv11_heard"), bx, BUBBLE_Y, frames=[16, 100]),
    ])
    timeout = subclip(b, "a5", 45, [], [
        child("wolf", wolf, fx, fy, keys=keyframes((1, fx, fy), (20, bx + 170, fy))),
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (20, bx, by), (40, bx - 60, by + 80,
                                                                            {"rotation": -90}))),
        child("say", late, bx, BUBBLE_Y, frames=[10, 45]),
    ])
    return character_clip(b, [intro, waved, keyed, heard, timeout])


def objects(b):
    cone = b.shape("megaphone", 70, 44, "#ffe066", line="#8a5a00", r=10)
    grip = b.shape("megaphone_grip", 14, 30, "#39424f", kind="box")
    bow = b.shape("key_bow", 36, 36, "#ffd36b", line="#8a5a00", kind="ellipse")
    shaft = b.shape("key_shaft", 50, 10, "#ffd36b", line="#8a5a00", kind="box")
    bit = b.shape("key_bit", 10, 16, "#ffd36b", line="#8a5a00", kind="box")
    stick = b.shape("stick", 16, 96, "#a0662a", line="#5a3510", r=8)
    return b.objects([
        [("cone", cone, 0, -6, {}), ("grip", grip, -10, 24, {})],
        [("bow", bow, -26, 0, {}), ("shaft", shaft, 10, 0, {}), ("bit", bit, 28, 10, {})],
        [("stick", stick, 0, 0, {"rotation": 30})],
    ])


def build(pkgs):
    b = LevelBuilder(11, "L11_")
    sky = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#1c2547", kind="box", x=0, y=0)})
    ground = b.shape("ground", 1280, 230, "#2f4a2a", kind="box", x=0, y=0)
    tree = b.shape("tree", 160, 300, "#1f3a1a", line="#0f1f0a", kind="ellipse")
    scene = [child("ground", ground, *at(0, 460)), child("tree1", tree, *at(180, 300)),
             child("tree2", tree, *at(1130, 280))]
    targets = [child("man", b.zone("man_zone", 180, 280), *at(*BOY))]
    game = b.level_clip(sky, scene, targets, character(b), objects=objects(b))
    # No 3D cut-scenes here: the document keeps the default projection. By itself it would walk level 12.
    finish(b, pkgs, game, 12, False, record(), "ohnoboy2", "ohnoboy1", "ohgodboy", "H_success", "Boycry")
