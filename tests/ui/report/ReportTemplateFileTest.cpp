#include "ReportTemplates.h"

#include "FEMInterfaceReportTemplateFile.h"

#include "Fixtures.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace
{

Bytes Header(const std::string& version = "ORQ 1.4. r01")
{
    return Cat({Str(version), Str("GeneratedReport.html"), I32(1), I32(1)});
}

Bytes TextRecord(unsigned code, const std::string& text)
{
    return Cat({I32(code), I32(1), Str(text)});
}

Bytes FigureRecord(unsigned code, const std::string& caption)
{
    return Cat({I32(code), I32(1), Str(caption), I32(64), I32(48), I32(1), F64(-1), F64(-2), F64(3), F64(4.5)});
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The cause of the archive exception the template file helper raises; -1 none,
// -2 another exception.
int LoadFileCause(const std::string& path, CFEMInterfaceReportItemList& list)
{
    try
    {
        CFEMInterfaceReportTemplateFile::Load(path.c_str(), &list);
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    catch (CException* e)
    {
        e->Delete();
        return -2;
    }
    return -1;
}

class ReportTemplateFileTest : public ::testing::Test
{
protected:
    ReportTexts m_texts;
};

TEST_F(ReportTemplateFileTest, EmptyTemplateIsFortyFourBytes)
{
    CFEMInterfaceReportItemList list;
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetReportFileName(), "GeneratedReport.html");
    EXPECT_EQ(list.GetProperties(), 1u);
    EXPECT_EQ(list.GetVersion(), "ORQ 1.4. r01");
    const Bytes expected = Cat({Bytes{0x0C}, Bytes{'O', 'R', 'Q', ' ', '1', '.', '4', '.', ' ', 'r', '0', '1'}, Bytes{0x14},
                                Bytes{'G', 'e', 'n', 'e', 'r', 'a', 't', 'e', 'd', 'R', 'e', 'p', 'o', 'r', 't', '.', 'h',
                                      't', 'm', 'l'},
                                Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0, 0}});
    const Bytes bytes = StoreList(list);
    EXPECT_EQ(bytes.size(), 44u);
    EXPECT_EQ(bytes, expected);
}

TEST_F(ReportTemplateFileTest, RecordsAreLaidOutFieldByField)
{
    CFEMInterfaceReportItemList list;
    for (unsigned code : {17u, 24u})
    {
        auto* picture = static_cast<CFEMInterfaceReportPicture*>(list.AddItem(code, nullptr, 1));
        picture->m_strCaption = code == 17 ? "A" : "B";
        picture->m_nWidth = 64;
        picture->m_nHeight = 48;
        picture->m_nAreaMode = 1;
        picture->m_dX1 = -1;
        picture->m_dY1 = -2;
        picture->m_dX2 = 3;
        picture->m_dY2 = 4.5;
    }
    static_cast<CFEMInterfaceReportText*>(list.AddItem(65536, nullptr, 1))->m_strText = "Hello";
    auto* table = static_cast<CFEMInterfaceReportTable*>(list.AddItem(4100, nullptr, 1));
    table->m_strCaption = "Bounds";
    table->Enable(0);
    // Classes and objects are numbered together: picture class 1, pictures 2 and 3,
    // text class 4, text 5, table class 6.
    const Bytes expected = Cat({Header(), U16(4),
                                NewClass("CFEMInterfaceReportPicture"), FigureRecord(17, "A"), I32(1),
                                U16(0x8001), FigureRecord(24, "B"), I32(8),
                                NewClass("CFEMInterfaceReportText"), TextRecord(65536, "Hello"),
                                NewClass("CFEMInterfaceReportTable"), I32(4100), I32(0), Str("Bounds"), I32(7)});
    EXPECT_EQ(StoreList(list), expected);

    CFEMInterfaceReportItemList read;
    ASSERT_EQ(LoadList(expected, read), -1);
    EXPECT_EQ(StoreList(read), expected);
}

TEST_F(ReportTemplateFileTest, EveryClassRoundTripsByteForByte)
{
    for (bool linePlot : {false, true})
    {
        SCOPED_TRACE(linePlot);
        const Bytes bytes = EveryClassBytes(linePlot);
        CFEMInterfaceReportItemList read;
        read.SetProperties(4);
        ASSERT_EQ(LoadList(bytes, read), -1);
        EXPECT_EQ(StoreList(read), bytes);
        EXPECT_EQ(read.GetProperties(), 4u);   // not in the file
        EXPECT_EQ(read.GetReportFileName(), "Every.html");
        ASSERT_EQ(read.GetItemCount(), 12);

        // Parents and result groups are restored after reading.
        int resultChildren = 0;
        for (POSITION pos = read.GetHeadPosition(); pos;)
        {
            CFEMInterfaceReportItem* item = read.GetNext(pos);
            EXPECT_EQ(item->GetParentItem(), read.GetRootGroup());
            if (item->GetType() == 273 || item->GetType() == 274)
            {
                EXPECT_EQ(item->GetRuntimeClass(),
                          linePlot ? RUNTIME_CLASS(CFEMInterfaceReportGraphLP) : RUNTIME_CLASS(CFEMInterfaceReportGraph2D));
            }
            auto* group = dynamic_cast<CFEMInterfaceReportItemGroup*>(item);
            if (!group)
                continue;
            EXPECT_EQ(group->GetParentWnd(), nullptr);
            for (POSITION inner = group->GetHeadPosition(); inner;)
            {
                CFEMInterfaceReportItem* child = group->GetNext(inner);
                EXPECT_EQ(child->GetParentItem(), group);
                CFEMInterfaceReportItem* resultGroup = nullptr;
                if (auto* p = dynamic_cast<CFEMInterfaceReportMIPicture*>(child))
                    resultGroup = p->GetParent();
                else if (auto* t = dynamic_cast<CFEMInterfaceReportMITable*>(child))
                    resultGroup = t->GetParent();
                else if (auto* p = dynamic_cast<CFEMInterfaceReportWIPicture*>(child))
                    resultGroup = p->GetParent();
                else if (auto* t = dynamic_cast<CFEMInterfaceReportWITable*>(child))
                    resultGroup = t->GetParent();
                else if (auto* p = dynamic_cast<CFEMInterfaceReportSVPicture*>(child))
                    resultGroup = p->GetParent();
                else if (auto* t = dynamic_cast<CFEMInterfaceReportSVTable*>(child))
                    resultGroup = t->GetParent();
                else
                    continue;
                EXPECT_EQ(resultGroup, group);
                ++resultChildren;
            }
        }
        EXPECT_EQ(resultChildren, 7);
    }
}

TEST_F(ReportTemplateFileTest, StoredFixturesOpenAndSaveUnchanged)
{
    TempFolder folder;
    for (const char* name : {"empty.orq", "every-class.orq", "line-plot.orq"})
    {
        SCOPED_TRACE(name);
        const Bytes fixture = ReadFile(FixturePath(std::string("orq-corpus/") + name));
        ASSERT_FALSE(fixture.empty());
        const std::string path = folder.File(name);
        WriteFile(path, fixture);
        CFEMInterfaceReportItemList list;
        CFEMInterfaceReportTemplateFile::Load(path.c_str(), &list);
        CFEMInterfaceReportTemplateFile::Save(path.c_str(), &list);
        EXPECT_EQ(ReadFile(path), fixture);
    }
}

TEST_F(ReportTemplateFileTest, VersionIsKeptAndWrittenBack)
{
    const Bytes bytes = Cat({Header("Any other text"), U16(1), NewClass("CFEMInterfaceReportText"), TextRecord(65536, "x")});
    CFEMInterfaceReportItemList list;
    ASSERT_EQ(LoadList(bytes, list), -1);
    EXPECT_EQ(list.GetVersion(), "Any other text");
    EXPECT_EQ(StoreList(list), bytes);
    // A load replaces what the list held.
    ASSERT_EQ(LoadList(Cat({Header(), U16(0)}), list), -1);
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ReportTemplateFileTest, TruncationAtEveryOffsetIsRefused)
{
    const Bytes bytes = EveryClassBytes(true);
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        CFEMInterfaceReportItemList list;
        const int cause = LoadList(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)), list);
        ASSERT_NE(cause, -1) << size;
    }
}

