"""The end-to-end scenarios: Orvanta.exe driven from outside as a user drives it.

Every scenario starts from a fresh prefix with the settings a user would have
(splash off, a language, the console log on) and the fixed working folder.
"""
import re
import time

from harness.prefix import PROGRAM_FOLDER, WORK_FOLDER
from harness.session import (REG_DWORD, SETTINGS_KEY, WM_CLOSE, TVGN_CARET, TVM_EDITLABELW, TVM_ENDEDITLABELNOW,
                             TVM_SELECTITEM, Failure, check)
from harness import ids

# Scenarios whose program behaviour is not there yet, with what they wait for.
# They still run; a failure is reported as skipped with this reason.
EXPECTED_MISSING = {
}

_SCENARIOS = []


def scenario(language="ENG", timeout=90, both_languages=False):
    """Registers a scenario; with both_languages once per language, named NAME_english
    and NAME_russian."""
    def register(function):
        if both_languages:
            for suffix, code in (("english", "ENG"), ("russian", "RUS")):
                _SCENARIOS.append(("%s_%s" % (function.__name__, suffix), function,
                                   {"language": code, "timeout": timeout}))
        else:
            _SCENARIOS.append((function.__name__, function, {"language": language, "timeout": timeout}))
        return function
    return register


def all_scenarios():
    return list(_SCENARIOS)


BLACK = b"\0\0\0"


def check_painted(image, rect, what, min_colours=2):
    """A screen area that the program painted: not the black root, not one flat colour."""
    colours = image.colours(*rect, step=1)
    total = sum(colours.values())
    check(total > 0, "%s lies off the screen: %s" % (what, rect))
    # Black is the bare root window showing through; black text on a painted ground is fine.
    black = colours.get(BLACK, 0)
    check(black < total * 0.5, "%s is mostly black (unpainted) on the screen at %s: %d of %d pixels"
          % (what, rect, black, total))
    check(len(colours) >= min_colours, "%s shows %d colour(s) only at %s: %s"
          % (what, len(colours), rect, sorted(colours, key=colours.get)[-3:]))
    return colours


@scenario()
def program_starts_and_closes(s):
    """Start with settings, main window, idle, a painted screen, close, exit code 0."""
    s.seed_settings()
    s.start()
    main = s.wait_main_window()
    check("Orvanta" in main["text"], "main window caption %r" % main["text"])
    image = s.screenshot("main-window")
    left, top, right, bottom = main["rect"]
    check(right - left >= 300 and bottom - top >= 200, "main window too small: %s" % main["rect"])
    check_painted(image, main["rect"], "the main window")
    check_painted(image, main["client"], "the main window's client area", min_colours=1)
    if right < image.width or bottom < image.height:
        outside = image.colours(max(right, 0), 0, image.width, image.height, step=4)
        outside_below = image.colours(0, max(bottom, 0), image.width, image.height, step=4)
        check(set(outside) | set(outside_below) <= {BLACK}, "the screen outside the main window is not the bare root")
    check(s.close() == 0, "exit code is not 0")
    settings = s.registry(SETTINGS_KEY)
    check(settings is not None, "the settings key is gone after exit")
    check(len(settings.values.get("Extra", b"")) == 112, "\"Extra\" changed after exit")


# ---- helpers of the program's scenarios -----------------------------------------

OUTPUT_PANE, TREE_PANE, LEGEND_PANE = ids.ID_VIEW_OUTPUT, ids.ID_VIEW_WORKSPACE, ids.ID_VIEW_LEGEND
TIME = re.compile(r"^\d\d:\d\d:\d\d$")


def fixture(s, relative):
    with open("%s/%s" % (s.fixtures, relative), "rb") as source:
        return source.read()


def output_lines(s):
    """The output pane's lines: (icon, time, text)."""
    hwnd = s.pane_control(OUTPUT_PANE, "SysListView32")["hwnd"]
    lines = []
    for item in s.list_items(hwnd):
        texts = item["texts"] + ["", "", ""]
        lines.append((item["image"], texts[1], texts[2]))
    return lines


def wait_output(s, string_id, icon=None, timeout=20, after=0):
    """Waits for an output line with the text of a string id; returns its index and line."""
    text = s.string(string_id)

    def probe():
        for i, line in enumerate(output_lines(s)):
            if i >= after and line[2] == text:
                return i, line
        return None
    found = s.wait_for("output line %d %r" % (string_id, text), probe, timeout, 0.3)
    index, line = found
    if icon is not None:
        check(line[0] == icon, "output line %r has icon %d, not %d" % (text, line[0], icon))
    check(TIME.match(line[1]), "output line %r has time %r, not hh:mm:ss" % (text, line[1]))
    return found


