"""End-to-end scenarios of the plot sheet: the solved coax gets a colour map through the
plot sheet, seen in the result plot view by its pixels, and a line plot along a typed
radial path, seen as a curve in the line-plot view, whose values the Results menu writes
to a text file."""
import math

from harness.helper import hex_text
from harness import ids
from scenarios import LEGEND_PANE, check, check_closes, check_painted, open_fixture, scenario, wait_output
from scenarios_views import pane_view

BUILD_MESH, SOLVE, PLOTS, FILE_SAVE = ids.ID_MESH_BUILD, ids.ID_SOLVE, ids.ID_PLOTS, ids.ID_FILE_SAVE
BM_GETCHECK, BM_CLICK = 0x00F0, 0x00F5
TVM_SELECTITEM, TVGN_CARET = 0x110B, 9
IDOK = 1
SURFACE_PAGE, LINE_PLOT_PAGE = 2, 4
SURFACE_SHOW, LINE_PLOT_SHOW, LINE_PLOT_PATH, EDIT_PATH = 3456, 3316, 3464, 3473
PATH_ADD_LINE = 3468
LINE_X1, LINE_Y1, LINE_X2, LINE_Y2 = 3304, 3310, 3307, 3313
SUBDOMAIN_LIST = 3399


def solved_coax(s):
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    s.command(BUILD_MESH)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, timeout=60)
    s.command(SOLVE)
    wait_output(s, ids.IDS_SOLVE_FINISHED, timeout=120)
    s.wait_idle()


def dialog_with(s, control_id, what, timeout=15):
    """The visible top-level dialog holding a visible control of that id."""
    def probe():
        s.check_running()
        for dialog in s.dialogs():
            if s.find(dialog["hwnd"], ids=control_id, visible=True):
                return dialog
        return None
    return s.wait_for(what, probe, timeout, 0.2)


def plot_sheet(s):
    """The plot sheet, opened from its command: a dialog with the page tree."""
    s.command(PLOTS)
    caption = s.string(ids.IDS_SETTINGS_PLOT_CAPTION)

    def probe():
        s.check_running()
        for dialog in s.dialogs():
            if dialog["text"] == caption and s.find(dialog["hwnd"], cls="SysTreeView32"):
                return dialog
        return None
    return s.wait_for("the plot sheet %r" % caption, probe, 15, 0.2)


def open_page(s, sheet, index):
    """Selects a page in the sheet's tree, as a click on its item does."""
    tree = s.find(sheet["hwnd"], cls="SysTreeView32")[0]
    items = s.tree_items(tree["hwnd"])
    check(len(items) >= 5, "the plot sheet's tree has %d pages" % len(items))
    s.send(tree["hwnd"], TVM_SELECTITEM, TVGN_CARET, items[index]["item"])


def button(s, root, control_id):
    return s.wait_for("button %d" % control_id,
                      lambda: next(iter(s.find(root["hwnd"], ids=control_id, cls="Button", visible=True)), None), 10, 0.2)


def press(s, root, control_id):
    """A click on a button: a check box or radio button changes its state too."""
    s.post(button(s, root, control_id)["hwnd"], BM_CLICK)


def show_colour_map(s):
    """The colour map switched on in the plot sheet."""
    sheet = plot_sheet(s)
    open_page(s, sheet, SURFACE_PAGE)
    press(s, sheet, SURFACE_SHOW)
    s.wait_for("the colour map switch", lambda: s.send(button(s, sheet, SURFACE_SHOW)["hwnd"], BM_GETCHECK) == 1, 10, 0.2)
    close_with_ok(s, sheet)
    s.wait_idle()


def save_and_close(s):
    """The plot settings changed the project: saved, the program closes without asking."""
    s.command(FILE_SAVE)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3)
    check_closes(s)


def close_with_ok(s, dialog):
    s.click(dialog, IDOK)
    s.wait_for("%r to close" % dialog["text"], lambda: s.gone(dialog["hwnd"]), 20)


