"""End-to-end scenarios of the program's views: the coaxial fixture shown in the
field view, meshed and shown in the mesh view, solved, and a figure saved as PNG and read back."""
import io

from PIL import Image

from harness.prefix import WORK_FOLDER
from harness import ids
from scenarios import (check, check_closes, check_painted, close_discarding, open_fixture, reopen, scenario,
                       start_with, wait_output)

PANE_VIEW = ids.AFX_IDW_PANE_FIRST
BUILD_MESH, SOLVE, SAVE_FIGURE = ids.ID_MESH_BUILD, ids.ID_SOLVE, ids.ID_VIEWS_SAVE_FIGURE


def pane_view(s):
    """The frame's visible pane view."""
    return s.wait_for("the pane view", lambda: next(iter(s.find(s.main["hwnd"], ids=PANE_VIEW, visible=True)), None),
                      10, 0.2)


def view_colours(s, label):
    """The colours the pane view shows on the screen, once the program is idle."""
    s.wait_idle()
    view = pane_view(s)
    image = s.screenshot(label)
    return check_painted(image, view["client"], label)


def share(colours, rgb):
    total = sum(colours.values())
    return colours.get(bytes(rgb), 0) / float(total or 1)


def read_png(data):
    """Width, height and the RGB rows of an 8-bit RGB PNG without interlace, read by PIL."""
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file")
    check(data[24:26] == b"\x08\x02", "not an 8-bit RGB PNG: depth %d, colour type %d" % (data[24], data[25]))
    image = Image.open(io.BytesIO(data))
    image.load()
    check(image.mode == "RGB" and not image.info.get("interlace"),
          "unexpected PNG form: mode %s, %r" % (image.mode, image.info))
    width, height = image.size
    pixels = image.tobytes()
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


@scenario(timeout=180)
def views_show_the_coax_line_from_model_to_mesh(s):
    """Field view, mesh, mesh view and solve, each view painted on the screen."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    field = view_colours(s, "field-view")
    # A subdomain filled in light grey, the boundaries of fixed values in blue or violet.
    check(share(field, (230, 230, 230)) > 0.1, "the field view shows no filled subdomain")
    check(field.get(bytes((0, 0, 255)), 0) + field.get(bytes((204, 128, 255)), 0) > 100,
          "the field view shows no boundary of a fixed value")
    s.command(BUILD_MESH)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, timeout=60)
    mesh = view_colours(s, "mesh-view")
    check(mesh.get(bytes((140, 140, 140)), 0) > 500, "the mesh view shows no mesh edges")
    check(mesh.get(bytes((51, 51, 51)), 0) > 100, "the mesh view shows no outlines")
    s.command(SOLVE)
    wait_output(s, ids.IDS_SOLVE_FINISHED, timeout=120)
    solved = view_colours(s, "after-solve")
    check(solved.get(bytes((140, 140, 140)), 0) > 500, "the mesh view is not painted after the solve")


@scenario(timeout=120)
def views_save_the_field_view_as_png(s):
    """The save-figure command writes a PNG of the view's client size with its colours."""
    open_fixture(s)
    view_colours(s, "field-view")
    client = pane_view(s)["client"]
    s.command(SAVE_FIGURE)
    path = WORK_FOLDER + "\\figure.png"
    s.fill_file_dialog(path)
    data = s.wait_for("the figure file", lambda: _read(s, path), 20, 0.3)
    width, height, rows = read_png(data)
    check((width, height) == (client[2] - client[0], client[3] - client[1]),
          "the figure is %dx%d, the view %s" % (width, height, client))
    colours = {}
    for row in rows:
        for i in range(0, len(row), 3):
            colours[row[i:i + 3]] = colours.get(row[i:i + 3], 0) + 1
    check(share(colours, (230, 230, 230)) > 0.2, "the figure shows no filled subdomain")
    check(colours.get(bytes((204, 128, 255)), 0) > 100, "the figure shows no violet boundary")
    # Captured figures have white margins.
    check(rows[0][:3] == b"\xff\xff\xff", "the figure's margin is not white: %r" % rows[0][:3])


