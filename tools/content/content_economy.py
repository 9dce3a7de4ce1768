"""The economy's clips: the coin shop and the hint panel (S_EARNCOIN_panel), the daily-gift button,
countdown, next-gift display, not-ready notice and gift box, and the chapter-reset confirmation (on the
shell document). The heart dialogs are the level map's (content_level_map.py); here they are only put
in the order they open over one another."""

import lang_economy  # noqa: F401  (registers the texts)
from content_adverts import spinner
from qpk import box, button, caption, child, shape_symbol, text_field
from shell_packages import add_doc_child

EVERY = [1, 15]
BOX_FRAMES = 66   # the gift box stops at its last frame and arms its claim button there
CLAIM_FRAMES = 20 # the claim animation ends at its last frame


def coin(pkg, name, size=48):
    return shape_symbol(pkg, name, size, size, "#ffd36b", line="#8a5a00", kind="ellipse")


def close_x(pkg, name, fill="#ff6b6b"):
    return pkg.add(name, {"frames": 1, "shape": box(70, 70, fill, "#ffffff", kind="ellipse"), "mouseChildren": False,
                          "children": [child("t", text_field(pkg, name + "_x", 50, 50, 36, "#ffffff", "X", bold=True))]})


def scripted_popup(pkg, name, w, h, fill, line, kids):
    """Hidden on frame 1 and wired there; frame 2 returns to frame 1 (the language refresh)."""
    return pkg.add(name, {
        "frames": 2, "behaviour": "ScriptedClip", "params": {"f1": "stop hide", "f2": "back"},
        "children": [child("dim", "popup_dim", frames=1),
                     child("box", shape_symbol(pkg, name + "_box", w, h, fill, line=line, r=28), frames=1)]
                    + [dict(k, frames=[1, 1]) for k in kids]})


def gift_timer(pkg, name, caption_w=260):
    """The countdown display: hours, minutes and seconds in three texts."""
    digits = lambda n: text_field(pkg, name + "_digits", 60, 44, 34, "#ffffff", "00", bold=True)
    colon = text_field(pkg, name + "_colon", 20, 44, 34, "#ffe066", ":", bold=True)
    return pkg.add(name, {"frames": 1, "shape": box(250, 96, "#cc1c2547", "#ffe066", r=20), "mouseChildren": False,
                          "mouseEnabled": False, "children": [
                              child("label", caption(pkg, "ec_next_gift_in", caption_w - 20, 34, 20, "#ffe066"), 0, -26),
                              child("Ttxt1", digits(1), -70, 16), child("c1", colon, -35, 14),
                              child("Ttxt2", digits(2), 0, 16), child("c2", colon, 35, 14),
                              child("Ttxt3", digits(3), 70, 16)]})


def next_gift(pkg, name, label_w=150):
    """The next gift's amount beside a coin."""
    return pkg.add(name, {"frames": 1, "shape": box(250, 60, "#cc1c2547", "#ffe066", r=20), "mouseChildren": False,
                          "mouseEnabled": False, "children": [
                              child("label", caption(pkg, "ec_next_gift", label_w, 40, 20, "#ffffff"), -40, 0),
                              child("Nxt_Reward_txt", text_field(pkg, name + "_amount", 50, 44, 30, "#ffe066", "3",
                                                                 bold=True), 62, 0),
                              child("coin", coin(pkg, name + "_coin", 30), 102, 0)]})


def present(pkg, name, size=110):
    """A wrapped present: a box, a ribbon and a bow."""
    return pkg.add(name, {"frames": 1, "mouseEnabled": False, "mouseChildren": False, "children": [
        child("box", shape_symbol(pkg, name + "_box", size, size * 0.8, "#e84a5f", line="#ffffff", r=10), 0, 10),
        child("lid", shape_symbol(pkg, name + "_lid", size * 1.1, size * 0.25, "#ff6f7f", line="#ffffff", r=6),
              0, -size * 0.32),
        child("rib", shape_symbol(pkg, name + "_rib", size * 0.18, size * 0.95, "#ffd36b", kind="box"), 0, 4),
        child("bow1", shape_symbol(pkg, name + "_bow", size * 0.3, size * 0.22, "#ffd36b", line="#8a5a00",
                                   kind="ellipse"), -size * 0.16, -size * 0.5),
        child("bow2", name + "_bow", size * 0.16, -size * 0.5)]})