def start_with(s, *arguments):
    s.seed_settings()
    s.start(*arguments)
    s.wait_main_window()


def open_fixture(s, relative="orx-corpus/coax-1.4.orx", name="coax.orx"):
    """Starts the program on a copy of a committed project; waits for its opened line."""
    path = s.put_file(name, fixture(s, relative))
    start_with(s, path)
    return path, wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)


def reopen(s, *arguments):
    """Closes the program and starts it again in the same prefix."""
    check(s.close() == 0, "exit code is not 0")
    s.started = False
    s.start(*arguments)
    s.wait_main_window()


def check_closes(s):
    check(s.close() == 0, "exit code is not 0")


def differing_bytes(a, b):
    return [i for i in range(min(len(a), len(b))) if a[i] != b[i]]


def check_same_but_save_time(first, second, what):
    """Two saves of one project: equal bytes but for the 32-bit save time."""
    check(len(first) == len(second), "%s: %d and %d bytes" % (what, len(first), len(second)))
    spots = differing_bytes(first, second)
    if not spots:
        return
    check(spots[-1] - spots[0] < 4, "%s differ at bytes %s" % (what, spots[:16]))
    now = time.time()
    for data in (second,):
        for start in range(max(0, spots[-1] - 3), spots[0] + 1):
            value = int.from_bytes(data[start:start + 4], "little")
            if abs(value - now) < 86400 * 2:
                return
    raise Failure("%s differ at bytes %s, which hold no save time" % (what, spots))


def tree_children(items, group_text):
    """The items below a top-level group, in order."""
    start = next(n for n, item in enumerate(items) if item["depth"] == 0 and item["text"] == group_text)
    below = []
    for item in items[start + 1:]:
        if item["depth"] == 0:
            break
        below.append(item)
    return below


def find_tree_item(items, text, parent_text=None):
    parent_depth = None
    for item in items:
        if parent_text is not None and item["text"] == parent_text:
            parent_depth = item["depth"]
            continue
        if item["text"] == text and (parent_text is None or
                                     (parent_depth is not None and item["depth"] == parent_depth + 1)):
            return item
        if parent_depth is not None and item["depth"] <= parent_depth:
            parent_depth = None
    return None


# ---- start and exit ------------------------------------------------------------

@scenario(both_languages=True)
def start_exit(s):
    toolbar_key = SETTINGS_KEY + "\\BCGToolBar-593980"
    s.seed_settings(values=[(toolbar_key, "Buttons", REG_DWORD, 7)])
    s.start()
    main = s.wait_main_window()
    # The language library in force names the panes.
    for string_id in (ids.IDS_OUTPUT_CAPTION, ids.IDS_WORKSPACE_CAPTION):
        caption = s.string(string_id)
        s.wait_for("a pane captioned %r" % caption, lambda: s.find(main["hwnd"], text=caption), 15, 0.3)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")
    first = s.wait_for("the project tree's items", lambda: s.tree_items(tree["hwnd"]), 15, 0.3)[0]
    check(first["text"] == s.string(ids.IDS_TREE_PROJECT), "first tree item %r is not string IDS_TREE_PROJECT %r"
          % (first["text"], s.string(ids.IDS_TREE_PROJECT)))
    check_closes(s)
    settings = s.registry()
    check(settings is not None, "no settings after exit")
    language = 1049 if s.language == "RUS" else 1033
    expected = {"SplashScreen": 0, "SaveResults": 1, "LoadResults": 1, "Language": language, "OfficeXPStyle": 1}
    for name, value in expected.items():
        check(settings.values.get(name) == value, "after exit %r is %r, not %r"
              % (name, settings.values.get(name), value))
    check(len(settings.values.get("Extra", b"")) == 112, "\"Extra\" was changed")
    check(settings.find("BCGToolBar-593980") is None, "the toolbar subkey BCGToolBar-593980 is still there")
    cout = s.host_path(PROGRAM_FOLDER + "\\cout.txt")
    try:
        open(cout, "rb").close()
    except OSError:
        raise Failure("no cout.txt in the program folder although bit 0 of \"Extra\" is set")


APP_EXIT, FILE_NEW = ids.ID_APP_EXIT, ids.ID_FILE_NEW


