"""Level 86: a burning wheel rolls at the girl, held back by a wire. The cutting plier cuts the wire of
the trap door beneath it; the spikes thrown on the road burst the tyre beside her and the wheel mount
on the axle sets the wheel free. Six glow spots."""

from qpk import child

from .level_art import LevelBuilder, at, cast_character, hell_level, plier_parts, second_world_record, young_woman

NAMES = {
    "english": ["Cutting plier", "Spikes", "Wheel mount"],
    "arabic": ["ذو طيات قطع", "المسامير", "حامل العجلة"],
    "french": ["Pince coupante", "Pointes", "Montage sur roue"],
    "german": ["Schneidezange", "Spikes", "Radhalterung"],
    "greek": ["Κοπή πένσας", "Ακίδες", "Βάση τροχού"],
    "italian": ["Pinza da taglio", "Picchi", "Montaggio su ruota"],
    "polish": ["szczypce do cięcia", "kolce", "Mocowanie na koło"],
    "portuguese": ["Alicate de corte", "Espigões", "Suporte de roda"],
    "russian": ["Кусачки", "Шипы", "Колесная опора"],
    "turkish": ["Kesme pensesi", "Sivri uçlar", "Tekerlek montajı"],
    "chineses": ["剪钳", "尖刺", "车轮安装"],
    "chineseT": ["剪鉗", "尖刺", "車輪安裝"],
    "danish": ["Skæringstang", "Spikes", "Hjulophæng"],
    "japanese": ["ペンチを切る", "スパイクス", "ホイールマウント"],
    "korean": ["절단 플라이어", "스파이크", "휠 마운트"],
    "malay": ["Memotong tang", "Lonjakan", "Pemasangan roda"],
    "spanish": ["Alicates de corte", "Picos", "Soporte de rueda"],
    "swedish": ["Skärtång", "Spikes", "Hjulfäste"],
    "vietnamese": ["Kìm cắt", "Gai", "Bánh xe gắn kết"],
    "dutch": ["Snijtang", "Stekels", "Wielbevestiging"],
    "czech": ["Štípací kleště", "Hroty", "Upevnění kola"],
    "Hindi": ["कटिंग प्लायर", "स्पाइक्स", "व्हील माउंट"],
    "indonesia": ["Tang potong", "Sepatu berduri", "Pemasangan roda"],
    "thai": ["คีมตัด", "สไปค์", "ล้อติด"],
    "hungarian": ["Vágófogó", "Tüskék", "Keréktartó"],
}

# Stage points. Spots 5 and 1, the cutting plier's, are close enough that an object dropped between
# them touches both.
WIRE = (950, 340)  # hit1
ROAD = (640, 540)  # hit2
AXLE = (640, 200)  # hit3
GIRL = (330, 380)
SPOTS = {1: (690, 380), 2: (400, 190), 3: (250, 520), 4: (1120, 420), 5: (560, 380), 6: (820, 120)}


def record():
    return second_world_record(
        86, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a2": [{"index": 25, "sound": "ohnoGirl"}],
            "a3": [{"index": 28, "sound": "ohnoGirl"}],
            "a4": [{"index": 115, "sound": "Hell_soul"}],
        },
        spots={"spotCount": 6,
               "litSpots": {"1": [5, 6, 1], "2": [4, 2, 1], "3": [4, 3, 1]},
               "testedSpots": {"1": [1, 5, 6], "2": [1, 2, 4], "3": [1, 4, 3]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks"}})


def cast(b):
    hero = young_woman(b, dress="#9a6ae8", hair="#1a1a1a")
    tyre = b.shape("tyre", 180, 180, "#1a1a1a", line="#ff5a00", kind="ellipse")
    hub = b.shape("hub", 70, 70, "#8a8f99", line="#39424f", kind="ellipse")
    flame = b.shape("wheel_flame", 60, 90, "#ff9a1f", kind="ellipse")
    wheel = b.symbol("wheel", {"frames": 1, "children": [
        child("f1", flame, -60, -90, rotation=-20), child("f2", flame, 50, -95, rotation=20),
        child("tyre", tyre, 0, 0), child("hub", hub, 0, 0)]})
    return cast_character(b, hero, wheel, GIRL, WIRE,
                          {"a2": ("grow", 40), "a3": ("hurt", 40), "a4": ("win", 125), "a5": ("late", 50)})


def objects(b):
    strip = b.shape("spike_strip", 96, 18, "#39424f", kind="box")
    spike = b.shape("spike", 14, 30, "#c0c8d8", line="#39424f", kind="box")
    plate = b.shape("mount_plate", 80, 80, "#8a8f99", line="#39424f", kind="ellipse")
    bolt = b.shape("mount_bolt", 14, 14, "#39424f", kind="ellipse")
    return b.objects([
        plier_parts(b, "#e8344e", "#7a0a1a"),
        [("strip", strip, 0, 14, {})] + [("s%d" % i, spike, -36 + 18 * i, -6, {}) for i in range(5)],
        [("plate", plate, 0, 0, {})] + [("b%d" % i, bolt, x, y, {})
                                        for i, (x, y) in enumerate([(-20, -20), (20, -20), (-20, 20), (20, 20)])],
    ])


def build(pkgs):
    b = LevelBuilder(86, "L86_")
    ground = b.shape("ground", 1280, 240, "#3a0a1a", kind="box", x=0, y=0)
    road = b.shape("road", 240, 70, "#5a4a4a", kind="box")
    axle = b.shape("axle", 180, 24, "#8a8f99", line="#39424f", r=10)
    wire = b.shape("wire", 8, 200, "#c0c8d8", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("road", road, *at(*ROAD)),
             child("axle", axle, *at(*AXLE)), child("wire", wire, *at(950, 130))]
    targets = {"hit1": (WIRE, 200, 260), "hit2": (ROAD, 220, 100), "hit3": (AXLE, 160, 140)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0a1a")
    pkgs[b.p.name] = b.p