def coin_shop(pkgs):
    p = pkgs["S_EARNCOIN_panel"]
    # The keeper: he breathes, nods and blinks while the shop is open.
    eye = p.add("keeper_eye", {"frames": 30, "shape": box(16, 20, "#000000", kind="ellipse"),
                               "children": [child("lid", shape_symbol(p, "keeper_lid", 22, 22, "#f1c27d", kind="ellipse"),
                                                  0, -30, keys=[{"frame": 1, "y": -30}, {"frame": 26, "y": -30},
                                                                {"frame": 28, "y": 0}, {"frame": 30, "y": -30}])]})
    head = p.add("keeper_head", {"frames": 40, "shape": box(96, 96, "#f1c27d", "#8a5a2a", kind="ellipse"),
                                 "children": [child("eye", eye, 18, -10),
                                              child("eye2", eye, -18, -10),
                                              child("beard", shape_symbol(p, "keeper_beard", 80, 46, "#eeeeee",
                                                                          kind="ellipse"), 0, 34),
                                              child("hat", shape_symbol(p, "keeper_hat", 104, 30, "#6b2a8a", r=12),
                                                    0, -48)]})
    granpa = p.add("keeper", {"frames": 40, "shape": box(130, 170, "#6b4f2a", "#3a2a14", r=40),
                              "children": [child("head", head, 0, -120,
                                                 keys=[{"frame": 1, "rotation": -4}, {"frame": 20, "rotation": 4},
                                                       {"frame": 40, "rotation": -4}])]})
    bubble = p.add("keeper_bubble", {"frames": 1, "shape": box(270, 110, "#ffffff", "#6b4f2a", r=26),
                                     "mouseEnabled": False, "mouseChildren": False,
                                     "children": [child("t", caption(p, "ec_keeper_tip", 250, 96, 22, "#3a2100", True))]})
    coin_badge = p.add("shop_coin_badge", {"frames": 1, "mouseChildren": False,
                                          "shape": box(180, 64, "#3a2a14", "#ffd36b", r=30),
                                          "children": [child("c", coin(p, "shop_coin", 46), -58, 0)]})
    gift_btn = p.add("shop_gift_btn", {"frames": 1, "mouseChildren": False,
                                       "shape": box(300, 96, "#e84a5f", "#ffffff", r=32),
                                       "children": [child("icon", present(p, "shop_present", 60), -105, 0),
                                                    child("label", caption(p, "gift", 200, 60, 28, "#ffffff", True),
                                                          30, 0)]})
    video_btn = p.add("shop_video_btn", {"frames": 1, "mouseChildren": False,
                                         "shape": box(300, 96, "#ffb12b", "#7a4a00", r=32),
                                         "children": [child("label", caption(p, "watch_video", 280, 44, 28, "#3a2100", True),
                                                            0, -16),
                                                      child("plus", caption(p, "ec_plus3", 200, 34, 22, "#3a2100"), 0, 24)]})
    kids = [
        child("title", caption(p, "ec_shop_title", 400, 60, 40, "#ffe066", True), 0, -215),
        child("coinbtn", coin_badge, -270, -215),
        child("cointxt", text_field(p, "shop_coins", 100, 50, 34, "#ffe066", "10", align="left", bold=True), -240, -215),
        child("closebtn", close_x(p, "shop_close"), 350, -215),
        child("granpa", granpa, -320, 120, scaleX=0.8, scaleY=0.8),
        child("popup3", bubble, -250, -125),
        child("cp1", video_btn, 150, -40),
        child("pros1", spinner(p), 150, 70, visible=False),
        child("bonus", gift_btn, 165, 165),
        child("GiftTimer", gift_timer(p, "shop_gift_timer", 262), -135, 130),
        child("mcGiftBox", next_gift(p, "shop_next_gift", 152), -135, 222),
    ]
    p.add("shop_sym", {"frames": 1, "children": kids})
    p.add("shop_dim", {"frames": 1, "shape": box(1280, 768, "#aa000000", kind="box", x=0, y=0)})
    p.add("earncoin_panel_mc", {"frames": 1, "children": [
        child("dim", "shop_dim"),
        child("frame", shape_symbol(p, "shop_frame", 840, 540, "#203a2a", line="#b6ff8f", r=30), 640, 384),
        child("shop", "shop_sym", 640, 384)]})
    p.require("earncoin_panel_mc", children=[
        "shop.granpa.head.eye", "shop.cointxt", "shop.cp1", "shop.pros1", "shop.bonus", "shop.closebtn",
        "shop.coinbtn", "shop.popup3", "shop.GiftTimer.Ttxt1", "shop.GiftTimer.Ttxt2", "shop.GiftTimer.Ttxt3",
        "shop.mcGiftBox.Nxt_Reward_txt"])