@scenario(both_languages=True)
def file_exit_asks_and_ends(s):
    """File, Exit on a changed project asks about saving as the close box does: Cancel keeps
    the program, No ends it with exit code 0."""
    open_fixture(s)
    s.command(FILE_NEW)
    s.finish_wizard(s.property_sheet())
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    s.command(APP_EXIT)
    question = s.wait_for("the save question", lambda: next(
        (d for d in s.dialogs() if s.find(d["hwnd"], ids=7, cls="Button")), None), 15, 0.2)
    s.click(question, 2)
    s.wait_for("the question to close", lambda: s.gone(question["hwnd"]), 10)
    s.wait_idle()
    check(not s.request("exit", 0)["exited"], "Cancel in the save question ended the program")
    s.command(APP_EXIT)
    question = s.wait_for("the save question again", lambda: next(
        (d for d in s.dialogs() if s.find(d["hwnd"], ids=7, cls="Button")), None), 15, 0.2)
    s.click(question, 7)
    check(s.wait_exit(20) == 0, "exit code is not 0")


@scenario()
def stored_layout_hides_legend(s):
    """The frame kit stores the panes at exit; the legend pane is stored hidden."""
    s.seed_settings(values=[(SETTINGS_KEY + "\\BCGPBaseControlBar-32074", "IsVisible", REG_DWORD, 1)])
    s.start()
    s.wait_main_window()
    check_closes(s)
    settings = s.registry()
    for pane in ("BCGPBaseControlBar-32085", "BCGPBaseControlBar-32089"):
        check(settings.find(pane) is not None, "the frame kit stored no layout for %s" % pane)
    legend = settings.find("BCGPBaseControlBar-32074")
    check(legend is not None and legend.values.get("IsVisible") == 0,
          "the legend pane's stored IsVisible is %r, not 0"
          % (legend.values.get("IsVisible") if legend else "absent"))


@scenario()
def reset_settings(s):
    """Reset settings, then exit: "Settings" keeps its values and loses every subkey."""
    nested = SETTINGS_KEY + "\\Custom\\Deeper"
    s.seed_settings(values=[(nested, "Value", REG_DWORD, 5), (SETTINGS_KEY + "\\Custom", "Top", REG_DWORD, 6)])
    s.start()
    s.wait_main_window()
    s.command(ids.ID_RESET_SETTINGS)
    s.answer_message(ids.IDS_RESET_SETTINGS, 1)
    check_closes(s)
    settings = s.registry()
    check(settings is not None, "no settings after exit")
    check(not settings.keys, "subkeys left after a reset: %s" % sorted(settings.keys))
    for name in ("SplashScreen", "SaveResults", "LoadResults", "Language", "OfficeXPStyle"):
        check(name in settings.values, "after a reset %r is not written" % name)
    check(len(settings.values.get("Extra", b"")) == 112, "the reset removed \"Extra\"")


# ---- opening and saving ----------------------------------------------------------

@scenario(both_languages=True)
def open_from_command_line(s):
    open_fixture(s)
    first = output_lines(s)[0]
    check(first[2] == s.string(ids.IDS_OUTPUT_FIRST_LINE), "first output line %r is not string IDS_OUTPUT_FIRST_LINE" % first[2])
    check("coax" in s.caption(), "caption %r does not name the project" % s.caption())
    hint = s.string(ids.IDS_CAPTION_HINT)
    s.wait_for("the caption bar's hint %r" % hint,
               lambda: [w for w in s.find(s.main["hwnd"], ids=ids.ID_VIEW_CAPTIONBAR) if w["text"] == hint], 10, 0.3)
    status = [w for w in s.find(s.main["hwnd"], ids=ids.AFX_IDW_STATUS_BAR, cls="msctls_statusbar32")]
    check(status, "no status bar AFX_IDW_STATUS_BAR")
    parts = s.status_texts(status[0]["hwnd"])
    check(len(parts) == 7, "the status bar has %d panes, not 7: %r" % (len(parts), parts))
    # A project just opened is not modified.
    s.command(ids.ID_DEBUG_MODIFIED)
    s.answer_message(None, 1, text="not IsModified()")
    check_closes(s)


@scenario()
def open_by_file_menu(s):
    path = s.put_file("coax.orx", fixture(s, "orx-corpus/coax-1.4.orx"))
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    s.command(ids.ID_FILE_OPEN)
    s.fill_file_dialog(path)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    s.wait_for("the caption to name the project", lambda: "coax" in (s.caption() or ""), 10)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")
    s.wait_for("the tree to list boundary HV", lambda: find_tree_item(s.tree_items(tree["hwnd"]), "HV"), 10)
    check_closes(s)


