#!/usr/bin/env python3
"""Writes layouts/Form1.ui, the fixed layout of the main window, and
model/main_layout.h, the designed state of its elements and its control
tables for the model.

This script is the one place for the main window's names and coordinates:
edit it and run it again rather than editing either file by hand.
Coordinates are pixels of the client area (or of the panel an element lies
in), x right, y down.
Elements are written in z-order: a later sibling is drawn on top.
"""
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "layouts" / "Form1.ui"
HEADER = ROOT / "model" / "main_layout.h"

CLIENT_WIDTH, CLIENT_HEIGHT = 1004, 675
MENU_BAR_HEIGHT = 21  # platform-dependent; the code fixes the window size
DESIGNED_POSITION = (25, 510)

WHITE = (255, 255, 255)
RED = (255, 0, 0)
NAVY = (0, 0, 128)
SKY_BLUE = (166, 202, 240)

FONT_FAMILY = "Tahoma"

# The colours an element shows where neither it nor a panel it lies in sets
# one: the platform palette's window face and text.
PLATFORM_FACE = (0xEF, 0xEF, 0xEF)
PLATFORM_TEXT = (0, 0, 0)

# What a picture element shows: a card face 1..52, or these.
NO_PICTURE, CARD_BACK = 0, 53

# Size of a text in Tahoma bold, by point size: rough pixels per capital and
# per other character, and the label height. Used only where the design gives
# a label no size.
CHAR_WIDTH = {8: (8, 7), 10: (10, 8), 12: (12, 9)}
LABEL_HEIGHT = {8: 14, 10: 17, 12: 20}

CARD_WIDTH, CARD_HEIGHT = 73, 97
CARD_STEP = 20           # hand slots overlap, showing 20 pixels of each card
STRIP_CARD_HEIGHT = 35   # taken-cards strips and Dominoes tiles show the card's top
STRIP_STEP = 15
CARDS_PER_HAND = 13

HAND_FRAME_SIZE = (328, 113)
STRIP_SIZE = (328, 34)
STRIP_BACKING_SIZE = (330, 33)
STRIP_BACKING_DROP = 3
COUNT_LABEL_AT = (260, 6)

CELL_HEIGHT = 21
LABEL_LEFT = 4


# --- element writers -------------------------------------------------------

def prop(node, name, kind, value=None, stdset=True):
    p = ET.SubElement(node, "property", name=name)
    if not stdset:
        p.set("stdset", "0")
    v = ET.SubElement(p, kind)
    if value is not None:
        v.text = value
    return v


def rect_prop(node, x, y, w, h):
    r = prop(node, "geometry", "rect")
    for tag, value in zip(("x", "y", "width", "height"), (x, y, w, h)):
        ET.SubElement(r, tag).text = str(value)


def bool_prop(node, name, value, stdset=True):
    prop(node, name, "bool", "true" if value else "false", stdset)


def font_prop(node, size, italic=False):
    f = prop(node, "font", "font")
    ET.SubElement(f, "family").text = FONT_FAMILY
    ET.SubElement(f, "pointsize").text = str(size)
    ET.SubElement(f, "bold").text = "true"
    if italic:
        ET.SubElement(f, "italic").text = "true"


def palette_prop(node, role, rgb, groups):
    pal = prop(node, "palette", "palette")
    for group in groups:
        g = ET.SubElement(pal, group)
        cr = ET.SubElement(g, "colorrole", role=role)
        brush = ET.SubElement(cr, "brush", brushstyle="SolidPattern")
        c = ET.SubElement(brush, "color", alpha="255")
        for tag, value in zip(("red", "green", "blue"), rgb):
            ET.SubElement(c, tag).text = str(value)


def background(node, rgb):
    palette_prop(node, "Window", rgb, ("active", "inactive", "disabled"))
    bool_prop(node, "autoFillBackground", True)


def text_colour(node, rgb):
    # The disabled group keeps the platform's grey: a disabled label shows greyed.
    palette_prop(node, "WindowText", rgb, ("active", "inactive"))


