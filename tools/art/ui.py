"""Interface pictures: hearts, food, slots, buttons, panels, controls, sky."""

import math

from pixels import CLEAR, Canvas, Rng, mix, rgb, shade, tile_noise, with_alpha

OUTLINE = rgb("1c1c1c")


def _coverage(cx, cy, r, x, y, n=4):
    """Share of the pixel (x, y) inside the circle, from n x n samples."""
    inside = 0
    for j in range(n):
        for i in range(n):
            if math.hypot(x + (i + 0.5) / n - cx, y + (j + 0.5) / n - cy) <= r:
                inside += 1
    return inside / (n * n)


HEART = [
    ".kk...kk.",
    "kWRk.kRRk",
    "kWRRkRRRk",
    "kRRRRRRRk",
    "kRRRRRRdk",
    ".kRRRRdk.",
    "..kRRdk..",
    "...kdk...",
    "....k....",
]

FOOD = [
    "....kkkk.",
    "...kMLMMk",
    "..kMLMMMk",
    "..kMMMMMk",
    "..kMMMMdk",
    ".kbkMMdk.",
    "kbBbkkk..",
    "kbbk.....",
    ".kk......",
]


def _meter(art, pal, empty, half, keep_left=True):
    """Full, half or empty icon of a meter; a half keeps one side filled."""
    c = Canvas(len(art[0]), len(art))
    for y, row in enumerate(art):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            col = pal[ch]
            lost = x >= 4 if keep_left else x < 4
            if ch != "k" and (empty or (half and lost)):
                col = pal["e"]
            c.set(x, y, col)
    return c


HEART_PAL = {
    "k": rgb("1e0a0a"),
    "R": rgb("e02424"),
    "W": rgb("ff9c9c"),
    "d": rgb("a01414"),
    "e": rgb("402424", 200),
}
FOOD_PAL = {
    "k": rgb("1e120a"),
    "M": rgb("b8703c"),
    "L": rgb("e0a468"),
    "d": rgb("804624"),
    "b": rgb("e4dccc"),
    "B": rgb("ffffff"),
    "e": rgb("3c2c20", 200),
}


def slot():
    c = Canvas(20, 20, rgb("5c5c5c", 235))
    for i in range(20):
        c.set(i, 0, rgb("2a2a2a"))
        c.set(0, i, rgb("2a2a2a"))
        c.set(i, 19, rgb("b4b4b4"))
        c.set(19, i, rgb("b4b4b4"))
    c.set(19, 0, rgb("6e6e6e"))
    c.set(0, 19, rgb("6e6e6e"))
    for i in range(1, 19):
        c.set(i, 1, rgb("484848", 235))
        c.set(1, i, rgb("484848", 235))
    return c


def slot_selected():
    c = Canvas(24, 24)
    for y in range(24):
        for x in range(24):
            d = min(x, y, 23 - x, 23 - y)
            if d == 0:
                c.set(x, y, OUTLINE)
            elif d in (1, 2):
                c.set(x, y, rgb("ffffff"))
            elif d == 3:
                c.set(x, y, rgb("d0d0d0", 200))
    for x, y in ((0, 0), (23, 0), (0, 23), (23, 23)):
        c.set(x, y, CLEAR)
    return c


def _bevel_box(w, h, face, light, dark, outline=OUTLINE):
    """Box with a dark outline, rounded corners and a bevel: light[i] is the
    ring i + 1 pixels in on the top and left, dark[i] the same on the bottom
    and right."""
    c = Canvas(w, h, face)
    for y in range(h):
        for x in range(w):
            tl = min(x, y)
            br = min(w - 1 - x, h - 1 - y)
            if tl == 0 or br == 0:
                c.set(x, y, outline)
            elif tl <= len(light) and tl <= br:
                c.set(x, y, light[tl - 1])
            elif br <= len(dark):
                c.set(x, y, dark[br - 1])
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        c.set(x, y, CLEAR)
    return c


def button():
    return _bevel_box(32, 16, rgb("808080"), [rgb("b4b4b4")], [rgb("4e4e4e"), rgb("666666")])


