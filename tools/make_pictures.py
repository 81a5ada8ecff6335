#!/usr/bin/python3
"""Draws RZT's card pictures, the about window's king of hearts and the icon.

Developers run it by hand after changing the artwork and commit its output;
the build only uses the JPEG files. Needs Debian's python3-pil and
fonts-dejavu-core (hence /usr/bin/python3, which sees Debian's packages):

    /usr/bin/python3 tools/make_pictures.py [OUTPUT_DIR]

Everything is drawn at SCALE times the final size and shrunk at the end, which
gives smooth edges. Coordinates in this file are final pixels.
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

OUTPUT_DIR = Path(__file__).resolve().parent.parent / "layouts" / "pictures"
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
DIGIT_FONT = FONT_DIR + "DejaVuSansCondensed-Bold.ttf"
LETTER_FONT = FONT_DIR + "DejaVuSansMono-Bold.ttf"  # its J sits on the line, not below
SCALE = 4
JPEG_QUALITY = 90

CARD_SIZE = (71, 96)
KING_SIZE = (81, 129)
ICON_SIZE = (48, 48)

WHITE = (255, 255, 255)
BORDER = (60, 60, 60)
RED = (210, 0, 0)
BLACK = (0, 0, 0)
BACK_FIELD = (20, 40, 120)
BACK_LINES = (90, 130, 210)
GOLD = (235, 185, 40)
SKIN = (245, 205, 170)
HAIR = (110, 70, 40)
FELT = (0, 110, 60)

SUITS = ("clubs", "diamonds", "hearts", "spades")  # card = 13 * suit + rank
RANKS = ("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A")

# Panel colours of the court cards, so J, Q and K differ at a glance.
COURT_PANELS = {"J": (200, 225, 250), "Q": (245, 210, 235), "K": (255, 230, 140)}

# Corner index: rank above suit, inside the 15 x 32 pixels that a taken-cards
# strip or a Dominoes tile leaves visible of each card.
INDEX_LEFT, INDEX_TOP, INDEX_WIDTH = 2, 2, 13
INDEX_RANK_HEIGHT = 12
INDEX_SUIT_HEIGHT = 12

# Pip rows as fractions of the pip area height, per column; lower pips stand
# upside down as on printed cards. Pips and court panels keep clear of the
# 20 pixels at the left that an overlapped hand leaves visible of each card.
PIP_AREA = (25, 14, 46, 82)     # centres: left column, top row, right column, bottom row
PIP_SIZE = (10, 11)
COURT_PANEL = (20, 9, 31, 78)   # left, top, width, height
PIP_LAYOUTS = {
    "2": {"mid": (0, 1)},
    "3": {"mid": (0, 0.5, 1)},
    "4": {"side": (0, 1)},
    "5": {"side": (0, 1), "mid": (0.5,)},
    "6": {"side": (0, 0.5, 1)},
    "7": {"side": (0, 0.5, 1), "mid": (0.25,)},
    "8": {"side": (0, 0.5, 1), "mid": (0.25, 0.75)},
    "9": {"side": (0, 1 / 3, 2 / 3, 1), "mid": (0.5,)},
    "10": {"side": (0, 1 / 3, 2 / 3, 1), "mid": (1 / 6, 5 / 6)},
}


# ---------------------------------------------------------------- drawing aids

def new_canvas(size, colour):
    """An RGB image SCALE times `size` and a drawer for it."""
    image = Image.new("RGB", (size[0] * SCALE, size[1] * SCALE), colour)
    return image, ImageDraw.Draw(image)


def s(value):
    return round(value * SCALE)


def box(left, top, width, height):
    """A rectangle in canvas coordinates, right and bottom exclusive."""
    return [s(left), s(top), s(left + width) - 1, s(top + height) - 1]


def shrink(image, size):
    return image.resize(size, Image.Resampling.LANCZOS)


def draw_frame(draw, size, colour=BORDER):
    """The thin dark border round a card."""
    draw.rectangle(box(0, 0, *size), outline=colour, width=SCALE)


def suit_colour(suit):
    return RED if suit in ("diamonds", "hearts") else BLACK


# ---------------------------------------------------------------- suit shapes
# Each shape is a list of ("poly", points) and ("ellipse", (u0, v0, u1, v1))
# in a unit square, mapped onto the box it is drawn in.

def heart_outline(point_up=False):
    points = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((x, y))
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    unit = [((x - x0) / (x1 - x0), (y1 - y) / (y1 - y0)) for x, y in points]
    return [(u, 1 - v) for u, v in unit] if point_up else unit


def suit_shape(suit):
    if suit == "hearts":
        return [("poly", heart_outline())]
    if suit == "diamonds":
        return [("poly", [(0.5, 0), (0.9, 0.5), (0.5, 1), (0.1, 0.5)])]
    stem = ("poly", [(0.5, 0.55), (0.74, 1), (0.26, 1)])
    if suit == "spades":
        blade = [(u, v * 0.8) for u, v in heart_outline(point_up=True)]
        return [("poly", blade), stem]
    return [("ellipse", (0.27, 0, 0.73, 0.46)),
            ("ellipse", (0, 0.36, 0.46, 0.82)),
            ("ellipse", (0.54, 0.36, 1, 0.82)),
            ("poly", [(0.4, 0.4), (0.6, 0.4), (0.6, 0.6), (0.4, 0.6)]),
            stem]


def draw_suit(draw, suit, left, top, width, height, upside_down=False, colour=None):
    colour = colour or suit_colour(suit)

    def place(u, v):
        if upside_down:
            u, v = 1 - u, 1 - v
        return (s(left + u * width), s(top + v * height))

    for kind, data in suit_shape(suit):
        if kind == "poly":
            draw.polygon([place(u, v) for u, v in data], fill=colour)
        else:
            (x0, y0), (x1, y1) = place(data[0], data[1]), place(data[2], data[3])
            draw.ellipse([min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)], fill=colour)


def draw_suit_centred(draw, suit, cx, cy, width, height, upside_down=False, colour=None):
    draw_suit(draw, suit, cx - width / 2, cy - height / 2, width, height, upside_down, colour)


def draw_text_fitted(image, text, colour, left, top, max_width, height, centred=False):
    """Draws `text` with capitals exactly `height` high from `top` (tails such
    as Q's hang below), squeezed sideways if it would be wider than
    `max_width` (so "10" fits a narrow corner)."""
    font_file = DIGIT_FONT if text.isdigit() else LETTER_FONT
    font = ImageFont.truetype(font_file, s(height) * 2)
    cap_top, cap_bottom = font.getbbox("H")[1], font.getbbox("H")[3]
    mask = Image.new("L", (font.getbbox(text)[2] + 8, s(height) * 3), 0)
    ImageDraw.Draw(mask).text((4, 0), text, font=font, fill=255)
    ink = mask.getbbox()
    mask = mask.crop((ink[0], cap_top, ink[2], ink[3]))
    factor = s(height) / (cap_bottom - cap_top)
    width = min(mask.width * factor, s(max_width))
    mask = mask.resize((round(width), round(mask.height * factor)), Image.Resampling.LANCZOS)
    x = s(left) + (s(max_width) - mask.width) // 2 if centred else s(left)
    image.paste(Image.new("RGB", mask.size, colour), (x, s(top)), mask)


# ---------------------------------------------------------------- card faces

def make_index(rank, suit, rank_height=INDEX_RANK_HEIGHT, suit_height=INDEX_SUIT_HEIGHT,
               width=INDEX_WIDTH, gap=2):
    """The corner index (rank over suit) on white, as its own small image."""
    size = (width, rank_height + gap + suit_height)
    image, draw = new_canvas(size, WHITE)
    draw_text_fitted(image, rank, suit_colour(suit), 0, 0, width, rank_height, centred=True)
    suit_width = min(width, suit_height * 0.92)
    draw_suit(draw, suit, (width - suit_width) / 2, rank_height + gap, suit_width, suit_height)
    return image


def paste_indices(card, index, card_size):
    """Top-left index, and the same upside down in the bottom-right corner."""
    card.paste(index, (s(INDEX_LEFT), s(INDEX_TOP)))
    turned = index.rotate(180)
    card.paste(turned, (s(card_size[0] - INDEX_LEFT) - turned.width,
                        s(card_size[1] - INDEX_TOP) - turned.height))


def draw_pips(draw, rank, suit):
    left_x, top_y, right_x, bottom_y = PIP_AREA
    columns = {"side": (left_x, right_x), "mid": ((left_x + right_x) / 2,)}
    for column, rows in PIP_LAYOUTS[rank].items():
        for x in columns[column]:
            for row in rows:
                y = top_y + row * (bottom_y - top_y)
                draw_suit_centred(draw, suit, x, y, *PIP_SIZE, upside_down=row > 0.5)


def draw_crown(draw, cx, top, width, height, rank, colour):
    """A small headdress above the court letter: spiked crown for the king,
    a coronet with pearls for the queen, a brimmed cap for the jack."""
    left = cx - width / 2
    if rank == "K":
        points = [(0, 1), (0, 0.2), (0.25, 0.6), (0.5, 0), (0.75, 0.6), (1, 0.2), (1, 1)]
        draw.polygon([(s(left + u * width), s(top + v * height)) for u, v in points], fill=colour)
    elif rank == "Q":
        draw.rectangle(box(left, top + height * 0.55, width, height * 0.45), fill=colour)
        for u in (0.1, 0.5, 0.9):
            r = height * 0.22
            x, y = left + u * width, top + height * (0.3 if u == 0.5 else 0.45)
            draw.ellipse(box(x - r, y - r, 2 * r, 2 * r), fill=colour)
    else:
        draw.chord(box(left + width * 0.15, top + height * 0.1, width * 0.7, height * 1.6), 180, 360, fill=colour)
        draw.rectangle(box(left, top + height * 0.75, width, height * 0.25), fill=colour)


def draw_court(image, draw, rank, suit):
    colour = suit_colour(suit)
    left, top, width, height = COURT_PANEL
    draw.rectangle(box(left, top, width, height), fill=COURT_PANELS[rank])
    draw.rectangle(box(left, top, width, height), outline=colour, width=SCALE)
    cx = left + width / 2
    draw_crown(draw, cx, top + 8, 19, 10, rank, colour)
    draw_text_fitted(image, rank, colour, left, top + 24, width, 28, centred=True)
    draw_suit_centred(draw, suit, cx, top + height - 12, 14, 15)


def make_face(rank, suit):
    image, draw = new_canvas(CARD_SIZE, WHITE)
    if rank == "A":
        draw_suit_centred(draw, suit, 35.5, 48, 32, 36)
    elif rank in COURT_PANELS:
        draw_court(image, draw, rank, suit)
    else:
        draw_pips(draw, rank, suit)
    paste_indices(image, make_index(rank, suit), CARD_SIZE)
    draw_frame(draw, CARD_SIZE)
    return shrink(image, CARD_SIZE)


# ---------------------------------------------------------------- card back

def draw_back(image, draw, size, emblem=True):
    """White margin round a navy field crossed by a light blue lattice."""
    margin = 4
    field = box(margin, margin, size[0] - 2 * margin, size[1] - 2 * margin)
    lattice, lines = new_canvas(size, BACK_FIELD)
    step = 6
    for k in range(-size[1], size[0] + size[1], step):
        lines.line([(s(k), 0), (s(k + size[1]), s(size[1]))], fill=BACK_LINES, width=SCALE)
        lines.line([(s(k), s(size[1])), (s(k + size[1]), 0)], fill=BACK_LINES, width=SCALE)
    image.paste(lattice.crop(field), field[:2])
    draw.rectangle(field, outline=BACK_FIELD, width=2 * SCALE)
    if emblem:
        draw_back_emblem(draw, size)
    draw_frame(draw, size)


def draw_back_emblem(draw, size):
    cx, cy = size[0] / 2, size[1] / 2
    draw.ellipse(box(cx - 11, cy - 14, 22, 28), fill=BACK_FIELD, outline=WHITE, width=SCALE)
    draw_suit_centred(draw, "hearts", cx, cy, 12, 12, colour=WHITE)


def make_back():
    image, draw = new_canvas(CARD_SIZE, WHITE)
    draw_back(image, draw, CARD_SIZE)
    return shrink(image, CARD_SIZE)


# ---------------------------------------------------------------- about window king

def polygon(draw, points, colour):
    draw.polygon([(s(x), s(y)) for x, y in points], fill=colour)


def draw_king_bust(draw, width, height):
    """Upper half of a double-ended king: crown, bearded face, robe with an
    ermine collar and a heart, and a sceptre."""
    cx = width / 2
    polygon(draw, [(cx - 22, height), (cx - 21, 44), (cx - 11, 37), (cx + 11, 37),
                   (cx + 21, 44), (cx + 22, height)], RED)
    draw.line([(s(cx - 20), s(45)), (s(cx - 10), s(39)), (s(cx + 10), s(39)), (s(cx + 20), s(45))],
              fill=WHITE, width=3 * SCALE)
    for dx in (-7, 0, 7):
        draw.ellipse(box(cx + dx - 0.7, 39.2, 1.4, 1.4), fill=BLACK)
    draw_suit_centred(draw, "hearts", cx, 50, 10, 9, colour=GOLD)
    draw.line([(s(cx + 17), s(26)), (s(cx + 17), s(height))], fill=GOLD, width=2 * SCALE)
    draw_suit_centred(draw, "hearts", cx + 17, 26, 7, 6, colour=GOLD)
    draw.ellipse(box(cx - 11, 11, 22, 22), fill=HAIR)
    draw.ellipse(box(cx - 8.5, 12, 17, 21), fill=SKIN)
    polygon(draw, [(cx - 8.5, 24), (cx - 6, 34), (cx, 40), (cx + 6, 34), (cx + 8.5, 24),
                   (cx + 4, 29), (cx - 4, 29)], HAIR)
    for dx in (-3.5, 3.5):
        draw.ellipse(box(cx + dx - 1, 20, 2, 2), fill=BLACK)
    draw.line([(s(cx), s(21)), (s(cx - 1), s(25)), (s(cx), s(25))], fill=(170, 110, 90), width=SCALE)
    draw.line([(s(cx - 3), s(31)), (s(cx + 3), s(31))], fill=(170, 40, 40), width=SCALE)
    draw_crown(draw, cx, 2, 24, 12, "K", GOLD)
    for dx in (-7, 0, 7):
        draw.ellipse(box(cx + dx - 1.2, 10.5, 2.4, 2.4), fill=RED)


def make_king():
    image, draw = new_canvas(KING_SIZE, WHITE)
    left, top = 17, 8
    width, height = KING_SIZE[0] - 2 * left, KING_SIZE[1] - 2 * top
    half_size = (width, height // 2)
    half, half_draw = new_canvas(half_size, COURT_PANELS["K"])
    draw_king_bust(half_draw, *half_size)
    image.paste(half, (s(left), s(top)))
    image.paste(half.rotate(180), (s(left), s(top + height - half_size[1])))
    draw.rectangle(box(left, top, width, height), outline=RED, width=SCALE)
    paste_indices(image, make_index("K", "hearts"), KING_SIZE)
    draw_frame(draw, KING_SIZE)
    return shrink(image, KING_SIZE)


# ---------------------------------------------------------------- icon

def icon_card(size, back=False):
    """A small card for the icon fan: a back, or a face with one big heart."""
    image, draw = new_canvas(size, WHITE)
    if back:
        draw_back(image, draw, size, emblem=False)
    else:
        draw_suit_centred(draw, "hearts", size[0] / 2, size[1] / 2, size[0] * 0.75, size[1] * 0.6)
        draw_frame(draw, size)
    return image.convert("RGBA")


def make_icon():
    image, _ = new_canvas(ICON_SIZE, FELT)
    image = image.convert("RGBA")
    card_size = (22, 30)
    for angle, back, dx in ((24, True, -9), (0, True, 0), (-24, False, 9)):
        card = icon_card(card_size, back).rotate(angle, Image.Resampling.BICUBIC, expand=True)
        x = s(ICON_SIZE[0] / 2 + dx) - card.width // 2
        y = s(ICON_SIZE[1] / 2 + 1 + abs(dx) / 3) - card.height // 2
        image.alpha_composite(card, (x, y))
    return shrink(image.convert("RGB"), ICON_SIZE)


# ---------------------------------------------------------------- output

def save(image, directory, name):
    image.save(directory / name, "JPEG", quality=JPEG_QUALITY, subsampling=0, progressive=False)


def main():
    directory = Path(sys.argv[1]) if len(sys.argv) > 1 else OUTPUT_DIR
    directory.mkdir(parents=True, exist_ok=True)
    for suit_number, suit in enumerate(SUITS):
        for rank_number, rank in enumerate(RANKS, start=1):
            save(make_face(rank, suit), directory, f"card{13 * suit_number + rank_number:02d}.jpg")
    save(make_back(), directory, "back.jpg")
    save(make_king(), directory, "king_of_hearts.jpg")
    save(make_icon(), directory, "icon.jpg")


if __name__ == "__main__":
    main()