def state(node, visible, enabled):
    if not enabled:
        bool_prop(node, "enabled", False)
    if not visible:
        bool_prop(node, "visible", False)


def widget(parent, cls, name, x, y, w, h):
    node = ET.SubElement(parent, "widget", {"class": cls, "name": name})
    rect_prop(node, x, y, w, h)
    return node


def frame(parent, name, x, y, w, h, colour=None, shape="Panel",
          shadow="Raised", line_width=1, visible=True):
    node = widget(parent, "QFrame", name, x, y, w, h)
    if colour:
        background(node, colour)
    else:  # panels are opaque in the window's button face
        bool_prop(node, "autoFillBackground", True)
    prop(node, "frameShape", "enum", "QFrame::" + shape)
    prop(node, "frameShadow", "enum", "QFrame::" + shadow)
    if line_width != 1:
        prop(node, "lineWidth", "number", str(line_width))
    state(node, visible, True)
    return node


def fit_width(text, size):
    capital, other = CHAR_WIDTH[size]
    return sum(capital if ch.isupper() else other for ch in text) + 4


def label(parent, name, x, y, text, colour, size=8, italic=False,
          visible=True, width=None):
    w = width if width is not None else fit_width(text, size)
    node = widget(parent, "QLabel", name, x, y, w, LABEL_HEIGHT[size])
    text_colour(node, colour)
    if size != 8 or italic:  # others inherit the window's 8 pt bold
        font_prop(node, size, italic)
    prop(node, "text", "string", text)
    state(node, visible, True)
    return node


def captioned_panel(parent, name, x, y, w, h, text, colour):
    node = widget(parent, "QLabel", name, x, y, w, h)
    bool_prop(node, "autoFillBackground", True)  # the button face of the window
    text_colour(node, colour)
    prop(node, "frameShape", "enum", "QFrame::Panel")
    prop(node, "frameShadow", "enum", "QFrame::Raised")
    prop(node, "text", "string", text)
    prop(node, "alignment", "set", "Qt::AlignCenter")
    bool_prop(node, "panel", True, stdset=False)
    return node


# The picture each picture element shows by design, by name; the .ui holds
# none, as the program decodes the pictures itself at creation.
DESIGNED_PICTURES = {}


def picture(parent, name, x, y, w=CARD_WIDTH, h=CARD_HEIGHT, stretch=False,
            visible=True, shows=NO_PICTURE):
    node = widget(parent, "QLabel", name, x, y, w, h)
    DESIGNED_PICTURES[name] = shows
    if stretch:
        bool_prop(node, "scaledContents", True)
    state(node, visible, True)
    return node


def button(parent, name, x, y, text, visible=True):
    node = widget(parent, "QPushButton", name, x, y, 115, 25)
    prop(node, "text", "string", text)
    state(node, visible, enabled=False)
    return node


def cell(parent, panel_name, x, y, w, h, label_name, text, colour, size=8,
         label_visible=True):
    """A panel with one label near its left edge, vertically centred."""
    panel = frame(parent, panel_name, x, y, w, h)
    label(panel, label_name, LABEL_LEFT, (h - LABEL_HEIGHT[size]) // 2, text,
          colour, size, visible=label_visible)
    return panel


# --- the areas of the window -----------------------------------------------

BACK_HOLDER = "Image1000"


def face_holder(card):
    return f"Image{200 + card}"


def card_face_holders(client):
    """Hidden holders of the 52 face pictures and the card back."""
    for c in range(1, 53):
        picture(client, face_holder(c), 0, 0, visible=False, shows=c)
    picture(client, BACK_HOLDER, 0, 0, visible=False, shows=CARD_BACK)


