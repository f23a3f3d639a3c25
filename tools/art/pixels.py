"""Small RGBA canvas, colour helpers, a seeded random source and a PNG writer.

Everything here is plain Python so the art can be rebuilt on any machine, and the
random source is our own so the pictures never change with the Python version.
"""

import math
import struct
import zlib

CLEAR = (0, 0, 0, 0)


# ---------------------------------------------------------------- random source


class Rng:
    """xorshift32; seeded from a number or a name."""

    def __init__(self, seed):
        if isinstance(seed, str):
            seed = zlib.crc32(seed.encode("utf-8"))
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1
        for _ in range(4):
            self.next_u32()

    def next_u32(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def random(self):
        return self.next_u32() / 4294967296.0

    def randint(self, a, b):
        return a + self.next_u32() % (b - a + 1)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def chance(self, p):
        return self.random() < p

    def choice(self, seq):
        return seq[self.randint(0, len(seq) - 1)]


# ---------------------------------------------------------------- colours


def rgb(hex_text, alpha=255):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def clamp8(v):
    return max(0, min(255, int(round(v))))


def shade(c, f):
    """Scale brightness; f < 1 darkens, f > 1 lightens."""
    return (clamp8(c[0] * f), clamp8(c[1] * f), clamp8(c[2] * f), c[3])


def mix(a, b, t):
    return tuple(clamp8(a[i] + (b[i] - a[i]) * t) for i in range(4))


def with_alpha(c, a):
    return (c[0], c[1], c[2], clamp8(a))


def desaturate(c, amount):
    grey = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
    return (
        clamp8(c[0] + (grey - c[0]) * amount),
        clamp8(c[1] + (grey - c[1]) * amount),
        clamp8(c[2] + (grey - c[2]) * amount),
        c[3],
    )


def ramp_pick(ramp, v):
    """Pick a colour of a dark-to-light ramp by a value in 0..1."""
    i = int(v * len(ramp))
    return ramp[max(0, min(len(ramp) - 1, i))]


# ---------------------------------------------------------------- noise


def tile_noise(rng, w, h, cells_x, cells_y):
    """Smooth value noise that wraps at the picture's edges, values 0..1."""
    grid = [[rng.random() for _ in range(cells_x)] for _ in range(cells_y)]
    out = [[0.0] * w for _ in range(h)]
    for y in range(h):
        gy = y * cells_y / h
        y0 = int(gy)
        ty = gy - y0
        ty = ty * ty * (3 - 2 * ty)
        for x in range(w):
            gx = x * cells_x / w
            x0 = int(gx)
            tx = gx - x0
            tx = tx * tx * (3 - 2 * tx)
            a = grid[y0 % cells_y][x0 % cells_x]
            b = grid[y0 % cells_y][(x0 + 1) % cells_x]
            c = grid[(y0 + 1) % cells_y][x0 % cells_x]
            d = grid[(y0 + 1) % cells_y][(x0 + 1) % cells_x]
            out[y][x] = (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty
    return out


def cells(rng, w, h, nx, ny, jitter=0.8):
    """Jittered seed points for wrapping Voronoi cells: list of (x, y)."""
    pts = []
    for j in range(ny):
        for i in range(nx):
            cx = (i + 0.5 + rng.uniform(-jitter, jitter) * 0.5) * w / nx
            cy = (j + 0.5 + rng.uniform(-jitter, jitter) * 0.5) * h / ny
            pts.append((cx, cy))
    return pts


def nearest_two(pts, x, y, w, h):
    """Index of the nearest seed, its distance and the second distance (wrapping)."""
    best = (1e9, -1)
    second = 1e9
    for i, (px, py) in enumerate(pts):
        dx = abs(x - px)
        dy = abs(y - py)
        dx = min(dx, w - dx)
        dy = min(dy, h - dy)
        d = math.hypot(dx, dy)
        if d < best[0]:
            second = best[0]
            best = (d, i)
        elif d < second:
            second = d
    return best[1], best[0], second


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, w, h, fill=CLEAR):
        self.w = w
        self.h = h
        self.px = [fill] * (w * h)

    @classmethod
    def from_art(cls, rows, palette):
        """Build a picture from text rows; '.' and ' ' are clear pixels."""
        h = len(rows)
        w = max(len(r) for r in rows)
        c = cls(w, h)
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in ". ":
                    continue
                c.set(x, y, palette[ch])
        return c

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        if not self.inside(x, y):
            return CLEAR
        return self.px[y * self.w + x]

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y * self.w + x] = c

    def over(self, x, y, c):
        """Alpha-blend a colour onto a pixel."""
        if not self.inside(x, y) or c[3] == 0:
            return
        if c[3] == 255:
            self.set(x, y, c)
            return
        d = self.get(x, y)
        sa = c[3] / 255.0
        da = d[3] / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            self.set(x, y, CLEAR)
            return
        out = tuple(clamp8((c[i] * sa + d[i] * da * (1 - sa)) / oa) for i in range(3))
        self.set(x, y, out + (clamp8(oa * 255),))

    def rect(self, x0, y0, x1, y1, c):
        """Fill the rectangle x0..x1-1, y0..y1-1."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx = abs(x1 - x0)
        dy = -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        return c

    def map(self, fn):
        c = self.copy()
        c.px = [fn(p) if p[3] else p for p in c.px]
        return c

    def blit(self, src, dx, dy):
        for y in range(src.h):
            for x in range(src.w):
                self.over(x + dx, y + dy, src.get(x, y))

    def flipped(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c.set(self.w - 1 - x, y, self.get(x, y))
        return c

    def scaled(self, k):
        c = Canvas(self.w * k, self.h * k)
        for y in range(c.h):
            for x in range(c.w):
                c.px[y * c.w + x] = self.px[(y // k) * self.w + x // k]
        return c

    def outlined(self, darkness=0.3, color=None, diagonal=False):
        """Add a one-pixel outline around every opaque shape, coloured as a darker
        copy of the pixel it borders so each material keeps its own edge tone."""
        out = self.copy()
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.get(x, y)[3] >= 128:
                    continue
                for dx, dy in steps:
                    n = self.get(x + dx, y + dy)
                    if n[3] >= 128:
                        edge = color if color else shade(n, darkness)
                        out.set(x, y, edge[:3] + (255,))
                        break
        return out

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(self.px[y * self.w + x])
        return encode_png(self.w, self.h, bytes(raw))


def encode_png(w, h, raw_rows):
    def chunk(kind, data):
        body = kind + data
        crc = zlib.crc32(body) & 0xFFFFFFFF
        return struct.pack(">I", len(data)) + body + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(raw_rows, 9))
        + chunk(b"IEND", b"")
    )


def decode_png_size(data):
    """Width and height of a PNG (used by the checks)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])
