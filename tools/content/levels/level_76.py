"""Level 76, the first of Hell: a demon comes for the boy. A cockroach thrown at the demon scares it
off; the spray on the boy and the insecticide on the fire pit end badly. Four glow spots mark where
things may go; a drop on the wrong spot costs ten seconds."""

from qpk import box, child

from .level_art import LevelBuilder, at, bubble, character_clip, glow_layer, keyframes, second_world_record, subclip

NBSP = "\u00a0"
NAMES = {
    "english": ["Cockroach", "Insecticide Spray", "Insecticide "],
    "arabic": ["صرصور", "رش مبيد حشري", "مبيد حشري "],
    "french": ["Cafard", "Pulvérisation d insecticide" + NBSP, "Insecticide"],
    "german": ["Kakerlake", "Insektizid-Spray", "Insektizid"],
    "greek": ["Κατσαρίδα", "Εντομοκτόνο σπρέι", "Εντομοκτόνο"],
    "italian": ["Scarafaggio", "Spray insetticida", "Insetticida"],
    "polish": ["Karaluch", "Spray Owadobójczy", "Insektycyd"],
    "portuguese": ["Barata", "Spray de inseticida", "Inseticida"],
    "russian": ["Таракан", "Инсектицидный спрей", "Инсектицид"],
    "turkish": ["Hamamböceği", "Böcek İlaç Spreyi", "Böcek ilacı "],
    "chineses": ["蟑螂", "杀虫剂喷雾", "杀虫剂"],
    "chineseT": ["蟑螂", "殺蟲劑噴霧", "殺蟲劑"],
    "danish": ["Kakerlak", "Insekticidspray", "Insekticid"],
    "japanese": ["ゴキブリ", "殺虫スプレー", "殺虫剤"],
    "korean": ["바퀴벌레", "살충제 스프레이", "살충제"],
    "malay": ["Lipas", "Semburan racun serangga", "Insektisida"],
    "spanish": ["Cucaracha", "Insecticida en aerosol", "Insecticida"],
    "swedish": ["Kackerlacka", "Insekticidspray", "Insekticid"],
    "vietnamese": ["Con gián", "Phun thuốc diệt côn trùng", "Thuốc trừ sâu"],
    "dutch": ["Kakkerlak", "Insecticidespray", "Insecticide"],
    "czech": ["Šváb", "Insekticidní sprej", "Insekticid"],
    "Hindi": ["कॉकरोच", "कीटनाशक स्प्रे", "कीटनाशक"],
    "indonesia": ["Kecoak", "Semprot Insektisida", "Insektisida"],
    "thai": ["แมลงสาบ", "สเปรย์กำจัดแมลง", "ยาฆ่าแมลง"],
    "hungarian": ["Csótány", "Rovarölő spray", "Rovarölő szer"],
}

# Where things stand (stage coordinates). The spots lie clear of every target zone, but spot 2 touches
# the demon's zone, and spots 1 and 4 overlap each other. The demon stands far enough left that its
# zone stays clear of the countdown panel in the top right corner.
DEMON = (880, 330)   # hit1
BOY = (330, 380)     # hit2
PIT = (640, 500)     # hit3
SPOTS = {1: (600, 280), 2: (900, 420), 3: (180, 200), 4: (660, 300)}


def record():
    return second_world_record(
        76, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a2": [{"index": 69, "sound": "ohnoboy1"}],
            "a3": [{"index": 35, "sound": "ohgodboy"}],
            "a4": [{"index": 138, "sound": "Hell_soul"}],
            "a5": [{"index": 45, "sound": "ohyeah"}],
        },
        spots={"spotCount": 4,
               "litSpots": {"1": [1, 2, 3], "2": [1, 2, 4], "3": [1, 3, 4]},
               "testedSpots": {"1": [1, 2, 3], "2": [1, 2, 4], "3": [1, 4, 3]}},
        variants={"inputHooks": {"AnimUI_fun1": "unlocks", "Fail_start": "unlocks"}})


def art(b):
    head = b.shape("boy_head", 64, 68, "#f1c27d", line="#8a5a2a", kind="ellipse")
    shirt = b.shape("boy_shirt", 100, 140, "#4f7cff", line="#1c2a6b", r=26)
    cap = b.shape("boy_cap", 70, 24, "#e8344e", r=10)
    boy = b.symbol("boy", {"frames": 1, "children": [child("shirt", shirt, 0, 60), child("head", head, 0, -40),
                                                      child("cap", cap, 0, -70)]})
    body = b.shape("demon_body", 170, 220, "#8a1f1f", line="#2a0505", r=60)
    horn = b.shape("demon_horn", 24, 60, "#f2e3c6", kind="ellipse")
    eye = b.shape("demon_eye", 26, 18, "#ffe066", kind="ellipse")
    demon = b.symbol("demon", {"frames": 1, "children": [
        child("body", body, 0, 0), child("h1", horn, -50, -120, rotation=-20), child("h2", horn, 50, -120, rotation=20),
        child("e1", eye, -30, -50), child("e2", eye, 30, -50)]})
    fire = b.shape("fire", 200, 90, "#ff9a1f", line="#ff3b00", kind="ellipse")
    mist = b.shape("mist", 160, 120, "#aa7ed36b", kind="ellipse")
    roach = b.shape("roach_fly", 60, 34, "#6b3a1a", kind="ellipse")
    return boy, demon, fire, mist, roach


