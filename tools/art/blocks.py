"""Block pictures: 16 x 16 tiles that also serve as the block's icon."""

import math

from pixels import (
    CLEAR,
    Canvas,
    Rng,
    cells,
    desaturate,
    mix,
    nearest_two,
    ramp_pick,
    rgb,
    shade,
    tile_noise,
)

S = 16

DIRT = [rgb("5a3c26"), rgb("6f4b31"), rgb("84593a"), rgb("96694a"), rgb("a87c5a")]
STONE = [rgb("585858"), rgb("6d6d6d"), rgb("7b7b7b"), rgb("878787"), rgb("959595")]
GRASS = [rgb("2f6e1f"), rgb("3f8a28"), rgb("4fa332"), rgb("62b83f"), rgb("7cce52")]
SAND = [rgb("bca66a"), rgb("cdb97d"), rgb("dbc88e"), rgb("e5d5a0"), rgb("efe2b6")]
PLANK = [rgb("6b4a28"), rgb("8a6236"), rgb("a47845"), rgb("b68a52"), rgb("c89d62")]
BARK = [rgb("3e2a17"), rgb("523921"), rgb("664a2c"), rgb("7a5a37"), rgb("8e6b44")]
LEAF = [rgb("23561a"), rgb("2f6e22"), rgb("3c872b"), rgb("4d9e36"), rgb("66b84a")]


def _fill(fn):
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            c.set(x, y, fn(x, y))
    return c


def dirt(seed="dirt"):
    rng = Rng(seed)
    n = tile_noise(rng, S, S, 4, 4)
    c = _fill(lambda x, y: ramp_pick(DIRT[1:4], n[y][x] * 0.7 + rng.random() * 0.3))
    # Dark specks and little light pebbles with a shadow under them.
    for _ in range(14):
        c.set(rng.randint(0, 15), rng.randint(0, 15), DIRT[0])
    for _ in range(5):
        x, y = rng.randint(0, 14), rng.randint(0, 14)
        c.set(x, y, DIRT[4])
        c.set((x + 1) % S, y, DIRT[3])
        c.set(x, (y + 1) % S, DIRT[0])
    return c


def grass():
    c = dirt("grass-dirt")
    rng = Rng("grass")
    # Turf with blades of uneven length hanging over the dirt.
    depth = [3 + rng.randint(0, 2) for _ in range(S)]
    for x in range(0, S, 1):
        if rng.chance(0.35):
            depth[x] += rng.randint(1, 2)
    for x in range(S):
        for y in range(depth[x]):
            v = rng.random()
            col = GRASS[3] if v > 0.55 else GRASS[2] if v > 0.2 else GRASS[1]
            if y == 0:
                col = GRASS[4] if rng.chance(0.5) else GRASS[3]
            if y == depth[x] - 1:
                col = GRASS[1]
            c.set(x, y, col)
        c.set(x, depth[x], shade(c.get(x, depth[x]), 0.8))
    return c


def stone(seed="stone"):
    rng = Rng(seed)
    n = tile_noise(rng, S, S, 4, 4)
    c = _fill(lambda x, y: ramp_pick(STONE[1:4], n[y][x] * 0.85 + rng.random() * 0.15))
    # Short horizontal streaks give stone its layered look.
    for _ in range(8):
        x, y = rng.randint(0, 15), rng.randint(0, 15)
        for i in range(rng.randint(2, 4)):
            c.set((x + i) % S, y, STONE[0])
        c.set(x % S, (y + 1) % S, STONE[4])
    for _ in range(10):
        c.set(rng.randint(0, 15), rng.randint(0, 15), STONE[4] if rng.chance(0.6) else STONE[0])
    return c


def cobblestone():
    rng = Rng("cobblestone")
    pts = cells(rng, S, S, 3, 3, 0.9)
    tones = [rng.uniform(0.85, 1.12) for _ in pts]
    mortar = rgb("3f3f3f")
    mortar_light = rgb("525252")
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            i, d1, d2 = nearest_two(pts, x + 0.5, y + 0.5, S, S)
            if d2 - d1 < 1.1:
                c.set(x, y, mortar if (x + y) % 3 else mortar_light)
                continue
            px, py = pts[i]
            dx = (x + 0.5 - px + S / 2) % S - S / 2
            dy = (y + 0.5 - py + S / 2) % S - S / 2
            # Light from the top left rounds each stone.
            light = -(dx + dy) / 6.0
            v = 0.5 + light * 0.35 + rng.uniform(-0.12, 0.12)
            base = ramp_pick(STONE, v)
            c.set(x, y, shade(base, tones[i]))
    return c


