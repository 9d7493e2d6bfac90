"""Meshing and solving from the program's menu: the mesh and solve lines of the
output pane, the progress window, cancelling an adaptive solve from it, the
input checks' messages and the stored result read back."""
import os
import re

from harness.helper import hex_text
from harness.prefix import WORK_FOLDER
from harness.session import check
from harness import ids
from scenarios import (_exists, check_closes, close_discarding, fixture, open_fixture, output_lines, reopen,
                       scenario, start_with, wait_output)
from scenarios_axisymmetric import _imported_and_assigned

PROGRESS_CANCEL = 10
VK_ESCAPE = 0x1B


def progress_window(s, timeout=30):
    """The progress window: a visible, unowned top-level window titled by string 63165."""
    title = s.string(ids.IDS_SOLVE_PROGRESS_TITLE)

    def probe():
        s.check_running()
        for window in s.toplevels():
            if window["visible"] and not window["owner"] and window["text"].startswith(title):
                return window
        return None
    return s.wait_for("the progress window %r" % title, probe, timeout, 0.05)


def wait_line(s, text, icon=None, timeout=60):
    def probe():
        for line in output_lines(s):
            if line[2] == text:
                return line
        return None
    line = s.wait_for("output line %r" % text, probe, timeout, 0.3)
    if icon is not None:
        check(line[0] == icon, "output line %r has icon %d, not %d" % (text, line[0], icon))
    return line


@scenario(timeout=180)
def mesh_solve_and_reopen(s):
    """Open the coax, mesh, solve through the menu; the result is stored with the saved
    project and read back."""
    path, _ = open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    s.command(ids.ID_MESH_BUILD)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, icon=9)
    s.command(ids.ID_SOLVE)
    wait_output(s, ids.IDS_SOLVE_STARTED, icon=6)
    wait_line(s, s.string(ids.IDS_SOLVE_FINISHED), icon=6)
    check(_exists(s, WORK_FOLDER + "\\Result_Time_Electro.txt"), "no Result_Time_Electro.txt in the working folder")
    check(not any(line[2] == s.string(ids.IDS_SOLVE_INPUT_OK) for line in output_lines(s)),
          "solving announced the passed input check")
    # The mesh build set the project's element limit: the results wait for the project's save.
    check(not _exists(s, WORK_FOLDER + "\\coax.orz"), "the solve of the changed project wrote a results database")
    count = len(output_lines(s))
    s.command(ids.ID_FILE_SAVE)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3, after=count)
    wait_output(s, ids.IDS_DB_SAVED, icon=10, after=count)
    check(_exists(s, WORK_FOLDER + "\\coax.orz"), "no results database beside the saved project")
    reopen(s, path)
    index, _ = wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    wait_output(s, ids.IDS_DB_LOADED, icon=10, after=index)
    check_closes(s)


@scenario(timeout=180)
def solved_project_saved_as_reopens_with_its_results(s):
    """A solved project saved under a new name leaves the matching results database
    beside it, replacing one of other content that lay there."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    s.command(ids.ID_SOLVE)
    wait_output(s, ids.IDS_DB_SAVED, icon=10)
    wait_line(s, s.string(ids.IDS_SOLVE_FINISHED), icon=6)
    stored = s.read_file(WORK_FOLDER + "\\coax.orz")
    # The same database with another check value: written for other project data.
    s.put_file("saved.orz", stored[:8] + bytes(b ^ 0xFF for b in stored[8:12]) + stored[12:])
    saved = WORK_FOLDER + "\\saved.orx"
    count = len(output_lines(s))
    s.command(ids.ID_FILE_SAVE_AS)
    s.fill_file_dialog(saved)
    at, _ = wait_output(s, ids.IDS_DB_SAVED, icon=10, after=count)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3, after=count)
    check(s.read_file(WORK_FOLDER + "\\saved.orz")[8:12] == stored[8:12],
          "the database beside the saved project has another check value")
    reopen(s, saved)
    index, _ = wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    wait_output(s, ids.IDS_DB_LOADED, icon=10, after=index)
    texts = [line[2] for line in output_lines(s)[index:]]
    check(s.string(ids.IDS_DB_CHECKSUM) not in texts, "the saved project's results were refused")
    check_closes(s)


@scenario(timeout=180)
def project_with_a_label_of_no_record_opens_and_solves(s):
    """A coax whose inner region is labelled "Core" with no named "Core" record, in both
    stored versions: it opens and solves, and the file keeps its bytes."""
    for version in ("1.4", "1.3"):
        if s.started:
            close_discarding(s)
            s.started = False
        name = "core-%s.orx" % version
        original = fixture(s, "orx-corpus/coax-core-%s.orx" % version)
        path, _ = open_fixture(s, "orx-corpus/coax-core-%s.orx" % version, name)
        s.command(ids.ID_SOLVE)
        wait_output(s, ids.IDS_DB_SAVED, icon=10)
        wait_line(s, s.string(ids.IDS_SOLVE_FINISHED), icon=6)
        check(s.read_file(path) == original, "opening and solving changed %s" % name)
    close_discarding(s)


# An adaptive solve that no pass ends within minutes: only a cancel stops it soon.
LONG_ADAPTIVE = "shell/coax-adaptive-long.orx"
SOLVE_FAILED, SOLVER_REPORT, CHECK_INPUT, CHECK_PASSED = ids.IDS_SOLVE_FAILED, ids.ID_SOLVER_REPORT, ids.ID_CHECK_INPUT, ids.IDS_SOLVE_INPUT_OK


def progress_texts(s, window):
    """The progress window's two text lines: the stage, then the item and iteration."""
    return [w["text"] for w in s.children(window["hwnd"]) if w["class"] == "Static"]


