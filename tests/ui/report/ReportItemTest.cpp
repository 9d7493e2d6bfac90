/*
 * Exercises the tree of report items: which codes may be added where, and how items are ordered,
 * moved, deleted, enabled, cloned and filled from a project. A list owns a root group; result
 * groups inside it hold their own pictures, tables and texts. AddItem turns a numeric code into an
 * item of the matching class, or gives null when the code does not fit that group. Tests look at
 * the tree through Children() and compare whole lists by their stored bytes. Items added to a list
 * stay with it, while clones made directly are freed by the test.
 */
#include "ReportTemplates.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportResource.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Each test gets a new fixture and therefore an empty list. The texts are declared before the
// list, so they exist before any item asks for a caption and are destroyed after the list.
class ReportItemTest : public ::testing::Test
{
protected:
    ReportTexts m_texts;
    CFEMInterfaceReportItemList m_list;

    // Takes a snapshot of the group's direct children in order. The pointers are not owned and go
    // stale once an item is deleted, but the vector itself does not change when the group does.
    std::vector<CFEMInterfaceReportItem*> Children(const CFEMInterfaceReportItemGroup* group) const
    {
        std::vector<CFEMInterfaceReportItem*> items;
        // GetNext returns the current item and moves the position on; the position becomes null
        // after the last item and ends the loop.
        for (POSITION pos = group->GetHeadPosition(); pos;)
            items.push_back(group->GetNext(pos));
        return items;
    }
};

TEST_F(ReportItemTest, FreshItemsCarryTheirDefaults)
{
    struct Case
    {
        unsigned code;
        UINT label;
        int options;   // pictures: display options; tables: column set
    };
    // In hexadecimal the codes are 0x11, 0x12, 0x14 and 0x18: a shared 0x10 plus one bit for the
    // kind. The table codes below follow the same pattern with 0x1000.
    const Case pictures[] = {{17, 62360, 1}, {18, 62361, 0}, {20, 62362, 1}, {24, 62363, 8}};
    for (const Case& c : pictures)
    {
        SCOPED_TRACE(c.code);
        // The null item and the flag 1 mean no neighbour is given and the item goes to the end.
        // The cast checks that the code produced the right class, not just some item.
        auto* picture = dynamic_cast<CFEMInterfaceReportPicture*>(m_list.AddItem(c.code, nullptr, 1));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetType(), c.code);
        EXPECT_EQ(picture->IsEnabled(), 1);
        EXPECT_EQ(picture->m_strCaption, ReportTexts::Of(c.label));
        EXPECT_EQ(picture->GetItemLabel(), ReportTexts::Of(c.label));
        EXPECT_EQ(picture->m_nWidth, 640);
        EXPECT_EQ(picture->m_nHeight, 480);
        EXPECT_EQ(picture->m_nAreaMode, 0);
        EXPECT_EQ(picture->m_dX1, 0.0);
        EXPECT_EQ(picture->m_dY1, 0.0);
        EXPECT_EQ(picture->m_dX2, 1.0);
        EXPECT_EQ(picture->m_dY2, 1.0);
        EXPECT_EQ(picture->m_nOptions, c.options);
    }
    const Case tables[] = {{4097, 62369, 0}, {4098, 62370, 11}, {4100, 62371, 7}};
    for (const Case& c : tables)
    {
        SCOPED_TRACE(c.code);
        auto* table = dynamic_cast<CFEMInterfaceReportTable*>(m_list.AddItem(c.code, nullptr, 1));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->m_strCaption, ReportTexts::Of(c.label));
        EXPECT_EQ(table->m_nColumns, c.options);
    }
    auto* text = dynamic_cast<CFEMInterfaceReportText*>(m_list.AddItem(65536, nullptr, 1));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->m_strText.IsEmpty());
    EXPECT_EQ(text->GetItemLabel(), ReportTexts::Of(62364));
    auto* graph = dynamic_cast<CFEMInterfaceReportGraph2D*>(m_list.AddItem(273, nullptr, 1));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->m_strCaption, ReportTexts::Of(62380));
    // Built directly, because the root group refuses code 274. Its caption starts with a different
    // text from the graph's, though both share the item label 62380.
    CFEMInterfaceReportGraphLP lineFigure;
    EXPECT_EQ(lineFigure.GetType(), 274u);
    EXPECT_EQ(lineFigure.m_strCaption, ReportTexts::Of(62359));
    EXPECT_EQ(lineFigure.GetItemLabel(), ReportTexts::Of(62380));
    // A picture or table carrying a code that is none of its own.
    CFEMInterfaceReportPicture odd(19u, nullptr);
    EXPECT_EQ(odd.GetItemLabel(), ReportTexts::Of(62359));
    // 4099 is 0x1003, the bits of 4097 and 4098 together, and matches no single table. The picture
    // code 19 combines 17 and 18 in the same way.
    CFEMInterfaceReportTable oddTable(4099u, nullptr);
    EXPECT_EQ(oddTable.GetItemLabel(), ReportTexts::Of(62359));
}

