// The geometry commands of the document outside the editor: which are offered, the
// DXF export proposing the project's name and the DXF import, both asking for their
// file and changing nothing on Cancel.
#include "ProgramFixture.h"

#include "DialogHarness.h"

#include "orvanta/GeometryResource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GeometryCommands : public ProgramFixture
{
protected:
    // The title, proposed file name and default extension of the file dialog a
    // command opens, which is then cancelled.
    struct Asked
    {
        int opened = 0;
        std::string title;
        std::string name;
        std::string extension;
    };
    Asked AskedFor(UINT nID)
    {
        Asked asked;
        harness::ModalScript script([&](CWnd* wnd) {
            CFileDialog* dialog = dynamic_cast<CFileDialog*>(wnd);
            ASSERT_NE(dialog, nullptr);
            asked.title = dialog->m_ofn.lpstrTitle ? dialog->m_ofn.lpstrTitle : "";
            asked.name = dialog->m_ofn.lpstrFile ? dialog->m_ofn.lpstrFile : "";
            asked.extension = dialog->m_ofn.lpstrDefExt ? dialog->m_ofn.lpstrDefExt : "";
        });
        frame->SendMessage(WM_COMMAND, nID);
        PumpWaiting();
        asked.opened = script.Opened();
        return asked;
    }
};

} // namespace

TEST_F(GeometryCommands, OfferedOutsideTheEditorAndApplyOnlyWhileEditing)
{
    // An empty project has nothing to export.
    EXPECT_FALSE(Enabled(*doc, ID_DXF_EXPORT));
    OpenCoax();
    const struct
    {
        UINT id;
        bool outside;
        bool editing;
    } cases[] = {{ID_GEOMETRY_EDIT, true, false},    {ID_GEOMETRY_APPLY, false, true},
                 {ID_DXF_EXPORT, true, false},       {ID_FILE_IMPORT_DXF, true, false},
                 {ID_DXF_IMPORT, false, true}};
    for (const auto& c : cases)
    {
        doc->m_bEditingGeometry = 0;
        EXPECT_EQ(Enabled(*doc, c.id), c.outside) << c.id;
        doc->m_bEditingGeometry = 1;
        EXPECT_EQ(Enabled(*doc, c.id), c.editing) << c.id;
    }
    doc->m_bEditingGeometry = 0;
}

TEST_F(GeometryCommands, ExportProposesTheProjectsNameAndCancelWritesNothing)
{
    OpenCoax();
    const Asked asked = AskedFor(ID_DXF_EXPORT);
    EXPECT_EQ(asked.opened, 1);
    EXPECT_EQ(asked.title, Text(IDS_GEOMETRY_DXF_TITLE));
    EXPECT_EQ(asked.name, "coax.dxf");
    EXPECT_EQ(asked.extension, "dxf");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(GeometryCommands, ImportAsksForADrawingAndCancelKeepsTheProject)
{
    OpenCoax();
    const CString path = doc->GetPathName();
    const size_t segments = doc->m_projectData.m_InputData.SegmentList.size();
    ASSERT_GT(segments, 0u);
    const Asked asked = AskedFor(ID_FILE_IMPORT_DXF);
    EXPECT_EQ(asked.opened, 1);
    EXPECT_EQ(asked.title, Text(IDS_DXF_IMPORT_TITLE));
    EXPECT_EQ(asked.extension, "dxf");
    EXPECT_EQ(doc->m_projectData.m_InputData.SegmentList.size(), segments);
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
}
