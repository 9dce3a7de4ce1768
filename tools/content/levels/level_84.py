"""Level 84: the boy is chained before a gate of hell. The crow bar pries the chain's lock open; the
fuel can thrown on the brazier sets the boy's corner ablaze and the cutting plier on the live cable
shocks him. Seven glow spots, one of them no object's; while an object is dragged its slot glows."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, plier_parts, second_world_record

NAMES = {
    "english": ["Crow bar", "Fuel can", "Cutting plier"],
    "arabic": ["كرو بار", "علبة الوقود", "ذو طيات قطع"],
    "french": ["Barre de corbeau", "Bidon de carburant", "Pince coupante"],
    "german": ["Krähenstange", "Kraftstoff kann", "Schneidezange"],
    "greek": ["Κοράκι", "Δοχείο καυσίμων", "Κοπή πένσας"],
    "italian": ["bar corvo", "Tanica di carburante", "Pinza da taglio"],
    "polish": ["Łom", "Zbiornik paliwa", "szczypce do cięcia"],
    "portuguese": ["Pé de cabra", "Lata de combustível", "Alicate de corte"],
    "russian": ["Ворона бар", "Бидон с горючим", "Кусачки"],
    "turkish": ["Levye", "Yakıt olabilir", "Kesici pense"],
    "chineses": ["撬棍", "燃料罐", "剪钳"],
    "chineseT": ["撬棍", "燃料罐", "剪鉗"],
    "danish": ["Crow bar", "Benzindunk", "Skæringstang"],
    "japanese": ["バール", "燃料缶", "ペンチを切る"],
    "korean": ["크로우 바", "연료통", "절단 플라이어"],
    "malay": ["Palang gagak", "Tong minyak", "Memotong tang"],
    "spanish": ["Barra de cuervo", "Lata de combustible", "Alicates de corte"],
    "swedish": ["Crow bar", "Bränsleburk", "Skärtång"],
    "vietnamese": ["Xà beng", "Thùng nhiên liệu", "Kìm cắt"],
    "dutch": ["Koevoet", "Jerrycan", "Snijtang"],
    "czech": ["Páčidlo", "Plechovka na palivo", "Štípací kleště"],
    "Hindi": ["कौवा बार", "ईंधन का कनस्तर", "कटिंग प्लायर"],
    "indonesia": ["gagak", "Kaleng bahan bakar", "tang potong"],
    "thai": ["อีกาบาร์", "ถังน้ำมัน", "คีมตัด"],
    "hungarian": ["varjú bár", "Üzemanyag kanna", "Vágófogó"],
}

# Stage points. Spots 6 and 3, the crow bar's, are close enough that an object dropped between them
# touches both; spot 4 belongs to no object.
LOCK = (950, 340)     # hit1
BRAZIER = (640, 200)  # hit2
CABLE = (640, 540)    # hit3
BOY = (330, 380)
SPOTS = {1: (400, 190), 2: (1120, 420), 3: (690, 380), 4: (1000, 560), 5: (250, 520), 6: (560, 380),
         7: (820, 120)}


def record():
    return second_world_record(
        84, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        # The time-out's cue plays nothing: it has none.
        cues={
            "a2": [{"index": 34, "sound": "ohno"}],
            "a3": [{"index": 34, "sound": "ohgodboy"}],
            "a4": [{"index": 73, "sound": "Hell_soul"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 6, 3], "2": [5, 2, 7], "3": [1, 5, 3]},
               "testedSpots": {"1": [1, 6, 3], "2": [5, 2, 7], "3": [1, 5, 3]}},
        variants={"dragSlotGlow": True, "inputHooks": {"AnimUI_fun1": "unlocks"}})


def cast(b):
    hero = boy(b, "#8ad1ff", "#1b4f7a")
    gate = b.shape("gate", 170, 240, "#2a1a1a", line="#ff5a00", r=20)
    bar = b.shape("gate_bar", 10, 220, "#5a4a4a", kind="box")
    lock = b.shape("lock", 54, 44, "#c0c8d8", line="#39424f", r=8)
    chain = b.shape("chain", 380, 8, "#8a8f99", kind="box")
    guard = b.symbol("gate_lock", {"frames": 1, "children": [
        child("gate", gate, 0, 0), child("b1", bar, -40, 0), child("b2", bar, 0, 0), child("b3", bar, 40, 0),
        child("chain", chain, -300, 20), child("lock", lock, -60, 20)]})
    return cast_character(b, hero, guard, BOY, LOCK,
                          {"a2": ("hurt", 40), "a3": ("hurt", 40), "a4": ("win", 80), "a5": ("late", 50)})


def objects(b):
    rod = b.shape("crow_rod", 14, 96, "#8a8f99", line="#39424f", kind="box")
    claw = b.shape("crow_claw", 34, 12, "#8a8f99", line="#39424f", r=4)
    can = b.shape("fuel_can", 70, 84, "#e8344e", line="#7a0a1a", r=10)
    spout = b.shape("fuel_spout", 12, 30, "#39424f", kind="box")
    return b.objects([
        [("rod", rod, 0, 0, {"rotation": 30}), ("claw", claw, 30, -42, {"rotation": 30})],
        [("can", can, 0, 6, {}), ("spout", spout, 24, -40, {"rotation": 30})],
        plier_parts(b),
    ])


def build(pkgs):
    b = LevelBuilder(84, "L84_")
    ground = b.shape("ground", 1280, 240, "#3a0a0a", kind="box", x=0, y=0)
    brazier = b.shape("brazier", 150, 80, "#5a3a2a", line="#ff9a1f", r=20)
    coal = b.shape("coal", 110, 30, "#ff5a00", kind="ellipse")
    post = b.shape("cable_post", 16, 90, "#39424f", kind="box")
    cable = b.shape("cable", 220, 8, "#ffe066", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("brazier", brazier, *at(*BRAZIER)),
             child("coal", coal, *at(640, 165)), child("post1", post, *at(530, 520)),
             child("post2", post, *at(750, 520)), child("cable", cable, *at(640, 480))]
    targets = {"hit1": (LOCK, 200, 260), "hit2": (BRAZIER, 160, 140), "hit3": (CABLE, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, backdrop="#2a0a0a")
    pkgs[b.p.name] = b.p