@scenario()
def save_as_reopen_bytes_equal(s):
    path, _ = open_fixture(s, "shell/coax.orx")
    original = fixture(s, "shell/coax.orx")
    copy = WORK_FOLDER + "\\copy.orx"
    s.command(ids.ID_FILE_SAVE_AS)
    s.fill_file_dialog(copy)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3)
    first = s.wait_for("copy.orx", lambda: s.read_file(copy) if _exists(s, copy) else None, 10)
    check_same_but_save_time(original, first, "the fixture and its saved copy")
    reopen(s, copy)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    again = WORK_FOLDER + "\\again.orx"
    s.command(ids.ID_FILE_SAVE_AS)
    s.fill_file_dialog(again)
    wait_output(s, ids.IDS_PROJECT_SAVED, icon=3)
    second = s.wait_for("again.orx", lambda: s.read_file(again) if _exists(s, again) else None, 10)
    check_same_but_save_time(first, second, "the saved copy and the copy saved again")
    check(s.read_file(path) == original, "the opened project file changed")
    check_closes(s)


def _exists(s, windows_path):
    try:
        return len(s.read_file(windows_path)) > 0
    except OSError:
        return False


def write_database(s, name):
    path, _ = open_fixture(s, "shell/coax.orx", name + ".orx")
    s.command(ids.ID_SAVE_RESULTS)
    wait_output(s, ids.IDS_DB_SAVED, icon=10)
    database = WORK_FOLDER + "\\" + name + ".orz"
    check(_exists(s, database), "no results database beside the project")
    return path, database


@scenario()
def results_database_loaded_again(s):
    path, _ = write_database(s, "coax")
    reopen(s, path)
    index, _ = wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    wait_output(s, ids.IDS_DB_LOADED, icon=10, after=index)
    texts = [line[2] for line in output_lines(s)]
    check(s.string(ids.IDS_DB_NOT_LOADED) not in texts, "the database was reported as not loaded")
    check_closes(s)


@scenario()
def results_database_of_other_content(s):
    _, database = write_database(s, "coax")
    # Another project beside a copy of that database: the check value differs.
    other = s.put_file("other.orx", fixture(s, "orx-corpus/coax-1.4.orx"))
    s.put_file("other.orz", s.read_file(database))
    reopen(s, other)
    index, _ = wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    at, _ = wait_output(s, ids.IDS_DB_CHECKSUM, icon=11, after=index)
    wait_output(s, ids.IDS_DB_NOT_LOADED, icon=11, after=at + 1)
    texts = [line[2] for line in output_lines(s)[index:]]
    check(s.string(ids.IDS_DB_LOADED) not in texts, "a foreign database was reported as loaded")
    check_closes(s)


@scenario()
def version_refused(s):
    body = fixture(s, "shell/coax.orx")
    check(body[1:13] == b"ORX 1.4. r01", "the fixture's version string moved")
    newer = s.put_file("newer.orx", body[:1] + b"ORX 1.5. r01" + body[13:])
    older = s.put_file("older.orx", body[:1] + b"ORX 1.2. r01" + body[13:])
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    for path, string_id in ((newer, ids.IDS_VERSION_TOO_NEW), (older, ids.IDS_VERSION_TOO_OLD)):
        s.command(ids.ID_FILE_OPEN)
        s.fill_file_dialog(path)
        box = s.message_box()
        if 7 in box["buttons"] and 6 in box["buttons"]:
            # The project made in place of a refused one asks before it is replaced.
            s.click(box, 7)
            s.wait_for("the question to close", lambda: s.gone(box["hwnd"]), 10)
        box = s.answer_message(string_id, 1)
        check(box["buttons"][1]["text"] == s.string(ids.IDS_BUTTON_OK),
              "the OK button reads %r, not string IDS_BUTTON_OK" % box["buttons"][1]["text"])
        icons = [w for w in box["children"] if w["class"] == "Static" and (w["style"] & 0x1F) == 3 and w["visible"]]
        check(icons, "the refusal shows no icon")
        caption = s.caption()
        check("newer" not in caption and "older" not in caption, "the refused file became the document: %r" % caption)
    check(s.read_file(newer)[1:13] == b"ORX 1.5. r01", "the refused file changed")
    check(s.read_file(older)[1:13] == b"ORX 1.2. r01", "the refused file changed")
    # The project made in place of the refused one has the framework's default title.
    caption = s.caption()
    close_discarding(s)
    check(re.match(r"^.+ - Orvanta$", caption), "the project in place of a refused one has no title: caption %r"
          % caption)


def close_discarding(s):
    """Closes the program; a question about unsaved changes is answered No. Returns
    whether it was asked."""
    s.post(s.main["hwnd"], WM_CLOSE)
    asked = []

    def probe():
        if s.request("exit", 0)["exited"]:
            return True
        for dialog in s.dialogs():
            if s.find(dialog["hwnd"], ids=7, cls="Button"):
                asked.append(dialog["hwnd"])
                s.click({"hwnd": dialog["hwnd"]}, 7)
        return False
    s.wait_for("the program to end", probe, 30, 0.3)
    check(s.wait_exit(10) == 0, "exit code is not 0")
    return bool(asked)




