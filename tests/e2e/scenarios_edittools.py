"""End-to-end scenario of the geometry editor's buttons on the model toolbar: off outside
editing, on while editing; the line button clicked, a closed triangle drawn with the
mouse in the editor view, the line mode left from the button, the drawing applied and
its lines read back from a DXF export by an independent reader."""
from harness.prefix import PROGRAM_FOLDER, WORK_FOLDER
from harness.session import WM_CLOSE
from harness import ids
from scenarios import check, close_discarding, open_fixture, output_lines, scenario, wait_output
from scenarios_geometry import _read, click, pane_view

MODEL_TOOLBAR = ids.ID_VIEW_TOOLBAR3
TB_ISBUTTONENABLED, TB_ISBUTTONCHECKED = 0x409, 0x40A
WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP = 0x0200, 0x0201, 0x0202
MK_LBUTTON = 1
IDYES = 6

EDIT_GEOMETRY, APPLY_GEOMETRY, EXPORT_DXF = ids.ID_GEOMETRY_EDIT, ids.ID_GEOMETRY_APPLY, ids.ID_DXF_EXPORT
LINE, ARC, CIRCLE, RECT = ids.ID_GEOMETRY_LINE, ids.ID_GEOMETRY_ARC, ids.ID_GEOMETRY_CIRCLE, ids.ID_GEOMETRY_RECT
MOVE, COPY, ROTATE, MIRROR, ROUND, DELETE = ids.ID_GEOMETRY_MOVE, ids.ID_GEOMETRY_COPY, ids.ID_GEOMETRY_ROTATE, ids.ID_GEOMETRY_MIRROR, ids.ID_GEOMETRY_ROUND, ids.ID_GEOMETRY_DELETE
SNAP_GRID, SNAP_POINTS, ORTHO, ZOOM_TO_WINDOW = ids.ID_GEOMETRY_SNAP_GRID, ids.ID_GEOMETRY_SNAP_POINT, ids.ID_GEOMETRY_ORTHO, ids.ID_VIEWS_FIT
EDITOR_BUTTONS = [LINE, ARC, CIRCLE, RECT, 0, MOVE, COPY, ROTATE, MIRROR, ROUND, DELETE, 0,
                  SNAP_GRID, SNAP_POINTS, ORTHO, 0, ZOOM_TO_WINDOW]
DRAWING_OFF = ids.IDS_EDITORTEXTS_DRAWING_MODE_OFF  # the editor's "mode off" line, from its own language library


def model_toolbar(s):
    return s.control(s.main["hwnd"], ids=MODEL_TOOLBAR, cls="ToolbarWindow32")["hwnd"]


def button_state(s, command):
    """1 checked, 0 off, -1 disabled, as the bar shows the button."""
    bar = model_toolbar(s)
    if s.send(bar, TB_ISBUTTONENABLED, command) == 0:
        return -1
    return 1 if s.send(bar, TB_ISBUTTONCHECKED, command) else 0


def expect_states(s, expected, what):
    """The bar follows on the program's next idle pass: a few reads are allowed."""
    wrong = {}

    def probe():
        s.wait_idle()
        wrong.clear()
        wrong.update({c: (button_state(s, c), v) for c, v in expected.items() if button_state(s, c) != v})
        return not wrong
    try:
        s.wait_for(what, probe, 10, 0.3)
    except Exception:
        check(False, "%s: model toolbar states (got, expected) %s" % (what, wrong))


