"""The language page ("languagepanel_mc1" on frame 15, "LangBg"): one toggle per language, each showing
its language's own name."""

from qpk import box, button, child, plain_caption, text_field
from shell_packages import add_doc_child

LANGUAGE_FRAME = 15

# Each language by its own name, in the order of the language keys.
OWN_NAMES = ["English", "العربية", "Français", "Deutsch", "Ελληνικά", "Italiano", "Polski", "Português",
             "Русский", "Türkçe", "简体中文", "繁體中文", "Dansk", "日本語", "한국어", "Bahasa Melayu", "Español",
             "Svenska", "Tiếng Việt", "Nederlands", "Čeština", "हिन्दी", "Bahasa Indonesia", "ไทย", "Magyar"]


def toggle(p, k, name):
    """Frame 1 unselected, frame 2 selected."""
    off = p.add("lang_toggle_off", {"frames": 1, "shape": box(214, 66, "#2f3f6f", "#9fb4ff", r=20)})
    on = p.add("lang_toggle_on", {"frames": 1, "shape": box(214, 66, "#ffb12b", "#ffffff", r=20)})
    return p.add("lang_toggle_%d" % k, {
        "frames": 2, "actions": {"1": ["stop"], "2": ["stop"]},
        "children": [child("off", off, frames=1), child("on", on, frames=2),
                     child("name", text_field(p, "lang_name_off_%d" % k, 200, 56, 26, "#ffffff", name), frames=1),
                     child("name", text_field(p, "lang_name_on_%d" % k, 200, 56, 26, "#3a2100", name, bold=True),
                           frames=2)],
    })


def build(pkgs):
    p = pkgs["S_LANGUAGE_panel"]
    kids = [
        child("lang_btn", plain_caption(p, "lp_title", "sp_language", 600, 80, 50, "#ffe066", bold=True), 640, 70),
        child("trans", plain_caption(p, "lp_trans", "lp_choose", 900, 50, 28, "#ffffff"), 640, 128),
    ]
    for k, name in enumerate(OWN_NAMES, start=1):
        col, row = (k - 1) % 5, (k - 1) // 5
        kids.append(child("l%d" % k, toggle(p, k, name), 640 + (col - 2) * 232, 212 + row * 86))
    kids.append(child("close_btn", button(p, "lp_btn_ok", "lp_ok", 260, 80, fill="#7ed36b", size=34), 640, 685))
    p.add("languagepanel_mc1", {
        "frames": 1,
        "shape": box(1220, 730, "#24325f", "#9fb4ff", r=30, x=30, y=19),
        "children": kids,
    })
    p.require("languagepanel_mc1", children=["l%d" % k for k in range(1, 26)] + ["close_btn", "lang_btn", "trans"])
    add_doc_child(pkgs, child("Langmc1", "holder", 0, 0, frames=LANGUAGE_FRAME))
