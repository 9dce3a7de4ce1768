"""What every level file is built of: the document with its controller, the level clip with its state
labels and containers, the inventory bar, the countdown panel, the forbidden zones and the drag area.
A level module adds its scene, its character clip and its record.

Coordinates are the stage's (1280 x 768). The inventory bar's row lies at y 0 of the bar `mcContent`
(the engine shows the bar at y 0 and hides it at y 200, and the booster sends a slot down to y 300), so
the level clip is placed with its origin on that row, BAR_Y below the top of the stage, and every other
child of it is placed BAR_Y higher."""

import lang
from qpk import Package, box, caption, child, plain_caption, shape_symbol, text_field

W, H = 1280, 768
BAR_Y = 690
STATES = [["add", 1], ["start", 2], ["game", 3], ["main1", 4], ["zoom1", 5], ["cong", 6], ["empty", 7]]
PLAY = [3, 6]  # game .. cong: the scene's frames; empty holds none of it
CONTAINERS = ["mcGamePlayUiContainer", "Lmc", "TryMc", "TimeMc", "Fmc", "Smc", "congUI"]
SLOT_X = [480, 640, 800, 960]


def at(x, y):
    """A stage point as a position inside the level clip."""
    return x, y - BAR_Y


def keyframes(*points):
    """Motion keys from (frame, x, y, extra...) tuples in stage coordinates."""
    out = []
    for frame, x, y, *extra in points:
        k = {"frame": frame, "x": x, "y": y}
        if extra:
            k.update(extra[0])
        out.append(k)
    return out


