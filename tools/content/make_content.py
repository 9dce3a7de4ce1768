#!/usr/bin/env python3
"""Writes the game's content packages into content/. Run after changing anything in tools/content/."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import shell_packages  # noqa: E402


def main():
    out = os.path.join(HERE, "..", "..", "content")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for pkg in shell_packages.all_packages():
        print(pkg.write(out))


if __name__ == "__main__":
    main()
