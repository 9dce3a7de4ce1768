"""The scene most first-world levels after 13 share: a boy stands on the left, a danger comes in from
the right, and one object from the bar saves him. A level module gives its names, its record, its
objects, the look of its danger and the frames, labels and captions of its sub-clips; this module
draws the rest."""

from qpk import box, child

from . import texts_14_20  # noqa: F401  (adds the caption texts to lang.T)
from .level_art import LevelBuilder, at, bubble, caption_clip, character_clip, keyframes, subclip

BOY = (520, 380)
DANGER_START, DANGER_NEAR = (1180, 360), (860, 360)

# The boy's voice and the success tune, shared by these levels.
SOUNDS = {
    "ohnoboy1": ("triangle", [440, 392, 330], 150, 0.3),
    "ohnoboy2": ("triangle", [415, 370, 311], 150, 0.3),
    "ohgodboy": ("triangle", [494, 440, 370], 150, 0.3),
    "ohyeah": ("sine", [392, 494, 587], 140, 0.32),
    "Boycry": ("saw", [523, 466, 415], 170, 0.3),
    "H_success": ("sine", [523, 659, 784, 1047], 130, 0.35),
}


def boy(b):
    head = b.shape("boy_head", 64, 68, "#f1c27d", line="#8a5a2a", kind="ellipse")
    shirt = b.shape("boy_shirt", 100, 140, "#4f7cff", line="#1c2a6b", r=26)
    cap = b.shape("boy_cap", 70, 24, "#f4a62a", r=10)
    return b.symbol("boy", {"frames": 1, "children": [child("shirt", shirt, 0, 60), child("head", head, 0, -40),
                                                       child("cap", cap, 0, -70)]})


def danger(b, parts):
    """The danger: (name, w, h, fill, line, kind, x, y) shapes around its centre."""
    kids = [child(n, b.shape("danger_" + n, w, h, fill, line=line, kind=kind), x, y)
            for n, w, h, fill, line, kind, x, y in parts]
    return b.symbol("danger", {"frames": 1, "children": kids})


def _keys(*points):
    """Motion keys, the first of two on one frame kept (short clips fold their steps together)."""
    seen, out = set(), []
    for p in points:
        if p[0] not in seen:
            seen.add(p[0])
            out.append(p)
    return keyframes(*out)


def _motion(role, frames, boy_sym, danger_sym):
    bx, by = BOY
    dx, dy = DANGER_NEAR
    last = frames
    if role == "intro":
        return [child("boy", boy_sym, bx, by, keys=_keys((1, bx, by), (last // 2, bx - 10, by), (last, bx, by))),
                child("danger", danger_sym, *DANGER_START,
                      keys=_keys((1, *DANGER_START), (max(2, last - 1), dx, dy)))]
    if role == "win":
        mid = max(2, last // 2)
        return [child("boy", boy_sym, bx, by, keys=_keys((1, bx, by), (mid, bx, by - 60), (min(last, mid + 10), bx, by),
                                                             (last, bx, by))),
                child("danger", danger_sym, dx, dy,
                      keys=_keys((1, dx, dy), (mid, 1360, dy - 60, {"scaleX": 0.5, "scaleY": 0.5, "alpha": 0.4}),
                                     (last, 1360, dy - 60, {"scaleX": 0.5, "scaleY": 0.5, "alpha": 0.4})))]
    # a failure or the time-out: the danger reaches the boy, who falls
    reach = max(2, last // 2)
    return [child("danger", danger_sym, dx, dy, keys=_keys((1, dx, dy), (reach, bx + 170, dy), (last, bx + 170, dy))),
            child("boy", boy_sym, bx, by, keys=_keys((1, bx, by), (reach, bx, by),
                                                         (last, bx - 50, by + 60, {"rotation": -75})))]


ROLE_BUBBLE = {"fail": "lv_oh_no", "timeout": "lv_too_late", "win": "lv_saved"}


def character(b, subs, danger_parts):
    """AnimUI from `subs`: label -> {"frames", "labels", "role", "captions": [(name, text_id, frame)],
    "bubble": frame or None}, in label order a1, a2, ..."""
    boy_sym, danger_sym = boy(b), danger(b, danger_parts)
    plate = b.shape("caption_plate", 440, 96, "#ffffff", line="#333333", r=30)
    clips = []
    for label in sorted(subs):
        s = subs[label]
        frames = s["frames"]
        kids = _motion(s["role"], frames, boy_sym, danger_sym)
        bubble_at = s.get("bubble")
        if bubble_at and s["role"] in ROLE_BUBBLE:
            kids.append(child("say", bubble(b, ROLE_BUBBLE[s["role"]]), BOY[0] - 60, 180, frames=[bubble_at, frames]))
        for i, (name, text_id, frame) in enumerate(s.get("captions", [])):
            y = 150 + 105 * i
            kids.append(child("plate_" + name, plate, 760, y, frames=[frame, frames]))
            kids.append(child(name, caption_clip(b, "%s_%s" % (label, name), text_id, 420, 90), 760, y,
                              frames=[frame, frames]))
        clips.append(subclip(b, label, frames, s["labels"], kids))
    return character_clip(b, clips)


def build_level(pkgs, number, record, drawings, danger_parts, subs, sky="#bfe3ff", ground="#cfe8b0",
                sounds=(), extra=None, slots=3):
    """One level file: the scene, the boy and his danger, the bar of `slots` objects drawn by
    `drawings(b)`, the record and the sounds the cues name. `extra(b)` gives more children of the level
    clip (a combining clip, a message), placed on the play frames."""
    b = LevelBuilder(number, "L%d_" % number)
    backdrop = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(1280, 768, sky, kind="box", x=0, y=0)})
    floor = b.shape("floor", 1280, 240, ground, kind="box", x=0, y=0)
    scene = [child("floor", floor, *at(0, 470))]
    targets = [child("man", b.zone("man_zone", 180, 280), *at(*BOY))]
    anim = character(b, subs, danger_parts)
    more = extra(b) if extra else []
    game = b.level_clip(backdrop, scene, targets, anim, extra=more, objects=b.objects(drawings(b)), slots=slots)
    b.document(game, number, False)
    b.engine_sounds()
    for name in sounds:
        b.p.sound(name, *SOUNDS[name])
    b.p.level = record
    pkgs[b.p.name] = b.p
    return b
