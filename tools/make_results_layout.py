#!/usr/bin/env python3
"""Writes layouts/FResults.ui, the session results window, and
windows/results_layout.h, the names of its cells in the order the window
fills them.

The window is a grid of 132 score cells and 34 caption rows, so its layout is
generated; this script is the one place for its names and coordinates.
Run it from anywhere: python3 tools/make_results_layout.py
"""
from pathlib import Path
import xml.etree.ElementTree as ET

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "layouts" / "FResults.ui"
HEADER = ROOT / "windows" / "results_layout.h"

CAPTION = "Session Results"
# The window is designed by its outer size 566 x 887; inside a sizeable frame
# (4 px borders, 19 px caption bar) that leaves this client area.
CLIENT_SIZE = (558, 860)

NAVY = (0x00, 0x00, 0x80)
RED = (0xFF, 0x00, 0x00)
BLACK = (0x00, 0x00, 0x00)

# Panels as (x, y, width, height). The title panel lies over the tops of the
# two column panels, so it is written after them (later siblings are on top).
TITLE_PANEL = (19, 8, 517, 41)
TITLE_LABEL = ("Label15", "Overall Session Results", (124, 8, 392, 25))
TITLE_POINT_SIZE = 16  # character height 21 px at 96 dpi
CAPTION_COLUMN = (19, 8, 217, 828)
SCORE_GRID = (237, 8, 299, 828)

ROW_HEIGHT = 21
CELL_WIDTH = 74
CELL_X = (0, 75, 150, 225)  # South, West, North, East
HEADER_Y = 50
FIRST_DEAL_Y = 77
SUBTOTAL_Y = 226
BOAT_STEP = 176
TOTAL_Y = 794
BOATS = 4
ROWS = 7

# Caption labels sit inside their 217 x 21 row panel, vertically centred.
LABEL_Y = 4
LABEL_HEIGHT = 13
HEADING_X = 12  # header, boat subtotal and total captions
GAME_X = 28  # the deal rows' contract labels

HEADER_LABEL = ("Label93", "Selected Game")
SEAT_HEADERS = ("SOUTH", "WEST", "NORTH", "EAST")
BOAT_CAPTIONS = (("Label31", "South Boat"), ("Label135", "West Boat"),
                 ("Label143", "North Boat"), ("Label151", "East Boat"))
TOTAL_LABEL = ("Label64", "Total")
GAME_LABEL_TEXT = "0"
SESSION_TOTAL_EDITS = (129, 130, 131, 132)
READ_ONLY_EDIT = 26


def deal_row_y(boat, row):
    return FIRST_DEAL_Y + BOAT_STEP * (boat - 1) + ROW_HEIGHT * (row - 1)


def subtotal_row_y(boat):
    return SUBTOTAL_Y + BOAT_STEP * (boat - 1)


def deal_edit_number(boat, row, column):
    # The first boat's cells were numbered right to left, the others left to right.
    if boat == 1:
        return 4 * row + 1 - column
    return 28 * (boat - 1) + 4 * (row - 1) + column


def subtotal_edit_number(boat, column):
    return 112 + 4 * (boat - 1) + column


def game_label_name(boat, row):
    if boat == 2 and row == 1:
        return "Label25"
    first = {1: 122, 2: 128, 3: 136, 4: 144}[boat]
    return f"Label{first + row - 1}"


# --- XML helpers -----------------------------------------------------------

def add_property(widget, name, kind, value=None):
    prop = ET.SubElement(widget, "property", name=name)
    node = ET.SubElement(prop, kind)
    if value is not None:
        node.text = value
    return node


def add_geometry(widget, rect):
    node = add_property(widget, "geometry", "rect")
    for tag, value in zip(("x", "y", "width", "height"), rect):
        ET.SubElement(node, tag).text = str(value)


def add_font(widget, family=None, point_size=None, bold=None):
    node = add_property(widget, "font", "font")
    if family is not None:
        ET.SubElement(node, "family").text = family
    if point_size is not None:
        ET.SubElement(node, "pointsize").text = str(point_size)
    if bold is not None:
        ET.SubElement(node, "bold").text = "true" if bold else "false"


