"""End-to-end scenarios of the document's DXF import: drawings written by an independent
writer (ezdxf) made into a new project from the File menu through the new-project wizard,
a damaged drawing refused with the open project kept, the wizard's task, units and analysis
settings taken by the new project, Cancel in the wizard changing nothing, and the imported
geometry read back through the DXF export."""
import io

from harness.prefix import WORK_FOLDER
from harness.session import WM_COMMAND
from harness import ids
from scenarios import (TREE_PANE, check, close_discarding, find_tree_item, open_fixture, output_lines, scenario,
                       wait_output)

IMPORT_DXF, EXPORT_DXF, PROJECT_PROPERTIES = ids.ID_FILE_IMPORT_DXF, ids.ID_DXF_EXPORT, ids.ID_PROJECT_PROPERTIES
IDS_DXF_IMPORT_TITLE, IDS_WIZARD_CAPTION = ids.IDS_DXF_IMPORT_TITLE, ids.IDS_WIZARD_CAPTION
IDOK, IDCANCEL = 1, 2
ID_WIZNEXT, ID_WIZFINISH = ids.ID_WIZNEXT, ids.ID_WIZFINISH
TASK_TYPE, UNITS_LENGTH = 3462, 3291
GEOMETRY_TOLERANCE, GEOMETRY_SPLIT, GEOMETRY_REMOVE = 3621, 3622, 3623
PLANE, METRES = 0, 3
CB_SETCURSEL, CB_GETCURSEL, CBN_SELCHANGE, BM_GETCHECK = 0x014E, 0x0147, 1, 0x00F0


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


def _import(s, windows_path, wizard=None):
    """File, Import DXF: the drawing chosen in the file dialog, then the new-project wizard,
    finished as it stands or driven by `wizard` (given the session and the sheet)."""
    s.command(IMPORT_DXF)
    dialog = s.file_dialog()
    check(dialog["caption"] == s.string(IDS_DXF_IMPORT_TITLE),
          "import dialog title %r, not string %d" % (dialog["caption"], IDS_DXF_IMPORT_TITLE))
    s.fill_file_dialog(windows_path)
    sheet = s.property_sheet()
    check(sheet["caption"] == s.string(IDS_WIZARD_CAPTION),
          "the import's wizard is %r, not string %d" % (sheet["caption"], IDS_WIZARD_CAPTION))
    check(len(sheet["tabs"]) == 4, "the import's wizard has %d pages, not 4" % len(sheet["tabs"]))
    if wizard:
        wizard(s, sheet)
    else:
        s.finish_wizard(sheet)


def _page_control(s, sheet, control_id):
    """A control of the wizard's visible page, and that page."""
    def probe():
        for page in s.children(sheet["hwnd"]):
            if page["class"] == "#32770" and page["visible"]:
                found = s.find(page["hwnd"], ids=control_id)
                if found:
                    return page, found[0]
        return None
    return s.wait_for("control %d on the wizard's page" % control_id, probe, 10, 0.2)


def _choose(s, sheet, control_id, index):
    """A combo box item chosen as a user does: the selection, then the page told of it."""
    page, combo = _page_control(s, sheet, control_id)
    s.send(combo["hwnd"], CB_SETCURSEL, index)
    s.post(page["hwnd"], WM_COMMAND, (CBN_SELCHANGE << 16) | control_id, combo["hwnd"])
    s.wait_for("item %d in combo %d" % (index, control_id), lambda: s.send(combo["hwnd"], CB_GETCURSEL) == index,
               10, 0.2)


