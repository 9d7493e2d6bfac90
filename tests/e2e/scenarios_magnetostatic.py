"""End-to-end scenarios of magnetostatics in a plane: a round wire (radius 1 mm,
0.5 A/mm2, so I = pi/2 A) in a circle of air (radius 10 mm, A = 0 on it), solved
adaptively; the colour map of |B| and its legend against the known field
B = mu0 I / (2 pi r) in the air, mu0 I r / (2 pi a^2) in the wire."""
import math
import re
import struct

from harness.prefix import WORK_FOLDER
from harness import ids
from scenarios import (LEGEND_PANE, TREE_PANE, _exists, check, close_discarding, find_tree_item, open_fixture,
                       output_lines, scenario)
from scenarios_plots import (IDOK, SURFACE_PAGE, SURFACE_SHOW, SUBDOMAIN_LIST, button, dialog_with, open_page,
                             plot_sheet, press)
from scenarios_views import pane_view

SOLVE = ids.ID_SOLVE
LEGEND_SAVE = ids.ID_SOLVE_LEGEND_SAVE
SURFACE_QUANTITY, B_ABS = 3455, 3
CB_SETCURSEL, BM_GETCHECK = 0x014E, 0x00F0
LVIS_UNCHECKED, LVIS_STATEIMAGEMASK = 0x1000, 0xF000

CURRENT = 0.5 * math.pi * 1.0 ** 2                # A
B_WIRE = 2e-7 * CURRENT / 1e-3 * 1e6              # uT at r = a: 314.16
B_OUTER = 2e-7 * CURRENT / 10e-3 * 1e6            # uT at r = R: 31.416


def solve(s):
    """Solves adaptively through the menu and waits for the end."""
    count = len(output_lines(s))
    s.command(SOLVE)
    finished = s.string(ids.IDS_SOLVE_FINISHED)
    s.wait_for("the solve to finish", lambda: any(line[2].startswith(finished) for line in output_lines(s)[count:]),
               180, 0.3)
    s.wait_idle()


def emf_texts(data):
    """The texts an enhanced metafile draws, in order (EMR_EXTTEXTOUTA and W)."""
    texts = []
    at = 0
    while at + 8 <= len(data):
        kind, size = struct.unpack_from("<II", data, at)
        if size < 8:
            break
        if kind in (83, 84):
            count, offset = struct.unpack_from("<II", data, at + 44)
            width = 2 if kind == 84 else 1
            raw = data[at + offset:at + offset + count * width]
            texts.append(raw.decode("utf-16-le" if kind == 84 else "cp1252"))
        if kind == 14:  # EMR_EOF
            break
        at += size
    return texts


def legend_texts(s, name):
    """The legend pane's texts, read from the metafile its Save command writes."""
    # The plot sheet's OK builds the map and brings the legend once the sheet is gone.
    pane = s.wait_for("the legend pane", lambda: next((p for p in s.find(s.main["hwnd"], ids=LEGEND_PANE)
                                                       if p["visible"]), None), 30, 0.2)
    s.wait_idle()
    path = WORK_FOLDER + "\\" + name
    s.command(LEGEND_SAVE, window=pane["hwnd"])
    s.fill_file_dialog(path)
    s.wait_for(name, lambda: _exists(s, path), 20, 0.2)
    s.wait_idle()
    return emf_texts(s.read_file(path))


def legend_range(s, name):
    """The legend's lowest and highest labels in uT, with its caption naming the unit."""
    texts = legend_texts(s, name)
    s.transcript.write("# legend %s: %r\n" % (name, texts))
    check(any(t.endswith(", uT") for t in texts), "the legend names no microtesla: %r" % texts)
    values = [float(t.replace(",", ".")) for t in texts if re.match(r"^-?[0-9]+([.,][0-9]+)?$", t.strip())]
    check(len(values) >= 2, "the legend shows %d numbers: %r" % (len(values), texts))
    return min(values), max(values)


