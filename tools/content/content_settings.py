"""The settings page ("settingPanels_mc" on frame 14, "settingpanel"), its privacy popup and the contact
page with the five contact links."""

import lang
from qpk import box, button, caption, child, plain_caption, shape_symbol, text_field
from shell_packages import add_doc_child, localised_button

SETTINGS_FRAME = 14
EVERY = [1, 15]
FIRST_PAGE_X = 219.55  # where the privacy strip stands for its first page
PAGE_W = 800


def contact_buttons(p, prefix):
    """The five contact buttons: a mail and the makers' four social pages, each a round badge."""
    looks = [("maildwk", "@", "#e0e0e0", "#202020"), ("fbdwk", "f", "#3b5998", "#ffffff"),
             ("instadwk", "IG", "#c13584", "#ffffff"), ("tweetdwk", "X", "#111111", "#ffffff"),
             ("watsappdwk", "WA", "#25d366", "#ffffff")]
    out = []
    for name, mark, fill, color in looks:
        label = text_field(p, prefix + "_mark_" + name, 66, 50, 30, color, mark, bold=True)
        out.append((name, p.add(prefix + "_" + name, {"frames": 1, "shape": box(76, 76, fill, "#ffffff",
                                                                              kind="ellipse"),
                                                     "children": [child("mark", label)]})))
    return out


def switch(p, name, text_id):
    """A two-frame switch: frame 1 on, frame 2 off."""
    on_box = p.add("switch_on_box", {"frames": 1, "shape": box(340, 72, "#3f9b4f", "#d8ffd8", r=24)})
    off_box = p.add("switch_off_box", {"frames": 1, "shape": box(340, 72, "#5a5f6e", "#c8c8c8", r=24)})
    return p.add(name, {
        "frames": 2, "actions": {"1": ["stop"], "2": ["stop"]},
        "children": [child("on", on_box, frames=1), child("off", off_box, frames=2),
                     child("label", caption(p, text_id, 220, 56, 26, "#ffffff", bold=True, align="left"), -45, 0,
                           frames=[1, 2]),
                     child("state_on", caption(p, "sp_on", 100, 50, 26, "#fff27a", bold=True), 115, 0, frames=1),
                     child("state_off", caption(p, "sp_off", 100, 50, 26, "#e0e0e0", bold=True), 115, 0,
                           frames=2)],
    })


def decorations(p):
    """The keeper and the boy beside the page's buttons: small looping animations."""
    g_eyes = p.add("gp_eyes", {"frames": 1, "shape": box(44, 10, "#222222", r=4)})
    g_head = p.add("gp_head", {"frames": 30, "shape": box(84, 84, "#f1c27d", kind="ellipse"),
                               "children": [child("eyes", g_eyes, 0, -6,
                                                  keys=[{"frame": 1, "x": 0, "y": -6},
                                                        {"frame": 15, "x": 0, "y": -2},
                                                        {"frame": 30, "x": 0, "y": -6}]),
                                            child("beard", shape_symbol(p, "gp_beard", 70, 34, "#eeeeee",
                                                                        kind="ellipse"), 0, 34)]})
    grandpa = p.add("gp_body", {"frames": 40, "shape": box(96, 140, "#6b4f2a", r=30),
                                "children": [child("head", g_head, 0, -108,
                                                   keys=[{"frame": 1, "x": 0, "y": -108, "rotation": -6},
                                                         {"frame": 20, "x": 0, "y": -104, "rotation": 6},
                                                         {"frame": 40, "x": 0, "y": -108, "rotation": -6}])]})
    pupil = shape_symbol(p, "boy_pupil", 10, 10, "#1a1a1a", kind="ellipse")
    lid = shape_symbol(p, "boy_lid", 22, 22, "#f6d5a8", kind="ellipse")
    eye = p.add("boy_eye", {"frames": 45, "shape": box(20, 20, "#ffffff", kind="ellipse"),
                            "children": [child("pupil", pupil), child("lid", lid, frames=[40, 45])]})
    b_head = p.add("boy_head", {"frames": 1, "shape": box(80, 80, "#f6d5a8", kind="ellipse"),
                                "children": [child("eye1", eye, -16, -6), child("eye2", eye, 16, -6)]})
    boy = p.add("boy_body", {"frames": 30, "shape": box(80, 120, "#4f7cff", r=26),
                             "children": [child("head", b_head, 0, -96,
                                                keys=[{"frame": 1, "x": 0, "y": -96},
                                                      {"frame": 15, "x": 0, "y": -104},
                                                      {"frame": 30, "x": 0, "y": -96}])]})
    return grandpa, boy


