from harness import ids
"""End-to-end scenario of the field-line table: field lines from HV switched on in the plot
sheet of the solved coax, then the table opened from the Results menu lists one row per
computed line with its boundary and a mean field strength that the coax's field bounds."""
from scenarios import check, scenario
from scenarios_plots import close_with_ok, dialog_with, open_page, plot_sheet, press, button, save_and_close, \
    solved_coax

FIELD_LINES_PAGE = 3
LINES_SHOW, LINES_BOUNDS = 3241, 3240
FIELD_LINES_TABLE = ids.ID_VIEWS_FIELD_LINES_TABLE
TABLE_LIST = 3284
BM_GETCHECK = 0x00F0
LVIS_CHECKED, LVIS_STATEIMAGEMASK = 0x2000, 0xF000
WM_COMMAND, IDCANCEL = 0x0111, 2


def field_lines_from_hv(s):
    """Field lines from HV switched on in the plot sheet of the solved coax."""
    field_lines_from(s, "HV")


def field_lines_from(s, name):
    """Field lines from the boundaries of a name switched on in the plot sheet."""
    sheet = plot_sheet(s)
    open_page(s, sheet, FIELD_LINES_PAGE)
    press(s, sheet, LINES_SHOW)
    s.wait_for("the field-line switch", lambda: s.send(button(s, sheet, LINES_SHOW)["hwnd"], BM_GETCHECK) == 1,
               10, 0.2)
    bounds = s.wait_for("the start boundaries",
                        lambda: next(iter(s.find(sheet["hwnd"], ids=LINES_BOUNDS, visible=True)), None), 10, 0.2)
    rows = s.list_items(bounds["hwnd"])
    named = [i for i, row in enumerate(rows) if row["texts"] and row["texts"][0] == name]
    check(named, "the start boundaries do not list %s: %s" % (name, [row["texts"] for row in rows]))
    s.request("lvstate", bounds["hwnd"], named[0], LVIS_CHECKED, LVIS_STATEIMAGEMASK)
    close_with_ok(s, sheet)
    s.wait_idle()


def field_line_table(s):
    """The field-line table opened from the Results menu."""
    s.command(FIELD_LINES_TABLE)
    return dialog_with(s, TABLE_LIST, "the field-line table", 30)


def close_table(s, table):
    s.post(table["hwnd"], WM_COMMAND, IDCANCEL)
    s.wait_for("the table to close", lambda: s.gone(table["hwnd"]), 10)


def check_table(s, name, least, low, high):
    """The field-line table lists at least that many lines, each from the boundaries of
    the name with a mean field strength between low and high V/mm (or the same in V/m)."""
    table = field_line_table(s)
    lines = s.list_items(s.find(table["hwnd"], ids=TABLE_LIST)[0]["hwnd"])
    check(len(lines) >= least, "the table lists %d field lines" % len(lines))
    for row in lines:
        texts = row["texts"]
        check(texts[0] == name, "a line starts on %r, not %s" % (texts[0], name))
        mean = float(texts[3])
        check(low < mean < high or 1000 * low < mean < 1000 * high,
              "a mean field strength of %r is outside %g to %g" % (texts[3], low, high))
    close_table(s, table)


@scenario(timeout=300)
def field_line_table_from_the_results_menu(s):
    solved_coax(s)
    field_lines_from_hv(s)
    # 1 V across radii of 1 and 3 mm: between 1/(3 ln 3) and 1/ln 3 V/mm.
    check_table(s, "HV", 2, 0.27, 1.0)
    save_and_close(s)