def hint_panel(pkgs):
    p = pkgs["S_EARNCOIN_panel"]
    panel = p.add("hint_puzzle_sym", {"frames": 1, "children": [
        child("dim", "shop_dim", -640, -384),
        child("box", shape_symbol(p, "hint_box", 700, 400, "#2a203a", line="#d9b6ff", r=30)),
        child("coin", coin(p, "hint_coin", 80), 0, -120),
        child("txt", caption(p, "ec_hint_short", 600, 110, 32, "#ffffff", True), 0, -20),
        child("btnConfirm", button(p, "btn_hint_coins", "ec_get_coins", 280, 84), -160, 110),
        child("adbtn", button(p, "btn_hint_video", "watch_video", 280, 84, fill="#8fd3ff"), 160, 110),
        child("pros1", spinner(p), 160, 180, visible=False),
        child("btnClose", close_x(p, "hint_close"), 330, -180)]})
    p.add("mcHintPuzzleContainer_mc", {"frames": 2, "actions": {"1": ["stop"], "2": ["stop"]},
                                       "children": [child("mcHintPuzzle", panel, 640, 384, frames=2)]})
    p.require("mcHintPuzzleContainer_mc", children=["mcHintPuzzle.btnConfirm", "mcHintPuzzle.btnClose",
                                                    "mcHintPuzzle.adbtn", "mcHintPuzzle.pros1"])


def gift_box(q):
    """Opens over frames 2 to 66: the panel grows, the present drops in and bounces, the amount and the
    claim button fade in. The claim animation flies a coin from the amount to the balance."""
    fly = q.add("gift_fly_coin", {"frames": CLAIM_FRAMES, "actions": {"1": ["stop"], str(CLAIM_FRAMES): ["stop"]},
                                  "mouseEnabled": False, "mouseChildren": False,
                                  "children": [child("c", coin(q, "gift_fly_coin_c", 56), 0, 0, frames=[2, CLAIM_FRAMES],
                                                     keys=[{"frame": 2, "x": 0, "y": 0, "alpha": 1},
                                                           {"frame": CLAIM_FRAMES, "x": 0, "y": 120, "alpha": 0.2}])]})
    claim = q.add("gift_claim_btn", {"frames": 1, "mouseChildren": False,
                                     "shape": box(240, 84, "#7ed36b", "#1f5a14", r=28),
                                     "children": [child("label", caption(q, "claim", 220, 70, 34, "#103010", True))]})
    span = [1, BOX_FRAMES]
    kids = [
        child("dim", "popup_dim", frames=span),
        child("frame", shape_symbol(q, "gift_frame", 560, 500, "#3d2a5c", line="#e4c8ff", r=30), frames=span,
              keys=[{"frame": 1, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0}, {"frame": 12, "scaleX": 1.05, "scaleY": 1.05,
                                                                              "alpha": 1},
                    {"frame": 16, "scaleX": 1, "scaleY": 1}]),
        child("txt2", q.add("gift_title", {"captions": __import__("lang").captions("ec_gift_here"),
                                           "text": {"x": -250, "y": -30, "w": 500, "h": 60, "size": 34,
                                                    "color": "#ffe066", "align": "center", "bold": True},
                                           "actions": {"1": ["stop"]}, "mouseEnabled": False,
                                           "mouseChildren": False}),
              0, -200, frames=span, keys=[{"frame": 1, "alpha": 0}, {"frame": 14, "alpha": 0}, {"frame": 22, "alpha": 1}]),
        child("mc", present(q, "gift_present", 130), 0, -70, frames=span,
              keys=[{"frame": 1, "y": -400, "alpha": 0}, {"frame": 14, "y": -400, "alpha": 1}, {"frame": 28, "y": -60},
                    {"frame": 34, "y": -90}, {"frame": 40, "y": -70}]),
        child("r1", text_field(q, "gift_amount", 200, 70, 60, "#ffe066", "3", bold=True), 0, 40, frames=span,
              keys=[{"frame": 1, "alpha": 0}, {"frame": 40, "alpha": 0}, {"frame": 50, "alpha": 1}]),
        child("coinIcon", coin(q, "gift_coin", 40), -50, 110, frames=span,
              keys=[{"frame": 1, "alpha": 0}, {"frame": 40, "alpha": 0}, {"frame": 50, "alpha": 1}]),
        child("cointxt", text_field(q, "gift_balance", 120, 44, 32, "#ffffff", "10", align="left", bold=True), 30, 110,
              frames=span, keys=[{"frame": 1, "alpha": 0}, {"frame": 40, "alpha": 0}, {"frame": 50, "alpha": 1}]),
        child("clm", claim, 0, 185, frames=span,
              keys=[{"frame": 1, "alpha": 0}, {"frame": 52, "alpha": 0}, {"frame": BOX_FRAMES, "alpha": 1}]),
        child("Animmc", fly, 0, 30, frames=span),
    ]
    q.add("bonusbox_sym", {"frames": BOX_FRAMES, "actions": {"1": ["stop"], str(BOX_FRAMES): ["stop"]},
                           "children": kids})
    q.require("bonusbox_sym", children=["txt2", "r1", "cointxt", "clm", "mc", "Animmc"])


