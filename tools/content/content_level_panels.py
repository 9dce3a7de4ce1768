"""The in-level panels of the common-UI file STILLO_CUI: the HUD, the level-complete banner, the lose,
try-once, time-out and settings panels, the completion panel, and the level music. A level creates them
by linkage name; they are laid out in stage coordinates (1280 x 768)."""

import lang_level  # noqa: F401  (adds the level texts to lang.T)
from qpk import box, button, caption, child, plain_caption, shape_symbol, text_field

W, H = 1280, 768


def fade_in(x, y, last_hidden=1, shown=10):
    """Keys that bring a child in: transparent on frame `last_hidden`, whole from frame `shown`."""
    return [{"frame": last_hidden, "x": x, "y": y, "alpha": 0}, {"frame": shown, "x": x, "y": y, "alpha": 1}]


def pop_in(x, y, first, full):
    """Keys that grow a child from nothing on frame `first` (and before) to its size on `full`."""
    return [{"frame": first, "x": x, "y": y, "scaleX": 0, "scaleY": 0, "alpha": 0},
            {"frame": full, "x": x, "y": y, "scaleX": 1, "scaleY": 1, "alpha": 1}]


def label_text(p, name, value, w, h, size, color="#ffffff", bold=True):
    return text_field(p, name, w, h, size, color, value, bold=bold)


def hearts(p):
    """A heart: frame 1 broken, frames 2 to 10 its repair, whole at the label a2."""
    broken = p.add("lv_heart_broken", {"frames": 1, "shape": box(46, 42, "#6b6b78", "#2a2a33", kind="ellipse"),
                                       "children": [child("crack", shape_symbol(p, "lv_heart_crack", 6, 40, "#2a2a33",
                                                                                kind="box"), 0, 0, rotation=20)]})
    whole = shape_symbol(p, "lv_heart_whole", 46, 42, "#e8344e", line="#7a0c1d", kind="ellipse")
    return p.add("lv_heart", {
        "frames": 10, "labels": [["a2", 10]], "actions": {"1": ["stop"], "10": ["stop"]},
        "children": [child("broken", broken, 0, 0, frames=[1, 1]),
                     child("whole", whole, 0, 0, frames=[2, 10],
                           keys=[{"frame": 2, "scaleX": 0.3, "scaleY": 0.3}, {"frame": 10, "scaleX": 1, "scaleY": 1}])],
    })


