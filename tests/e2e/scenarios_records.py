"""End-to-end scenarios of the record commands: on an opened project a named boundary
condition and a material are assigned through their sheets and seen in the tree and
in the saved project."""
from harness.session import TVGN_CARET, TVM_SELECTITEM, WM_COMMAND, check
from harness import ids
from scenarios import TREE_PANE, close_discarding, find_tree_item, open_fixture, output_lines, scenario, wait_output

EDIT_SELECTION, NEW_MATERIAL, DELETE_RECORD, SOLVE, FILE_SAVE = ids.ID_VIEWS_EDIT_SELECTION, ids.ID_TREE_NEW_MATERIAL, ids.ID_TREE_DELETE, ids.ID_SOLVE, ids.ID_FILE_SAVE
BM_CLICK, CB_SETCURSEL, CB_GETCOUNT, CBN_SELCHANGE = 0x00F5, 0x014E, 0x0146, 1
IDOK = 1
# The boundary page: name, "Given potential", value.
BOUND_LABEL, BOUND_GIVEN, BOUND_VALUE = 3211, 3216, 3217
# The material dialog: name, relative permittivity.
MATERIAL_NAME, MATERIAL_EPS = 3341, 3340
# The subdomain page's material list.
SUBDOMAIN_MATERIAL = 3442


def tree_hwnd(s):
    return s.pane_control(TREE_PANE, "SysTreeView32")["hwnd"]


def select_leaf(s, text, parent_text=None):
    """Selects a tree item as a click would; the tree tells the program."""
    tree = tree_hwnd(s)
    item = s.wait_for("tree item %r" % text, lambda: find_tree_item(s.tree_items(tree), text, parent_text), 10)
    s.send(tree, TVM_SELECTITEM, TVGN_CARET, item["item"])
    return item


def leaf(s, text, parent_text):
    return find_tree_item(s.tree_items(tree_hwnd(s)), text, parent_text)


def tree_pane(s):
    return s.find(s.main["hwnd"], ids=TREE_PANE)[0]["hwnd"]


def sheet_page(s, sheet):
    """The sheet's visible page: its child dialog."""
    return s.wait_for("the sheet's page",
                      lambda: next(iter(s.find(sheet["hwnd"], cls="#32770", visible=True)), None), 10, 0.2)


def dialog_with(s, control_id, timeout=15):
    """A visible dialog of the program that holds the control."""
    def probe():
        s.check_running()
        for dialog in s.dialogs():
            if s.find(dialog["hwnd"], ids=control_id):
                return dialog
        return None
    return s.wait_for("a dialog with control %d" % control_id, probe, timeout, 0.2)


def set_text(s, root, control_id, text):
    control = s.control(root["hwnd"], ids=control_id)
    s.request("settext", control["hwnd"], text.encode().hex())


def press(s, root, control_id):
    control = s.control(root["hwnd"], ids=control_id)
    s.send(control["hwnd"], BM_CLICK)


def choose(s, page, control_id, text):
    """Picks the item of a drop-down list that reads text, and tells the page."""
    combo = s.control(page["hwnd"], ids=control_id)
    for index in range(s.send(combo["hwnd"], CB_GETCOUNT)):
        s.send(combo["hwnd"], CB_SETCURSEL, index)
        if s.info(combo["hwnd"])["text"] == text:
            s.post(page["hwnd"], WM_COMMAND, (CBN_SELCHANGE << 16) | control_id, combo["hwnd"])
            return
    check(False, "the list %d holds no %r" % (control_id, text))


def close_sheet(s, sheet):
    s.click(sheet, IDOK)
    s.wait_for("the sheet to close", lambda: s.gone(sheet["hwnd"]), 10)


