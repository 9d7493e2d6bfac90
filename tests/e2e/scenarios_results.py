"""End-to-end scenarios of stored and shown results: a solve of unsaved changes leaves the
saved project's results database alone until the project is saved, a reopened project
shows its plots, a new project clears the legend, a project that never had results opens
without database lines, the spheres' field lines and a language the system cannot show."""
from harness.helper import hex_text
from harness.prefix import WORK_FOLDER
from harness.session import SETTINGS_KEY, check
from harness import ids
from scenarios import (LEGEND_PANE, check_closes, close_discarding, open_fixture, output_lines, reopen, scenario,
                       start_with, wait_output)
from scenarios_axisymmetric import _imported_and_assigned
from scenarios_fieldlines import check_table, field_lines_from
from scenarios_geometry import click
from scenarios_plots import show_colour_map, solved_coax
from scenarios_views import pane_view

SOLVE, SOLVER_SETTINGS, FILE_SAVE, FILE_OPEN = ids.ID_SOLVE, ids.ID_SOLVER_SETTINGS, ids.ID_FILE_SAVE, ids.ID_FILE_OPEN
VIEW_RESULTS, VIEW_LEGEND = ids.ID_VIEW_SURFACEPLOT, LEGEND_PANE
PROJECT_OPENED, PROJECT_SAVED, DB_LOADED, DB_SAVED, DB_OTHER_DATA = ids.IDS_PROJECT_OPENED, ids.IDS_PROJECT_SAVED, ids.IDS_DB_LOADED, ids.IDS_DB_SAVED, ids.IDS_DB_CHECKSUM
SOLVE_FINISHED, NEW_PROJECT = ids.IDS_SOLVE_FINISHED, ids.IDS_NEW_PROJECT
PSM_SETCURSEL = 0x0465
ADAPTIVE_PASSES = 3409
LANGUAGE_NOT_SHOWN = ids.IDS_SWITCHES_LANGUAGE_NOT_SHOWN
IDNO = 7


def _solved(s, after):
    """Waits for the solve's finished line after the given output index; returns its index."""
    finished = s.string(SOLVE_FINISHED)
    s.wait_for("the solve to finish",
               lambda: any(line[2].startswith(finished) for line in output_lines(s)[after:]), 120, 0.3)
    s.wait_idle()
    return len(output_lines(s))


def _change_solver_settings(s, passes):
    """Solve, Solver Settings: the adaptive page's pass count typed in, OK."""
    s.command(SOLVER_SETTINGS)
    sheet = s.property_sheet()
    s.post(sheet["hwnd"], PSM_SETCURSEL, 1, 0)
    edit = s.wait_for("the pass count", lambda: next(iter(s.find(sheet["hwnd"], ids=ADAPTIVE_PASSES, cls="Edit",
                                                                 visible=True)), None), 10, 0.2)
    s.request("settext", edit["hwnd"], hex_text(str(passes)))
    s.click(sheet, 1)
    s.wait_for("the solver sheet to close", lambda: s.gone(sheet["hwnd"]), 10)


def _lines_after(s, after):
    return [line[2] for line in output_lines(s)[after:]]


@scenario(timeout=300)
def results_outlive_a_discarded_change(s):
    """A solve of changed solver settings writes no results database; the change discarded
    at exit, the reopened project reads its stored results; saved, the new ones go with it."""
    path, _ = open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    count = len(output_lines(s))
    s.command(SOLVE)
    wait_output(s, DB_SAVED, icon=10, after=count, timeout=120)
    count = _solved(s, count)
    database = WORK_FOLDER + "\\coax.orz"
    stored = s.read_file(database)

    _change_solver_settings(s, 7)
    s.command(SOLVE)
    _solved(s, count)
    check(s.string(DB_SAVED) not in _lines_after(s, count), "the solve of the changed project wrote the database")
    check(s.read_file(database) == stored, "the solve of the changed project replaced the stored results")
    check(close_discarding(s), "exit did not ask about the changed settings")

    reopen(s, path)
    index, _ = wait_output(s, PROJECT_OPENED, icon=2)
    wait_output(s, DB_LOADED, icon=10, after=index)
    check(s.string(DB_OTHER_DATA) not in _lines_after(s, index), "the saved project's results were refused")

    _change_solver_settings(s, 8)
    count = len(output_lines(s))
    s.command(SOLVE)
    count_after = _solved(s, count)
    check(s.string(DB_SAVED) not in _lines_after(s, count), "the solve of the changed project wrote the database")
    s.command(FILE_SAVE)
    wait_output(s, PROJECT_SAVED, icon=3, after=count_after)
    wait_output(s, DB_SAVED, icon=10, after=count_after)
    check(s.read_file(database) != stored, "saving the solved project did not write its results")
    reopen(s, path)
    index, _ = wait_output(s, PROJECT_OPENED, icon=2)
    wait_output(s, DB_LOADED, icon=10, after=index)
    check(s.string(DB_OTHER_DATA) not in _lines_after(s, index), "the saved project's new results were refused")
    check_closes(s)


