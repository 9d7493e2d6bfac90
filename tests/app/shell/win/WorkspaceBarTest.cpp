// The project tree: fixed items, leaves of the named records with their images,
// placeholders, unused records and renames.
#include "WorkspaceBar.h"

#include "OrvantaDocData.h"
#include "OrvantaResource.h"
#include "ShellWinSupport.h"
#include "WinTestSupport.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTreeData.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One child of a tree group reduced to what the tests compare. The record is kept as a yes or no,
// because its item data value differs from run to run. With operator== a whole group can be
// checked against a literal vector, so a wrong order or an extra leaf fails as well as a wrong
// text.
struct Leaf
{
    std::string text;
    int image;
    bool hasRecord;
    bool operator==(const Leaf& other) const
    {
        return text == other.text && image == other.image && hasRecord == other.hasRecord;
    }
};

// googletest uses this operator to print both vectors when a comparison fails. It has to stay in
// the namespace of Leaf to be found by argument-dependent lookup; otherwise the failure shows only
// raw bytes. The record flag prints as 1 or 0.
std::ostream& operator<<(std::ostream& out, const Leaf& leaf)
{
    return out << "{" << leaf.text << ", " << leaf.image << ", " << leaf.hasRecord << "}";
}

class ProjectTreePane : public ::testing::Test
{
protected:
    // The pane is created as a child of the parent window, so the parent has to exist first. A
    // failed ASSERT here keeps the test body from running. The project is only read into the
    // document; the tree keeps just its fixed items until a test calls Update.
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(pane.CreatePane(&parent, ID_VIEW_WORKSPACE, CRect(0, 0, 170, 300)));
        ASSERT_EQ(doc.ReadProjectFile(FixturePath("shell/coax.orx").c_str()), COrvantaDocData::readDone);
    }
    // Destroying the parent window destroys its child windows too. This happens while the pane and
    // document objects still exist, since members are destructed only after TearDown.
    void TearDown() override { parent.DestroyWindow(); }

    void Update(int type = 0)
    {
        // The tree data lives only for this call. Whatever a test reads afterwards therefore comes
        // from the tree control, and a change to the project shows up only after another Update.
        CFEMInterfaceTreeData tree;
        doc.FillTreeData(tree, type);
        pane.UpdateTree(&tree);
    }
    // Walks the children from first to last sibling, so the vector has the order in which the tree
    // displays them. Sorting is thereby part of each comparison.
    std::vector<Leaf> Leaves(HTREEITEM group) const
    {
        std::vector<Leaf> leaves;
        const CProjectTree& tree = pane.m_wndTree;
        for (HTREEITEM child = tree.GetChildItem(group); child; child = tree.GetNextSiblingItem(child))
        {
            int image = 0, selected = 0;
            tree.GetItemImage(child, image, selected);
            // Item data of zero is what tells a placeholder from the leaf of a record. The
            // selected image is read because the call returns both, but it is not compared.
            leaves.push_back({static_cast<LPCSTR>(tree.GetItemText(child)), image, tree.GetItemData(child) != 0});
        }
        return leaves;
    }
    HTREEITEM Find(HTREEITEM group, const char* text) const { return pane.m_wndTree.FindChild(group, text); }
    CProjectTree& Tree() { return pane.m_wndTree; }

    TestApp app;
    EnglishResources resources;
    CWnd parent;
    CWorkspaceBar pane;
    COrvantaDocData doc;
};

} // namespace

TEST_F(ProjectTreePane, HasItsTwelveFixedItemsWithTextsAndImages)
{
    CProjectTree& tree = Tree();
    // One row per fixed item: handle, text resource, normal and selected image, parent and kind. A
    // null parent means a top-level item. The materials and mesh items are the two that have fixed
    // children.
    const struct
    {
        HTREEITEM item;
        UINT text;
        int image, selected;
        HTREEITEM parent;
        int kind;
    } fixed[] = {
        {tree.m_hProject, IDS_TREE_PROJECT, 0, 1, nullptr, 1},
        {tree.m_hGeometry, IDS_TREE_GEOMETRY, 2, 3, nullptr, 2},
        {tree.m_hMaterials, IDS_TREE_MATERIALS, 4, 5, nullptr, 3},
        {tree.m_hMaterialLibrary, IDS_TREE_MATERIAL_LIBRARY, 6, 6, tree.m_hMaterials, 10},
        {tree.m_hProjectMaterials, IDS_TREE_PROJECT_MATERIALS, 6, 6, tree.m_hMaterials, 10},
        {tree.m_hSubdomains, IDS_TREE_SUBDOMAINS, 9, 9, nullptr, 4},
        {tree.m_hBoundaries, IDS_TREE_BOUNDARIES, 14, 14, nullptr, 5},
        {tree.m_hMesh, IDS_TREE_MESH, 22, 23, nullptr, 6},
        {tree.m_hMeshSettings, IDS_TREE_MESH_SETTINGS, 22, 23, tree.m_hMesh, 0},
        {tree.m_hMeshSizes, IDS_TREE_MESH_SIZES, 22, 23, tree.m_hMesh, 7},
        {tree.m_hSolver, IDS_TREE_SOLVER, 24, 25, nullptr, 8},
        {tree.m_hPlots, IDS_TREE_PLOTS, 26, 27, nullptr, 9},
    };
    // No Update has run, so only fixed items can be present. The count matches the rows of the
    // table, which rules out an extra item that the loop below would not notice.
    EXPECT_EQ(tree.GetCount(), 12u);
    EXPECT_EQ(tree.GetRootItem(), tree.m_hProject);
    for (const auto& c : fixed)
    {
        SCOPED_TRACE(c.text);
        ASSERT_NE(c.item, nullptr);
        EXPECT_EQ(std::string(tree.GetItemText(c.item)), Text(c.text));
        // The start value -1 matches no row. If the images could not be read, a start value of 0
        // would wrongly agree with the project item, whose normal image is 0.
        int image = -1, selected = -1;
        tree.GetItemImage(c.item, image, selected);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(tree.GetParentItem(c.item), c.parent);
        EXPECT_EQ(tree.GetItemKind(c.item), c.kind);
    }
    // A null handle is answered with kind 0, the same number that the mesh settings item has, so 0
    // alone does not mean that there is no item.
    EXPECT_EQ(tree.GetItemKind(nullptr), 0);
}