TEST_F(ReportItemTest, ResultGroupsAndTheirChildren)
{
    struct Case
    {
        unsigned code;
        UINT groupLabel, groupCaption, pictureLabel, pictureCaption, tableLabel;
        int columns;
    };
    // The result tables have one text for both caption and label, whereas the pictures have two
    // different ones.
    const Case cases[] = {
        {0x100000, 62384, 62392, 62385, 62436, 62391, 829},
        {0x200000, 62419, 62419, 62420, 62438, 62421, 6},
        {0x400000, 62428, 62428, 62429, 62439, 62430, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        auto* group = dynamic_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(c.code, nullptr, 1));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetItemLabel(), ReportTexts::Of(c.groupLabel));
        EXPECT_EQ(group->GetParentItem(), m_list.GetRootGroup());
        // A child's code is the group's code plus the picture or table bit: 0x100000 gives
        // 0x100010 for the picture and 0x101000 for the table.
        CFEMInterfaceReportItem* picture = group->AddItem(c.code | 0x10, nullptr, 1);
        CFEMInterfaceReportItem* table = group->AddItem(c.code | 0x1000, nullptr, 1);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(table, nullptr);
        EXPECT_NE(group->AddItem(65536, nullptr, 1), nullptr);
        auto* figure = dynamic_cast<CFEMInterfaceReportFigure*>(picture);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->m_nAreaMode, 2);
        EXPECT_EQ(figure->m_strCaption, ReportTexts::Of(c.pictureCaption));
        EXPECT_EQ(picture->GetItemLabel(), ReportTexts::Of(c.pictureLabel));
        auto* resultTable = dynamic_cast<CFEMInterfaceReportTable*>(table);
        ASSERT_NE(resultTable, nullptr);
        EXPECT_EQ(resultTable->m_nColumns, c.columns);
        EXPECT_EQ(resultTable->m_strCaption, ReportTexts::Of(c.tableLabel));
        // Nothing else fits into a result group, and its children fit nowhere else.
        for (unsigned code : {17u, 273u, 4097u, 0x100000u, 0x200010u, 0x401000u, 274u, 1u, 0u})
            if (code != (c.code | 0x10) && code != (c.code | 0x1000))
            {
                // The condition above skips the group's own two codes, which would be accepted.
                // For example, 0x200010 is foreign to group 0x100000 but is the picture of group
                // 0x200000.
                EXPECT_EQ(group->AddItem(code, nullptr, 1), nullptr) << code;
            }
        EXPECT_EQ(m_list.AddItem(c.code | 0x10, nullptr, 1), nullptr);
        EXPECT_EQ(m_list.AddItem(c.code | 0x1000, nullptr, 1), nullptr);
        // The picture, the table and the text. The refused calls must not have left anything
        // behind.
        EXPECT_EQ(group->GetItemCount(), 3);
    }
    // The groups were appended in the order of the cases, so index 0 is the one with code
    // 0x100000. Its children follow the same rule: picture first, then table. The unchecked casts
    // depend on this order.
    auto* mi = static_cast<CFEMInterfaceReportMIResults*>(Children(m_list.GetRootGroup())[0]);
    EXPECT_EQ(mi->m_strCaption, ReportTexts::Of(62392));
    EXPECT_EQ(mi->m_nOptions, 1);
    auto* picture = static_cast<CFEMInterfaceReportMIPicture*>(Children(mi)[0]);
    EXPECT_EQ(picture->GetParent(), mi);
    auto* table = static_cast<CFEMInterfaceReportMITable*>(Children(mi)[1]);
    EXPECT_EQ(table->GetParent(), mi);
    // A result picture made outside a group has no result group to name, so callers of GetParent
    // must expect null.
    CFEMInterfaceReportMIPicture orphan;
    EXPECT_EQ(orphan.GetParent(), nullptr);
}

