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
#
# Each mob is a handful of parts (body, legs, arms) that its animation turns
# about their joints. A part is drawn on its own, outlined, and packed with
# the others into one picture per mob ("pig_parts"); a settings file per part
# names its rectangle and its joint (the pivot). The whole mob standing still
# ("pig", "zombie") is put together from the same parts.

PPU = 32  # pixels per world unit, as the blocks

PIG_PAL = {
    "P": rgb("eaa58c"),  # peach skin
    "p": rgb("cf8672"),
    "L": rgb("f7c9b4"),  # light along the back
    "b": rgb("f3bca6"),  # belly
    "S": rgb("8e5236"),  # rust spots
    "s": rgb("74432c"),
    "n": rgb("e3897a"),  # round snout
    "N": rgb("6e2e2a"),
    "E": rgb("231416"),
    "W": rgb("ffffff"),
    "e": rgb("c26f62"),  # floppy ear and curly tail
    "h": rgb("5a3a30"),  # hooves
}

# Side view facing right: a round spotted body, a floppy ear over the eye, a
# round snout and a curl of a tail.
PIG_BODY = [
    "..............ee.....",
    ".....LLLLLLL..eeP....",
    "...LLPPSSSPPLLPeePP..",
    "t.LPPPSSsSPPPPPeePPP.",
    ".tPPPPPSSPPPPPPPEWPnn",
    "tPPPPPPPPPPPPPPPPPPnN",
    ".PPPPPPPPPPSSPPPPPPnN",
    ".PPPPPPPPPSSsPPPPPPnn",
    ".pPPPPPPPPPSPPPPPPp..",
    "..pbbbbbbbbbbbbbbp...",
    "...ppppppppppppppp...",
]
PIG_BODY_PAL = dict(PIG_PAL, t=PIG_PAL["e"])

PIG_LEG = ["PP", "Pp", "Pp", "hh"]

ZOMBIE_PAL = {
    "H": rgb("2a2430"),  # ragged black hair
    "h": rgb("3b3344"),
    "s": rgb("a597b0"),  # ash-violet skin
    "S": rgb("857692"),
    "Y": rgb("ffb030"),  # glowing eyes
    "M": rgb("4a3040"),  # stitched mouth
    "C": rgb("b0552e"),  # rust coat
    "c": rgb("853c1f"),
    "o": rgb("6a7a3a"),  # an olive patch
    "B": rgb("d9c27a"),  # brass buttons
    "T": rgb("3c3a44"),  # charcoal trousers
    "t": rgb("2c2a32"),
}

ZOMBIE_HEAD = [
    ".HHhHHH.",
    "HHHHHHHh",
    "HHsssssH",
    "HssssYsS",
    "Hsssssss",
    "hssssMMs",
    ".sssSsss",
    "..SSSSS.",
]
ZOMBIE_TORSO = [
    "cCCCc",
    "cCCCC",
    "cCBCC",
    "cCCCC",
    "cCoCC",
    "cCooC",
    "cCCCC",
    "cCBCC",
    "cCCCC",
    "ccCCc",
    "c.cc.",
]
# Drawn hanging from the shoulder and turned to be held out in front, as a
# zombie holds it: standing, nothing needs turning when it is drawn.
ZOMBIE_ARM = ["CCc", "CCc", "CCc", "CCc", "CCc", "ccc", "sss", "sss", "sSs", ".s."]
ZOMBIE_LEG = ["TTt.", "TTt.", "TTt.", "TTt.", "TTt.", "TTt.", "TTt.", "Ttt.", "sss.", "sssS"]


def _part(rows, palette, darker=1.0, turned=False):
    """The art with a clear pixel all round, for its outline; turned a quarter
    counter-clockwise if asked."""
    art = Canvas.from_art(rows, palette)
    if turned:
        art = _turned(art)
    if darker != 1.0:
        art = art.map(lambda c: shade(c, darker))
    pic = Canvas(art.w + 2, art.h + 2)
    pic.blit(art, 1, 1)
    return pic.outlined(0.35)


def _turned(pic):
    """A quarter turn counter-clockwise: what hung down now points right."""
    out = Canvas(pic.h, pic.w)
    for y in range(pic.h):
        for x in range(pic.w):
            out.set(y, pic.w - 1 - x, pic.get(x, y))
    return out