def sand():
    rng = Rng("sand")
    n = tile_noise(rng, S, S, 4, 4)
    c = _fill(lambda x, y: ramp_pick(SAND[1:4], n[y][x] * 0.5 + rng.random() * 0.5))
    for _ in range(10):
        c.set(rng.randint(0, 15), rng.randint(0, 15), SAND[0])
    for _ in range(8):
        c.set(rng.randint(0, 15), rng.randint(0, 15), SAND[4])
    return c


def gravel():
    rng = Rng("gravel")
    pts = cells(rng, S, S, 4, 4, 1.0)
    stones = [rgb(h) for h in ("8b8581", "a39c97", "736d69", "917f72", "b1aaa4", "6a5f58")]
    tone = [rng.choice(stones) for _ in pts]
    gap = rgb("4d4643")
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            i, d1, d2 = nearest_two(pts, x + 0.5, y + 0.5, S, S)
            if d2 - d1 < 0.7:
                c.set(x, y, gap)
                continue
            px, py = pts[i]
            dx = (x + 0.5 - px + S / 2) % S - S / 2
            dy = (y + 0.5 - py + S / 2) % S - S / 2
            f = 1.0 - (dx + dy) * 0.06 + rng.uniform(-0.05, 0.05)
            c.set(x, y, shade(tone[i], f))
    return c


def wood():
    """Log seen from the side: vertical bark with grooves."""
    rng = Rng("wood")
    c = Canvas(S, S)
    col_tone = [rng.randint(1, 3) for _ in range(S)]
    grooves = [0, 4, 7, 11, 14]
    for x in range(S):
        for y in range(S):
            t = col_tone[x]
            if rng.chance(0.2):
                t += rng.choice([-1, 1])
            c.set(x, y, BARK[max(1, min(4, t))])
    for gx in grooves:
        y = rng.randint(0, 15)
        length = 0
        for _ in range(S):
            if length <= 0:
                length = rng.randint(3, 8)
                skip = rng.randint(0, 2)
                y = (y + skip) % S
            x = gx + (1 if rng.chance(0.15) else 0)
            c.set(x % S, y, BARK[0])
            c.set((x + 1) % S, y, BARK[4] if rng.chance(0.5) else BARK[3])
            y = (y + 1) % S
            length -= 1
    return c


def planks(seed="planks"):
    rng = Rng(seed)
    c = Canvas(S, S)
    joints = [11, 4, 13, 7]
    for board in range(4):
        top = board * 4
        for y in range(top, top + 4):
            for x in range(S):
                v = 2
                if y == top:
                    v = 3
                if y == top + 3:
                    v = 0
                c.set(x, y, PLANK[v] if v != 2 else (PLANK[2] if rng.chance(0.8) else PLANK[3]))
        # Grain: darker streaks along the board.
        for _ in range(3):
            gy = top + rng.randint(1, 2)
            gx = rng.randint(0, 15)
            for i in range(rng.randint(3, 6)):
                c.set((gx + i) % S, gy, PLANK[1])
        jx = joints[board]
        for y in range(top, top + 3):
            c.set(jx, y, PLANK[0])
            c.set((jx + 1) % S, y, PLANK[4] if y == top else PLANK[3])
        # Nail heads near the joint.
        c.set((jx - 2) % S, top + 1, PLANK[0])
        c.set((jx + 3) % S, top + 1, PLANK[0])
    return c


def leaves():
    rng = Rng("leaves")
    n = tile_noise(rng, S, S, 4, 4)
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            v = n[y][x] * 0.45 + rng.random() * 0.55
            if v < 0.3:
                continue  # a gap the sky shows through
            c.set(x, y, ramp_pick(LEAF, v))
    # Small bright leaf tips.
    for _ in range(12):
        x, y = rng.randint(0, 15), rng.randint(0, 15)
        if c.get(x, y)[3]:
            c.set(x, y, LEAF[4])
    return c


def sapling():
    stem = rgb("6b4a28")
    stem_dark = rgb("4f3519")
    art = [
        "................",
        "................",
        "......ll........",
        ".....lLLl..l....",
        "......lLl.lLl...",
        "...ll..sl.lLLl..",
        "..lLLl.s.ll.....",
        "..lLLLls.l......",
        "...lll.sl.......",
        ".......s........",
        ".....l.s........",
        "....lLls.ll.....",
        "....lll.slLl....",
        ".......s.lll....",
        ".......sS.......",
        ".......sS.......",
    ]
    pal = {"l": LEAF[2], "L": LEAF[4], "s": stem, "S": stem_dark}
    return Canvas.from_art(art, pal).outlined(0.35)


