"""End-to-end scenario of a selection in the field view: a circle imported from DXF as two
half circles, one half clicked with the mouse; the screen shows the red of the selection
on that half's side of the circle only."""
from scenarios import check, close_discarding, scenario, start_with
from scenarios_views import _arc, _box_of, _drawn_as_field_view, pane_view

FILL, RED = (230, 230, 230), (255, 0, 0)


def red_by_side(image, rect, centre_y, margin):
    """Red pixels above and below the circle's centre row, leaving out a band around it
    where the two halves' shared end points lie."""
    above = below = 0
    for y in range(rect[1], rect[3]):
        for x in range(rect[0], rect[2]):
            if tuple(image.pixel(x, y)) == RED:
                above += y < centre_y - margin
                below += y > centre_y + margin
    return above, below


@scenario(timeout=240)
def field_view_highlights_the_selected_half_circle_on_its_own_side(s):
    """Clicking the upper half circle colours the circle's upper side red and nothing below
    it; clicking the lower half then moves the red to the lower side only."""
    start_with(s)
    view, image = _drawn_as_field_view(s, [_arc(0.0, 0.0, 2.0, 0.0, 180.0), _arc(0.0, 0.0, 2.0, 180.0, 360.0)],
                                       "two-half-circles")
    client = view["client"]
    f = _box_of(image, client, FILL)
    check(f is not None, "the field view shows no filled disk")
    cx, cy = (f[0] + f[2]) // 2, (f[1] + f[3]) // 2
    radius = (f[3] - f[1] + 1) // 2
    area = (max(client[0], cx - radius - 12), max(client[1], cy - radius - 12),
            min(client[2], cx + radius + 12), min(client[3], cy + radius + 12))
    check(red_by_side(image, area, cy, 6) == (0, 0), "the field view shows red before any selection")
    for name, y in (("upper", f[1] - 1), ("lower", f[3] + 1)):
        s.pointer(cx, y, 1)  # a click on the half circle's middle point
        s.wait_idle()

        def sides():
            red = red_by_side(s.screenshot("selected-%s" % name), area, cy, 6)
            return red if name == "upper" else red[::-1]
        try:
            s.wait_for("the selection's red on the %s side" % name, lambda: sides()[0] > radius, 10, 0.3)
        except Exception:
            check(False, "the selected %s half circle shows only %d red pixels on its side" % (name, sides()[0]))
        s.wait_idle()
        other = sides()[1]
        check(other == 0, "selecting the %s half circle colours %d pixels red on the other side" % (name, other))
    check(close_discarding(s), "closing the new project did not ask about saving it")
