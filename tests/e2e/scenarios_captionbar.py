"""End-to-end scenario of the caption bar's hint as the screen shows it, in both languages:
the hint's text lies whole inside the bar, clear of the bar's bitmap, found by their pixels."""
import os
from harness import ids

from PIL import Image

from scenarios import check, check_closes, open_fixture, scenario

CAPTION_BAR, CAPTION_HINT = ids.ID_VIEW_CAPTIONBAR, ids.IDS_CAPTION_HINT
BITMAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "res", "caption.bmp")
TRANSPARENT = (255, 0, 255)


def find_bitmap(image, client, picture):
    """Where the bar shows its bitmap: the place in the bar's right part at which every opaque
    pixel of the picture is on the screen."""
    width, height = picture.size
    opaque = [(x, y, picture.getpixel((x, y))) for y in range(height) for x in range(width)
              if picture.getpixel((x, y)) != TRANSPARENT]
    left, top, right, bottom = client
    for y0 in range(top, bottom - height + 1):
        for x0 in range(right - width, max(left, right - 3 * width) - 1, -1):
            if all(tuple(image.pixel(x0 + x, y0 + y)) == rgb for x, y, rgb in opaque):
                return x0, y0, x0 + width, y0 + height
    return None


@scenario(both_languages=True)
def caption_bar_hint_lies_clear_of_its_bitmap(s):
    open_fixture(s)
    hint = s.string(CAPTION_HINT)
    bar = s.wait_for("the caption bar's hint %r" % hint,
                     lambda: next(iter(w for w in s.find(s.main["hwnd"], ids=CAPTION_BAR) if w["text"] == hint), None),
                     10, 0.3)
    s.wait_idle()
    image = s.screenshot("caption-bar")
    left, top, right, bottom = bar["client"]
    colours = image.colours(left, top, right, bottom, step=1)
    face = max(colours, key=colours.get)
    picture = Image.open(BITMAP).convert("RGB")
    bitmap = find_bitmap(image, bar["client"], picture)
    check(bitmap is not None, "the caption bar %s does not show its %dx%d bitmap whole at its right end"
          % (bar["client"], picture.size[0], picture.size[1]))
    # The text: every pixel other than the face colour left of the bitmap's place.
    ink = [(x, y) for y in range(top, bottom) for x in range(left, bitmap[0])
           if bytes(image.pixel(x, y)) != face]
    check(ink, "the caption bar shows no text left of its bitmap")
    x0, x1 = min(x for x, _ in ink), max(x for x, _ in ink)
    y0, y1 = min(y for _, y in ink), max(y for _, y in ink)
    check(x0 > left and y0 > top and y1 < bottom - 1, "the hint's text %s touches the bar's edges %s"
          % ((x0, y0, x1, y1), bar["client"]))
    check(x1 < bitmap[0] - 1, "the hint's text ends at x %d, on the bitmap at %s" % (x1, bitmap))
    # Whole, not cut short or ended by an ellipsis: its ink as wide as the text drawn unclipped.
    _, _, whole = s.text_extent(hint)
    check(x1 - x0 + 1 == whole, "the hint's text is %d pixels wide on the screen, %d drawn whole: %r is clipped"
          % (x1 - x0 + 1, whole, hint))
    check_closes(s)