TEST_F(ReportItemTest, RootRefusesUnknownAndLoadOnlyCodes)
{
    // The list mixes bare kind bits such as 16 and 4096, combined bits such as 19 and 4099,
    // children that belong in a result group, and 274, whose class exists but cannot be added
    // here.
    for (unsigned code : {0u, 1u, 16u, 19u, 274u, 4096u, 4099u, 0x100010u, 0x101000u, 0x200010u, 0x401000u, 0x800000u})
        EXPECT_EQ(m_list.AddItem(code, nullptr, 1), nullptr) << code;
    EXPECT_EQ(m_list.GetItemCount(), 0);
    // A null item is answered with 0 by all three calls, even on an empty list.
    EXPECT_EQ(m_list.DeleteItem(nullptr), 0);
    EXPECT_EQ(m_list.MoveItemUp(nullptr), 0);
    EXPECT_EQ(m_list.MoveItemDown(nullptr), 0);
}

TEST_F(ReportItemTest, AddPlacesAfterAChildOrAtAnEnd)
{
    CFEMInterfaceReportItem* a = m_list.AddItem(65536, nullptr, 1);
    CFEMInterfaceReportItem* b = m_list.AddItem(17, nullptr, 1);
    CFEMInterfaceReportItem* front = m_list.AddItem(24, nullptr, 0);
    // The given neighbour wins over the flag: 0 alone would mean the front, yet the item lands
    // right behind a.
    CFEMInterfaceReportItem* afterA = m_list.AddItem(4097, a, 0);
    auto* group = static_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(0x200000, nullptr, 1));
    CFEMInterfaceReportItem* inner = group->AddItem(65536, nullptr, 1);
    // A child of another group is no place to insert after: the tail flag decides.
    CFEMInterfaceReportItem* tail = m_list.AddItem(18, inner, 1);
    // The neighbour sits in another group, so flag 0 puts this item at the very front. The order
    // grows from a, b to front, a, afterA, b, then takes the group and tail at the end and head at
    // the start.
    CFEMInterfaceReportItem* head = m_list.AddItem(20, inner, 0);
    EXPECT_EQ(Children(m_list.GetRootGroup()),
              (std::vector<CFEMInterfaceReportItem*>{head, front, a, afterA, b, group, tail}));
    // Only direct children count. The text inside the group is an eighth item, but the root does
    // not include it.
    EXPECT_EQ(m_list.GetItemCount(), 7);
    for (CFEMInterfaceReportItem* item : Children(m_list.GetRootGroup()))
        EXPECT_EQ(item->GetParentItem(), m_list.GetRootGroup());
}

TEST_F(ReportItemTest, MovesStayInsideTheGroup)
{
    CFEMInterfaceReportItem* a = m_list.AddItem(17, nullptr, 1);
    CFEMInterfaceReportItem* b = m_list.AddItem(18, nullptr, 1);
    auto* group = static_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(0x100000, nullptr, 1));
    CFEMInterfaceReportItem* x = group->AddItem(65536, nullptr, 1);
    CFEMInterfaceReportItem* y = group->AddItem(0x100010, nullptr, 1);
    CFEMInterfaceReportItem* z = group->AddItem(0x101000, nullptr, 1);

    // The first item cannot go up and the last cannot go down. Both calls return 0 and leave the
    // order alone.
    EXPECT_EQ(m_list.MoveItemUp(a), 0);
    EXPECT_EQ(m_list.MoveItemDown(group), 0);
    EXPECT_EQ(m_list.MoveItemDown(a), 1);
    EXPECT_EQ(Children(m_list.GetRootGroup()), (std::vector<CFEMInterfaceReportItem*>{b, a, group}));
    // Through the list: found in the item's own group.
    EXPECT_EQ(m_list.MoveItemUp(x), 0);
    EXPECT_EQ(m_list.MoveItemDown(z), 0);
    // The order x, y, z becomes x, z, y here, and moving x down afterwards gives z, x, y.
    EXPECT_EQ(m_list.MoveItemUp(z), 1);
    EXPECT_EQ(Children(group), (std::vector<CFEMInterfaceReportItem*>{x, z, y}));
    EXPECT_EQ(group->MoveItemDown(x), 1);
    EXPECT_EQ(Children(group), (std::vector<CFEMInterfaceReportItem*>{z, x, y}));
    // The root's order is the same as before the inner moves: an item at the edge of its group
    // does not slip out into the parent.
    EXPECT_EQ(Children(m_list.GetRootGroup()), (std::vector<CFEMInterfaceReportItem*>{b, a, group}));
}

