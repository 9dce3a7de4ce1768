"""Level 3 (Heaven): a skeleton stalks the young woman. The hammer breaks it apart; the cord and the
boxing gloves only make things worse."""

from qpk import child

from .level_art import LevelBuilder, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Hammer", "Cord", "Boxing Gloves "],
    "arabic": ["شاكوش", "كابل", "قفازات الملاكمة "],
    "french": ["marteau", "câble", "gants de boxe"],
    "german": ["Hammer", "Kabel", "Boxhandschuhe "],
    "greek": ["σφυρί", "καλώδιο", "γάντια του μποξ "],
    "italian": ["martello", "cavo", "guanti da box "],
    "polish": ["młotek", "kabel", "rękawice bokserskie "],
    "portuguese": ["martelo", "cabo", "luvas de boxe "],
    "russian": ["молоток", "кабель", "боксерские перчатки "],
    "turkish": ["çekiç", "kablo", "Boks eldivenleri "],
    "chineses": ["锤子", "电缆", "拳击手套 "],
    "chineseT": ["錘子", "電纜", "拳擊手套 "],
    "danish": ["Hammer", "kabel", "boksehandsker "],
    "japanese": ["ハンマー", "ケーブル", "ボクシンググローブ "],
    "korean": ["망치", "케이블", "복싱 장갑 "],
    "malay": ["tukul", "kabel", "sarung tinju"],
    "spanish": ["martillo", "cable", "guantes de boxeo "],
    "swedish": ["hammare", "kabel", "Boxnings handskar "],
    "vietnamese": ["cây búa", "cáp", "bao tay đấm bốc "],
    "dutch": ["hamer", "kabel", "bokshandschoenen "],
    "czech": ["kladivo", "kabel", "boxovací rukavice "],
    "Hindi": ["हथौड़ा", "केबल", "मुक्केबाजी के दस्ताने "],
    "indonesia": ["Palu", "kabel", "sarung tinju "],
    "thai": ["ค้อน", "เคเบิล", "นวมชกมวย"],
    "hungarian": ["kalapács", "kábel", "bokszkesztyű "],
}


def record():
    return first_world_record(
        3, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "help"}],
            "a2": [{"index": 85, "sound": "ohnoGirl"}],
            "a3": [{"index": 77, "sound": "ohgodgirl"}],
            "a4": [{"index": 45, "sound": "H_success"}],
            "a5": [{"index": 3, "sound": "Girlcry"}],
        },
        variants={
            "inputHooks": {"AnimUI_fun1": "unlocks", "AnimUI_fun2": "unlocks", "AnimUI_fun3": "nothing",
                           "AnimUI_fun4": "nothing", "a2_fun1": "nothing", "a3_fun1": "nothing",
                           "a4_fun1": "nothing", "a5_fun1": "locks", "Fail_start": "nothing",
                           "Stillo_fun2": "locks", "yes_StilloFun": "nothing"},
        })


def tools(b, tag):
    head = b.shape(tag + "hammer_head", 70, 34, "#5a5f69", line="#23272e", r=8)
    handle = b.shape(tag + "hammer_handle", 16, 76, "#a8743a", kind="box")
    cord = b.shape(tag + "cord", 80, 80, "#00000000", line="#2a2a2a", kind="ellipse")
    plug = b.shape(tag + "plug", 22, 26, "#ffd36b", line="#8a6a3a", kind="box")
    glove = b.shape(tag + "glove", 52, 64, "#e8344e", line="#7a0f1f", r=24)
    return head, handle, cord, plug, glove


def objects(b):
    head, handle, cord, plug, glove = tools(b, "obj_")
    return b.objects([
        [("handle", handle, 0, 14, {}), ("head", head, 0, -30, {})],
        [("cord", cord, 0, 0, {}), ("plug", plug, 30, 30, {})],
        [("g1", glove, -18, 0, {}), ("g2", glove, 18, 4, {})],
    ])


def build(pkgs):
    b = LevelBuilder(3, "L3_")
    woman = young_woman(b, dress="#7ed36b")
    skull = b.shape("skull", 70, 70, "#f2ede0", line="#6b6659", kind="ellipse")
    ribs = b.shape("ribs", 90, 110, "#3a3550", line="#f2ede0", r=20)
    bone = b.shape("bone", 14, 90, "#f2ede0", kind="box")
    skeleton = b.symbol("skeleton", {"frames": 1, "children": [
        child("l1", bone, -18, 110), child("l2", bone, 18, 110), child("ribs", ribs, 0, 10),
        child("a1", bone, -60, 10, rotation=20), child("a2", bone, 60, 10, rotation=-20),
        child("skull", skull, 0, -80)]})
    head, handle, cord, plug, glove = tools(b, "prop_")
    hammer = b.symbol("prop_hammer", {"frames": 1, "children": [child("h", handle, 0, 14), child("t", head, 0, -30)]})
    gloves = b.symbol("prop_gloves", {"frames": 1, "children": [child("g1", glove, -18, 0), child("g2", glove, 18, 4)]})
    intro = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
    anim = woman_scenes(b, woman, skeleton, (41, 100, 90, 60, 45), [intro, [], [], [], []], (gloves, cord, hammer))
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#2f2a3f", ground="#4a4036")