TEST_F(ReportTemplateFileTest, DamagedTemplatesLeaveTheTreeAndTheFileIntact)
{
    // A segment of the line-plot path with the given kind.
    auto withSegmentKind = [](int kind) {
        CFEMInterfaceReportItemList list;
        auto* graph = static_cast<CFEMInterfaceReportGraph2D*>(list.AddItem(273, nullptr, 1));
        graph->m_PlotPropertyData.m_LinePlotData.m_Segments.push_back(
            CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(1234.5, 0), CFEMInterfaceLinePlotNode(1, 1)));
        Bytes bytes = StoreList(list);
        const Bytes x = F64(1234.5);
        auto at = std::search(bytes.begin(), bytes.end(), x.begin(), x.end());
        const Bytes code = I32(kind);
        std::copy(code.begin(), code.end(), at - 4);
        return bytes;
    };
    const Bytes text = Cat({NewClass("CFEMInterfaceReportText"), TextRecord(65536, "t")});
    const Bytes miGroup = Cat({NewClass("CFEMInterfaceReportMIResults"), I32(0x100000), I32(1)});
    // The whole record of an empty insulation-strength group, as written.
    Bytes miRecord;
    {
        CFEMInterfaceReportItemList list;
        list.AddItem(0x100000, nullptr, 1);
        const Bytes stored = StoreList(list);
        miRecord.assign(stored.begin() + static_cast<std::ptrdiff_t>(Header().size() + 2 + miGroup.size() - 8), stored.end());
    }
    const Bytes miRest(miRecord.begin() + 10, miRecord.end());
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    };
    const Case cases[] = {
        {"empty file", Bytes{}, CArchiveException::endOfFile},
        {"unknown class", Cat({Header(), U16(1), NewClass("CFEMInterfaceReportNothing"), TextRecord(65536, "t")}),
         CArchiveException::badClass},
        {"schema 2", Cat({Header(), U16(1), U16(0xFFFF), U16(2), U16(23), Bytes(text.begin() + 6, text.begin() + 29),
                          TextRecord(65536, "t")}),
         CArchiveException::badSchema},
        {"null tag", Cat({Header(), U16(1), U16(0)}), CArchiveException::badClass},
        {"back-reference to an item", Cat({Header(), U16(2), text, U16(2)}), CArchiveException::badIndex},
        {"back-reference to a class never written", Cat({Header(), U16(1), U16(0x8005)}), CArchiveException::badIndex},
        {"foreign class", Cat({Header(), U16(1), NewClass("CFEMInterfaceMaterialData")}), CArchiveException::badClass},
        {"the item base class", Cat({Header(), U16(1), NewClass("CFEMInterfaceReportItem"), I32(17), I32(1)}),
         CArchiveException::badClass},
        {"text with a picture code", Cat({Header(), U16(1), NewClass("CFEMInterfaceReportText"), TextRecord(17, "t")}),
         CArchiveException::badClass},
        {"picture with a plot code",
         Cat({Header(), U16(1), NewClass("CFEMInterfaceReportPicture"), FigureRecord(273, "p"), I32(0)}),
         CArchiveException::badClass},
        {"picture with an unknown code",
         Cat({Header(), U16(1), NewClass("CFEMInterfaceReportPicture"), FigureRecord(19, "p"), I32(0)}),
         CArchiveException::badClass},
        {"root with another code", Cat({Str("ORQ 1.4. r01"), Str("r.html"), I32(0x100000), I32(1), U16(0)}),
         CArchiveException::badClass},
        {"plain group under the root",
         Cat({Header(), U16(1), NewClass("CFEMInterfaceReportItemGroup"), I32(1), I32(1), U16(0)}),
         CArchiveException::badClass},
        {"result picture under the root",
         Cat({Header(), U16(1), NewClass("CFEMInterfaceReportMIPicture"), FigureRecord(0x100010, "p"), U16(0)}),
         CArchiveException::badClass},
        {"result group inside a result group",
         Cat({Header(), U16(1), miGroup, U16(1), U16(0x8001), miRecord, miRest}),
         CArchiveException::badClass},
        {"another group's picture inside a result group",
         Cat({Header(), U16(1), miGroup, U16(1), NewClass("CFEMInterfaceReportWIPicture"), FigureRecord(0x200010, "p"),
              U16(0)}),
         CArchiveException::badClass},
        {"plain picture inside a result group",
         Cat({Header(), U16(1), miGroup, U16(1), NewClass("CFEMInterfaceReportPicture"), FigureRecord(17, "p"), I32(1)}),
         CArchiveException::badClass},
        {"line-plot segment kind 0", withSegmentKind(0), CArchiveException::generic},
        {"line-plot segment kind 3", withSegmentKind(3), CArchiveException::generic},
        {"huge item count", Cat({Header(), U16(0xFFFF), I32(0x7FFFFFFF), text}), CArchiveException::endOfFile},
        {"huge boundary name count",
         Cat({Header(), U16(1), miGroup, U16(1), NewClass("CFEMInterfaceReportMIPicture"), FigureRecord(0x100010, "p"),
              U16(0xFFFF), I32(0x40000000), Str("a")}),
         CArchiveException::endOfFile},
        {"huge caption length",
         Cat({Header(), U16(1), NewClass("CFEMInterfaceReportText"), I32(65536), I32(1), Bytes{0xFF}, U16(0xFFFF),
              I32(0x7FFFFFF0)}),
         CArchiveException::endOfFile},
    };

    // Values the program never writes, each in an otherwise sound template.
    auto figure = [](unsigned code, std::function<void(CFEMInterfaceReportFigure&)> change) {
        CFEMInterfaceReportItemList list;
        // A result picture lives in its result group.
        const unsigned group = code & 0x700000u;
        CFEMInterfaceReportItem* added =
            group ? static_cast<CFEMInterfaceReportItemGroup*>(list.AddItem(group, nullptr, 1))->AddItem(code, nullptr, 1)
                  : list.AddItem(code, nullptr, 1);
        change(*static_cast<CFEMInterfaceReportFigure*>(added));
        return StoreList(list);
    };
    auto item = [](unsigned code, std::function<void(CFEMInterfaceReportItem&)> change) {
        CFEMInterfaceReportItemList list;
        change(*list.AddItem(code, nullptr, 1));
        return StoreList(list);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> values = {
        {"figure width 0", figure(17, [](CFEMInterfaceReportFigure& f) { f.m_nWidth = 0; }), CArchiveException::generic},
        {"figure width 1000000", figure(17, [](CFEMInterfaceReportFigure& f) { f.m_nWidth = 1000000; }),
         CArchiveException::generic},
        {"figure height 4097", figure(273, [](CFEMInterfaceReportFigure& f) { f.m_nHeight = 4097; }),
         CArchiveException::generic},
        {"figure height -480", figure(0x100010, [](CFEMInterfaceReportFigure& f) { f.m_nHeight = -480; }),
         CArchiveException::generic},
        {"area mode -1", figure(18, [](CFEMInterfaceReportFigure& f) { f.m_nAreaMode = -1; }), CArchiveException::generic},
        {"area mode 2 of a plain picture", figure(24, [](CFEMInterfaceReportFigure& f) { f.m_nAreaMode = 2; }),
         CArchiveException::generic},
        {"area mode 3 of a result picture", figure(0x200010, [](CFEMInterfaceReportFigure& f) { f.m_nAreaMode = 3; }),
         CArchiveException::generic},
        {"area corner not a number", figure(17, [&](CFEMInterfaceReportFigure& f) { f.m_dX1 = nan; }),
         CArchiveException::generic},
        {"area corner infinite", figure(0x400010, [&](CFEMInterfaceReportFigure& f) { f.m_dY2 = -inf; }),
         CArchiveException::generic},
        {"enabled flag 2", item(65536, [](CFEMInterfaceReportItem& i) { i.Enable(2); }), CArchiveException::generic},
        {"enabled flag -1", item(4097, [](CFEMInterfaceReportItem& i) { i.Enable(-1); }), CArchiveException::generic},
        {"negative column set",
         item(4098, [](CFEMInterfaceReportItem& i) { static_cast<CFEMInterfaceReportTable&>(i).m_nColumns = -1; }),
         CArchiveException::generic},
        {"result option flag 2",
         item(0x100000, [](CFEMInterfaceReportItem& i) { static_cast<CFEMInterfaceReportMIResults&>(i).m_nOptions = 2; }),
         CArchiveException::generic},
        {"result option flag -1",
         item(0x400000, [](CFEMInterfaceReportItem& i) { static_cast<CFEMInterfaceReportSVResults&>(i).m_nOptions = -1; }),
         CArchiveException::generic},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), values.begin(), values.end());
    // The limits are read.
    for (const Bytes& limit : {figure(17, [](CFEMInterfaceReportFigure& f) { f.m_nWidth = f.m_nHeight = 4096; }),
                               figure(0x100010, [](CFEMInterfaceReportFigure& f) { f.m_nAreaMode = 2; }),
                               figure(18, [](CFEMInterfaceReportFigure& f) { f.m_nWidth = f.m_nHeight = 1; })})
    {
        CFEMInterfaceReportItemList read;
        EXPECT_EQ(LoadList(limit, read), -1);
    }

    TempFolder folder;
    const std::string path = folder.File("damaged.orq");
    CFEMInterfaceReportItemList open;
    FillEveryClass(open);
    open.SetProperties(2);
    const Bytes before = StoreList(open);
    for (const Case& c : all)
    {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.bytes);
        EXPECT_EQ(LoadFileCause(path, open), c.cause);
        EXPECT_EQ(StoreList(open), before);
        EXPECT_EQ(open.GetProperties(), 2u);
        EXPECT_EQ(ReadFile(path), c.bytes);
        // The bare list refuses the same bytes.
        CFEMInterfaceReportItemList bare;
        EXPECT_EQ(LoadList(c.bytes, bare), c.cause);
    }
    EXPECT_EQ(LoadFileCause(folder.File("missing.orq"), open), -2);
    EXPECT_EQ(StoreList(open), before);
}