def character(b):
    boy, demon, fire, mist, roach = art(b)
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    bx, by = BOY
    dx, dy = DEMON
    px, py = PIT
    intro = subclip(b, "a1", 41, [["a1", 1], ["a2", 40], ["a3", 41]], [
        child("boy", boy, bx, by),
        child("demon", demon, 1180, dy, keys=keyframes((1, 1180, dy), (40, dx, dy))),
    ])
    pit = subclip(b, "a2", 75, [], [
        child("fire", fire, px, py, keys=keyframes((1, px, py), (40, px, py - 40, {"scaleX": 2, "scaleY": 3}),
                                                    (75, px, py - 40, {"scaleX": 2.2, "scaleY": 3.2}))),
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (50, bx - 60, by + 30, {"rotation": -30}))),
        child("demon", demon, dx, dy),
        child("say", oh_no, bx, 170, frames=[30, 75]),
    ])
    spray = subclip(b, "a3", 45, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (10, bx - 8, by), (20, bx + 8, by), (30, bx - 8, by),
                                                 (40, bx, by + 20, {"rotation": 15}))),
        child("mist", mist, bx, by - 40, keys=keyframes((1, bx, by - 40, {"scaleX": 0.2, "scaleY": 0.2}),
                                                        (20, bx, by - 40, {"scaleX": 1.2, "scaleY": 1.2}))),
        child("demon", demon, dx, dy),
        child("say", oh_no, bx, 170, frames=[15, 45]),
    ])
    rescue = subclip(b, "a4", 150, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (100, bx, by), (110, bx, by - 60), (120, bx, by),
                                                 (130, bx, by - 60), (140, bx, by))),
        child("roach", roach, dx, dy, keys=keyframes((1, dx, dy), (30, dx - 20, dy - 40), (60, dx + 20, dy - 10))),
        child("demon", demon, dx, dy, keys=keyframes((1, dx, dy), (30, dx + 20, dy, {"rotation": 10}),
                                                     (90, 1350, dy - 60, {"scaleX": 0.5, "scaleY": 0.5,
                                                                          "rotation": 40}))),
        child("say", saved, bx, 170, frames=[95, 150]),
    ])
    timeout = subclip(b, "a5", 60, [], [
        child("boy", boy, bx, by, keys=keyframes((1, bx, by), (30, bx, by), (55, bx - 40, by + 60, {"rotation": -80}))),
        child("demon", demon, dx, dy, keys=keyframes((1, dx, dy), (30, bx + 150, dy))),
        child("say", late, bx, 170, frames=[20, 60]),
    ])
    return character_clip(b, [intro, pit, spray, rescue, timeout])


def objects(b):
    body = b.shape("roach_body", 70, 40, "#6b3a1a", line="#2a1505", kind="ellipse")
    head = b.shape("roach_head", 26, 24, "#2a1505", kind="ellipse")
    leg = b.shape("roach_leg", 80, 5, "#2a1505", kind="box")
    can = b.shape("spray_can", 46, 86, "#3fae4f", line="#1b5e26", r=12)
    nozzle = b.shape("spray_nozzle", 24, 16, "#d3d3d3", kind="box")
    cloud = b.shape("spray_cloud", 40, 26, "#b6ff8f", kind="ellipse")
    jar = b.shape("poison_jar", 60, 74, "#ffe066", line="#8a5a00", r=14)
    lid = b.shape("poison_lid", 50, 14, "#8a5a00", kind="box")
    mark = b.p.add(b.name("poison_mark"), {"frames": 1, "mouseEnabled": False, "text": {
        "x": -20, "y": -22, "w": 40, "h": 44, "size": 36, "color": "#8a1f1f", "bold": True, "field": True,
        "value": "!"}})
    return b.objects([
        [("l1", leg, 0, -12, {"rotation": 15}), ("l2", leg, 0, 12, {"rotation": -15}), ("body", body, 0, 0, {}),
         ("head", head, 40, 0, {})],
        [("can", can, 0, 12, {}), ("nozzle", nozzle, 0, -36, {}), ("cloud", cloud, 26, -44, {})],
        [("jar", jar, 0, 10, {}), ("lid", lid, 0, -32, {}), ("mark", mark, 0, 12, {})],
    ])


def build(pkgs):
    b = LevelBuilder(76, "L76_")
    backdrop = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, "#3a0a0a", kind="box", x=0, y=0)})
    ground = b.shape("ground", 1280, 240, "#5a1a10", kind="box", x=0, y=0)
    rocks = b.shape("rocks", 300, 60, "#2a0505", kind="ellipse")
    pit = b.shape("pit", 240, 80, "#1a0000", line="#ff5a00", kind="ellipse")
    scene = [child("ground", ground, *at(0, 470)), child("rocks", rocks, *at(1000, 560)),
             child("pit", pit, *at(*PIT))]
    targets = [child("hit1", b.zone("demon_zone", 200, 260), *at(*DEMON)),
               child("hit2", b.zone("boy_zone", 180, 260), *at(*BOY)),
               child("hit3", b.zone("pit_zone", 220, 100), *at(*PIT))]
    game = b.level_clip(backdrop, scene, targets, character(b), glow=glow_layer(b, SPOTS), objects=objects(b))
    b.document(game, 8, False)
    b.engine_sounds()
    s = b.p.sound
    s("ohnoboy1", "triangle", [440, 392, 330], 150, 0.3)
    s("ohgodboy", "triangle", [494, 440, 370], 150, 0.3)
    s("Hell_soul", "sine", [196, 262, 330, 392], 180, 0.35)
    s("ohyeah", "saw", [330, 294, 262], 160, 0.3)
    b.p.level = record()
    pkgs[b.p.name] = b.p
