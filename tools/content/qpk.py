"""Small builders for content packages (.qpk): symbols, shapes, captions, buttons, sounds."""

import json
import os

import lang


class Package:
    def __init__(self, name, document=None):
        self.name = name
        self.document = document
        self.symbols = {}
        self.sounds = {}
        self.requires = {}
        self.level = None

    def add(self, name, sym):
        if name in self.symbols:
            if self.symbols[name] != sym:
                raise ValueError("symbol %s defined twice differently in %s" % (name, self.name))
            return name
        self.symbols[name] = sym
        return name

    def sound(self, name, wave="sine", notes=(440,), note_ms=120, gain=0.4):
        self.sounds[name] = {"wave": wave, "notes": list(notes), "noteMs": note_ms, "gain": gain}

    def require(self, symbol, children=(), labels=()):
        entry = self.requires.setdefault(symbol, {})
        if children:
            entry.setdefault("children", []).extend(children)
        if labels:
            entry.setdefault("labels", []).extend(labels)

    def to_json(self):
        out = {"format": "qpk", "version": 1, "package": self.name}
        if self.document:
            out["document"] = self.document
        out["symbols"] = self.symbols
        if self.sounds:
            out["sounds"] = self.sounds
        if self.requires:
            out["requires"] = self.requires
        if self.level is not None:
            out["level"] = self.level
        return out

    def write(self, folder):
        path = os.path.join(folder, self.name + ".qpk")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.to_json(), f, ensure_ascii=False, indent=1, sort_keys=False)
            f.write("\n")
        return path


def child(name, symbol, x=0, y=0, frames=None, **extra):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = list(frames) if isinstance(frames, (list, tuple)) else [frames, frames]
    c.update(extra)
    return c


def box(w, h, fill="#ffffff", line=None, line_width=0, kind="roundbox", r=18, x=None, y=None):
    """A shape centred on the symbol's origin unless x and y are given."""
    s = {"kind": kind, "x": -w / 2 if x is None else x, "y": -h / 2 if y is None else y, "w": w, "h": h,
         "fill": fill}
    if kind == "roundbox":
        s["r"] = r
    if line:
        s["line"] = line
        s["lineWidth"] = line_width or 3
    return s


def shape_symbol(pkg, name, w, h, fill, line=None, kind="roundbox", r=18, frames=1, x=None, y=None, **extra):
    sym = {"frames": frames, "shape": box(w, h, fill, line, kind=kind, r=r, x=x, y=y)}
    sym.update(extra)
    return pkg.add(name, sym)


def caption(pkg, text_id, w=300, h=50, size=28, color="#ffffff", bold=False, align="center"):
    """A self-localising caption: one frame per language, shows the current language on creation.
    Takes no pointer input, so that it never covers the button it lies on."""
    name = "cap_%s_%d_%d_%d_%s%s" % (text_id, w, h, size, color.strip("#"), "_b" if bold else "")
    return pkg.add(name, {
        "captions": lang.captions(text_id),
        "text": {"x": -w / 2, "y": -h / 2, "w": w, "h": h, "size": size, "color": color, "align": align,
                 "bold": bold},
        "actions": {"1": ["language"]},
        "mouseEnabled": False, "mouseChildren": False,
    })


def plain_caption(pkg, name, text_id, w=300, h=50, size=28, color="#ffffff", bold=False):
    """A localised clip that the code sets to the language itself (stopped on frame 1)."""
    return pkg.add(name, {
        "captions": lang.captions(text_id),
        "text": {"x": -w / 2, "y": -h / 2, "w": w, "h": h, "size": size, "color": color, "align": "center",
                 "bold": bold},
        "actions": {"1": ["stop"]},
        "mouseEnabled": False, "mouseChildren": False,
    })


def text_field(pkg, name, w=200, h=40, size=24, color="#ffffff", value="", align="center", bold=False):
    return pkg.add(name, {
        "text": {"x": -w / 2, "y": -h / 2, "w": w, "h": h, "size": size, "color": color, "align": align,
                 "bold": bold, "field": True, "value": value},
        "mouseEnabled": False, "mouseChildren": False,
    })


def button(pkg, name, text_id, w=220, h=70, fill="#f4a62a", color="#3a2100", size=28, line="#7a4a00"):
    cap = caption(pkg, text_id, w - 16, h - 10, size, color, bold=True)
    return pkg.add(name, {
        "frames": 1,
        "shape": box(w, h, fill, line, r=h / 3),
        "children": [child("label", cap)],
    })


def panel(pkg, name, w, h, fill="#24325f", line="#9fb4ff", children=(), frames=1, labels=None, actions=None):
    sym = {"frames": frames, "shape": box(w, h, fill, line, r=28), "children": list(children)}
    if labels:
        sym["labels"] = labels
    if actions:
        sym["actions"] = actions
    return pkg.add(name, sym)