TEST_F(ReportItemTest, DeleteFindsNestedItems)
{
    CFEMInterfaceReportItem* a = m_list.AddItem(17, nullptr, 1);
    auto* group = static_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(0x400000, nullptr, 1));
    CFEMInterfaceReportItem* x = group->AddItem(65536, nullptr, 1);
    CFEMInterfaceReportItem* y = group->AddItem(0x400010, nullptr, 1);
    // It has the same code as a but was never added and lives on the stack. Deletion has to go by
    // the pointer, since a match by code would remove the wrong item.
    CFEMInterfaceReportPicture stranger(17u, nullptr);
    EXPECT_EQ(m_list.DeleteItem(&stranger), 0);
    // A group searches only itself and what it holds, so it cannot delete a sibling that stands
    // beside it in the root.
    EXPECT_EQ(group->DeleteItem(a), 0);
    // The list finds the item although it is one level down. The pointer x is dead from here on
    // and must not be used again.
    EXPECT_EQ(m_list.DeleteItem(x), 1);
    EXPECT_EQ(Children(group), (std::vector<CFEMInterfaceReportItem*>{y}));
    EXPECT_EQ(m_list.DeleteItem(a), 1);
    // The group is the only direct child left; the picture still inside it is not counted.
    EXPECT_EQ(m_list.GetItemCount(), 1);
    m_list.DeleteAllItems();
    EXPECT_EQ(m_list.GetItemCount(), 0);
}

TEST_F(ReportItemTest, EnablingAGroupSetsItsWholeSubtree)
{
    auto* group = static_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(0x100000, nullptr, 1));
    CFEMInterfaceReportItem* x = group->AddItem(65536, nullptr, 1);
    CFEMInterfaceReportItem* y = group->AddItem(0x100010, nullptr, 1);
    CFEMInterfaceReportItem* outside = m_list.AddItem(17, nullptr, 1);
    // Disabling a single item leaves its neighbours in the group as they are.
    x->Enable(0);
    EXPECT_EQ(y->IsEnabled(), 1);
    group->Enable(0);
    EXPECT_EQ(group->IsEnabled(), 0);
    EXPECT_EQ(y->IsEnabled(), 0);
    // The earlier state of each child is not remembered: x was switched off on its own before the
    // group was, and it comes back on with the rest.
    group->Enable(1);
    EXPECT_EQ(x->IsEnabled(), 1);
    EXPECT_EQ(y->IsEnabled(), 1);
    EXPECT_EQ(outside->IsEnabled(), 1);
    // The root passes the setting on through every level, so it reaches x inside the group as well
    // as the item beside it.
    m_list.GetRootGroup()->Enable(0);
    EXPECT_EQ(outside->IsEnabled(), 0);
    EXPECT_EQ(x->IsEnabled(), 0);
}