def cactus():
    body = rgb("4f9a33")
    light = rgb("6cb84a")
    rib = rgb("3b7a26")
    edge = rgb("295a1a")
    spine = rgb("e3e8c0")
    c = Canvas(S, S)
    for y in range(S):
        for x in range(1, 15):
            col = body
            if x in (2, 3):
                col = light
            if x in (6, 10):
                col = rib
            if x in (1, 14):
                col = edge
            c.set(x, y, col)
    # Spines sit in pairs along the ribs and stick out of the sides.
    for y in range(1, S, 4):
        c.set(6, y, spine)
        c.set(10, (y + 2) % S, spine)
        c.set(0, (y + 1) % S, spine)
        c.set(15, (y + 3) % S, spine)
        c.set(3, (y + 2) % S, spine)
        c.set(13, y, spine)
    return c


def glass():
    frame = rgb("dff3fb", 235)
    frame_dark = rgb("9ccbe0", 220)
    tint = rgb("c9e9f7", 38)
    glint = rgb("ffffff", 210)
    c = Canvas(S, S, tint)
    for i in range(S):
        c.set(i, 0, frame)
        c.set(0, i, frame)
        c.set(i, 15, frame_dark)
        c.set(15, i, frame_dark)
    for i in range(4):
        c.set(3 + i, 6 - i, glint)
    c.set(3, 4, glint)
    for i in range(3):
        c.set(5 + i, 7 - i, glint)
    for i in range(2):
        c.set(11 + i, 12 - i, glint)
    return c


def ice():
    rng = Rng("ice")
    n = tile_noise(rng, S, S, 3, 3)
    base = [rgb("7fa9e8", 225), rgb("91b8ee", 225), rgb("a3c6f2", 225), rgb("bcd6f6", 230)]
    c = _fill(lambda x, y: ramp_pick(base, n[y][x] * 0.8 + rng.random() * 0.2))
    streak = rgb("e8f2ff", 240)
    for sx, sy, ln in [(2, 9, 5), (8, 5, 4), (10, 14, 3), (1, 3, 2)]:
        for i in range(ln):
            c.set(sx + i, sy - i, streak)
    crack = rgb("6288c8", 235)
    for x, y in [(12, 2), (12, 3), (13, 4), (13, 5), (4, 12), (5, 12), (6, 13)]:
        c.set(x, y, crack)
    return c


def _ore(seed, dark, mid, light, spots):
    c = stone("stone")
    rng = Rng(seed)
    for sx, sy in spots:
        blob = [(0, 0), (1, 0), (0, 1), (1, 1)]
        blob += [rng.choice([(2, 0), (-1, 1), (1, 2), (0, -1), (2, 1)]) for _ in range(2)]
        for dx, dy in blob:
            c.set(sx + dx, sy + dy, mid)
        c.set(sx, sy, light)
        c.set(sx + 1, sy + 1, dark)
        for dx, dy in blob:
            x, y = sx + dx, sy + dy + 1
            if c.get(x, y) not in (mid, light, dark):
                c.set(x, y, shade(c.get(x, y), 0.82))
    return c


ORE_SPOTS = [(2, 2), (9, 1), (5, 7), (12, 6), (1, 11), (9, 11), (13, 12)]


def coal_ore():
    return _ore("coal", rgb("121212"), rgb("262626"), rgb("4a4a4a"), ORE_SPOTS)


def iron_ore():
    return _ore("iron", rgb("a97a5a"), rgb("d4a888"), rgb("f0d4bc"), ORE_SPOTS)


def torch():
    art = [
        "................",
        "................",
        ".......r........",
        "......ror.......",
        "......oyo.......",
        ".....oyWyo......",
        ".....oyWyo......",
        "......oyo.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
        ".......hH.......",
    ]
    pal = {
        "r": rgb("e0482a"),
        "o": rgb("ff9a2a"),
        "y": rgb("ffd84a"),
        "W": rgb("fff6c8"),
        "h": rgb("8a6236"),
        "H": rgb("5e4022"),
    }
    return Canvas.from_art(art, pal).outlined(0.3)