def colour_map_of_b(s, air_only):
    """The plot sheet's colour map of |B|, over the air alone or over both subdomains."""
    sheet = plot_sheet(s)
    if air_only:
        open_page(s, sheet, 0)
        rows = s.wait_for("the subdomain list", lambda: next(iter(s.find(sheet["hwnd"], ids=SUBDOMAIN_LIST,
                                                                        cls="SysListView32", visible=True)), None),
                          10, 0.2)["hwnd"]
        items = s.list_items(rows)
        wire = [i for i, row in enumerate(items) if row["texts"] and row["texts"][0] == "Wire"]
        check(wire, "the plot sheet lists no subdomain Wire: %s" % [row["texts"] for row in items])
        s.request("lvstate", rows, wire[0], LVIS_UNCHECKED, LVIS_STATEIMAGEMASK)
    open_page(s, sheet, SURFACE_PAGE)
    quantity = s.wait_for("the quantity box", lambda: next(iter(s.find(sheet["hwnd"], ids=SURFACE_QUANTITY,
                                                                        cls="ComboBox", visible=True)), None), 10, 0.2)
    s.send(quantity["hwnd"], CB_SETCURSEL, B_ABS)
    if s.send(button(s, sheet, SURFACE_SHOW)["hwnd"], BM_GETCHECK) != 1:
        press(s, sheet, SURFACE_SHOW)
    s.wait_for("the colour map switch", lambda: s.send(button(s, sheet, SURFACE_SHOW)["hwnd"], BM_GETCHECK) == 1, 10, 0.2)
    s.click(sheet, IDOK)
    s.wait_for("the plot sheet to close", lambda: s.gone(sheet["hwnd"]), 30)
    s.wait_idle()
    s.screenshot("colour-map-of-b-over-" + ("air" if air_only else "both"))


@scenario(timeout=400)
def wire_colour_map_of_b_spans_the_known_field_after_an_adaptive_solve(s):
    """After the adaptive solve the legend of |B| over the air runs from mu0 I / (2 pi R)
    to mu0 I / (2 pi a); over the wire and the air it starts near the centre's 0."""
    open_fixture(s, "shell/wire-adaptive.orx", "wire.orx")
    solve(s)
    colour_map_of_b(s, air_only=False)
    low, high = legend_range(s, "legend-all.emf")
    check(abs(high - B_WIRE) < 0.01 * B_WIRE, "over both subdomains the legend ends at %g uT, not %.2f" % (high, B_WIRE))
    check(0.0 <= low < 0.6 * B_OUTER, "over both subdomains the legend starts at %g uT, not near 0" % low)
    colour_map_of_b(s, air_only=True)
    low, high = legend_range(s, "legend-air.emf")
    check(abs(low - B_OUTER) < 0.005 * B_OUTER, "over the air the legend starts at %g uT, not %.3f" % (low, B_OUTER))
    check(abs(high - B_WIRE) < 0.01 * B_WIRE, "over the air the legend ends at %g uT, not %.2f" % (high, B_WIRE))
    close_discarding(s)


# ---- the subdomain sheet's parameter grid ---------------------------------------

SUBDOMAINS_GROUP, GRID = ids.IDS_TREE_SUBDOMAINS, 3908
TVM_SELECTITEM, TVGN_CARET = 0x110B, 9
VK_TAB, VK_RETURN, VK_ESCAPE, VK_RIGHT, VK_DOWN = 0x09, 0x0D, 0x1B, 0x27, 0x28
# The grid's rows from the top: header, material, separator, type, mu_r, mu_z,
# separator, current density; 20 pixels each, the separators 12.
ROW_TOP = {4: 72, 7: 124}
ROW_HEIGHT = 20