def headers_area(client):
    cell(client, "PanelDateCaption", 20, 10, 104, CELL_HEIGHT,
         "LabelDateCaption", "Date of Event", NAVY)
    cell(client, "PanelDateValue", 124, 10, 193, CELL_HEIGHT,
         "Label2", "Date", RED, label_visible=False)
    cell(client, "PanelDealNumberCaption", 20, 33, 104, CELL_HEIGHT,
         "LabelDealNumberCaption", "Deal Number", NAVY)
    cell(client, "PanelDealNumberValue", 124, 33, 193, CELL_HEIGHT,
         "Label4", "1", RED, label_visible=False)


def dominoes_element(suit, rank):
    """Name of the Dominoes tile of a card; suit 0 clubs .. 3 spades, rank 1 two .. 13 ace."""
    if suit == 0:
        return f"Image{111 - rank}" if rank <= 5 else f"Image{106 - rank}"
    return f"Image{93 - 13 * (suit - 1) - rank}"


def card_code(suit, rank):
    """The card's number 1..52: clubs two is 1, spades ace 52."""
    return 13 * suit + rank


DOMINOES_ROWS = (("Spades", 3, 5), ("Hearts", 2, 45), ("Clubs", 0, 85),
                 ("Diamonds", 1, 125))


def dominoes_area(client):
    area = frame(client, "Panel24", 20, 75, 214, 166, visible=False)
    for suit_name, suit, y in DOMINOES_ROWS:
        row = frame(area, f"PanelDominoes{suit_name}", 5, y, 204,
                    STRIP_CARD_HEIGHT, shape="NoFrame", shadow="Plain")
        for k in range(1, CARDS_PER_HAND + 1):  # ace at the left
            picture(row, dominoes_element(suit, 14 - k),
                    2 + STRIP_STEP * (k - 1), 0, h=STRIP_CARD_HEIGHT,
                    visible=False, shows=card_code(suit, 14 - k))


GAMES_LEFT_CELLS = (
    ("PLastTwo", 75, 0, 74, 22, "LLastTwo", "Last two"),
    ("PHearts", 149, 0, 74, 22, "lHearts", "Hearts"),
    ("PTalvo", 223, 0, 75, 22, "LTalvo", "Talvo"),
    ("PQueens", 0, 22, 75, 20, "LQueens", "Queens"),
    ("PMieser", 75, 22, 74, 20, "LMieser", "Misere"),
    ("PTrumps", 149, 22, 74, 20, "LTrumps", "Trumps"),
    ("PDominoes", 223, 22, 75, 20, "LDominoes", "Dominoes"),
)

BIDDING_LEFT, GRID_TOP = 686, 130
NAME_CELLS = (("Panel26", "Label10", "WEST"), ("Panel27", "Label9", "NORTH"),
              ("Panel28", "Label8", "EAST"), ("Panel29", "Label7", "SOUTH"))
OWED_CELLS = (("Panel58", "Label49"), ("Panel59", "Label50"),
              ("Panel60", "Label51"), ("Panel61", None))
BIDDING_TEXT_CELLS = (("Panel20", "Label1"), ("Panel21", "Label3"),
                      ("Panel22", "Label5"), ("Panel23", "Label6"))
# Doubles matrix by row, columns 1..4; the diagonal is navy, the rest white.
MATRIX = (("Panel5", "Panel4", "Panel8", "Panel3"),
          ("Panel7", "Panel9", "Panel6", "Panel2"),
          ("Panel10", "Panel12", "Panel11", "Panel13"),
          ("Panel14", "Panel17", "Panel16", "Panel15"))
COLUMN_LETTERS = (("Panel68", "W"), ("Panel69", "N"), ("Panel67", "E"),
                  ("Panel66", "S"))
MATRIX_LEFT, MATRIX_CELL = 214, 21
# The pairs of bidding rows, in the order the doubles count them; each pair's
# panel is the one below the diagonal.
PAIRS = ((0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3))


