"""Symbols of one screen, added to the package that carries them."""


def build(pkgs):
    p = pkgs["S_LANGUAGE_panel"]
    p.add("languagepanel_mc1", {"frames": 1})