def _next(s, sheet, control_id):
    """Next, until the page holding the control shows."""
    s.click(sheet, ID_WIZNEXT)
    return _page_control(s, sheet, control_id)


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
    failed, _ = wait_output(s, ids.IDS_DXF_IMPORT_FAILED, icon=11, after=count)
    s.answer_message(ids.IDS_DXF_ENTITIES_FAILED, 1)
    lines = output_lines(s)[count:]
    check(not any(line[2] == s.string(ids.IDS_DXF_IMPORT_READ) for line in lines), "a damaged drawing was reported read")
    check(s.caption().startswith("coax.orx"), "after the damaged import the caption is %r" % s.caption())
    check(find_tree_item(_tree(s), "HV"), "after the damaged import the tree lost boundary HV")
    check(s.read_file(path) == original, "the open project's file changed")

    drawing = s.put_file("plate.dxf", good)
    count = len(output_lines(s))
    _import(s, drawing)
    read, _ = wait_output(s, ids.IDS_DXF_IMPORT_READ, icon=10, after=count)
    applied, _ = wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, after=read)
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


def _exported_lines(s, name):
    """The project's geometry written by File, Export DXF and read back by ezdxf: its lines'
    end points, sorted, and its arcs and circles."""
    import ezdxf
    s.command(EXPORT_DXF)
    s.file_dialog()
    target = WORK_FOLDER + "\\" + name
    s.fill_file_dialog(target)
    s.wait_for("the exported file", lambda: _readable(s, target), 15, 0.3)
    entities = list(ezdxf.readfile(s.work_path(name)).modelspace())
    lines = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
                   for e in entities if e.dxftype() == "LINE")
    return lines, [e for e in entities if e.dxftype() in ("ARC", "CIRCLE")]


def _plate_in_metres(msp):
    """A 3 x 2 plate with its corner at (10, 20) and a line dangling from one corner."""
    msp.add_lwpolyline([(10, 20), (13, 20), (13, 22), (10, 22)], close=True)
    msp.add_line((13, 22), (15, 25))


@scenario(timeout=180)
def dxf_import_wizard_sets_up_the_new_project(s):
    """The import's wizard: plane task and metres chosen, the analysis page offering the
    import's settings (both switches on), Finish: the new project is plane, in metres, and
    its geometry is the drawing's numbers, the dangling line removed."""
    open_fixture(s)
    drawing = s.put_file("plate.dxf", _drawing_bytes(_plate_in_metres))
    offered = {}

    def wizard(s, sheet):
        _next(s, sheet, TASK_TYPE)
        _choose(s, sheet, TASK_TYPE, PLANE)
        _next(s, sheet, UNITS_LENGTH)
        _choose(s, sheet, UNITS_LENGTH, METRES)
        page, tolerance = _next(s, sheet, GEOMETRY_TOLERANCE)
        s.wait_idle()
        s.screenshot("import-wizard-analysis-page")
        offered["tolerance"] = s.text(tolerance["hwnd"])
        for control_id in (GEOMETRY_SPLIT, GEOMETRY_REMOVE):
            offered[control_id] = s.send(s.find(page["hwnd"], ids=control_id)[0]["hwnd"], BM_GETCHECK)
        s.finish_wizard(sheet)

    count = len(output_lines(s))
    _import(s, drawing, wizard)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10, after=count, timeout=30)
    check(offered == {"tolerance": "0.001", GEOMETRY_SPLIT: 1, GEOMETRY_REMOVE: 1},
          "the analysis page offered %s, not the import's settings" % offered)
    s.wait_for("an untitled caption", lambda: not (s.caption() or "").startswith("coax"), 10, 0.2)

    lines, arcs = _exported_lines(s, "plate-out.dxf")
    check(not arcs, "the plate came back with arcs: %s" % arcs)
    ends = {tuple(sorted((line[:2], line[2:]))) for line in lines}
    check(len(lines) == 4 and ends == {((10.0, 20.0), (13.0, 20.0)), ((13.0, 20.0), (13.0, 22.0)),
                                       ((10.0, 22.0), (13.0, 22.0)), ((10.0, 20.0), (10.0, 22.0))},
          "the imported geometry is not the drawing's plate in its numbers: %s" % lines)

    # The project's own pages show what the wizard chose.
    s.command(PROJECT_PROPERTIES)
    sheet = s.property_sheet()
    chosen = {}
    for index in range(len(sheet["tabs"])):
        s.send(sheet["hwnd"], 0x0465, index, 0)
        for control_id in (TASK_TYPE, UNITS_LENGTH):
            found = s.find(sheet["hwnd"], ids=control_id, visible=True)
            if found:
                chosen[control_id] = s.send(found[0]["hwnd"], CB_GETCURSEL)
    s.click(sheet, IDCANCEL)
    s.wait_for("the project sheet to close", lambda: s.gone(sheet["hwnd"]), 10)
    check(chosen == {TASK_TYPE: PLANE, UNITS_LENGTH: METRES},
          "the new project's task and length unit are %s, not plane and metres" % chosen)
    check(close_discarding(s), "closing the imported project did not ask about saving it")


