"""The story of ten animated pages ("Story_mc", shell frame 12 "Promo") and the world choice
("mainpanel_mc", shell frame 13 "Category"), with their holders and the world choice's home button."""

from qpk import box, button, caption, child, shape_symbol, text_field
from content_level_map import heart_shape, place_under_overlays

PROMO = 12
CATEGORY = 13
PAGE_FRAMES = 45
PAGE7_FRAMES = 80  # its cues fall on frames 50 and 70


def figure(p, name, body, head="#f6d5a8", scale=1.0):
    """A simple person: head, body, two legs."""
    h = shape_symbol(p, name + "_head", 56, 56, head, line="#5a3a20", kind="ellipse")
    b = shape_symbol(p, name + "_body", 70, 100, body, line="#222222", r=24)
    leg = shape_symbol(p, name + "_leg", 18, 50, "#333344", kind="box")
    return p.add(name, {"frames": 1, "mouseEnabled": False, "children": [
        child("legL", leg, -14, 70), child("legR", leg, 14, 70), child("body", b, 0, 10),
        child("head", h, 0, -68)]})


def angel(p):
    wing = shape_symbol(p, "story_wing", 70, 120, "#ffffff", line="#d0d8ff", kind="ellipse")
    halo = shape_symbol(p, "story_halo", 60, 18, "#00000000", line="#ffd84a", kind="ellipse")
    body = figure(p, "story_angel_body", "#fdf6d8")
    return p.add("story_angel", {"frames": 1, "mouseEnabled": False, "children": [
        child("wl", wing, -55, 0, rotation=-20), child("wr", wing, 55, 0, rotation=20), child("b", body),
        child("halo", halo, 0, -110)]})