IDS_PROJECT_DAMAGED = ids.IDS_PROJECT_DAMAGED


def damaged_message(s, path):
    return s.string(IDS_PROJECT_DAMAGED).replace("%s", path)


@scenario()
def damaged_open_keeps_project(s):
    """A damaged or empty file gives the message naming it; the open project stays."""
    open_fixture(s)
    good = fixture(s, "orx-corpus/coax-1.4.orx")
    damaged = s.put_file("damaged.orx", good[:100])
    empty = s.put_file("empty.orx", b"")
    tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
    for path in (damaged, empty):
        s.command(ids.ID_FILE_OPEN)
        s.fill_file_dialog(path)
        s.answer_message(None, 1, text=damaged_message(s, path))
        caption = s.caption()
        check(caption.startswith("coax.orx"), "after opening %s the caption is %r" % (path, caption))
        check(find_tree_item(s.tree_items(tree), "HV"), "after opening %s the tree lost boundary HV" % path)
    check(s.read_file(damaged) == good[:100], "the damaged file changed")
    check(s.read_file(empty) == b"", "the empty file changed")
    close_discarding(s)


def one_bit_damaged(s):
    """The 1.3 coax project with its 254th byte, a segment's node number, 6 instead of 4."""
    data = bytearray(fixture(s, "orx-corpus/coax-1.3.orx"))
    check(data[253] == 4, "byte 254 of coax-1.3.orx is %d, not 4" % data[253])
    data[253] = 6
    return bytes(data)


@scenario(both_languages=True)
def one_bit_damaged_project_refused(s):
    """A project one bit away from a sound one is refused by name on the command line and
    through File Open; the program goes on with a new project, then with the open one."""
    damaged_bytes = one_bit_damaged(s)
    damaged = s.put_file("onebit.orx", damaged_bytes)
    s.seed_settings()
    s.start(damaged)
    s.answer_message(None, 1, text=damaged_message(s, damaged), timeout=60)
    s.wait_main_window()
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    good = s.put_file("coax.orx", fixture(s, "orx-corpus/coax-1.4.orx"))
    s.command(ids.ID_FILE_OPEN)
    s.fill_file_dialog(good)
    wait_output(s, ids.IDS_PROJECT_OPENED, icon=2)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
    s.wait_for("the tree to list boundary HV", lambda: find_tree_item(s.tree_items(tree), "HV"), 10)
    s.command(ids.ID_FILE_OPEN)
    s.fill_file_dialog(damaged)
    s.answer_message(None, 1, text=damaged_message(s, damaged))
    caption = s.caption()
    check(caption.startswith("coax.orx"), "after the damaged file the caption is %r" % caption)
    check(find_tree_item(s.tree_items(tree), "HV"), "after the damaged file the tree lost boundary HV")
    s.command(ids.ID_DEBUG_MODIFIED)
    s.answer_message(None, 1, text="not IsModified()")
    check(s.read_file(damaged) == damaged_bytes, "the damaged file changed")
    close_discarding(s)


@scenario()
def save_without_geometry_refused(s):
    """A project without geometry is not saved: no new file, an existing file keeps its bytes."""
    start_with(s)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1)
    existing_bytes = fixture(s, "shell/coax.orx")
    existing = s.put_file("existing.orx", existing_bytes)
    fresh = WORK_FOLDER + "\\fresh.orx"
    s.command(ids.ID_FILE_SAVE_AS)
    s.fill_file_dialog(fresh)
    s.answer_message(ids.IDS_SAVE_NO_GEOMETRY, 1)
    check(not _present(s, fresh), "saving a project without geometry made %s" % fresh)
    s.command(ids.ID_FILE_SAVE_AS)
    dialog = s.fill_file_dialog(existing, wait_close=False)
    question = s.message_box()
    check(6 in question["buttons"], "no question before replacing %s: %r" % (existing, question["text"]))
    s.click(question, 6)
    s.wait_for("the save dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
    s.answer_message(ids.IDS_SAVE_NO_GEOMETRY, 1)
    check(s.read_file(existing) == existing_bytes, "the refused save changed %s" % existing)
    check(not close_discarding(s), "the refused save marked the project modified")


def _present(s, windows_path):
    try:
        s.read_file(windows_path)
        return True
    except OSError:
        return False


@scenario()
def new_project_from_file_menu(s):
    """File New after a project was opened: the wizard's Finish makes an empty project,
    reported, asked about at exit."""
    _, (opened, _) = open_fixture(s)
    s.command(ids.ID_FILE_NEW)
    s.finish_wizard(s.property_sheet())
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1, after=opened + 1)
    s.wait_for("a caption without the opened project", lambda: "coax" not in s.caption(), 10)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
    items = s.tree_items(tree)
    below = tree_children(items, s.string(ids.IDS_TREE_BOUNDARIES))
    check([(i["text"], i["image"]) for i in below] == [(s.string(ids.IDS_TREE_EMPTY), 14)],
          "the new project's boundaries: %s" % [(i["text"], i["image"]) for i in below])
    check(close_discarding(s), "closing did not ask about the new project")