def wait_progress_text(s, window, what, text, timeout=120):
    def probe():
        s.check_running()
        return any(text in line for line in progress_texts(s, window))
    s.wait_for(what, probe, timeout, 0.05)


def wait_progress_pass(s, window, what, first, timeout=120):
    """Waits until the progress window shows pass first or a later one."""
    pattern = re.compile(re.escape(s.string(ids.IDS_SOLVE_PROGRESS_ITERATION)).replace("%d", "([0-9]+)"))

    def probe():
        s.check_running()
        for line in progress_texts(s, window):
            found = pattern.search(line)
            if found and int(found.group(1)) >= first:
                return True
        return False
    s.wait_for(what, probe, timeout, 0.05)


def check_cancelled(s, window):
    """The output says the solve was cancelled, never that it failed; the window closes."""
    wait_line(s, s.string(ids.IDS_SOLVE_FINISHED) + s.string(ids.IDS_SOLVE_CANCELLED), icon=6, timeout=30)
    s.wait_for("the progress window to close", lambda: s.gone(window["hwnd"]), 30)
    check(not any(line[2] == s.string(SOLVE_FAILED) for line in output_lines(s)),
          "the cancelled solve was reported as finding no solution")


def solver_report_passes(s):
    """The solver report opens; the number of passes its table lists (None: no table page)."""
    s.wait_idle()
    s.command(SOLVER_REPORT)
    sheet = s.property_sheet()
    passes = None
    if len(sheet["tabs"]) == 3:
        s.post(sheet["hwnd"], PSM_SETCURSEL, 1, 0)
        table = s.wait_for("the pass table", lambda: next(iter(s.find(sheet["hwnd"], cls="SysListView32",
                                                                      visible=True)), None), 10, 0.2)
        passes = s.send(table["hwnd"], LVM_GETITEMCOUNT)
    else:
        check(len(sheet["tabs"]) == 1, "the solver report has %d pages" % len(sheet["tabs"]))
    s.click(sheet, 2)
    s.wait_for("the solver report to close", lambda: s.gone(sheet["hwnd"]), 10)
    return passes


def check_next_command(s):
    count = len(output_lines(s))
    s.command(CHECK_INPUT)
    s.answer_message(CHECK_PASSED, 1)
    wait_output(s, CHECK_PASSED, icon=10, after=count)


@scenario(timeout=240)
def cancel_adaptive_solve(s):
    """An adaptive solve that no pass ends soon: Cancel, pressed once the first pass is complete,
    stops it; the output says it was cancelled, the completed passes stay (the solver report
    lists them) and the next command runs."""
    open_fixture(s, LONG_ADAPTIVE, "adaptive.orx")
    s.command(ids.ID_SOLVE)
    window = progress_window(s)
    check(window["rect"][2] - window["rect"][0] >= 300, "the progress window is too narrow: %s" % window["rect"])
    # A later pass is shown only once the first one is complete.
    wait_progress_pass(s, window, "the second pass in the progress window", 2)
    s.click(window, PROGRESS_CANCEL)
    check_cancelled(s, window)
    passes = solver_report_passes(s)
    check(passes is not None and passes >= 1, "the solver report lists no completed pass: %s" % passes)
    check_next_command(s)
    check_closes(s)