TEST_F(ReportItemTest, PlotFigureCaptionFollowsWhatIsShown)
{
    struct Case
    {
        int contour, surface, lines, task, quantity, surfaceTask, surfaceQuantity;
        const char* caption;
    };
    // Field lines decide the caption first, then the colour map, then the contours. The quantity's
    // name depends on the task as well: quantity 2 is Ey for task 0 but Ez for task 1. A pair
    // without a name, such as task 0 with quantity 4, leaves the part after the comma empty. With
    // nothing shown, the old caption stays.
    const Case cases[] = {
        {1, 0, 0, 0, 1, 0, 0, "T62381, Ex"},
        {1, 0, 0, 1, 2, 0, 0, "T62381, Ez"},
        {1, 0, 0, 1, 3, 0, 0, "T62381, Em"},
        {1, 0, 0, 2, 0, 0, 0, "T62381, "},
        {1, 0, 0, 0, 4, 0, 0, "T62381, "},
        {1, 1, 0, 0, 1, 1, 0, "T62382, V"},   // the colour map's own quantity wins
        {0, 1, 0, 0, 0, 0, 2, "T62382, Ey"},
        {1, 0, 1, 0, 0, 0, 0, "T62383"},
        {1, 1, 1, 0, 0, 0, 0, "T62383"},
        {0, 0, 0, 0, 3, 0, 0, "kept"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.caption);
        // Both graph classes must follow the same rule, so each row runs once for each of them.
        for (bool linePlot : {false, true})
        {
            CFEMInterfaceReportGraph2D graph;
            CFEMInterfaceReportGraphLP lineGraph;
            // The references pick the object under test, so one set of assignments fills either
            // class.
            CFEMInterfacePlotPropertyData& plot = linePlot ? lineGraph.m_PlotPropertyData : graph.m_PlotPropertyData;
            CString& caption = linePlot ? lineGraph.m_strCaption : graph.m_strCaption;
            // Set anew for each row, so the last row can show that the caption was left untouched.
            caption = "kept";
            plot.m_ContourPlotData.m_nShow = c.contour;
            plot.m_ContourPlotData.m_nTaskType = c.task;
            plot.m_ContourPlotData.m_nQuantity = c.quantity;
            plot.m_SurfacePlotData.m_nShow = c.surface;
            plot.m_SurfacePlotData.m_nTaskType = c.surfaceTask;
            plot.m_SurfacePlotData.m_nQuantity = c.surfaceQuantity;
            plot.m_FieldLinesData.m_nShow = c.lines;
            // The result is 1 in every row, including the one where the caption does not change,
            // so it does not tell whether there is a new caption.
            EXPECT_EQ(linePlot ? lineGraph.OnChangePlotData() : graph.OnChangePlotData(), 1);
            EXPECT_EQ(caption, c.caption);
        }
    }
}

TEST_F(ReportItemTest, CloneIsDeepAndTakesTheNewParent)
{
    FillEveryClass(m_list);
    CFEMInterfaceReportItemList copy;
    ASSERT_EQ(m_list.GetCopy(&copy), 1);
    // Taken before the source is changed, so the copy can be checked against it again afterwards.
    const Bytes original = StoreList(m_list);
    EXPECT_EQ(StoreList(copy), original);

    // Every clone belongs to the copy; result children name the copy's groups.
    for (CFEMInterfaceReportItem* item : Children(copy.GetRootGroup()))
    {
        EXPECT_EQ(item->GetParentItem(), copy.GetRootGroup());
        auto* group = dynamic_cast<CFEMInterfaceReportItemGroup*>(item);
        if (!group)
            continue;
        for (CFEMInterfaceReportItem* child : Children(group))
        {
            // Children have to point at the cloned group. A clone that still named the source's
            // group would hold a dangling pointer once that group was deleted.
            EXPECT_EQ(child->GetParentItem(), group);
            if (auto* p = dynamic_cast<CFEMInterfaceReportMIPicture*>(child))
            {
                EXPECT_EQ(p->GetParent(), group);
            }
            if (auto* p = dynamic_cast<CFEMInterfaceReportWIPicture*>(child))
            {
                EXPECT_EQ(p->GetParent(), group);
            }
            if (auto* p = dynamic_cast<CFEMInterfaceReportSVPicture*>(child))
            {
                EXPECT_EQ(p->GetParent(), group);
            }
            if (auto* t = dynamic_cast<CFEMInterfaceReportMITable*>(child))
            {
                EXPECT_EQ(t->GetParent(), group);
            }
            if (auto* t = dynamic_cast<CFEMInterfaceReportWITable*>(child))
            {
                EXPECT_EQ(t->GetParent(), group);
            }
            if (auto* t = dynamic_cast<CFEMInterfaceReportSVTable*>(child))
            {
                EXPECT_EQ(t->GetParent(), group);
            }
        }
    }
    // Deleting or changing the source leaves the copy as it was.
    auto sourceItems = Children(m_list.GetRootGroup());
    // The last top-level item has to be a group for this cast to hold, which rests on the order in
    // which FillEveryClass adds items.
    static_cast<CFEMInterfaceReportItemGroup*>(sourceItems.back())->DeleteAllItems(0);
    m_list.DeleteItem(sourceItems.front());
    EXPECT_EQ(StoreList(copy), original);
    // A copy into a list that holds items replaces them; the properties travel too.
    m_list.SetProperties(6);
    // The target still holds the items of the first copy. Equal counts and equal bytes afterwards
    // show that they were replaced and not added to.
    ASSERT_EQ(m_list.GetCopy(&copy), 1);
    EXPECT_EQ(copy.GetItemCount(), m_list.GetItemCount());
    EXPECT_EQ(copy.GetProperties(), 6u);
    EXPECT_EQ(StoreList(copy), StoreList(m_list));
    EXPECT_EQ(m_list.GetCopy(nullptr), 0);
}