@scenario()
def new_project_wizard(s):
    """File New after start shows the new-project wizard; Cancel keeps the open project."""
    open_fixture(s)
    s.command(ids.ID_FILE_NEW)
    sheet = s.property_sheet()
    check(sheet["caption"] == s.string(ids.IDS_WIZARD_CAPTION), "wizard caption %r, not string IDS_WIZARD_CAPTION" % sheet["caption"])
    check(len(sheet["tabs"]) == 3, "the wizard has %d pages, not 3" % len(sheet["tabs"]))
    s.click(sheet, 2)
    s.wait_for("the wizard to close", lambda: s.gone(sheet["hwnd"]), 10)
    check("coax" in s.caption(), "Cancel in the wizard replaced the project: %r" % s.caption())
    check(s.string(ids.IDS_NEW_PROJECT) not in [line[2] for line in output_lines(s)], "Cancel in the wizard made a new project")
    check_closes(s)


def _wizard_page(s, sheet, other=None):
    """The wizard's visible page (a child dialog), other than the one given."""
    def probe():
        for w in s.children(sheet["hwnd"]):
            if w["class"] == "#32770" and w["visible"] and (other is None or w["hwnd"] != other["hwnd"]):
                return w
        return None
    return s.wait_for("a wizard page", probe, 10, 0.2)


@scenario(both_languages=True)
def new_project_wizard_pages_line_up(s):
    """The wizard's first page sits where its later pages do: right of the picture, below the
    caption that names it."""
    open_fixture(s)
    s.command(ids.ID_FILE_NEW)
    sheet = s.property_sheet()
    s.wait_idle()
    first = _wizard_page(s, sheet)
    s.screenshot("wizard-first-page")
    s.click(sheet, ids.ID_WIZNEXT)
    second = _wizard_page(s, sheet, first)
    s.wait_idle()
    s.screenshot("wizard-second-page")
    window = s.info(sheet["hwnd"])["rect"]
    check(first["rect"][:2] == second["rect"][:2], "the first page lies at %s, the second at %s"
          % (first["rect"], second["rect"]))
    check(first["rect"][0] - window[0] > 60, "the first page %s covers the wizard's picture (wizard at %s)"
          % (first["rect"], window))
    s.click(sheet, 2)
    s.wait_for("the wizard to close", lambda: s.gone(sheet["hwnd"]), 10)
    check_closes(s)


# ---- project tree ------------------------------------------------------------------

@scenario(both_languages=True)
def tree_items_and_icons(s):
    open_fixture(s)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")
    s.wait_for("the tree to list boundary HV", lambda: find_tree_item(s.tree_items(tree["hwnd"]), "HV"), 10)
    items = s.tree_items(tree["hwnd"])
    got = [(item["depth"], item["text"], item["image"], item["selectedImage"]) for item in items]
    t = s.string
    expected = [
        (0, t(ids.IDS_TREE_PROJECT), 0, 1), (0, t(ids.IDS_TREE_GEOMETRY), 2, 3), (0, t(ids.IDS_TREE_MATERIALS), 4, 5),
        (1, t(ids.IDS_TREE_MATERIAL_LIBRARY), 6, 6), (1, t(ids.IDS_TREE_PROJECT_MATERIALS), 6, 6), (2, "Oil", 9, 9),
        (0, t(ids.IDS_TREE_SUBDOMAINS), 9, 9), (1, "Gap", 9, 9),
        (0, t(ids.IDS_TREE_BOUNDARIES), 14, 14), (1, "Ground", 14, 14), (1, "HV", 15, 15),
        (0, t(ids.IDS_TREE_MESH), 22, 23), (1, t(ids.IDS_TREE_MESH_SETTINGS), 22, 23), (1, t(ids.IDS_TREE_MESH_SIZES), 22, 23), (2, "fine", 23, 23),
        (0, t(ids.IDS_TREE_SOLVER), 24, 25), (0, t(ids.IDS_TREE_PLOTS), 26, 27),
    ]
    check(got == expected, "tree items (depth, text, image, selected image):\n  got      %s\n  expected %s"
          % (got, expected))
    check_closes(s)


