"""End-to-end scenarios of the document's DXF import: drawings written by an independent
writer (ezdxf) made into a new project from the File menu, a damaged drawing refused with
the open project kept, and the imported geometry read back through the DXF export."""
import io

from harness.prefix import WORK_FOLDER
from scenarios import (TREE_PANE, check, close_discarding, find_tree_item, open_fixture, output_lines, scenario,
                       wait_output)

IMPORT_DXF, EXPORT_DXF = 32172, 32015
IDS_DXF_IMPORT_TITLE = 63471
IDCANCEL = 2


def _drawing_bytes(build):
    import ezdxf
    doc = ezdxf.new("R2000")
    build(doc.modelspace())
    stream = io.StringIO()
    doc.write(stream)
    return stream.getvalue().encode("ascii")


def _rectangle_with_hole(msp):
    msp.add_lwpolyline([(0, 0), (4, 0), (4, 2), (0, 2)], close=True)
    msp.add_circle((2, 1), 0.5)
    msp.add_text("not geometry", dxfattribs={"insert": (1, 1)})


def _import(s, windows_path):
    s.command(IMPORT_DXF)
    dialog = s.file_dialog()
    check(dialog["caption"] == s.string(IDS_DXF_IMPORT_TITLE),
          "import dialog title %r, not string %d" % (dialog["caption"], IDS_DXF_IMPORT_TITLE))
    s.fill_file_dialog(windows_path)


def _tree(s):
    return s.tree_items(s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"])


@scenario(timeout=180)
def dxf_import_makes_a_new_project(s):
    """A damaged drawing: 63009 then the ENTITIES message, the coax stays. A good drawing:
    63001 and 63012, a new untitled project whose exported geometry ezdxf reads back."""
    import ezdxf
    path, _ = open_fixture(s)
    original = s.read_file(path)

    good = _drawing_bytes(_rectangle_with_hole)
    # Cut inside the ENTITIES section: its entities are not ended.
    cut = good.index(b"ENTITIES")
    cut = good.index(b"CIRCLE", cut)
    damaged = s.put_file("damaged.dxf", good[:cut + 20])
    count = len(output_lines(s))
    _import(s, damaged)
    failed, _ = wait_output(s, 63009, icon=11, after=count)
    s.answer_message(63006, 1)
    lines = output_lines(s)[count:]
    check(not any(line[2] == s.string(63001) for line in lines), "a damaged drawing was reported read")
    check(s.caption().startswith("coax.orx"), "after the damaged import the caption is %r" % s.caption())
    check(find_tree_item(_tree(s), "HV"), "after the damaged import the tree lost boundary HV")
    check(s.read_file(path) == original, "the open project's file changed")

    drawing = s.put_file("plate.dxf", good)
    count = len(output_lines(s))
    _import(s, drawing)
    read, _ = wait_output(s, 63001, icon=10, after=count)
    applied, _ = wait_output(s, 63012, icon=10, after=read)
    s.wait_for("an untitled caption", lambda: not (s.caption() or "").startswith("coax"), 10, 0.2)
    check(not find_tree_item(_tree(s), "HV"), "the imported project still lists the coax's boundary HV")
    check(s.read_file(path) == original, "the import changed the old project's file")
    check(s.read_file(drawing) == good, "the import changed the drawing")

    s.command(EXPORT_DXF)
    dialog = s.file_dialog()
    check(s.text(dialog["name"]["hwnd"]) == "geometry.dxf",
          "an untitled project's export proposes %r" % s.text(dialog["name"]["hwnd"]))
    target = WORK_FOLDER + "\\exported.dxf"
    s.fill_file_dialog(target)
    s.wait_for("the exported file", lambda: _readable(s, target), 15, 0.3)
    entities = list(ezdxf.readfile(s.work_path("exported.dxf")).modelspace())
    lines = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
                   for e in entities if e.dxftype() == "LINE")
    check(len(lines) == 4, "the exported rectangle has %d lines: %s" % (len(lines), lines))
    xs = {v for line in lines for v in (line[0], line[2])}
    ys = {v for line in lines for v in (line[1], line[3])}
    check(xs == {0.0, 4.0} and ys == {0.0, 2.0}, "the exported lines %s are not the 4 x 2 rectangle" % lines)
    arcs = [e for e in entities if e.dxftype() in ("ARC", "CIRCLE")]
    check(arcs and all(abs(a.dxf.radius - 0.5) < 1e-9 and abs(a.dxf.center.x - 2) < 1e-9
                       and abs(a.dxf.center.y - 1) < 1e-9 for a in arcs),
          "the exported hole is not the circle of radius 0.5 about (2, 1): %s"
          % [(a.dxftype(), a.dxf.center, a.dxf.radius) for a in arcs])

    # The new project is unsaved: another import asks first, and Cancel keeps it.
    s.command(IMPORT_DXF)
    box = s.message_box()
    check(IDCANCEL in box["buttons"], "the save question has no Cancel: %s" % sorted(box["buttons"]))
    s.click(box, IDCANCEL)
    s.wait_for("the question to close", lambda: s.gone(box["hwnd"]), 10)
    s.wait_idle()
    check(not s.dialogs(), "after Cancel a dialog is open: %s" % [d["text"] for d in s.dialogs()])
    check(close_discarding(s), "closing the imported project did not ask about saving it")