@scenario(timeout=240)
def escape_cancels_adaptive_solve(s):
    """Esc, pressed on the keyboard while the adaptive solve runs (the progress window has
    taken the keyboard from the busy main window), cancels it; whether the first pass was
    complete then, the solver report tells, and the next command runs."""
    open_fixture(s, LONG_ADAPTIVE, "adaptive.orx")
    s.command(ids.ID_SOLVE)
    window = progress_window(s)
    # The mesh is built once a pass shows.
    wait_progress_text(s, window, "a pass in the progress window", s.string(ids.IDS_SOLVE_PROGRESS_ITERATION).split("%d")[0])
    s.wait_for("the progress window to take the keyboard",
               lambda: s.request("front")["hwnd"] == window["hwnd"], 30, 0.05)
    # Through the system's keyboard input, held as a finger holds it: on the test display (an X
    # server without a window manager) an X key press goes to whatever X window the X focus or
    # the pointer names, which Wine does not keep with its active window.
    s.request("key", VK_ESCAPE)
    check_cancelled(s, window)
    passes = solver_report_passes(s)
    check(passes is None or passes >= 1, "the solver report's pass table is empty")
    check_next_command(s)
    check_closes(s)


@scenario(timeout=120)
def input_check_messages(s):
    """A closed curve without its subdomain is reported by the check and by Solve; a good
    project passes the check with its own message."""
    open_fixture(s, "shell/coax.orx", "unassigned.orx")
    s.command(ids.ID_CHECK_INPUT)
    s.answer_message(ids.IDS_SOLVE_NO_SUBDOMAIN, 1)
    wait_output(s, ids.IDS_SOLVE_NO_SUBDOMAIN, icon=11)
    count = len(output_lines(s))
    s.command(ids.ID_SOLVE)
    s.answer_message(ids.IDS_SOLVE_NO_SUBDOMAIN, 1)
    wait_output(s, ids.IDS_SOLVE_NO_SUBDOMAIN, icon=11, after=count)
    check(not any(line[2] == s.string(ids.IDS_SOLVE_STARTED) for line in output_lines(s)), "a refused solve started")
    path = s.put_file("good.orx", open("%s/shell/coax-solve.orx" % s.fixtures, "rb").read())
    reopen(s, path)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    s.command(ids.ID_CHECK_INPUT)
    s.answer_message(ids.IDS_SOLVE_INPUT_OK, 1)
    wait_output(s, ids.IDS_SOLVE_INPUT_OK, icon=10)
    check_closes(s)


LVM_GETCOLUMNWIDTH, LVM_GETITEMCOUNT, PSM_SETCURSEL = 0x101D, 0x1004, 0x0465
BM_GETCHECK, BM_CLICK = 0x00F0, 0x00F5
ADAPTIVE_ON, ADAPTIVE_ERROR, ADAPTIVE_PASSES = 3404, 3407, 3409