TEST_F(ProjectTreePane, ListsTheProjectsRecordsSortedWithTheirImages)
{
    Update();
    // Boundaries: "Ground" fixed 0 V (12 + 2), "HV" fixed 1 V (12 + 3).
    EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{"Ground", 14, true}, {"HV", 15, true}}));
    EXPECT_EQ(Leaves(Tree().m_hSubdomains), (std::vector<Leaf>{{"Gap", 9, true}}));
    EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{"Oil", 9, true}}));
    // The project file has no mesh sizes, so this group shows its placeholder even though the
    // other groups are filled.
    EXPECT_EQ(Leaves(Tree().m_hMeshSizes), (std::vector<Leaf>{{Text(IDS_TREE_EMPTY), 23, false}}));
    EXPECT_EQ(Tree().GetItemKind(Find(Tree().m_hBoundaries, "HV")), CProjectTree::kindBoundaryLeaf);
    EXPECT_EQ(Tree().GetItemKind(Find(Tree().m_hSubdomains, "Gap")), CProjectTree::kindSubdomainLeaf);
    EXPECT_EQ(Tree().GetItemKind(Find(Tree().m_hProjectMaterials, "Oil")), CProjectTree::kindProjectMaterialLeaf);
}

TEST_F(ProjectTreePane, EmptyGroupsShowOnePlaceholderThatTheFirstRecordReplaces)
{
    // A separate document with nothing read into it is used, because the fixture's own document
    // already holds the coax project.
    COrvantaDocData empty;
    CFEMInterfaceTreeData tree;
    empty.FillTreeData(tree, 0);
    pane.UpdateTree(&tree);
    const std::string none = Text(IDS_TREE_EMPTY);
    EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{none, 14, false}}));
    EXPECT_EQ(Leaves(Tree().m_hSubdomains), (std::vector<Leaf>{{none, 9, false}}));
    EXPECT_EQ(Leaves(Tree().m_hProjectMaterials), (std::vector<Leaf>{{none, 9, false}}));
    EXPECT_EQ(Leaves(Tree().m_hMeshSizes), (std::vector<Leaf>{{none, 23, false}}));
    CFEMInterfaceBoundCondData record(0, 0, "Wall", 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(pane.AddBoundaryItem(&record, 1), nullptr);
    // The vector has a single element, so the placeholder must be gone and not merely followed by
    // the new leaf.
    EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{"Wall", 12, true}}));
    CFEMInterfaceBoundCondData unnamed(0, 0, "", 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    // A record with an empty name and a null record are both turned down with a null handle
    // instead of getting a leaf without text.
    EXPECT_EQ(pane.AddBoundaryItem(&unnamed, 1), nullptr);
    EXPECT_EQ(pane.AddBoundaryItem(nullptr, 1), nullptr);
}