@scenario(timeout=150)
def records_condition_and_material_assigned_through_sheets(s):
    path, _ = open_fixture(s)
    t = s.string
    boundaries, materials = t(ids.IDS_TREE_BOUNDARIES), t(ids.IDS_TREE_PROJECT_MATERIALS)
    s.wait_for("boundary Ground in the tree", lambda: leaf(s, "Ground", boundaries), 10)

    # The outer conductor's boundaries selected from the tree, a new condition for them in their sheet.
    select_leaf(s, "Ground", boundaries)
    s.command(EDIT_SELECTION)
    sheet = s.property_sheet()
    check(sheet["caption"] == t(ids.IDS_RECORDS_BOUNDARIES_CAPTION), "boundary sheet caption %r, not %r" % (sheet["caption"], t(ids.IDS_RECORDS_BOUNDARIES_CAPTION)))
    page = sheet_page(s, sheet)
    set_text(s, page, BOUND_LABEL, "Shield")
    press(s, page, BOUND_GIVEN)
    set_text(s, page, BOUND_VALUE, "7")
    close_sheet(s, sheet)
    shield = s.wait_for("boundary Shield in the tree", lambda: leaf(s, "Shield", boundaries), 10)
    check(shield["image"] == 15, "boundary Shield has image %d, not 15 (a fixed value)" % shield["image"])
    ground = leaf(s, "Ground", boundaries)
    check(ground is not None and ground["image"] == 19,
          "boundary Ground is not shown unused: %r" % (ground,))

    # A new project material from the tree.
    select_leaf(s, materials)
    s.post(tree_pane(s), WM_COMMAND, NEW_MATERIAL, 0)
    dialog = dialog_with(s, MATERIAL_NAME)
    set_text(s, dialog, MATERIAL_NAME, "Glass")
    set_text(s, dialog, MATERIAL_EPS, "6.5")
    s.click(dialog, IDOK)
    s.wait_for("the material dialog to close", lambda: s.gone(dialog["hwnd"]), 10)
    s.wait_for("material Glass in the tree", lambda: leaf(s, "Glass", materials), 10)

    # The gap takes the new material in its subdomain sheet.
    select_leaf(s, "Gap", t(ids.IDS_TREE_SUBDOMAINS))
    s.command(EDIT_SELECTION)
    sheet = s.property_sheet()
    check(sheet["caption"] == t(ids.IDS_RECORDS_SUBDOMAINS_CAPTION), "subdomain sheet caption %r, not %r" % (sheet["caption"], t(ids.IDS_RECORDS_SUBDOMAINS_CAPTION)))
    page = sheet_page(s, sheet)
    choose(s, page, SUBDOMAIN_MATERIAL, "Glass")
    close_sheet(s, sheet)
    check(leaf(s, "Gap", t(ids.IDS_TREE_SUBDOMAINS)) is not None, "subdomain Gap left the tree")

    # The saved project holds both.
    s.command(FILE_SAVE)
    s.wait_idle()
    saved = s.wait_for("the saved project to name the material",
                       lambda: (lambda data: data if data.count(b"Glass") >= 2 and b"Shield" in data else None)(
                           s.read_file(path)), 15, 0.5)
    check(saved.count(b"Ground") >= 1, "the saved project lost the Ground condition")
    check(s.close() == 0, "exit code is not 0")


@scenario(timeout=180)
def records_deleting_a_used_condition_drops_the_solution(s):
    """Solve, delete a boundary condition the model uses from the tree: the next solve meshes again."""
    open_fixture(s, "shell/coax-solve.orx", "coax.orx")
    boundaries = s.string(ids.IDS_TREE_BOUNDARIES)
    s.command(SOLVE)
    first, _ = wait_output(s, ids.IDS_SOLVE_MESH_BUILT, icon=9, timeout=60)
    solved, _ = wait_output(s, ids.IDS_DB_SAVED, icon=10, timeout=60)
    # A second solve uses the mesh it has.
    s.command(SOLVE)
    again, _ = wait_output(s, ids.IDS_DB_SAVED, icon=10, timeout=60, after=solved + 1)
    check(not any(line[2] == s.string(ids.IDS_SOLVE_MESH_BUILT) for line in output_lines(s)[first + 1:]),
          "the second solve meshed again though nothing changed")
    select_leaf(s, "HV", boundaries)
    s.post(tree_pane(s), WM_COMMAND, DELETE_RECORD, 0)
    s.wait_for("boundary HV to leave the tree", lambda: leaf(s, "HV", boundaries) is None, 10)
    s.command(SOLVE)
    wait_output(s, ids.IDS_SOLVE_MESH_BUILT, icon=9, timeout=60, after=again + 1)
    # The changed project's solve leaves the stored results of its file alone.
    wait_output(s, ids.IDS_SOLVE_FINISHED, icon=6, timeout=60, after=again + 1)
    check(s.string(ids.IDS_DB_SAVED) not in [line[2] for line in output_lines(s)[again + 1:]],
          "the solve of the changed project wrote the results database")
    check(close_discarding(s), "closing did not ask about the deleted condition")
