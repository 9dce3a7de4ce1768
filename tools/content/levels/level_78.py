"""Level 78: a hell hound runs at the boy. A volleyball thrown to the hound sends it after the ball; the
trap on the boy's path catches the boy himself, and the lawn mower on the grass runs wild. Five glow
spots."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NAMES = {
    "english": ["Volleyball", "Trap", "Lawn mower"],
    "arabic": ["الكرة الطائرة", "فخ ", "جزازة العشب"],
    "french": ["Volley-ball", "Prendre au piège", "Tondeuse à gazon"],
    "german": ["Volleyball", "falle", "Rasenmäher"],
    "greek": ["Βόλεϊ", "Παγίδα it", "ΜΗΧΑΝΗ γκαζον"],
    "italian": ["Pallavolo", "Trappola ", "Taglia erba"],
    "polish": ["Siatkówka", "Pułapka ", "Kosiarka"],
    "portuguese": ["Vôlei", "Armadilha", "Cortador de grama"],
    "russian": ["Волейбол", "ловушка", "Газонокосилка"],
    "turkish": ["Voleybol", "Tuzak", "Çim biçme makinesi"],
    "chineses": ["排球", "陷阱", "割草机"],
    "chineseT": ["排球", "陷阱", "割草機"],
    "danish": ["Volleyball", "Fælde", "Græsslåmaskine"],
    "japanese": ["バレーボール", "トラップ", "芝刈り機"],
    "korean": ["배구", " 덫", "잔디 깎는 기계"],
    "malay": ["Bola Tampar", "perangkap ", "Pemotong rumput"],
    "spanish": ["Vóleibol", "Trampa", "Cortacésped"],
    "swedish": ["Volleyboll", "fälla", "Gräsklippare"],
    "vietnamese": ["Bóng chuyền", "gấu", "Máy cắt cỏ"],
    "dutch": ["Volleybal", "Berenval", "Grasmaaier"],
    "czech": ["Volejbal", "past", "Sekačka na trávu"],
    "Hindi": ["वॉलीबॉल", " जाल", "लॉन की घास काटने वाली मशीन"],
    "indonesia": ["Bola voli", "beruang", "Mesin pemotong rumput"],
    "thai": ["วอลเลย์บอล", "กับดักหมี", "เครื่องตัดหญ้า"],
    "hungarian": ["Röplabda", "csapda", "Fűnyíró"],
}

# Stage points. Spot 3 lies on the hound's zone; spots 4 and 5 are close enough that an object
# dropped between them touches both.
HOUND = (950, 340)  # hit1
PATH = (560, 520)   # hit2
GRASS = (820, 540)  # hit3
BOY = (330, 380)
SPOTS = {1: (620, 250), 2: (450, 280), 3: (890, 260), 4: (560, 360), 5: (690, 360)}


def record():
    return second_world_record(
        78, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a2": [{"index": 53, "sound": "ohnoboy2"}],
            "a3": [{"index": 87, "sound": "ohnoboy1"}],
            "a4": [{"index": 262, "sound": "Hell_soul"}],
            "a5": [{"index": 200, "sound": "ohyeah"}],
        },
        spots={"spotCount": 5,
               "litSpots": {"1": [1, 2, 3], "2": [4, 2, 1], "3": [4, 5, 1]},
               "testedSpots": {"1": [1, 2, 3], "2": [1, 2, 4], "3": [1, 4, 5]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks"}})


def cast(b):
    hero = boy(b, "#3fae4f", "#1b5e26", cap="#ffe066")
    body = b.shape("hound_body", 210, 110, "#6b1a1a", line="#1a0000", r=50)
    head2 = b.shape("hound_head", 90, 80, "#6b1a1a", line="#1a0000", r=30)
    leg = b.shape("hound_leg", 24, 70, "#4a0a0a", kind="box")
    eye = b.shape("hound_eye", 16, 16, "#ffe066", kind="ellipse")
    hound = b.symbol("hound", {"frames": 1, "children": [
        child("l1", leg, -70, 70), child("l2", leg, 70, 70), child("body", body, 0, 0),
        child("head", head2, -110, -40), child("eye", eye, -125, -50)]})
    return cast_character(b, hero, hound, BOY, HOUND,
                          {"a2": ("hurt", 60), "a3": ("hurt", 95), "a4": ("win", 270), "a5": ("late", 210)})


def objects(b):
    ball = b.shape("ball", 86, 86, "#ffffff", line="#2f5fb0", kind="ellipse")
    stripe = b.shape("ball_stripe", 80, 10, "#2f5fb0", kind="box")
    jaw = b.shape("trap_jaw", 90, 30, "#8a8f99", line="#39424f", r=6)
    spring = b.shape("trap_spring", 20, 20, "#39424f", kind="ellipse")
    deck = b.shape("mower_deck", 90, 44, "#e8344e", line="#7a0a1a", r=10)
    wheel = b.shape("mower_wheel", 24, 24, "#222222", kind="ellipse")
    handle = b.shape("mower_handle", 8, 50, "#39424f", kind="box")
    return b.objects([
        [("ball", ball, 0, 0, {}), ("s1", stripe, 0, -14, {"rotation": 20}), ("s2", stripe, 0, 16, {"rotation": -20})],
        [("top", jaw, 0, -16, {}), ("bottom", jaw, 0, 16, {}), ("spring", spring, 0, 0, {})],
        [("handle", handle, 26, -26, {"rotation": 30}), ("deck", deck, 0, 8, {}), ("w1", wheel, -30, 30, {}),
         ("w2", wheel, 30, 30, {})],
    ])


def build(pkgs):
    b = LevelBuilder(78, "L78_")
    ground = b.shape("ground", 1280, 240, "#4a1a10", kind="box", x=0, y=0)
    path = b.shape("path", 220, 70, "#7a4a2a", kind="ellipse")
    grass = b.shape("grass", 220, 80, "#4a6a1a", line="#2a3a0a", r=30)
    scene = [child("ground", ground, *at(0, 470)), child("path", path, *at(*PATH)), child("grass", grass, *at(*GRASS))]
    targets = {"hit1": (HOUND, 200, 260), "hit2": (PATH, 200, 90), "hit3": (GRASS, 200, 90)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0a1a")
    pkgs[b.p.name] = b.p
