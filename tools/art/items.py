"""Item icons: 16 x 16, transparent background, dark outline."""

from pixels import Canvas, rgb

HANDLE = {"H": rgb("9a6e3e"), "h": rgb("5e4022")}

MATERIALS = {
    "wooden": {"L": rgb("dcb47a"), "M": rgb("b68c52"), "m": rgb("7e5a2e")},
    "stone": {"L": rgb("bcbcbc"), "M": rgb("8f8f8f"), "m": rgb("5e5e5e")},
    "iron": {"L": rgb("ffffff"), "M": rgb("dadada"), "m": rgb("a2a2a6")},
}

# Tool shapes: L/M/m are the head (light, mid, dark), H/h the handle, G the guard.
TOOLS = {
    "pickaxe": [
        "................",
        ".....LLLLLL.....",
        "...LLMMMMMMMM...",
        "..LMm.....mMMM..",
        ".LMm......hHmMM.",
        ".Mm......hH..MM.",
        ".m......hH...MM.",
        ".......hH....MM.",
        "......hH.....MM.",
        ".....hH......mM.",
        "....hH.......mM.",
        "...hH.........m.",
        "..hH............",
        ".hH.............",
        ".h..............",
        "................",
    ],
    "axe": [
        "................",
        ".......LMm......",
        "......LLMMm.....",
        ".....LLLMMMm....",
        "....LLLMMhHMm...",
        "....LLMMhH.mMm..",
        ".....LMhH...mm..",
        "......hH........",
        ".....hH.........",
        "....hH..........",
        "...hH...........",
        "..hH............",
        ".hH.............",
        ".h..............",
        "................",
        "................",
    ],
    "shovel": [
        "................",
        "...........LMm..",
        "..........LLMMm.",
        ".........LLLMMm.",
        "........LLLMMm..",
        ".........LMMm...",
        "........hHm.....",
        ".......hH.......",
        "......hH........",
        ".....hH.........",
        "....hH..........",
        "...hH...........",
        "..hH............",
        ".hH.............",
        ".h..............",
        "................",
    ],
    "hoe": [
        "................",
        "........LLLLm...",
        ".......LMMMMMm..",
        ".......Mm..hHm..",
        "..........hH....",
        ".........hH.....",
        "........hH......",
        ".......hH.......",
        "......hH........",
        ".....hH.........",
        "....hH..........",
        "...hH...........",
        "..hH............",
        ".hH.............",
        ".h..............",
        "................",
    ],
    "sword": [
        "................",
        ".............Lm.",
        "............LMm.",
        "...........LLMm.",
        "..........LLMm..",
        ".........LLMm...",
        "........LLMm....",
        ".......LLMm.....",
        "..G...LLMm......",
        "...G.LLMm.......",
        "....GLMm........",
        ".....GG.........",
        "....hHGG........",
        "...hH...G.......",
        "..PP............",
        "..PP............",
    ],
}


def tool(kind, material):
    pal = dict(HANDLE)
    pal.update(MATERIALS[material])
    # The guard and pommel of a sword are its material's dark tone.
    pal["G"] = MATERIALS[material]["m"]
    pal["P"] = MATERIALS[material]["M"]
    return Canvas.from_art(TOOLS[kind], pal).outlined(0.3)


def stick():
    art = [
        "................",
        "................",
        "................",
        "............hH..",
        "...........hH...",
        "..........hH....",
        ".........hH.....",
        "........hH......",
        ".......hH.......",
        "......hH........",
        ".....hH.........",
        "....hH..........",
        "...hH...........",
        "...h............",
        "................",
        "................",
    ]
    return Canvas.from_art(art, HANDLE).outlined(0.3)


def coal():
    art = [
        "................",
        "................",
        "................",
        "......kkkk......",
        "....kkGKkkk.....",
        "...kKGKkkkkk....",
        "...kKKkkkGKkk...",
        "..kkkkkkkKkkk...",
        "..kkGkkkkkkkkk..",
        "..kKKkkkkkKkkk..",
        "...kkkkkKGkkk...",
        "...kkkkkkkkkk...",
        "....kkkkkkkk....",
        "......kkkk......",
        "................",
        "................",
    ]
    pal = {"k": rgb("242424"), "K": rgb("3c3c3c"), "G": rgb("6a6a6a")}
    return Canvas.from_art(art, pal).outlined(0.5, color=rgb("0c0c0c"))


def iron_ingot():
    art = [
        "................",
        "................",
        "................",
        "................",
        "................",
        "......WWWWWWWW..",
        ".....WLLLLLLLWm.",
        "....WLLLLLLLWMm.",
        "...WLLLLLLLWMMm.",
        "..MMMMMMMMMMMMm.",
        "..MMMMMMMMMMMm..",
        "..mMMMMMMMMMm...",
        "..mmmmmmmmmm....",
        "................",
        "................",
        "................",
    ]
    pal = {"W": rgb("ffffff"), "L": rgb("e8e8e8"), "M": rgb("c8c8cc"), "m": rgb("96969c")}
    return Canvas.from_art(art, pal).outlined(0.35)