def hud(p, heart):
    bar = shape_symbol(p, "lv_hud_bar", W, 84, "#cc101830", kind="box", x=0, y=0)
    pause = p.add("lv_btn_pause", {"frames": 1, "shape": box(72, 60, "#4f7cff", "#ffffff", r=16),
                                   "children": [child("t", label_text(p, "lv_pause_txt", "II", 60, 50, 34))]})
    help_btn = p.add("lv_btn_help", {"frames": 1, "behaviour": "PressTarget",
                                     "shape": box(62, 62, "#8fd3ff", "#ffffff", kind="ellipse"),
                                     "children": [child("t", label_text(p, "lv_help_txt", "?", 50, 50, 36, "#10306b"))]})
    coin_icon = shape_symbol(p, "lv_coin", 40, 40, "#f7c948", line="#8a5a00", kind="ellipse")
    coins = p.add("lv_coin_box", {"frames": 1, "shape": box(180, 58, "#3a2c10", "#f7c948", r=18),
                                  "children": [child("icon", coin_icon, -60, 0),
                                               child("txtCoins", label_text(p, "lv_coin_txt", "0", 110, 46, 30,
                                                                            "#ffe9a3"), 20, 0)]})
    life = p.add("lv_hud_hearts", {"frames": 1, "shape": box(320, 60, "#00000000"),
                                   "children": [child("q%d" % j, heart, -128 + 64 * (j - 1), 0) for j in range(1, 6)]})
    boost = p.add("lv_btn_boost", {"frames": 1, "shape": box(200, 60, "#f4a62a", "#7a4a00", r=20),
                                   "children": [child("label", caption(p, "lv_boost", 120, 44, 26, "#3a2100", True), -20, 0),
                                                child("coin", coin_icon, 66, 0),
                                                child("price", label_text(p, "lv_price_txt", "3", 36, 36, 22,
                                                                          "#3a2100"), 66, 0)]})
    tip = p.add("lv_tip", {"frames": 1, "shape": box(440, 58, "#ee000000", "#ffffff", r=16),
                           "mouseEnabled": False, "mouseChildren": False,
                           "children": [child("txtObject", label_text(p, "lv_tip_txt", "", 420, 50, 30))]})
    broke = shape_symbol(p, "lv_broken_big", 160, 150, "#e8344e", line="#7a0c1d", kind="ellipse")
    life_break = p.add("lv_life_break", {
        "frames": 20, "actions": {"1": ["stop"]}, "mouseEnabled": False, "mouseChildren": False,
        "children": [child("heart", broke, 0, 0, frames=[2, 20],
                           keys=[{"frame": 2, "scaleX": 0.6, "scaleY": 0.6, "alpha": 1},
                                 {"frame": 12, "scaleX": 1.3, "scaleY": 1.3, "alpha": 1, "rotation": 12},
                                 {"frame": 20, "scaleX": 1.6, "scaleY": 1.6, "alpha": 0, "rotation": -20}])]})
    children = [
        child("bar", bar, 0, 0),
        child("settings_btn", pause, 50, 42),
        child("Control_Btn", help_btn, 132, 42),
        child("timeText", label_text(p, "lv_clock_txt", "0:0", 150, 50, 32), 270, 42),
        child("coinT", coins, 470, 42),
        child("LifeAnim", life, 760, 42),
        child("Boost_btn", boost, 1050, 42, alpha=0.5),
        child("textbox", tip, 640, 132, visible=False),
        child("Life_Break", life_break, 640, 330),
        child("numtext", "numtext", 470, 104),
        # Rises from just below the countdown panel to its lower edge, drawn over it.
        child("Time_Txt", "Time_Txt", 1130, 262),
    ]
    p.add("sGamePlayUI", {"frames": 1, "behaviour": "GamePlayUI", "children": children})
    p.require("sGamePlayUI", children=["timeText", "coinT.txtCoins", "LifeAnim.q1", "LifeAnim.q5", "Life_Break",
                                       "Boost_btn", "settings_btn", "Control_Btn", "textbox.txtObject",
                                       "numtext.numtext1.txt", "Time_Txt.Txt.txt"])


def banner(p):
    plate = shape_symbol(p, "lv_banner_plate", 760, 170, "#ffd36b", line="#8a5a00", r=40)
    words = caption(p, "lv_complete", 700, 120, 64, "#3a2100", True)
    p.add("Level_mc", {"frames": 45, "actions": {"1": ["stop"], "45": ["stop"]},
                       "mouseEnabled": False, "mouseChildren": False,
                       "children": [child("plate", plate, 640, 330, frames=[2, 45], keys=pop_in(640, 330, 2, 12)),
                                    child("words", words, 640, 330, frames=[2, 45], keys=pop_in(640, 330, 4, 14))]})


def dim(p):
    return p.add("lv_dim", {"frames": 1, "shape": box(W, H, "#b0000000", kind="box", x=-W / 2, y=-H / 2)})


def spinner(p):
    dot = shape_symbol(p, "lv_spin_dot", 18, 18, "#ffffff", kind="ellipse")
    return p.add("lv_spinner", {"frames": 12, "actions": {"1": ["stop"]},
                                "children": [child("d", dot, 0, -22, keys=[{"frame": 1, "x": 0, "y": -22},
                                                                           {"frame": 4, "x": 22, "y": 0},
                                                                           {"frame": 7, "x": 0, "y": 22},
                                                                           {"frame": 10, "x": -22, "y": 0},
                                                                           {"frame": 12, "x": -10, "y": -20}])]})


