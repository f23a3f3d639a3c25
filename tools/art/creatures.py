"""The default player skin (64 x 32, classic layout) and the mob pictures."""

from pixels import Canvas, Rng, rgb, shade

SKIN = rgb("d9a07a")
SKIN_SHADE = rgb("c28a66")
HAIR = rgb("5a3a1e")
HAIR_DARK = rgb("472d16")
SHIRT = rgb("2cb4c0")
SHIRT_DARK = rgb("22939e")
TROUSERS = rgb("3a48b0")
TROUSERS_DARK = rgb("2e3a90")
SHOE = rgb("707070")
SHOE_DARK = rgb("585858")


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


def _paint(c, rect, fn):
    x0, y0, w, h = rect
    for y in range(h):
        for x in range(w):
            c.set(x0 + x, y0 + y, fn(x, y, w, h))


def _cloth(rng, base, dark):
    """Fabric with a few darker threads so the faces are not flat."""

    def fn(x, y, w, h):
        if y == h - 1 or rng.chance(0.05):
            return dark
        return base

    return fn


def skin():
    rng = Rng("skin")
    c = Canvas(64, 32)
    head = box_faces(*HEAD)

    def hair_fn(x, y, w, h):
        return HAIR_DARK if rng.chance(0.25) else HAIR

    _paint(c, head["top"], hair_fn)
    _paint(c, head["bottom"], lambda x, y, w, h: SKIN_SHADE)
    _paint(c, head["back"], lambda x, y, w, h: hair_fn(x, y, w, h) if y < 7 else SKIN_SHADE)
    for side in ("right", "left"):
        # Hair over the top and down the back of each side, the ear in front.
        def side_fn(x, y, w, h, side=side):
            back = x < 3 if side == "right" else x >= 5
            if y < 2 or (back and y < 6):
                return hair_fn(x, y, w, h)
            return SKIN_SHADE if y >= 6 else SKIN

        _paint(c, head[side], side_fn)

    face = [
        "HHHHHHHH",
        "HHHHHHHH",
        "HsssssHH",
        "ssssssss",
        "sWEssEWs",
        "sssNNsss",
        "sssMMsss",
        "SSSSSSSS",
    ]
    pal = {
        "H": HAIR,
        "s": SKIN,
        "S": SKIN_SHADE,
        "W": rgb("ffffff"),
        "E": rgb("3a5ec8"),
        "N": rgb("b07452"),
        "M": rgb("7a3e30"),
    }
    fx, fy, _, _ = head["front"]
    for y, row in enumerate(face):
        for x, ch in enumerate(row):
            c.set(fx + x, fy + y, pal[ch])

    body = box_faces(*BODY)
    for rect in body.values():
        _paint(c, rect, _cloth(rng, SHIRT, SHIRT_DARK))
    _paint(c, body["bottom"], lambda x, y, w, h: TROUSERS)
    bx, by, _, _ = body["front"]
    for x, y in ((3, 0), (4, 0), (3, 1), (4, 1)):
        c.set(bx + x, by + y, SKIN)  # open collar
    for name in ("right", "front", "left", "back"):
        x0, y0, w, h = body[name]
        for x in range(w):
            c.set(x0 + x, y0 + h - 1, TROUSERS)  # trousers come up to the belt line

    arm = box_faces(*ARM)

    def arm_fn(x, y, w, h):
        if y < 4:
            return SHIRT_DARK if y == 3 else SHIRT
        return SKIN_SHADE if y == h - 1 else SKIN

    for name in ("right", "front", "left", "back"):
        _paint(c, arm[name], arm_fn)
    _paint(c, arm["top"], lambda x, y, w, h: SHIRT)
    _paint(c, arm["bottom"], lambda x, y, w, h: SKIN_SHADE)

    leg = box_faces(*LEG)

    def leg_fn(x, y, w, h):
        if y >= 10:
            return SHOE_DARK if y == h - 1 else SHOE
        return TROUSERS_DARK if rng.chance(0.1) or y == 9 else TROUSERS

    for name in ("right", "front", "left", "back"):
        _paint(c, leg[name], leg_fn)
    _paint(c, leg["top"], lambda x, y, w, h: TROUSERS)
    _paint(c, leg["bottom"], lambda x, y, w, h: SHOE_DARK)
    # The hat layer stays clear: the default character wears nothing over the head.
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
    "C": SHIRT,
    "c": SHIRT_DARK,
    "T": TROUSERS,
    "t": TROUSERS_DARK,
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