def button_pressed():
    return _bevel_box(32, 16, rgb("6a6a6a"), [rgb("444444")], [rgb("8a8a8a")])


def panel():
    c = _bevel_box(
        32, 32, rgb("c6c6c6"), [rgb("ffffff"), rgb("ececec")], [rgb("555555"), rgb("8a8a8a")]
    )
    for x, y in ((1, 1), (30, 1), (1, 30), (30, 30)):
        c.set(x, y, OUTLINE)
    return c


def _arrow(direction):
    """White arrow with a dark outline; the right-pointing one is rotated."""
    base = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            head = 7 <= x <= 13 and abs(y - 7.5) <= (13.5 - x) * 0.95
            shaft = 2 <= x <= 7 and 6 <= y <= 9
            if head or shaft:
                col = rgb("ffffff") if y < 9 or (x > 7 and y < 10) else rgb("d8d8d8")
                base.set(x, y, col)
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            if direction == "right":
                sx, sy = x, y
            elif direction == "left":
                sx, sy = 15 - x, y
            elif direction == "up":
                sx, sy = 15 - y, x
            else:
                sx, sy = y, x
            c.set(x, y, base.get(sx, sy))
    return c.outlined(color=OUTLINE, diagonal=True)


def _disc(size, r, fill_fn):
    c = Canvas(size, size)
    centre = size / 2.0
    for y in range(size):
        for x in range(size):
            cov = _coverage(centre, centre, r, x, y)
            if cov <= 0:
                continue
            d = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
            col = fill_fn(x + 0.5 - centre, y + 0.5 - centre, d)
            c.set(x, y, with_alpha(col, col[3] * cov))
    return c


def joystick_base():
    def fill(dx, dy, d):
        if d > 21:
            return rgb("ffffff", 150)
        if d > 19.5:
            return rgb("202020", 90)
        return rgb("ffffff", 45)

    return _disc(48, 23.5, fill)


def joystick_knob():
    def fill(dx, dy, d):
        if d > 10.2:
            return rgb("2a2a2a", 230)
        t = max(0.0, min(1.0, 0.5 + (dx + dy) / 22.0))
        return with_alpha(mix(rgb("f4f4f4"), rgb("9a9a9a"), t), 225)

    return _disc(24, 11.5, fill)


def coin():
    def fill(dx, dy, d):
        if d > 6.0:
            return rgb("5a3806")
        if d > 5.0:
            return rgb("b07c14")
        if d > 4.0:
            return rgb("f2c438")
        t = max(0.0, min(1.0, 0.5 + (dx + dy) / 9.0))
        return mix(rgb("ffe27a"), rgb("d89a20"), t)

    c = _disc(16, 6.9, fill)
    # Stamped mark and a shine.
    for y in range(5, 11):
        c.set(7, y, rgb("b07c14"))
        c.set(8, y, rgb("ffe9a0"))
    c.set(5, 4, rgb("fffbe0"))
    c.set(4, 5, rgb("fffbe0"))
    return c


def close():
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            a = abs(x - y)
            b = abs(x + y - 15)
            if 2 <= x <= 13 and 2 <= y <= 13 and (a <= 1 or b <= 1):
                c.set(x, y, rgb("ff6a6a") if y < 6 else rgb("e02828") if y < 11 else rgb("b01c1c"))
    return c.outlined(color=rgb("3a0c0c"), diagonal=True)


def _magnifier(plus):
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            d = math.hypot(x + 0.5 - 6.5, y + 0.5 - 6.5)
            if d <= 3.6:
                c.set(x, y, rgb("cfe8ff"))
            elif d <= 5.2:
                c.set(x, y, rgb("e8e8e8") if x + y < 13 else rgb("a8a8a8"))
    for i in range(4):
        c.set(10 + i, 11 + i, rgb("7a5232"))
        c.set(11 + i, 10 + i, rgb("a0703e"))
        c.set(11 + i, 11 + i, rgb("a0703e"))
    mark = rgb("24324a")
    for i in range(4, 9):
        c.set(i, 6, mark)
    if plus:
        for i in range(4, 9):
            c.set(6, i, mark)
    c.set(4, 3, rgb("ffffff"))
    c.set(3, 4, rgb("ffffff"))
    return c.outlined(color=OUTLINE)


