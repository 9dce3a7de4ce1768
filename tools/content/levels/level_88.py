"""Level 88: the girl is stuck in a cage that a hell machine drags away. The spanner loosens the
machine's bolt and it falls apart; the cutter on its belt makes it pull faster and the oil can spilled
in the cage makes her slip. Six glow spots; the cutter's reaction has no cry."""

from qpk import child

from .level_art import LevelBuilder, at, cast_character, hell_level, second_world_record, spanner_parts, young_woman

NAMES = {
    "english": ["Spanner", "Cutter", "Oil Can "],
    "arabic": ["المفك", "القاطع", "النفط يمكن"],
    "french": ["Spanner", "Cutter", "Oil Can"],
    "german": ["Spanner", "Cutter", "Öldose "],
    "greek": ["Σπανιοφόρος", "κόφτης", "δοχείο πετρελαίου"],
    "italian": ["Spanner", "Cutter", "Oil Can"],
    "polish": ["Klucz", "Frez", "Olej może"],
    "portuguese": ["Spanner", "Cutter", "Oil Can"],
    "russian": ["Гаечный ключ", "Резак", "Масленка"],
    "turkish": ["Spanner", "Kesici", "YağCı"],
    "chineses": ["斯潘纳", "切割机", "油罐"],
    "chineseT": ["斯潘納", "切割機", "油罐"],
    "danish": ["Nøgle", "Cutter", "Olie kande "],
    "japanese": ["スパナ", "カッター", "油缶 "],
    "korean": ["스패너", "커터", "오일 캔"],
    "malay": ["Spanner", "Pemotong", "Tin minyak "],
    "spanish": ["Llave", "Cortador", "Lata de aceite "],
    "swedish": ["Skiftnyckel", "Fräs", "Oljekanna "],
    "vietnamese": ["Spanner", "Máy cắt", "Dầu Can"],
    "dutch": ["Moersleutel", "Snijder", "Oliekan "],
    "czech": ["Klíč", "Cutter", "Plechovka s olejem "],
    "Hindi": ["स्पैनर", "काटने वाला", "तेल का डब्बा "],
    "indonesia": ["Kunci pas", "Pemotong", "Kaleng minyak "],
    "thai": ["ประแจ", "คัตเตอร์", "กระป๋องน้ำมัน"],
    "hungarian": ["Csavarkulcs", "Vágó", "Olajoskanna "],
}

# Stage points. Spots 1 and 6, the spanner's, are close enough that an object dropped between them
# touches both; spot 5 belongs to every object.
BOLT = (950, 340)  # hit1
BELT = (640, 200)  # hit2
CAGE = (640, 540)  # hit3
GIRL = (330, 380)
SPOTS = {1: (560, 380), 2: (400, 190), 3: (250, 520), 4: (1120, 420), 5: (820, 120), 6: (690, 380)}


def record():
    return second_world_record(
        88, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        # The cutter's reaction and the time-out play without a cry.
        cues={
            "a2": [{"index": 89, "sound": "ohnoGirl"}],
            "a4": [{"index": 110, "sound": "Hell_soul"}],
        },
        spots={"spotCount": 6,
               "litSpots": {"1": [5, 6, 1], "2": [4, 2, 5], "3": [1, 3, 5]},
               "testedSpots": {"1": [1, 5, 6], "2": [5, 2, 4], "3": [3, 1, 5]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks"}})


def cast(b):
    hero = young_woman(b, dress="#3fae4f", hair="#ffd36b")
    body = b.shape("machine_body", 190, 150, "#5a4a4a", line="#ff5a00", r=16)
    gear = b.shape("machine_gear", 70, 70, "#8a8f99", line="#39424f", kind="ellipse")
    bolt = b.shape("machine_bolt", 30, 30, "#ffe066", line="#8a5a00", kind="ellipse")
    machine = b.symbol("machine", {"frames": 1, "children": [
        child("body", body, 0, 0), child("gear", gear, -40, -20), child("bolt", bolt, 40, 30)]})
    return cast_character(b, hero, machine, GIRL, BOLT,
                          {"a2": ("hurt", 95), "a3": ("grow", 40), "a4": ("win", 120), "a5": ("late", 50)})


def objects(b):
    blade = b.shape("cutter_blade", 70, 24, "#c0c8d8", line="#39424f", r=4)
    grip = b.shape("cutter_grip", 40, 30, "#ffe066", line="#8a5a00", r=8)
    can = b.shape("oil_can", 70, 60, "#4f7cff", line="#1c2a6b", r=10)
    spout = b.shape("oil_spout", 50, 8, "#39424f", kind="box")
    return b.objects([
        spanner_parts(b),
        [("blade", blade, 14, -10, {"rotation": -20}), ("grip", grip, -26, 16, {"rotation": -20})],
        [("can", can, -6, 14, {}), ("spout", spout, 26, -24, {"rotation": -35})],
    ])


def build(pkgs):
    b = LevelBuilder(88, "L88_")
    ground = b.shape("ground", 1280, 240, "#2a0a0a", kind="box", x=0, y=0)
    belt = b.shape("belt", 200, 30, "#1a1a1a", line="#8a8f99", r=14)
    cage = b.shape("cage_floor", 240, 50, "#5a3a2a", line="#2a1505", r=10)
    bar = b.shape("cage_bar", 8, 300, "#8a8f99", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("belt", belt, *at(*BELT)), child("cage", cage, *at(*CAGE))]
    scene += [child("bar%d" % i, bar, *at(230 + 50 * i, 380)) for i in range(5)]
    targets = {"hit1": (BOLT, 200, 260), "hit2": (BELT, 160, 140), "hit3": (CAGE, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#3a1010")
    pkgs[b.p.name] = b.p