def _entities_marks_lost(good):
    """The drawing with the ENTITIES section's end mark, then with its start mark, taken out."""
    start = good.index(b"  0\nSECTION\n  2\nENTITIES\n")
    end = good.index(b"  0\nENDSEC\n", start)
    no_end = good[:end] + good[end + len(b"  0\nENDSEC\n"):]
    no_start = good[:start] + good[start + len(b"  0\nSECTION\n"):]
    return (("no-endsec.dxf", no_end), ("no-section.dxf", no_start))


@scenario(timeout=180)
def dxf_import_of_entities_without_their_marks_is_refused(s):
    """A drawing whose ENTITIES section lost its ENDSEC or its SECTION is damaged: 63009 then
    the ENTITIES message, no drawing read, the coax stays."""
    path, _ = open_fixture(s)
    original = s.read_file(path)
    for name, data in _entities_marks_lost(_drawing_bytes(_rectangle_with_hole)):
        drawing = s.put_file(name, data)
        count = len(output_lines(s))
        _import(s, drawing)
        wait_output(s, 63009, icon=11, after=count)
        s.answer_message(63006, 1)
        lines = output_lines(s)[count:]
        check(not any(line[2] == s.string(63001) for line in lines), "%s was reported read" % name)
        check(s.caption().startswith("coax.orx"), "after %s the caption is %r" % (name, s.caption()))
        check(find_tree_item(_tree(s), "HV"), "after %s the tree lost boundary HV" % name)
        check(s.read_file(drawing) == data, "importing changed %s" % name)
    check(s.read_file(path) == original, "the open project's file changed")
    close_discarding(s)


def _readable(s, windows_path):
    try:
        return s.read_file(windows_path) or None
    except (OSError, IOError):
        return None


@scenario(language="RUS", timeout=120)
def framework_prompts_in_russian(s):
    """In the Russian interface the save question is Russian: an unsaved import asks 61699
    with the title before another import; the library's file prompts 61696-61698 are Russian."""
    from harness.prefix import PROGRAM_FOLDER
    library = PROGRAM_FOLDER + "\\PellwickResRUS.dll"
    expected = {61696: "Недопустимое имя файла.", 61697: "Не удалось открыть документ.",
                61698: "Не удалось сохранить документ."}
    for string_id, text in expected.items():
        check(s.string(string_id, library) == text, "%d is %r" % (string_id, s.string(string_id, library)))
    open_fixture(s)
    drawing = s.put_file("plate.dxf", _drawing_bytes(_rectangle_with_hole))
    _import(s, drawing)
    wait_output(s, 63012, icon=10)
    s.command(IMPORT_DXF)
    title = s.caption().split(" - ")[0]
    box = s.answer_message(None, IDCANCEL, text=s.string(61699, library).replace("%1", title))
    check(box["text"].startswith("Сохранить изменения в "), "the save question is %r" % box["text"])
    close_discarding(s)