class LevelBuilder:
    def __init__(self, number, prefix):
        self.number = number
        self.prefix = prefix
        self.p = Package("QRV_%d" % number, document=prefix + "doc")

    def name(self, n):
        return self.prefix + n

    def shape(self, n, w, h, fill, line=None, kind="roundbox", r=18, **extra):
        return shape_symbol(self.p, self.name(n), w, h, fill, line=line, kind=kind, r=r, **extra)

    def symbol(self, n, sym):
        return self.p.add(self.name(n), sym)

    def zone(self, n, w, h):
        """An area the engine tests overlaps with: drawn by nothing, taking no press."""
        return self.p.add(self.name(n), {"frames": 1, "shape": box(w, h, "#00000000"), "mouseEnabled": False})

    def countdown_panel(self):
        track = self.shape("bar_track", 184, 18, "#30000000", kind="box", x=0, y=-9)
        fill = self.shape("bar_fill", 180, 14, "#7ed36b", kind="box", x=0, y=-7)
        release = self.symbol("Release_btn", {
            "frames": 180, "actions": {"1": ["stop"]},
            "children": [child("track", track, -92, 0),
                         child("fill", fill, -90, 0, keys=[{"frame": 1, "x": -90, "y": 0, "scaleX": 1},
                                                           {"frame": 180, "x": -90, "y": 0, "scaleX": 0.01}])]})
        plate = self.shape("stillo_plate", 220, 96, "#1c2547", line="#ffd36b", r=20)
        secs = text_field(self.p, self.name("stillo_txt"), 180, 50, 36, "#ffd36b", "180", bold=True)
        n = 12

        def grow(x, y):
            return [{"frame": 1, "x": x, "y": y, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0},
                    {"frame": n, "x": x, "y": y, "scaleX": 1, "scaleY": 1, "alpha": 1}]
        return self.symbol("Stillo_panel", {
            "frames": n, "labels": [["a1", 1], ["a2", n]], "actions": {"1": ["stop"]},
            "children": [child("plate", plate, 0, 0, keys=grow(0, 0)),
                         child("Txt", secs, 0, -16, keys=grow(0, -16)),
                         child("Release_btn", release, 0, 28, keys=grow(0, 28))]})

    def inventory(self, obj_symbol, slots):
        bar_plate = self.shape("bar_plate", 140 + 160 * slots, 150, "#cc1c2547", line="#9fb4ff", r=30)
        slot_bg = self.shape("slot", 136, 122, "#3b5fa8", line="#c8d4ff", r=22)
        mid = (SLOT_X[0] + SLOT_X[slots - 1]) / 2
        children = [child("plate", bar_plate, mid, 0)]
        children += [child("imc%d" % k, slot_bg, SLOT_X[k - 1], 0) for k in range(1, slots + 1)]
        children += [child("i%d" % k, obj_symbol, SLOT_X[k - 1], 0) for k in range(1, slots + 1)]
        return self.symbol("mcContent", {"frames": 1, "children": children})

    def objects(self, drawings):
        """The inventory object: frame k draws object k (its identity wherever it is dragged)."""
        children = []
        for k, parts in enumerate(drawings, start=1):
            for i, (n, sym, x, y, extra) in enumerate(parts):
                children.append(child("o%d_%s" % (k, n), sym, x, y, frames=[k, k], **extra))
        return self.symbol("obj", {"frames": len(drawings), "actions": {"1": ["stop"]}, "children": children,
                                   "shape": box(104, 104, "#00000000")})

    def level_clip(self, backdrop, scene, targets, anim, extra=(), tutorial=None, glow=None, slots=3,
                   objects=None):
        """The level clip: backdrop on every frame (so that the hand-over finds the stage's height), the
        scene and its zones on the play frames, then the bar, the countdown and the panel containers."""
        kids = [child("bg", backdrop, *at(0, 0), frames=[1, 7])]
        kids += [dict(c, frames=PLAY) for c in scene]
        kids.append(child("DragMc", self.zone("drag_area", W, H - 96), *at(W / 2, 96 + (H - 96) / 2), frames=PLAY))
        hot = self.shape("hot_zone", 110, 110, "#66e8344e", line="#e8344e", r=24, mouseEnabled=False)
        for i, (x, y) in enumerate([(70, 160), (1210, 160), (70, 590), (1210, 590)], start=1):
            kids.append(child("H%d" % i, hot, *at(x, y), frames=PLAY))
        kids += [dict(c, frames=PLAY) for c in targets]
        kids.append(child("AnimUI", anim, *at(0, 0), frames=PLAY))
        if glow:  # above the characters, so that a spot is seen wherever it lies; it takes no press
            kids.append(child("Glow", glow, *at(0, 0), frames=PLAY))
        kids += [dict(c, frames=PLAY) for c in extra]
        kids.append(child("mcContent", self.inventory(objects, slots), 0, 0, frames=PLAY))
        kids.append(child("Stillo_panel", self.countdown_panel(), *at(1130, 160), frames=PLAY, visible=False))
        holder = self.symbol("holder", {"frames": 1})
        for n in CONTAINERS:
            if n == "Smc" and tutorial:
                kids.append(child("Tutorial", tutorial, *at(0, 0), frames=PLAY))
            kids.append(child(n, holder, *at(0, 0), frames=PLAY))
        return self.symbol("gameMc", {"frames": 7, "labels": STATES, "actions": {"1": ["stop"]}, "children": kids})

    def document(self, game_clip, walk, perspective):
        controller = self.p.add("StilloMc_%d" % self.number, {
            "frames": 1, "behaviour": "LevelController",
            "children": [child("gameMc", game_clip, 0, BAR_Y)]})
        self.symbol("doc", {"frames": 1, "behaviour": "LevelDocument",
                            "params": {"walkNumber": walk, "perspective": perspective},
                            "children": [child("gamecontainer", controller, 0, 0)]})

    def engine_sounds(self):
        s = self.p.sound
        s("clicknew1", "square", [880], 50, 0.25)
        s("Booster", "sine", [523, 784, 1047], 80, 0.35)
        s("failure", "saw", [330, 262, 196], 200, 0.3)
        s("lose", "saw", [262, 220, 175, 131], 260, 0.3)
        s("last_Timer", "square", [988, 988, 988], 90, 0.3)
        s("Heaven_Stillo", "triangle", [523, 659, 784], 120, 0.3)


def character_clip(b, subclips):
    """AnimUI: frame k labelled a<k>, holding the sub-clip a<k>."""
    labels = [["a%d" % k, k] for k in range(1, len(subclips) + 1)]
    children = [child("a%d" % k, sym, 0, 0, frames=[k, k]) for k, sym in enumerate(subclips, start=1)]
    return b.symbol("AnimUI", {"frames": len(subclips), "labels": labels, "actions": {"1": ["stop"]},
                               "children": children})