def _read(s, path):
    try:
        data = s.read_file(path)
    except OSError:
        return None
    return data if len(data) > 8 else None


SOLVER_SETTINGS, FILE_OPEN = ids.ID_SOLVER_SETTINGS, ids.ID_FILE_OPEN


def _centre(rect):
    return ((rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)


def _check_centred(s, hwnd, what):
    rect = s.info(hwnd)["rect"]
    main = s.info(s.main["hwnd"])["rect"]
    (x, y), (mx, my) = _centre(rect), _centre(main)
    check(abs(x - mx) <= 2 and abs(y - my) <= 2, "%s lies at %s, not centred on the main window %s"
          % (what, rect, main))
    check(rect[1] > main[1] + 20, "%s covers the main window's caption and menu: %s" % (what, rect))


@scenario(timeout=120)
def dialogs_open_centred_on_the_main_window(s):
    """The solver sheet and the Open dialog open centred over the main window, not at the
    screen's corner over its menu."""
    open_fixture(s)
    s.command(SOLVER_SETTINGS)
    sheet = s.property_sheet()
    s.wait_idle()
    image = s.screenshot("solver-sheet")
    _check_centred(s, sheet["hwnd"], "the solver sheet")
    # The tabs show their pages' pictures: the solver page's matrix has a red diagonal
    # and blue neighbours, not a flat square.
    tabs = s.find(sheet["hwnd"], cls="SysTabControl32")[0]["rect"]
    colours = image.colours(tabs[0], tabs[1], tabs[2], tabs[1] + 24, step=1)
    for rgb, name in (((220, 30, 30), "red"), ((0, 70, 220), "blue")):
        check(colours.get(bytes(rgb), 0) >= 5, "the solver sheet's tabs show no %s of the page pictures: %s"
              % (name, sorted(colours, key=colours.get)[-6:]))
    s.click(sheet, 2)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    s.command(FILE_OPEN)
    dialog = s.file_dialog()
    s.wait_idle()
    s.screenshot("open-dialog")
    _check_centred(s, dialog["hwnd"], "the Open dialog")
    s.click(dialog, 2)
    s.wait_for("the Open dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
    check_closes(s)


EDIT_GEOMETRY, APPLY_GEOMETRY, IMPORT_DXF = ids.ID_GEOMETRY_EDIT, ids.ID_GEOMETRY_APPLY, ids.ID_DXF_IMPORT
IDYES = 6


def _dxf(entities):
    """An R12 drawing of the given entities, each a list of (code, value) pairs."""
    pairs = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"), (0, "ENDSEC"),
             (0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "LAYER"), (70, 1), (0, "LAYER"), (2, "0"), (70, 0),
             (62, 7), (6, "CONTINUOUS"), (0, "ENDTAB"), (0, "ENDSEC"), (0, "SECTION"), (2, "ENTITIES")]
    for entity in entities:
        pairs += entity
    pairs += [(0, "ENDSEC"), (0, "EOF")]
    return "".join("%3d\r\n%s\r\n" % (code, value) for code, value in pairs).encode("ascii")


def _line(x1, y1, x2, y2):
    return [(0, "LINE"), (8, "0"), (10, x1), (20, y1), (30, 0.0), (11, x2), (21, y2), (31, 0.0)]


def _arc(cx, cy, r, start, end):
    return [(0, "ARC"), (8, "0"), (10, cx), (20, cy), (30, 0.0), (40, r), (50, start), (51, end)]


def _drawn_as_field_view(s, entities, label):
    """A new project's geometry imported from DXF in the editor and applied: the field view's colours."""
    s.put_file("shape.dxf", _dxf(entities))
    s.command(EDIT_GEOMETRY)
    # A new project has no mesh to lose: the editor opens without asking.
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    s.wait_idle()
    s.command(IMPORT_DXF)
    s.fill_file_dialog(WORK_FOLDER + "\\shape.dxf")
    s.wait_idle()
    s.command(APPLY_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_APPLY_QUESTION, IDYES)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, timeout=60)
    s.wait_idle()
    view = pane_view(s)
    return view, s.screenshot(label)


