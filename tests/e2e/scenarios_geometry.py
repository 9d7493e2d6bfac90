"""End-to-end scenarios of geometry editing: the coaxial project taken into the editor view,
a rectangle drawn there with the mouse, the drawing applied with the records carried over,
and the project's geometry exported as DXF and read back by an independent reader."""
from harness.prefix import WORK_FOLDER
from harness.session import WM_CLOSE
from harness import ids
from scenarios import (TREE_PANE, check, check_closes, close_discarding, open_fixture, output_lines, scenario,
                       wait_output)

EDIT_GEOMETRY, APPLY_GEOMETRY, EXPORT_DXF = ids.ID_GEOMETRY_EDIT, ids.ID_GEOMETRY_APPLY, ids.ID_DXF_EXPORT
DRAW_RECT, ZOOM_TO_WINDOW = ids.ID_GEOMETRY_RECT, ids.ID_VIEWS_FIT
PANE_VIEW = ids.AFX_IDW_PANE_FIRST
IDYES = 6
WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP = 0x0200, 0x0201, 0x0202
MK_LBUTTON = 1


def tree_hidden(s):
    """Whether the project-tree pane is hidden, as it is while the editor view is current."""
    return not s.find(s.main["hwnd"], ids=TREE_PANE, visible=True)


def tree_texts(s):
    tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
    return [item["text"] for item in s.tree_items(tree)]


def pane_view(s):
    """The frame's visible pane view (the current view holds the pane's id)."""
    return s.wait_for("the pane view", lambda: next(iter(s.find(s.main["hwnd"], ids=PANE_VIEW, visible=True)), None),
                      15, 0.2)


def click(s, view, x, y):
    """A click in the view's client area, the pointer moved there first."""
    position = (y << 16) | x
    s.post(view["hwnd"], WM_MOUSEMOVE, 0, position)
    s.post(view["hwnd"], WM_LBUTTONDOWN, MK_LBUTTON, position)
    s.post(view["hwnd"], WM_LBUTTONUP, 0, position)
    s.wait_idle()


@scenario(timeout=180)
def geometry_edited_and_applied_keeps_the_records(s):
    """Edit the coax, draw a rectangle beside it, apply: the named records are back in the tree."""
    open_fixture(s)
    s.wait_for("the tree to list boundary HV", lambda: "HV" in tree_texts(s), 10)
    before = tree_texts(s)
    for name in ("Ground", "HV", "Gap", "Oil"):
        check(name in before, "the opened project's tree lacks %r: %s" % (name, before))

    s.command(EDIT_GEOMETRY)  # nothing to remove: no question
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    s.wait_idle()
    view = pane_view(s)
    check(tree_hidden(s), "the project tree is shown beside the editor view")
    s.command(ZOOM_TO_WINDOW)
    s.wait_idle()
    s.screenshot("editor-with-coax")

    # A rectangle in the top left corner of the view, outside the outer circle, its corners
    # far enough apart not to snap onto one grid point.
    left, top, right, bottom = view["client"]
    width, height = right - left, bottom - top
    s.command(DRAW_RECT)
    s.wait_idle()
    click(s, view, 8, 8)
    click(s, view, width // 6, height // 5)
    s.screenshot("editor-with-rectangle")

    count = len(output_lines(s))
    s.command(APPLY_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_APPLY_QUESTION, IDYES)
    wait_output(s, ids.IDS_GEOMETRY_ANALYSING, icon=5, after=count)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, after=count, timeout=60)
    s.wait_for("the tree to list boundary HV again", lambda: "HV" in tree_texts(s), 15)
    after = tree_texts(s)
    for name in ("Ground", "HV", "Gap", "Oil"):
        check(name in after, "the applied project's tree lacks %r: %s" % (name, after))
    check(not tree_hidden(s), "the project tree is not shown again with the field view")
    s.screenshot("field-view-after-apply")
    # The new model holds the coax's arcs and the rectangle's lines.
    import ezdxf
    s.command(EXPORT_DXF)
    target = WORK_FOLDER + "\\applied.dxf"
    s.fill_file_dialog(target)
    s.wait_for("the DXF file", lambda: _read(s, target), 15, 0.3)
    kinds = sorted(e.dxftype() for e in ezdxf.readfile(s.work_path("applied.dxf")).modelspace())
    check(kinds == ["ARC"] * 4 + ["LINE"] * 4, "the applied model exports %s" % kinds)
    check(close_discarding(s), "closing the applied project did not ask about saving it")


