"""The level map: the map clip TGame1 on the shell's frame 10 ("gameselection"), the level panel
"levels_panel_mc" with its strip of 150 level buttons in 16 pages, and the heart dialogs the map opens."""

from qpk import box, button, caption, child, plain_caption, shape_symbol, text_field
from shell_packages import add_doc_child

GAME_SELECTION = 10
SCREENS = [9, 15]
PAGE_WIDTH = 1327
ROWS = (320, 490)
COLUMNS = (260, 450, 640, 830, 1020)


def page_range(p):
    """First and last level of page p (1..16)."""
    if p <= 8:
        return (p - 1) * 10 + 1, min(p * 10, 75)
    return 75 + (p - 9) * 10 + 1, 75 + min((p - 8) * 10, 75)


def place_under_overlays(pkgs, c, before="earnmc1"):
    """Places a screen's clip on the shell document below the coin shop, the hint panel and the gift,
    so that what the screen opens over itself shows above it."""
    doc = pkgs["Quorvane"].symbols["ShellDocument"]
    names = [x["name"] for x in doc["children"]]
    doc["children"].insert(names.index(before), c)
    pkgs["Quorvane"].require("ShellDocument", children=[c["name"]])


def heart_shape(p, name, fill, line):
    """A heart made of two discs and a square turned on its corner."""
    disc = shape_symbol(p, name + "_disc", 34, 34, fill, line, kind="ellipse")
    square = shape_symbol(p, name + "_sq", 34, 34, fill, kind="box")
    return p.add(name, {"frames": 1, "mouseEnabled": False, "mouseChildren": False, "children": [
        child("l", disc, -11, -6), child("r", disc, 11, -6), child("b", square, 0, 6, rotation=45)]})