def subclip(b, name, frames, labels, children):
    return b.symbol(name, {"frames": frames, "labels": labels, "children": children})


def names_table(by_language, keys):
    """The 25 name tables in the order of the language list."""
    return [list(by_language[k]) for k in keys]


def bubble(b, text_id):
    """A speech bubble with a self-localising caption; it never takes the pointer."""
    plate = b.shape("bubble", 300, 80, "#ffffff", line="#333333", r=30)
    return b.symbol("bubble_" + text_id, {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                                          "children": [child("plate", plate, 0, 0),
                                                       child("t", caption(b.p, text_id, 280, 70, 40, "#222222", True))]})


# ---- The first world's scenes: a threat closes in on the young woman; the right object saves her.

WOMAN = (640, 360)     # where the young woman stands (stage), and the drop target `man` with her
THREAT_NEAR = (900, 420)
BUBBLE_Y = 160        # the speech bubbles' centre, 80 high: above the drop zone `man`, which they would hide


def young_woman(b, dress="#e86aa6", hair="#6b3a1a"):
    head = b.shape("head", 70, 76, "#f1c27d", line="#8a5a2a", kind="ellipse")
    hair_s = b.shape("hair", 84, 46, hair, kind="ellipse")
    dress_s = b.shape("dress", 120, 170, dress, line="#39424f", r=36)
    return b.symbol("woman", {"frames": 1, "children": [child("dress", dress_s, 0, 60), child("hair", hair_s, 0, -62),
                                                         child("head", head, 0, -44)]})


