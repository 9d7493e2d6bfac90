"""The capacitance analysis from the program's menu: the coaxial project meshed and
solved, the capacitance sheet with its electrode list, the report chosen through the
browse dialog (HTML) and then typed as a relative name (text), both reports checked
against the committed pages and the known capacitance of the line."""
import math
import os
import re

from harness.helper import hex_text
from harness.prefix import WORK_FOLDER
from harness.session import check
from harness import ids
from scenarios import (_exists, close_discarding, fixture, open_fixture, output_lines, reopen, scenario,
                       wait_output)

CAPACITANCE, BUILD_MESH, SOLVE, FILE_SAVE = ids.ID_CAPACITANCE, ids.ID_MESH_BUILD, ids.ID_SOLVE, ids.ID_FILE_SAVE
ELECTRODES, CREATE_REPORT, REPORT_FILE, BROWSE = 3491, 3489, 3586, 3587
IDYES, IDNO = 6, 7
REPLACE_QUESTION = ids.IDS_REPORT_REPLACE_FILE
BM_CLICK = 0x00F5
STATE_IMAGE_MASK, CHECKED, UNCHECKED = 0xF000, 0x2000, 0x1000

# Capacitance per length of the fixture's line (radii 1 and 3 mm, relative permittivity 2) in pF/mm.
EXACT = 2.0 * math.pi * 8.854187817e-12 * 2.0 / math.log(3.0) * 1e9


def masked_values(expected, actual):
    """The numbers of a text that equals the expected one but for "@TIME@" and "@VALUE@";
    None when it differs elsewhere."""
    pattern = ""
    for part in re.split(r"(@TIME@|@VALUE@)", expected):
        if part == "@TIME@":
            pattern += r"\d\d\.\d\d\.\d\d\d\d \d\d:\d\d:\d\d"
        elif part == "@VALUE@":
            pattern += r"(-?\d+(?:\.\d+)?(?:e[-+]\d+)?)"
        else:
            pattern += re.escape(part)
    match = re.fullmatch(pattern, actual, re.S)
    return [float(v) for v in match.groups()] if match else None


def check_report(s, path, expected_name):
    """The report file as the program writes it (text mode: CR LF) against a committed page."""
    data = s.wait_for("the report %s" % path, lambda: s.read_file(path) if _exists(s, path) else None, 120, 0.5)
    expected = fixture(s, "shell/" + expected_name).decode("ascii").replace("\n", "\r\n")
    values = masked_values(expected, data.decode("ascii"))
    check(values is not None, "%s differs from %s:\n%s" % (path, expected_name, data.decode("ascii", "replace")))
    check(len(values) == 1 and abs(values[0] - EXACT) <= 0.01 * EXACT,
          "the coax capacitance %s pF/mm is not within 1%% of %.6g" % (values, EXACT))


def open_sheet(s):
    s.command(CAPACITANCE)
    sheet = s.property_sheet()
    check(sheet["caption"] == s.string(ids.IDS_CAPACITANCE_SHEET), "the sheet's caption %r is not string IDS_CAPACITANCE_SHEET" % sheet["caption"])
    check(not s.find(sheet["hwnd"], ids=0x3021, visible=True), "the sheet shows an Apply button")
    page = s.wait_for("the capacitance page", lambda: next(iter(s.find(sheet["hwnd"], cls="#32770")), None), 10, 0.2)
    electrodes = s.control(page["hwnd"], ids=ELECTRODES, cls="SysListView32")
    return sheet, page, electrodes


@scenario(timeout=300)
def capacitance_of_the_coax_in_both_report_forms(s):
    """Mesh and solve the coax; the capacitance command writes the HTML report chosen through
    the browse dialog, then the text report under a relative name beside the project."""
    open_fixture(s, "shell/capacitance-coax.orx", "capacitance-coax.orx")
    s.command(BUILD_MESH)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, icon=9)
    s.command(SOLVE)
    wait_output(s, ids.IDS_SOLVE_STARTED, icon=6)
    s.wait_for("the solve to finish", lambda: any(line[2] == s.string(ids.IDS_SOLVE_FINISHED) for line in output_lines(s)), 120, 0.3)

    # The HTML report: tick the electrode, ask for a report, name it in the save dialog.
    sheet, page, electrodes = open_sheet(s)
    rows = s.list_items(electrodes["hwnd"])
    check([row["texts"][0] for row in rows] == ["HV"], "the electrodes listed are %r, not ['HV']"
          % [row["texts"] for row in rows])
    check(rows[0]["state"] & STATE_IMAGE_MASK == UNCHECKED, "HV is ticked before the user ticked it")
    s.request("lvstate", electrodes["hwnd"], 0, CHECKED, STATE_IMAGE_MASK)
    check_box = s.control(page["hwnd"], ids=CREATE_REPORT, cls="Button")
    s.post(check_box["hwnd"], BM_CLICK)
    html = WORK_FOLDER + "\\CapReport.html"
    s.fill_file_dialog(html)
    edit = s.control(page["hwnd"], ids=REPORT_FILE, cls="Edit")
    s.wait_for("the report name in the page", lambda: (s.info(edit["hwnd"]) or {}).get("text") == html, 10, 0.2)
    s.click(sheet, 1)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    check_report(s, html, "capacitance-coax.html.expected")
    s.wait_idle()
    check(_exists(s, WORK_FOLDER + "\\Results_GetCapacitance.txt"), "no Results_GetCapacitance.txt in the working folder")

    # The text report: the stored choice comes back; a relative name lies beside the project.
    sheet, page, electrodes = open_sheet(s)
    rows = s.list_items(electrodes["hwnd"])
    check(rows[0]["state"] & STATE_IMAGE_MASK == CHECKED, "HV is not ticked as chosen before")
    edit = s.control(page["hwnd"], ids=REPORT_FILE, cls="Edit")
    check(edit["enabled"] and edit["text"] == html, "the report name shows %r (enabled %r)"
          % (edit["text"], edit["enabled"]))
    s.request("settext", edit["hwnd"], hex_text("CapReport.txt"))
    s.click(sheet, 1)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    check_report(s, WORK_FOLDER + "\\CapReport.txt", "capacitance-coax.txt.expected")
    s.wait_idle()
    check(close_discarding(s), "closing did not ask about the changed capacitance settings")