def settings_page(pkgs):
    p = pkgs["S_HSW_panel"]
    grandpa, boy = decorations(p)
    left, right = 330, 950
    wide = dict(w=340, h=72, size=26)
    kids = [
        child("title", caption(p, "settings", 600, 80, 52, "#ffe066", bold=True), 640, 78),
        child("close_btn", button(p, "sp_btn_back", "sp_back", 200, 70, fill="#8fd3ff", size=28), 1110, 78),
        child("btnMute", switch(p, "sp_switch_effects", "sp_effects"), left, 200),
        child("bgsnd_btn", switch(p, "sp_switch_music", "sp_music"), left, 290),
        child("LangBtn", button(p, "sp_btn_language", "sp_language", fill="#ffb12b", **wide), left, 380),
        child("rate_mc", button(p, "sp_btn_rate", "sp_rate", fill="#ffe066", **wide), left, 470),
        child("pribtn", button(p, "sp_btn_privacy", "sp_privacy", fill="#c8d4ff", **wide), left, 560),
        child("gplayLogin", shape_symbol(p, "sp_login_box", 340, 72, "#7ed36b", line="#1f5f2a", r=24), right, 200),
        child("ctxt7", caption(p, "sp_sign_in", 320, 60, 26, "#103010", bold=True), right, 200),
        child("switchAcc1", shape_symbol(p, "sp_switch_box", 340, 72, "#b6c8ff", line="#2a3a7a", r=24), right, 200),
        child("ctxt7a", caption(p, "sp_switch", 320, 60, 26, "#101a40", bold=True), right, 200),
        child("LoadcloudSave", button(p, "sp_btn_cloud", "sp_cloud", fill="#8fd3ff", **wide), right, 290),
        child("contact_title", caption(p, "sp_contact", 360, 56, 30, "#ffffff", bold=True), right, 390),
        child("grandpa", grandpa, 590, 660),
        child("boy", boy, 730, 670),
    ]
    for i, (name, sym) in enumerate(contact_buttons(p, "sp")):
        kids.append(child(name, sym, right - 160 + 80 * i, 470))
    p.add("settingPanels_mc", {
        "frames": 1,
        "shape": box(1220, 730, "#24325f", "#9fb4ff", r=30, x=30, y=19),
        "children": kids,
    })
    p.require("settingPanels_mc", children=[
        "close_btn", "LangBtn", "btnMute", "bgsnd_btn", "LoadcloudSave", "gplayLogin", "ctxt7", "switchAcc1",
        "ctxt7a", "rate_mc", "pribtn", "maildwk", "fbdwk", "instadwk", "tweetdwk", "watsappdwk", "grandpa.head",
        "boy.head.eye1", "boy.head.eye2"])
    add_doc_child(pkgs, child("SMmc1", "holder", 0, 0, frames=SETTINGS_FRAME))