@scenario(timeout=120)
def geometry_exported_as_dxf_reads_back(s):
    """DXF export proposes the project's name; ezdxf reads the two circles of the coax."""
    import ezdxf

    open_fixture(s)
    s.command(EXPORT_DXF)
    dialog = s.file_dialog()
    proposed = s.text(dialog["name"]["hwnd"])
    check(proposed == "coax.dxf", "the export proposes %r, not 'coax.dxf'" % proposed)
    check(dialog["caption"] == s.string(ids.IDS_GEOMETRY_DXF_TITLE), "the export dialog's title is %r" % dialog["caption"])
    target = WORK_FOLDER + "\\exported.dxf"
    s.fill_file_dialog(target)
    data = s.wait_for("the DXF file", lambda: _read(s, target), 15, 0.3)
    path = s.work_path("exported.dxf")
    drawing = ezdxf.readfile(path)
    arcs = [e for e in drawing.modelspace() if e.dxftype() == "ARC"]
    others = [e.dxftype() for e in drawing.modelspace() if e.dxftype() != "ARC"]
    check(len(arcs) == 4 and not others, "entities: %d arcs and %s" % (len(arcs), others))
    radii = sorted(round(a.dxf.radius, 6) for a in arcs)
    check(radii[0] == radii[1] and radii[2] == radii[3] and radii[0] < radii[2], "arc radii %s" % radii)
    centres = {(round(a.dxf.center.x, 6), round(a.dxf.center.y, 6)) for a in arcs}
    check(len(centres) == 1, "the arcs have centres %s" % centres)
    # Each circle is covered once: its arcs' sweeps add up to 360 degrees.
    for radius in (radii[0], radii[2]):
        sweep = sum((a.dxf.end_angle - a.dxf.start_angle) % 360 for a in arcs if round(a.dxf.radius, 6) == radius)
        check(abs(sweep - 360) < 1e-3, "the arcs of radius %s sweep %s degrees" % (radius, sweep))
    check(data.rstrip().endswith(b"EOF"), "the file does not end with EOF")
    check_closes(s)


def _read(s, windows_path):
    try:
        data = s.read_file(windows_path)
    except OSError:
        return None
    return data if data.rstrip().endswith(b"EOF") else None


@scenario(timeout=150)
def editing_asks_only_when_a_mesh_would_be_removed(s):
    """Edit the geometry without a mesh: no question; with the mesh built: the question,
    and No keeps the project out of the editor."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    s.command(ids.ID_MESH_BUILD)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, timeout=60)
    s.wait_idle()
    count = len(output_lines(s))
    s.command(EDIT_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_EDIT_QUESTION, 7)
    s.wait_idle()
    check(not any(line[2] == s.string(ids.IDS_GEOMETRY_EDITING) for line in output_lines(s)[count:]),
          "No to the question still began editing")
    s.command(EDIT_GEOMETRY)
    s.answer_message(ids.IDS_GEOMETRY_EDIT_QUESTION, IDYES)
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4, after=count)
    s.post(s.main["hwnd"], WM_CLOSE)
    s.answer_message(ids.IDS_CLOSE_EDITING, IDYES)
    check(s.wait_exit(30) == 0, "exit code is not 0")


@scenario(timeout=120)
def editing_without_a_mesh_asks_nothing(s):
    """A project without mesh or result goes into the editor at once."""
    open_fixture(s)
    s.command(EDIT_GEOMETRY)
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    check(not any(box["text"] == s.string(ids.IDS_GEOMETRY_EDIT_QUESTION) for box in s.dialogs()), "the editing question was asked")
    s.post(s.main["hwnd"], WM_CLOSE)
    s.answer_message(ids.IDS_CLOSE_EDITING, IDYES)
    check(s.wait_exit(30) == 0, "exit code is not 0")
