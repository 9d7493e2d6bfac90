"""End-to-end scenario of the geometry editor's picture on the screen: the coaxial project taken
into the editor view shows its drawing on the editor's white background, and a rectangle drawn
there with the mouse appears on the screen where it was drawn."""
from harness import screen
from harness.session import WM_CLOSE
from harness import ids
from scenarios import BLACK, check, check_painted, open_fixture, scenario, wait_output
from scenarios_geometry import DRAW_RECT, EDIT_GEOMETRY, IDYES, ZOOM_TO_WINDOW, click, pane_view

WHITE, GREY = b"\xff\xff\xff", b"\x80\x80\x80"
CLOSE_WHILE_EDITING = ids.IDS_CLOSE_EDITING


def share(colours, rgb):
    return colours.get(rgb, 0) / float(sum(colours.values()) or 1)


def area_colours(s, view, area):
    """The colours the screen shows now over a part of the view given in client pixels."""
    left, top = view["client"][:2]
    x0, y0, x1, y1 = area
    return screen.grab(s.display.name).colours(left + x0, top + y0, left + x1, top + y1)


@scenario(timeout=150)
def editor_view_shows_its_drawing_on_the_screen(s):
    """Edit the coax: the view is white with the grey circles, not black; a drawn rectangle shows up."""
    open_fixture(s, "shell/coax.orx", "coax.orx")
    s.command(EDIT_GEOMETRY)  # nothing to remove: no question
    wait_output(s, ids.IDS_GEOMETRY_EDITING, icon=4)
    s.wait_idle()
    view = pane_view(s)
    s.command(ZOOM_TO_WINDOW)
    s.wait_idle()
    colours = check_painted(s.screenshot("editor-screen"), view["client"], "the editor view")
    check(share(colours, BLACK) < 0.05, "the editor view is %.0f%% black on the screen" % (100 * share(colours, BLACK)))
    check(share(colours, WHITE) > 0.5, "the editor view's white background covers only %.0f%% of it"
          % (100 * share(colours, WHITE)))
    check(colours.get(GREY, 0) > 200, "the editor view shows no grey drawing: %d grey pixels" % colours.get(GREY, 0))

    # A rectangle left of the circles, inside the axes frame: its lines appear on the screen there.
    left, top, right, bottom = view["client"]
    width, height = right - left, bottom - top
    x0, y0 = width // 10, height // 8
    x1, y1 = width // 2 - height * 9 // 20, height // 3
    check(x1 - x0 > 40, "the view is too narrow beside the circles: %dx%d" % (width, height))
    area = (x0 - 20, y0 - 20, x1 + 20, y1 + 20)
    before = area_colours(s, view, area).get(GREY, 0)
    s.command(DRAW_RECT)
    s.wait_idle()
    click(s, view, x0, y0)
    click(s, view, x1, y1)
    # The program may still be painting when it reports idle: the screen is watched for a while.
    try:
        s.wait_for("the rectangle on the screen", lambda: area_colours(s, view, area).get(GREY, 0) > before + 50,
                   10, 0.2)
    finally:
        s.screenshot("editor-screen-with-rectangle")
    after = area_colours(s, view, area)
    check(after.get(BLACK, 0) < sum(after.values()) * 0.05, "the rectangle's area turned black on the screen")
    # Closing while editing asks first; Yes ends the program without applying the drawing.
    s.post(s.main["hwnd"], WM_CLOSE)
    s.answer_message(CLOSE_WHILE_EDITING, IDYES)
    check(s.wait_exit(30) == 0, "exit code is not 0")