WOOD_LIGHT = rgb("b97d3a")
WOOD_MID = rgb("a0682c")
WOOD_DARK = rgb("7a4d1e")
WOOD_EDGE = rgb("3f2710")


def chest():
    c = Canvas(S, S)
    c.rect(1, 2, 15, 16, WOOD_MID)
    for y in range(2, 16):
        for x in range(1, 15):
            if y in (4, 8, 12) and (x * 7 + y) % 5:
                c.set(x, y, WOOD_DARK)
            elif y in (3, 9, 13):
                c.set(x, y, WOOD_LIGHT)
    c.rect(1, 7, 15, 8, WOOD_EDGE)  # gap between lid and box
    for x in range(1, 15):
        c.set(x, 2, WOOD_LIGHT)
    for y in range(2, 16):
        c.set(1, y, WOOD_DARK)
        c.set(14, y, WOOD_DARK)
    metal = rgb("d9d9d9")
    metal_dark = rgb("6e6e6e")
    c.rect(7, 5, 9, 10, metal)
    c.set(7, 9, metal_dark)
    c.set(8, 9, metal_dark)
    c.set(7, 7, metal_dark)
    c.set(8, 7, rgb("9a9a9a"))
    return c.outlined(0.35)


def _furnace_body():
    rng = Rng("furnace")
    c = Canvas(S, S)
    face = [rgb("6a6a6a"), rgb("7d7d7d"), rgb("8e8e8e"), rgb("a0a0a0")]
    for y in range(S):
        for x in range(S):
            c.set(x, y, ramp_pick(face[0:3], 0.3 + rng.random() * 0.6))
    # Bevelled frame.
    for i in range(S):
        c.set(i, 0, face[3])
        c.set(0, i, face[3])
        c.set(i, 15, rgb("4c4c4c"))
        c.set(15, i, rgb("4c4c4c"))
    c.rect(1, 3, 15, 4, rgb("5a5a5a"))
    c.rect(1, 4, 15, 5, face[3])
    # Opening.
    c.rect(3, 8, 13, 14, rgb("1a1a1a"))
    c.rect(3, 7, 13, 8, rgb("505050"))
    c.rect(2, 8, 3, 14, rgb("505050"))
    c.rect(13, 8, 14, 14, face[3])
    c.rect(3, 14, 13, 15, face[3])
    return c


def furnace():
    c = _furnace_body()
    grate = rgb("333333")
    for x in range(4, 12, 2):
        c.rect(x, 12, x + 1, 14, grate)
    return c


def furnace_lit():
    c = _furnace_body()
    fire = [
        "..r....r..",
        ".ror..ror.",
        ".oyo.roor.",
        "royyoroyyo",
        "oyWyyoyWyo",
        "yyWWyyyWyy",
    ]
    pal = {"r": rgb("c8381c"), "o": rgb("ff8a22"), "y": rgb("ffd040"), "W": rgb("fff2b0")}
    c.blit(Canvas.from_art(fire, pal), 3, 8)
    # The glow warms the stone around the opening.
    for y in range(5, 16):
        for x in range(S):
            if 3 <= x < 13 and 8 <= y < 14:
                continue
            d = math.hypot(x - 7.5, y - 11)
            t = max(0.0, 0.45 - d * 0.06)
            c.set(x, y, mix(c.get(x, y), rgb("ff9a40"), t))
    return c


def crafting_table():
    c = planks("crafting-top")
    # The top slab with its 3 x 3 grid.
    top = rgb("c89d62")
    line = rgb("6b4a28")
    c.rect(0, 0, S, 4, top)
    for x in range(S):
        c.set(x, 0, rgb("d9b27a"))
        c.set(x, 3, line)
    for x in (4, 8, 12):
        c.rect(x, 1, x + 1, 3, line)
    # Front panel with a saw and a hammer hung on it.
    c.rect(0, 4, S, S, WOOD_MID)
    for y in range(4, S):
        for x in range(S):
            if (x + y * 3) % 7 == 0:
                c.set(x, y, WOOD_DARK)
    for y in range(4, S):
        c.set(0, y, WOOD_DARK)
        c.set(15, y, WOOD_DARK)
    c.rect(0, 15, S, 16, WOOD_EDGE)
    tools = [
        ".MMMm...........",
        ".MmmM...........",
        "...h............",
        "...h....hh......",
        "...h...hHBBBBBB.",
        "...h...hHBBBBB..",
        "...h....hbvbvb..",
        "...H............",
    ]
    pal = {
        "M": rgb("c8c8c8"),
        "m": rgb("6a6a6a"),
        "h": rgb("d9b27a"),
        "H": rgb("4f3519"),
        "B": rgb("d8d8d8"),
        "b": rgb("a0a0a0"),
        "v": rgb("8a8a8a"),
    }
    c.blit(Canvas.from_art(tools, pal).outlined(0.3), 0, 6)
    return c


