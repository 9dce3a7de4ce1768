"""The shell's own library (Quorvane), the common-UI file and the five panel files."""

import lang
import lang_level  # noqa: F401  (adds the level texts to lang.T: the hint veil reuses the tutorial's)
from qpk import Package, box, button, caption, child, panel, plain_caption, shape_symbol, text_field

W, H = 1280, 768
SHELL_LABELS = ["", "declaration", "purchase", "ganalytics", "admob", "promote", "coremob", "preloader",
                "Title", "gameselection", "game page", "Promo", "Category", "settingpanel", "LangBg"]


def shell_library():
    p = Package("Quorvane", document="ShellDocument")

    # Screen backgrounds: one colour per screen so that a person always sees where they are.
    shape_symbol(p, "bg_startup", W, H, "#101a33", kind="box", x=0, y=0)
    shape_symbol(p, "bg_menu", W, H, "#2b4a8b", kind="box", x=0, y=0)

    # The maker's logo: 60 frames, fades and grows in, stops on its first frame until it is played.
    logo_text = p.add("logo_word", {
        "text": {"x": -400, "y": -60, "w": 800, "h": 120, "size": 88, "color": "#ffd36b", "bold": True,
                 "field": True, "value": "DUZIZAVID"},
        "mouseEnabled": False})
    p.add("Dwk", {
        "frames": 60,
        "actions": {"1": ["stop"], "60": ["stop"]},
        "children": [child("word", logo_text, 640, 360,
                           keys=[{"frame": 1, "x": 640, "y": 360, "alpha": 0, "scaleX": 0.6, "scaleY": 0.6},
                                 {"frame": 30, "x": 640, "y": 360, "alpha": 1, "scaleX": 1, "scaleY": 1},
                                 {"frame": 60, "x": 640, "y": 360, "alpha": 1, "scaleX": 1, "scaleY": 1}])],
    })
    p.require("Dwk", children=["word"])

    # Containers placed on the document, filled by code.
    p.add("holder", {"frames": 1})

    # The popups: a dimmed stage behind a box, the texts and buttons their code reaches by name.
    p.add("popup_dim", {"frames": 1, "shape": box(W, H, "#aa000000", kind="box", x=-640, y=-384)})
    shape_symbol(p, "pause_box", 640, 380, "#1c2547", line="#9fb4ff", r=28)
    p.add("popupMc_sym", {"frames": 1, "children": [
        child("dim", "popup_dim"), child("box", "pause_box"),
        child("title", caption(p, "paused", 500, 80, 54, "#ffffff", bold=True), 0, -80),
        child("continu", button(p, "btn_continue", "continue", 280, 84), 0, 80)]})
    p.require("popupMc_sym", children=["continu"])

    shape_symbol(p, "exit_box", 640, 360, "#3b1f2f", line="#ffb3c7", r=28)
    p.add("exit_panel_sym", {"frames": 1, "children": [
        child("dim", "popup_dim"), child("box", "exit_box"),
        child("q", caption(p, "quit_q", 560, 80, 38, "#ffffff", bold=True), 0, -70),
        child("exit_btn", button(p, "btn_quit", "quit", 220, 80), -140, 80),
        child("enter_inside", button(p, "btn_stay", "stay", 220, 80, fill="#7ed36b"), 140, 80)]})
    p.require("exit_panel_sym", children=["exit_btn", "enter_inside"])

    # The leave-the-game prompt: its text and its two buttons are localised clips the code sends to
    # the language's frame each time the prompt opens.
    shape_symbol(p, "ask_box", 700, 360, "#1f3b2f", line="#b3ffc7", r=28)
    p.add("askpanel_sym", {"frames": 1, "children": [
        child("dim", "popup_dim"), child("box", "ask_box"),
        child("txt1", plain_caption(p, "ask_txt", "leave_q", 620, 120, 34), 0, -60),
        child("yes", localised_button(p, "ask_yes", "yes", 200, 76), -130, 90),
        child("no", localised_button(p, "ask_no", "no", 200, 76, fill="#d3d3d3"), 130, 90)]})
    p.require("askpanel_sym", children=["txt1", "yes", "no"])

    # The update reward panel is built with the update alert (content_popups.py).

    # The start-up promotion: a frame with the promoted game's picture (the placeholder until the
    # promotion content has loaded) and the new-release button below it.
    nr_txt = plain_caption(p, "new_release_txt", "new_release", 220, 50, 26, "#ffffff", True)
    p.add("newRelease_sym", {"frames": 1, "shape": box(240, 64, "#d9432f", "#ffffff", r=20),
                             "children": [child("txt1", nr_txt)]})
    shape_symbol(p, "promo_frame", 244, 164, "#00000000", line="#ffffff", mouseEnabled=False)
    p.add("promo_dummy_star", {"frames": 1, "shape": box(70, 70, "#ffd36b", "#8a5a00", kind="ellipse"),
                               "mouseEnabled": False})
    p.add("promo_dummy", {"frames": 1, "shape": box(228, 148, "#2a3b6b", r=14),
                          "mouseEnabled": False, "mouseChildren": False,
                          "children": [child("star", "promo_dummy_star", 0, -18),
                                       child("label", caption(p, "more_games", 210, 40, 22, "#ffffff", True),
                                             0, 46)]})
    p.add("promo_holder", {"frames": 1})

    # The daily-gift button and gift box are the economy's (content_economy.py).

    # Version texts, the debug text and the debug reset control.
    # Small and tight in the corners, clear of the frames of the full-screen pages.
    text_field(p, "version_text", 260, 18, 14, "#c8d4ff", align="right")
    text_field(p, "debug_text", 600, 200, 14, "#ff8080", align="left")
    # What a broken installation says on the logo, left of the start-up promotion's corner.
    text_field(p, "start_fail_text", 940, 200, 26, "#ffd0d0")
    p.add("reset_btn_sym", {"frames": 1, "shape": box(90, 40, "#552222", "#ff8080", r=8),
                            "children": [child("t", text_field(p, "reset_label", 80, 30, 16, "#ffffff", "reset"))]})

    # The first-run pointer overlay: one frame per hint, frame 1 empty.
    # It takes no input but on frame 4, where a clear veil over the whole stage waits for one tap.
    arrow = shape_symbol(p, "hint_arrow", 60, 60, "#ffee55", kind="ellipse")
    veil = shape_symbol(p, "hint_veil", W, H, "#33000000", kind="box", x=0, y=0)
    # The veil says what it waits for, below the level buttons and above the map's own buttons.
    veil_plate = shape_symbol(p, "hint_veil_plate", 480, 56, "#cc1c2547", line="#ffee55", r=22)
    veil_words = caption(p, "lv_tut_tap", 460, 48, 30, "#ffee55", True)
    p.add("Tutorial_sym", {
        "frames": 6, "actions": {"1": ["stop"]},
        "mouseEnabled": False, "mouseChildren": False,
        "children": [child("a2", arrow, 640, 520, frames=2), child("a3", arrow, 640, 420, frames=3),
                     child("veil", veil, 0, 0, frames=4), child("veilPlate", veil_plate, 640, 597, frames=4),
                     child("veilText", veil_words, 640, 597, frames=4),
                     child("a4", arrow, 300, 400, frames=4), child("a6", arrow, 300, 300, frames=6)],
    })

    # The cloud-save popups and the upload indicator come with the game services (content_cloud.py).

    every = [1, 15]
    screens = [9, 15]
    doc_children = [
        child("bg0", "bg_startup", 0, 0, frames=[1, 8]),
        child("bg1", "bg_menu", 0, 0, frames=[9, 15]),
        child("Dwk", "Dwk", 0, 0, frames=[1, 8]),
        child("startFail", "start_fail_text", 520, 540, frames=[1, 8], visible=False),
        child("MC", "holder", 0, 0, frames=every),
        child("titlemc", "holder", 0, 0, frames=9),
        child("earnmc1", "holder", 0, 0, frames=screens),
        child("Hmc1", "holder", 0, 0, frames=screens),
        child("NewDummy", "promo_dummy", 1140, 584, frames=every, visible=False),
        child("OutMc", "promo_holder", 1140, 584, frames=every, visible=False),
        child("PromoFrame", "promo_frame", 1140, 584, frames=every, visible=False),
        child("newReleaseButton", "newRelease_sym", 1140, 700, frames=every, visible=False),
        child("bonus", "bonus_sym", 110, 110, frames=[9, 10], visible=False),
        child("BonusBox", "bonusbox_sym", 640, 384, frames=screens, visible=False),
        child("versiontxt", "version_text", 1140, 759, frames=every),
        child("VerTxt", "version_text", 1140, 9, frames=every),
        child("Tutorial", "Tutorial_sym", 0, 0, frames=every),
        child("askpanel", "askpanel_sym", 640, 384, frames=every, visible=False),
        child("exit_panel", "exit_panel_sym", 640, 384, frames=every, visible=False),
        child("popupMc", "popupMc_sym", 640, 384, frames=every, visible=False),
        child("alertmsg", "debug_text", 320, 660, frames=every),
        child("reset_cbtn", "reset_btn_sym", 60, 740, frames=every),
    ]
    p.add("ShellDocument", {
        "frames": 15,
        "labels": [[l, i + 1] for i, l in enumerate(SHELL_LABELS) if l],
        "children": doc_children,
    })
    p.require("ShellDocument", children=[c["name"] for c in doc_children], labels=[l for l in SHELL_LABELS if l])

    # The shell's sounds: its music and the effects of its buttons and rewards.
    p.sound("Mainsound", "triangle", [262, 330, 392, 330, 294, 349, 440, 349], 260, 0.25)
    p.sound("scene1", "sine", [220, 262, 330, 262], 400, 0.25)
    p.sound("scene2", "sine", [196, 247, 294, 247], 400, 0.25)
    p.sound("clicknew1", "square", [880], 50, 0.25)
    p.sound("clicknew2", "square", [660, 990], 60, 0.25)
    p.sound("clap", "noise", [1000, 1000, 1000], 80, 0.35)
    p.sound("reward", "sine", [784, 988, 1175], 90, 0.35)
    p.sound("Heart_Gain", "sine", [523, 659, 784, 1047], 90, 0.35)
    p.sound("failure", "saw", [330, 262, 196], 200, 0.3)
    return p


