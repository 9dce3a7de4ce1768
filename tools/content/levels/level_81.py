"""Level 81: the boy is stuck in tar while a boiler demon heats up. The soap on the tar frees him; the
cutter on the rope drops the bridge on him and the spanner on the boiler blows it open. Six glow spots;
the success is the character's a3, which the end of the countdown spares."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NAMES = {
    "english": ["Soap", "Cutter", "Spanner "],
    "arabic": ["صابون", "القاطع", "سبانر"],
    "french": ["Savon", "Coupeur", "Clé"],
    "german": ["Seife", "Cutter", "Schlüssel "],
    "greek": ["Σαπούνι", "Κόπτης", "Κλειδί"],
    "italian": ["Sapone", "Tagliatore", "Chiave"],
    "polish": ["Mydło", "Nóż", "Klucz"],
    "portuguese": ["Sabão", "Cortador", "Spanner"],
    "russian": ["Мыло", "Резак", "Гаечный ключ"],
    "turkish": ["Sabun", "Kesici", "Anahtar"],
    "chineses": ["肥皂", "刀具", "扳手"],
    "chineseT": ["肥皂", "刀具", "扳手"],
    "danish": ["Sæbe", "Cutter", "Nøgle"],
    "japanese": ["石鹸", "カッター", "スパナ"],
    "korean": ["비누", "커터", "스패너"],
    "malay": ["Sabun", "Pemotong", "Spanner"],
    "spanish": ["Jabón", "Cortador", "Llave inglesa"],
    "swedish": ["Tvål", "Fräs", "Skiftnyckel"],
    "vietnamese": ["Xà bông tắm", "Máy cắt", "Spanner"],
    "dutch": ["Zeep", "Snijder", "Sleutel"],
    "czech": ["Mýdlo", "řezačka", "Klíč"],
    "Hindi": ["साबुन", "काटने वाला", "स्पैनर"],
    "indonesia": ["Sabun mandi", "Pemotong", "Spanner"],
    "thai": ["สบู่", "คัตเตอร์", "ประแจ"],
    "hungarian": ["Szappan", "Vágó", "Csavarkulcs"],
}

# Stage points. Spot 4 lies on the tar's zone; spots 5 and 1 are close enough that an object dropped
# between them touches both.
BOILER = (950, 340)  # hit1
ROPE = (640, 220)    # hit2
TAR = (380, 520)     # hit3
BOY = (330, 380)
SPOTS = {1: (770, 400), 2: (840, 540), 3: (200, 320), 4: (450, 450), 5: (640, 400), 6: (1000, 600)}


def record():
    return second_world_record(
        81, NAMES, [(3, "hit1", "a2"), (2, "hit2", "a4"), (1, "hit3", "a3")],
        win="a3",
        cues={
            "a2": [{"index": 34, "sound": "ohyeah"}],
            "a3": [{"index": 59, "sound": "Hell_soul"}],
            "a4": [{"index": 37, "sound": "ohgodboy"}],
            "a5": [{"index": 31, "sound": "ohyeah"}],
        },
        spots={"spotCount": 6,
               "litSpots": {"1": [4, 3], "2": [5, 2, 1], "3": [1, 5, 6]},
               "testedSpots": {"1": [4, 3], "2": [5, 1, 2], "3": [1, 5, 6]}},
        variants={"showOtherSlotsAfterDrop": True, "countdownStopsAtZoom1": False})


def cast(b):
    hero = boy(b, "#5ac8fa", "#1b6fa8")
    tank = b.shape("boiler_tank", 170, 230, "#8a8f99", line="#39424f", r=40)
    face = b.shape("boiler_face", 90, 40, "#ff5a00", r=16)
    pipe = b.shape("boiler_pipe", 30, 90, "#5a5f69", kind="box")
    boiler = b.symbol("boiler", {"frames": 1, "children": [
        child("pipe", pipe, 50, -140), child("tank", tank, 0, 0), child("face", face, 0, -20)]})
    return cast_character(b, hero, boiler, BOY, BOILER,
                          {"a2": ("grow", 45), "a3": ("win", 70), "a4": ("hurt", 50), "a5": ("late", 45)})


def objects(b):
    soap = b.shape("soap_bar", 80, 46, "#ff9ad0", line="#b04a80", r=16)
    bubble = b.shape("soap_bubble", 20, 20, "#ddf6ff", line="#5ac8fa", kind="ellipse")
    blade = b.shape("cutter_blade", 40, 16, "#d3d3d3", line="#5a5f69", kind="box")
    grip = b.shape("cutter_grip", 60, 24, "#ffe066", line="#8a5a00", r=8)
    jaw = b.shape("spanner_jaw", 34, 34, "#8a8f99", line="#39424f", r=6)
    shaft = b.shape("spanner_shaft", 16, 80, "#8a8f99", line="#39424f", kind="box")
    return b.objects([
        [("bar", soap, 0, 8, {}), ("b1", bubble, -20, -26, {}), ("b2", bubble, 14, -30, {})],
        [("grip", grip, -14, 0, {"rotation": -30}), ("blade", blade, 26, -18, {"rotation": -30})],
        [("shaft", shaft, 0, 10, {"rotation": 35}), ("jaw", jaw, 22, -26, {})],
    ])


def build(pkgs):
    b = LevelBuilder(81, "L81_")
    ground = b.shape("ground", 1280, 240, "#2a140a", kind="box", x=0, y=0)
    tar = b.shape("tar", 240, 70, "#111111", line="#333333", kind="ellipse")
    rope = b.shape("rope", 10, 120, "#c9a36b", kind="box")
    bridge = b.shape("bridge", 260, 30, "#8a5a2a", line="#3a1a0a", r=6)
    scene = [child("ground", ground, *at(0, 470)), child("tar", tar, *at(*TAR)), child("rope", rope, *at(640, 160)),
             child("bridge", bridge, *at(640, 230))]
    targets = {"hit1": (BOILER, 200, 260), "hit2": (ROPE, 180, 120), "hit3": (TAR, 220, 80)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#300a0a")
    pkgs[b.p.name] = b.p
