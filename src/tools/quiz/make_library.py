#!/usr/bin/env python3
"""Writes library.svg beside it: the quiz's tiles, logos, dialog pictures, play modes and thumbnail.
Run it again after changing a drawing."""

from pathlib import Path

BLUE, BLUE75, BLUE50, BLUE15, YELLOW, WHITE = "#2266AF", "#598CC3", "#90B2D7", "#DEE8F3", "#FCC300", "#FFFFFF"
# The answer shapes in a 400 by 400 box, and their colours in option order, for the thumbnail.
SHAPES = [
    ("Square", "M400 0 400 400 0 400 0 0 400 0Z", "#6225B8"),
    ("Triangle", "M0 399.95 200 -0.05 400 399.95 0 399.95Z", "#FC41EE"),
    ("Circle", "M341.45 341.45Q282.9 399.95 200 399.95 117.05 399.95 58.5 341.45 0 282.9 0 199.95 0 117.05 58.5 58.5 "
     "117.05 -0.05 200 -0.05 282.9 -0.05 341.45 58.5 399.95 117.05 399.95 199.95 399.95 282.9 341.45 341.45Z",
     "#13BEFE"),
    ("Star", "M249.95 141.45 400 145.3 280.95 236.55 323.65 380.4 200.05 295.35 76.35 380.4 119.05 236.55 0 145.3 "
     "150.05 141.45 200.05 0 249.95 141.45Z", "#FF8C0A"),
]


def emoji(name, x, y, size, extra=""):
    return f'<use href="emoji:{name}" x="{x}" y="{y}" width="{size}" height="{size}"{extra}/>'


def symbol(name, body, view=None, extra=""):
    box = f' viewBox="{view}"' if view else ""
    return f'  <symbol id="{name}"{box}{extra}>{body}</symbol>\n'


def cloud(x, y, scale, fill):
    return (f'<g transform="translate({x} {y}) scale({scale})"><path d="M30 70a22 22 0 0 1 4-43 30 30 0 0 1 56-6 '
            f'20 20 0 0 1 30 18 16 16 0 0 1-2 31z" fill="{fill}"/></g>')


def play(fill):
    return f'<path d="M3 2 26 16 3 30z" fill="{fill}" stroke="{fill}" stroke-width="3" stroke-linejoin="round"/>'


def loading():
    dots = []
    for frame in range(1, 9):
        circles = "".join(
            f'<circle cx="{14 + 22 * i}" cy="20" r="{8 if i == (frame - 1) % 4 else 6}" '
            f'fill="{BLUE if i == (frame - 1) % 4 else BLUE50}"/>' for i in range(4))
        dots.append(f'<g data-frame="{frame}">{circles}</g>')
    return symbol("quizModule_animationLoading", "".join(dots), "0 0 94 40", ' data-play="loop"')


def mode(name, body):
    return symbol(name, body, "0 0 90 64")


library = "".join([
    symbol("quizModule_mcQuizBaseIcon",
           f'<rect x="0" y="0" width="150" height="150" rx="18" fill="{BLUE}"/>'
           f'<rect x="6" y="6" width="138" height="138" rx="14" fill="none" stroke="{BLUE75}" stroke-width="3"/>'),
    symbol("quizModule_mcIconPlay", play(WHITE), "0 0 27 32"),
    symbol("quizModule_mcIconPlayActive", play(YELLOW), "0 0 27 32"),
    symbol("quizModule_graphicQuizLogo",
           f'<rect x="0" y="0" width="64" height="64" rx="12" fill="{BLUE}"/>'
           + emoji("red-question-mark", 12, 10, 40), "0 0 64 64"),
    symbol("quizModule_graphicQuizCloudLogo", cloud(0, 4, 0.55, BLUE75) + emoji("cloud", 10, 8, 46), "0 0 70 64"),
    loading(),
    symbol("quizModule_saveDialogGraphic",
           f'<rect x="14" y="4" width="72" height="92" rx="8" fill="{WHITE}" stroke="{BLUE}" stroke-width="4"/>'
           f'<path d="M28 30h44M28 46h44M28 62h30" stroke="{BLUE50}" stroke-width="6" stroke-linecap="round"/>',
           "0 0 100 100"),
    symbol("quizModule_saveDialogErrorGraphic", emoji("warning", 58, 56, 40), "0 0 100 100"),
    symbol("quizModule_saveDialogCompletedGraphic",
           f'<circle cx="32" cy="32" r="30" fill="#22B458"/>'
           f'<path d="M17 33l10 10 20-22" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" '
           f'stroke-linejoin="round"/>', "0 0 64 64"),
    mode("quizModule_quizModeIndividual", emoji("person-raising-hand", 21, 2, 60)),
    # Pupils in colour: the dark silhouettes are lost on the blue of the mode buttons.
    mode("quizModule_quizModeGroupTaviro",
         emoji("girl", 0, 8, 40) + emoji("boy", 22, 14, 40) + emoji("mobile-phone", 56, 12, 34)),
    mode("quizModule_quizModeGroup",
         emoji("girl", 0, 12, 38) + emoji("boy", 52, 12, 38) + emoji("child", 24, 4, 42)),
    symbol("quizModule_thumbnail",
           f'<rect x="0" y="0" width="400" height="300" rx="24" fill="{BLUE15}"/>'
           f'<rect x="30" y="30" width="340" height="70" rx="12" fill="{BLUE}"/>'
           + emoji("red-question-mark", 45, 38, 54)
           + f'<rect x="115" y="55" width="220" height="20" rx="10" fill="{WHITE}"/>'
           + "".join(f'<rect x="{30 + 175 * (i % 2)}" y="{120 + 85 * (i // 2)}" width="165" height="75" rx="12" '
                     f'fill="{SHAPES[i][2]}"/><g transform="translate({48 + 175 * (i % 2)} {138 + 85 * (i // 2)}) '
                     f'scale(0.1)"><path d="{SHAPES[i][1]}" fill="{WHITE}"/></g>' for i in range(4)),
           "0 0 400 300"),
])

Path(__file__).with_name("library.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">\n{library}</svg>\n')
