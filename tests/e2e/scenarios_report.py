"""Reports from the program: the report window opened by the report command, a
template read through its Open button, an HTML report of the coax created by its
Create button (the unsolved project solved first on the user's Yes), and the page
with its support folder checked by their bytes."""
import html.parser
import os
import struct

from harness.prefix import WORK_FOLDER
from harness.session import TVGN_CARET, TVM_SELECTITEM, WM_CLOSE, check
from harness import ids
from scenarios import _exists, check_closes, check_painted, fixture, open_fixture, scenario

REPORT_COMMAND = ids.ID_REPORT
REPORT_OPEN = ids.ID_REPORT_OPEN
REPORT_CREATE = ids.ID_REPORT_CREATE
REPORT_BROWSE = 3705
REPLACE_QUESTION = ids.IDS_REPORT_REPLACE_FILE
BM_CLICK = 0x00F5
IDYES, IDNO = 6, 7


def report_window(s, before):
    """The report window: a new visible top-level window of the program."""
    def probe():
        s.check_running()
        for window in s.toplevels():
            if window["visible"] and window["hwnd"] not in before and window["hwnd"] != s.main["hwnd"]:
                return window
        return None
    return s.wait_for("the report window", probe, 20, 0.1)


def open_report_window(s):
    """The coax opened, its report template put beside it, the report window shown."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    template = s.put_file("coax.orq", fixture(s, "report/coax.orq"))
    before = {window["hwnd"] for window in s.toplevels()}
    s.command(REPORT_COMMAND)
    window = report_window(s, before)
    s.wait_idle()
    return template, window


def png_size(data):
    check(data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG file")
    return struct.unpack(">II", data[16:24])


@scenario(timeout=300)
def html_report_of_the_coax(s):
    """Report command, open the template, create: the unsolved coax is solved on Yes and
    the page, its style sheet, images, figures and legends are written."""
    template, window = open_report_window(s)
    image = s.screenshot("report-window")
    toolbar = s.find(window["hwnd"], cls="ToolbarWindow32", visible=True)
    check(toolbar, "the report window shows no toolbar")
    check_painted(image, toolbar[0]["rect"], "the report window's toolbar")
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    s.command(REPORT_CREATE, window=window["hwnd"])
    s.answer_message(ids.IDS_REPORT_SOLVE_FIRST, IDYES, timeout=30)

    page_path = WORK_FOLDER + "\\CoaxReport.html"
    s.wait_for("the whole report page",
               lambda: _exists(s, page_path) and s.read_file(page_path).endswith(b"</html>"), 180, 0.5)
    page = s.read_file(page_path)
    for text in (b"<html><head><meta charset=windows-1252><title>" + s.string(ids.IDS_REPORT_PAGE_TITLE).encode("cp1252") +
                 b"</title></head>\n<body>\n",
                 b"<link rel=stylesheet href=\"CoaxReport_files\\main.css\">\n",
                 b"<img src=\"CoaxReport_files\\logo.png\" border=0 hspace=0 vspace=0></tr>\n",
                 b"<td><img src=\"CoaxReport_files\\Figure1_legend.png\" border=0 hspace=0 vspace=0></td>\n",
                 b"<img src=\"CoaxReport_files\\Figure3.png\" border=0 hspace=0 vspace=0>\n<h1>Figure 3. Mesh</h1>",
                 b"<p class=pcenter><h1>Table 1. Materials</h1>\n",
                 b"<p>\nThe line is <b>solved</b>.\n</p>\n",
                 b"<h1>Figure 4. Potentials</h1>&nbsp</p>\n\n<td width=5%>&nbsp</td></tr></table>\n</body>\n</html>"):
        check(text in page, "the page lacks %r" % text)
    check(b"Figure5" not in page and b"Never written" not in page, "the disabled picture was written")

    folder = WORK_FOLDER + "\\CoaxReport_files\\"
    for name in ("main.css", "bk_line.gif", "void.gif"):
        check(s.read_file(folder + name) == fixture(s, "report/" + name), "%s differs from its bytes" % name)
    check(png_size(s.read_file(folder + "logo.png")) == (160, 40), "the logo is not 160 x 40")
    for number, size, legend in ((1, (240, 180), True), (2, (200, 200), True), (3, (240, 180), False),
                                 (4, (240, 180), True)):
        check(png_size(s.read_file(folder + "Figure%d.png" % number)) == size,
              "Figure%d.png is not %d x %d" % ((number,) + size))
        has_legend = _exists(s, folder + "Figure%d.emf" % number)
        check(has_legend == legend, "Figure%d.emf present: %s" % (number, has_legend))
        if legend:
            emf = s.read_file(folder + "Figure%d.emf" % number)
            kind, = struct.unpack("<I", emf[:4])
            signature, = struct.unpack("<I", emf[40:44])
            check(kind == 1 and signature == 0x464D4520, "Figure%d.emf has no metafile header" % number)
            # The picture of the legend that the page shows, beside the metafile.
            check(png_size(s.read_file(folder + "Figure%d_legend.png" % number)) == (130, size[1]),
                  "Figure%d_legend.png is not 130 x %d" % (number, size[1]))
    check_closes(s)


def template_naming(s, report_name):
    """The coax template with another report file name."""
    body = fixture(s, "report/coax.orq")
    stored = b"C:\\e2e\\work\\CoaxReport.html"
    return body.replace(bytes([len(stored)]) + stored, bytes([len(report_name)]) + report_name)


class SupportReferences(html.parser.HTMLParser):
    """The files a page refers to: every src, href and background attribute."""
    def __init__(self):
        super().__init__()
        self.references = []

    def handle_starttag(self, tag, attrs):
        self.references += [value for name, value in attrs if name in ("src", "href", "background")]


@scenario(timeout=300, both_languages=True)
def html_report_named_with_a_space_beside_the_project(s):
    """A template whose relative report name has a space: the page lands beside the project
    (not in the current folder), every reference an HTML parser reads names a file of the
    support folder, and the page declares the code page its bytes are in."""
    os.makedirs(s.work_path("project"))
    open_fixture(s, "shell/coax-solve.orx", "project\\coax.orx")
    body = template_naming(s, b"My report.html")
    # A text item with a letter outside ASCII, in the code page of the user's system.
    codepage = {"ENG": "cp1252", "RUS": "cp1251"}[s.language]
    letter = {"ENG": "\u00fc", "RUS": "\u0436"}[s.language]
    body = body.replace(b"The line is", b"The l" + letter.encode(codepage) + b"ne is")
    template = s.put_file("coax.orq", body)
    before = {window["hwnd"] for window in s.toplevels()}
    s.command(REPORT_COMMAND)
    window = report_window(s, before)
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    s.command(REPORT_CREATE, window=window["hwnd"])
    s.answer_message(ids.IDS_REPORT_SOLVE_FIRST, IDYES, timeout=30)

    folder = WORK_FOLDER + "\\project\\"
    page_path = folder + "My report.html"
    s.wait_for("the whole report page",
               lambda: _exists(s, page_path) and s.read_file(page_path).endswith(b"</html>"), 180, 0.5)
    s.wait_idle()
    check(not _exists(s, WORK_FOLDER + "\\My report.html"), "the page was written in the current folder")
    page = s.read_file(page_path)
    charset = {"ENG": "windows-1252", "RUS": "windows-1251"}[s.language]
    check(page.startswith(b"<html><head><meta charset=%s><title>" % charset.encode()),
          "the page declares %r" % page[:60])
    text = page.decode(charset)
    check(s.string(ids.IDS_REPORT_PAGE_TITLE) in text, "the title %r does not read in the declared code page" % s.string(ids.IDS_REPORT_PAGE_TITLE))
    check("The l%sne is <b>solved</b>." % letter in text, "the text item does not read in the declared code page")
    parser = SupportReferences()
    parser.feed(text)
    check(len(parser.references) >= 9, "the page refers to %r" % parser.references)
    for reference in parser.references:
        check(reference.startswith("My report_files\\"), "the reference %r is not the support folder's" % reference)
        check(_exists(s, folder + reference), "the page refers to %r, which is not there" % reference)
    check_closes(s)


@scenario(timeout=300)
def report_page_outside_the_project_replaced_only_where_the_user_chose(s):
    """A template naming an existing page outside the project's folder: Create asks first and
    No leaves the page and writes nothing; the same page chosen through the main page's browse
    dialog (which asks itself) is replaced without a second question."""
    os.makedirs(s.work_path("project"))
    os.makedirs(s.work_path("outside"))
    notes = s.put_file("outside\\Notes.html", b"the user's page")
    open_fixture(s, "shell/coax-solve.orx", "project\\coax.orx")
    template = s.put_file("coax.orq", template_naming(s, b"..\\outside\\Notes.html"))
    before = {window["hwnd"] for window in s.toplevels()}
    s.command(REPORT_COMMAND)
    window = report_window(s, before)
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    s.command(REPORT_CREATE, window=window["hwnd"])
    asked_path = WORK_FOLDER + "\\project\\..\\outside\\Notes.html"
    s.answer_message(0, IDNO, timeout=30, text=s.string(REPLACE_QUESTION).replace("%s", asked_path))
    s.wait_idle()
    check(not s.dialogs(), "a message is showing after No")
    check(s.read_file(notes) == b"the user's page", "the page changed after No")
    check(not _exists(s, WORK_FOLDER + "\\outside\\Notes_files"), "the support folder was made after No")

    browse = s.find(window["hwnd"], ids=REPORT_BROWSE, cls="Button", visible=True)
    check(browse, "the main page shows no browse button")
    s.post(browse[0]["hwnd"], BM_CLICK)
    dialog = s.fill_file_dialog(notes, wait_close=False)
    box = s.message_box()
    check(IDYES in box["buttons"] and IDNO in box["buttons"], "the save dialog's question is %r" % box)
    s.click(box, IDYES)
    s.wait_for("the file dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
    s.command(REPORT_CREATE, window=window["hwnd"])
    # The first question now is whether to solve: the replacement is not asked again.
    s.answer_message(ids.IDS_REPORT_SOLVE_FIRST, IDYES, timeout=30)
    s.wait_for("the whole report page",
               lambda: s.read_file(notes).startswith(b"<html>") and s.read_file(notes).endswith(b"</html>"), 180, 0.5)
    s.wait_idle()
    check(not s.dialogs(), "a message is showing after the report")
    check(_exists(s, WORK_FOLDER + "\\outside\\Notes_files\\main.css"), "the support folder lacks main.css")
    check_closes(s)


@scenario(timeout=120)
def report_window_in_front_after_its_open_dialog(s):
    """The report window's Open dialog closes: the report window is in front of the main window again."""
    template, window = open_report_window(s)
    for path in (template, None):
        s.command(REPORT_OPEN, window=window["hwnd"])
        if path:
            s.fill_file_dialog(path)
        else:
            dialog = s.file_dialog()
            s.click(dialog, 2)
            s.wait_for("the file dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
        s.wait_idle()

        def in_front():
            order = [w["hwnd"] for w in s.toplevels() if w["visible"]]
            return order.index(window["hwnd"]) < order.index(s.main["hwnd"])
        s.wait_for("the report window in front of the main window", in_front, 10, 0.2)
    check_closes(s)


@scenario(timeout=120)
def changed_report_template_is_offered_for_saving_at_exit(s):
    """A template changed in the report window asks to be saved when the program closes;
    Cancel keeps the program running, No lets it end."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    template = s.put_file("coax.orq", fixture(s, "report/coax.orq"))
    before = {window["hwnd"] for window in s.toplevels()}
    s.command(REPORT_COMMAND)
    window = report_window(s, before)
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    shown = {dialog["hwnd"] for dialog in s.dialogs()}
    s.command(ids.ID_REPORT_ADD, window=window["hwnd"])  # Add: an item with its dialog's choice
    add = s.wait_for("the add dialog", lambda: next((d for d in s.dialogs() if d["hwnd"] not in shown), None),
                     15, 0.2)
    s.click(add, 1)
    s.wait_for("the add dialog to close", lambda: s.gone(add["hwnd"]), 10)
    s.wait_idle()
    s.post(s.main["hwnd"], 0x0010)
    box = s.message_box()
    check("coax.orq" in box["text"], "the question at exit reads %r" % box["text"])
    s.click(box, 2)
    s.wait_for("the question to close", lambda: s.gone(box["hwnd"]), 10)
    s.wait_idle()
    s.check_running()
    s.post(s.main["hwnd"], 0x0010)
    box = s.message_box()
    check("coax.orq" in box["text"], "the second question at exit reads %r" % box["text"])
    s.click(box, 7)
    # The project itself may ask next: its changes are dropped too.
    def ended():
        if s.request("exit", 0)["exited"]:
            return True
        for dialog in s.dialogs():
            if s.find(dialog["hwnd"], ids=7, cls="Button"):
                s.click({"hwnd": dialog["hwnd"]}, 7)
        return False
    s.wait_for("the program to end", ended, 30, 0.3)
    check(s.read_file(template) == fixture(s, "report/coax.orq"), "the template file changed")


def _outside(s, window):
    """The visible controls of the report window that reach past its client area."""
    left, top, right, bottom = window["client"]
    return [(w["class"], w["id"], w["text"], w["rect"]) for w in s.children(window["hwnd"])
            if w["visible"] and (w["rect"][0] < left or w["rect"][2] > right or w["rect"][3] > bottom)]


@scenario(timeout=200, both_languages=True)
def report_window_shows_its_whole_page(s):
    """The report window opens wide enough for its pages: on the main page and on the page
    of every item of an opened template no group box, edit or browse button reaches past
    the window, and the tree keeps room of its own."""
    template, window = open_report_window(s)
    s.command(REPORT_OPEN, window=window["hwnd"])
    s.fill_file_dialog(template)
    s.wait_idle()
    tree = s.wait_for("the item tree", lambda: next(iter(s.find(window["hwnd"], cls="SysTreeView32", visible=True)),
                                                     None), 10, 0.2)
    items = s.wait_for("the template's items", lambda: s.tree_items(tree["hwnd"])[1:], 10, 0.2)
    for n, item in enumerate([None] + items):
        if item is not None:
            s.send(tree["hwnd"], TVM_SELECTITEM, TVGN_CARET, item["item"])
        s.wait_idle()
        shown = s.info(window["hwnd"])
        what = "the page of %r" % (item["text"] if item else "the main entry")
        cut = _outside(s, shown)
        s.screenshot("report-window-page-%d" % n)
        check(not cut, "%s: controls past the report window's client area %s: %s" % (what, shown["client"], cut))
        tree = s.info(tree["hwnd"])
        check(tree["rect"][2] - tree["rect"][0] > 50, "%s: the item tree has no room: %s" % (what, tree["rect"]))
    s.post(window["hwnd"], WM_CLOSE)
    s.wait_for("the report window to hide", lambda: not (s.info(window["hwnd"]) or {}).get("visible"), 10, 0.2)
    check_closes(s)
