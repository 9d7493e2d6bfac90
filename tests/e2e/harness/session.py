"""One scenario's world: a copied prefix, a private display, the helper, the program.

A scenario drives Orvanta.exe only from outside, as a user would: it starts the
program with settings in the registry, posts commands to the main frame, answers
message boxes and dialogs, reads controls, the clipboard and the screen, closes
the program and reads back files and the registry.
"""
import os
import re
import struct
import subprocess
import time
from . import ids

from . import prefix as prefixes
from . import screen
from .display import Display
from .helper import Helper, HarnessError, HelperTimeout, hex_text

SETTINGS_KEY = "Software\\Halvern Software\\Orvanta\\Settings"

WM_CLOSE = 0x0010
WM_COMMAND = 0x0111
WM_KEYDOWN = 0x0100
WM_KEYUP = 0x0101
BN_CLICKED = 0
LVIS_SELECTED = 2
TVM_SELECTITEM = 0x110B
TVM_EDITLABELW = 0x1141
TVM_ENDEDITLABELNOW = 0x1116
TVGN_CARET = 9

REG_SZ, REG_BINARY, REG_DWORD = 1, 3, 4
ID_WIZNEXT, ID_WIZFINISH = ids.ID_WIZNEXT, ids.ID_WIZFINISH

LANGUAGES = {
    # Russian texts are CP1251 bytes: the program's process needs the Russian ANSI code page.
    "ENG": {"id": 1033, "env": {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}, "codepage": "cp1252"},
    "RUS": {"id": 1049, "env": {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}, "codepage": "cp1251"},
}


# Every wait is stretched by this factor (ORVANTA_E2E_TIME_SCALE): a shared, busy
# machine starts Wine and the program much more slowly than an idle one.
TIME_SCALE = float(os.environ.get("ORVANTA_E2E_TIME_SCALE", "3"))


