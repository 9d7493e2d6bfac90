"""End-to-end scenarios of the program's views: the coaxial fixture shown in the
field view, meshed and shown in the mesh view, solved, and a figure saved as PNG and read back."""
import io

from PIL import Image

from harness.prefix import WORK_FOLDER
from scenarios import check, check_painted, open_fixture, scenario, wait_output

PANE_VIEW = 59648
BUILD_MESH, SOLVE, SAVE_FIGURE = 32054, 32013, 32150


def pane_view(s):
    """The frame's visible pane view."""
    return s.wait_for("the pane view", lambda: next(iter(s.find(s.main["hwnd"], ids=PANE_VIEW, visible=True)), None),
                      10, 0.2)


def view_colours(s, label):
    """The colours the pane view shows on the screen, once the program is idle."""
    s.wait_idle()
    view = pane_view(s)
    image = s.screenshot(label)
    return check_painted(image, view["client"], label)


def share(colours, rgb):
    total = sum(colours.values())
    return colours.get(bytes(rgb), 0) / float(total or 1)


def read_png(data):
    """Width, height and the RGB rows of an 8-bit RGB PNG without interlace, read by PIL."""
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file")
    check(data[24:26] == b"\x08\x02", "not an 8-bit RGB PNG: depth %d, colour type %d" % (data[24], data[25]))
    image = Image.open(io.BytesIO(data))
    image.load()
    check(image.mode == "RGB" and not image.info.get("interlace"),
          "unexpected PNG form: mode %s, %r" % (image.mode, image.info))
    width, height = image.size
    pixels = image.tobytes()
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


@scenario(timeout=180)
def views_show_the_coax_line_from_model_to_mesh(s):
    """Field view, mesh, mesh view and solve, each view painted on the screen."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    field = view_colours(s, "field-view")
    # A subdomain filled in light grey, the boundaries of fixed values in blue or violet.
    check(share(field, (230, 230, 230)) > 0.1, "the field view shows no filled subdomain")
    check(field.get(bytes((0, 0, 255)), 0) + field.get(bytes((204, 128, 255)), 0) > 100,
          "the field view shows no boundary of a fixed value")
    s.command(BUILD_MESH)
    wait_output(s, 63000, timeout=60)
    mesh = view_colours(s, "mesh-view")
    check(mesh.get(bytes((140, 140, 140)), 0) > 500, "the mesh view shows no mesh edges")
    check(mesh.get(bytes((51, 51, 51)), 0) > 100, "the mesh view shows no outlines")
    s.command(SOLVE)
    wait_output(s, 63086, timeout=120)
    solved = view_colours(s, "after-solve")
    check(solved.get(bytes((140, 140, 140)), 0) > 500, "the mesh view is not painted after the solve")


@scenario(timeout=120)
def views_save_the_field_view_as_png(s):
    """The save-figure command writes a PNG of the view's client size with its colours."""
    open_fixture(s)
    view_colours(s, "field-view")
    client = pane_view(s)["client"]
    s.command(SAVE_FIGURE)
    path = WORK_FOLDER + "\\figure.png"
    s.fill_file_dialog(path)
    data = s.wait_for("the figure file", lambda: _read(s, path), 20, 0.3)
    width, height, rows = read_png(data)
    check((width, height) == (client[2] - client[0], client[3] - client[1]),
          "the figure is %dx%d, the view %s" % (width, height, client))
    colours = {}
    for row in rows:
        for i in range(0, len(row), 3):
            colours[row[i:i + 3]] = colours.get(row[i:i + 3], 0) + 1
    check(share(colours, (230, 230, 230)) > 0.2, "the figure shows no filled subdomain")
    check(colours.get(bytes((204, 128, 255)), 0) > 100, "the figure shows no violet boundary")
    # Captured figures have white margins.
    check(rows[0][:3] == b"\xff\xff\xff", "the figure's margin is not white: %r" % rows[0][:3])


def _read(s, path):
    try:
        data = s.read_file(path)
    except OSError:
        return None
    return data if len(data) > 8 else None
