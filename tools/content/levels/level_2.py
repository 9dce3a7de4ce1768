"""Level 2 (Heaven): a ghost comes for the young woman. The dress she throws over it makes it harmless;
the mask and the fire beacon only make it angrier."""

from qpk import child

from .level_art import LevelBuilder, first_world_level, first_world_record, woman_scenes, young_woman

NAMES = {
    "english": ["Dress", "Mask", "Fire Beacon "],
    "arabic": ["اللباس", "قناع", "منارة النار"],
    "french": ["Robe", "Masquer", "phare de feu"],
    "german": ["Kleid", "Maske", "Feuerfeuer"],
    "greek": ["φόρεμα", "μάσκα", "φάρος φωτιάς"],
    "italian": ["vestito", "maschera", "faro di fuoco"],
    "polish": ["sukienka", "maska", "światła ognia"],
    "portuguese": ["vestir", "mascarar", "farol de fogo"],
    "russian": ["платье", "маска", "огненный маяк"],
    "turkish": ["elbise", "maske", "yangın feneri"],
    "chineses": ["裙子", "面具", "火灯"],
    "chineseT": ["裙子", "面具", "火燈"],
    "danish": ["kjole", "maske", "brand fyr"],
    "japanese": ["ドレス", "マスク", "ファイヤービーコン"],
    "korean": ["드레스", "마스크", "화재 비콘"],
    "malay": ["pakaian", "topeng", "api suar"],
    "spanish": ["vestir", "máscara", "baliza de fuego"],
    "swedish": ["klänning", "mask", "brand fyr"],
    "vietnamese": ["trang phục", "mặt nạ", "đèn hiệu lửa"],
    "dutch": ["jurk", "masker", "vuurbaken"],
    "czech": ["šaty", "maska", "požární maják"],
    "Hindi": ["पोशाक", "मुखौटा", "फायर बीकन"],
    "indonesia": ["gaun", "topeng", "suar api"],
    "thai": ["แต่งตัว", "หน้ากาก", "ไฟสัญญาณ"],
    "hungarian": ["ruha", "maszk", "tűzjelző"],
}


def record():
    return first_world_record(
        2, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "help"}],
            "a2": [{"index": 38, "sound": "ohgodgirl"}],
            "a3": [{"index": 25, "sound": "ohnoGirl"}],
            "a4": [{"index": 135, "sound": "H_success"}],
            "a5": [{"index": 3, "sound": "Girlcry"}],
        },
        variants={
            "inputHooks": {"AnimUI_fun1": "unlocks", "AnimUI_fun2": "unlocks", "AnimUI_fun3": "unlocks",
                           "AnimUI_fun4": "nothing", "a2_fun1": "unlocks", "a3_fun1": "unlocks",
                           "a4_fun1": "nothing", "a5_fun1": "locks", "Fail_start": "unlocks",
                           "Stillo_fun2": "locks", "yes_StilloFun": "nothing"},
        })


def objects(b):
    dress = b.shape("obj_dress", 70, 96, "#f5f0ff", line="#7a5fb0", r=22)
    belt = b.shape("obj_belt", 70, 10, "#7a5fb0", kind="box")
    mask = b.shape("obj_mask", 84, 50, "#2a2a2a", line="#ffd36b", r=24)
    eye = b.shape("obj_mask_eye", 20, 14, "#ffffff", kind="ellipse")
    pole = b.shape("obj_pole", 16, 80, "#8a6a3a", kind="box")
    fire = b.shape("obj_fire", 46, 56, "#ff9a1f", line="#ff5a00", kind="ellipse")
    return b.objects([
        [("dress", dress, 0, 0, {}), ("belt", belt, 0, -6, {})],
        [("mask", mask, 0, 0, {}), ("e1", eye, -18, -2, {}), ("e2", eye, 18, -2, {})],
        [("pole", pole, 0, 14, {}), ("fire", fire, 0, -34, {})],
    ])


def build(pkgs):
    b = LevelBuilder(2, "L2_")
    woman = young_woman(b, dress="#6fb6ff")
    sheet = b.shape("ghost_body", 150, 200, "#eef2ff", line="#7a86b8", r=70)
    eye = b.shape("ghost_eye", 24, 34, "#1c2547", kind="ellipse")
    ghost = b.symbol("ghost", {"frames": 1, "children": [child("body", sheet, 0, 0), child("e1", eye, -30, -40),
                                                          child("e2", eye, 30, -40)]})
    mask = b.shape("prop_mask", 84, 50, "#2a2a2a", line="#ffd36b", r=24)
    fire = b.shape("prop_fire", 46, 56, "#ff9a1f", line="#ff5a00", kind="ellipse")
    dress = b.shape("prop_dress", 70, 96, "#f5f0ff", line="#7a5fb0", r=22)
    intro = [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]]
    anim = woman_scenes(b, woman, ghost, (41, 50, 40, 150, 45), [intro, [], [], [], []], (fire, mask, dress))
    first_world_level(b, pkgs, record(), anim, objects(b), sky="#3b4a7a", ground="#5a5f69")
