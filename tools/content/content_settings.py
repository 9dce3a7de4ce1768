"""Symbols of one screen, added to the package that carries them."""


def build(pkgs):
    p = pkgs["S_HSW_panel"]
    p.add("settingPanels_mc", {"frames": 1})