def bidding_area(client):
    cell(client, "PanelDealerCaption", BIDDING_LEFT, 10, 104, CELL_HEIGHT,
         "LabelDealerCaption", "Dealer", NAVY)
    cell(client, "PanelDealerValue", 790, 10, 193, CELL_HEIGHT,
         "Label11", "South", RED, label_visible=False)
    cell(client, "PanelSelectedGameCaption", BIDDING_LEFT, 33, 104,
         CELL_HEIGHT, "LabelSelectedGameCaption", "Selected Game", NAVY)
    cell(client, "PanelSelectedGameValue", 790, 33, 193, CELL_HEIGHT,
         "Label12", "Talvo", RED, label_visible=False)
    games_left_box(client)
    grid_header(client)
    frame(client, "PanelSkyBlueLine", BIDDING_LEFT, 128, 298, 2, SKY_BLUE,
          shape="NoFrame", shadow="Plain")
    bidding_grid(client)


def games_left_box(client):
    box = frame(client, "Panel93", BIDDING_LEFT, 63, 298, 43)
    label(box, "LabelGamesLeftCaption", 5, 4, "Games Left", NAVY, width=68)
    for panel_name, x, y, w, h, label_name, text in GAMES_LEFT_CELLS:
        cell(box, panel_name, x, y, w, h, label_name, text, RED)


def grid_header(client):
    y = 108
    cell(client, "PanelPlayerCaption", BIDDING_LEFT, y, 75, CELL_HEIGHT,
         "LabelPlayerCaption", "Player", NAVY, size=10)
    xs = cell(client, "PanelXsCaption", 761, y, 29, CELL_HEIGHT,
              "LabelXsCaption", "Xs", NAVY, size=10)
    label(xs, "LabelXsBlank", LABEL_LEFT, 2, "", NAVY, width=4)
    cell(client, "PanelBiddingCaption", 790, y, 109, CELL_HEIGHT,
         "LabelBiddingCaption", "Bidding", NAVY, size=10)
    for column, (name, letter) in enumerate(COLUMN_LETTERS):
        captioned_panel(client, name, 900 + MATRIX_CELL * column, y,
                        MATRIX_CELL, MATRIX_CELL, letter, NAVY)


def bidding_grid(client):
    grid = frame(client, "Panel1", BIDDING_LEFT, GRID_TOP, 298, 85)
    for row in range(4):
        y = CELL_HEIGHT * row
        panel, name_label, seat = NAME_CELLS[row]
        cell(grid, panel, 0, y, 75, CELL_HEIGHT, name_label, seat, NAVY)
        owed_panel, owed_label = OWED_CELLS[row]
        owed = frame(grid, owed_panel, 75, y, 29, CELL_HEIGHT)
        label(owed, f"LabelOwedDoublesBlank{row + 1}", LABEL_LEFT, 2, "",
              NAVY, width=4)
        if owed_label:
            label(owed, owed_label, LABEL_LEFT, 2, "", RED, size=10, width=22)
        text_panel, text_label = BIDDING_TEXT_CELLS[row]
        cell(grid, text_panel, 104, y, 109, CELL_HEIGHT, text_label, "X  XX",
             RED, label_visible=False)
        for column, name in enumerate(MATRIX[row]):
            colour = NAVY if column == row else WHITE
            frame(grid, name, MATRIX_LEFT + MATRIX_CELL * column, y,
                  MATRIX_CELL, MATRIX_CELL, colour)


# Seat order South, West, North, East. Hand slot names run from slot 1 (left).
HANDS = (
    # seat, frame at, seat label at, hand slots 1 .. 13, strip panel at,
    # first strip picture, count label
    ("South", (338, 502), ("LSouth", 477), range(26, 13, -1),
     ("Panel78", 618), 124, "Label14"),
    ("West", (20, 282), ("LWest", 259), range(52, 39, -1),
     ("Panel79", 400), 137, "Label17"),
    ("North", (338, 62), ("LNorth", 37), range(13, 0, -1),
     ("Panel89", 178), 163, "Label18"),
    ("East", (656, 282), ("LEast", 259), range(39, 26, -1),
     ("Panel77", 400), 111, "Label19"),
)