def zoom_in():
    return _magnifier(True)


def zoom_out():
    return _magnifier(False)


def inventory():
    art = [
        "................",
        "................",
        "......kkkk......",
        ".....k....k.....",
        ".....k....k.....",
        "....LLLLLLLL....",
        "...LMMMMMMMMd...",
        "..LMMMMMMMMMMd..",
        "..LMMMyyyyMMMd..",
        "..LMMMyttyMMMd..",
        "..LMMMyyyyMMMd..",
        "..LMMMMMMMMMMd..",
        "..LMMMMMMMMMMd..",
        "...dddddddddd...",
        "................",
        "................",
    ]
    pal = {
        "k": rgb("5a3a1a"),
        "L": rgb("c88a4a"),
        "M": rgb("a86c34"),
        "d": rgb("744a22"),
        "y": rgb("e8c040"),
        "t": rgb("8a6a1a"),
    }
    return Canvas.from_art(art, pal).outlined(0.3)


def settings():
    """A cog of eight teeth with a hole, lit from the top left."""
    c = Canvas(16, 16)
    centre = 8.0
    for y in range(16):
        for x in range(16):
            dx, dy = x + 0.5 - centre, y + 0.5 - centre
            d = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            tooth = math.cos(angle * 8) > 0.1
            outer = 7.0 if tooth else 5.2
            if d > outer or d < 2.0:
                continue
            t = max(0.0, min(1.0, 0.5 + (dx + dy) / 14.0))
            col = mix(rgb("e4e4e4"), rgb("8a8a8a"), t)
            if d < 3.1:
                col = rgb("5a5a5a")
            c.set(x, y, col)
    return c.outlined(color=OUTLINE)


def _gradient(top, bottom, w=16, h=256, curve=1.0):
    c = Canvas(w, h)
    for y in range(h):
        t = (y / (h - 1)) ** curve
        col = mix(top, bottom, t)
        for x in range(w):
            c.set(x, y, col)
    return c


def sky():
    return _gradient(rgb("5e9cec"), rgb("d6ebff"), curve=1.3)


def night_sky():
    return _gradient(rgb("050818"), rgb("1c2c5c"), curve=1.2)


def progress_bar_back():
    c = Canvas(8, 8, rgb("3a3a3a"))
    for i in range(8):
        c.set(i, 0, OUTLINE)
        c.set(i, 7, OUTLINE)
        c.set(0, i, OUTLINE)
        c.set(7, i, OUTLINE)
        c.set(i, 1, rgb("262626"))
    return c


def progress_bar_fill():
    c = Canvas(8, 8, rgb("4cbc3c"))
    for i in range(8):
        c.set(i, 0, rgb("9ee67e"))
        c.set(i, 1, rgb("7cd460"))
        c.set(i, 6, rgb("32902a"))
        c.set(i, 7, rgb("246e1e"))
    return c


def fuel_bar_fill():
    """The furnace's burning-time bar: embers from yellow on top to red."""
    c = Canvas(8, 8, rgb("f08a1c"))
    for i in range(8):
        c.set(i, 0, rgb("ffe27a"))
        c.set(i, 1, rgb("ffc040"))
        c.set(i, 6, rgb("c0501a"))
        c.set(i, 7, rgb("8a2c10"))
    return c


def flame():
    """A small fire: shown between the furnace's raw and fuel slots."""
    art = [
        "................",
        ".......r........",
        "......rr........",
        "......ror....r..",
        ".....roor...rr..",
        "..r..rooor..ror.",
        "..rr.royyor.ror.",
        ".rorrroyyyorroor",
        ".roorooyyyyoooor",
        ".rooooyyWyyoooor",
        ".rooooyWWWyyooor",
        "..rooyyWWWyyoor.",
        "..roooyyWyyyoor.",
        "...rroooyyoorr..",
        ".....rrrrrrr....",
        "................",
    ]
    pal = {
        "r": rgb("c8321a"),
        "o": rgb("f07a1c"),
        "y": rgb("ffc83c"),
        "W": rgb("fff4b8"),
    }
    return Canvas.from_art(art, pal).outlined(color=rgb("4a1408"))


