"""End-to-end scenarios of the view switches and the program options: switches
toggled through their commands with their states read from the view toolbar and
their effect on the screen, the options sheet and what exit stores, and a new
project made through the wizard's set-up pages."""
from harness.helper import hex_text
from harness.session import SETTINGS_KEY, check
from harness import ids
from scenarios import (LEGEND_PANE, check_closes, check_painted, close_discarding, open_fixture, scenario,
                       wait_output)

VIEW_TOOLBAR = ids.ID_VIEW_TOOLBAR2
TB_ISBUTTONENABLED, TB_ISBUTTONCHECKED = 0x409, 0x40A
PSM_SETCURSEL = 0x465
LVIS_STATEIMAGEMASK = 0xF000
PANE_VIEW = ids.AFX_IDW_PANE_FIRST

PICK_GROUP, PICK_NAME, PICK_SUBDOMAIN_NAME = ids.ID_SWITCHES_PICK_GROUP, ids.ID_SWITCHES_PICK_NAME, ids.ID_SWITCHES_PICK_SUBDOMAIN_NAME
ARROWS, NAMES, NUMBERS, BY_MATERIAL, BY_POTENTIAL, MESH_BOUNDARIES = ids.ID_SWITCHES_BOUNDARY_ARROWS, ids.ID_SWITCHES_BOUNDARY_NAMES, ids.ID_SWITCHES_SEGMENT_NUMBERS, ids.ID_SWITCHES_COLOUR_MATERIAL, ids.ID_SWITCHES_COLOUR_POTENTIAL, ids.ID_SWITCHES_MESH_BOUNDARIES
SWITCHES = (PICK_GROUP, PICK_NAME, PICK_SUBDOMAIN_NAME, ARROWS, NAMES, NUMBERS, BY_MATERIAL, BY_POTENTIAL,
            MESH_BOUNDARIES)
OPTIONS, FILE_NEW, MESH_VIEW, FIELD_VIEW = ids.ID_OPTIONS, ids.ID_FILE_NEW, ids.ID_VIEW_MESHVIEW, ids.ID_VIEW_FIELDVIEW
RADIO_RUSSIAN, LIST_RESULTS = 3476, 3901
PROJECT_TEXT1 = 3400


def toolbar_states(s):
    """The view toolbar's switch buttons once the program is idle: 1 checked, 0 off, -1 disabled."""
    s.wait_idle()
    bar = s.control(s.main["hwnd"], ids=VIEW_TOOLBAR, cls="ToolbarWindow32")["hwnd"]
    states = {}
    for command in SWITCHES:
        enabled = s.send(bar, TB_ISBUTTONENABLED, command) != 0
        checked = s.send(bar, TB_ISBUTTONCHECKED, command) != 0
        states[command] = (1 if checked else 0) if enabled else -1
    return states


def expect_states(s, expected, what):
    """The toolbar follows on the program's next idle pass: a few reads are allowed."""
    wrong = {}

    def probe():
        got = toolbar_states(s)
        wrong.clear()
        wrong.update({c: (got[c], v) for c, v in expected.items() if got[c] != v})
        return not wrong
    try:
        s.wait_for(what, probe, 5, 0.3)
    except Exception:
        check(False, "%s: toolbar states (got, expected) %s" % (what, wrong))


def legend_visible(s):
    return any(p["visible"] for p in s.find(s.main["hwnd"], ids=LEGEND_PANE))


def fill_colour(colours):
    return max((c for c in colours if c != b"\xff\xff\xff"), key=colours.get)


def share(colours, colour):
    return colours.get(colour, 0) / float(sum(colours.values()) or 1)


def field_view_colours(s, label):
    s.wait_idle()
    view = s.wait_for("the pane view", lambda: next(iter(s.find(s.main["hwnd"], ids=PANE_VIEW, visible=True)), None),
                      10, 0.2)
    return check_painted(s.screenshot(label), view["client"], label)


