"""Contact sheet: every picture scaled up on a grid, over a checkerboard so
transparent parts show."""

from pixels import Canvas, rgb

LIGHT = rgb("dfe7f0")
DARK = rgb("b4c2d2")
PAPER = rgb("59626e")


def contact_sheet(pictures, scale=4, width=1400, gap=6):
    """pictures: list of (name, Canvas). Lays them out left to right in rows."""
    placed = []
    x = y = gap
    row_h = 0
    # Big pictures are shown at their own size so the sheet stays readable.
    scales = [min(scale, max(1, 256 // max(pic.w, pic.h))) for _, pic in pictures]
    for (_, pic), k in zip(pictures, scales):
        w, h = pic.w * k, pic.h * k
        if x + w + gap > width and x > gap:
            x = gap
            y += row_h + gap
            row_h = 0
        placed.append((x, y, pic, k))
        x += max(w, 16 * k) + gap
        row_h = max(row_h, h)
    sheet = Canvas(width, y + row_h + gap, PAPER)
    for px, py, pic, k in placed:
        w, h = pic.w * k, pic.h * k
        check = max(4, k * 2)
        for yy in range(h):
            for xx in range(w):
                sheet.set(px + xx, py + yy, LIGHT if (xx // check + yy // check) % 2 else DARK)
        sheet.blit(pic.scaled(k), px, py)
    return sheet
