"""The shell's popups of the rating prompt and the update alert: the feedback panel, the rate panel, the
update alert and the update reward panel, placed on the shell document above the screens."""

from qpk import box, button, child, plain_caption, shape_symbol, text_field
from shell_packages import add_doc_child, localised_button

EVERY = [1, 15]


def popup(q, name, children, f1, f2=None, frames=1, box_w=760, box_h=420, line="#ffe9a3", fill="#2f2a14",
          span=None):
    """A popup centred on the stage: a dimmed stage, its box, its children. Its own frames hide and
    bounce it as `f1`/`f2` say."""
    params = {"f1": f1}
    if f2:
        params["f2"] = f2
    kids = [child("dim", "popup_dim", frames=span), child("box", shape_symbol(q, name + "_box", box_w, box_h, fill,
                                                                               line=line, r=28), frames=span)]
    kids += [dict(c, frames=list(span)) if span else c for c in children]
    return q.add(name, {"frames": frames, "behaviour": "ScriptedClip", "params": params, "children": kids})


def build(pkgs):
    q = pkgs["Quorvane"]

    # The rating prompt's first question; both answers are localised buttons the code sets.
    popup(q, "FeedPanel_sym", [
        child("en_txt3", plain_caption(q, "fb_title_txt", "fb_title", 660, 80, 44, "#ffe066", True), 0, -120),
        child("en_txt5", plain_caption(q, "fb_text_txt", "fb_text", 660, 60, 30), 0, -40),
        child("email_btn", localised_button(q, "fb_yes_btn", "fb_yes", 300, 84, "#7ed36b", "#103010", 28,
                                            "#ffffff"), -170, 100),
        child("latr_btn", localised_button(q, "fb_no_btn", "fb_no", 300, 84, "#d3d3d3", "#202020", 28, "#ffffff"),
              170, 100),
    ], "hide")
    q.require("FeedPanel_sym", children=["en_txt3", "en_txt5", "email_btn", "latr_btn"])

    # Its frame 2 sends it back to frame 1, which makes its texts anew.
    popup(q, "RatePanel_sym", [
        child("en_txt5", plain_caption(q, "rp_title_txt", "rp_title", 660, 80, 46, "#ffe066", True), 0, -120),
        child("en_txt6", plain_caption(q, "rp_text_txt", "rp_text", 660, 90, 30), 0, -30),
        child("loginBtn", localised_button(q, "rp_rate_btn", "rp_rate", 280, 84, "#ffb12b", "#3a2100", 30,
                                           "#ffffff"), -160, 110),
        child("closeBtn", localised_button(q, "rp_later_btn", "rp_later", 240, 84, "#d3d3d3", "#202020", 30,
                                           "#ffffff"), 160, 110),
    ], "hide stop", "back", frames=2, span=[1, 1])
    q.require("RatePanel_sym", children=["en_txt5", "en_txt6", "loginBtn", "closeBtn"])

    popup(q, "updatepanel_sym", [
        child("txt1", plain_caption(q, "ua_title_txt", "ua_title", 660, 80, 44, "#ffe066", True), 0, -120),
        child("txt2", plain_caption(q, "ua_text_txt", "ua_text", 660, 90, 30), 0, -30),
        child("goStoreBtn", button(q, "ua_update_btn", "ua_update", 280, 84, fill="#7ed36b", size=32), -160, 110),
        child("closeBtn", button(q, "ua_later_btn", "rp_later", 240, 84, fill="#d3d3d3", size=30), 160, 110),
    ], "hide", fill="#14283a", line="#a3e1ff")
    q.require("updatepanel_sym", children=["txt1", "txt2", "goStoreBtn", "closeBtn"])

    popup(q, "rewardPanel_sym", [
        child("rwd_txt", plain_caption(q, "rwd_caption", "update_thanks", 640, 120, 34, "#ffffff", True), 0, -60),
        child("claim", localised_button(q, "rwd_claim_btn", "claim", 260, 84, "#ffb12b", "#3a2100", 34, "#ffffff"),
              0, 90),
        child("closeBtn", q.add("rwd_close", {"frames": 1, "shape": box(64, 64, "#d9432f", "#ffffff",
                                                                         kind="ellipse"),
                                               "children": [child("x", text_field(q, "rwd_close_x", 50, 50, 34, "#ffffff", "X",
                                                                                      bold=True))]}),
              340, -170),
    ], "hide localise:rwd_txt,claim", box_w=760, box_h=420)
    q.require("rewardPanel_sym", children=["rwd_txt", "claim", "closeBtn"])

    for name in ("FeedPanel", "RatePanel", "updatepanel", "rewardPanel"):
        add_doc_child(pkgs, child(name, name + "_sym", 640, 384, frames=EVERY, visible=False), layer="popup")
