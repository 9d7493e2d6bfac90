"""End-to-end scenarios of the geometry editor's grid snap as a new user meets it: a new
project made with the wizard's defaults, the editor entered, the real pointer moved and
clicked over the drawn grid; the circle placed is read back from a DXF export by an
independent reader, and the drawn grid's lines are found on the screen by their pixels."""
import time

from harness.prefix import WORK_FOLDER
from harness import ids
from scenarios import check, close_discarding, scenario, start_with, wait_output
from scenarios_geometry import APPLY_GEOMETRY, EDIT_GEOMETRY, EXPORT_DXF, IDYES, _read, pane_view
from scenarios_edittools import CIRCLE, SNAP_GRID, button_state, expect_states, press

FILE_NEW, ZOOM_IN = ids.ID_FILE_NEW, ids.ID_VIEWS_ZOOMIN
STATUS_BAR = ids.AFX_IDW_STATUS_BAR
GRID = (180, 180, 180)  # the editor's grid colour


def status(s):
    bar = s.control(s.main["hwnd"], ids=STATUS_BAR, cls="msctls_statusbar32")
    return s.status_texts(bar["hwnd"])


def coordinates(s):
    """The cursor coordinates the status bar shows, as numbers."""
    texts = status(s)[1:3]
    check(all(" = " in t for t in texts), "the status bar shows no cursor coordinates: %r" % texts)
    return tuple(float(t.split(" = ")[1]) for t in texts)