BLANKET = rgb("b62a2a")
BLANKET_LIGHT = rgb("d84646")
BLANKET_DARK = rgb("861c1c")
PILLOW = rgb("f2f2f2")
PILLOW_SHADE = rgb("c8c8d0")


def bed():
    """Two cells wide, pillow on the left."""
    c = Canvas(32, 16)
    # Frame and legs.
    c.rect(1, 3, 3, 16, WOOD_DARK)  # headboard post
    c.rect(1, 3, 3, 4, WOOD_LIGHT)
    c.rect(1, 10, 31, 13, WOOD_MID)
    c.rect(1, 10, 31, 11, WOOD_LIGHT)
    c.rect(29, 7, 31, 16, WOOD_DARK)  # footboard post
    c.rect(29, 7, 31, 8, WOOD_LIGHT)
    c.rect(3, 13, 5, 16, WOOD_DARK)
    c.rect(26, 13, 28, 16, WOOD_DARK)
    # Mattress edge, pillow and blanket.
    c.rect(3, 9, 29, 10, rgb("e0d8c8"))
    c.rect(3, 5, 10, 9, PILLOW)
    c.rect(3, 8, 10, 9, PILLOW_SHADE)
    c.set(3, 5, PILLOW_SHADE)
    c.set(9, 5, PILLOW_SHADE)
    c.rect(10, 6, 29, 10, BLANKET)
    c.rect(10, 6, 29, 7, BLANKET_LIGHT)
    c.rect(10, 6, 11, 10, BLANKET_DARK)  # folded edge at the pillow
    c.rect(12, 6, 13, 10, BLANKET_LIGHT)
    for x in range(15, 29, 4):
        c.set(x, 8, BLANKET_DARK)
    return c.outlined(0.35)


def bed_icon():
    c = Canvas(S, S)
    c.rect(1, 4, 3, 15, WOOD_DARK)
    c.rect(1, 4, 3, 5, WOOD_LIGHT)
    c.rect(1, 10, 15, 12, WOOD_MID)
    c.rect(1, 10, 15, 11, WOOD_LIGHT)
    c.rect(13, 7, 15, 15, WOOD_DARK)
    c.rect(13, 7, 15, 8, WOOD_LIGHT)
    c.rect(3, 9, 13, 10, rgb("e0d8c8"))
    c.rect(3, 6, 6, 9, PILLOW)
    c.rect(3, 8, 6, 9, PILLOW_SHADE)
    c.rect(6, 7, 13, 10, BLANKET)
    c.rect(6, 7, 13, 8, BLANKET_LIGHT)
    c.rect(6, 7, 7, 10, BLANKET_DARK)
    c.rect(3, 12, 4, 15, WOOD_DARK)
    c.rect(11, 12, 12, 15, WOOD_DARK)
    return c.outlined(0.35)


def _stairs(rising_left):
    c = planks("stairs")
    for y in range(0, 8):
        for x in range(S):
            open_side = x >= 8 if rising_left else x < 8
            if open_side:
                c.set(x, y, CLEAR)
    # Light tread on each step, dark riser below the upper step.
    for x in range(S):
        upper = x < 8 if rising_left else x >= 8
        c.set(x, 0 if upper else 8, PLANK[4])
    rx = 8 if rising_left else 7
    for y in range(1, 8):
        c.set(rx - 1 if rising_left else rx + 1, y, PLANK[1])
    return c


def stairs_left():
    return _stairs(True)


def stairs_right():
    return _stairs(False)


def as_wall(c):
    """Background walls: darker and greyer so they read as behind the blocks."""
    return c.map(lambda p: shade(desaturate(p, 0.45), 0.55)[:3] + (p[3],))


def water():
    rng = Rng("water")
    n = tile_noise(rng, S, S, 2, 4)
    deep = [rgb("2446b4", 175), rgb("2c55c8", 175), rgb("3663d6", 175), rgb("4574e0", 180)]
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            wave = math.sin((x / S) * 2 * math.pi * 2 + (y / S) * 2 * math.pi) * 0.5 + 0.5
            v = n[y][x] * 0.55 + wave * 0.45
            c.set(x, y, ramp_pick(deep, v))
    crest = rgb("8fb4f6", 200)
    for row, off in [(2, 1), (7, 9), (12, 4)]:
        for i in range(4):
            c.set((off + i) % S, row - (1 if i in (1, 2) else 0), crest)
    return c


