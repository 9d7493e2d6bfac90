"""End-to-end scenario of an axisymmetric drawing from CAD: two half circles about the origin
closed on the axis, written by an independent writer (ezdxf), made into a project through
File, Import DXF, set to the axisymmetric task, given its electrodes and solved; a drawing
really across the axis is still refused."""
from harness.session import WM_COMMAND, check
from harness import ids
from scenarios import close_discarding, output_lines, scenario, start_with, wait_output
from scenarios_dxfimport import _drawing_bytes, _import
from scenarios_geometry import click, pane_view
from scenarios_records import (BOUND_GIVEN, BOUND_LABEL, BOUND_VALUE, SUBDOMAIN_MATERIAL, close_sheet, press,
                               set_text, sheet_page)

PROJECT_PROPERTIES, EDIT_SELECTION, SOLVE = ids.ID_PROJECT_PROPERTIES, ids.ID_VIEWS_EDIT_SELECTION, ids.ID_SOLVE
TASK_TYPE, AXISYMMETRIC = 3462, 1
SUBDOMAIN_LABEL = 3440
PSM_SETCURSEL, CB_SETCURSEL, CB_GETCOUNT, CBN_SELCHANGE = 0x0465, 0x014E, 0x0146, 1
AXIS_SIDE, NO_SUBDOMAIN, NO_FIXED_VALUE = ids.IDS_SOLVE_AXIS_SIDE, ids.IDS_SOLVE_NO_SUBDOMAIN, ids.IDS_SOLVE_NO_FIXED_VALUE
MESH_BUILT, SOLVE_FINISHED = ids.IDS_SOLVE_MESH_BUILT, ids.IDS_SOLVE_FINISHED
INNER, OUTER = 1.0, 2.0
FILL = (230, 230, 230)


def _spheres(left):
    """The half circles of radii INNER and OUTER from -90 to 90 degrees, closed by two lines
    on the axis; with left < 0 the outer closing line starts across the axis."""
    def build(msp):
        msp.add_arc((0, 0), INNER, -90, 90)
        msp.add_arc((0, 0), OUTER, -90, 90)
        msp.add_line((left, -OUTER), (0, -INNER))
        msp.add_line((0, INNER), (0, OUTER))
        if left < 0:
            msp.add_line((0, -OUTER), (left, -OUTER))
    return build


def _set_axisymmetric(s):
    s.command(PROJECT_PROPERTIES)
    sheet = s.property_sheet()
    for index in range(len(sheet["tabs"])):
        s.send(sheet["hwnd"], PSM_SETCURSEL, index, 0)
        combos = s.find(sheet["hwnd"], ids=TASK_TYPE, visible=True)
        if combos:
            page = sheet_page(s, sheet)
            s.send(combos[0]["hwnd"], CB_SETCURSEL, AXISYMMETRIC)
            s.post(page["hwnd"], WM_COMMAND, (CBN_SELCHANGE << 16) | TASK_TYPE, combos[0]["hwnd"])
            s.wait_idle()
            close_sheet(s, sheet)
            return
    check(False, "no page of the project sheet holds the task kind")


def _fill_box(image, rect):
    box = None
    for y in range(rect[1], rect[3], 1):
        for x in range(rect[0], rect[2], 1):
            if tuple(image.pixel(x, y)) == FILL:
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return box


def _pick(s, view, to_client, x, y):
    cx, cy = to_client(x, y)
    click(s, view, cx, cy)
    s.command(EDIT_SELECTION)
    sheet = s.property_sheet()
    return sheet, sheet_page(s, sheet)


def _boundary(s, view, to_client, x, y, name, value):
    sheet, page = _pick(s, view, to_client, x, y)
    set_text(s, page, BOUND_LABEL, name)
    press(s, page, BOUND_GIVEN)
    set_text(s, page, BOUND_VALUE, value)
    close_sheet(s, sheet)


def _imported_and_assigned(s, name, left):
    """Imports the drawing, sets the axisymmetric task, names the subdomain and the electrodes."""
    count = len(output_lines(s))
    _import(s, s.put_file(name, _drawing_bytes(_spheres(left))))
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, after=count, timeout=30)
    _set_axisymmetric(s)
    s.wait_idle()
    view = pane_view(s)
    image = s.screenshot(name)
    client = view["client"]
    box = _fill_box(image, client)
    check(box is not None, "the field view shows no filled subdomain")
    # The filled half annulus spans world x 0..OUTER (or from left) and y -OUTER..OUTER.
    x0 = min(left, 0.0)
    scale = (box[2] - box[0] + 1) / (OUTER - x0)
    mid_y = (box[1] + box[3]) / 2.0

    def to_client(x, y):
        return int(round(box[0] + (x - x0) * scale)) - client[0], int(round(mid_y - y * scale)) - client[1]

    sheet, page = _pick(s, view, to_client, (INNER + OUTER) / 2, 0.0)
    set_text(s, page, SUBDOMAIN_LABEL, "Gap")
    combo = s.control(page["hwnd"], ids=SUBDOMAIN_MATERIAL)
    if s.send(combo["hwnd"], CB_GETCOUNT) > 0:
        s.send(combo["hwnd"], CB_SETCURSEL, 0)
        s.post(page["hwnd"], WM_COMMAND, (CBN_SELCHANGE << 16) | SUBDOMAIN_MATERIAL, combo["hwnd"])
    close_sheet(s, sheet)
    _boundary(s, view, to_client, INNER, 0.0, "Inner", "1")
    _boundary(s, view, to_client, OUTER, 0.0, "Outer", "0")
    return count


@scenario(timeout=240)
def axisymmetric_drawing_from_cad_is_solved(s):
    """Half circles from -90 to 90 degrees end a rounding error off the axis after the reader's
    conversion: they are on it, and Solve gives a solution without the axis message."""
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    count = _imported_and_assigned(s, "spheres.dxf", 0.0)
    s.command(SOLVE)
    # The solve ends with its finished line or is refused with an output line of its own.
    ends = {s.string(i) for i in (SOLVE_FINISHED, AXIS_SIDE, NO_SUBDOMAIN, NO_FIXED_VALUE)}
    s.wait_for("the solve to end", lambda: any(line[2] in ends for line in output_lines(s)[count:]), 120, 0.3)
    texts = [line[2] for line in output_lines(s)[count:]]
    for refused in (AXIS_SIDE, NO_SUBDOMAIN, NO_FIXED_VALUE):
        check(s.string(refused) not in texts, "the drawing on the axis was refused: %r" % s.string(refused))
    check(s.string(MESH_BUILT) in texts and s.string(SOLVE_FINISHED) in texts, "no mesh and solution: %s" % texts)
    check(close_discarding(s), "closing the solved project did not ask about saving it")


@scenario(timeout=240)
def axisymmetric_drawing_across_the_axis_is_refused(s):
    """The same drawing with a corner at x = -0.1 r: Solve refuses it with the axis message."""
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    count = _imported_and_assigned(s, "across.dxf", -0.1 * OUTER)
    s.command(SOLVE)
    s.answer_message(AXIS_SIDE, 1, timeout=60)
    wait_output(s, AXIS_SIDE, icon=11, after=count)
    texts = [line[2] for line in output_lines(s)[count:]]
    check(s.string(MESH_BUILT) not in texts, "a drawing across the axis was meshed: %s" % texts)
    check(close_discarding(s), "closing the refused project did not ask about saving it")