def lose_panel(p, heart, dim_sym, spin):
    plate = shape_symbol(p, "lv_lose_plate", 760, 520, "#3b1f2f", line="#ffb3c7", r=36)
    coin_icon = "lv_coin"
    hint = p.add("lv_lose_hint", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                                  "children": [child("t", caption(p, "lv_tap_heart", 400, 40, 22, "#ffe0ea"))]})
    life = p.add("lv_lose_hearts", {"frames": 1, "shape": box(330, 64, "#00000000"),
                                    "children": [child("q%d" % j, heart, -128 + 64 * (j - 1), 0) for j in range(1, 6)] +
                                                [child("mc", hint, 0, 52)]})
    # Reset chapter beside play again ("pair") or, when play again is hidden, alone in the middle of
    # the row ("alone"); the slot keeps the row's fade while its button changes place.
    reset = p.add("lv_reset_slot", {
        "frames": 2, "labels": [["pair", 1], ["alone", 2]], "actions": {"1": ["stop"]}, "mouseChildren": False,
        "children": [child("btn", button(p, "lv_btn_reset", "lv_reset_chapter", 260, 76, fill="#8fd3ff"), 0, 0,
                           frames=[1, 2], keys=[{"frame": 1, "x": 0, "y": 0}, {"frame": 2, "x": -150, "y": 0}])]})
    n = 20
    items = [
        ("plate", plate, 0, 0),
        ("coin", coin_icon, 250, -205),
        ("cointxt", label_text(p, "lv_lose_coins", "0", 110, 44, 30, "#ffe9a3"), 320, -205),
        ("LifeAnim", life, 0, -120),
        ("TXt1", caption(p, "lv_no_hearts", 640, 70, 28, "#ffffff", True), 0, -20),
        ("TXt2", caption(p, "lv_hearts_left", 640, 70, 28, "#ffffff", True), 0, -20),
        ("playagnbtn1", button(p, "lv_btn_play_again", "lv_play_again", 260, 76, fill="#7ed36b"), -150, 90),
        ("Reset_Btn", reset, 150, 90),
        ("ads_btn", button(p, "lv_btn_free_heart", "lv_free_heart", 260, 66, fill="#f7c948"), 0, 190),
        ("pros1", spin, 170, 190),
    ]
    # Frame 1 shows nothing at all: the panel rests there, hidden, from the level's start until it is
    # needed, and the tick before its first-frame script hides it must not show it either.
    lose = p.add("lv_loseMc", {
        "frames": n, "actions": {str(n): ["stop"]},
        "children": [child("dim", dim_sym, 0, 0, frames=[2, n])] +
                    [child(name, sym, x, y, frames=[1, n], keys=pop_in(x, y, 1, 10) if name == "plate"
                           else fade_in(x, y, 6, 12), **({"visible": False} if name == "pros1" else {}))
                     for name, sym, x, y in items]})
    p.add("Lose_panel", {"frames": 1, "children": [child("loseMc", lose, W / 2, H / 2)]})
    p.require("Lose_panel", children=["loseMc.cointxt", "loseMc.playagnbtn1", "loseMc.TXt1", "loseMc.TXt2",
                                      "loseMc.Reset_Btn", "loseMc.LifeAnim.q5", "loseMc.LifeAnim.mc",
                                      "loseMc.ads_btn", "loseMc.pros1"])
    p.require("lv_reset_slot", labels=["pair", "alone"])


def toggle(p, name, text_id):
    on = shape_symbol(p, "lv_toggle_on", 44, 44, "#7ed36b", line="#ffffff", kind="ellipse")
    off = p.add("lv_toggle_off", {"frames": 1, "shape": box(44, 44, "#6b6b78", "#ffffff", kind="ellipse"),
                                  "children": [child("slash", shape_symbol(p, "lv_slash", 8, 52, "#e8344e", kind="box"),
                                                     0, 0, rotation=45)]})
    return p.add(name, {"frames": 2, "actions": {"1": ["stop"]}, "shape": box(300, 72, "#2b4a8b", "#9fb4ff", r=20),
                        "children": [child("label", caption(p, text_id, 200, 50, 28, "#ffffff", True), -40, 0),
                                     child("on", on, 110, 0, frames=[1, 1]), child("off", off, 110, 0, frames=[2, 2])]})