def _box_of(image, rect, colour):
    """The bounding box of the pixels of one colour inside rect."""
    box = None
    for y in range(rect[1], rect[3]):
        for x in range(rect[0], rect[2]):
            if tuple(image.pixel(x, y)) == colour:
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return box


def _line_pixels_on_ray(image, origin, scale, degrees, radii):
    """Grey line pixels met along a ray from the world origin between two world radii."""
    import math
    found = 0
    steps = 40
    for i in range(steps + 1):
        r = radii[0] + (radii[1] - radii[0]) * i / steps
        x = int(round(origin[0] + scale[0] * r * math.cos(math.radians(degrees))))
        y = int(round(origin[1] - scale[1] * r * math.sin(math.radians(degrees))))
        p = tuple(image.pixel(x, y))
        found += 150 <= p[0] <= 200 and max(p) - min(p) < 8
    return found


@scenario(timeout=240)
def views_draw_arcs_on_their_own_side(s):
    """A quarter-circle sector imported from DXF: the field view draws its arc over the filled
    sector, not as the 270-degree complement beside it."""
    start_with(s)
    view, image = _drawn_as_field_view(
        s, [_line(0.0, 0.0, 2.0, 0.0), _arc(0.0, 0.0, 2.0, 0.0, 90.0), _line(0.0, 2.0, 0.0, 0.0)], "sector")
    colours = check_painted(image, view["client"], "the field view")
    fill = (230, 230, 230)
    check(colours.get(bytes(fill), 0) > 1000, "the field view shows no filled sector")
    f = _box_of(image, view["client"], fill)
    # The filled quarter disk spans world 0 to 2 both ways; its corner is the centre.
    scale = ((f[2] - f[0] + 1) / 2.0, (f[3] - f[1] + 1) / 2.0)
    origin = (f[0], f[3])
    for degrees in (20, 70):
        crossed = _line_pixels_on_ray(image, origin, scale, degrees, (1.9, 2.1))
        check(crossed >= 1, "no outline where the arc runs at %d degrees: the arc is drawn on the other side"
              % degrees)
    check(close_discarding(s), "closing the new project did not ask about saving it")


CHECK_INPUT = ids.ID_CHECK_INPUT
MB_ICON_CONTROL = 1088  # the icon of a system message box


def _icon_colours(s, box, label):
    """The colours of a message box's icon as the screen shows it."""
    icons = [w for w in s.children(box["hwnd"]) if w["class"] == "Static" and w["id"] == MB_ICON_CONTROL]
    check(icons, "the message box shows no icon")
    left, top, right, bottom = icons[0]["rect"]
    return s.screenshot(label).colours(left, top, right, bottom)


def _yellowish(colour):
    r, g, b = colour[0], colour[1], colour[2]
    return r > 180 and g > 150 and b < 100


def _check_input_box(s, string_id, warning, label):
    """Check Input's box: its text, centred on the main window, the warning sign or not."""
    s.command(CHECK_INPUT)
    box = s.message_box()
    s.wait_idle()
    check(box["text"] == s.string(string_id), "the box says %r" % box["text"])
    _check_centred(s, box["hwnd"], "the message %d" % string_id)
    colours = _icon_colours(s, box, label)
    check(any(_yellowish(c) for c in colours) == warning, "the message %d %s the yellow warning sign: %s"
          % (string_id, "lacks" if warning else "shows", sorted(colours, key=colours.get)[-4:]))
    s.click(box, 1)
    s.wait_for("the box to close", lambda: s.gone(box["hwnd"]), 10)


@scenario(timeout=120)
def message_boxes_open_centred_on_the_main_window_with_their_icon(s):
    """Check Input's message opens centred over the main window like the dialogs, and tells
    of the pass with the information icon, not the yellow warning sign; a refused check
    keeps the warning."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    _check_input_box(s, ids.IDS_SOLVE_INPUT_OK, False, "check-input-passed")
    path = s.put_file("unassigned.orx", open("%s/shell/coax.orx" % s.fixtures, "rb").read())
    reopen(s, path)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    _check_input_box(s, ids.IDS_SOLVE_NO_SUBDOMAIN, True, "check-input-refused")
    check_closes(s)