def apple():
    art = [
        "................",
        "........s.......",
        ".......sggg.....",
        "....rr.sgg......",
        "...rRRrsrrr.....",
        "..rRWRRRRRRr....",
        "..rWWRRRRRRRr...",
        ".rRWRRRRRRRRr...",
        ".rRRRRRRRRRRdr..",
        ".rRRRRRRRRRRdr..",
        ".rRRRRRRRRRddr..",
        "..rRRRRRRRRddr..",
        "..rdRRRRRRddr...",
        "...rddrrrddr....",
        "....rr...rr.....",
        "................",
    ]
    pal = {
        "r": rgb("b01818"),
        "R": rgb("e03030"),
        "d": rgb("9a1414"),
        "W": rgb("ff9a9a"),
        "s": rgb("5e4022"),
        "g": rgb("4fa332"),
    }
    return Canvas.from_art(art, pal).outlined(0.35)


CHOP = [
    "................",
    "................",
    "................",
    "......ffff......",
    "....ffPPPPff....",
    "...fPPppPPPPf...",
    "..fPPPPppPPPPf..",
    "..fPPPPPPPpPPf..",
    "..fPPpPPPPPPPf..",
    "...fPPppPPPPf...",
    "....ffPPPPPPf...",
    "......fffPPf....",
    ".........ffbb...",
    "..........bBBb..",
    "...........bb...",
    "................",
]


def pork_raw():
    pal = {
        "P": rgb("f08e90"),
        "p": rgb("d2646a"),
        "f": rgb("f8d6d0"),
        "b": rgb("d8d0c0"),
        "B": rgb("fffaf0"),
    }
    return Canvas.from_art(CHOP, pal).outlined(0.35)


def pork_cooked():
    pal = {
        "P": rgb("b06e3c"),
        "p": rgb("8a4c26"),
        "f": rgb("d6a066"),
        "b": rgb("d8d0c0"),
        "B": rgb("fffaf0"),
    }
    return Canvas.from_art(CHOP, pal).outlined(0.35)


def rotten_flesh():
    art = [
        "................",
        "................",
        "...........ff...",
        ".........ffPPf..",
        ".......ffPPdPf..",
        ".....ffPPPPPf...",
        "....fPPdPPpPf...",
        "...fPPPPppPf....",
        "...fPpPPPPPf....",
        "..fPPPPdPPf.....",
        "..fPPpPPPf......",
        ".fPPPPPff.......",
        ".fPdPff.........",
        "..ff............",
        "................",
        "................",
    ]
    pal = {"P": rgb("a4684a"), "p": rgb("7e4a32"), "d": rgb("4e3020"), "f": rgb("8c9a52")}
    return Canvas.from_art(art, pal).outlined(0.35)


BUCKET = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "..LLLLLLLLLLLL..",
    ".LiiiiiiiiiiiiM.",
    ".LMiiiiiiiiiiMm.",
    "..LMMMMMMMMMMm..",
    "..LLMMMMMMMMMm..",
    "...LMMMMMMMMm...",
    "...LMMMMMMMMm...",
    "....LMMMMMMm....",
    "....LMMMMMMm....",
    ".....mmmmmm.....",
    "................",
]


def _bucket(inside):
    pal = {
        "L": rgb("f0f0f0"),
        "M": rgb("c4c4ca"),
        "m": rgb("8a8a92"),
        "i": inside,
    }
    c = Canvas.from_art(BUCKET, pal).outlined(0.35)
    # The handle is drawn after the outline so it stays a thin wire.
    wire = rgb("4a4a50")
    for x in range(5, 11):
        c.set(x, 1, wire)
    for x in (3, 4, 11, 12):
        c.set(x, 2, wire)
    c.set(2, 3, wire)
    c.set(13, 3, wire)
    return c


def bucket_empty():
    return _bucket(rgb("3c3c42"))


def bucket_water():
    c = _bucket(rgb("2c5ad0"))
    c.set(4, 6, rgb("7aa4f4"))
    c.set(5, 6, rgb("7aa4f4"))
    c.set(9, 7, rgb("5a86e8"))
    return c


def bucket_lava():
    c = _bucket(rgb("f06a12"))
    c.set(4, 6, rgb("ffd060"))
    c.set(5, 6, rgb("ffb030"))
    c.set(10, 7, rgb("ffb030"))
    return c


def all_items():
    pics = [
        ("bucket_empty", bucket_empty()),
        ("bucket_water", bucket_water()),
        ("bucket_lava", bucket_lava()),
        ("stick", stick()),
        ("coal", coal()),
        ("iron_ingot", iron_ingot()),
        ("apple", apple()),
        ("pork_raw", pork_raw()),
        ("pork_cooked", pork_cooked()),
        ("rotten_flesh", rotten_flesh()),
    ]
    for kind in ("pickaxe", "axe", "shovel", "hoe", "sword"):
        for material in ("wooden", "stone", "iron"):
            pics.append(("%s_%s" % (material, kind), tool(kind, material)))
    return pics
