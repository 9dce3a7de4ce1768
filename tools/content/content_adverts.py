"""The waiting spinner of the rewarded-video buttons, their caption, and the coin shop's video button
where the shop has none of its own."""

import math

import lang
from qpk import box, button, child

lang.T.setdefault("watch_video", [
    "Watch a video", "شاهد فيديو", "Regarder une vidéo", "Video ansehen", "Δες ένα βίντεο", "Guarda un video",
    "Obejrzyj wideo", "Assistir a um vídeo", "Смотреть видео", "Video izle", "观看视频", "觀看影片",
    "Se en video", "動画を見る", "동영상 보기", "Tonton video", "Ver un vídeo", "Titta på en video",
    "Xem video", "Bekijk een video", "Podívat se na video", "वीडियो देखें", "Tonton video", "ดูวิดีโอ",
    "Videó megnézése"])
assert len(lang.T["watch_video"]) == 25

SPIN_FRAMES = 12


def spinner(pkg, name="video_spinner"):
    """Frame 1 rests (the spinner is hidden there); frames 2 to 12 turn a dot round a ring, looping."""
    pkg.add("spinner_ring", {"frames": 1, "shape": box(56, 56, "#00000000", "#ffffff", kind="ellipse"),
                             "mouseEnabled": False})
    pkg.add("spinner_dot", {"frames": 1, "shape": box(16, 16, "#ffd36b", kind="ellipse"), "mouseEnabled": False})
    keys = []
    for f in range(2, SPIN_FRAMES + 1):
        a = 2 * math.pi * (f - 2) / (SPIN_FRAMES - 1)
        keys.append({"frame": f, "x": round(28 * math.sin(a), 2), "y": round(-28 * math.cos(a), 2)})
    return pkg.add(name, {
        "frames": SPIN_FRAMES,
        "actions": {"1": ["stop"], str(SPIN_FRAMES): [{"gotoAndPlay": 2}]},
        "children": [child("ring", "spinner_ring"), child("dot", "spinner_dot", 0, -28, keys=keys)],
        "mouseEnabled": False, "mouseChildren": False,
    })


def build(pkgs):
    p = pkgs["S_EARNCOIN_panel"]
    shop = p.symbols["shop_sym"]
    names = [c["name"] for c in shop["children"]]
    if "cp1" not in names:
        shop["children"].append(child("cp1", button(p, "btn_watch_video", "watch_video", 300, 96,
                                                    fill="#ffb12b", size=30), 150, -40))
    if "pros1" not in names:
        shop["children"].append(child("pros1", spinner(p), 150, 70, visible=False))
    p.require("earncoin_panel_mc", children=["shop.cp1", "shop.pros1"])