@scenario(timeout=300, both_languages=True)
def plots_colour_map_in_the_result_view(s):
    """Solve the coax, enable the colour map in the plot sheet: the result view shows the
    potential from red at the inner conductor to blue at the outer one."""
    solved_coax(s)
    sheet = plot_sheet(s)
    # The main page's subdomain filter starts with every subdomain shown.
    rows = s.list_items(s.find(sheet["hwnd"], ids=SUBDOMAIN_LIST, cls="SysListView32")[0]["hwnd"])
    check(rows and all((row["state"] >> 12) == 2 for row in rows),
          "the plot main page's subdomains are not all checked: %s" % [(r["texts"], r["state"] >> 12) for r in rows])
    open_page(s, sheet, SURFACE_PAGE)
    press(s, sheet, SURFACE_SHOW)
    s.wait_for("the colour map switch", lambda: s.send(button(s, sheet, SURFACE_SHOW)["hwnd"], BM_GETCHECK) == 1, 10, 0.2)
    close_with_ok(s, sheet)
    s.wait_idle()
    view = pane_view(s)
    image = s.screenshot("colour-map")
    left, top, right, bottom = view["client"]
    colours = check_painted(image, view["client"], "the result plot view", min_colours=30)
    # Palette 0 runs blue, cyan, green, yellow, red: all of them fill the gap.
    saturated = {c for c in colours if max(c) - min(c) > 150}
    check(len(saturated) >= 30, "the result view shows %d saturated colours only" % len(saturated))
    # Along the row through the centre, from the inner conductor outwards: red first, blue last.
    y = (top + bottom) // 2
    row = [image.pixel(x, y) for x in range((left + right) // 2, right)]
    coloured = [p for p in row if max(p) - min(p) > 150]
    check(len(coloured) > 20, "the centre row crosses %d coloured pixels" % len(coloured))
    inner, outer = coloured[0], coloured[-1]
    check(inner[0] > 200 and inner[2] < 80, "the colour at the inner conductor is %r, not red" % (inner,))
    check(outer[2] > 200 and outer[0] < 80, "the colour at the outer conductor is %r, not blue" % (outer,))
    save_and_close(s)


def line_plot_along_the_gap(s):
    """The solved coax's line plot along a radial path typed into the path dialog;
    returns the graph window of the line-plot view."""
    sheet = plot_sheet(s)
    open_page(s, sheet, LINE_PLOT_PAGE)
    press(s, sheet, LINE_PLOT_SHOW)
    press(s, sheet, LINE_PLOT_PATH)
    press(s, sheet, EDIT_PATH)
    path_dialog = dialog_with(s, PATH_ADD_LINE, "the path dialog")
    press(s, path_dialog, PATH_ADD_LINE)
    line = dialog_with(s, LINE_X1, "the line's sheet")
    # The fixture's coax: radii 1 and 3 (in its length unit); a path across the gap.
    for control_id, value in ((LINE_X1, "1.2"), (LINE_Y1, "0"), (LINE_X2, "2.8"), (LINE_Y2, "0")):
        edit = s.find(line["hwnd"], ids=control_id, cls="Edit")[0]
        s.request("settext", edit["hwnd"], hex_text(value))
    close_with_ok(s, line)
    close_with_ok(s, path_dialog)
    close_with_ok(s, sheet)
    s.wait_idle()
    view = pane_view(s)
    return s.wait_for("the graph window", lambda: next(iter(s.find(view["hwnd"], cls="Tracely")), None), 10, 0.2)


@scenario(timeout=300)
def plots_line_plot_along_a_typed_path(s):
    """A line plot along a radial path typed into the path dialog: the line-plot view
    draws its curve."""
    solved_coax(s)
    graph = line_plot_along_the_gap(s)
    image = s.screenshot("line-plot")
    colours = check_painted(image, graph["client"], "the line-plot view's graph")
    # The first curve of the graph is drawn in blue.
    check(colours.get(bytes((0, 0, 255)), 0) > 50, "the graph shows no curve: %s"
          % sorted(colours, key=colours.get)[-5:])
    save_and_close(s)


EXPORT_LINE_PLOT_DATA = ids.ID_VIEWS_GRAPH_EXPORT
EXPORT_PATH, EXPORT_ALL = 7550, 7615


@scenario(timeout=300, both_languages=True)
def line_plot_data_exported_from_the_results_menu(s):
    """The line plot across the coax's gap, its graph clicked, then Results, Export Line Plot
    Data: the text file holds the curve's points along the path, and the potential between
    the cylinders follows a + b ln r."""
    from harness.prefix import WORK_FOLDER
    prompt = s.string(EXPORT_LINE_PLOT_DATA)
    check("\n" in prompt and prompt.split("\n")[1], "the command's prompt and tip are %r" % prompt)
    solved_coax(s)
    graph = line_plot_along_the_gap(s)
    left, top, right, bottom = graph["client"]
    s.pointer(left + (right - left) * 6 // 10, top + (bottom - top) // 2, 1)
    s.wait_idle()
    s.command(EXPORT_LINE_PLOT_DATA)
    sheet = dialog_with(s, EXPORT_PATH, "the data export sheet")
    target = WORK_FOLDER + "\\line-plot.txt"
    edit = s.find(sheet["hwnd"], ids=EXPORT_PATH, cls="Edit")[0]
    s.request("settext", edit["hwnd"], hex_text(target))
    press(s, sheet, EXPORT_ALL)
    s.wait_idle()
    close_with_ok(s, sheet)

    def written():
        try:
            return s.read_file(target) or None
        except (OSError, IOError):
            return None
    data = s.wait_for("the exported line plot", written, 20, 0.3)
    lines = data.decode("cp1251").split("\r\n")
    check(lines[0].endswith(" coax.orx"), "the export names %r, not the project" % lines[0])
    check("L     x1     x2     y" in lines, "the export has no four-column curve: %s" % lines[:6])
    start = lines.index("L     x1     x2     y")
    rows = []
    for line in lines[start + 1:]:
        if not line:
            break
        rows.append([float(v) for v in line.split()])
    check(len(rows) >= 10, "the curve has %d points" % len(rows))
    # Along the path from (1.2, 0) to (2.8, 0): L from 0, x = 1.2 + L, y = 0.
    check(all(abs(r[1] - (1.2 + r[0])) < 1e-3 * max(1.0, r[1]) and abs(r[2]) < 1e-9 for r in rows),
          "the points are not on the typed path: %s" % rows[:3])
    # A coaxial field: V = a + b ln r through the ends, met in between to a percent of the span.
    first, last = rows[0], rows[-1]
    b = (last[3] - first[3]) / math.log(last[1] / first[1])
    a = first[3] - b * math.log(first[1])
    span = abs(last[3] - first[3])
    check(span > 0, "the potential does not change along the gap")
    worst = max(abs(a + b * math.log(r[1]) - r[3]) for r in rows)
    check(worst < 0.01 * span, "the potential strays %g from a + b ln r (span %g)" % (worst, span))
    save_and_close(s)


PROJECT_PROPERTIES, SAVE_FIGURE, COPY_FIGURE, REPORT = ids.ID_PROJECT_PROPERTIES, ids.ID_VIEWS_SAVE_FIGURE, ids.ID_VIEWS_COPY_FIGURE, ids.ID_REPORT
REPORT_OPEN, REPORT_CREATE = ids.ID_REPORT_OPEN, ids.ID_REPORT_CREATE
FILE_NEW, LEGEND_COPY, LEGEND_SAVE = ids.ID_FILE_NEW, ids.ID_SOLVE_LEGEND_COPY, ids.ID_SOLVE_LEGEND_SAVE
IDCANCEL, IDYES = 2, 6
WM_COMMAND = 0x0111
# What one opening of a sheet may leave: an icon of a page named by its resource id, loaded
# by the system sheet and kept (2), and what the program's other windows make or free
# meanwhile (update regions, a report's last objects); on the whole session less.
SHEET_OBJECTS_KEPT, SHEET_OBJECTS_KEPT_ON_AVERAGE = 8, 3


def gdi_objects(s):
    """The program's live GDI objects, read from its handle table."""
    return s.request("gdi")["total"]


def opened_sheet(s, command, what):
    """The new dialog a command opens, once its pages are there."""
    before = {window["hwnd"] for window in s.dialogs()}
    s.command(command)

    def probe():
        s.check_running()
        for dialog in s.dialogs():
            if dialog["hwnd"] not in before and s.find(dialog["hwnd"], cls="#32770"):
                return dialog
        return None
    return s.wait_for(what, probe, 15, 0.2)


def sheet_painted(s, command, label, count_objects):
    """A sheet opened by its command, checked painted on the screen by its pixels and
    closed with Cancel; with count_objects it leaves no more GDI objects than the system's
    icons behind."""
    before = gdi_objects(s)
    sheet = opened_sheet(s, command, "the sheet of command %d" % command)
    s.wait_idle()
    image = s.screenshot(label)
    check_painted(image, sheet["rect"], "%s (%s)" % (sheet["text"], label), min_colours=3)
    s.click(sheet, IDCANCEL)
    s.wait_for("%r to close" % sheet["text"], lambda: s.gone(sheet["hwnd"]), 20)
    s.wait_idle()
    left = gdi_objects(s) - before
    check(not count_objects or left <= SHEET_OBJECTS_KEPT,
          "%s (%s) left %d GDI objects behind" % (sheet["text"], label, left))
    return left


def sheets_painted(s, step, count_objects=True):
    """Project Properties, Plot Properties and the New Project wizard after a step; the
    GDI objects each opening left."""
    return [sheet_painted(s, command, "%s-after-%s" % (label, step), count_objects)
            for command, label in ((PROJECT_PROPERTIES, "project-properties"), (PLOTS, "plot-sheet"),
                                   (FILE_NEW, "new-project"))]


def saved_by_command(s, command, path, window=None):
    from scenarios import _exists
    s.command(command, window=window)
    s.fill_file_dialog(path)
    s.wait_for(path, lambda: _exists(s, path), 20, 0.2)
    return s.read_file(path)


def is_emf(data):
    return data[:4] == b"\x01\x00\x00\x00" and data[40:44] == b" EMF"


@scenario(timeout=600, both_languages=True)
def sheets_stay_painted_through_figures_and_reports(s):
    """Field lines and their table, the colour map's legend copied and saved, every figure
    export of the line-plot view and a run of reports in one session: the tree-style sheets
    and the wizard are painted on the screen after each step and leave no GDI objects behind."""
    from harness.prefix import WORK_FOLDER
    from scenarios import _exists, fixture
    from scenarios_fieldlines import close_table, field_line_table, field_lines_from_hv
    from scenarios_report import report_window
    solved_coax(s)
    # The first openings make what is made once (fonts, caches).
    sheets_painted(s, "solve", count_objects=False)
    left = []
    # The field lines first: the colour map, then the line plot, each hide what came before.
    field_lines_from_hv(s)
    close_table(s, field_line_table(s))
    left += sheets_painted(s, "field-line-table")
    show_colour_map(s)
    left += sheets_painted(s, "colour-map")
    legend = s.wait_for("the legend pane", lambda: next(iter(s.find(s.main["hwnd"], ids=LEGEND_PANE)), None), 10, 0.2)
    s.post(legend["hwnd"], WM_COMMAND, LEGEND_COPY)
    s.wait_idle()
    left += sheets_painted(s, "legend-copy")
    check(is_emf(saved_by_command(s, LEGEND_SAVE, WORK_FOLDER + "\\legend.emf", window=legend["hwnd"])),
          "legend.emf has no metafile header")
    left += sheets_painted(s, "legend-save")

    line_plot_along_the_gap(s)
    left += sheets_painted(s, "line-plot")
    for name in ("graph.emf", "graph.png", "graph.bmp"):
        data = saved_by_command(s, SAVE_FIGURE, WORK_FOLDER + "\\" + name)
        check(name != "graph.emf" or is_emf(data), "graph.emf has no metafile header")
        left += sheets_painted(s, name.replace(".", "-"))
    s.command(COPY_FIGURE)
    s.wait_idle()
    left += sheets_painted(s, "copy-figure")

    template = s.put_file("coax.orq", fixture(s, "report/coax.orq"))
    page = WORK_FOLDER + "\\CoaxReport.html"
    before = {window["hwnd"] for window in s.toplevels()}
    s.command(REPORT)
    window = report_window(s, before)
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    for run in range(2):
        if _exists(s, page):
            s.put_file("CoaxReport.html", b"")
        s.command(REPORT_CREATE, window=window["hwnd"])
        s.wait_for("the whole report page",
                   lambda: _exists(s, page) and s.read_file(page).endswith(b"</html>"), 180, 0.5)
        s.wait_idle()
        left += sheets_painted(s, "report-%d" % (run + 1))
    check(sum(left) <= SHEET_OBJECTS_KEPT_ON_AVERAGE * len(left),
          "%d openings of the sheets left %d GDI objects behind: %s" % (len(left), sum(left), left))
    save_and_close(s)


@scenario(timeout=300)
def a_new_solution_rebuilds_the_shown_colour_map(s):
    """Solve again with the colour map shown: the result view still shows it and a click
    in the gap reports the potential there."""
    from scenarios import output_lines
    solved_coax(s)
    show_colour_map(s)
    count = len(output_lines(s))
    s.command(SOLVE)
    wait_output(s, ids.IDS_SOLVE_FINISHED, timeout=120, after=count)
    s.wait_idle()
    view = pane_view(s)
    check_painted(s.screenshot("colour-map-after-solve"), view["client"], "the result view after the new solve",
                  min_colours=30)
    left, top, right, bottom = view["client"]
    x, y = (right - left) // 2 + (bottom - top) // 4, (bottom - top) // 2
    count = len(output_lines(s))
    s.post(view["hwnd"], 0x0201, 1, (y << 16) | x)
    s.post(view["hwnd"], 0x0202, 0, (y << 16) | x)
    label = s.string(ids.IDS_VIEWS_VALUE_POTENTIAL)
    line = s.wait_for("the clicked value in the output pane",
                      lambda: next((l for l in output_lines(s)[count:] if label in l[2]), None), 15, 0.3)
    check(line[0] == 0, "the value line has icon %d" % line[0])
    save_and_close(s)