def hand_area(client, seat, at, seat_label, slots, strip, first_taken, count):
    fx, fy = at
    frame(client, f"Panel{seat}Frame", fx, fy, *HAND_FRAME_SIZE,
          line_width=2)
    label_name, label_y = seat_label
    label(client, label_name, fx, label_y, seat.upper(), NAVY, size=12)
    for slot, number in enumerate(slots):  # slot 1 first: each lies above its left neighbour
        picture(client, f"Image{number}", fx + 8 + CARD_STEP * slot, fy + 8)
    strip_name, sy = strip
    frame(client, f"Panel{seat}StripBacking", fx, sy + STRIP_BACKING_DROP,
          *STRIP_BACKING_SIZE, NAVY, shape="NoFrame", shadow="Plain")
    panel = frame(client, strip_name, fx, sy, *STRIP_SIZE)  # the strip shows; its cards start hidden
    for k in range(CARDS_PER_HAND):
        picture(panel, f"Image{first_taken + k}", 2 + STRIP_STEP * k, 2,
                h=STRIP_CARD_HEIGHT, visible=False)
    label(panel, count, *COUNT_LABEL_AT, count, RED, size=12, visible=False,
          width=STRIP_SIZE[0] - COUNT_LABEL_AT[0])


TABLE = (("Panel80", 463, 354, "Image102"), ("Panel91", 360, 284, "Image103"),
         ("Panel90", 464, 226, "Image101"), ("Panel92", 560, 284, "Image104"))


def table_area(client):
    for panel_name, x, y, image in TABLE:
        panel = frame(client, panel_name, x, y, 81, 112, RED, shape="NoFrame",
                      shadow="Plain", visible=False)
        picture(panel, image, 4, 7, stretch=True, visible=False)


SCORE_COLUMNS = ((1, 73), (75, 74), (150, 74), (225, 72))
SEATS = ("South", "West", "North", "East")
ROW_WIDTH = 296
DEAL_SCORE_LABELS = range(38, 42)     # by seat, as SEATS
RUNNING_SCORE_LABELS = range(42, 46)


def running_score_area(client):
    box = frame(client, "PanelScoreBox", 19, 474, 298, 180)
    cell(box, "PanelScoresCaption", 1, 1, ROW_WIDTH, CELL_HEIGHT,
         "LabelScoresCaption", "Scores", NAVY)
    cell(box, "PanelDealScoreCaption", 1, 22, ROW_WIDTH, CELL_HEIGHT,
         "Label16", "Deal   Score", NAVY)
    score_block(box, "Deal", 43, DEAL_SCORE_LABELS)
    frame(box, "PanelScoreSpacer1", 1, 87, ROW_WIDTH, 10)
    cell(box, "PanelRunningScoreCaption", 1, 97, ROW_WIDTH, CELL_HEIGHT,
         "LabelRunningScoreCaption", "Running Score", NAVY)
    score_block(box, "Running", 118, RUNNING_SCORE_LABELS)
    frame(box, "PanelScoreSpacer2", 1, 162, ROW_WIDTH, 17)


def score_block(box, kind, y, numbers):
    """Seat headers, a thin separator and the four score values below them."""
    for (x, w), seat in zip(SCORE_COLUMNS, SEATS):
        cell(box, f"Panel{kind}{seat}Header", x, y, w, 20,
             f"Label{kind}{seat}Header", seat.upper(), NAVY)
    frame(box, f"Panel{kind}ScoreSeparator", 1, y + 20, ROW_WIDTH, 3)
    for (x, w), seat, number in zip(SCORE_COLUMNS, SEATS, numbers):
        cell(box, f"Panel{kind}{seat}Score", x, y + 23, w, CELL_HEIGHT,
             f"Label{number}", "0", RED)