@scenario(timeout=180)
def solver_report_shows_every_pass_column(s):
    """After a solve the solver report's pass table shows all five columns, each wide enough
    for its header."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    # Two adaptive passes, set in the solver sheet's adaptive page.
    s.command(ids.ID_SOLVER_SETTINGS)
    settings = s.property_sheet()
    s.post(settings["hwnd"], PSM_SETCURSEL, 1, 0)
    switch = s.wait_for("the adaptive switch", lambda: next(iter(s.find(settings["hwnd"], ids=ADAPTIVE_ON,
                                                                        visible=True)), None), 10, 0.2)
    if s.send(switch["hwnd"], BM_GETCHECK) != 1:
        s.post(switch["hwnd"], BM_CLICK)
        s.wait_for("the switch on", lambda: s.send(switch["hwnd"], BM_GETCHECK) == 1, 10, 0.2)
    passes = s.find(settings["hwnd"], ids=ADAPTIVE_PASSES, cls="Edit")[0]
    s.request("settext", passes["hwnd"], hex_text("2"))
    error = s.find(settings["hwnd"], ids=ADAPTIVE_ERROR, cls="Edit")[0]
    s.request("settext", error["hwnd"], hex_text("1e-9"))
    s.click(settings, 1)
    s.wait_for("the solver sheet to close", lambda: s.gone(settings["hwnd"]), 10)
    s.command(ids.ID_MESH_BUILD)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, timeout=60)
    s.command(ids.ID_SOLVE)
    finished = s.string(ids.IDS_SOLVE_FINISHED)
    s.wait_for("the solve to finish", lambda: any(line[2].startswith(finished) for line in output_lines(s)), 120, 0.3)
    s.wait_idle()
    s.command(ids.ID_SOLVER_REPORT)
    sheet = s.property_sheet()
    check(len(sheet["tabs"]) == 3, "the solver report has %d pages, not 3" % len(sheet["tabs"]))
    s.post(sheet["hwnd"], PSM_SETCURSEL, 1, 0)
    table = s.wait_for("the pass table", lambda: next(iter(s.find(sheet["hwnd"], cls="SysListView32", visible=True)),
                                                      None), 10, 0.2)
    s.wait_idle()
    s.screenshot("solver-report-passes")
    check(s.send(table["hwnd"], LVM_GETITEMCOUNT) >= 1, "the pass table is empty")
    widths = [s.send(table["hwnd"], LVM_GETCOLUMNWIDTH, c) for c in range(5)]
    check(all(w >= 30 for w in widths), "the pass table's columns are %s pixels wide" % widths)
    left, _, right, _ = table["rect"]
    check(sum(widths[:4]) < right - left, "the first four columns %s do not fit the table's %d pixels"
          % (widths[:4], right - left))
    s.click(sheet, 2)
    s.wait_for("the report to close", lambda: s.gone(sheet["hwnd"]), 10)
    check(close_discarding(s), "closing the changed project did not ask about saving it")


DB_SAVED, DB_NOT_SAVED, DB_NO_PATH = ids.IDS_DB_SAVED, ids.IDS_DB_NOT_SAVED, ids.IDS_DB_NO_PATH


@scenario(timeout=300)
def solving_an_untitled_project_reports_no_database_fault(s):
    """A project made from a drawing and never saved has no place for its results database:
    its solve writes none and reports no error; saving it writes the database."""
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    count = _imported_and_assigned(s, "spheres.dxf", 0.0)
    s.command(ids.ID_SOLVE)
    finished = s.string(ids.IDS_SOLVE_FINISHED)
    s.wait_for("the solve to finish", lambda: any(line[2].startswith(finished) for line in output_lines(s)[count:]),
               120, 0.3)
    s.wait_idle()
    lines = output_lines(s)[count:]
    errors = [line[2] for line in lines if line[0] == 11]
    check(not errors, "the untitled solve reported errors: %s" % errors)
    texts = [line[2] for line in lines]
    check(s.string(DB_SAVED) not in texts, "the untitled solve reported a written database")
    count = len(output_lines(s))
    saved = WORK_FOLDER + "\\spheres.orx"
    s.command(ids.ID_FILE_SAVE_AS)
    s.fill_file_dialog(saved)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3, after=count)
    wait_output(s, DB_SAVED, icon=10, after=count)
    check(_exists(s, WORK_FOLDER + "\\spheres.orz"), "saving the solved project wrote no database beside it")
    check_closes(s)


@scenario(timeout=180)
def a_titled_projects_database_fault_is_reported(s):
    """A saved project whose results database cannot be written (a folder of its name lies
    there): the solve reports the fault and that the database was not written, in red."""
    os.makedirs(s.work_path("coax.orz"))
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    count = len(output_lines(s))
    s.command(ids.ID_SOLVE)
    at, _ = wait_output(s, DB_NOT_SAVED, icon=11, after=count, timeout=120)
    lines = output_lines(s)
    check(lines[at - 1][0] == 11 and lines[at - 1][2] != s.string(DB_SAVED),
          "the line before %r is %r, not the fault in red" % (s.string(DB_NOT_SAVED), lines[at - 1]))
    wait_line(s, s.string(ids.IDS_SOLVE_FINISHED), icon=6)
    close_discarding(s)