@scenario()
def rename_refused_for_duplicate(s):
    open_fixture(s)
    tree = s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]
    hv = s.wait_for("boundary HV in the tree", lambda: find_tree_item(s.tree_items(tree), "HV"), 10)
    s.send(tree, TVM_SELECTITEM, TVGN_CARET, hv["item"])
    edit = s.send(tree, TVM_EDITLABELW, 0, hv["item"])
    check(edit > 0, "label editing of boundary HV did not start")
    s.request("settext", edit, "Ground".encode().hex())
    s.post(tree, TVM_ENDEDITLABELNOW, 0, 0)
    s.answer_message(ids.IDS_RENAME_BOUNDARY_EXISTS, 1)
    items = s.tree_items(tree)
    check(find_tree_item(items, "HV") is not None, "boundary HV lost its name")
    check(len([i for i in items if i["text"] == "Ground"]) == 1, "two boundaries are called Ground")
    check_closes(s)


# ---- output pane ------------------------------------------------------------------

@scenario()
def output_pane_copy(s):
    open_fixture(s)
    s.clear_clipboard()
    pane = s.find(s.main["hwnd"], ids=OUTPUT_PANE)[0]["hwnd"]
    list_hwnd = s.pane_control(OUTPUT_PANE, "SysListView32")["hwnd"]
    s.select_list_items(list_hwnd, -1, False)
    s.command(ids.ID_OUTPUT_SELECTALL, window=pane)
    s.wait_for("every output line selected",
               lambda: all(item["selected"] for item in s.list_items(list_hwnd)), 10, 0.2)
    lines = output_lines(s)
    expected = "".join("%s\t%s\n" % (line[1], line[2]) for line in lines)
    copy_and_expect(s, pane, expected)
    check(all(TIME.match(line[1]) for line in lines[:2]), "lines without their time: %s" % lines[:2])
    # Only the selected lines travel: the second one alone.
    s.select_list_items(list_hwnd, -1, False)
    s.select_list_items(list_hwnd, 1, True)
    copy_and_expect(s, pane, "%s\t%s\n" % (lines[1][1], lines[1][2]))
    check_closes(s)


@scenario()
def output_pane_save(s):
    """Save of the output pane: dialog with "Output.txt", the selected lines and one more
    line end, written as text."""
    open_fixture(s)
    pane = s.find(s.main["hwnd"], ids=OUTPUT_PANE)[0]["hwnd"]
    list_hwnd = s.pane_control(OUTPUT_PANE, "SysListView32")["hwnd"]
    s.command(ids.ID_OUTPUT_SELECTALL, window=pane)
    s.wait_for("every output line selected",
               lambda: all(item["selected"] for item in s.list_items(list_hwnd)), 10, 0.2)
    lines = output_lines(s)
    s.command(ids.ID_OUTPUT_SAVE, window=pane)
    dialog = s.file_dialog()
    check(dialog["caption"] == s.string(ids.IDS_OUTPUT_SAVE_TITLE), "save dialog title %r, not string IDS_OUTPUT_SAVE_TITLE" % dialog["caption"])
    check(s.text(dialog["name"]["hwnd"]) == "Output.txt", "file name %r, not Output.txt"
          % s.text(dialog["name"]["hwnd"]))
    target = WORK_FOLDER + "\\log.txt"
    s.fill_file_dialog(target)
    text = "".join("%s\t%s\n" % (line[1], line[2]) for line in lines) + "\n"
    expected = text.replace("\n", "\r\n").encode("cp1252")
    s.wait_for("log.txt", lambda: _present(s, target), 10, 0.2)
    s.wait_idle()
    written = s.read_file(target)
    check(written == expected, "log.txt holds %r, not %r" % (written, expected))
    check_closes(s)


def copy_and_expect(s, pane, expected):
    """Copy command of the output pane until the clipboard holds the expected text.
    The clipboard may be held for a moment by Wine's clipboard manager, when the
    program's copy finds it busy and changes nothing; the command is given again."""
    attempts = []

    def probe():
        if len(attempts) % 10 == 0:
            s.command(ids.ID_OUTPUT_COPY, window=pane)
        attempts.append(1)
        return s.clipboard_text() == expected
    try:
        s.wait_for("the copied lines", probe, 15, 0.2)
    except Failure:
        raise Failure("clipboard %r, not %r" % (s.clipboard_text(), expected))
    check("\r" not in s.clipboard_text(), "the copied lines end with carriage returns")