def subdomain_sheet(s, name, route="tree"):
    """The properties sheet of a subdomain, opened by a double click on it in the project
    tree, or (the wire) by a double click on it in the field view."""
    if route == "tree":
        tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
        item = s.wait_for("subdomain %s in the tree" % name,
                          lambda: find_tree_item(s.tree_items(tree), name, s.string(SUBDOMAINS_GROUP)), 10, 0.2)
        s.send(tree, TVM_SELECTITEM, TVGN_CARET, item["item"])
        s.wait_idle()
        left, top, right, bottom = s.request("treerect", tree, item["item"])["rect"]
    else:
        # The drawing fills the view about its centre, where the wire lies.
        left, top, right, bottom = pane_view(s)["client"]
    s.pointer((left + right) // 2, (top + bottom) // 2, 2)
    sheet = dialog_with(s, GRID, "the subdomain sheet with its grid")
    s.wait_idle()
    return sheet, s.find(sheet["hwnd"], ids=GRID, visible=True)[0]


def click_value(s, grid, row, count):
    """A click (or two) on the value column of a row of the grid."""
    left, top, right, _ = grid["client"]
    s.pointer(right - 65, top + ROW_TOP[row] + ROW_HEIGHT // 2, count)
    s.wait_idle()


def type_keys(s, digits):
    """Digits typed on the keyboard: their virtual keys are their characters."""
    for c in digits:
        s.request("key", str(ord(c)))
    s.wait_idle()


def cell_edit(s, grid):
    """The grid's in-place edit, shown or not."""
    return next(iter(s.find(grid["hwnd"], cls="Edit")), None)


def shown_cell_edit(s, grid):
    return s.wait_for("the cell's edit", lambda: next((w for w in s.find(grid["hwnd"], cls="Edit") if w["visible"]),
                                                     None), 10, 0.2)


def shown_value(s, name, route="tree"):
    """The current density the subdomain sheet shows, read from the grid's edit opened on
    the cell; the sheet is cancelled afterwards."""
    sheet, grid = subdomain_sheet(s, name, route)
    click_value(s, grid, 7, 2)
    text = shown_cell_edit(s, grid)["text"]
    s.request("key", str(VK_ESCAPE))
    s.wait_idle()
    check(not s.gone(sheet["hwnd"]), "Esc in the cell's edit closed the sheet")
    s.click(sheet, 2)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    return text


def enter_in_the_grid(s, route):
    """In the magnetostatic subdomain sheet, Enter typed into a cell of the parameter
    grid ends the cell's edit: the sheet stays open and OK keeps the value; so for a
    cell opened by a double click, one typed into after a click, one reached by the arrow keys."""
    open_fixture(s, "shell/wire-adaptive.orx", "wire.orx")
    check(shown_value(s, "Wire", route) == "0.5", "the wire's current density is not shown as 0.5")
    ways = [("double click", "42"), ("click and type", "17"), ("arrow keys", "23")]
    if route == "view":
        ways.append(("tab from the label", "31"))
    for way, value in ways:
        sheet, grid = subdomain_sheet(s, "Wire", route)
        if way == "double click":
            click_value(s, grid, 7, 2)
        elif way == "click and type":
            click_value(s, grid, 7, 1)
        elif way == "arrow keys":
            click_value(s, grid, 4, 1)
            for _ in range(3):
                s.request("key", str(VK_DOWN))
        else:
            # The label box has the focus; Tab brings it to the grid, whose first key
            # marks its first cell: down to the current density, right to its value.
            for key in [VK_TAB] + [VK_DOWN] * 7 + [VK_RIGHT]:
                s.request("key", str(key))
        type_keys(s, value)
        s.screenshot("grid-typed-%s" % way.replace(" ", "-"))
        s.request("key", str(VK_RETURN))
        s.wait_idle()
        check(not s.gone(sheet["hwnd"]), "%s: Enter in the cell closed the sheet" % way)
        edit = cell_edit(s, grid)
        check(edit is None or not edit["visible"], "%s: the cell's edit still shows after Enter" % way)
        s.screenshot("grid-after-enter-%s" % way.replace(" ", "-"))
        if way == "click and type":
            # The edit ended, the next Enter is the sheet's: its default button, OK.
            s.request("key", str(VK_RETURN))
        else:
            s.click(sheet, 1)
        s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
        s.wait_idle()
        shown = shown_value(s, "Wire", route)
        check(shown == value, "%s: after OK the sheet shows %r, not the typed %s" % (way, shown, value))
    close_discarding(s)


@scenario(timeout=300, both_languages=True)
def enter_in_the_subdomain_grid_ends_the_cell_edit_and_keeps_the_value(s):
    """The sheet of the named subdomain, opened from the project tree."""
    enter_in_the_grid(s, "tree")


@scenario(timeout=300, both_languages=True)
def enter_in_the_grid_of_the_selected_subdomain_keeps_the_value(s):
    """The sheet of the subdomain picked in the field view, with its label box and area page."""
    enter_in_the_grid(s, "view")