def add_palette(widget, role, rgb):
    node = add_property(widget, "palette", "palette")
    for group in ("active", "inactive"):
        colour_role = ET.SubElement(ET.SubElement(node, group), "colorrole", role=role)
        colour = ET.SubElement(ET.SubElement(colour_role, "brush", brushstyle="SolidPattern"),
                               "color", alpha="255")
        for tag, value in zip(("red", "green", "blue"), rgb):
            ET.SubElement(colour, tag).text = str(value)


def add_widget(parent, cls, name, rect=None):
    widget = ET.SubElement(parent, "widget", {"class": cls, "name": name})
    if rect is not None:
        add_geometry(widget, rect)
    return widget


def add_raised_panel(parent, name, rect):
    panel = add_widget(parent, "QFrame", name, rect)
    add_property(panel, "autoFillBackground", "bool", "true")
    add_property(panel, "frameShape", "enum", "QFrame::Panel")
    add_property(panel, "frameShadow", "enum", "QFrame::Raised")
    return panel


def add_label(parent, name, text, rect, colour, centred=False, point_size=None):
    label = add_widget(parent, "QLabel", name, rect)
    add_palette(label, "WindowText", colour)
    add_font(label, point_size=point_size, bold=True)
    add_property(label, "text", "string", text)
    if centred:
        add_property(label, "alignment", "set", "Qt::AlignCenter")
    return label


def add_score_cell(grid, number, column, y, colour):
    """A raised panel filled by its edit box, as every score cell is designed."""
    rect = (CELL_X[column - 1], y, CELL_WIDTH, ROW_HEIGHT)
    panel = add_raised_panel(grid, f"PanelEdit{number}", rect)
    edit = add_widget(panel, "QLineEdit", f"Edit{number}", (0, 0, CELL_WIDTH, ROW_HEIGHT))
    add_palette(edit, "Text", colour)
    add_font(edit, bold=True)
    if number == READ_ONLY_EDIT:
        add_property(edit, "readOnly", "bool", "true")


def add_caption_row(column_panel, panel_name, y, label_name, text, x, colour):
    panel = add_raised_panel(column_panel, panel_name, (0, y, CAPTION_COLUMN[2], ROW_HEIGHT))
    width = CAPTION_COLUMN[2] - 1 - x  # up to the panel's bevel, room for long texts
    add_label(panel, label_name, text, (x, LABEL_Y, width, LABEL_HEIGHT), colour)


# --- the window ------------------------------------------------------------

def build_caption_column(client):
    column = add_raised_panel(client, "PanelCaptionColumn", CAPTION_COLUMN)
    add_caption_row(column, "PanelSelectedGameCaption", HEADER_Y, *HEADER_LABEL, HEADING_X, NAVY)
    for boat in range(1, BOATS + 1):
        for row in range(1, ROWS + 1):
            add_caption_row(column, f"PanelBoat{boat}Row{row}Caption", deal_row_y(boat, row),
                            game_label_name(boat, row), GAME_LABEL_TEXT, GAME_X, RED)
        add_caption_row(column, f"PanelBoat{boat}TotalCaption", subtotal_row_y(boat),
                        *BOAT_CAPTIONS[boat - 1], HEADING_X, NAVY)
    add_caption_row(column, "PanelTotalCaption", TOTAL_Y, *TOTAL_LABEL, HEADING_X, NAVY)


def build_score_grid(client):
    grid = add_raised_panel(client, "PanelScoreGrid", SCORE_GRID)
    for column, seat in enumerate(SEAT_HEADERS, start=1):
        rect = (CELL_X[column - 1], HEADER_Y, CELL_WIDTH, ROW_HEIGHT)
        name = seat.capitalize()
        panel = add_raised_panel(grid, f"Panel{name}Header", rect)
        inner = (1, LABEL_Y, CELL_WIDTH - 2, LABEL_HEIGHT)
        add_label(panel, f"Label{name}Header", seat, inner, NAVY, centred=True)
    for boat in range(1, BOATS + 1):
        for row in range(1, ROWS + 1):
            for column in range(1, 5):
                add_score_cell(grid, deal_edit_number(boat, row, column), column,
                               deal_row_y(boat, row), BLACK)
        for column in range(1, 5):
            add_score_cell(grid, subtotal_edit_number(boat, column), column,
                           subtotal_row_y(boat), RED)
    for column, number in enumerate(SESSION_TOTAL_EDITS, start=1):
        add_score_cell(grid, number, column, TOTAL_Y, RED)