def localised_button(pkg, name, text_id, w=220, h=70, fill="#f4a62a", color="#3a2100", size=28, line="#7a4a00"):
    """A button that is itself a localised clip: one frame per language over its shape, which the code
    sends to the language's frame (stopped on frame 1 until then)."""
    return pkg.add(name, {
        "captions": lang.captions(text_id),
        "shape": box(w, h, fill, line, r=h / 3),
        "text": {"x": -(w - 16) / 2, "y": -(h - 10) / 2, "w": w - 16, "h": h - 10, "size": size, "color": color,
                 "align": "center", "bold": True},
        "actions": {"1": ["stop"]},
    })


def add_doc_child(pkgs, c, required=True, layer="screen"):
    """Places a child on the shell document from a feature's own content module. layer "screen": above
    the screens' own holders, below the first-run pointer and every popup; "popup": above the screens
    and below the exit panel and the pause popup, which stay on top of everything."""
    doc = pkgs["Quorvane"].symbols["ShellDocument"]
    names = [x["name"] for x in doc["children"]]
    before = "Tutorial" if layer == "screen" else "exit_panel"
    doc["children"].insert(names.index(before), c)
    if required:
        pkgs["Quorvane"].require("ShellDocument", children=[c["name"]])


def common_ui():
    p = Package("STILLO_CUI", document="STILLO_CUI_doc")
    p.add("STILLO_CUI_doc", {"frames": 1, "behaviour": "CommonDocument"})
    p.add("levels_button", {"frames": 1, "behaviour": "LevelsButton",
                            "shape": box(120, 60, "#4f7cff", "#ffffff", r=16)})
    p.add("caption_clip", {"captions": {"english": "Levels", "arabic": "المراحل", "french": "Niveaux",
                                        "german": "Level", "greek": "Επίπεδα", "italian": "Livelli",
                                        "polish": "Poziomy", "portuguese": "Níveis", "russian": "Уровни",
                                        "turkish": "Bölümler", "chineses": "关卡", "chineseT": "關卡",
                                        "danish": "Baner", "japanese": "レベル", "korean": "레벨",
                                        "malay": "Tahap", "spanish": "Niveles", "swedish": "Nivåer",
                                        "vietnamese": "Màn chơi", "dutch": "Levels", "czech": "Úrovně",
                                        "Hindi": "स्तर", "indonesia": "Level", "thai": "ด่าน",
                                        "hungarian": "Pályák"},
                           "text": {"x": -100, "y": -25, "w": 200, "h": 50, "size": 26, "color": "#ffffff"},
                           "behaviour": "CaptionClip"})
    p.add("click_through_caption", {"captions": {"english": "Settings"},
                                    "text": {"x": -100, "y": -25, "w": 200, "h": 50, "size": 26,
                                             "color": "#ffffff"},
                                    "behaviour": "ClickThroughCaption"})
    # The coin and time pop-ups rise over dark and red scenes alike: light figures on a dark plate. The
    # plate stands on the frames of the rise only, so that a pop-up at rest shows nothing.
    p.add("numtext1_sym", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                           "children": [child("txt", text_field(p, "pop_txt", 100, 46, 34, "#fff1a8",
                                                                "", bold=True))]})
    plate = shape_symbol(p, "pop_plate", 110, 50, "#e0140a0a", line="#ffe066", mouseEnabled=False)
    rise = [{"frame": 1, "y": 0, "alpha": 1}, {"frame": 15, "y": -60, "alpha": 0}]
    plate_rise = [{"frame": 2, "y": -60 / 14, "alpha": 13 / 14}, {"frame": 15, "y": -60, "alpha": 0}]
    for name, inner in (("numtext", "numtext1"), ("Time_Txt", "Txt")):
        p.add(name, {"frames": 15, "behaviour": "HudPopup",
                     "children": [child("plate", plate, frames=[2, 15], keys=plate_rise),
                                  child(inner, "numtext1_sym", keys=rise)]})
    p.add("press_target", {"frames": 1, "behaviour": "PressTarget", "shape": box(100, 100, "#00000000")})
    return p