def _legend(s):
    return s.wait_for("the legend pane", lambda: next(iter(s.find(s.main["hwnd"], ids=LEGEND_PANE, visible=True)),
                                                       None), 10, 0.2)


def _saturated(s, rect, label):
    """The strongly coloured pixels of a screen area: a palette's colours, not grey or white."""
    colours = s.screenshot(label).colours(*rect, step=1)
    return {c for c in colours if max(c) - min(c) > 150}


@scenario(timeout=300)
def reopened_results_show_their_plots(s):
    """The colour map of a solved, saved coax: reopened with its stored results, the result
    view shows it again with its legend, and a click in the gap gives a value."""
    solved_coax(s)
    show_colour_map(s)
    count = len(output_lines(s))
    s.command(FILE_SAVE)
    wait_output(s, PROJECT_SAVED, icon=3, after=count)
    wait_output(s, DB_SAVED, icon=10, after=count)
    reopen(s, WORK_FOLDER + "\\coax.orx")
    index, _ = wait_output(s, PROJECT_OPENED, icon=2)
    wait_output(s, DB_LOADED, icon=10, after=index)
    s.command(VIEW_RESULTS)
    s.wait_idle()
    # The legend pane starts hidden: shown from the View menu.
    s.command(VIEW_LEGEND)
    s.wait_idle()
    view = pane_view(s)
    check(len(_saturated(s, view["client"], "reopened-colour-map")) >= 30,
          "the reopened project's result view shows no colour map")
    check(len(_saturated(s, _legend(s)["rect"], "reopened-legend")) >= 10,
          "the reopened project's legend shows no palette")
    # A click between the conductors (radii 1 and 3 about the view's centre) gives a value.
    left, top, right, bottom = view["client"]
    count = len(output_lines(s))
    click(s, view, (right - left) // 2 + (bottom - top) // 4, (bottom - top) // 2)
    s.wait_for("a value line", lambda: len(output_lines(s)) > count, 15, 0.3)
    check_closes(s)


@scenario(timeout=300)
def a_new_project_clears_the_legend(s):
    """The coax's colour-map legend; another project opened, solved and given field lines:
    the legend pane no longer shows the first one's palette."""
    solved_coax(s)
    show_colour_map(s)
    check(len(_saturated(s, _legend(s)["rect"], "colour-map-legend")) >= 10, "the colour map's legend is empty")
    other = s.put_file("other.orx", open("%s/shell/coax-solve.orx" % s.fixtures, "rb").read())
    count = len(output_lines(s))
    s.command(FILE_OPEN)
    s.fill_file_dialog(other)
    # The plot settings changed the first project: its question is answered No.
    box = s.message_box()
    s.click(box, IDNO)
    s.wait_for("the question to close", lambda: s.gone(box["hwnd"]), 10)
    wait_output(s, PROJECT_OPENED, icon=2, after=count)
    count = len(output_lines(s))
    s.command(SOLVE)
    _solved(s, count)
    field_lines_from(s, "HV")
    legend = _legend(s)
    check(not _saturated(s, legend["rect"], "legend-after-open"), "the legend pane keeps the first project's legend")
    close_discarding(s)


@scenario()
def a_project_without_results_opens_without_database_lines(s):
    """A project never solved has no results database beside it: opening it reports the open
    and nothing about a database."""
    open_fixture(s, "shell/coax.orx", "fresh.orx")
    s.wait_idle()
    lines = output_lines(s)
    errors = [line[2] for line in lines if line[0] == 11]
    check(not errors, "opening a project without results reported %s" % errors)
    check_closes(s)


@scenario(timeout=300)
def field_lines_of_the_spheres_run_between_them(s):
    """The solved axisymmetric spheres from CAD: field lines from the inner one fill the
    field-line table with lines whose mean strength is the 1 V over the 1 mm between them."""
    start_with(s)
    wait_output(s, NEW_PROJECT, icon=1)
    count = _imported_and_assigned(s, "spheres.dxf", 0.0)
    s.command(SOLVE)
    _solved(s, count)
    field_lines_from(s, "Inner")
    # Radial lines across the 1 mm gap average 1 V/mm; those along the axis end short of
    # the outer sphere where the field is stronger.
    check_table(s, "Inner", 5, 0.9, 1.5)
    close_discarding(s)


@scenario(timeout=120)
def russian_on_a_system_without_cyrillic_starts_in_english(s):
    """Russian chosen on a system whose code page is not Cyrillic: the program says so in
    English, starts in English and keeps English for the next start."""
    s.seed_settings(language=1049)
    s.start()
    s.answer_message(LANGUAGE_NOT_SHOWN, 1, timeout=60)
    s.wait_main_window()
    wait_output(s, NEW_PROJECT, icon=1)
    check_closes(s)
    language = s.registry(SETTINGS_KEY).values.get("Language")
    check(language == 1033, "the next start's language is %r, not English" % (language,))