def settings_panel(p, dim_sym):
    plate = shape_symbol(p, "lv_settings_plate", 640, 600, "#1c2547", line="#9fb4ff", r=36)
    close = p.add("lv_btn_close", {"frames": 1, "shape": box(64, 64, "#e8344e", "#ffffff", kind="ellipse"),
                                   "children": [child("x", label_text(p, "lv_close_txt", "X", 50, 50, 32))]})
    # No level skip exists behind this button: it shows greyed out and takes no input.
    skip = p.add("lv_btn_skip", {"frames": 1, "shape": box(240, 66, "#4a4a55", "#6b6b78", r=22),
                                 "mouseEnabled": False, "mouseChildren": False,
                                 "children": [child("label", caption(p, "lv_skip", 224, 56, 28, "#8a8a96", True))]})
    children = [
        child("dim", dim_sym, W / 2, H / 2),
        child("plate", plate, W / 2, H / 2),
        child("title", caption(p, "lv_settings", 400, 60, 40, "#ffffff", True), W / 2, 150),
        child("btnMute", toggle(p, "lv_toggle_sound", "lv_sound"), W / 2, 240),
        child("btnMute1", toggle(p, "lv_toggle_music", "lv_music"), W / 2, 330),
        child("rate_btn", button(p, "lv_btn_rate", "lv_rate", 240, 66, fill="#f7c948"), W / 2 - 130, 430),
        child("Levelskip", skip, W / 2 + 130, 430, alpha=0.6),
        child("home_btn", button(p, "lv_btn_home", "lv_home", 240, 66, fill="#8fd3ff"), W / 2 - 130, 530),
        child("level_btn", button(p, "lv_btn_levels", "lv_levels", 240, 66, fill="#8fd3ff"), W / 2 + 130, 530),
        child("close_sound", close, W / 2 + 290, 110),
    ]
    p.add("Settings_panel", {"frames": 1, "behaviour": "SettingsPanel", "children": children})
    p.require("Settings_panel", children=["btnMute", "btnMute1", "close_sound", "rate_btn", "home_btn",
                                          "level_btn", "Levelskip"])


def try_panels(p, dim_sym):
    plate = shape_symbol(p, "lv_try_plate", 620, 120, "#3b1f2f", line="#ffb3c7", r=30)
    p.add("TryOnce_Mc", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                         "children": [child("plate", plate, W / 2, 300),
                                      child("t", caption(p, "lv_try_once", 580, 90, 34, "#ffffff", True), W / 2, 300)]})
    out_plate = shape_symbol(p, "lv_timeout_plate", 640, 380, "#1c2547", line="#ffd36b", r=36)
    # Covers the whole scene: until its button is pressed nothing below takes a press.
    p.add("TimeOut_Mc", {"frames": 1, "children": [
        child("dim", dim_sym, W / 2, H / 2),
        child("plate", out_plate, W / 2, H / 2),
        child("t", caption(p, "lv_time_up", 560, 90, 52, "#ffd36b", True), W / 2, H / 2 - 70),
        child("TryBtn", button(p, "lv_btn_try_again", "lv_try_again", 280, 84, fill="#7ed36b"), W / 2, H / 2 + 80)]})
    p.require("TimeOut_Mc", children=["TryBtn"])