def level_panel(pkgs):
    lv = pkgs["S_LEVELS_panel"]
    # The four looks of a level button: locked, open, completed, current.
    shape_symbol(lv, "lvl_look_locked", 150, 130, "#6b6f7d", line="#3b3e47", r=26)
    shape_symbol(lv, "lvl_look_open", 150, 130, "#4f7cff", line="#ffffff", r=26)
    shape_symbol(lv, "lvl_look_done", 150, 130, "#3fae5a", line="#e8ffe8", r=26)
    shape_symbol(lv, "lvl_look_current", 166, 146, "#ffb12b", line="#fff3c4", r=30)
    shape_symbol(lv, "lvl_badge_done", 40, 40, "#ffe066", line="#2e7d42", kind="ellipse")
    shape_symbol(lv, "lvl_lock_body", 54, 40, "#3b3e47", r=8)
    shape_symbol(lv, "lvl_lock_ring", 38, 44, "#00000000", line="#3b3e47", kind="ellipse")
    lv.add("lvl_lock", {"frames": 1, "mouseEnabled": False, "children": [
        child("ring", "lvl_lock_ring", 0, -16), child("body", "lvl_lock_body", 0, 8)]})
    number = text_field(lv, "lvl_number", 130, 80, 54, "#ffffff", bold=True)
    lv.add("level_btn", {
        "frames": 4, "actions": {"1": ["stop"]}, "mouseChildren": False,
        "children": [
            child("look1", "lvl_look_locked", frames=1),
            child("lock", "lvl_lock", frames=1),
            child("look2", "lvl_look_open", frames=2),
            child("look3", "lvl_look_done", frames=3),
            child("badge", "lvl_badge_done", 58, -48, frames=3),
            child("look4", "lvl_look_current", frames=4),
            child("Txt", number),
        ]})

    strip = []
    for p in range(1, 17):
        first, last = page_range(p)
        origin = (p - 1) * PAGE_WIDTH
        hdr = text_field(lv, "page_range_%d" % p, 300, 50, 34, "#ffffff", "%d – %d" % (first - (75 if p > 8 else 0),
                                                                                    last - (75 if p > 8 else 0)),
                         bold=True)
        strip.append(child("hdr%d" % p, hdr, origin + 640, 225))
        for i, n in enumerate(range(first, last + 1)):
            strip.append(child("a%d" % n, "level_btn", origin + COLUMNS[i % 5], ROWS[i // 5]))
    lv.add("lpan_sym", {"frames": 1, "children": strip})

    flame = shape_symbol(lv, "hell_flame", 70, 110, "#ff7a2a", kind="ellipse")
    lv.add("hellMc_sym", {
        "frames": 1, "shape": box(1280, 768, "#4a0f14", kind="box", x=0, y=0), "mouseEnabled": False,
        "children": [child("title", caption(lv, "map_hell", 400, 70, 52, "#ffb199", bold=True), 640, 140)]
                    + [child("f%d" % i, flame, x, 775) for i, x in enumerate((300, 520, 760, 980))]})
    lv.add("levelpanel_sym", {"frames": 1, "children": [child("hellMc", "hellMc_sym"), child("lpan", "lpan_sym")]})
    lv.add("levels_panel_mc", {"frames": 1, "children": [child("levelpanel", "levelpanel_sym")]})
    lv.require("levels_panel_mc", children=["levelpanel.hellMc", "levelpanel.lpan"]
               + ["levelpanel.lpan.a%d.Txt" % n for n in range(1, 151)])


def round_button(p, name, glyph, fill="#ffb12b", line="#7a4a00", size=100, color="#3a2100"):
    t = text_field(p, name + "_glyph", size - 20, size - 20, int(size * 0.55), color, glyph, bold=True)
    return p.add(name, {"frames": 1, "shape": box(size, size, fill, line, kind="ellipse"),
                        "mouseChildren": False, "children": [child("t", t)]})


def map_clip(pkgs):
    q = pkgs["Quorvane"]
    hearts = [child("q%d" % k, q.add("map_heart", {
        "frames": 2, "labels": [["a1", 1], ["a2", 2]], "actions": {"1": ["stop"]},
        "children": [child("broken", heart_shape(q, "heart_broken", "#5a5a66", "#2a2a33"), frames=1),
                     child("crack", shape_symbol(q, "heart_crack", 6, 40, "#1b1b22", kind="box"), 0, 2,
                           frames=1, rotation=20),
                     child("whole", heart_shape(q, "heart_whole", "#ff3b5c", "#ffffff"), frames=2)]}),
        (k - 3) * 64, 0) for k in range(1, 6)]
    q.add("LifeAnim_sym", {"frames": 1, "shape": box(350, 76, "#33000000", "#ffffff", r=38),
                           "mouseChildren": False, "children": hearts})

    coin = shape_symbol(q, "map_coin", 54, 54, "#ffd36b", line="#8a5a00", kind="ellipse")
    arrow_next = round_button(q, "map_arrow_next", ">")
    arrow_prev = round_button(q, "map_arrow_prev", "<")
    plus = round_button(q, "map_coin_plus", "+", fill="#7ed36b", line="#1f5a14", size=64)

    # The notice for a level that is not open.
    notice = q.add("map_notice", {"frames": 1, "children": [
        child("dim", "popup_dim", 640, 384), child("box", shape_symbol(q, "map_notice_box", 560, 300, "#1c2547",
                                                                       line="#9fb4ff", r=28), 640, 384),
        child("txt", caption(q, "map_locked", 480, 90, 36, "#ffffff", bold=True), 640, 340),
        child("close_btn", button(q, "btn_map_ok", "map_ok", 200, 76), 640, 460)]})

    # The map's own tutorial: three pages; page 3 points at the world switch of the world shown.
    pointer = q.add("map_tut_pointer", {"frames": 1, "mouseEnabled": False, "children": [
        child("stem", shape_symbol(q, "map_tut_stem", 16, 50, "#ffee55", kind="box"), 0, -20),
        child("tip", shape_symbol(q, "map_tut_tip", 40, 40, "#ffee55", kind="box"), 0, 8, rotation=45)]})
    tut_hint = lambda text_id: q.add("map_tut_" + text_id, {"frames": 1, "mouseEnabled": False, "children": [
        child("t", caption(q, text_id, 520, 80, 28, "#ffee55", bold=True), -160, 0),
        child("p", pointer, 220, 45)]})
    tut = q.add("map_tut", {
        "frames": 3, "actions": {"1": ["stop"]},
        "children": [
            child("dim", q.add("map_tut_dim", {"frames": 1,
                                               "shape": box(1280, 768, "#99000000", kind="box", x=0, y=0)})),
            child("box", shape_symbol(q, "map_tut_box", 840, 340, "#203060", line="#ffee55", r=30), 640, 330),
            child("t1", caption(q, "map_tut1", 780, 170, 32, "#ffffff", bold=True), 640, 280, frames=1),
            child("t2", caption(q, "map_tut2", 780, 170, 32, "#ffffff", bold=True), 640, 280, frames=2),
            child("t3", caption(q, "map_tut3", 780, 170, 32, "#ffffff", bold=True), 640, 280, frames=3),
            child("no_btn", button(q, "btn_map_tut_ok", "map_ok", 200, 76), 640, 435),
            child("a1", tut_hint("map_tut_hell"), 900, 555, frames=3),
            child("a2", tut_hint("map_tut_heaven"), 900, 555, frames=3),
        ]})

    world_btn = lambda name, text_id, fill: q.add(name, {
        "frames": 1, "shape": box(260, 86, fill, "#ffffff", r=30), "mouseChildren": False,
        "children": [child("label", caption(q, text_id, 240, 70, 32, "#ffffff", bold=True))]})
    children = [
        child("heaven_title", caption(q, "map_heaven", 400, 70, 52, "#ffffff", bold=True), 640, 140),
        child("levelmc", "holder"),
        child("LifeAnim", "LifeAnim_sym", 640, 60),
        child("coinIcon", coin, 1010, 60),
        child("cointxt", text_field(q, "map_coins", 130, 56, 40, "#ffe066", bold=True, align="left"), 1110, 60),
        child("coinT", plus, 1215, 60),
        child("pre", arrow_prev, 65, 405),
        child("nxt", arrow_next, 1215, 405),
        child("Homebtn", button(q, "btn_map_home", "home", 200, 80, fill="#8fd3ff"), 140, 680),
        child("crrentBtn", button(q, "btn_map_current", "map_current", 300, 80, fill="#ffe066"), 640, 680),
        # Only HellBtn is ever hidden: it lies over HeavenBtn, so each world reaches only the other.
        child("HeavenBtn", world_btn("map_to_heaven", "map_heaven", "#3d8bff"), 1120, 680),
        child("HellBtn", world_btn("map_to_hell", "map_hell", "#c0392b"), 1120, 680),
        child("popup", notice, visible=False),
        child("Tut", tut, visible=False),
    ]
    q.add("TGame1_sym", {
        "frames": 3, "actions": {"1": ["stop"]},
        "shape": box(1280, 768, "#6fb6ff", kind="box", x=0, y=0),
        "children": children})
    q.require("TGame1_sym", children=["levelmc", "LifeAnim.q1", "LifeAnim.q2", "LifeAnim.q3", "LifeAnim.q4",
                                      "LifeAnim.q5", "cointxt", "coinT", "nxt", "pre", "crrentBtn", "HellBtn",
                                      "HeavenBtn", "Homebtn", "popup.close_btn", "Tut.no_btn"])
    q.require("map_tut", children=["no_btn"])
    place_under_overlays(pkgs, child("TGame1", "TGame1_sym", 0, 0, frames=GAME_SELECTION))


def heart_dialogs(pkgs):
    """The heart dialogs the map and a level open: hidden, everything on frame 1, so that a visit of
    frame 2 makes their captions anew in the current language."""
    q = pkgs["Quorvane"]
    doc = q.symbols["ShellDocument"]
    placed = {c["name"] for c in doc["children"]}
    close = q.add("heart_close", {"frames": 1, "shape": box(70, 70, "#ff6b6b", "#ffffff", kind="ellipse"),
                                  "mouseChildren": False,
                                  "children": [child("t", text_field(q, "heart_close_x", 50, 50, 36, "#ffffff", "X",
                                                                     bold=True))]})
    heart = heart_shape(q, "heart_big", "#ff3b5c", "#ffffff")
    coin = shape_symbol(q, "dialog_coin", 48, 48, "#ffd36b", line="#8a5a00", kind="ellipse")

    def dialog(name, w, h, fill, line, kids, frames_kids=1):
        sym = q.add(name, {
            "frames": 2, "behaviour": "ScriptedClip", "params": {"f1": "stop hide", "f2": "back"},
            "children": [child("dim", "popup_dim", frames=frames_kids),
                         child("box", shape_symbol(q, name + "_box", w, h, fill, line=line, r=28),
                               frames=frames_kids)]
                        + [dict(k, frames=[1, 1]) for k in kids]})
        return sym

    syms = {
        "AskStore": dialog("AskStore_sym", 640, 380, "#1f3b2f", "#b3ffc7", [
            child("heart", heart, 0, -120, scaleX=1.6, scaleY=1.6),
            child("txt", caption(q, "heart_ask", 560, 90, 34, "#ffffff", bold=True), 0, -30),
            child("coin", coin, -50, 50),
            child("cointxt", text_field(q, "dialog_coin_txt", 120, 50, 36, "#ffe066", bold=True, align="left"), 40, 50),
            child("Btn", button(q, "btn_heart_yes", "yes", 200, 76), -120, 130),
            child("Cls_Btn", button(q, "btn_heart_no", "no", 200, 76, fill="#d3d3d3"), 120, 130)]),
        "Store_ConfirmPanel": dialog("Store_ConfirmPanel_sym", 640, 340, "#3b1f2f", "#ffb3c7", [
            child("txt", caption(q, "heart_no_coins", 560, 120, 34, "#ffffff", bold=True), 0, -40),
            child("storeBtn", button(q, "btn_heart_shop", "heart_shop", 240, 80), 0, 100),
            child("btnClose", close, 300, -150)]),
        "AlreadyFilled": dialog("AlreadyFilled_sym", 560, 220, "#1c2547", "#9fb4ff", [
            child("heart", heart, 0, -50, scaleX=1.4, scaleY=1.4),
            child("txt", caption(q, "heart_full", 500, 70, 34, "#ffffff", bold=True), 0, 50)]),
        "Enter_lifePanel": dialog("Enter_lifePanel_sym", 720, 480, "#2a203a", "#d9b6ff", [
            child("heart", heart_shape(q, "heart_big_broken", "#5a5a66", "#2a2a33"), 0, -170, scaleX=1.6,
                  scaleY=1.6),
            child("txt", caption(q, "heart_none", 600, 70, 40, "#ffffff", bold=True), 0, -90),
            child("storeBtn", button(q, "btn_heart_buy", "heart_buy", 420, 76), 0, 0),
            child("adBtn", button(q, "btn_heart_video", "heart_video", 420, 76, fill="#8fd3ff"), 0, 95),
            child("ResetBtn", button(q, "btn_heart_reset", "heart_reset", 420, 76, fill="#d3d3d3"), 0, 190),
            child("btnClose", close, 330, -210),
            child("pros1", q.add("heart_spinner", {
                "frames": 20, "actions": {"1": ["stop"]}, "mouseEnabled": False,
                "children": [child("dot", shape_symbol(q, "heart_spinner_dot", 24, 24, "#ffffff", kind="ellipse"),
                                   0, -40, keys=[{"frame": 1, "x": 0, "y": -40}, {"frame": 6, "x": 40, "y": 0},
                                                 {"frame": 11, "x": 0, "y": 40}, {"frame": 16, "x": -40, "y": 0},
                                                 {"frame": 20, "x": 0, "y": -40}])]}), 0, 95, visible=False)]),
    }
    for name, sym in syms.items():
        if name not in placed:
            add_doc_child(pkgs, child(name, sym, 640, 384, frames=SCREENS, visible=False), layer="popup")
    q.require("AskStore_sym", children=["cointxt", "Btn", "Cls_Btn"])
    q.require("Store_ConfirmPanel_sym", children=["storeBtn", "btnClose"])
    q.require("Enter_lifePanel_sym", children=["storeBtn", "adBtn", "ResetBtn", "btnClose", "pros1"])


def build(pkgs):
    level_panel(pkgs)
    map_clip(pkgs)
    heart_dialogs(pkgs)