def build_title(client):
    panel = add_raised_panel(client, "PanelTitle", TITLE_PANEL)
    name, text, rect = TITLE_LABEL
    add_label(panel, name, text, rect, NAVY, point_size=TITLE_POINT_SIZE)


def layout_extent():
    """Right and bottom edge of the designed elements: the scrolled area."""
    panels = (TITLE_PANEL, CAPTION_COLUMN, SCORE_GRID)
    return (max(x + w for x, _, w, _ in panels), max(y + h for _, y, _, h in panels))


def build_window():
    ui = ET.Element("ui", version="4.0")
    ET.SubElement(ui, "class").text = "TFResults"
    window = add_widget(ui, "QWidget", "TFResults", (0, 0, *CLIENT_SIZE))
    add_property(window, "windowTitle", "string", CAPTION)
    add_font(window, family="Tahoma", point_size=8, bold=False)

    # The scroll area follows the window and scrolls once the window is
    # smaller than the designed elements.
    layout = ET.SubElement(window, "layout", {"class": "QVBoxLayout", "name": "ResultsLayout"})
    for margin in ("spacing", "leftMargin", "topMargin", "rightMargin", "bottomMargin"):
        add_property(layout, margin, "number", "0")
    scroll = add_widget(ET.SubElement(layout, "item"), "QScrollArea", "ResultsScroll")
    add_property(scroll, "frameShape", "enum", "QFrame::NoFrame")
    add_property(scroll, "widgetResizable", "bool", "false")
    client = add_widget(scroll, "QWidget", "ResultsClient", (0, 0, *layout_extent()))

    build_caption_column(client)
    build_score_grid(client)
    build_title(client)
    return ui


def check_names(ui):
    names = [w.get("name") for w in ui.iter("widget")]
    assert len(names) == len(set(names)), "duplicate element names"
    edits = sorted(int(n[4:]) for n in names if n.startswith("Edit"))
    assert edits == list(range(1, 133)), "score cells must be Edit1..Edit132"


# --- the windows' header ---------------------------------------------------

def name_tables():
    """The cells the window fills, by boat 1..4, deal row 1..7 and column
    South, West, North, East."""
    boats, rows, columns = range(1, BOATS + 1), range(1, ROWS + 1), range(1, 5)
    return (
        ("BoatDealEdits", [[[f"Edit{deal_edit_number(b, r, c)}" for c in columns]
                            for r in rows] for b in boats]),
        ("BoatGameLabels", [[game_label_name(b, r) for r in rows] for b in boats]),
        ("BoatTotalEdits", [[f"Edit{subtotal_edit_number(b, c)}" for c in columns]
                            for b in boats]),
        ("BoatCaptionLabels", [name for name, _ in BOAT_CAPTIONS]),
        ("SessionTotalEdits", [f"Edit{n}" for n in SESSION_TOTAL_EDITS]),
    )


def cxx_table(names, indent=""):
    if isinstance(names[0], list):
        inner = indent + "    "
        return "{\n" + ",\n".join(inner + cxx_table(n, inner) for n in names) + "}"
    return "{" + ", ".join(f'"{n}"' for n in names) + "}"


def cxx_dimensions(names):
    dimensions = ""
    while isinstance(names, list):
        dimensions += f"[{len(names)}]"
        names = names[0]
    return dimensions


def header_text():
    lines = ["// Generated by tools/make_results_layout.py, which also writes\n",
             "// layouts/FResults.ui: edit the script and run it again rather than this file.\n",
             "#pragma once\n#include <string_view>\n\nnamespace results_layout {\n\n",
             "// Boats 1..4, deal rows 1..7, columns South, West, North, East.\n"]
    for table, names in name_tables():
        lines.append(f"inline constexpr std::string_view {table}{cxx_dimensions(names)} = "
                     f"{cxx_table(names)};\n")
    lines.append("\n}  // namespace results_layout\n")
    return "".join(lines)


def main():
    ui = build_window()
    check_names(ui)
    ET.indent(ui, space=" ")
    text = '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(ui, encoding="unicode") + "\n"
    OUTPUT.write_text(text, encoding="utf-8")
    HEADER.write_text(header_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
