"""The default player skin (64 x 32, classic layout) and the mob pictures."""

from pixels import Canvas, rgb, shade

# The default character, an aeronaut of the sky islands: plum hair with a
# lighter streak, brass flying goggles pushed up on the forehead, amber eyes
# and freckles, a red scarf, a mustard flight jacket with a satchel strap
# across it, slate trousers with patched knees and laced brown boots.
SKIN = rgb("b07850")
SKIN_SHADE = rgb("946040")
HAIR = rgb("4a2a52")
HAIR_DARK = rgb("38203f")
HAIR_LIGHT = rgb("7a4c88")
BRASS = rgb("c8a040")
BRASS_DARK = rgb("8a6a24")
LENS = rgb("4fc0c0")
LENS_LIGHT = rgb("a8ecea")
EYE = rgb("d08a20")
PUPIL = rgb("2a1a10")
FRECKLE = rgb("8a5634")
MOUTH = rgb("6a3428")
SCARF = rgb("c0392b")
SCARF_DARK = rgb("8e2a20")
JACKET = rgb("d49a2a")
JACKET_DARK = rgb("a8771c")
SHIRT = rgb("24505a")
STRAP = rgb("6b4226")
BUCKLE = rgb("e0c060")
TROUSERS = rgb("56655a")
TROUSERS_DARK = rgb("434f46")
PATCH = rgb("7a8a6e")
BOOT = rgb("5a3a24")
BOOT_DARK = rgb("3a2616")
LACE = rgb("c8b48a")
GLOVE = rgb("4a2e1e")


def box_faces(u, v, w, h, d):
    """Face rectangles (x, y, width, height) of a box unwrapped the classic way."""
    return {
        "top": (u + d, v, w, d),
        "bottom": (u + d + w, v, w, d),
        "right": (u, v + d, d, h),
        "front": (u + d, v + d, w, h),
        "left": (u + d + w, v + d, d, h),
        "back": (u + d + w + d, v + d, w, h),
    }


# Boxes of the 64 x 32 layout: (u, v, width, height, depth).
HEAD = (0, 0, 8, 8, 8)
HAT = (32, 0, 8, 8, 8)
BODY = (16, 16, 8, 12, 4)
ARM = (40, 16, 4, 12, 4)
LEG = (0, 16, 4, 12, 4)


def _art(c, rect, rows, pal):
    x0, y0, w, h = rect
    assert len(rows) == h and all(len(r) == w for r in rows), rect
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                c.set(x0 + x, y0 + y, pal[ch])


PAL = {
    "H": HAIR, "h": HAIR_DARK, "l": HAIR_LIGHT, "g": BRASS, "G": BRASS_DARK, "L": LENS,
    "i": LENS_LIGHT, "s": SKIN, "S": SKIN_SHADE, "e": EYE, "p": PUPIL, "f": FRECKLE,
    "m": MOUTH, "r": SCARF, "R": SCARF_DARK, "j": JACKET, "J": JACKET_DARK, "t": SHIRT,
    "b": STRAP, "k": BUCKLE, "u": TROUSERS, "U": TROUSERS_DARK, "P": PATCH, "o": BOOT,
    "O": BOOT_DARK, "c": LACE, "w": GLOVE,
}


def skin():
    c = Canvas(64, 32)
    head = box_faces(*HEAD)
    _art(c, head["front"], [
        "HlHHHHHH",
        "GgLigLiG",
        "GgLLgLLG",
        "hsssssHh",
        "spessepS",
        "sfsssfsS",
        "sssmmssS",
        "SSSSSSSS",
    ], PAL)
    _art(c, head["top"], [
        "HHHHHHHH",
        "HlHHHHHH",
        "HHlHHHhH",
        "HHHlHHHH",
        "HhHHlHHH",
        "HHHHHlHH",
        "HHhHHHHH",
        "GGGGGGGG",
    ], PAL)
    _art(c, head["bottom"], ["SSSSSSSS"] * 8, PAL)
    _art(c, head["back"], [
        "HHHHHHHH",
        "GGGGGGGG",
        "HHHHHHHH",
        "HHhHHHHH",
        "HHHHHHhH",
        "hHHHHHHH",
        "hHHhHHHh",
        "SSSSSSSS",
    ], PAL)
    for side in ("right", "left"):
        _art(c, head[side], [
            "HHHHHHHH",
            "GGGGGGGg",
            "HHHHHHgG",
            "HHHHssss",
            "HHHsssss",
            "hHHsSsss",
            "hHssssss",
            "SSSSSSSS",
        ] if side == "right" else [
            "HHHHHHHH",
            "gGGGGGGG",
            "GgHHHHHH",
            "ssssHHHH",
            "sssssHHH",
            "sssSsHHh",
            "ssssssHh",
            "SSSSSSSS",
        ], PAL)

    body = box_faces(*BODY)
    _art(c, body["front"], [
        "rrRrrrrr",
        "jRrrrrRj",
        "jjtrRtjb",
        "jjtRrtbj",
        "Jjtttbjj",
        "jjttbtjj",
        "jjtbttjj",
        "jjbtttjJ",
        "jbttttjj",
        "bkbbbbbb",
        "uuuuuuuu",
        "UuuuuuuU",
    ], PAL)
    _art(c, body["back"], [
        "rrrrrrrr",
        "jjjjjjjb",
        "jjjjjjbj",
        "jJjjjbjj",
        "jjjjbjjJ",
        "jjjbjjjj",
        "jjbjjjjj",
        "jbjjjJjj",
        "bjjjjjjj",
        "bbbbbbbb",
        "uuuuuuuu",
        "UuuuuuuU",
    ], PAL)
    for side in ("right", "left"):
        _art(c, body[side], ["rrrr"] + ["jjjj", "jJjj", "jjjj", "jjJj"] * 2 + ["bbbb", "uuuu", "UuuU"], PAL)
    _art(c, body["top"], ["rrrr" * 2, "rRrrrrRr", "jjjjjjjj", "jjjjjjjj"], PAL)
    _art(c, body["bottom"], ["uuuuuuuu"] * 4, PAL)

    arm = box_faces(*ARM)
    sleeve = ["jjjj", "jjjj", "jJjj", "jjjj", "jjJj", "jjjj", "jjjj", "JJJJ", "wwww", "wwww", "wsws", "ssss"]
    for name in ("right", "front", "left", "back"):
        _art(c, arm[name], sleeve, PAL)
    _art(c, arm["top"], ["jjjj"] * 4, PAL)
    _art(c, arm["bottom"], ["SSSS"] * 4, PAL)

    leg = box_faces(*LEG)
    trouser = ["uuuu", "uuuu", "uUuu", "uuuu", "uPPu", "uPPu", "uuuu", "UuuU", "ocoo", "oocO", "oooO", "OOOO"]
    for name in ("right", "front", "left", "back"):
        _art(c, leg[name], trouser if name != "back" else
             ["uuuu", "uuuu", "uuUu", "uuuu", "uuuu", "uUuu", "uuuu", "UuuU", "oooo", "oooO", "oooO", "OOOO"], PAL)
    _art(c, leg["top"], ["uuuu"] * 4, PAL)
    _art(c, leg["bottom"], ["OOOO"] * 4, PAL)
    # The hat layer stays clear: the goggles are part of the head itself.
    return c