def drawn_grid(s, view, label):
    """Screen columns and rows of the dotted grid lines the view shows."""
    left, top, right, bottom = view["client"]
    image = s.screenshot(label)
    columns = [x for x in range(left, right)
               if sum(tuple(image.pixel(x, y)) == GRID for y in range(top, bottom)) > (bottom - top) // 6]
    rows = [y for y in range(top, bottom)
            if sum(tuple(image.pixel(x, y)) == GRID for x in range(left, right)) > (right - left) // 6]
    check(len(columns) >= 3 and len(rows) >= 3, "%s: the view shows no grid: columns %s, rows %s"
          % (label, columns, rows))
    return columns, rows


def at(s, x, y):
    """The snapped coordinates the status bar reads with the pointer at a screen point, once
    the program has taken the move (it comes through the X server: the reading must settle)."""
    s.pointer(x, y)
    s.wait_idle()
    readings = [coordinates(s)]

    def settled():
        time.sleep(0.12)
        readings.append(coordinates(s))
        return len(readings) >= 4 and len(set(readings[-3:])) == 1
    s.wait_for("the status bar to settle", settled, 10, 0)
    return readings[-1]


def grid_values(s, columns, rows):
    """The world x of each drawn column and y of each drawn row, as the snapped pointer reads
    them on the line; between two lines the snap changes once, half way."""
    y = rows[len(rows) // 2]
    xs = [at(s, x, y)[0] for x in columns]
    x = columns[len(columns) // 2]
    ys = [at(s, x, y)[1] for y in rows]
    step = xs[1] - xs[0]
    check(step > 0, "the drawn grid's columns %s read x %s" % (columns, xs))
    for values, what in ((xs, "columns"), (ys, "rows")):
        gaps = [round(b - a, 9) for a, b in zip(values, values[1:])]
        check(set(gaps) == {round(step if what == "columns" else -step, 9)},
              "the snapped pointer on the drawn grid's %s reads %s: not one grid step apart" % (what, values))
    # Just before and just after the middle between two columns: the two neighbours.
    middle = (columns[1] + columns[2]) // 2
    check(at(s, middle - 3, y)[0] == xs[1] and at(s, middle + 3, y)[0] == xs[2],
          "between the drawn columns at x %s and %s the snap does not change half way" % (xs[1], xs[2]))
    return xs, ys, step


def zoom_percent(s):
    return float(status(s)[3].rstrip("%"))


def zoomed(s, view, action, label):
    """The drawn grid once a zoom made by action is shown: the zoom pane changed and two
    pictures in a row agree."""
    before = zoom_percent(s)
    action()
    s.wait_for("the zoom", lambda: zoom_percent(s) != before, 10, 0.1)
    s.wait_idle()
    grids = [drawn_grid(s, view, label)]

    def painted():
        time.sleep(0.2)
        grids.append(drawn_grid(s, view, label))
        return grids[-1] == grids[-2]
    s.wait_for("the zoomed view painted", painted, 10, 0)
    return grids[-1]


def new_project_in_the_editor(s):
    start_with(s)
    s.command(FILE_NEW)
    s.finish_wizard(s.property_sheet())  # every page as it is
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    s.command(EDIT_GEOMETRY)
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    s.wait_idle()
    view = pane_view(s)
    if button_state(s, SNAP_GRID) != 1:
        press(s, SNAP_GRID)
    expect_states(s, {SNAP_GRID: 1}, "grid snap on")
    press(s, CIRCLE)
    expect_states(s, {CIRCLE: 1}, "circle mode")
    return view


def exported_arcs(s):
    """The editor's drawing applied, exported as DXF and read back by ezdxf: its arcs."""
    import ezdxf
    s.command(APPLY_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_APPLY_QUESTION, IDYES)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, timeout=60)
    s.command(EXPORT_DXF)
    target = WORK_FOLDER + "\\circle.dxf"
    s.fill_file_dialog(target)
    s.wait_for("the DXF file", lambda: _read(s, target), 15, 0.3)
    entities = list(ezdxf.readfile(s.work_path("circle.dxf")).modelspace())
    kinds = sorted(e.dxftype() for e in entities)
    check(kinds and set(kinds) == {"ARC"}, "the applied circle exports %s" % kinds)
    return entities


def check_circle(arcs, centre, radius):
    for arc in arcs:
        c = (arc.dxf.center.x, arc.dxf.center.y)
        check(abs(c[0] - centre[0]) < 1e-9 and abs(c[1] - centre[1]) < 1e-9 and abs(arc.dxf.radius - radius) < 1e-9,
              "the circle clicked at %s through one grid line on has an arc of centre %s and radius %r, not %r"
              % (centre, c, arc.dxf.radius, radius))
    sweep = sum((a.dxf.end_angle - a.dxf.start_angle) % 360 for a in arcs)
    check(abs(sweep - 360) < 1e-6, "the circle's arcs sweep %s degrees" % sweep)


@scenario(timeout=240, both_languages=True)
def grid_snap_places_a_radius_one_circle_on_the_drawn_grid(s):
    """Zoomed in until the drawn grid's lines are one unit apart, a click on the crossing at
    the origin and one on the next line to the right make a circle of radius 1."""
    view = new_project_in_the_editor(s)
    columns, rows = drawn_grid(s, view, "grid-zoom-0")
    for zoom in range(8):
        xs, ys, step = grid_values(s, columns, rows)
        if step == 1:
            break
        check(step > 1, "zooming in went past a grid of one unit: %s" % xs)
        columns, rows = zoomed(s, view, lambda: s.command(ZOOM_IN), "grid-zoom-%d" % (zoom + 1))
    check(step == 1, "zooming in never drew a grid one unit apart: %s" % xs)
    check(0.0 in xs and 1.0 in xs and 0.0 in ys, "the drawn grid's lines at x %s, y %s miss the origin" % (xs, ys))
    origin = (columns[xs.index(0.0)], rows[ys.index(0.0)])
    s.pointer(origin[0], origin[1], 1)
    s.wait_idle()
    s.pointer(columns[xs.index(1.0)], origin[1], 1)
    s.wait_idle()
    s.screenshot("radius-one-circle")
    check_circle(exported_arcs(s), (0.0, 0.0), 1.0)
    check(close_discarding(s), "closing the new project did not ask about saving it")


@scenario(timeout=240)
def grid_snap_follows_a_wheel_zoom_with_the_pointer_still(s):
    """The pointer held by a grid line while the wheel zooms out until the grid grows: a click
    there without moving lands on a line drawn now, not on the one drawn before the zoom."""
    view = new_project_in_the_editor(s)
    columns, rows = drawn_grid(s, view, "grid-before-wheel")
    xs, ys, first = grid_values(s, columns, rows)
    # Pixels per unit at this zoom, from the drawn lines' spacing.
    per_unit = (columns[-1] - columns[0]) / (xs[-1] - xs[0]) / zoom_percent(s)
    # By the first line right of the origin, which a coarser grid does not have.
    pointer = (columns[xs.index(first)] + 2, rows[ys.index(0.0)] + 2)
    check(at(s, *pointer) == (first, 0.0), "the pointer by the line at x %s reads %s" % (first, coordinates(s)))
    step = first
    for turn in range(8):
        # The wheel turned, the pointer not moved.
        columns, rows = zoomed(s, view, lambda: s.pointer(pointer[0], pointer[1], -120), "grid-after-wheel-%d" % turn)
        step = (columns[1] - columns[0]) / (per_unit * zoom_percent(s))
        if step > 1.2 * first:
            break
    check(step > 1.2 * first, "the wheel never grew the drawn grid from %s" % first)
    shown = coordinates(s)
    s.pointer(pointer[0], pointer[1], 1)  # the centre, still without moving
    s.wait_idle()
    nearest = (min(columns, key=lambda x: abs(x - pointer[0])), min(rows, key=lambda y: abs(y - pointer[1])))
    expected = at(s, *nearest)
    check(shown == expected, "after the wheel the status bar shows %s under the pointer, the drawn grid's "
          "crossing there is %s" % (shown, expected))
    following = (columns[columns.index(nearest[0]) + 1], nearest[1])
    on = at(s, *following)
    check(abs((on[0] - expected[0]) / step - 1) < 0.05, "the drawn lines at x %s and %s are %s apart on the screen "
          "but read %s and %s" % (nearest[0], following[0], step, expected[0], on[0]))
    s.pointer(following[0], following[1], 1)
    s.wait_idle()
    s.screenshot("circle-after-wheel")
    check_circle(exported_arcs(s), expected, on[0] - expected[0])
    check(close_discarding(s), "closing the new project did not ask about saving it")
