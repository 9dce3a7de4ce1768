"""Level 85: the boy hangs from a hook over a pit of hell. The car tower rope on the tow truck pulls him
out; the spanner thrown at the pit's edge breaks it, and the lighter and the thread, combined into a
thread with fire, set the oil barrel ablaze. Four slots, the combining of two objects (the "merge"
code), a message when a part is dropped on the boy, and a dog beside him that the booster calms."""

from qpk import child

from .level_art import (LevelBuilder, at, boy, cast_character, combining_clips, hell_merge_level, second_world_record,
                        spanner_parts, subclip)

NAMES = {
    "english": ["Car tower rope", "Spanner", "Lighter ", "Thread ", "Thread with fire "],
    "arabic": ["حبل برج السيارة", "مفتاح البراغي", "ولاعة ", "خيط ", "خيط بالنار"],
    "french": ["Corde de tour de voiture", "Clé", "Briquet ", "Fil ", "Fil avec le feu"],
    "german": ["Autoturmseil", "Schlüssel", "Feuerzeug ", "Faden ", "Faden mit Feuer"],
    "greek": ["Σχοινί πύργου αυτοκινήτου", "Αγγλικό κλειδί", "Αναπτήρας", "Νήμα ", "Νήμα με φωτιά"],
    "italian": ["Corda della torre dell'auto", "Chiave", "Accendino ", "Filo ", "Filo con il fuoco"],
    "polish": ["Lina wieży samochodowej", "Klucz do nakrętek", "Lżejszy", "Wątek ", "Wątek z ogniem"],
    "portuguese": ["Corda da torre do carro", "Spanner", "Isqueiro ", "Fio ", "Linha com fogo"],
    "russian": ["Трос автомобильной вышки", "Гаечный ключ", "Легче ", "Нить ", "Нить с огнем"],
    "turkish": ["Araba kulesi halatı", "Anahtar", "Daha hafif", "Konu ", "Ateşle iplik"],
    "chineses": ["车塔绳", "扳手", "打火机", "线 ", "带火的线程"],
    "chineseT": ["车塔绳", "扳手", "打火机", "线 ", "带火的线程"],
    "danish": ["Biltårn reb", "Nøgle", "Lighter", "Tråd", "Tråd med ild"],
    "japanese": ["カータワーロープ", "スパナ", "ライター", "糸 ", "火のついた糸"],
    "korean": ["카 타워 로프", "스패너", "라이터", "스레드", "불로 실"],
    "malay": ["Tali menara kereta", "Spanner", "Lebih ringan ", "Benang", "Benang dengan api"],
    "spanish": ["Cuerda de torre de coche", "Llave", "Encendedor ", "Hilo ", "Hilo con fuego"],
    "swedish": ["Biltornrep", "Skiftnyckel", "Lättare ", "Tråd ", "Tråd med eld"],
    "vietnamese": ["Dây tháp xe hơi", "Spanner", "Nhẹ hơn", "Chủ đề", "Sợi chỉ với lửa"],
    "dutch": ["Autotoren touw", "Moersleutel", "Aansteker ", "Draad ", "Draad met vuur"],
    "czech": ["Automobilové věžové lano", "Klíč", "Lehčí ", "Vlákno ", "Thread with fire"],
    "Hindi": ["कार टावर रस्सी", "स्पैनर", "लाइटर ", "धागा", "धागा आग से"],
    "indonesia": ["Tali menara mobil", "Kunci pas", "Lebih ringan", "Benang", "Benang dengan api"],
    "thai": ["เชือกหอรถ", "ประแจ", "ไฟแช็ก", "เกลียว ", "ด้ายกับไฟ"],
    "hungarian": ["Autótorony kötél", "Csavarkulcs", "Öngyújtó", "Cérna ", "Tűz szál"],
}

# Stage points. Spots 1 and 3, the combined object's, are close enough that an object dropped between
# them touches both; spot 5 belongs to no object.
TRUCK = (950, 340)   # hit1
BARREL = (640, 200)  # hit2
EDGE = (640, 540)    # hit3
ASK = (330, 230)     # hit4: a part dropped here asks to combine first
BOY = (330, 380)
DOG = (180, 440)
SPOTS = {1: (560, 380), 2: (1110, 300), 3: (690, 380), 4: (250, 540), 5: (1000, 560), 6: (820, 120),
         7: (1120, 460)}
MERGE_FRAMES = 30


def record():
    return second_world_record(
        85, NAMES, [(1, "hit1", "a4"), (2, "hit3", "a2"), (5, "hit2", "a3")],
        slots=4,
        cues={
            "a2": [{"index": 67, "sound": "ohnoboy1"}],
            "a3": [{"index": 34, "sound": "ohgodboy"}],
            "a4": [{"index": 383, "sound": "Hell_soul"}],
            "a5": [{"index": 30, "sound": "ohyeah"}],
        },
        spots={"spotCount": 7,
               "litSpots": {"1": [1, 6, 7], "2": [6, 2, 4], "5": [1, 3, 4]},
               "testedSpots": {"1": [1, 7, 6], "2": [6, 4, 2], "5": [4, 3, 1]}},
        merge={"parts": [3, 4], "result": 5, "messageZone": "hit4"},
        # The first use takes both parts (or the combined object with its partner's empty slot), the
        # second the spanner, calming a reaction to the combined object and the dog with it.
        variants={
            "code": "merge",
            "booster": {"floor": 1, "resetsAnimUI2": True,
                        "steps": {"4": {"slots": [4, 3]}, "2": {"slots": [2], "waitingFrame": 3}}},
        })