# ---- the main frame on the screen --------------------------------------------------

@scenario()
def main_frame_screenshot(s):
    open_fixture(s)
    s.wait_idle()
    time.sleep(0.5)
    main = s.info(s.main["hwnd"])
    image = s.screenshot("main-frame")
    left, top, right, bottom = main["client"]
    menu_bars = [w for w in s.find(main["hwnd"], ids=ids.AFX_IDW_MENUBAR) if w["visible"]]
    if menu_bars:
        check_painted(image, menu_bars[0]["rect"], "menu bar")
    else:
        # A menu of the window itself: the band between the title and the client area.
        check_painted(image, (left, top - 16, right, top), "the menu above the client area")
    parts = {
        "main toolbar": (ids.AFX_IDW_TOOLBAR, "top"), "second toolbar": (ids.ID_VIEW_TOOLBAR2, "left bar"), "third toolbar": (ids.ID_VIEW_TOOLBAR3, "left bar"),
        "caption bar": (ids.ID_VIEW_CAPTIONBAR, "top"),
        "status bar": (ids.AFX_IDW_STATUS_BAR, "bottom"), "output pane": (OUTPUT_PANE, "bottom"),
        "project tree pane": (TREE_PANE, "left"),
    }
    for what, (part_id, side) in parts.items():
        found = [w for w in s.find(main["hwnd"], ids=part_id) if w["visible"]]
        check(found, "no visible %s (id %d)" % (what, part_id))
        rect = found[0]["rect"]
        check_painted(image, rect, what)
        width, height = rect[2] - rect[0], rect[3] - rect[1]
        if side == "top":
            check(rect[1] - top < (bottom - top) // 4 and width > (right - left) // 3,
                  "%s is not along the top: %s in %s" % (what, rect, main["client"]))
        elif side == "bottom":
            check(bottom - rect[3] < (bottom - top) // 3 and width > (right - left) // 3,
                  "%s is not along the bottom: %s in %s" % (what, rect, main["client"]))
        elif side == "left bar":
            check(rect[0] - left < 40 and height > width,
                  "%s is not a bar at the left side: %s in %s" % (what, rect, main["client"]))
        elif side == "left":
            check(rect[0] - left < (right - left) // 4 and height > (bottom - top) // 4,
                  "%s is not at the left side: %s in %s" % (what, rect, main["client"]))
    status = [w for w in s.find(main["hwnd"], ids=ids.AFX_IDW_STATUS_BAR) if w["visible"]][0]
    check(status["rect"][3] >= bottom - 4, "the status bar is not the bottom bar: %s" % status["rect"])
    legend = [w for w in s.find(main["hwnd"], ids=LEGEND_PANE) if w["visible"]]
    check(not legend, "the legend pane shows in the field view")
    check_closes(s)


# ---- about box ---------------------------------------------------------------------

@scenario(both_languages=True)
def about_box(s):
    start_with(s)
    version = s.request("fileversion", (PROGRAM_FOLDER + "\\Orvanta.exe").encode().hex())["product"]
    s.command(ids.ID_APP_ABOUT)

    def probe():
        for dialog in s.dialogs():
            if s.find(dialog["hwnd"], ids=1009):
                return dialog
        return None
    dialog = s.wait_for("the about box", probe, 15, 0.2)
    texts = {w["id"]: w["text"] for w in s.children(dialog["hwnd"])}
    expected = s.string(ids.IDS_ABOUT_VERSION).replace("%d", "{}").replace("%s", "{}").format(
        version[0], version[1], version[0], version[1], version[2], version[3], "2012.05.19")
    check(texts.get(1009) == expected, "version line %r, not %r" % (texts.get(1009), expected))
    for control, string_id in ((1002, ids.IDS_ABOUT_TEXT1), (1003, ids.IDS_ABOUT_TEXT2), (1004, ids.IDS_ABOUT_TEXT3)):
        check(texts.get(control) == s.string(string_id), "about box text %d is %r, not string %d %r"
              % (control, texts.get(control), string_id, s.string(string_id)))
    s.click(dialog, 1)
    s.wait_for("the about box to close", lambda: s.gone(dialog["hwnd"]), 10)
    check_closes(s)


def _load_area_scenarios():
    """Scenarios of the program's areas live in scenarios_<area>.py beside this file;
    they import what they share from here."""
    import importlib
    import os
    folder = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(os.listdir(folder)):
        if name.startswith("scenarios_") and name.endswith(".py"):
            importlib.import_module(name[:-3])


_load_area_scenarios()
