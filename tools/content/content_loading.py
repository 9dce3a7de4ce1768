"""The loading page ("load_mc"), its bars, the help panel and the level reward panel on the shell's
frame 11 ("game page")."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
from qpk import box, button, caption, child, plain_caption, shape_symbol, text_field
from shell_packages import add_doc_child

GAME_PAGE = 11


def build(pkgs):
    lv = pkgs["S_LEVELS_panel"]

    # The animated figure: its nested clips play and stop with it.
    eye = lv.add("god_eye", {"frames": 12, "shape": box(16, 16, "#222222", kind="ellipse"),
                             "children": []})
    head = lv.add("god_head", {"frames": 12, "shape": box(90, 90, "#f6d5a8", kind="ellipse"),
                               "children": [child("eye", eye, 18, -8,
                                                  keys=[{"frame": 1, "x": 18, "y": -8},
                                                        {"frame": 6, "x": 24, "y": -8},
                                                        {"frame": 12, "x": 18, "y": -8}])]})
    wing = lv.add("god_wing", {"frames": 12, "shape": box(60, 120, "#ffffff", kind="ellipse")})
    lv.add("God_sym", {"frames": 24, "shape": box(120, 180, "#ffe27a", r=50),
                       "children": [child("head", head, 0, -120),
                                    child("God1", wing, -90, -20, keys=[{"frame": 1, "x": -90, "y": -20, "rotation": -10},
                                                                        {"frame": 12, "x": -95, "y": -30, "rotation": -25},
                                                                        {"frame": 24, "x": -90, "y": -20, "rotation": -10}]),
                                    child("God2", wing, 90, -20, keys=[{"frame": 1, "x": 90, "y": -20, "rotation": 10},
                                                                       {"frame": 12, "x": 95, "y": -30, "rotation": 25},
                                                                       {"frame": 24, "x": 90, "y": -20, "rotation": 10}])]})
    lv.add("load_mc", {
        "frames": 1,
        "shape": box(1280, 768, "#1d2b52", kind="box", x=0, y=0),
        "children": [
            child("God", "God_sym", 640, 330),
            child("loadtxt", caption(lv, "loading", 500, 60, 40, "#ffffff", bold=True), 640, 550),
            child("weak", lv.add("weak_sign", {"frames": 1, "shape": box(90, 90, "#ff5544", kind="ellipse"),
                                               "children": [child("t", lv.add("weak_bang", {
                                                   "text": {"x": -40, "y": -40, "w": 80, "h": 80, "size": 60,
                                                            "color": "#ffffff", "bold": True, "field": True,
                                                            "value": "!"}, "mouseEnabled": False}))]}),
                  640, 470),
            child("txtInfo2", plain_caption(lv, "weak_caption", "weak_network", 900, 80, 30), 640, 550),
            # Below the bars, which stop where they were when a load fails: the button and the notice
            # stay clear of them.
            child("refresBtn", button(lv, "btn_retry", "retry", 240, 80), 640, 708),
            child("homebtn", button(lv, "btn_load_home", "home", 180, 70, fill="#8fd3ff"), 110, 70),
        ]})
    lv.require("load_mc", children=["God.head.eye", "God.God1", "God.God2", "loadtxt", "weak", "txtInfo2",
                                    "refresBtn", "homebtn"])

    q = pkgs["Quorvane"]
    # The timed bar: frame 1 rests, frames 2 to 71 fill it.
    q.add("bar_fill", {"frames": 1, "shape": box(600, 24, "#7ed36b", kind="box", x=0, y=-12)})
    q.add("LoaderBar_sym", {"frames": 71, "actions": {"1": ["stop"]},
                            "shape": box(610, 34, "#0b1430", "#ffffff", kind="box", x=-305, y=-17),
                            "children": [child("fill", "bar_fill", -300, 0,
                                               keys=[{"frame": 1, "x": -300, "scaleX": 0.01},
                                                     {"frame": 71, "x": -300, "scaleX": 1}])]})
    # The real progress bar: one frame per percent.
    q.add("LoaderBar1_sym", {"frames": 100, "actions": {"1": ["stop"]},
                             "shape": box(610, 34, "#0b1430", "#ffe066", kind="box", x=-305, y=-17),
                             "children": [child("fill", "bar_fill", -300, 0,
                                                keys=[{"frame": 1, "x": -300, "scaleX": 0.01},
                                                      {"frame": 100, "x": -300, "scaleX": 1}])]})
    shape_symbol(q, "black_backdrop", 1280, 90, "#000000", kind="box", x=0, y=0)

    # The help panel: four pages, one text a page, each made in the player's language when its page shows.
    help_texts = [child("txt", caption(q, t, 640, 160, 32), 0, -40, frames=i)
                  for i, t in enumerate(["help_pages", "lv_tut4", "lv_tut5", "lv_tut6"], start=1)]
    q.add("help_arrow_r", {"frames": 1, "shape": box(90, 90, "#ffb12b", "#7a4a00", kind="ellipse"),
                           "children": [child("t", text_field(q, "arrow_r_txt", 60, 60, 44, "#3a2100", ">", bold=True))]})
    q.add("help_arrow_l", {"frames": 1, "shape": box(90, 90, "#ffb12b", "#7a4a00", kind="ellipse"),
                           "children": [child("t", text_field(q, "arrow_l_txt", 60, 60, 44, "#3a2100", "<", bold=True))]})
    q.add("help_close", {"frames": 1, "shape": box(70, 70, "#ff6b6b", "#ffffff", kind="ellipse"),
                         "children": [child("t", text_field(q, "close_x_txt", 50, 50, 36, "#ffffff", "X", bold=True))]})
    page_marks = [child("p%d" % i, text_field(q, "help_page_%d" % i, 120, 40, 28, "#ffe066", "%d / 4" % i), 0, 120,
                        frames=i) for i in range(1, 5)]
    q.add("Control_Panel_sym", {
        "frames": 4, "actions": {"1": ["stop"]},
        # The dimmed stage takes every press around the box: the level underneath waits for the close.
        # The box lies above the dim, as every other popup's does, so that the dim does not darken it.
        "children": [child("dim", "popup_dim"),
                     child("box", shape_symbol(q, "help_box", 820, 420, "#203060", line="#9fb4ff", r=30))]
                    + help_texts
                    + [child("Arr_Btn", "help_arrow_r", 330, 120),
                       child("LArr_Btn", "help_arrow_l", -330, 120), child("btnClose", "help_close", 380, -180)]
                    + page_marks})
    q.require("Control_Panel_sym", children=["txt", "Arr_Btn", "LArr_Btn", "btnClose"])

    # The level reward panel: "a1" rests hidden, frames 2 onward play in, "a2" waits for the claim.
    coin = q.add("reward_coin", {"frames": 1, "shape": box(80, 80, "#ffd36b", "#8a5a00", kind="ellipse")})
    q.add("r1_sym", {"frames": 1, "children": [child("coin", coin, -60, 0),
                                                child("Txt", text_field(q, "reward_amount", 80, 60, 44, "#ffffff", "0",
                                                                        bold=True), 30, 0)]})
    q.add("Animmc_sym", {"frames": 20, "actions": {"1": ["stop"]},
                         "children": [child("coin", coin, 0, 0, keys=[{"frame": 1, "y": 0, "alpha": 0},
                                                                      {"frame": 2, "y": 0, "alpha": 1},
                                                                      {"frame": 19, "y": -160, "alpha": 0.2},
                                                                      {"frame": 20, "y": -160, "alpha": 0}])]})
    q.add("LevelReward_sym", {
        "frames": 20, "labels": [["a1", 1], ["a2", 20]], "actions": {"1": ["stop"]},
        "shape": box(560, 360, "#2f2a14", "#ffe9a3", r=30),
        # The title keeps clear of the balance in the top right corner, in every language.
        "children": [child("title", caption(q, "level_reward", 320, 60, 36, "#ffe066", bold=True), 0, -130),
                     child("r1", "r1_sym", 0, -20, keys=[{"frame": 1, "y": 60, "alpha": 0},
                                                         {"frame": 10, "y": -20, "alpha": 1},
                                                         {"frame": 20, "y": -20, "alpha": 1}]),
                     child("Reward_btn", button(q, "btn_claim", "claim", 220, 76), 0, 110),
                     # The balance beside its coin, as every other coin display shows it.
                     child("balanceCoin", shape_symbol(q, "reward_balance_coin", 32, 32, "#ffd36b", line="#8a5a00",
                                                       kind="ellipse"), 180, -150),
                     child("cointxt", text_field(q, "reward_balance", 76, 40, 28, "#ffd36b", "0", align="left"),
                           238, -150),
                     child("Animmc", "Animmc_sym", 0, -20)]})
    q.require("LevelReward_sym", children=["r1.Txt", "Reward_btn", "cointxt", "Animmc"], labels=["a1", "a2"])

    add_doc_child(pkgs, child("BlackMc", "black_backdrop", 0, 0, frames=GAME_PAGE, visible=False))
    add_doc_child(pkgs, child("bgmc", "holder", 0, 0, frames=GAME_PAGE))
    add_doc_child(pkgs, child("LoaderBar", "LoaderBar_sym", 640, 625, frames=GAME_PAGE, visible=False))
    add_doc_child(pkgs, child("LoaderBar1", "LoaderBar1_sym", 640, 625, frames=GAME_PAGE, visible=False))
    add_doc_child(pkgs, child("Control_Panel", "Control_Panel_sym", 640, 384, frames=GAME_PAGE, visible=False),
                  layer="popup")
    add_doc_child(pkgs, child("LevelReward", "LevelReward_sym", 640, 384, frames=GAME_PAGE, visible=False),
                  layer="popup")