def page(p, k, text_id, bg, actors, frames=PAGE_FRAMES):
    """One page: its backdrop, its actors (moving by keys from frame 2 on) and its line of text.
    Frame 1 is the still; the animation ends on the last frame."""
    kids = [child("bg", shape_symbol(p, "story_bg_%d" % k, 1280, 768, bg, kind="box", x=0, y=0))]
    kids += actors
    kids.append(child("txt", caption(p, text_id, 1100, 90, 40, "#ffffff", bold=True), 640, 110,
                      keys=[{"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 14, "alpha": 1}]))
    kids.append(child("num", text_field(p, "story_num_%d" % k, 120, 40, 26, "#ffffff", "%d / 10" % k), 640, 740))
    return p.add("story_page_%d" % k, {"frames": frames, "actions": {"1": ["stop"]}, "children": kids})


def moving(name, sym, x0, y0, x1, y1, last=PAGE_FRAMES, **extra):
    return child(name, sym, x0, y0, keys=[{"frame": 1, "x": x0, "y": y0}, {"frame": 2, "x": x0, "y": y0},
                                          {"frame": last, "x": x1, "y": y1}], **extra)


def story(pkgs):
    p = pkgs["S_HSW_panel"]
    girl = figure(p, "story_girl", "#ff7aa8")
    ang = angel(p)
    ground = shape_symbol(p, "story_ground", 1280, 160, "#4f9d4a", kind="box", x=0, y=0)
    sun = shape_symbol(p, "story_sun", 120, 120, "#ffe066", kind="ellipse")
    house = shape_symbol(p, "story_house", 200, 180, "#d9a066", line="#6b4a2a", r=6)
    pot = shape_symbol(p, "story_pot", 60, 60, "#b5542d", line="#5a2a14", r=10)
    gate = shape_symbol(p, "story_gate", 300, 440, "#2a0a0a", line="#ff5a3a", r=10)
    flame = shape_symbol(p, "story_flame", 80, 130, "#ff7a2a", kind="ellipse")
    clock = shape_symbol(p, "story_clock", 180, 180, "#ffffff", line="#222222", kind="ellipse")
    hand = shape_symbol(p, "story_hand", 10, 70, "#222222", kind="box", x=-5, y=-70)
    heart_on = heart_shape(p, "story_heart_on", "#ff3b5c", "#ffffff")
    heart_off = heart_shape(p, "story_heart_off", "#5a5a66", "#2a2a33")
    item = lambda i, c: shape_symbol(p, "story_item_%d" % i, 110, 110, c, line="#ffffff", r=20)
    last7 = PAGE7_FRAMES

    pages = [
        page(p, 1, "story_1", "#8fd3ff", [
            child("ground", ground, 0, 608), child("house", house, 1000, 520),
            moving("sun", sun, 160, 420, 160, 220),
            moving("girl", girl, -80, 520, 520, 520)]),
        page(p, 2, "story_2", "#7aa9d6", [
            child("ground", ground, 0, 608), child("house", house, 1000, 520), child("girl", girl, 520, 520),
            moving("pot", pot, 520, -60, 520, 330, rotation=0)]),
        page(p, 3, "story_3", "#b9d9ff", [
            child("ground", ground, 0, 608), child("girl", girl, 420, 520),
            moving("angel", ang, 820, -160, 820, 340)]),
        page(p, 4, "story_4", "#c9e4ff", [
            child("ground", ground, 0, 608), child("girl", girl, 420, 520), child("angel", ang, 820, 340),
            child("glow", shape_symbol(p, "story_glow", 260, 260, "#55ffee55", kind="ellipse"), 820, 340,
                  keys=[{"frame": 1, "scaleX": 0.2, "scaleY": 0.2}, {"frame": 2, "scaleX": 0.2, "scaleY": 0.2},
                        {"frame": 25, "scaleX": 1.2, "scaleY": 1.2}, {"frame": PAGE_FRAMES, "scaleX": 1,
                                                                       "scaleY": 1}])]),
        page(p, 5, "story_5", "#2b4a8b", [
            moving("i1", item(1, "#ff7a2a"), 400, 900, 400, 420),
            moving("i2", item(2, "#7ed36b"), 640, 1000, 640, 420),
            moving("i3", item(3, "#8fd3ff"), 880, 1100, 880, 420),
            child("ring", shape_symbol(p, "story_ring", 150, 150, "#00000000", line="#ffee55", r=30), 640, 420,
                  keys=[{"frame": 1, "alpha": 0}, {"frame": 30, "alpha": 0}, {"frame": PAGE_FRAMES, "alpha": 1}])]),
        page(p, 6, "story_6", "#3a2b5c", [
            child("h%d" % i, heart_on, 400 + i * 120, 420, scaleX=1.8, scaleY=1.8) for i in range(4)] + [
            child("h4", heart_on, 880, 420, scaleX=1.8, scaleY=1.8, keys=[{"frame": 1, "alpha": 1}, {"frame": 20, "alpha": 1},
                                                  {"frame": 35, "alpha": 0}]),
            child("h4off", heart_off, 880, 420, scaleX=1.8, scaleY=1.8, keys=[{"frame": 1, "alpha": 0}, {"frame": 20, "alpha": 0},
                                                     {"frame": 35, "alpha": 1}])]),
        page(p, 7, "story_7", "#1a0a10", [
            child("sky", shape_symbol(p, "story_sky7", 1280, 768, "#8fd3ff", kind="box", x=0, y=0), 0, 0,
                  keys=[{"frame": 1, "alpha": 1}, {"frame": 2, "alpha": 1}, {"frame": 45, "alpha": 0}]),
            moving("gateL", gate, 490, 400, 240, 400, last=70),
            moving("gateR", gate, 790, 400, 1040, 400, last=70),
            child("flame", flame, 640, 470, keys=[{"frame": 1, "alpha": 0, "scaleX": 0.3, "scaleY": 0.3},
                                                  {"frame": 50, "alpha": 0, "scaleX": 0.3, "scaleY": 0.3},
                                                  {"frame": 60, "alpha": 1, "scaleX": 1.6, "scaleY": 1.6},
                                                  {"frame": last7, "alpha": 1, "scaleX": 1.2, "scaleY": 1.2}])],
             frames=last7),
        page(p, 8, "story_8", "#4a0f14", [
            moving("f%d" % i, flame, 160 + i * 240, 700, 160 + i * 240, 560 - (i % 2) * 60) for i in range(5)] + [
            moving("girl", girl, 640, 760, 640, 430)]),
        page(p, 9, "story_9", "#202a44", [
            child("clock", clock, 640, 420),
            child("hand", hand, 640, 420, keys=[{"frame": 1, "rotation": 0}, {"frame": 2, "rotation": 0},
                                                {"frame": PAGE_FRAMES, "rotation": 350}])]),
        page(p, 10, "story_10", "#5a3a7a", [
            child("heaven", shape_symbol(p, "story_heaven_half", 640, 768, "#8fd3ff", kind="box", x=0, y=0), 0, 0),
            child("hell", shape_symbol(p, "story_hell_half", 640, 768, "#4a0f14", kind="box", x=0, y=0), 640, 0),
            moving("angel", ang, 320, 800, 320, 400),
            moving("girl", girl, 960, 800, 960, 440)]),
    ]
    kids = [child("a%d" % k, pages[k - 1], frames=k) for k in range(1, 11)]
    kids.append(child("skip", button(p, "btn_story_skip", "story_skip", 180, 70, fill="#d3d3d3"), 1170, 80,
                      visible=False))
    # Both buttons wait hidden until the first page's animation has run.
    kids.append(child("Next_Btn", button(p, "btn_story_next", "story_next", 220, 80), 1140, 690, visible=False))
    p.add("Story_mc", {"frames": 10, "labels": [["a%d" % k, k] for k in range(1, 11)], "children": kids})
    p.require("Story_mc", children=["a1", "Next_Btn", "skip"], labels=["a%d" % k for k in range(1, 11)])

    place_under_overlays(pkgs, child("promoMc", "holder", 0, 0, frames=PROMO))


def world_choice(pkgs):
    p = pkgs["S_HSW_panel"]

    def case(n, text_id, fill, chosen_fill, icon):
        l1 = p.add("world_icon_%d" % n, {
            "frames": 30, "actions": {"1": ["stop"]}, "mouseEnabled": False,
            "children": [child("i", icon, 0, 0, keys=[{"frame": 1, "y": 0}, {"frame": 15, "y": -18},
                                                      {"frame": 30, "y": 0}])]})
        return p.add("world_case%d" % n, {
            "frames": 2, "actions": {"1": ["stop"]}, "mouseChildren": False,
            "children": [
                child("look1", shape_symbol(p, "world_look_%d" % n, 420, 400, fill, line="#ffffff", r=40), frames=1),
                child("look2", shape_symbol(p, "world_chosen_%d" % n, 440, 420, chosen_fill, line="#ffe066",
                                            r=44), frames=2),
                child("l1", l1, 0, -50),
                child("name", caption(p, text_id, 380, 80, 56, "#ffffff", bold=True), 0, 120)]})

    halo = p.add("world_halo", {"frames": 1, "mouseEnabled": False, "children": [
        child("ring", shape_symbol(p, "world_halo_ring", 150, 44, "#00000000", line="#ffd84a", kind="ellipse"), 0,
              -60),
        child("cloud", shape_symbol(p, "world_cloud", 200, 110, "#ffffff", kind="ellipse"), 0, 20)]})
    horns = p.add("world_horns", {"frames": 1, "mouseEnabled": False, "children": [
        child("l", shape_symbol(p, "world_horn", 40, 90, "#ffb199", kind="ellipse"), -60, -40, rotation=-25),
        child("r", "world_horn", 60, -40, rotation=25),
        child("fire", shape_symbol(p, "world_fire", 160, 150, "#ff7a2a", kind="ellipse"), 0, 30)]})
    man = figure(p, "world_man", "#4f7cff")
    p.add("mainpanel_mc", {
        "frames": 1,
        "children": [
            child("title", caption(p, "world_choose", 800, 80, 52, "#ffffff", bold=True), 640, 90),
            child("case1", case(1, "map_heaven", "#3d8bff", "#6fb6ff", halo), 370, 370),
            child("case2", case(2, "map_hell", "#a02a22", "#d9432f", horns), 910, 370),
            child("man", p.add("world_man_walk", {
                "frames": 60, "mouseEnabled": False,
                "children": [child("m", man, 0, 0, keys=[{"frame": 1, "x": -60}, {"frame": 30, "x": 60},
                                                         {"frame": 60, "x": -60}])]}), 640, 640, scaleX=0.8,
                  scaleY=0.8),
            child("highlight", p.add("world_highlight", {"frames": 40})),
        ]})
    p.require("mainpanel_mc", children=["case1.l1", "case2.l1", "man", "highlight"])

    place_under_overlays(pkgs, child("MainMc", "holder", 0, 0, frames=CATEGORY))
    q = pkgs["Quorvane"]
    place_under_overlays(pkgs, child("homebtn", button(q, "btn_world_home", "home", 200, 80, fill="#8fd3ff"), 140,
                                     680, frames=CATEGORY))


def build(pkgs):
    story(pkgs)
    world_choice(pkgs)