@scenario(timeout=150)
def switches_toggled_from_the_toolbar_show_in_the_field_view(s):
    """The switches' states on the view toolbar follow their commands, the colour switches
    bring the legend pane and change what the field view paints."""
    open_fixture(s, "shell/coax.orx", "coax.orx")
    expect_states(s, {PICK_GROUP: 0, PICK_NAME: 0, PICK_SUBDOMAIN_NAME: 0, ARROWS: 1, NAMES: 0, NUMBERS: 0,
                      BY_MATERIAL: 0, BY_POTENTIAL: 0, MESH_BOUNDARIES: -1}, "at start")
    for command, expected, what in (
            (PICK_NAME, {PICK_GROUP: 0, PICK_NAME: 1}, "pick by name"),
            (PICK_GROUP, {PICK_GROUP: 1, PICK_NAME: 0}, "pick group"),
            (NUMBERS, {NAMES: 0, NUMBERS: 1}, "segment numbers"),
            (NAMES, {NAMES: 1, NUMBERS: 0}, "boundary names"),
            (ARROWS, {ARROWS: 0}, "arrows off")):
        s.command(command)
        expect_states(s, expected, what)

    plain = field_view_colours(s, "field-plain")
    check(not legend_visible(s), "the legend pane shows before colouring")
    s.command(BY_MATERIAL)
    expect_states(s, {BY_MATERIAL: 1, BY_POTENTIAL: 0}, "colour by material")
    s.wait_for("the legend pane", lambda: legend_visible(s), 10, 0.2)
    coloured = field_view_colours(s, "field-by-material")
    # The subdomain's fill: the commonest colour that is not the white ground.
    check(fill_colour(coloured) != fill_colour(plain) and share(coloured, fill_colour(coloured)) > 0.1,
          "colouring by material changed nothing in the field view: fill %r, before %r"
          % (fill_colour(coloured), fill_colour(plain)))
    s.command(BY_POTENTIAL)
    expect_states(s, {BY_MATERIAL: 0, BY_POTENTIAL: 1}, "colour by potential")
    s.command(BY_POTENTIAL)
    s.wait_for("the legend pane to go", lambda: not legend_visible(s), 10, 0.2)

    # In the mesh view only its own switch is offered; the field view's keep their values.
    s.command(MESH_VIEW)
    expect_states(s, {ARROWS: -1, NAMES: -1, BY_MATERIAL: -1, MESH_BOUNDARIES: 1, PICK_GROUP: 1}, "mesh view")
    s.command(MESH_BOUNDARIES)
    expect_states(s, {MESH_BOUNDARIES: 0}, "mesh boundaries off")
    s.command(FIELD_VIEW)
    expect_states(s, {NAMES: 1, ARROWS: 0, MESH_BOUNDARIES: -1}, "back in the field view")
    check_closes(s)


@scenario(timeout=120)
def options_sheet_settings_are_stored_at_exit(s):
    """Options: Russian chosen (on this system without the Cyrillic code page the message
    that it will not show), both results rows unchecked; exit stores the language and the
    switches; a cancelled sheet stores nothing new."""
    open_fixture(s, "shell/coax.orx", "coax.orx")
    s.command(OPTIONS)
    sheet = s.property_sheet()
    check(sheet["caption"] == s.string(ids.IDS_SWITCHES_OPTIONS_CAPTION), "options caption %r, not string IDS_SWITCHES_OPTIONS_CAPTION" % sheet["caption"])
    check(len(sheet["tabs"]) == 2, "the options sheet has %d pages, not 2" % len(sheet["tabs"]))
    radio = s.control(sheet["hwnd"], ids=RADIO_RUSSIAN, cls="Button")
    s.post(radio["hwnd"], 0x00F5)  # BM_CLICK, as the user's click
    s.send(sheet["hwnd"], PSM_SETCURSEL, 1, 0)
    rows = s.control(sheet["hwnd"], ids=LIST_RESULTS, cls="SysListView32")
    items = s.list_items(rows["hwnd"])
    check(len(items) == 2 and all((i["state"] & LVIS_STATEIMAGEMASK) == 0x2000 for i in items),
          "the results rows do not start checked: %s" % items)
    for row in (0, 1):
        s.request("lvstate", rows["hwnd"], row, 0x1000, LVIS_STATEIMAGEMASK)
    s.click(sheet, 1)
    s.answer_message(ids.IDS_SWITCHES_LANGUAGE_WILL_NOT_SHOW)
    s.wait_for("the options sheet to close", lambda: s.gone(sheet["hwnd"]), 10)

    # A cancelled sheet changes nothing.
    s.command(OPTIONS)
    again = s.property_sheet()
    s.click(again, 2)
    s.wait_for("the options sheet to close", lambda: s.gone(again["hwnd"]), 10)
    check_closes(s)
    settings = s.registry(SETTINGS_KEY)
    values = settings.values
    for name, expected in (("Language", 1049), ("SaveResults", 0), ("LoadResults", 0), ("SplashScreen", 0)):
        check(values.get(name) == expected, "%s after exit is %r, not %r" % (name, values.get(name), expected))


@scenario(timeout=120)
def new_project_through_the_wizards_set_up_pages(s):
    """File New: the project page takes a text, Finish makes the new project; the next
    wizard starts from what the last one finished with."""
    _, (opened, _) = open_fixture(s, "shell/coax.orx", "coax.orx")
    s.command(FILE_NEW)
    sheet = s.property_sheet()
    edit = s.control(sheet["hwnd"], ids=PROJECT_TEXT1, cls="Edit")
    s.request("settext", edit["hwnd"], hex_text("Cable joint"))
    s.finish_wizard(sheet)
    wait_output(s, ids.IDS_NEW_PROJECT, icon=1, after=opened + 1)
    s.wait_for("a caption without the opened project", lambda: "coax" not in s.caption(), 10)

    s.command(FILE_NEW)
    second = s.property_sheet()
    edit = s.control(second["hwnd"], ids=PROJECT_TEXT1, cls="Edit")
    check(s.text(edit["hwnd"]) == "Cable joint",
          "the wizard did not keep the last project's text: %r" % s.text(edit["hwnd"]))
    s.click(second, 2)
    s.wait_for("the wizard to close", lambda: s.gone(second["hwnd"]), 10)
    check(close_discarding(s), "closing did not ask about the new project")