@scenario(timeout=120)
def dxf_import_wizard_cancel_keeps_the_project(s):
    """Cancel in the import's wizard, after choosing another task: the coax stays open,
    unchanged on disk, nothing is read."""
    path, _ = open_fixture(s)
    original = s.read_file(path)
    drawing = s.put_file("plate.dxf", _drawing_bytes(_plate_in_metres))

    def cancel(s, sheet):
        _next(s, sheet, TASK_TYPE)
        _choose(s, sheet, TASK_TYPE, PLANE)
        s.click(sheet, IDCANCEL)
        s.wait_for("the wizard to close", lambda: s.gone(sheet["hwnd"]), 10)

    count = len(output_lines(s))
    _import(s, drawing, cancel)
    s.wait_idle()
    lines = output_lines(s)[count:]
    check(not any(line[2] in (s.string(ids.IDS_DXF_IMPORT_READ), s.string(ids.IDS_GEOMETRY_APPLIED), s.string(ids.IDS_NEW_PROJECT)) for line in lines),
          "Cancel in the wizard still imported: %s" % [line[2] for line in lines])
    check(s.caption().startswith("coax.orx"), "after Cancel the caption is %r" % s.caption())
    check(find_tree_item(_tree(s), "HV"), "after Cancel the tree lost boundary HV")
    check(not s.dialogs(), "after Cancel a dialog is open: %s" % [d["text"] for d in s.dialogs()])
    check(s.read_file(path) == original, "the open project's file changed")
    check(not close_discarding(s), "closing the untouched coax asked about saving it")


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
        wait_output(s, ids.IDS_DXF_IMPORT_FAILED, icon=11, after=count)
        s.answer_message(ids.IDS_DXF_ENTITIES_FAILED, 1)
        lines = output_lines(s)[count:]
        check(not any(line[2] == s.string(ids.IDS_DXF_IMPORT_READ) for line in lines), "%s was reported read" % name)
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
    expected = {ids.AFX_IDP_INVALID_FILENAME: "Недопустимое имя файла.", ids.AFX_IDP_FAILED_TO_OPEN_DOC: "Не удалось открыть документ.",
                ids.AFX_IDP_FAILED_TO_SAVE_DOC: "Не удалось сохранить документ."}
    for string_id, text in expected.items():
        check(s.string(string_id, library) == text, "%d is %r" % (string_id, s.string(string_id, library)))
    open_fixture(s)
    drawing = s.put_file("plate.dxf", _drawing_bytes(_rectangle_with_hole))
    _import(s, drawing)
    wait_output(s, ids.IDS_GEOMETRY_APPLIED, icon=10)
    s.command(IMPORT_DXF)
    title = s.caption().split(" - ")[0]
    box = s.answer_message(None, IDCANCEL, text=s.string(ids.AFX_IDP_ASK_TO_SAVE, library).replace("%1", title))
    check(box["text"].startswith("Сохранить изменения в "), "the save question is %r" % box["text"])
    close_discarding(s)
