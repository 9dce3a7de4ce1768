"""Level 77: a giant spider creeps up on the boy. The lizard thrown at the spider eats it; the bird food
brings the vulture down on the boy and the burger wakes the hell hound. Four glow spots; while an object
is dragged its slot glows."""

from qpk import child

from .level_art import LevelBuilder, at, boy, cast_character, hell_level, second_world_record

NAMES = {
    "english": ["Lizard", "Bird Food", "Burger "],
    "arabic": ["سحلية", "طعام الطيور", "برغر"],
    "french": ["lézard", "nourriture pour oiseaux", "burger"],
    "german": ["Eidechse", "Vogelfutter", "Burger"],
    "greek": ["σαύρα", "τροφή για πουλιά", "burger"],
    "italian": ["lucertola", "cibo per uccelli", "hamburger"],
    "polish": ["jaszczurka", "pokarm dla ptaków", "burger"],
    "portuguese": ["lagarto", "comida de passarinho", "hambúrguer"],
    "russian": ["ящерица", "корм для птиц", "бургер"],
    "turkish": ["kertenkele", "kuş yemi", "burger"],
    "chineses": ["蜥蜴", "鸟食", "汉堡"],
    "chineseT": ["蜥蜴", "鳥食", "漢堡"],
    "danish": ["firben", "fuglemad", "burger"],
    "japanese": ["トカゲ", "鳥の食べ物", "ハンバーガー"],
    "korean": ["도마뱀", "새 먹이", "버거"],
    "malay": ["kadal", "makanan burung", "burger"],
    "spanish": ["lagarto", "comida para pájaros", "hamburguesa"],
    "swedish": ["ödla", "fågelmat", "hamburgare"],
    "vietnamese": ["thằn lằn", "thức ăn cho chim", "bánh mì kẹp thịt"],
    "dutch": ["hagedis", "vogelvoer", "burger"],
    "czech": ["ještěrka", "krmivo pro ptáky", "hamburger"],
    "Hindi": ["छिपकली", "पक्षी भोजन", "बर्गर"],
    "indonesia": ["kadal", "makanan burung", "burger"],
    "thai": ["จิ้งจก", "อาหารนก", "เบอร์เกอร์"],
    "hungarian": ["gyík", "madáreledel", "hamburger"],
}

# Stage points. Spot 3 lies on the spider's zone; spots 1 and 4 are close enough that an object
# dropped between them touches both.
SPIDER = (930, 340)   # hit1
VULTURE = (640, 200)  # hit2
HOUND = (640, 520)    # hit3
BOY = (330, 380)
SPOTS = {1: (560, 380), 2: (200, 300), 3: (880, 300), 4: (690, 380)}


def record():
    quiet = {h: "nothing" for h in ("AnimUI_fun2", "AnimUI_fun3", "AnimUI_fun4", "a2_fun1", "a3_fun1", "a4_fun1")}
    return second_world_record(
        77, NAMES, [(1, "hit1", "a4"), (2, "hit2", "a3"), (3, "hit3", "a2")],
        cues={
            "a2": [{"index": 45, "sound": "ohgodboy"}],
            "a3": [{"index": 95, "sound": "ohnoboy1"}],
            "a4": [{"index": 56, "sound": "Hell_soul"}],
            "a5": [{"index": 40, "sound": "ohyeah"}],
        },
        spots={"spotCount": 4,
               "litSpots": {"1": [1, 2, 3], "2": [1, 2, 4], "3": [1, 3, 4]},
               "testedSpots": {"1": [1, 2, 3], "2": [1, 2, 4], "3": [1, 4, 3]}},
        variants={"dragSlotGlow": True, "inputHooks": quiet})


def cast(b):
    hero = boy(b, "#ff9a1f", "#7a3a00")
    body = b.shape("spider_body", 150, 110, "#2a1a2a", line="#000000", kind="ellipse")
    leg = b.shape("spider_leg", 120, 10, "#8a6a8a", kind="box")
    eye = b.shape("spider_eye", 18, 18, "#ff3b3b", kind="ellipse")
    legs = [child("l%d" % i, leg, -60 if i < 4 else 60, -30 + 20 * (i % 4), rotation=(-25 + 15 * (i % 4)) *
                  (1 if i < 4 else -1)) for i in range(8)]
    spider = b.symbol("spider", {"frames": 1, "children": legs + [child("body", body, 0, 0), child("e1", eye, -20, -25),
                                                                 child("e2", eye, 20, -25)]})
    return cast_character(b, hero, spider, BOY, SPIDER,
                          {"a2": ("hurt", 60), "a3": ("grow", 105), "a4": ("win", 70), "a5": ("late", 50)})


def objects(b):
    lizard = b.shape("lizard_body", 80, 30, "#5fbf3f", line="#2f6f1f", kind="ellipse")
    tail = b.shape("lizard_tail", 30, 10, "#5fbf3f", kind="box")
    foot = b.shape("lizard_foot", 12, 22, "#2f6f1f", kind="box")
    bag = b.shape("seed_bag", 60, 76, "#c9a36b", line="#6b4a1a", r=10)
    seed = b.shape("seed", 10, 8, "#6b4a1a", kind="ellipse")
    bun = b.shape("bun", 86, 30, "#e0a040", line="#8a5a00", kind="ellipse")
    patty = b.shape("patty", 90, 18, "#6b3a1a", r=8)
    leaf = b.shape("lettuce", 92, 10, "#7ed36b", kind="box")
    return b.objects([
        [("tail", tail, -34, 6, {"rotation": 15}), ("f1", foot, -18, 18, {}), ("f2", foot, 18, 18, {}),
         ("body", lizard, 0, 0, {})],
        [("bag", bag, 0, 6, {}), ("s1", seed, -12, -4, {}), ("s2", seed, 10, 10, {}), ("s3", seed, 2, 22, {})],
        [("bottom", bun, 0, 20, {}), ("patty", patty, 0, 4, {}), ("leaf", leaf, 0, -8, {}), ("top", bun, 0, -22, {})],
    ])


def build(pkgs):
    b = LevelBuilder(77, "L77_")
    ground = b.shape("ground", 1280, 240, "#4a1410", kind="box", x=0, y=0)
    perch = b.shape("perch", 200, 24, "#2a0505", r=10)
    vulture = b.shape("vulture", 120, 90, "#3a2a2a", line="#000000", kind="ellipse")
    bowl = b.shape("bowl", 180, 50, "#8a8f99", line="#39424f", kind="ellipse")
    hound = b.shape("hound", 200, 90, "#5a1a1a", line="#1a0000", r=40)
    scene = [child("ground", ground, *at(0, 470)), child("perch", perch, *at(640, 250)),
             child("vulture", vulture, *at(640, 195)), child("hound", hound, *at(720, 520)),
             child("bowl", bowl, *at(560, 545))]
    targets = {"hit1": (SPIDER, 200, 260), "hit2": (VULTURE, 160, 140), "hit3": (HOUND, 220, 100)}
    hell_level(b, record(), cast(b), objects(b), scene, targets, SPOTS)
    pkgs[b.p.name] = b.p