def buttons_area(client):
    button(client, "Button6", 874, 450, "Previous Card", visible=False)
    button(client, "Button4", 874, 450, "Next Card")
    button(client, "Button5", 874, 494, "Previous Trick")
    button(client, "Button3", 874, 525, "Next Trick")
    button(client, "Button7", 873, 566, "Re-Deal")
    button(client, "Button1", 874, 597, "Next deal")
    button(client, "Button2", 873, 628, "Previous Deal")
    label(client, "LTrickNumber", 680, 615, "Trick Number : ", NAVY,
          visible=False, width=90)  # ends where LTNumber begins
    label(client, "LTNumber", 770, 615, "0", RED, visible=False)
    label(client, "LDealEnded", 680, 634, "Deal Ended     ", RED, size=12,
          italic=True, visible=False)


# --- window and menu -------------------------------------------------------

MENU_ITEMS = (("SelectMode1", "Select Mode"), ("Show1", "Show"),
              ("Results1", "Results"), ("Help1", "Help"), ("About1", "About"))


def menu_bar(window):
    bar = widget(window, "QMenuBar", "MainMenu1", 0, 0, CLIENT_WIDTH,
                 MENU_BAR_HEIGHT)
    file_menu = ET.SubElement(bar, "widget", {"class": "QMenu", "name": "File1"})
    prop(file_menu, "title", "string", "File")
    ET.SubElement(file_menu, "addaction", name="LoadFile1")
    ET.SubElement(bar, "addaction", name="File1")
    for name, _ in MENU_ITEMS:
        ET.SubElement(bar, "addaction", name=name)


def actions(window):
    for name, text in (("LoadFile1", "Load File"),) + MENU_ITEMS:
        action = ET.SubElement(window, "action", name=name)
        prop(action, "text", "string", text)


def main_window():
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = "TForm1"
    window = ET.SubElement(ui, "widget", {"class": "QMainWindow", "name": "Form1"})
    rect_prop(window, *DESIGNED_POSITION, CLIENT_WIDTH,
              CLIENT_HEIGHT + MENU_BAR_HEIGHT)
    font_prop(window, 8)
    prop(window, "windowTitle", "string", "RZT V 1.2")
    client = ET.SubElement(window, "widget", {"class": "QWidget", "name": "ClientArea"})
    for bound in ("minimumSize", "maximumSize"):  # the window cannot be resized
        size = prop(client, bound, "size")
        ET.SubElement(size, "width").text = str(CLIENT_WIDTH)
        ET.SubElement(size, "height").text = str(CLIENT_HEIGHT)
    card_face_holders(client)
    headers_area(client)
    dominoes_area(client)
    bidding_area(client)
    for hand in HANDS:
        hand_area(client, *hand)
    table_area(client)
    running_score_area(client)
    buttons_area(client)
    menu_bar(window)
    actions(window)
    ET.SubElement(ui, "resources")
    ET.SubElement(ui, "connections")
    return ui


# --- the model's header ----------------------------------------------------

def colour_of(node, role):
    c = node.find(f"property[@name='palette']/palette/active/"
                  f"colorrole[@role='{role}']/brush/color")
    if c is None:
        return None
    return tuple(int(c.find(tag).text) for tag in ("red", "green", "blue"))


def flag(node, name):
    value = node.find(f"property[@name='{name}']/bool")
    return value is None or value.text == "true"


def caption_of(node):
    text = node.find("property[@name='text']/string")
    return text.text or "" if text is not None else ""


def designed_elements(ui):
    """Each element of the client area in the state its widget starts in: its
    own flags and caption, each colour as set on it or on the panels it lies
    in. Buttons draw their caption in the platform's text colour."""
    elements = []

    def walk(parent, face, text):
        for node in parent.findall("widget"):
            name = node.get("name")
            own_face = colour_of(node, "Window") or face
            own_text = colour_of(node, "WindowText") or text
            font = PLATFORM_TEXT if node.get("class") == "QPushButton" else own_text
            elements.append((name, flag(node, "visible"), flag(node, "enabled"),
                             caption_of(node), own_face, font,
                             DESIGNED_PICTURES.get(name, NO_PICTURE)))
            walk(node, own_face, own_text)

    walk(ui.find(".//widget[@name='ClientArea']"), PLATFORM_FACE, PLATFORM_TEXT)
    return elements


