#!/usr/bin/env python3
"""Writes the game's content packages into content/. Run after changing anything in tools/content/."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import shell_packages  # noqa: E402

# Each module adds the symbols of one screen or feature to the packages that carry them.
CONTENT_MODULES = ["content_level_map", "content_loading", "content_story_world", "content_settings",
                   "content_language", "content_economy", "content_adverts", "content_popups", "content_cloud", "content_level_panels",
                   "content_levels"]


def main():
    out = os.path.join(HERE, "..", "..", "content")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pkgs = {p.name: p for p in shell_packages.all_packages()}
    for name in CONTENT_MODULES:
        __import__(name).build(pkgs)
    for pkg in pkgs.values():
        print(pkg.write(out))


if __name__ == "__main__":
    main()
