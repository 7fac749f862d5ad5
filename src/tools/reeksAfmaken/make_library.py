#!/usr/bin/env python3
"""Writes library.svg beside it: four sets of five pictures, each 40 by 40 from its top-left corner, in three forms:
the full picture, its shadow in one light colour, and its outline in dots. The shadow and the dots are made from the
full picture's own paths. Run it again after changing a set."""

import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
PACKAGE = ROOT / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"
SIZE = 40
SHADOW = "#BBC7E4"
DOTS = "#7F93BF"

SETS = {
    "a": ["tropical-fish", "octopus", "crab", "spouting-whale", "shrimp"],
    "b": ["red-apple", "banana", "grapes", "strawberry", "pear"],
    "c": ["automobile", "bus", "bicycle", "sailboat", "airplane"],
    "d": ["sunflower", "tulip", "rose", "hibiscus", "cherry-blossom"],
}


def full_name(letter, number):
    return f"reeksAfmaken_Symbol_seaAnimal{number}" if letter == "a" else f"reeksAfmaken_Symbol_{letter}{number}"


def recoloured(body, shadow):
    """The picture's paths in one colour: filled for the shadow, or white with a dotted edge."""
    body = re.sub(r'\s(fill|stroke)="[^"]*"', "", body)
    if shadow:
        return f'<g fill="{SHADOW}">{body}</g>'
    return (f'<g fill="#fff" stroke="{DOTS}" stroke-width="0.9" stroke-linecap="round" '
            f'stroke-dasharray="0.1 1.6">{body}</g>')


def main():
    icons = json.loads(PACKAGE.read_text())
    scale = SIZE / icons.get("width", 32)
    out = ['<svg xmlns="http://www.w3.org/2000/svg">']
    for letter, names in SETS.items():
        for number, name in enumerate(names, 1):
            body = icons["icons"][name]["body"]
            out.append(f'<symbol id="{full_name(letter, number)}">'
                       f'<use href="emoji:{name}" x="0" y="0" width="{SIZE}" height="{SIZE}"/></symbol>')
            for form, shadow in (("gray", True), ("dot", False)):
                out.append(f'<symbol id="reeksAfmaken_Symbol_{letter}{number}_{form}">'
                           f'<g transform="scale({scale:g})">{recoloured(body, shadow)}</g></symbol>')
    out.append('<symbol id="reeksAfmaken_Symbol_correct">'
               '<use href="emoji:check-mark-button" x="0" y="0" width="40" height="40"/></symbol>')
    out.append('<symbol id="reeksAfmaken_Symbol_medal">'
               '<use href="emoji:1st-place-medal" x="-8" y="-8" width="56" height="56"/></symbol>')
    out.append(
        '<symbol id="reeksAfmaken_thumbnail" viewBox="0 0 200 150">'
        '<rect width="200" height="150" rx="10" fill="#EEF4FA"/>'
        '<rect x="8" y="20" width="184" height="110" rx="6" fill="#fff" stroke="#2266AF" stroke-width="2"/>'
        '<path d="M30 38l16 28H14z" fill="#FF3700"/><rect x="58" y="38" width="28" height="28" fill="#64A1EC"/>'
        '<path d="M110 38l16 28H94z" fill="#FF3700"/><rect x="138" y="38" width="28" height="28" fill="none" '
        'stroke="#BBC7E4" stroke-width="2" stroke-dasharray="3 2"/>'
        '<use href="emoji:red-apple" x="16" y="80" width="32" height="32"/>'
        '<use href="emoji:banana" x="56" y="80" width="32" height="32"/>'
        '<use href="emoji:red-apple" x="96" y="80" width="32" height="32"/>'
        f'<g transform="translate(136 80) scale(1)">{recoloured(icons["icons"]["banana"]["body"], True)}</g>'
        '</symbol>')
    out.append("</svg>")
    Path(__file__).with_name("library.svg").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