def shell_parts(pkgs):
    q = pkgs["Quorvane"]
    q.add("bonus_sym", {"frames": 1, "shape": box(150, 150, "#f7c948", "#8a5a00", kind="ellipse"),
                        "mouseChildren": False,
                        # The caption takes the circle's wide middle, on two lines where it needs them.
                        "children": [child("icon", present(q, "bonus_present", 60), 0, -32),
                                     child("label", caption(q, "gift", 124, 52, 19, "#3a2100", True), 0, 30)]})
    gift_box(q)
    # The gift button belongs to the title: elsewhere it would lie over the map's and the level's controls.
    for c in q.symbols["ShellDocument"]["children"]:
        if c["name"] == "bonus":
            c["frames"] = [9, 9]
    # The countdown shows on the title and the map beside the gift button, and smaller during play, in the
    # corner left of the inventory bar, clear of the top bar, the countdown panel and its pop-ups.
    # Above the screens and the level, below the hint panel and every popup.
    place_before(pkgs, "Hmc1", child("GiftTimer", gift_timer(q, "GiftTimer_sym"), 320, 70, frames=[9, 11], visible=False,
                                    keys=[{"frame": 9, "x": 320, "y": 70}, {"frame": 10, "x": 320, "y": 70},
                                          {"frame": 11, "x": 180, "y": 705, "scaleX": 0.7, "scaleY": 0.7}]))
    place_before(pkgs, "Hmc1", child("mcGiftBox", next_gift(q, "mcGiftBox_sym"), 580, 70, frames=9, visible=False))

    notice = scripted_popup(q, "mcGiftNotFound_sym", 600, 320, "#3d2a5c", "#e4c8ff", [
        child("icon", present(q, "notice_present", 90), 0, -80),
        child("txt", caption(q, "ec_gift_not_ready", 540, 90, 30, "#ffffff", True), 0, 20),
        child("btnClose", button(q, "btn_gift_notice_close", "cp_close", 220, 76), 0, 110)])
    q.require("mcGiftNotFound_sym", children=["btnClose"])
    reset = scripted_popup(q, "ResetPanel_sym", 680, 360, "#3b2a1f", "#ffd9a3", [
        child("txt", caption(q, "ec_reset_q", 600, 150, 32, "#ffffff", True), 0, -50),
        child("Btn", button(q, "btn_reset_yes", "yes", 200, 76, fill="#ff8a5b"), -120, 110),
        child("Cls_Btn", button(q, "btn_reset_no", "no", 200, 76, fill="#d3d3d3"), 120, 110)])
    q.require("ResetPanel_sym", children=["Btn", "Cls_Btn"])

    # Bottom to top: the no-lives panel, the dialogs it opens, the coin shop they open, then what the
    # shop opens (the gift box and its notice).
    # The dialogs exist on every frame, so that the shell wires their buttons once, at start-up.
    for name in ("Enter_lifePanel", "AskStore", "Store_ConfirmPanel", "AlreadyFilled"):
        move_to_popups(pkgs, name, EVERY)
    add_doc_child(pkgs, child("ResetPanel", reset, 640, 384, frames=EVERY, visible=False), layer="popup")
    move_to_popups(pkgs, "earnmc1")
    move_to_popups(pkgs, "BonusBox")
    add_doc_child(pkgs, child("mcGiftNotFound", notice, 640, 384, frames=EVERY, visible=False), layer="popup")


def place_before(pkgs, name, c):
    """Places a child on the shell document just below the placed child `name`."""
    q = pkgs["Quorvane"]
    kids = q.symbols["ShellDocument"]["children"]
    kids.insert([k["name"] for k in kids].index(name), c)
    q.require("ShellDocument", children=[c["name"]])


def move_to_popups(pkgs, name, frames=None):
    """Puts a placed child of the shell document on top of the popups placed so far."""
    doc = pkgs["Quorvane"].symbols["ShellDocument"]
    for i, c in enumerate(doc["children"]):
        if c["name"] == name:
            c = doc["children"].pop(i)
            if frames:
                c["frames"] = frames
            add_doc_child(pkgs, c, required=False, layer="popup")
            return


def build(pkgs):
    coin_shop(pkgs)
    hint_panel(pkgs)
    shell_parts(pkgs)