def press(s, command):
    """A click on the button in the middle of its place on the bar."""
    bar = model_toolbar(s)
    button = next((b for b in s.toolbar_buttons(bar) if b["command"] == command and not b["separator"]), None)
    check(button is not None, "the model toolbar has no button %d" % command)
    left, top, right, bottom = button["rect"]
    position = (((top + bottom) // 2) << 16) | ((left + right) // 2)
    s.post(bar, WM_MOUSEMOVE, 0, position)
    s.post(bar, WM_LBUTTONDOWN, MK_LBUTTON, position)
    s.post(bar, WM_LBUTTONUP, 0, position)
    s.wait_idle()


@scenario(timeout=180)
def editor_buttons_draw_a_triangle_that_is_applied(s):
    """The line button and four clicks in the editor view draw a closed triangle beside the
    coax; applied, the model exports the coax's four arcs and the triangle's three lines."""
    import ezdxf

    open_fixture(s)
    bar = model_toolbar(s)
    commands = [0 if b["separator"] else b["command"] for b in s.toolbar_buttons(bar)]
    check(commands[-len(EDITOR_BUTTONS):] == EDITOR_BUTTONS,
          "the model toolbar ends with %s, not the editor's buttons" % commands)
    # Outside editing only zoom to window, which the field view answers too, is offered.
    expect_states(s, {LINE: -1, CIRCLE: -1, MOVE: -1, SNAP_GRID: -1, ORTHO: -1, ZOOM_TO_WINDOW: 0},
                  "outside editing")

    s.command(EDIT_GEOMETRY)  # nothing to remove: no question
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    expect_states(s, {LINE: 0, ARC: 0, CIRCLE: 0, RECT: 0, MOVE: -1, DELETE: -1, ROUND: -1}, "editing")
    view = pane_view(s)
    press(s, ZOOM_TO_WINDOW)

    press(s, LINE)
    expect_states(s, {LINE: 1, RECT: 0}, "line mode")
    # A triangle in the top left corner of the view, outside the outer circle; the last click
    # on the first corner closes it.
    left, top, right, bottom = view["client"]
    width, height = right - left, bottom - top
    corners = [(8, 8), (width // 5, 8), (8, height // 4), (8, 8)]
    for x, y in corners:
        click(s, view, x, y)
    s.screenshot("editor-with-triangle")
    count = len(output_lines(s))
    press(s, LINE)
    expect_states(s, {LINE: 0}, "line mode left")
    text = s.string(DRAWING_OFF, library=PROGRAM_FOLDER + "\\PellwickResENG.dll")
    s.wait_for("the editor's mode-off line", lambda: any(line[2] == text for line in output_lines(s)[count:]), 10, 0.3)

    count = len(output_lines(s))
    s.command(APPLY_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_APPLY_QUESTION, IDYES)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, after=count, timeout=60)
    expect_states(s, {LINE: -1, SNAP_GRID: -1}, "after applying")
    s.command(EXPORT_DXF)
    target = WORK_FOLDER + "\\applied.dxf"
    s.fill_file_dialog(target)
    s.wait_for("the DXF file", lambda: _read(s, target), 15, 0.3)
    entities = list(ezdxf.readfile(s.work_path("applied.dxf")).modelspace())
    kinds = sorted(e.dxftype() for e in entities)
    check(kinds == ["ARC"] * 4 + ["LINE"] * 3, "the applied model exports %s" % kinds)
    # The three lines make one closed triangle: every end point is shared by two lines.
    ends = {}
    for e in entities:
        if e.dxftype() == "LINE":
            for p in (e.dxf.start, e.dxf.end):
                key = (round(p.x, 6), round(p.y, 6))
                ends[key] = ends.get(key, 0) + 1
    check(len(ends) == 3 and set(ends.values()) == {2}, "the lines' end points %s do not close a triangle" % ends)
    check(close_discarding(s), "closing the applied project did not ask about saving it")



VK_DELETE, VK_ESCAPE = 0x2E, 0x1B


def select_by_window(s, view):
    """A window dragged from the view's top left to its bottom right corner."""
    left, top, right, bottom = view["client"]
    width, height = right - left, bottom - top
    s.post(view["hwnd"], WM_LBUTTONDOWN, MK_LBUTTON, (2 << 16) | 2)
    s.post(view["hwnd"], WM_MOUSEMOVE, MK_LBUTTON, ((height - 3) << 16) | (width - 3))
    s.post(view["hwnd"], WM_LBUTTONUP, 0, ((height - 3) << 16) | (width - 3))
    s.wait_idle()


@scenario(timeout=180)
def delete_key_removes_a_rubber_band_selection_and_esc_reports_no_mode(s):
    """A window dragged round the whole coax selects it; the Delete key removes it (a second
    window finds nothing to select); neither the Delete nor Esc pressed again and again tell
    of a drawing mode left when none was on."""
    open_fixture(s)
    s.command(EDIT_GEOMETRY)
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    view = pane_view(s)
    press(s, ZOOM_TO_WINDOW)
    left, top = view["client"][0], view["client"][1]
    # A real click on the view's empty corner gives it the keys.
    s.pointer(left + 4, top + 4, 1)
    s.wait_idle()
    count = len(output_lines(s))
    select_by_window(s, view)
    expect_states(s, {DELETE: 0}, "the coax selected by the window")
    s.screenshot("coax-selected-by-a-window")

    s.request("key", VK_DELETE)
    expect_states(s, {DELETE: -1}, "after the Delete key")
    select_by_window(s, view)
    expect_states(s, {DELETE: -1}, "a window over the view after the Delete key")
    s.screenshot("coax-deleted")
    for _ in range(3):
        s.request("key", VK_ESCAPE)
    s.wait_idle()
    text = s.string(DRAWING_OFF, library=PROGRAM_FOLDER + "\\PellwickResENG.dll")
    said = [line for line in output_lines(s)[count:] if line[2] == text]
    check(not said, "with no mode on the editor said %r %d times" % (text, len(said)))
    s.post(s.main["hwnd"], WM_CLOSE)
    s.answer_message(ids.IDS_CLOSE_EDITING, IDYES)
    check(s.wait_exit(30) == 0, "exit code is not 0")