class Failure(AssertionError):
    """The program did not do what the scenario expects."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def extra_options(flags=1):
    """The 112-byte "Extra" value: option bits and both method blocks at their defaults."""
    return struct.pack("<I4dII2d3dI3d", flags, 6.5, 7.2, 12.8, 20.0, 1, 0, 1.15, 1.2,
                       17.5, 21.5, 0.37, 0, 0.85, 1.7, 2.3)


class Key:
    """A registry key read back: values by name and subkeys by name."""

    def __init__(self, dump):
        self.values = {}
        for value in dump["values"]:
            data = bytes.fromhex(value["data"])
            if value["type"] == REG_DWORD and len(data) == 4:
                data = struct.unpack("<I", data)[0]
            elif value["type"] == REG_SZ:
                data = data.decode("utf-16-le").rstrip("\0")
            self.values[value["name"]] = data
        self.keys = {sub["name"]: Key(sub["key"]) for sub in dump["keys"]}

    def find(self, name):
        """A subkey by name, compared without case as the registry does."""
        for key_name, key in self.keys.items():
            if key_name.lower() == name.lower():
                return key
        return None


class Session:
    def __init__(self, name, template, root, language="ENG", timeout=90):
        self.name = name
        self.language = language
        self.folder = os.path.join(root, name)
        os.makedirs(self.folder, exist_ok=True)
        self.prefix = os.path.join(self.folder, "prefix")
        self.home = os.path.join(self.folder, "home")
        self.template = template
        self.timeout = timeout * TIME_SCALE
        self.deadline = None
        self.display = None
        self.helper = None
        self.env = None
        self.main = None
        self.started = False
        self.strings = {}
        self.transcript = open(os.path.join(self.folder, "transcript.txt"), "w", buffering=1)
        self.screenshots = []
        # What the scenario waits for now, named when its time limit runs out.
        self.step = "the start of the program"
        # A request the helper never answered: it may still be blocked in it.
        self.stalled = False

    # ---- world ------------------------------------------------------------------

    def __enter__(self):
        self.deadline = time.monotonic() + self.timeout
        prefixes.copy_prefix(self.template, self.prefix)
        os.makedirs(self.home, exist_ok=True)
        self.display = Display().__enter__()
        self.env = prefixes.wine_environment(self.prefix, self.display.name, self.home,
                                             LANGUAGES[self.language]["env"])
        helper_path = prefixes.PROGRAM_FOLDER + "\\e2e_helper.exe"
        self.helper = Helper(["wine", helper_path], self.env, self.transcript)
        # The first program of a prefix also starts Wine's services: allow for it.
        self.request("toplevels", timeout=120)
        return self

    def __exit__(self, *exc):
        try:
            if self.helper is not None and self.started and self.stalled:
                self.transcript.write("# helper blocked: the program ends with the prefix's server\n")
            elif self.helper is not None and self.started:
                try:
                    if not self.request("exit", 0, timeout=10, bounded=False)["exited"]:
                        self.transcript.write("# program still running: ended by its handle\n")
                        self.request("kill", timeout=20, bounded=False)
                except HarnessError as error:
                    self.transcript.write("# %s\n" % error)
        finally:
            if self.helper is not None:
                self.helper.close()
            # Only this scenario's prefix: its server and whatever still runs in it.
            if self.env is not None:
                subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=60)
            if self.display is not None:
                self.display.__exit__(None, None, None)
            self.transcript.close()
        return False

    def request(self, *words, timeout=30, bounded=True):
        """One helper request; its wait is bounded by the scenario's time limit (bounded)."""
        if self.stalled:
            raise HarnessError("the helper is still blocked in an earlier request")
        wait = timeout * TIME_SCALE
        if bounded and self.deadline is not None:
            if self.remaining() <= 0:
                raise Failure(self.expired(words[0]))
            wait = min(wait, self.remaining())
        try:
            return self.helper.request(*words, timeout=wait)
        except HelperTimeout:
            self.stalled = True
            if bounded and self.deadline is not None and self.remaining() <= 0:
                raise Failure(self.expired(words[0]))
            raise

    def remaining(self):
        return max(0.0, self.deadline - time.monotonic())

    def inner_wait(self, timeout):
        """Milliseconds the helper may wait inside a request of a scenario step: within
        the time left, with room for its answer."""
        return int(max(0.0, min(timeout * TIME_SCALE, self.remaining() - 5.0)) * 1000)

    def expired(self, request=None):
        return "the scenario's time limit of %.0fs ran out waiting for %s%s (the program is ended)" % (
            self.timeout, self.step, " (request %s)" % request if request else "")

    def wait_for(self, what, probe, timeout=20, interval=0.1):
        """Calls probe until it gives a true value; fails after the timeout."""
        self.step = what
        end = time.monotonic() + min(timeout * TIME_SCALE, self.remaining())
        while True:
            value = probe()
            if value:
                return value
            if time.monotonic() >= end:
                if self.remaining() <= 0:
                    raise Failure(self.expired())
                raise Failure("timed out waiting for " + what)
            time.sleep(interval)

    def host_path(self, windows_path):
        return prefixes.unix_path(self.prefix, windows_path)

    def work_path(self, name):
        return self.host_path(prefixes.WORK_FOLDER + "\\" + name)

    def put_file(self, name, data):
        """A file in the working folder; returns its Windows path."""
        with open(self.work_path(name), "wb") as out:
            out.write(data)
        return prefixes.WORK_FOLDER + "\\" + name

    def read_file(self, windows_path):
        with open(self.host_path(windows_path), "rb") as source:
            return source.read()

    # ---- registry -----------------------------------------------------------------

    def set_value(self, key, name, kind, data):
        if kind == REG_DWORD:
            data = struct.pack("<I", data)
        elif kind == REG_SZ:
            data = (data + "\0").encode("utf-16-le")
        self.request("regset", hex_text(key), hex_text(name), kind, data.hex() or "-")

    def seed_settings(self, splash=0, extra=None, language=None, values=None):
        """Settings of a user who switched the splash off and chose the language."""
        self.set_value(SETTINGS_KEY, "SplashScreen", REG_DWORD, splash)
        self.set_value(SETTINGS_KEY, "Language", REG_DWORD,
                       LANGUAGES[self.language]["id"] if language is None else language)
        self.set_value(SETTINGS_KEY, "Extra", REG_BINARY, extra_options() if extra is None else extra)
        for key, name, kind, data in values or []:
            self.set_value(key, name, kind, data)

    def registry(self, key=SETTINGS_KEY):
        answer = self.request("regdump", hex_text(key))
        return Key(answer["key"]) if answer["exists"] else None

    # ---- the program -----------------------------------------------------------------

    def start(self, *arguments, folder=prefixes.WORK_FOLDER, program="Orvanta.exe"):
        words = ['"%s\\%s"' % (prefixes.PROGRAM_FOLDER, program)]
        words += ['"%s"' % a if " " in a else a for a in arguments]
        self.request("start", hex_text(" ".join(words)), hex_text(folder))
        self.started = True

    def toplevels(self):
        return self.request("toplevels")["windows"]

    def children(self, hwnd):
        return self.request("children", hwnd)["windows"]

    def info(self, hwnd):
        answer = self.request("info", hwnd)
        return answer["window"] if answer["exists"] else None

    def gone(self, hwnd):
        window = self.info(hwnd)
        return window is None or not window["visible"]

    def wait_main_window(self, timeout=60):
        """The program's visible, unowned top-level window, once the program is idle."""
        def probe():
            self.check_running()
            frames = [w for w in self.toplevels()
                      if w["visible"] and not w["owner"] and w["class"] != "#32770"]
            return max(frames, key=lambda w: (w["rect"][2] - w["rect"][0]) * (w["rect"][3] - w["rect"][1]),
                       default=None)
        self.main = self.wait_for("the main window", probe, timeout, 0.2)
        self.wait_idle()
        self.main = self.info(self.main["hwnd"]) or self.main
        return self.main

    def wait_idle(self, timeout=30):
        self.step = "the program to become idle"
        answer = self.request("idle", self.inner_wait(timeout), timeout=timeout + 10)
        check(answer["idle"], "the program did not become idle")

    def check_running(self):
        state = self.request("exit", 0)
        if state["exited"]:
            raise Failure("the program ended unexpectedly with exit code %d" % state["code"])

    def command(self, command_id, window=None):
        """A menu or toolbar command as the frame receives it from its menu."""
        self.request("post", window or self.main["hwnd"], WM_COMMAND, command_id, 0)

    def pointer(self, x, y, action=0):
        """The real pointer to a screen position; action 1 clicks the left button there, 2
        double-clicks it, any other non-zero value turns the wheel by it. Returns where the
        pointer is."""
        answer = self.request("pointer", x, y, action)
        check((answer["x"], answer["y"]) == (x, y), "the pointer went to %s, not %s" % ((answer["x"], answer["y"]), (x, y)))
        return x, y

    def text_extent(self, text):
        """Width and height of a text in the menu font as the system measures it, and the
        width of its ink drawn unclipped."""
        answer = self.request("textextent", hex_text(text))
        return answer["cx"], answer["cy"], answer["ink"]

    def post(self, hwnd, message, wparam=0, lparam=0):
        self.request("post", hwnd, message, wparam, lparam)

    def send(self, hwnd, message, wparam=0, lparam=0):
        return self.request("send", hwnd, message, wparam, lparam)["result"]

    def close(self, timeout=30):
        """Closes the main window as its close box does; returns the exit code."""
        self.post(self.main["hwnd"], WM_CLOSE)
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=30):
        self.step = "the program to end"
        state = self.request("exit", self.inner_wait(timeout), timeout=timeout + 10)
        if not state["exited"]:
            self.request("kill", timeout=20, bounded=False)
            raise Failure("the program did not end within %ss (ended by its handle)" % timeout)
        return state["code"]

    def text(self, hwnd):
        window = self.info(hwnd)
        return window["text"] if window else None

    def caption(self):
        return self.text(self.main["hwnd"])

    # ---- finding controls ---------------------------------------------------------------

    def find(self, root, ids=None, cls=None, text=None, visible=None):
        found = []
        for w in self.children(root):
            if ids is not None and w["id"] not in (ids if isinstance(ids, (list, tuple)) else [ids]):
                continue
            if cls is not None and w["class"] != cls:
                continue
            if text is not None and w["text"] != text:
                continue
            if visible is not None and w["visible"] != visible:
                continue
            found.append(w)
        return found

    def control(self, root, ids=None, cls=None, what=None, timeout=10):
        """The first control that matches; waits for it to appear."""
        label = what or "control %s %s" % (ids, cls or "")
        return self.wait_for(label, lambda: next(iter(self.find(root, ids, cls)), None), timeout, 0.2)

    def pane_control(self, pane_id, cls, timeout=10):
        """The native control (list, tree) inside a docking pane of the main frame."""
        def probe():
            for pane in self.find(self.main["hwnd"], ids=pane_id):
                inner = self.find(pane["hwnd"], cls=cls)
                if inner:
                    return inner[0]
            return None
        return self.wait_for("a %s in pane %d" % (cls, pane_id), probe, timeout, 0.2)

    # ---- language library ---------------------------------------------------------------

    def string(self, string_id, library=None):
        library = library or "%s\\OrvantaRes%s.dll" % (prefixes.PROGRAM_FOLDER, self.language)
        key = (library, string_id)
        if key not in self.strings:
            answer = self.request("loadstring", hex_text(library), string_id)
            check(answer["found"], "string %d is missing from %s" % (string_id, library))
            self.strings[key] = answer["text"]
        return self.strings[key]

    # ---- dialogs and message boxes --------------------------------------------------------

    def dialogs(self):
        return [w for w in self.toplevels() if w["visible"] and w["class"] == "#32770"]

    def message_box(self, timeout=15):
        """The first visible message box of the program: caption, text, buttons."""
        def probe():
            self.check_running()
            for dialog in self.dialogs():
                inner = self.children(dialog["hwnd"])
                if any(w["class"] in ("Edit", "ComboBox", "SysTabControl32", "SysListView32") for w in inner):
                    continue
                statics = [w for w in inner if w["class"] == "Static" and w["text"]]
                buttons = {w["id"]: w for w in inner if w["class"] == "Button"}
                if not statics or not buttons:
                    continue
                text = next((w for w in statics if w["id"] == 0xFFFF), max(statics, key=lambda w: len(w["text"])))
                return {"hwnd": dialog["hwnd"], "caption": dialog["text"], "text": text["text"],
                        "buttons": buttons, "children": inner}
            return None
        return self.wait_for("a message box", probe, timeout, 0.2)

    def click(self, dialog, button_id):
        """A button of a dialog, as the dialog hears of its click."""
        buttons = self.find(dialog["hwnd"], ids=button_id, cls="Button")
        check(buttons, "the dialog has no button %d" % button_id)
        self.post(dialog["hwnd"], WM_COMMAND, (BN_CLICKED << 16) | button_id, buttons[0]["hwnd"])

    def answer_message(self, string_id, button_id=1, timeout=15, arguments=(), text=None):
        """Waits for the message box of a string of the language library (or of a literal
        text) and presses a button."""
        box = self.message_box(timeout)
        check(box["caption"] == "Orvanta", "message box caption %r, not 'Orvanta'" % box["caption"])
        expected = self.string(string_id) if text is None else text
        for i, argument in enumerate(arguments, 1):
            expected = expected.replace("%%%d" % i, argument)
        check(box["text"] == expected,
              "message box text %r is not %s %r" % (box["text"], "string %s" % string_id, expected))
        check(button_id in box["buttons"], "message box without button %d: %s" % (button_id, sorted(box["buttons"])))
        self.click(box, button_id)
        self.wait_for("the message box to close", lambda: self.gone(box["hwnd"]), 10)
        return box

    def file_dialog(self, timeout=15):
        def probe():
            self.check_running()
            for dialog in self.dialogs():
                inner = self.children(dialog["hwnd"])
                # The file name box: the edit of combo box cmb13, or edit edt1.
                names = [w for w in inner if w["id"] in (0x47C, 0x480) and w["class"] == "Edit"]
                if names:
                    return {"hwnd": dialog["hwnd"], "caption": dialog["text"], "name": names[0]}
            return None
        return self.wait_for("a file dialog", probe, timeout, 0.2)

    def fill_file_dialog(self, windows_path, timeout=15, wait_close=True):
        """Types a file name into the open or save dialog and presses its OK button."""
        dialog = self.file_dialog(timeout)
        self.request("settext", dialog["name"]["hwnd"], hex_text(windows_path))
        self.click(dialog, 1)
        if wait_close:
            self.wait_for("the file dialog to close", lambda: self.gone(dialog["hwnd"]), 10)
        return dialog

    def property_sheet(self, timeout=15):
        def probe():
            for dialog in self.dialogs():
                tabs = self.find(dialog["hwnd"], cls="SysTabControl32")
                if tabs:
                    answer = self.request("tabs", tabs[0]["hwnd"])
                    return {"hwnd": dialog["hwnd"], "caption": dialog["text"], "tabs": answer["tabs"],
                            "current": answer["current"]}
            return None
        return self.wait_for("a property sheet", probe, timeout, 0.2)

    def finish_wizard(self, sheet, timeout=15):
        """Next until Finish is offered, then Finish; waits for the wizard to close."""
        def probe():
            buttons = {w["id"]: w for w in self.find(sheet["hwnd"], cls="Button")}
            finish = buttons.get(ID_WIZFINISH)
            if finish and finish["visible"] and finish["enabled"]:
                self.click(sheet, ID_WIZFINISH)
                return True
            following = buttons.get(ID_WIZNEXT)
            if following and following["visible"] and following["enabled"]:
                self.click(sheet, ID_WIZNEXT)
            return False
        self.wait_for("the wizard's Finish button", probe, timeout, 0.3)
        self.wait_for("the wizard to close", lambda: self.gone(sheet["hwnd"]), 10)

    # ---- controls read from outside ---------------------------------------------------------

    def list_items(self, hwnd):
        return self.request("listview", hwnd)["items"]

    def select_list_items(self, hwnd, index=-1, selected=True):
        self.request("lvstate", hwnd, index, LVIS_SELECTED if selected else 0, LVIS_SELECTED)

    def tree_items(self, hwnd):
        return self.request("tree", hwnd)["items"]

    def status_texts(self, hwnd):
        return self.request("status", hwnd)["parts"]

    def toolbar_buttons(self, hwnd):
        """A toolbar's buttons in order: command, separator, state and rect in the bar's client area."""
        return self.request("toolbar", hwnd)["buttons"]

    def clipboard_text(self, codepage=None):
        """The plain-text clipboard as the program put it there (ANSI bytes decoded)."""
        answer = self.request("clipboard")
        if "text" not in answer:
            return None
        return bytes.fromhex(answer["text"]).decode(codepage or LANGUAGES[self.language]["codepage"])

    def clear_clipboard(self):
        self.request("clearclipboard")

    # ---- the screen -------------------------------------------------------------------------

    def screenshot(self, label):
        image = screen.grab(self.display.name)
        path = os.path.join(self.folder, "%s.png" % re.sub(r"[^A-Za-z0-9_-]", "_", label))
        image.save_png(path)
        self.screenshots.append(path)
        return image