TEST_F(ReportItemTest, CloneOfAResultPictureNamesTheGroupThatHoldsIt)
{
    auto* first = static_cast<CFEMInterfaceReportWIResults*>(m_list.AddItem(0x200000, nullptr, 1));
    auto* second = static_cast<CFEMInterfaceReportWIResults*>(m_list.AddItem(0x200000, nullptr, 1));
    auto* picture = static_cast<CFEMInterfaceReportWIPicture*>(first->AddItem(0x200010, nullptr, 1));
    picture->m_BoundNames.AddTail("A");
    // The clone names second as its parent but is not in that group's list, so the test owns it
    // and has to free it.
    std::unique_ptr<CFEMInterfaceReportItem> clone(picture->Clone(second));
    auto* clonedPicture = dynamic_cast<CFEMInterfaceReportWIPicture*>(clone.get());
    ASSERT_NE(clonedPicture, nullptr);
    EXPECT_EQ(clonedPicture->GetParent(), second);
    EXPECT_EQ(clonedPicture->GetParentItem(), second);
    // The list of names is copied along with the picture.
    EXPECT_EQ(clonedPicture->m_BoundNames.GetCount(), 1);
    // Without a new parent the clone does not fall back to the group that holds its source.
    std::unique_ptr<CFEMInterfaceReportItem> loose(picture->Clone(nullptr));
    EXPECT_EQ(static_cast<CFEMInterfaceReportWIPicture*>(loose.get())->GetParent(), nullptr);
    // A parent that is the wrong kind of result group is no result group.
    auto* sv = static_cast<CFEMInterfaceReportItemGroup*>(m_list.AddItem(0x400000, nullptr, 1));
    // GetParent answers only with a group of the picture's own result kind. It follows each
    // SetParentItem call, so null here turns back into first once that group is set again.
    picture->SetParentItem(sv);
    EXPECT_EQ(picture->GetParent(), nullptr);
    picture->SetParentItem(first);
    EXPECT_EQ(picture->GetParent(), first);
}

TEST_F(ReportItemTest, AddPicturesMakesOnePerEntry)
{
    auto* mi = static_cast<CFEMInterfaceReportMIResults*>(m_list.AddItem(0x100000, nullptr, 1));
    CFEMInterfaceReportItem* text = mi->AddItem(65536, nullptr, 1);
    // Two field lines with different labels let the test tell which line each picture came from.
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines.resize(2);
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines[0].SetBoundLabel("Left");
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines[1].SetBoundLabel("Right");
    mi->AddPictures();
    auto children = Children(mi);
    // The two new pictures come behind the text that was already there. The test must stop on
    // another count, because the loop below reads indices 1 and 2.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], text);
    const char* names[] = {"Left", "Right"};
    for (int i = 0; i < 2; ++i)
    {
        auto* picture = dynamic_cast<CFEMInterfaceReportMIPicture*>(children[i + 1]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetParent(), mi);
        // Each picture names just its own line's label, in the order of the lines: Left at index 1
        // and Right at index 2.
        ASSERT_EQ(picture->m_BoundNames.GetCount(), 1);
        EXPECT_EQ(picture->m_BoundNames.GetHead(), names[i]);
    }
}