def completion_panel(p, dim_sym, spin):
    plate = shape_symbol(p, "lv_cong_plate", 920, 660, "#203a2a", line="#b6ff8f", r=40)
    star_shape = p.add("lv_star", {"frames": 1, "shape": box(96, 96, "#ffd36b", "#8a5a00", kind="ellipse"),
                                   "children": [child("s", label_text(p, "lv_star_txt", "\u2605", 90, 90, 64,
                                                                      "#8a5a00"))]})
    stars = p.add("lv_stars", {"frames": 18, "actions": {"18": ["stop"]},
                               "children": [child("st%d" % k, star_shape, x, 0, frames=[1, 18],
                                                  keys=pop_in(x, 0, 2 + 4 * (k - 1), 8 + 4 * (k - 1)))
                                            for k, x in ((1, -130), (2, 0), (3, 130))]})
    badge = p.add("lv_level_badge", {"frames": 1, "shape": box(150, 70, "#2b4a8b", "#9fb4ff", r=20),
                                     "children": [child("Level_txt", label_text(p, "lv_level_no", "1", 130, 60, 40))]})
    coin_icon = "lv_coin"
    ads = p.add("lv_cong_ads", {"frames": 1, "children": [
        child("Mc", button(p, "lv_btn_cong_video", "lv_free_coins", 260, 66, fill="#f7c948"), 0, 0)]})
    n = 30
    items = [
        ("mc", badge, -330, -250),
        ("coin", coin_icon, 250, -250),
        ("txtCoins", label_text(p, "lv_cong_coins", "0", 110, 46, 32, "#ffe9a3"), 320, -250),
        ("star", stars, 0, -40),
        ("Mc", coin_icon, -40, 70),
        ("txtReward", label_text(p, "lv_cong_reward", "", 80, 46, 32, "#ffe9a3"), 20, 70),
        ("ads_btn", ads, 0, 70),
        ("pros1", spin, 170, 70),
        ("Homebtn", button(p, "lv_btn_cong_home", "lv_home", 230, 76, fill="#8fd3ff"), -260, 200),
        ("playagnbtn1", button(p, "lv_btn_cong_again", "lv_play_again", 230, 76, fill="#7ed36b"), 0, 200),
        ("next_btn", button(p, "lv_btn_next", "lv_next", 230, 76, fill="#ffb12b"), 260, 200),
    ]
    cong = p.add("lv_congMc", {"frames": n, "children": [
        child(name, sym, x, y, frames=[1, n], keys=fade_in(x, y, 2, 12),
              **({"visible": False} if name == "pros1" else {}))
        for name, sym, x, y in items]})
    holder = p.add("lv_cong_holder", {"frames": 1})
    children = [
        child("dim", dim_sym, W / 2, H / 2),
        child("plate", plate, W / 2, H / 2),
        child("title", caption(p, "lv_well_done", 600, 70, 50, "#ffd36b", True), W / 2, 100),
        child("scoreLabel", caption(p, "lv_score", 200, 44, 28, "#ffffff"), W / 2 - 120, 160),
        child("score1", label_text(p, "lv_score_txt", "0", 200, 44, 32, "#ffe9a3"), W / 2 + 80, 160),
        child("timeLabel", caption(p, "lv_time", 200, 44, 28, "#ffffff"), W / 2 - 120, 205),
        child("timeText", label_text(p, "lv_cong_time", "00:00", 200, 44, 32, "#ffe9a3"), W / 2 + 80, 205),
        child("congMc", cong, W / 2, H / 2 + 20),
        child("NewDummy", holder, 1130, 640),
        child("OutMc", holder, 1130, 640, visible=False),
        # Below the plate's lower right corner, not over its frame, and left of the version line in the
        # stage's corner.
        child("newReleaseButton", button(p, "lv_btn_new_game", "lv_new_game", 190, 48, fill="#d9432f",
                                         color="#ffffff"), 1100, 742, visible=False),
    ]
    p.add("sgameCong", {"frames": 1, "children": children})
    p.require("sgameCong", children=["score1", "timeText", "NewDummy", "OutMc", "newReleaseButton",
                                     "congMc.mc.Level_txt", "congMc.txtCoins", "congMc.txtReward", "congMc.Mc",
                                     "congMc.ads_btn.Mc", "congMc.pros1", "congMc.next_btn", "congMc.Homebtn",
                                     "congMc.playagnbtn1", "congMc.star.st1", "congMc.star.st2", "congMc.star.st3"])


def build(pkgs):
    p = pkgs["STILLO_CUI"]
    heart = hearts(p)
    hud(p, heart)
    banner(p)
    d = dim(p)
    spin = spinner(p)
    lose_panel(p, heart, d, spin)
    settings_panel(p, d)
    try_panels(p, d)
    completion_panel(p, d, spin)
    # The level music: a calm loop under every level.
    p.sound("soundBg", "triangle", [196, 247, 294, 247, 220, 262, 330, 262], 320, 0.2)