def woman_scenes(b, woman, threat, lengths, labels, props, threat_from=(1160, 420)):
    """The five sub-clips of AnimUI: a1 the intro (the threat comes near, she calls for help), a2 and a3
    the failure reactions, a4 the rescue, a5 the time-out. lengths: frames of a1..a5; labels: the inner
    labels of each (a1's include a1, a2 and a3, its waiting pose on its last frame); props: the drawing of
    the object each of a2, a3 and a4 shows beside her."""
    help_b, oh_no, saved, late = (bubble(b, t) for t in ("lv_help", "lv_oh_no", "lv_saved", "lv_too_late"))
    glow = b.shape("glow", 300, 300, "#557ed36b", kind="ellipse")
    wx, wy = WOMAN
    nx, ny = THREAT_NEAR
    n1, n2, n3, n4, n5 = lengths
    say_at = dict(labels[0]).get("a", 15)
    intro = subclip(b, "a1", n1, labels[0], [
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (n1 // 2, wx - 10, wy), (n1 - 1, wx, wy))),
        child("threat", threat, *threat_from, keys=keyframes((1, *threat_from), (n1 - 1, nx, ny))),
        child("say", help_b, wx, BUBBLE_Y, frames=[say_at, n1 - 1]),
    ])

    def failure(name, n, prop):
        return subclip(b, name, n, labels[int(name[1]) - 1], [
            child("prop", prop, wx + 110, wy, frames=[1, max(2, n // 2)]),
            child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (n // 3, wx, wy),
                                                           (n - 1, wx - 40, wy + 60, {"rotation": -70}))),
            child("threat", threat, nx, ny, keys=keyframes((1, nx, ny), (n - 1, wx + 140, ny,
                                                                       {"scaleX": 1.2, "scaleY": 1.2}))),
            child("say", oh_no, wx, BUBBLE_Y, frames=[max(2, n // 4), n]),
        ])
    rescue = subclip(b, "a4", n4, labels[3], [
        child("glow", glow, wx, wy, frames=[n4 // 4, n4], keys=keyframes((n4 // 4, wx, wy, {"scaleX": 0.2, "scaleY": 0.2}),
                                                                           (n4 // 2, wx, wy, {"scaleX": 1, "scaleY": 1}))),
        child("prop", props[2], wx + 110, wy, keys=keyframes((1, wx + 110, wy), (n4 // 3, nx - 60, ny))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (n4 // 2, wx, wy - 50), (n4 - 1, wx, wy))),
        child("threat", threat, nx, ny, keys=keyframes((1, nx, ny), (n4 // 3, nx, ny),
                                                       (n4 * 2 // 3, nx + 80, ny + 30,
                                                        {"scaleX": 0.4, "scaleY": 0.4, "alpha": 0.2}))),
        child("say", saved, wx, BUBBLE_Y, frames=[n4 // 3, n4]),
    ])
    timeout = subclip(b, "a5", n5, labels[4], [
        child("threat", threat, nx, ny, keys=keyframes((1, nx, ny), (n5 // 2, wx + 90, ny))),
        child("woman", woman, wx, wy, keys=keyframes((1, wx, wy), (n5 // 2, wx, wy),
                                                     (n5 - 1, wx - 60, wy + 80, {"rotation": -90}))),
        child("say", late, wx, BUBBLE_Y, frames=[2, n5]),
    ])
    return character_clip(b, [intro, failure("a2", n2, props[0]), failure("a3", n3, props[1]), rescue, timeout])


def caption_clip(b, n, text_id, w=460, h=80, size=30, color="#222222"):
    """A caption that a caption cue sets: one frame per language key, labelled with the key as the
    language table spells it, resting on its first frame until the cue sends it to the player's."""
    return plain_caption(b.p, b.name(n), text_id, w, h, size, color)


def young_boy(b):
    """The boy of the first world's boy levels, one symbol."""
    return boy(b, "#4f7cff", "#1c2a6b", cap="#e8344e")


# The voices of the characters, the same tune in every level that names them.
VOICES = {
    "ohno": ("triangle", [700, 560, 470], 150, 0.3),
    "help": ("sine", [880, 660, 880, 660], 140, 0.35),
    "Girlcry": ("saw", [700, 600, 500], 160, 0.3),
    "ohnoGirl": ("triangle", [660, 520, 440], 150, 0.3),
    "ohgodgirl": ("triangle", [740, 590, 740, 470], 130, 0.3),
    "ohnoboy1": ("triangle", [440, 392, 330], 150, 0.3),
    "ohnoboy2": ("triangle", [494, 415, 349], 150, 0.3),
    "ohgodboy": ("triangle", [494, 440, 370], 150, 0.3),
    "Boycry": ("saw", [392, 330, 262], 170, 0.3),
    "H_success": ("sine", [523, 659, 784, 1047], 130, 0.35),
}


def first_world_level(b, pkgs, record, anim, objects, sky="#bfe3ff", ground="#e7d3b0", scene=(), walk=None):
    """The rest of a first-world level file: backdrop, ground, the drop target on the woman, the level
    clip, the document (the cut-scenes are 3D motion clips), the sounds its record names, the record."""
    backdrop = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(W, H, sky, kind="box", x=0, y=0)})
    floor = b.shape("floor", W, 220, ground, kind="box", x=0, y=0)
    targets = [child("man", b.zone("man_zone", 200, 300), *at(*WOMAN))]
    game = b.level_clip(backdrop, [child("floor", floor, *at(0, 470))] + list(scene), targets, anim,
                        objects=objects)
    b.document(game, walk if walk is not None else b.number, True)
    b.engine_sounds()
    wanted = {c["sound"] for cues in record["cueTable"].values() for c in cues if "sound" in c}
    wanted |= {record.get("variants", {}).get("timeoutCry", "")} - {""}
    for name in sorted(wanted):
        b.p.sound(name, *VOICES[name])
    b.p.level = record
    pkgs[b.p.name] = b.p


def voices(b, *names):
    """The level's cue sounds, by the names its record plays."""
    for n in names:
        b.p.sound(n, *VOICES[n])


def first_world_record(level, names, outcomes, cues, variants=None):
    """The record of a first-world level of three objects, all dropped on `man`: `outcomes` lists
    (object frame, character label) in the order the drop tests them; a4 is the success."""
    return {
        "level": level,
        "world": 1,
        "strInventoryObject": names_table(names, lang.KEYS),
        "slotCount": 3,
        "dropRules": [{"frame": f, "target": "man", "outcome": o} for f, o in outcomes],
        "winLabel": "a4",
        "cueTable": cues,
        "variants": variants or {},
    }


def second_world_record(level, names, rules, cues, spots, variants, slots=3, win="a4", merge=None):
    """The record of a second-world level: `rules` lists (object frame, target, character label) in the
    order the drop tests them; `spots` is the glow-spot table; `merge` the combining rule, if any."""
    rec = {
        "level": level,
        "world": 2,
        "strInventoryObject": names_table(names, lang.KEYS),
        "slotCount": slots,
        "dropRules": [{"frame": f, "target": t, "outcome": o} for f, t, o in rules],
        "winLabel": win,
        "cueTable": cues,
        "glowSpots": spots,
    }
    if merge is not None:
        rec["mergeRule"] = merge
    rec["variants"] = variants
    return rec


def finish(b, pkgs, game, walk, perspective, record, *voice_names):
    """The document around the level clip, the engine's and the level's sounds, and the record."""
    b.document(game, walk, perspective)
    b.engine_sounds()
    voices(b, *voice_names)
    b.p.level = record
    pkgs[b.p.name] = b.p


# The second world's levels share these: the glow-spot layer, the character's cries and a cast of two
# (the one in danger and what threatens it) whose reactions differ only by their timing.

HELL_SOUNDS = dict(VOICES, **{
    "Hell_soul": ("sine", [196, 262, 330, 392], 180, 0.35),
    "ohyeah": ("saw", [330, 294, 262], 160, 0.3),
    "oh yeah": ("saw", [349, 311, 262], 160, 0.3),
})


def cue_sounds(b, record):
    """Every sound the record's cues name, beside the engine's own."""
    b.engine_sounds()
    for cues in record["cueTable"].values():
        for cue in cues:
            steps = [cue] + [s for s in cue.get("steps", []) if isinstance(s, dict)]
            for name in (s["sound"] for s in steps if "sound" in s):
                b.p.sound(name, *HELL_SOUNDS[name])


def glow_layer(b, spots):
    """`Glow` with one spot per entry of {number: stage point}: still on frame 1, pulsing from frame 2,
    each holding its hidden `wrong` mark. The layer takes no press."""
    dark = b.shape("spot_dark", 90, 90, "#33ffd36b", line="#66ffd36b", kind="ellipse")
    lit = b.shape("spot_lit", 90, 90, "#aaffe066", line="#ffffff", kind="ellipse")
    cross = b.p.add(b.name("wrong_mark"), {"frames": 1, "mouseEnabled": False, "text": {
        "x": -40, "y": -40, "w": 80, "h": 80, "size": 70, "color": "#ff2020", "bold": True, "field": True,
        "value": "X"}})
    spot = b.symbol("spot", {
        "frames": 12, "actions": {"1": ["stop"], "12": [{"gotoAndPlay": 2}]}, "mouseEnabled": False,
        "mouseChildren": False,
        "children": [child("dark", dark, 0, 0, frames=[1, 1]),
                     child("lit", lit, 0, 0, frames=[2, 12],
                           keys=[{"frame": 2, "scaleX": 0.8, "scaleY": 0.8}, {"frame": 7, "scaleX": 1, "scaleY": 1},
                                 {"frame": 12, "scaleX": 0.8, "scaleY": 0.8}]),
                     child("wrong", cross, 0, 0, visible=False)]})
    return b.symbol("Glow", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                             "children": [child("glow%d" % n, spot, x, y) for n, (x, y) in sorted(spots.items())]})


def cast_character(b, hero, threat, hero_at, threat_at, outcomes, intro_cue=None, inner_labels=None):
    """AnimUI for a scene of two: `hero` at its place, `threat` gliding in from the right during the
    intro. `outcomes` maps a2..a5 to (kind, frames): "win" (the threat flees, the hero jumps), "hurt" (the
    hero staggers and falls), "grow" (the threat swells over the hero) or "late" (the threat reaches
    the hero). With `intro_cue` the intro carries the inner label a at that frame; `inner_labels` maps a
    sub-clip to its inner labels ([[name, frame], ...]) for the label-bound cues."""
    oh_no, saved, late = (bubble(b, t) for t in ("lv_oh_no", "lv_saved", "lv_too_late"))
    hx, hy = hero_at
    tx, ty = threat_at
    labels = [["a1", 1], ["a2", 40], ["a3", 41]]
    if intro_cue:
        labels.insert(1, ["a", intro_cue])
    clips = [subclip(b, "a1", 41, labels, [
        child("hero", hero, hx, hy),
        child("threat", threat, 1200, ty, keys=keyframes((1, 1200, ty), (40, tx, ty))),
    ])]
    for name in ("a2", "a3", "a4", "a5"):
        kind, n = outcomes[name]
        q = n // 4
        if kind == "win":
            kids = [child("hero", hero, hx, hy, keys=keyframes((1, hx, hy), (2 * q, hx, hy), (2 * q + 8, hx, hy - 60),
                                                               (2 * q + 16, hx, hy), (n, hx, hy))),
                    child("threat", threat, tx, ty, keys=keyframes((1, tx, ty), (q, tx + 20, ty, {"rotation": 10}),
                                                                   (3 * q, 1380, ty - 80, {"scaleX": 0.5, "scaleY": 0.5,
                                                                                           "rotation": 40}))),
                    child("say", saved, hx, 170, frames=[2 * q, n])]
        elif kind == "hurt":
            kids = [child("hero", hero, hx, hy, keys=keyframes((1, hx, hy), (q, hx - 10, hy), (2 * q, hx + 10, hy),
                                                               (3 * q, hx - 40, hy + 50, {"rotation": -60}))),
                    child("threat", threat, tx, ty),
                    child("say", oh_no, hx, 170, frames=[q, n])]
        elif kind == "grow":
            kids = [child("hero", hero, hx, hy, keys=keyframes((1, hx, hy), (3 * q, hx, hy + 20, {"rotation": 15}))),
                    child("threat", threat, tx, ty, keys=keyframes((1, tx, ty), (3 * q, tx - 80, ty,
                                                                                 {"scaleX": 1.4, "scaleY": 1.4}))),
                    child("say", oh_no, hx, 170, frames=[q, n])]
        else:
            kids = [child("threat", threat, tx, ty, keys=keyframes((1, tx, ty), (2 * q, hx + 150, ty))),
                    child("hero", hero, hx, hy, keys=keyframes((1, hx, hy), (2 * q, hx, hy),
                                                               (3 * q, hx - 40, hy + 60, {"rotation": -80}))),
                    child("say", late, hx, 170, frames=[q, n])]
        clips.append(subclip(b, name, n, (inner_labels or {}).get(name, []), kids))
    return character_clip(b, clips)


def hell_level(b, record, cast, objects, scene, targets, spots, backdrop="#3a0a0a", walk=None, slots=3, extra=()):
    """A second-world level file: backdrop, scene, target zones {name: (stage point, w, h)}, the cast's
    AnimUI, the glow spots, the objects in their `slots`, the `extra` play-frame children and every cue
    sound."""
    back = b.p.add(b.name("backdrop"), {"frames": 1, "shape": box(W, H, backdrop, kind="box", x=0, y=0)})
    zones = [child(name, b.zone(name + "_zone", w, h), *at(*p)) for name, (p, w, h) in sorted(targets.items())]
    game = b.level_clip(back, scene, zones, cast, glow=glow_layer(b, spots), objects=objects, slots=slots,
                        extra=extra)
    b.document(game, walk or record["level"], False)
    cue_sounds(b, record)
    b.p.level = record


def boy(b, shirt, line, cap=None):
    """The boy in danger: a head over a shirt of the level's colours, with a cap when one is given."""
    head = b.shape("boy_head", 64, 68, "#f1c27d", line="#8a5a2a", kind="ellipse")
    body = b.shape("boy_shirt", 100, 140, shirt, line=line, r=26)
    kids = [child("shirt", body, 0, 60), child("head", head, 0, -40)]
    if cap:
        kids.append(child("cap", b.shape("boy_cap", 70, 24, cap, r=10), 0, -70))
    return b.symbol("boy", {"frames": 1, "children": kids})


def label_outcomes(b, cues):
    """For the levels that bind their outcome steps by inner labels: gives each named sub-clip of the
    cast the labels a1 (its first frame), a (the cue, at the frame given; none when None) and a2 (its
    last frame, where the outcome ends)."""
    for name, cue_at in cues.items():
        sym = b.p.symbols[b.name(name)]
        labels = [["a1", 1]] + ([["a", cue_at]] if cue_at else []) + [["a2", sym["frames"]]]
        sym["labels"] = labels


def hell_merge_level(b, record, cast, objects, scene, targets, spots, extra, backdrop="#3a0a0a"):
    """A second-world level file of four slots whose parts combine: hell_level's file with the extra
    children of the combining (Obj_Merge, combinedobject, a second character clip...) on the play
    frames."""
    hell_level(b, record, cast, objects, scene, targets, spots, backdrop, slots=4, extra=extra)


def combining_clips(b, merge_at, message_at, spark_fill="#ccffffff", spark_line="#ffd36b", frames=30,
                    text_id="l19_combine"):
    """The two clips of a level whose parts combine: `Obj_Merge` (resting on frame 1, the combining
    from frame 2 on) and the combine-first message `combinedobject` with its caption clip `txt2`, both
    taking no press, placed at stage points."""
    spark = b.shape("merge_spark", 160, 160, spark_fill, line=spark_line, kind="ellipse")
    merge = b.symbol("Obj_Merge", {
        "frames": frames, "actions": {"1": ["stop"]}, "mouseEnabled": False, "mouseChildren": False,
        "children": [child("spark", spark, 0, 0, frames=[2, frames],
                           keys=[{"frame": 2, "scaleX": 0.2, "scaleY": 0.2, "alpha": 1},
                                 {"frame": frames, "scaleX": 1.2, "scaleY": 1.2, "alpha": 0.2}])]})
    plate = b.shape("message_plate", 560, 110, "#fff7d6", line="#8a5a00", r=30)
    message = b.symbol("combinedobject", {
        "frames": 1, "mouseEnabled": False, "mouseChildren": False,
        "children": [child("plate", plate, 0, 0),
                     child("txt2", caption_clip(b, "txt2_combine", text_id, 520, 90, 30), 0, 0)]})
    return [child("Obj_Merge", merge, *at(*merge_at)), child("combinedobject", message, *at(*message_at))]


# Tools that several second-world levels put in the bar, as parts for LevelBuilder.objects.

def plier_parts(b, grip="#ff9a1f", grip_line="#7a3a00"):
    """A cutting plier: two grips of the level's colour and two steel jaws."""
    arm = b.shape("plier_arm", 12, 70, grip, line=grip_line, r=6)
    jaw = b.shape("plier_jaw", 14, 34, "#8a8f99", line="#39424f", r=4)
    return [("a1", arm, -12, 18, {"rotation": -12}), ("a2", arm, 12, 18, {"rotation": 12}),
            ("j1", jaw, -5, -30, {"rotation": 8}), ("j2", jaw, 5, -30, {"rotation": -8})]


def spanner_parts(b):
    """A spanner: a steel shaft with its open head."""
    shaft = b.shape("spanner_shaft", 16, 80, "#c0c8d8", line="#39424f", kind="box")
    head = b.shape("spanner_head", 40, 30, "#c0c8d8", line="#39424f", r=10)
    return [("shaft", shaft, 0, 8, {"rotation": 30}), ("head", head, 22, -34, {"rotation": 30})]


def companion_clip(b, fill="#c9a36b", line="#6b4a1a"):
    """AnimUI2, the animal beside the hero that the booster calms: sitting (frame 1, its sub-clip
    resting at a3) or restless (frame 2). It takes no press."""
    body = b.shape("pet_body", 90, 60, fill, line=line, r=24)
    head = b.shape("pet_head", 50, 46, fill, line=line, r=16)
    ear = b.shape("pet_ear", 16, 30, line, r=8)
    sit = subclip(b, "pet_a1", 41, [["a1", 1], ["a3", 41]], [
        child("body", body, 0, 0), child("head", head, 40, -40, keys=[{"frame": 1, "x": 40, "y": -40},
                                                                       {"frame": 20, "x": 44, "y": -46},
                                                                       {"frame": 41, "x": 40, "y": -40}]),
        child("ear", ear, 50, -60)])
    b.p.symbols[b.name("pet_a1")]["actions"] = {"41": ["stop"]}
    restless = subclip(b, "pet_a2", 20, [], [child("body", body, 0, 0), child("head", head, 46, -56),
                                            child("ear", ear, 56, -80, rotation=30)])
    return b.symbol("AnimUI2", {"frames": 2, "actions": {"1": ["stop"]}, "mouseEnabled": False,
                                "mouseChildren": False,
                                "children": [child("a1", sit, 0, 0, frames=[1, 1]),
                                             child("a2", restless, 0, 0, frames=[2, 2])]})