def control_tables():
    """The model's tables of elements, each in its designed order: seats
    South, West, North, East; cards 1..52; hand slots from the left."""
    return (
        ("BiddingNameLabels", [label for _, label, _ in NAME_CELLS]),
        ("DoublesPanels", [MATRIX[b][a] for a, b in PAIRS]),
        ("TableCardImages", [image for *_, image in TABLE]),
        ("TableFramePanels", [panel for panel, *_ in TABLE]),
        ("CardFaceImages", [face_holder(c) for c in range(1, 53)]),
        ("DominoesCardImages", [dominoes_element((c - 1) // 13, (c - 1) % 13 + 1)
                                for c in range(1, 53)]),
        ("HandCardImages", [[f"Image{n}" for n in slots]
                            for _, _, _, slots, _, _, _ in HANDS]),
        ("ScoreLabels", [f"Label{n}" for n in (*DEAL_SCORE_LABELS,
                                               *RUNNING_SCORE_LABELS)]),
        ("TakenCardImages", [[f"Image{first + k}" for k in range(CARDS_PER_HAND)]
                             for *_, first, _ in HANDS]),
        ("TakenCountLabels", [count for *_, count in HANDS]),
    )


def cxx_string(text):
    assert text.isascii() and "\n" not in text
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cxx_bool(value):
    return "true" if value else "false"


def cxx_rgb(rgb):
    return "0x{:02X}{:02X}{:02X}".format(*rgb)


def cxx_picture(shows):
    return {NO_PICTURE: "picture::None", CARD_BACK: "picture::Back"}.get(shows, str(shows))


def cxx_names(names, per_line=8):
    if isinstance(names[0], list):
        return "{\n    " + ",\n    ".join(cxx_names(row, len(row)) for row in names) + "}"
    lines = [", ".join(cxx_string(n) for n in names[i:i + per_line])
             for i in range(0, len(names), per_line)]
    return "{" + ",\n    ".join(lines) + "}"


def cxx_dimensions(names):
    if isinstance(names[0], list):
        return f"[{len(names)}][{len(names[0])}]"
    return f"[{len(names)}]"


HEADER_TOP = """\
// Generated by tools/make_main_layout.py, which also writes layouts/Form1.ui:
// edit the script and run it again rather than this file.
#pragma once
#include <string_view>

#include "base/element.h"

namespace main_layout {

// A designed element of the main window and the state the layout gives it.
struct DesignedElement {
    std::string_view name;
    bool visible;
    bool enabled;
    std::string_view caption;
    Rgb color;
    Rgb fontColor;
    int picture;
};

// Every element of the window below the menu bar, panels before what lies in them.
inline constexpr DesignedElement Elements[] = {
"""


def header_text(ui):
    lines = [HEADER_TOP]
    for name, visible, enabled, caption, face, font, shows in designed_elements(ui):
        lines.append(f"    {{{cxx_string(name)}, {cxx_bool(visible)}, {cxx_bool(enabled)}, "
                     f"{cxx_string(caption)}, {cxx_rgb(face)}, {cxx_rgb(font)}, {cxx_picture(shows)}}},\n")
    lines.append("};\n\n// The control tables, each in its designed order.\n")
    for table, names in control_tables():
        lines.append(f"inline constexpr std::string_view {table}{cxx_dimensions(names)} = "
                     f"{cxx_names(names)};\n")
    lines.append("\n}  // namespace main_layout\n")
    return "".join(lines)


def check_unique_names(ui):
    names = [n.get("name") for n in ui.iter() if n.tag in ("widget", "action")]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit(f"duplicate element names: {sorted(duplicates)}")


def main():
    ui = main_window()
    check_unique_names(ui)
    ET.indent(ui, space=" ")
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    text = ET.tostring(ui, encoding="unicode")
    OUTPUT.write_text('<?xml version="1.0" encoding="UTF-8"?>\n' + text + "\n",
                      encoding="utf-8")
    HEADER.write_text(header_text(ui), encoding="utf-8")


if __name__ == "__main__":
    main()