def lava():
    rng = Rng("lava")
    n = tile_noise(rng, S, S, 4, 4)
    m = tile_noise(rng, S, S, 2, 2)
    ramp = [rgb(h) for h in ("b02a08", "d84a0c", "f06a12", "ff8c1a", "ffb030", "ffdc60")]
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            v = n[y][x] * 0.65 + m[y][x] * 0.35
            v = v * v * (3 - 2 * v)
            c.set(x, y, ramp_pick(ramp, v * 1.05 + rng.uniform(-0.04, 0.04)))
    return c


def all_blocks():
    """(name, picture) for every block picture, in contact-sheet order."""
    pics = [
        ("grass", grass()),
        ("dirt", dirt()),
        ("stone", stone()),
        ("cobblestone", cobblestone()),
        ("sand", sand()),
        ("gravel", gravel()),
        ("wood", wood()),
        ("planks", planks()),
        ("leaves", leaves()),
        ("sapling", sapling()),
        ("cactus", cactus()),
        ("glass", glass()),
        ("ice", ice()),
        ("coal_ore", coal_ore()),
        ("iron_ore", iron_ore()),
        ("torch", torch()),
        ("chest", chest()),
        ("furnace", furnace()),
        ("furnace_lit", furnace_lit()),
        ("crafting_table", crafting_table()),
        ("bed", bed()),
        ("bed_icon", bed_icon()),
        ("stairs_left", stairs_left()),
        ("stairs_right", stairs_right()),
        ("plank_wall", as_wall(planks())),
        ("stone_wall", as_wall(stone())),
        ("dirt_wall", as_wall(dirt())),
        ("cobblestone_wall", as_wall(cobblestone())),
        ("water", water()),
        ("lava", lava()),
    ]
    return pics


def destroy_stages():
    """Ten crack overlays; each stage holds every crack of the one before.

    The cracks are grown once as a network in which every pixel gets the time it
    cracks at; a stage shows the pixels cracked by its time."""
    rng = Rng("cracks")
    when = {}

    def grow(x, y, a, t, length, depth):
        for _ in range(length):
            a += rng.uniform(-0.35, 0.35)
            x += math.cos(a)
            y += math.sin(a)
            t += 1
            ix, iy = int(math.floor(x)), int(math.floor(y))
            if not (0 <= ix < S and 0 <= iy < S):
                return
            if (ix, iy) not in when or when[(ix, iy)] > t:
                when[(ix, iy)] = t
            if depth < 3 and rng.chance(0.22 - depth * 0.05):
                side = rng.choice([-1, 1]) * rng.uniform(0.7, 1.2)
                grow(x, y, a + side, t + 1.5, max(2, int(length * 0.55)), depth + 1)

    when[(7, 8)] = 0
    when[(8, 7)] = 0.5
    for i, ang in enumerate((0.3, 1.9, 3.4, 4.9)):
        grow(7.5, 7.5, ang + rng.uniform(-0.3, 0.3), i * 0.7, 11, 0)
    # Late cracks running in from the edges shatter what is left.
    for sx, sy, ang, t in [(0.5, 4.5, 0.2, 8), (15.5, 11.5, 3.3, 9), (10.5, 0.5, 1.8, 10),
                           (4.5, 15.5, 4.9, 11), (15.5, 2.5, 2.6, 12), (0.5, 13.5, 5.9, 12.5)]:
        grow(sx, sy, ang, t, 7, 1)
    limits = [1.5, 2.5, 4, 5.5, 7, 8.5, 10, 12, 14, 16.5]
    core = (0, 0, 0, 210)
    chip = (0, 0, 0, 70)
    stages = []
    for k, limit in enumerate(limits):
        c = Canvas(S, S)
        shown = [p for p, t in when.items() if t <= limit]
        # Late stages darken the loose pieces beside the cracks as well.
        if k >= 6:
            for x, y in shown:
                if (x * 3 + y * 5) % (11 - k) == 0:
                    for dx, dy in ((1, 0), (0, 1), (1, 1)):
                        c.over(x + dx, y + dy, chip)
        for x, y in shown:
            c.set(x, y, core)
        stages.append(c)
    return stages