class MobParts:
    """The parts of one mob: each has a picture, where its top-left pixel lies in
    the standing picture, and a joint in that picture's pixels."""

    def __init__(self, name, size, origin):
        self.name = name
        self.size = size  # of the standing picture
        self.origin = origin  # the model's origin, in the standing picture's pixels
        self.parts = []  # (name, canvas, (x, y) in the standing picture, joint (x, y))

    def add(self, name, pic, at, joint):
        self.parts.append((name, pic, at, joint))

    def sheet(self):
        """(picture of all parts side by side, {part: (x, y, w, h)})."""
        w = sum(pic.w for _, pic, _, _ in self.parts) + len(self.parts) - 1
        h = max(pic.h for _, pic, _, _ in self.parts)
        out = Canvas(w, h)
        rects = {}
        x = 0
        for name, pic, _, _ in self.parts:
            out.blit(pic, x, 0)
            rects[name] = (x, 0, pic.w, pic.h)
            x += pic.w + 1
        return out, rects

    def standing(self, order):
        out = Canvas(*self.size)
        for name in order:
            for part, pic, at, _ in self.parts:
                if part == name:
                    out.blit(pic, at[0], at[1])
        return out

    def settings(self):
        """{part: settings file text}: the rectangle on the sheet and the joint."""
        _, rects = self.sheet()
        out = {}
        for name, pic, at, joint in self.parts:
            x, y, w, h = rects[name]
            px = (joint[0] - at[0]) / w
            py = 1 - (joint[1] - at[1]) / h
            out[name] = (
                '{"picture": "Sprites/Mobs/%s_parts", "rect": [%d, %d, %d, %d], '
                '"pixelsPerUnit": %d, "pivot": [%s, %s]}\n'
                % (self.name, x, y, w, h, PPU, _num(px), _num(py))
            )
        return out

    def placements(self):
        """{part: (x, y)} of each joint in the model's units (for the templates)."""
        ox, oy = self.origin
        return {
            name: ((joint[0] - ox) / PPU, (oy - joint[1]) / PPU)
            for name, _, _, joint in self.parts
        }


def _num(v):
    text = "%.4f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def pig_parts():
    m = MobParts("pig", (24, 16), (12, 8))
    # Far legs are in shadow behind the body, near legs in front of it.
    far = _part(PIG_LEG, PIG_PAL, 0.8)
    near = _part(PIG_LEG, PIG_PAL)
    body = _part(PIG_BODY, PIG_BODY_PAL)
    # The body fills rows 1-11; the hooves end on row 14, their outline on the
    # bottom row, where the ground is.
    m.add("body", body, (0, 0), (12, 8))
    for name, pic, x in (("far_back_leg", far, 5), ("far_front_leg", far, 15),
                         ("near_back_leg", near, 3), ("near_front_leg", near, 13)):
        m.add(name, pic, (x, 10), (x + 2, 11))  # the joint: the hip
    return m


def zombie_parts():
    m = MobParts("zombie", (16, 32), (8, 16))
    head = _part(ZOMBIE_HEAD, ZOMBIE_PAL)
    torso = _part(ZOMBIE_TORSO, ZOMBIE_PAL)
    arm = _part(ZOMBIE_ARM, ZOMBIE_PAL, turned=True)
    back_arm = _part(ZOMBIE_ARM, ZOMBIE_PAL, 0.8, turned=True)
    leg = _part(ZOMBIE_LEG, ZOMBIE_PAL)
    back_leg = _part(ZOMBIE_LEG, ZOMBIE_PAL, 0.8)
    # Head rows 2-9, coat 10-20, legs 21-30 and their outline on the bottom row,
    # where the ground is. Joints: shoulders, hips and the neck.
    m.add("back_arm", back_arm, (5, 10), (6.5, 12.5))
    m.add("back_leg", back_leg, (4, 20), (6.5, 21))
    m.add("front_leg", leg, (5, 20), (7.5, 21))
    m.add("torso", torso, (4, 9), (7.5, 15))
    m.add("head", head, (3, 1), (7, 10))
    m.add("front_arm", arm, (6, 9), (7.5, 11.5))
    return m


PIG_ORDER = ["far_back_leg", "far_front_leg", "body", "near_back_leg", "near_front_leg"]
ZOMBIE_ORDER = ["back_arm", "back_leg", "front_leg", "torso", "head", "front_arm"]


def pig():
    return pig_parts().standing(PIG_ORDER)


def zombie():
    return zombie_parts().standing(ZOMBIE_ORDER)


def all_mobs():
    pig_sheet, _ = pig_parts().sheet()
    zombie_sheet, _ = zombie_parts().sheet()
    return [
        ("pig", pig()),
        ("pig_parts", pig_sheet),
        ("zombie", zombie()),
        ("zombie_parts", zombie_sheet),
    ]


def mob_part_settings():
    """(path without extension, text) of every part's settings file."""
    out = []
    for m in (pig_parts(), zombie_parts()):
        for name, text in sorted(m.settings().items()):
            out.append(("Sprites/Mobs/Parts/%s_%s.sprite.json" % (m.name, name), text))
    return out