# ---------------------------------------------------------------- mobs

PIG_PAL = {
    "P": rgb("f0a2aa"),
    "p": rgb("d8848e"),
    "L": rgb("fac4ca"),
    "n": rgb("e07c8a"),
    "N": rgb("8a3a48"),
    "W": rgb("ffffff"),
    "E": rgb("1a1a1a"),
    "f": rgb("c86c78"),
}

PIG_BODY = [
    "........................",
    "................pp......",
    "...............pPPp.....",
    "...LLLLLLLLLLLPPPPPPPP..",
    "..pLPPPPPPPPPPPPPPWEPP..",
    ".p.PPPPPPPPPPPPPPPPPPnnn",
    "..pPPPPPPPPPPPPPPPPPPnNn",
    "...PPPPPPPPPPPPPPPPPPnNn",
    "...PPPPPPPPPPPPPPPPPPnnn",
    "...PPPPPPPPPPPPPPPPPPP..",
    "...pPPPPPPPPPPPPPPPPPp..",
    "...ppppppppppppppppppp..",
]


def _pig(step):
    c = Canvas(24, 16)
    body = Canvas.from_art(PIG_BODY, PIG_PAL)
    # Far legs first (darker), then the body, then the near legs.
    if step:
        legs_far, legs_near = [(5, 1), (16, -1)], [(3, -1), (18, 1)]
    else:
        legs_far, legs_near = [(6, 0), (17, 0)], [(3, 0), (14, 0)]
    for x, lean in legs_far:
        _leg(c, x, 12, 3, lean, PIG_PAL["f"], shade(PIG_PAL["f"], 0.8))
    c.blit(body, 0, 0)
    for x, lean in legs_near:
        _leg(c, x, 12, 3, lean, PIG_PAL["p"], PIG_PAL["f"])
    return c.outlined(0.35)


def _leg(c, x, top, length, lean, col, foot):
    for i in range(length):
        dx = lean if i == length - 1 else 0
        c.set(x + dx, top + i, foot if i == length - 1 else col)
        c.set(x + dx + 1, top + i, foot if i == length - 1 else col)


def pig():
    return _pig(False)


def pig_walk():
    return _pig(True)


Z_PAL = {
    "G": rgb("5e9e48"),
    "g": rgb("457a34"),
    "D": rgb("2f5a22"),
    "E": rgb("141e12"),
    "C": rgb("2cb4c0"),
    "c": rgb("22939e"),
    "T": rgb("3a48b0"),
    "t": rgb("2e3a90"),
}

# Side view facing right, arms held out in front.
ZOMBIE_TOP = [
    "................",
    "....DDDDDDDD....",
    "....DgGGGGGG....",
    "....gGGGGGEG....",
    "....gGGGGGEG....",
    "....gGGGGGGG....",
    "....gGGGGgDG....",
    "....gGGGGGGG....",
    "....ggggggg.....",
    "......cCCCCCGGG.",
    "......cCCCCCGGG.",
    "......cCCCcccgg.",
    "......cCCC......",
    "......cCCC......",
    "......cCCC......",
    "......cCCC......",
    "......cCCC......",
    "......cCCC......",
    "......cCCC......",
    "......cccc......",
]


def _zombie(step):
    c = Canvas(16, 32)
    # Legs: 4 wide, 11 tall, from y 20; a step swings their feet apart.
    legs = [(2, True), (-2, False)] if step else [(0, False)]
    for foot_shift, far in legs:
        for i in range(11):
            shift = int(round(foot_shift * i / 10.0))
            for j in range(4):
                col = Z_PAL["t"] if j == 0 or i >= 9 else Z_PAL["T"]
                if far:
                    col = shade(col, 0.8)
                c.set(6 + j + shift, 20 + i, col)
    c.blit(Canvas.from_art(ZOMBIE_TOP, Z_PAL), 0, 0)
    return c.outlined(0.35)


def zombie():
    return _zombie(False)


def zombie_walk():
    return _zombie(True)


def all_mobs():
    return [
        ("pig", pig()),
        ("pig_walk", pig_walk()),
        ("zombie", zombie()),
        ("zombie_walk", zombie_walk()),
    ]