def title_panel():
    p = Package("S_TITLE_panel")
    name = p.add("title_name", {
        "text": {"x": -500, "y": -80, "w": 1000, "h": 160, "size": 110, "color": "#ffe066", "bold": True,
                 "field": True, "value": "QUORVANE"}, "mouseEnabled": False})
    tag = caption(p, "tagline", 800, 60, 36, "#ffffff")
    buttons = [
        child("start_mc", button(p, "btn_play", "play", 320, 110, fill="#ffb12b", size=46), 640, 430, frames=30),
        child("moreGames", button(p, "btn_more", "more_games", 230, 76, fill="#8fd3ff", size=24), 280, 620, frames=30),
        child("Leadbtn", button(p, "btn_lead", "leaderboard", 230, 76, fill="#8fd3ff", size=24), 520, 620, frames=30),
        child("setting_mc", button(p, "btn_settings", "settings", 230, 76, fill="#8fd3ff", size=24), 760, 620,
              frames=30),
        child("earnbtn", button(p, "btn_earn", "earn_coins", 230, 76, fill="#b6ff8f", size=24), 1000, 620, frames=30),
    ]
    p.add("title_panel_mc", {
        "frames": 30,
        "labels": [["a1", 1], ["a2", 30]],
        "children": [child("logo", name, 640, 200,
                           keys=[{"frame": 1, "x": 640, "y": -120}, {"frame": 20, "x": 640, "y": 200},
                                 {"frame": 30, "x": 640, "y": 200}]),
                     child("tag", tag, 640, 300, keys=[{"frame": 1, "x": 640, "y": 300, "alpha": 0},
                                                       {"frame": 20, "x": 640, "y": 300, "alpha": 0},
                                                       {"frame": 30, "x": 640, "y": 300, "alpha": 1}])] + buttons,
    })
    p.require("title_panel_mc", children=[], labels=["a1", "a2"])
    return p


def earncoin_panel():
    # The coin shop and the hint panel are the economy's (content_economy.py).
    return Package("S_EARNCOIN_panel")


def levels_panel():
    return Package("S_LEVELS_panel")


def hsw_panel():
    return Package("S_HSW_panel")


def language_panel():
    return Package("S_LANGUAGE_panel")


def all_packages():
    return [shell_library(), common_ui(), title_panel(), earncoin_panel(), levels_panel(), hsw_panel(),
            language_panel()]
