"""Level 80: a giant rat closes in on the boy. The poison bottle thrown to the rat ends it; the gasoline
can on the fire and the jug in the well end badly. Five glow spots; each object tests fewer spots than it
lights, and a drop on a tested spot locks input while its mark shows."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NBSP = "\u00a0"
NAMES = {
    "english": ["poisson Bottle", "Gasoline Can", "Jug "],
    "arabic": ["زجاجة بواسون", "يمكن البنزين", "إبريق"],
    "french": ["bouteille de poisson", NBSP + "bidon dessence" + NBSP, "cruche"],
    "german": ["Giftflasche", "Benzinkanister", "Krug"],
    "greek": ["μπουκάλι poisson", "δοχείο βενζίνης", "κανάτα"],
    "italian": ["bottiglia di veleno", "tanica di benzina", "brocca "],
    "polish": ["butelka trucizny", "puszka benzyny", "dzbanek"],
    "portuguese": ["garrafa de poisson", "lata de gasolina", "jarro"],
    "russian": ["бутылка Пуассона", "канистра с бензином", "кувшин"],
    "turkish": ["zehir şişesi", "benzin bidonu", "sürahi"],
    "chineses": ["泊松瓶", "汽油罐", "壶"],
    "chineseT": ["泊松瓶", "汽油罐", "壺"],
    "danish": ["poisson flaske", "benzin kan", "kande"],
    "japanese": ["ポアソンボトル", "ガソリン缶", "ジャグ"],
    "korean": ["푸 아송 병", "가솔린 캔", "주그"],
    "malay": ["botol poisson", "petrol boleh", "kendi"],
    "spanish": ["botella de poisson", "lata de gasolina", "jarra"],
    "swedish": ["poissonflaska", "bensinkan", "kanna"],
    "vietnamese": ["chai poisson", "can xăng", "cái bình "],
    "dutch": ["giffles", "jerrycan", "kruik"],
    "czech": ["poissonova láhev", "plechovka na benzín", "džbán"],
    "Hindi": ["जहर की बोतल", "गैसोलीन का डिब्बा", "जग"],
    "indonesia": ["botol racun", "kaleng bensin", "kendi "],
    "thai": ["ขวดยาพิษ", "กระป๋องน้ำมัน", "เหยือก"],
    "hungarian": ["poisson palack", "benzin lehet", "kancsó"],
}

# Stage points. Spot 2 lies on the rat's zone; spots 3 and 4 are close enough that an object dropped
# between them touches both.
RAT = (950, 340)    # hit1
FIRE = (640, 540)   # hit2
WELL = (1000, 560)  # hit3
BOY = (330, 380)
SPOTS = {1: (450, 280), 2: (880, 250), 3: (560, 380), 4: (690, 380), 5: (200, 300)}


def record():
    quiet = {h: "nothing" for h in ("AnimUI_fun2", "AnimUI_fun3", "AnimUI_fun4", "a2_fun1", "a3_fun1", "a4_fun1")}
    return second_world_record(
        80, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a1": [{"label": "a", "sound": "ohgodboy"}],
            "a2": [{"index": 90, "sound": "ohnoboy2"}],
            "a3": [{"index": 78, "sound": "ohyeah"}],
            "a4": [{"index": 205, "sound": "Hell_soul"}],
            "a5": [{"index": 60, "sound": "ohyeah"}],
        },
        spots={"spotCount": 5,
               "litSpots": {"1": [1, 2, 3], "2": [4, 2, 3], "3": [2, 3, 5]},
               "testedSpots": {"1": [2, 3], "2": [3, 4], "3": [5, 2]}},
        variants={"inputHooks": dict(quiet, AnimUI_fun1="unlocks"), "dragSlotGlow": True,
                  "wrongSpotLocksInput": True})


def cast(b):
    hero = boy(b, "#e8344e", "#7a0a1a")
    body = b.shape("rat_body", 220, 130, "#6b6b7a", line="#2a2a3a", kind="ellipse")
    ear = b.shape("rat_ear", 50, 50, "#d08a9a", line="#2a2a3a", kind="ellipse")
    tail = b.shape("rat_tail", 160, 12, "#d08a9a", kind="box")
    eye = b.shape("rat_eye", 16, 16, "#ff3b3b", kind="ellipse")
    rat = b.symbol("rat", {"frames": 1, "children": [
        child("tail", tail, 150, 30, rotation=-15), child("body", body, 0, 0), child("ear", ear, -70, -60),
        child("eye", eye, -90, -20)]})
    return cast_character(b, hero, rat, BOY, RAT,
                          {"a2": ("hurt", 92), "a3": ("hurt", 80), "a4": ("win", 207), "a5": ("late", 62)},
                          intro_cue=15)


def objects(b):
    bottle = b.shape("poison_bottle", 50, 64, "#7a3fbf", line="#3a0a6b", r=14)
    neck = b.shape("poison_neck", 18, 24, "#b08ad0", kind="box")
    skull = b.shape("poison_skull", 22, 20, "#ffffff", kind="ellipse")
    can = b.shape("gas_can", 70, 80, "#e8344e", line="#7a0a1a", r=10)
    spout = b.shape("gas_spout", 12, 34, "#ffe066", kind="box")
    jug = b.shape("jug_body", 64, 70, "#c9a36b", line="#6b4a1a", kind="ellipse")
    lip = b.shape("jug_lip", 36, 14, "#6b4a1a", kind="box")
    handle = b.shape("jug_handle", 16, 40, "#6b4a1a", kind="box")
    return b.objects([
        [("neck", neck, 0, -36, {}), ("bottle", bottle, 0, 10, {}), ("skull", skull, 0, 12, {})],
        [("spout", spout, 24, -42, {"rotation": 30}), ("can", can, 0, 8, {})],
        [("handle", handle, 36, 0, {}), ("jug", jug, 0, 8, {}), ("lip", lip, 0, -30, {})],
    ])


def build(pkgs):
    b = LevelBuilder(80, "L80_")
    ground = b.shape("ground", 1280, 240, "#3a140a", kind="box", x=0, y=0)
    fire = b.shape("fire", 180, 70, "#ff9a1f", line="#ff3b00", kind="ellipse")
    well = b.shape("well", 180, 80, "#5a5f69", line="#2a2a3a", r=20)
    scene = [child("ground", ground, *at(0, 470)), child("fire", fire, *at(*FIRE)), child("well", well, *at(*WELL))]
    targets = {"hit1": (RAT, 200, 260), "hit2": (FIRE, 200, 90), "hit3": (WELL, 200, 90)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0a0a")
    pkgs[b.p.name] = b.p