def hammer():
    """The craft control's mark: a mallet over a small plank."""
    art = [
        "................",
        "..kkkkkkk.......",
        ".kHHHHHHHk......",
        ".kHLLLLLHk......",
        ".kHHHHHHHk......",
        "..kkkdkkk.......",
        ".....dw.........",
        ".....dw.........",
        ".....dw.........",
        ".....dw.........",
        ".....dw.........",
        "...pppppppppp...",
        "...pPPPPPPPPp...",
        "...pppppppppp...",
        "................",
        "................",
    ]
    pal = {
        "k": rgb("3a3a3a"),
        "H": rgb("8c8c96"),
        "L": rgb("c8c8d2"),
        "d": rgb("7a5232"),
        "w": rgb("a8743e"),
        "p": rgb("9a6a34"),
        "P": rgb("c8944e"),
    }
    return Canvas.from_art(art, pal).outlined(color=OUTLINE)


def _island(c, left, right, top, depth, rng, grass, dirt_ramp, stone_col):
    """Draw a floating island: a grass lip on top and a jagged underside."""
    width = right - left
    for x in range(left, right):
        t = (x - left) / max(1, width - 1)
        bottom = top + 2 + int(depth * math.sin(math.pi * t) ** 0.8) + rng.randint(0, 1)
        for y in range(top, bottom):
            if y < top + 2:
                col = grass[0] if y == top else grass[1]
            else:
                k = (y - top) / max(1, bottom - top)
                col = dirt_ramp[0] if k < 0.55 else stone_col
                if rng.chance(0.15):
                    col = shade(col, 0.85)
            c.set(x, y, col)


def world_icon():
    rng = Rng("world-icon")
    c = _gradient(rgb("5e9cec"), rgb("cde6ff"), 32, 32)
    grass = [rgb("7cce52"), rgb("4fa332")]
    _island(c, 5, 27, 15, 12, rng, grass, [rgb("84593a")], rgb("7b7b7b"))
    # A small tree on the island.
    c.rect(10, 9, 12, 15, rgb("664a2c"))
    for y in range(3, 11):
        for x in range(6, 16):
            if math.hypot(x + 0.5 - 11, y + 0.5 - 6.5) <= 4.2:
                c.set(x, y, rgb("3c872b") if (x + y) % 3 else rgb("66b84a"))
    # A cloud.
    for x, y in [(20, 5), (21, 5), (22, 5), (19, 6), (20, 6), (21, 6), (22, 6), (23, 6), (24, 6)]:
        c.set(x, y, rgb("ffffff"))
    # Dark frame with rounded corners.
    for i in range(32):
        c.set(i, 0, OUTLINE)
        c.set(i, 31, OUTLINE)
        c.set(0, i, OUTLINE)
        c.set(31, i, OUTLINE)
    for x, y in ((0, 0), (31, 0), (0, 31), (31, 31)):
        c.set(x, y, CLEAR)
    for x, y in ((1, 1), (30, 1), (1, 30), (30, 30)):
        c.set(x, y, OUTLINE)
    return c