TEST_F(ProjectTreePane, UnusedRecordsAreMarkedAndDeletedTogether)
{
    CFEMInterfaceProjectData& project = doc.ProjectData();
    // The records must be in the project before Update, which fills the tree from it. The test
    // allocates them and leaves them to the project data; it never deletes them itself.
    project.m_NamedBoundCondData.push_back(new CFEMInterfaceBoundCondData(0, 0, "Spare", 4, 0, 0, 0, 0, 0, 0));
    // Two records of one name show one leaf, the first one's.
    project.m_NamedBoundCondData.push_back(new CFEMInterfaceBoundCondData(0, 0, "HV", 4, 0, 0, 0, 0, 0, 0));
    Update();
    // Image 15 shows whose leaf "HV" is. The second record of that name has the same values as
    // "Spare" and would have shown 18.
    EXPECT_EQ(Leaves(Tree().m_hBoundaries),
              (std::vector<Leaf>{{"Ground", 14, true}, {"HV", 15, true}, {"Spare", 18, true}}));
    // The command's state follows the group of the selected item. "Ground" is in use itself but
    // shares its group with the unused "Spare", so the command is enabled; the subdomain group has
    // nothing unused.
    Tree().SelectItem(Find(Tree().m_hBoundaries, "Ground"));
    EXPECT_TRUE(Enabled(pane, ID_TREE_DELETE_UNUSED));
    Tree().SelectItem(Find(Tree().m_hSubdomains, "Gap"));
    EXPECT_FALSE(Enabled(pane, ID_TREE_DELETE_UNUSED));
    Tree().SelectItem(Find(Tree().m_hBoundaries, "HV"));
    // The selected leaf only picks the group. "HV" is selected and stays, while "Spare" goes;
    // afterwards nothing unused is left and the command is disabled.
    Command(pane, ID_TREE_DELETE_UNUSED);
    EXPECT_EQ(Leaves(Tree().m_hBoundaries), (std::vector<Leaf>{{"Ground", 14, true}, {"HV", 15, true}}));
    EXPECT_FALSE(Enabled(pane, ID_TREE_DELETE_UNUSED));
}

TEST_F(ProjectTreePane, RenamesAreRefusedForANameTheGroupHasAlready)
{
    CFEMInterfaceProjectData& project = doc.ProjectData();
    // The project file has only the subdomain "Gap", so a second one is needed before a rename
    // inside that group can clash.
    project.m_NamedSubdomainData.push_back(new CFEMInterfaceSubdomainData(0, "Shield", "", 0, 1, 1, 0, 1, 0, 0, 0, 0, 0));
    CFEMInterfaceMeshSizeData size;
    size.m_strName = "Fine";
    project.m_MeshPropertyData.m_MeshSizeData.push_back(size);
    Update();
    // Names must be unique within a group only: "Gap" is refused for a subdomain but accepted for
    // a mesh size. The order matters, since "HV" must survive its refused rename to be found again
    // by the last row. A refusal of 0 means that the rename succeeds without a message.
    const struct
    {
        HTREEITEM group;
        const char* from;
        const char* to;
        UINT refusal;
    } cases[] = {
        {Tree().m_hSubdomains, "Shield", "Gap", IDS_RENAME_SUBDOMAIN_EXISTS},
        {Tree().m_hBoundaries, "HV", "Ground", IDS_RENAME_BOUNDARY_EXISTS},
        {Tree().m_hMeshSizes, "Fine", "Gap", 0},
        {Tree().m_hBoundaries, "HV", "Supply", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to);
        MessageBoxCapture boxes;
        // The item is looked up by its current text in each turn, so a row relies on what the rows
        // before it did to that name.
        HTREEITEM item = Find(c.group, c.from);
        ASSERT_NE(item, nullptr);
        Tree().SelectItem(item);
        EXPECT_EQ(pane.RenameSelectedItem(c.to) != FALSE, c.refusal == 0);
        if (c.refusal)
        {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, Text(c.refusal));
            EXPECT_EQ(std::string(Tree().GetItemText(item)), c.from);
        }
        else
        {
            EXPECT_TRUE(boxes.boxes().empty());
        }
    }
    EXPECT_EQ(std::string(project.m_MeshPropertyData.m_MeshSizeData[0].m_strName), "Gap");
    // The index follows the stored order, not the sorted display: "HV" is the first record
    // although the tree lists "Ground" above it. The mesh size is likewise read from the project,
    // because push_back stored a copy of the local one.
    EXPECT_EQ(std::string(project.m_NamedBoundCondData[0]->m_strLabel), "Supply");
    // An empty label renames nothing.
    Tree().SelectItem(Find(Tree().m_hSubdomains, "Gap"));
    EXPECT_FALSE(pane.RenameSelectedItem(""));
}

TEST_F(ProjectTreePane, LabelsOfFixedItemsAndPlaceholdersCannotBeEdited)
{
    Update();
    for (HTREEITEM item : {Tree().m_hProject, Tree().m_hMaterialLibrary, Tree().m_hMeshSettings, Tree().m_hMeshSizes,
                           Tree().GetChildItem(Tree().m_hMeshSizes)})
    {
        // A tree control starts label editing only while it has the focus. Without this call a
        // null result could come from the missing focus and not from the refusal under test.
        Tree().SetFocus();
        Tree().SelectItem(item);
        EXPECT_EQ(Tree().EditLabel(item), nullptr) << std::string(Tree().GetItemText(item));
    }
    // The counterpart to the loop: a record's leaf does open an edit control, so the null results
    // above are real refusals. The focus is still on the tree from the last turn.
    HTREEITEM leaf = Find(Tree().m_hSubdomains, "Gap");
    Tree().SelectItem(leaf);
    CEdit* edit = Tree().EditLabel(leaf);
    ASSERT_NE(edit, nullptr);
    // TRUE ends the editing as cancelled, so the text must be unchanged.
    Tree().SendMessage(TVM_ENDEDITLABELNOW, TRUE);
    EXPECT_EQ(std::string(Tree().GetItemText(leaf)), "Gap");
}
