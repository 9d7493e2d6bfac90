"""End-to-end scenarios of a view's picture: Save Picture of the File menu writes the field
view as a bitmap of the view's size whose pixels are the ones on the screen, and Copy
Picture of the Edit menu puts a bitmap on the clipboard."""
import struct

from harness.prefix import WORK_FOLDER
from harness import ids
from scenarios import check, check_closes, open_fixture, scenario

COPY_PICTURE, SAVE_PICTURE = ids.ID_VIEWS_COPY_FIGURE, ids.ID_VIEWS_SAVE_FIGURE
IDS_VIEWS_FIGURE_TITLE = ids.IDS_SOLVE_LEGEND_SAVE_TITLE
PANE_VIEW = ids.AFX_IDW_PANE_FIRST
CF_BITMAP = 2


def _bmp_pixels(data):
    """Width, height and the rows (top first) of (r, g, b) of a 24- or 32-bit bitmap file."""
    check(data[:2] == b"BM", "the picture is not a bitmap file: %r" % data[:8])
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    check(bits in (24, 32), "a %d-bit bitmap" % bits)
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for row in range(abs(height)):
        start = offset + row * stride
        rows.append([tuple(data[start + x * step + 2 - i] for i in range(3)) for x in range(width)])
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


@scenario(timeout=120)
def view_picture_saved_and_copied_from_the_menus(s):
    open_fixture(s)
    view = s.wait_for("the field view", lambda: next(iter(s.find(s.main["hwnd"], ids=PANE_VIEW, visible=True)),
                                                      None), 15, 0.2)
    s.wait_idle()
    s.command(SAVE_PICTURE)
    dialog = s.file_dialog()
    check(dialog["caption"] == s.string(IDS_VIEWS_FIGURE_TITLE),
          "save picture dialog title %r, not string %d" % (dialog["caption"], IDS_VIEWS_FIGURE_TITLE))
    target = WORK_FOLDER + "\\field.bmp"
    s.fill_file_dialog(target)
    data = s.wait_for("field.bmp", lambda: _read(s, target), 15, 0.3)
    width, height, rows = _bmp_pixels(data)
    left, top, right, bottom = view["client"]
    check((width, height) == (right - left, bottom - top),
          "the picture is %dx%d, the view %dx%d" % (width, height, right - left, bottom - top))
    colours = {}
    for row in rows:
        for pixel in row:
            colours[pixel] = colours.get(pixel, 0) + 1
    check(len(colours) >= 3, "the picture shows %d colour(s)" % len(colours))
    # The picture's most frequent colour is the view's ground on the screen too.
    ground = max(colours, key=colours.get)
    image = s.screenshot("field-view")
    screen = image.colours(left, top, right, bottom, step=2)
    screen_ground = max(screen, key=screen.get)
    check(bytes(ground) == screen_ground, "the picture's ground %r is not the screen's %r" % (ground, screen_ground))

    s.clear_clipboard()
    s.command(COPY_PICTURE)
    s.wait_for("a bitmap on the clipboard",
               lambda: str(CF_BITMAP) in [str(f) for f in s.request("clipboard").get("formats", [])], 15, 0.3)
    check_closes(s)


def _read(s, windows_path):
    try:
        return s.read_file(windows_path) or None
    except (OSError, IOError):
        return None