TEST_F(ReportItemTest, InitializeTakesTheProjectsSettings)
{
    CFEMInterfaceProjectData project;
    project.m_strVersion = "ORX 1.3. r01";
    // The task type is 1 here and 0 in the field line data below. The group ends up with 1, which
    // shows that the project's task wins.
    project.m_TaskData.m_nTaskType = 1;
    project.m_GlobalUnitsData.m_nLengthUnits = 3;
    project.m_PlotPropertyData.m_SurfacePlotData.m_nQuantity = 2;
    project.m_FieldLinesCompData.m_ReportData.m_nCreateReport = 1;
    project.m_FieldLinesCompData.m_AdvancedData.m_nTaskType = 0;
    project.m_FieldLinesCompData.m_MainData.m_FieldLines.resize(3);
    project.m_WedgeCompData.m_AdvancedData.m_nCreateReport = 1;
    project.m_WedgeCompData.m_AdvancedData.m_nOptions = 5;
    project.m_StressedVolumeCompData.m_ReportData.m_nCreateReport = 1;
    project.m_StressedVolumeCompData.m_ReportData.m_strReportFile = "sv.txt";

    auto* graph = static_cast<CFEMInterfaceReportGraph2D*>(m_list.AddItem(273, nullptr, 1));
    graph->Initialize(&project);
    EXPECT_EQ(graph->m_PlotPropertyData.m_strVersion, "ORX 1.3. r01");
    EXPECT_EQ(graph->m_PlotPropertyData.m_SurfacePlotData.m_nQuantity, 2);
    EXPECT_EQ(graph->m_PlotPropertyData.m_ContourPlotData.m_nShow, 1);   // nothing shown: contours
    project.m_PlotPropertyData.m_FieldLinesData.m_nShow = 1;
    // A second call replaces the result of the first. The contour flag that was switched on goes
    // back to 0, because the project now shows field lines.
    graph->Initialize(&project);
    EXPECT_EQ(graph->m_PlotPropertyData.m_ContourPlotData.m_nShow, 0);
    EXPECT_EQ(graph->m_PlotPropertyData.m_FieldLinesData.m_nShow, 1);

    auto* mi = static_cast<CFEMInterfaceReportMIResults*>(m_list.AddItem(0x100000, nullptr, 1));
    mi->Initialize(&project);
    EXPECT_EQ(mi->m_FieldLinesCompData.m_MainData.m_FieldLines.size(), 3u);
    EXPECT_EQ(mi->m_FieldLinesCompData.m_AdvancedData.m_nTaskType, 1);
    // The group's copy has its own report switched off, although the project asks for one. The
    // wedge and stressed volume groups do the same, and their other settings, such as the options
    // value 5 and the file name, come through unchanged.
    EXPECT_EQ(mi->m_FieldLinesCompData.m_ReportData.m_nCreateReport, 0);
    EXPECT_EQ(mi->m_GlobalUnitsData.m_nLengthUnits, 3);
    // Initialize changes only the group's copy; the project keeps its flag.
    EXPECT_EQ(project.m_FieldLinesCompData.m_ReportData.m_nCreateReport, 1);
    auto* wi = static_cast<CFEMInterfaceReportWIResults*>(m_list.AddItem(0x200000, nullptr, 1));
    wi->Initialize(&project);
    EXPECT_EQ(wi->m_WedgeCompData.m_AdvancedData.m_nCreateReport, 0);
    EXPECT_EQ(wi->m_WedgeCompData.m_AdvancedData.m_nOptions, 5);
    auto* sv = static_cast<CFEMInterfaceReportSVResults*>(m_list.AddItem(0x400000, nullptr, 1));
    sv->Initialize(&project);
    EXPECT_EQ(sv->m_StressedVolumeCompData.m_ReportData.m_nCreateReport, 0);
    EXPECT_EQ(sv->m_StressedVolumeCompData.m_ReportData.m_strReportFile, "sv.txt");
    EXPECT_EQ(sv->m_GlobalUnitsData.m_nLengthUnits, 3);

    // No project: nothing changes.
    const Bytes before = StoreList(m_list);
    // The loop covers the graph and the three result groups, so equal bytes afterwards show that a
    // null project leaves all four as they were.
    for (POSITION pos = m_list.GetHeadPosition(); pos;)
        m_list.GetNext(pos)->Initialize(nullptr);
    EXPECT_EQ(StoreList(m_list), before);
    // Outside a window there is no project to apply.
    mi->m_nOptions = 0;
    EXPECT_EQ(mi->ApplyCurrentProjectSettings(), 0);
    EXPECT_EQ(wi->ApplyCurrentProjectSettings(), 0);
    EXPECT_EQ(sv->ApplyCurrentProjectSettings(), 0);
    // The refused calls leave the three field lines taken over earlier in place.
    EXPECT_EQ(mi->m_FieldLinesCompData.m_MainData.m_FieldLines.size(), 3u);
    // The change handlers return 1 here, although the calls that need a current project have just
    // returned 0.
    EXPECT_EQ(mi->OnChangeMajorInsulationData(), 1);
    EXPECT_EQ(wi->OnChangeWedgeInsulationData(), 1);
    EXPECT_EQ(sv->OnChangeStressedVolumeData(), 1);
}

} // namespace