def report_written(s, path):
    """Waits until the capacitance command has written its text report to the path."""
    s.wait_for("the report %s" % path,
               lambda: _exists(s, path) and s.read_file(path).startswith(b"Orvanta 2004"), 120, 0.5)
    s.wait_idle()


@scenario(timeout=400)
def capacitance_report_replaces_a_file_only_where_the_user_chose(s):
    """A report name outside the project's folder that names an existing file: asked before
    the analysis, No leaves the file as it was, Yes (after the project was saved and opened
    again) replaces it; a file chosen in the browse dialog is replaced without a second question."""
    os.makedirs(s.work_path("project"))
    os.makedirs(s.work_path("outside"))
    notes = s.put_file("outside\\notes.txt", b"the user's notes")
    other = s.put_file("outside\\other.txt", b"other notes")
    project, _ = open_fixture(s, "shell/capacitance-coax.orx", "project\\cap.orx")
    # The path from the project file, taken against the project's folder.
    asked_path = WORK_FOLDER + "\\project\\..\\outside\\notes.txt"
    question = s.string(REPLACE_QUESTION).replace("%s", asked_path)

    # Tick the electrode and ask for a report; the browse dialog proposes a first name,
    # which the user then overtypes with a name of an existing file.
    sheet, page, electrodes = open_sheet(s)
    s.request("lvstate", electrodes["hwnd"], 0, CHECKED, STATE_IMAGE_MASK)
    s.post(s.control(page["hwnd"], ids=CREATE_REPORT, cls="Button")["hwnd"], BM_CLICK)
    s.fill_file_dialog(WORK_FOLDER + "\\project\\first.txt")
    edit = s.control(page["hwnd"], ids=REPORT_FILE, cls="Edit")
    s.request("settext", edit["hwnd"], hex_text("..\\outside\\notes.txt"))
    s.click(sheet, 1)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    s.answer_message(0, IDNO, timeout=30, text=question)
    s.wait_for("the analysis's log", lambda: _exists(s, WORK_FOLDER + "\\Results_GetCapacitance.txt"), 120, 0.5)
    s.wait_idle()
    check(s.read_file(notes) == b"the user's notes", "the notes changed after No: %r" % s.read_file(notes)[:80])
    check(not s.dialogs(), "a message is showing after the analysis")

    # Saved and opened again: the stored name asks again, and Yes replaces the file.
    s.command(FILE_SAVE)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3)
    reopen(s, project)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    sheet, page, electrodes = open_sheet(s)
    s.click(sheet, 1)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    s.answer_message(0, IDYES, timeout=30, text=question)
    report_written(s, notes)

    # Chosen in the browse dialog, whose own question the user answers: no second question.
    sheet, page, electrodes = open_sheet(s)
    s.post(s.control(page["hwnd"], ids=BROWSE, cls="Button")["hwnd"], BM_CLICK)
    dialog = s.fill_file_dialog(other, wait_close=False)
    box = s.message_box()
    check(IDYES in box["buttons"] and IDNO in box["buttons"], "the save dialog's question is %r" % box)
    s.click(box, IDYES)
    s.wait_for("the file dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
    s.click(sheet, 1)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    report_written(s, other)
    check(not s.dialogs(), "a question is showing after a report the user chose in the dialog")
    check(s.read_file(notes).startswith(b"Orvanta 2004"), "the replaced notes changed again")
    check(close_discarding(s), "closing did not ask about the changed capacitance settings")


def splash_windows(s):
    return [w for w in s.toplevels() if w["class"] == "SplashScreenExClass"]


@scenario(timeout=120)
def splash_at_start_by_the_setting(s):
    """"SplashScreen" 1: the picture shows centred at start and is gone after its 2500 ms;
    0: it never shows."""
    s.seed_settings(splash=1)
    s.start()
    shown = s.wait_for("the splash window", lambda: [w for w in splash_windows(s) if w["visible"]], 30, 0.05)[0]
    left, top, right, bottom = shown["rect"]
    check((right - left, bottom - top) == (240, 150), "the splash is %s, not 240 x 150" % shown["rect"])
    s.wait_main_window()
    s.wait_for("the splash to go", lambda: s.gone(shown["hwnd"]), 15, 0.2)
    check_closes_after(s)
    s.seed_settings(splash=0)
    s.start()
    s.wait_main_window()
    check(not [w for w in splash_windows(s) if w["visible"]], "the splash shows although \"SplashScreen\" is 0")
    check_closes_after(s)


def check_closes_after(s):
    check(s.close() == 0, "exit code is not 0")
    s.started = False