def loading_background():
    w, h = 320, 180
    rng = Rng("loading")
    c = _gradient(rgb("4f8fe4"), rgb("d8ecff"), w, h, curve=1.2)
    # Soft pixel clouds.
    for cx, cy, size in [(40, 30, 14), (250, 22, 18), (180, 50, 10), (290, 70, 9), (70, 80, 8)]:
        for y in range(cy - size, cy + size):
            for x in range(cx - size * 3, cx + size * 3):
                dx = (x - cx) / (size * 2.6)
                dy = (y - cy) / size
                lump = 0.25 * math.sin(x * 0.35) + 0.2 * math.sin(x * 0.13 + cy)
                if dx * dx + dy * dy * 2.2 <= 1 + lump * 0.4 and dy > -0.9 + abs(lump):
                    if 0 <= x < w and 0 <= y < h:
                        c.set(x, y, mix(c.get(x, y), rgb("ffffff"), 0.8 if dy < 0.2 else 0.6))
    # Distant islands, then the main silhouette.
    far = rgb("8fb0dc")
    near = rgb("34466e")
    rough = tile_noise(rng, w, 1, 80, 1)[0]
    for left, right, top, depth, col, tree_r in [
        (20, 80, 118, 14, far, 3),
        (240, 300, 104, 16, far, 3),
        (96, 226, 96, 52, near, 5),
    ]:
        for x in range(left, right):
            t = (x - left) / (right - left - 1)
            # A rocky underside: a rounded belly with ragged hanging points.
            belly = depth * math.sin(math.pi * t) ** 0.7
            spikes = rough[x] * depth * 0.35 * math.sin(math.pi * t)
            bottom = top + 3 + int(belly + spikes)
            surface = top - (1 if (x // 5) % 3 == 0 else 0)
            for y in range(surface, bottom):
                c.set(x, y, col)
        # Trees: a trunk with a canopy of three overlapping lumps.
        for k, tx in enumerate(range(left + 9, right - 8, 19 if col == near else 26)):
            if col == near and k == 3:
                continue  # a clearing
            tx += (k * 7) % 5 - 2
            trunk_h = tree_r + 2 + (k * 5) % 4
            c.rect(tx, top - trunk_h, tx + 2, top, col)
            cy = top - trunk_h - tree_r + 1
            r0 = tree_r + (1 if k % 3 == 1 else 0)
            lumps = [(tx + 1, cy, r0), (tx - r0 + 1, cy + 2, r0 - 1), (tx + r0 + 1, cy + 2, r0 - 1)]
            for lx, ly, r in lumps:
                for y in range(ly - r - 1, ly + r + 2):
                    for x in range(lx - r - 1, lx + r + 2):
                        if math.hypot(x + 0.5 - lx - 0.5, y + 0.5 - ly) <= r + 0.3:
                            c.set(x, y, col)
    # A thin bright rim along the main island's top edge.
    for x in range(96, 226):
        for y in range(80, 110):
            if c.get(x, y) == near and c.get(x, y - 1) != near:
                c.set(x, y, rgb("5a7aa8"))
                break
    return c


def all_ui():
    return [
        ("heart_full", _meter(HEART, HEART_PAL, False, False)),
        ("heart_half", _meter(HEART, HEART_PAL, False, True)),
        ("heart_empty", _meter(HEART, HEART_PAL, True, False)),
        ("food_full", _meter(FOOD, FOOD_PAL, False, False)),
        ("food_half", _meter(FOOD, FOOD_PAL, False, True, keep_left=False)),
        ("food_empty", _meter(FOOD, FOOD_PAL, True, False)),
        ("slot", slot()),
        ("slot_selected", slot_selected()),
        ("button", button()),
        ("button_pressed", button_pressed()),
        ("panel", panel()),
        ("arrow_left", _arrow("left")),
        ("arrow_right", _arrow("right")),
        ("arrow_up", _arrow("up")),
        ("arrow_down", _arrow("down")),
        ("joystick_base", joystick_base()),
        ("joystick_knob", joystick_knob()),
        ("coin", coin()),
        ("close", close()),
        ("zoom_in", zoom_in()),
        ("zoom_out", zoom_out()),
        ("inventory", inventory()),
        ("settings", settings()),
        ("sky", sky()),
        ("night_sky", night_sky()),
        ("progress_bar_back", progress_bar_back()),
        ("progress_bar_fill", progress_bar_fill()),
        ("fuel_bar_fill", fuel_bar_fill()),
        ("flame", flame()),
        ("hammer", hammer()),
        ("world_icon", world_icon()),
        ("loading_background", loading_background()),
    ]