def privacy_popup(pkgs):
    q = pkgs["Quorvane"]
    bg = "#1b2440"
    # The strip: both pages side by side, one frame per language; its first frame takes the language.
    strip_kids = []
    for k, key in enumerate(lang.KEYS, start=1):
        for page, text_id in ((0, "pv_page1"), (1, "pv_page2")):
            value = lang.T[text_id][k - 1]
            sym = text_field(q, "pv_%s_%s" % (text_id, key), 700, 400, 28, "#ffffff", value, align="left")
            strip_kids.append(child("p%d" % (page + 1), sym, PAGE_W / 2 + page * PAGE_W, 360 if page else 380,
                                    frames=k))
    strip_kids.append(child("ct", localised_button(q, "pv_contact_btn", "sp_contact", 300, 76, "#ffb12b",
                                                   "#3a2100", line="#ffffff"), PAGE_W * 1.5, 575, frames=[1, 25]))
    q.add("privacy_strip", {"frames": 25, "labels": [[key, i + 1] for i, key in enumerate(lang.KEYS)],
                            "actions": {"1": ["language"]}, "children": strip_kids})
    cover = q.add("pv_cover", {"frames": 1, "shape": box(1000, 768, bg, kind="box", x=0, y=0)})
    q.add("privacy_sym", {"frames": 1, "children": [
        child("bg", q.add("pv_bg", {"frames": 1, "shape": box(1280, 768, bg, kind="box", x=0, y=0)})),
        child("mc", "privacy_strip", FIRST_PAGE_X, 0),
        child("lcover", cover, FIRST_PAGE_X - 1000, 0),
        child("rcover", cover, FIRST_PAGE_X + PAGE_W, 0),
        child("window", q.add("pv_window", {"frames": 1, "mouseEnabled": False, "shape": box(
            PAGE_W + 20, 500, "#00000000", "#9fb4ff", r=24)}), FIRST_PAGE_X + PAGE_W / 2, 380),
        child("txt1", plain_caption(q, "pv_title", "sp_privacy", 600, 80, 46, "#ffe066", bold=True),
              FIRST_PAGE_X + PAGE_W / 2, 80),
        child("cls", q.add("pv_close", {"frames": 1, "shape": box(84, 84, "#d9432f", "#ffffff", kind="ellipse"),
                                        "children": [child("x", text_field(q, "pv_close_x", 60, 60, 40, "#ffffff",
                                                                           "X", bold=True))]}), 1150, 80),
        child("prev", localised_button(q, "pv_prev_btn", "sp_back", 240, 76, "#8fd3ff", "#102040", line="#ffffff"),
              FIRST_PAGE_X + 140, 690),
        child("nxt", localised_button(q, "pv_next_btn", "pv_next", 240, 76, "#8fd3ff", "#102040", line="#ffffff"),
              FIRST_PAGE_X + PAGE_W - 140, 690),
    ]})
    q.require("privacy_sym", children=["cls", "txt1", "nxt", "prev", "mc.ct"])
    add_doc_child(pkgs, child("privacy", "privacy_sym", 0, 0, frames=EVERY, visible=False), layer="popup")


def contact_page(pkgs):
    q = pkgs["Quorvane"]
    row = []
    for i, (name, sym) in enumerate(contact_buttons(q, "cp")):
        row.append(child(name, sym, 380 + 80 * i, 455))
    q.add("contact_row", {"frames": 1, "children": row})
    q.add("contact_page_sym", {
        "frames": 1, "behaviour": "ScriptedClip", "params": {"f1": "stop"},
        "children": [
            child("dim", "popup_dim", 640, 384),
            child("box", shape_symbol(q, "cp_box", 760, 460, "#1f3b4f", line="#b3e6ff", r=28), 640, 384),
            child("title", caption(q, "sp_contact", 500, 70, 44, "#ffe066", bold=True), 640, 210),
            child("txt", plain_caption(q, "cp_txt", "cp_text", 660, 130, 28), 640, 320),
            child("via", "contact_row", 100, 0),
            child("btnClose", button(q, "cp_btn_close", "cp_close", 220, 70, fill="#d3d3d3"), 640, 568),
        ]})
    q.require("contact_page_sym", children=["btnClose", "txt", "via.maildwk", "via.fbdwk", "via.instadwk",
                                            "via.tweetdwk", "via.watsappdwk"])
    add_doc_child(pkgs, child("contactPage", "contact_page_sym", 0, 0, frames=EVERY, visible=False), layer="popup")


def build(pkgs):
    settings_page(pkgs)
    privacy_popup(pkgs)
    contact_page(pkgs)