def cast(b):
    hero = boy(b, "#ffd36b", "#8a5a00")
    hook = b.shape("hook", 40, 60, "#8a8f99", line="#39424f", r=14)
    cab = b.shape("truck_cab", 150, 110, "#e8344e", line="#7a0a1a", r=16)
    bed = b.shape("truck_bed", 200, 50, "#5a4a4a", line="#1a1a1a", kind="box")
    wheel = b.shape("truck_wheel", 50, 50, "#1a1a1a", kind="ellipse")
    truck = b.symbol("truck", {"frames": 1, "children": [
        child("bed", bed, -40, 40), child("cab", cab, 60, -10), child("w1", wheel, -90, 70),
        child("w2", wheel, 60, 70), child("hook", hook, -140, 0)]})
    return cast_character(b, hero, truck, BOY, TRUCK,
                          {"a2": ("hurt", 75), "a3": ("grow", 40), "a4": ("win", 390), "a5": ("late", 40)})


def dog(b):
    """AnimUI2: the boy's dog, sitting (frame 1, its sub-clip waiting at a3) or barking (frame 2)."""
    body = b.shape("dog_body", 90, 60, "#c9a36b", line="#6b4a1a", r=24)
    head = b.shape("dog_head", 50, 46, "#c9a36b", line="#6b4a1a", r=16)
    ear = b.shape("dog_ear", 16, 30, "#6b4a1a", r=8)
    sit = subclip(b, "dog_a1", 41, [["a1", 1], ["a3", 41]], [
        child("body", body, 0, 0), child("head", head, 40, -40, keys=[{"frame": 1, "x": 40, "y": -40},
                                                                       {"frame": 20, "x": 44, "y": -46},
                                                                       {"frame": 41, "x": 40, "y": -40}]),
        child("ear", ear, 50, -60)])
    b.p.symbols[b.name("dog_a1")]["actions"] = {"41": ["stop"]}
    bark = subclip(b, "dog_a2", 20, [], [child("body", body, 0, 0), child("head", head, 46, -56),
                                        child("ear", ear, 56, -80, rotation=30)])
    anim = b.symbol("AnimUI2", {"frames": 2, "actions": {"1": ["stop"]}, "mouseEnabled": False,
                                "mouseChildren": False,
                                "children": [child("a1", sit, 0, 0, frames=[1, 1]),
                                             child("a2", bark, 0, 0, frames=[2, 2])]})
    return anim


def objects(b):
    coil = b.shape("rope_coil", 80, 80, "#c9a36b", line="#6b4a1a", kind="ellipse")
    hole = b.shape("rope_hole", 36, 36, "#00000000", line="#6b4a1a", kind="ellipse")
    rhook = b.shape("rope_hook", 20, 30, "#8a8f99", line="#39424f", r=8)
    body = b.shape("lighter_body", 40, 66, "#4f7cff", line="#1c2a6b", r=8)
    cap = b.shape("lighter_cap", 40, 16, "#c0c8d8", line="#39424f", r=4)
    spool = b.shape("thread_spool", 50, 70, "#ffffff", line="#8a8f99", r=8)
    end = b.shape("thread_end", 60, 6, "#ffffff", kind="box")
    fire = b.shape("thread_fire", 26, 40, "#ff9a1f", line="#ff3b00", kind="ellipse")
    return b.objects([
        [("coil", coil, 0, 0, {}), ("hole", hole, 0, 0, {}), ("hook", rhook, 36, -30, {})],
        spanner_parts(b),
        [("body", body, 0, 8, {}), ("cap", cap, 0, -32, {})],
        [("spool", spool, 0, 0, {}), ("end", end, 30, 24, {"rotation": 20})],
        [("spool", spool, -10, 6, {}), ("end", end, 20, -20, {"rotation": -30}), ("fire", fire, 44, -36, {})],
    ])


def extra(b):
    merge = combining_clips(b, (880, 600), (640, 200), spark_fill="#ccffe066", spark_line="#ff5a00",
                            frames=MERGE_FRAMES)
    return [child("AnimUI2", dog(b), *at(*DOG))] + merge


def build(pkgs):
    b = LevelBuilder(85, "L85_")
    ground = b.shape("ground", 1280, 240, "#3a0a0a", kind="box", x=0, y=0)
    pit = b.shape("pit", 240, 80, "#0a0000", line="#ff5a00", kind="ellipse")
    barrel = b.shape("barrel", 100, 130, "#5a6f8a", line="#202a3a", r=16)
    gallows = b.shape("gallows", 12, 260, "#5a3a1a", kind="box")
    beam = b.shape("gallows_beam", 160, 12, "#5a3a1a", kind="box")
    scene = [child("ground", ground, *at(0, 470)), child("pit", pit, *at(*EDGE)),
             child("barrel", barrel, *at(*BARREL)), child("gallows", gallows, *at(250, 330)),
             child("beam", beam, *at(320, 200))]
    targets = {"hit1": (TRUCK, 200, 260), "hit2": (BARREL, 160, 140), "hit3": (EDGE, 220, 100),
               "hit4": (ASK, 160, 120)}
    hell_merge_level(b, record(), cast(b), objects(b), scene, targets, SPOTS, extra(b), backdrop="#2a0505")
    pkgs[b.p.name] = b.p
