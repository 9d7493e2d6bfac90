"""End-to-end scenarios of the menus and the commands behind them: the menu bar reached from
the keyboard (Alt, F10, arrows, mnemonics) with real key presses, the about box closed with
Return, Help Topics without a help file and Print Preview without a printer."""
from harness.prefix import PROGRAM_FOLDER
from harness import ids
from scenarios import check, check_closes, open_fixture, scenario

MENU_BAR = 0xE806
TB_GETHOTITEM = 0x0447
VK_RETURN, VK_ESCAPE, VK_MENU, VK_F10 = 0x0D, 0x1B, 0x12, 0x79
VK_LEFT, VK_RIGHT, VK_DOWN = 0x25, 0x27, 0x28
HELP_FINDER, PRINT_PREVIEW = ids.ID_HELP_FINDER, ids.ID_FILE_PRINT_PREVIEW
FILE, EDIT, VIEW = 0, 1, 2


def menu_bar(s):
    return s.control(s.main["hwnd"], ids=MENU_BAR, cls="ToolbarWindow32")


def key(s, code):
    s.request("key", code)


def hot_item(s):
    return s.send(menu_bar(s)["hwnd"], TB_GETHOTITEM) & 0xFFFFFFFF


def wait_hot(s, index, what):
    wanted = index & 0xFFFFFFFF
    seen = []

    def probe():
        seen[:] = [hot_item(s)]
        return seen[0] == wanted
    try:
        s.wait_for(what, probe, 10, 0.2)
    except Exception:
        check(False, "%s: the menu bar highlights item %s, not %d" % (what, seen, index))


def item_left(s, index):
    """The screen x of a menu-bar item's left edge."""
    bar = menu_bar(s)
    buttons = [b for b in s.toolbar_buttons(bar["hwnd"]) if not b["separator"]]
    return bar["client"][0] + buttons[index]["rect"][0], len(buttons)


def open_popup(s, what):
    """The visible popup menu of the program."""
    def probe():
        return next((w for w in s.toplevels() if w["visible"] and w["class"] == "#32768"), None)
    return s.wait_for(what, probe, 10, 0.2)


def check_popup_below(s, index, what):
    popup = open_popup(s, what)
    left, _ = item_left(s, index)
    check(abs(popup["rect"][0] - left) <= 3, "%s: the menu opened at x %d, not below item %d at x %d"
          % (what, popup["rect"][0], index, left))
    return popup


def close_popup(s, popup):
    key(s, VK_ESCAPE)
    s.wait_for("the menu to close", lambda: not s.info(popup["hwnd"]) or not s.info(popup["hwnd"])["visible"], 10,
               0.2)


def about_box(s):
    def probe():
        return next((d for d in s.dialogs() if s.find(d["hwnd"], ids=1009)), None)
    return s.wait_for("the about box", probe, 15, 0.2)


@scenario(timeout=150)
def menus_are_reached_from_the_keyboard(s):
    """Alt highlights File, the arrows move, Return opens the highlighted menu below its item;
    F10 and Left reach Help, Down opens it, its mnemonic chooses About, Return closes the about
    box; Alt+E opens Edit; Esc leaves the bar and the keys are the panes' again."""
    open_fixture(s)
    s.wait_idle()
    _, count = item_left(s, 0)
    check(hot_item(s) == 0xFFFFFFFF, "an item is highlighted before any key")

    key(s, VK_MENU)
    wait_hot(s, FILE, "Alt")
    key(s, VK_RIGHT)
    key(s, VK_RIGHT)
    wait_hot(s, VIEW, "Alt, Right, Right")
    key(s, VK_RETURN)
    popup = check_popup_below(s, VIEW, "Return on View")
    s.screenshot("view-menu-from-the-keyboard")
    close_popup(s, popup)
    wait_hot(s, -1, "the closed menu")

    key(s, VK_F10)
    wait_hot(s, FILE, "F10")
    key(s, VK_LEFT)
    wait_hot(s, count - 1, "F10, Left")
    key(s, VK_DOWN)
    check_popup_below(s, count - 1, "Down on Help")
    key(s, ord("A"))
    about = about_box(s)
    s.wait_idle()
    key(s, VK_RETURN)
    s.wait_for("Return to close the about box", lambda: s.gone(about["hwnd"]), 10, 0.2)

    s.request("chord", VK_MENU, ord("E"))
    popup = check_popup_below(s, EDIT, "Alt+E")
    close_popup(s, popup)

    key(s, VK_F10)
    wait_hot(s, FILE, "F10 again")
    key(s, VK_ESCAPE)
    wait_hot(s, -1, "Esc")
    key(s, VK_DOWN)
    s.wait_idle()
    check(not any(w["visible"] and w["class"] == "#32768" for w in s.toplevels()),
          "Down after Esc opened a menu")
    check_closes(s)


@scenario()
def help_topics_says_that_help_is_not_installed(s):
    """Without a help file Help Topics says so, naming the file it looked for."""
    open_fixture(s)
    s.command(HELP_FINDER)
    path = PROGRAM_FOLDER + "\\Orvanta_eng.chm"
    s.answer_message(ids.IDS_HELP_NOT_INSTALLED, 1, text=s.string(ids.IDS_HELP_NOT_INSTALLED).replace("%s", path))
    check_closes(s)


@scenario()
def print_preview_without_a_printer_says_the_command_failed(s):
    """Print Preview on a machine without a printer shows the framework's own text, not an
    empty box."""
    open_fixture(s)
    s.command(PRINT_PREVIEW)
    text = s.string(0xF109, library=PROGRAM_FOLDER + "\\OrvFrame.dll")
    check(text, "the framework's text is empty")
    s.answer_message(0, 1, text=text)
    check_closes(s)