TEST_F(ReportTemplateFileTest, SaveReplacesTheFileThroughATemporaryOne)
{
    TempFolder folder;
    const std::string path = folder.File("report.orq");
    CFEMInterfaceReportItemList list;
    FillEveryClass(list);
    WriteFile(path, Bytes{1, 2, 3});
    CFEMInterfaceReportTemplateFile::Save(path.c_str(), &list);
    EXPECT_EQ(ReadFile(path), StoreList(list));
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"report.orq"});

    CFEMInterfaceReportItemList opened;
    opened.SetProperties(0);
    CFEMInterfaceReportTemplateFile::Load(path.c_str(), &opened);
    EXPECT_EQ(StoreList(opened), StoreList(list));
    EXPECT_EQ(opened.GetProperties(), 0u);

    // A folder that does not exist: an exception, no file anywhere.
    const std::string nowhere = folder.File("no/such/folder/report.orq");
    bool raised = false;
    try
    {
        CFEMInterfaceReportTemplateFile::Save(nowhere.c_str(), &list);
    }
    catch (CFileException* e)
    {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadFile(path), StoreList(list));
}

TEST_F(ReportTemplateFileTest, SaveFaultsRaiseTheirCauseAndKeepTheOldTemplate)
{
    CFEMInterfaceReportItemList list;
    FillEveryClass(list);
    RunSaveFaults("report.orq", "old template", [&](const std::string& target, SaveFault fault) {
        int cause = -1;
        CString named;
        try
        {
            CFEMInterfaceReportTemplateFile::Save(target.c_str(), &list);
        }
        catch (CFileException* e)
        {
            cause = e->m_cause;
            named = e->m_strFileName;
            e->Delete();
        }
        switch (fault)
        {
        case SaveFault::readOnlyFolder:
        case SaveFault::readOnlyFile:
        case SaveFault::targetIsFolder: EXPECT_EQ(cause, CFileException::accessDenied); break;
        case SaveFault::fullDisk: EXPECT_EQ(cause, CFileException::diskFull); break;
        case SaveFault::folderMissing: EXPECT_NE(cause, -1); break;
        default: EXPECT_EQ(cause, -1); break;
        }
        if (cause != -1)
        {
            EXPECT_EQ(std::string(named), target);
        }
    });
}

} // namespace
