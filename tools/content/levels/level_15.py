"""Level 15 (Heaven): a ghost floats at the boy. The camera's flash drives it off; the water tube and
the gun pass through it. The outcome sub-clips bind their scripts and cues at inner labels, and the
waiting pose opens input as soon as the boy waits."""

from .heaven_boy import build_level
from .level_art import first_world_record

NAMES = {
    "english": ["camera", "Water tube", "Gun"],
    "arabic": ["آلة تصوير", "أنبوب المياه", "بندقية"],
    "french": ["Caméra", "Tuyau d eau", "Arme à feu"],
    "german": ["Kamera", "Wasserrohr", "Gewehr"],
    "greek": ["ΦΩΤΟΓΡΑΦΙΚΗ ΜΗΧΑΝΗ", "Σωλήνας νερού", "Οπλο"],
    "italian": ["Telecamera", "Tubo d'acqua", "Pistola"],
    "polish": ["Aparat fotograficzny", "Rura wodna", "Pistolet"],
    "portuguese": ["Câmera", "Tubo de água", "Pistola"],
    "russian": ["Камера", "Водяная трубка", "Пистолет"],
    "turkish": ["Kamera", "Su borusu", "Silah"],
    "chineses": ["相机", "水管", "枪"],
    "chineseT": ["相機", "水管", "槍"],
    "danish": ["Kamera", "Vandrør", "Pistol"],
    "japanese": ["カメラ", "水管", "銃"],
    "korean": ["카메라", "물관", "총"],
    "malay": ["Kamera", "Tiub air", "Senjata"],
    "spanish": ["Cámara", "Tubo de agua", "Pistola"],
    "swedish": ["Kamera", "Vattenrör", "Pistol"],
    "vietnamese": ["Máy ảnh", "Ống nước", "Súng"],
    "dutch": ["Camera", "Waterbuis", "Geweer"],
    "czech": ["Fotoaparát", "Vodní trubice", "Pistole"],
    "Hindi": ["कैमरा", "पानी की नाली", "बंदूक"],
    "indonesia": ["Kamera", "Tabung air", "Senjata"],
    "thai": ["กล้อง", "ท่อน้ำ", "ปืน"],
    "hungarian": ["Kamera", "Vízcső", "Pisztoly"],
}


def record():
    return first_world_record(
        15, NAMES, [(1, "a4"), (2, "a3"), (3, "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohgodboy"}],
            "a2": [{"label": "a", "sound": "ohnoboy1"}],
            "a3": [{"label": "a", "sound": "ohgodboy"}],
            "a4": [{"label": "a", "sound": "ohyeah"}],
            "a5": [{"label": "a", "sound": "ohnoboy2"}],
        },
        variants={
            "outcomeBinding": "innerLabels",
            "inputHooks": {"a1_fun3": "unlocks", "a5_fun1": "unlocksKeepsDrag"},
            "tryPanelDelay": 800,
            "countdownStopsAtZoom1": False,
        })


def outcome(frames, cue, end, role):
    """An outcome sub-clip: start on the first frame, the cue at "a", the end at "a2" (the frames after it
    never show)."""
    return {"frames": frames, "labels": [["a1", 1], ["a", cue], ["a2", end]], "role": role, "bubble": cue}


SUBS = {
    "a1": {"frames": 41, "labels": [["a1", 1], ["a", 15], ["a2", 40], ["a3", 41]], "role": "intro"},
    "a2": outcome(60, 30, 58, "fail"),
    "a3": outcome(60, 25, 58, "fail"),
    "a4": outcome(70, 30, 68, "win"),
    "a5": outcome(60, 20, 58, "timeout"),
}

GHOST = [("sheet", 150, 200, "#f4f4ff", "#8a8fb0", "roundbox", 0, 0),
         ("e1", 22, 30, "#202030", None, "ellipse", -30, -40),
         ("e2", 22, 30, "#202030", None, "ellipse", 30, -40),
         ("mouth", 40, 26, "#202030", None, "ellipse", 0, 10)]


def drawings(b):
    body = b.shape("camera_body", 86, 58, "#39424f", line="#101418", r=10)
    lens = b.shape("camera_lens", 36, 36, "#9fb4ff", line="#101418", kind="ellipse")
    flash = b.shape("camera_flash", 20, 12, "#ffe066", kind="box")
    tube = b.shape("tube", 90, 22, "#5ac8fa", line="#1b6fa8", r=10)
    drop = b.shape("drop", 16, 22, "#1b6fa8", kind="ellipse")
    barrel = b.shape("gun_barrel", 70, 20, "#5a5f69", line="#202020", kind="box")
    grip = b.shape("gun_grip", 22, 44, "#6b3a1a", line="#2a1505", r=6)
    return [
        [("body", body, 0, 4, {}), ("lens", lens, 0, 4, {}), ("flash", flash, 24, -30, {})],
        [("tube", tube, 0, 0, {"rotation": -25}), ("drop", drop, 40, 30, {})],
        [("barrel", barrel, 8, -12, {}), ("grip", grip, -18, 14, {"rotation": 15})],
    ]


def build(pkgs):
    build_level(pkgs, 15, record(), drawings, GHOST, SUBS, sky="#2a2f55", ground="#4a4a5e",
                sounds=("ohgodboy", "ohnoboy1", "ohnoboy2", "ohyeah"))
