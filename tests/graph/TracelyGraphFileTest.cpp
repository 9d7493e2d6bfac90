/*
 * Checks that a graph written by CTracelyGraphFile reads back unchanged, and that damaged bytes
 * are refused with an exception and an empty result. GraphFixture builds the graph and its Bytes()
 * stores it; a test may then alter the graph before storing or the bytes after. LoadCause turns
 * the outcome of Load into a number to compare, and StoreFile writes the loaded graph again for a
 * comparison byte by byte. An archive has to be closed before its memory file is detached, or
 * buffered data would be lacking. The last test is separate and compares the text export of
 * curves.
 */
#include "TracelyDataLabel.h"
#include "TracelyGraphFile.h"
#include "TracelySubplot.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace {

// Takes the buffer out of the memory file and copies it. The caller must have closed the archive
// that wrote it, so that everything is flushed.
std::vector<BYTE> Detach(CMemFile& file)
{
    // The length is read first, because Detach gives the buffer up and leaves the file empty.
    const DWORD n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    // CMemFile allocates with the C runtime by default and no longer owns the block after Detach,
    // so free is the matching release.
    std::free(p);
    return bytes;
}

// A graph of two subplots, three curves and a label on the second subplot's curve.
struct GraphFixture
{
    // Stacks the subplots in rows 0 to 150 and 150 to 300 of a graph 400 wide, so the label at
    // (200, 220) lies in the second one. Both subplots share the one border, which the fixture
    // keeps as a member and which therefore outlives them.
    GraphFixture()
    {
        border.SetBackColor(0x123456);
        for (int i = 0; i < 2; ++i) {
            CTracelySubplot* p = new CTracelySubplot;
            p->SetBorder(&border);
            p->SetRect(0, i * 150, 400, (i + 1) * 150);
            subplots.AddTail(p);
        }
        first()->AddDataSeries("a", {CTracelyPoint(0, 0), CTracelyPoint(1, 2)}, FALSE, FALSE, FALSE);
        first()->AddDataSeries("b", {CTracelyPoint(0, 1), CTracelyPoint(2, 5)}, FALSE, FALSE, FALSE);
        CTracelyPlotData* c = second()->AddDataSeries("c", {CTracelyPoint(1, 1), CTracelyPoint(3, 9)}, FALSE,
                                                      FALSE, FALSE);
        labels.AddTail(new CTracelyDataLabel(second(), c, 200, 220));
    }
    // CObList does not delete what it points to, so the fixture does. Labels go first because they
    // refer to subplots and curves.
    ~GraphFixture()
    {
        while (!labels.IsEmpty())
            delete labels.RemoveHead();
        while (!subplots.IsEmpty())
            delete subplots.RemoveHead();
    }
    // The casts are unchecked and rely on the list holding nothing but CTracelySubplot objects.
    CTracelySubplot* first() { return static_cast<CTracelySubplot*>(subplots.GetHead()); }
    CTracelySubplot* second() { return static_cast<CTracelySubplot*>(subplots.GetTail()); }
    // Stores the graph as it stands at the call, so a test makes its changes before calling this.
    std::vector<BYTE> Bytes()
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        CTracelyGraphFile::Store(ar, border, subplots, labels, CRect(0, 0, 400, 300), 0x11, 0, "Project A");
        // Flushes the archive's buffer into the file; detaching earlier could yield a shortened
        // graph.
        ar.Close();
        return Detach(file);
    }

    CTracelyBorder border;
    CObList subplots;
    CObList labels;
};

// Every argument of Store comes from the loaded object, so bytes equal to the input show that
// loading kept all that storing writes.
std::vector<BYTE> StoreFile(CTracelyGraphFile& read)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CTracelyGraphFile::Store(ar, read.m_border, read.m_subplots, read.m_labels, read.m_rect, read.m_dwXAxisMode,
                             read.m_nReserved, read.m_strProjectName);
    ar.Close();
    return Detach(file);
}

// Loads bytes; the archive exception's cause, or -1 when the bytes were read.
int LoadCause(std::vector<BYTE> bytes, CTracelyGraphFile& read)
{
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    try {
        read.Load(ar);
        ar.Close();
    } catch (CArchiveException* e) {
        // The cause is copied out before Delete, which destroys the exception object.
        const int cause = e->m_cause;
        e->Delete();
        // Abort closes the archive without throwing, so its destructor has nothing left to do on
        // the failed file.
        ar.Abort();
        return cause;
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return 1000;
    }
    return -1;
}

// Gives the offset of the first match, or npos. MFC writes a class name only with the first object
// of that class, so searching for a class name finds that first object.
size_t FindText(const std::vector<BYTE>& bytes, const char* text)
{
    const size_t n = std::strlen(text);
    // Adding n to i, rather than subtracting it from the size, keeps the unsigned arithmetic from
    // wrapping when the data is shorter than the text.
    for (size_t i = 0; i + n <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, text, n) == 0)
            return i;
    return std::string::npos;
}

} // namespace

TEST(TracelyGraphFile, RoundTripKeepsEverythingAndTheBytes)
{
    GraphFixture graph;
    const std::vector<BYTE> bytes = graph.Bytes();
    CTracelyGraphFile read;
    ASSERT_EQ(-1, LoadCause(bytes, read));
    ASSERT_EQ(2, read.m_subplots.GetCount());
    ASSERT_EQ(1, read.m_labels.GetCount());
    EXPECT_EQ(CRect(0, 0, 400, 300), read.m_rect);
    EXPECT_EQ(0x11u, read.m_dwXAxisMode);
    EXPECT_STREQ("Project A", read.m_strProjectName);
    EXPECT_EQ(0x123456u, read.m_border.GetBackColor());
    CTracelySubplot* second = static_cast<CTracelySubplot*>(read.m_subplots.GetTail());
    const CTracelyDataLabel* label = static_cast<const CTracelyDataLabel*>(read.m_labels.GetHead());
    // Pointer equality is meant here: the label must refer to the very subplot and curve that were
    // loaded, not to copies of them.
    EXPECT_EQ(second, label->GetSubplot());
    EXPECT_EQ(second->GetDataSeries()->GetCurve(0), label->GetCurve());
    EXPECT_EQ(2, static_cast<CTracelySubplot*>(read.m_subplots.GetHead())->GetDataSeries()->GetCurveCount());
    EXPECT_EQ(bytes, StoreFile(read));
}

TEST(TracelyGraphFile, EveryTruncationIsAnErrorAndLeavesNothingHeld)
{
    GraphFixture graph;
    const std::vector<BYTE> bytes = graph.Bytes();
    // Runs from the empty file to one byte short of the whole. The full length is left out because
    // it loads.
    for (size_t n = 0; n < bytes.size(); ++n) {
        CTracelyGraphFile read;
        const int cause = LoadCause(std::vector<BYTE>(bytes.begin(), bytes.begin() + n), read);
        // Any failure counts, be it an archive cause or 1000, since the kind depends on where the
        // cut falls.
        ASSERT_NE(-1, cause) << "truncated at " << n;
        EXPECT_TRUE(read.m_subplots.IsEmpty()) << n;
        EXPECT_TRUE(read.m_labels.IsEmpty()) << n;
    }
}

TEST(TracelyGraphFile, DamagedFilesAreRefused)
{
    GraphFixture graph;
    const std::vector<BYTE> good = graph.Bytes();
    const size_t subplotClass = FindText(good, "CTracelySubplot");
    const size_t labelClass = FindText(good, "CTracelyDataLabel");
    ASSERT_NE(std::string::npos, subplotClass);
    ASSERT_NE(std::string::npos, labelClass);
    // The subplot count is the WORD before the first subplot's class tag (0xFFFF, schema, name length).
    const size_t subplotCount = subplotClass - 2 - 2 - 2 - 2;
    ASSERT_EQ(2, good[subplotCount]);
    const size_t labelCount = labelClass - 2 - 2 - 2 - 2;
    ASSERT_EQ(1, good[labelCount]);

    struct Case
    {
        const char* what;
        std::function<void(std::vector<BYTE>&)> damage;
    };
    // Counts are little-endian words, so 0xFE followed by 0x7F reads as 32766. "CTracelyCaption"
    // has 15 letters like "CTracelySubplot", so the stored name length still fits and only the
    // class is wrong. The other name changes alter one letter, which leaves a class that cannot be
    // found.
    const Case cases[] = {
        {"subplot count too large", [&](std::vector<BYTE>& b) { b[subplotCount] = 0xFE; b[subplotCount + 1] = 0x7F; }},
        {"label count too large", [&](std::vector<BYTE>& b) { b[labelCount] = 0xFE; b[labelCount + 1] = 0x7F; }},
        {"subplot count one more", [&](std::vector<BYTE>& b) { b[subplotCount] = 3; }},
        {"a caption where a subplot is", [&](std::vector<BYTE>& b) { std::memcpy(&b[subplotClass], "CTracelyCaption", 15); }},
        {"an unknown class", [&](std::vector<BYTE>& b) { b[subplotClass + 3] = 'Z'; }},
        {"a curve where a label is", [&](std::vector<BYTE>& b) {
             // "CTracelyDataLabel" (17) cannot turn into a shorter name; make it an unknown one.
             b[labelClass + 10] = '?';
         }},
        {"label count one more", [&](std::vector<BYTE>& b) { b[labelCount] = 2; }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so that one fault is tested at a time.
        std::vector<BYTE> bytes = good;
        c.damage(bytes);
        CTracelyGraphFile read;
        EXPECT_NE(-1, LoadCause(bytes, read)) << c.what;
        EXPECT_TRUE(read.m_subplots.IsEmpty()) << c.what;
        EXPECT_TRUE(read.m_labels.IsEmpty()) << c.what;
    }
}

// Values the program never writes: not finite points or extents, line widths and marker
// sizes beyond what a curve is drawn with. Each is refused and nothing is held.
TEST(TracelyGraphFile, ValuesTheProgramNeverWritesAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Swaps a stored double by its bit pattern and returns the number of places changed. It tries
    // every byte offset because archived values are packed without alignment. Callers check the
    // count, so a pattern that was not found cannot pass as damage.
    auto replaceDouble = [](std::vector<BYTE>& b, double from, double to) {
        BYTE pattern[8];
        std::memcpy(pattern, &from, 8);
        int replaced = 0;
        for (size_t i = 0; i + 8 <= b.size(); ++i)
            if (std::memcmp(&b[i], pattern, 8) == 0) {
                std::memcpy(&b[i], &to, 8);
                ++replaced;
            }
        return replaced;
    };
    // A case can alter the graph before it is stored, the bytes afterwards, or both. An empty
    // function means that step is skipped.
    struct Case
    {
        const char* what;
        std::function<void(GraphFixture&)> change;
        std::function<void(std::vector<BYTE>&)> damage;
    };
    // The 9.0 and 3.0 belong to the point (3, 9) of curve "c" and may be stored in several places,
    // so one or more replacements are accepted. The value -12345.5 is unlike any other in the
    // graph and must be found exactly once. The smallest int is written as -0x7FFFFFFF - 1 because
    // 0x80000000 would be an unsigned literal.
    const Case cases[] = {
        {"curve point y not a number", nullptr, [&](std::vector<BYTE>& b) { EXPECT_GT(replaceDouble(b, 9.0, nan), 0); }},
        {"curve point x infinite", nullptr, [&](std::vector<BYTE>& b) { EXPECT_GT(replaceDouble(b, 3.0, inf), 0); }},
        {"subplot extent not a number",
         [](GraphFixture& g) { g.second()->SetCommonXRange(-12345.5, 1.0); },
         [&](std::vector<BYTE>& b) { EXPECT_EQ(replaceDouble(b, -12345.5, nan), 1); }},
        {"line width 1000000", [](GraphFixture& g) { g.first()->GetDataSeries()->GetCurve(1)->SetLineWidth(1000000); },
         nullptr},
        {"line width -1", [](GraphFixture& g) { g.first()->GetDataSeries()->GetCurve(0)->SetLineWidth(-1); }, nullptr},
        {"marker size 2^31 - 1",
         [](GraphFixture& g) { g.second()->GetDataSeries()->GetCurve(0)->SetMarkerSize(0x7FFFFFFF); }, nullptr},
        {"marker size -2^31",
         [](GraphFixture& g) { g.second()->GetDataSeries()->GetCurve(0)->SetMarkerSize(-0x7FFFFFFF - 1); }, nullptr},
    };
    for (const Case& c : cases) {
        GraphFixture graph;
        if (c.change)
            c.change(graph);
        std::vector<BYTE> bytes = graph.Bytes();
        if (c.damage)
            c.damage(bytes);
        CTracelyGraphFile read;
        // The exact cause matters: a generic one shows that the value was rejected, whereas
        // running out of data would give another cause.
        EXPECT_EQ(CArchiveException::generic, LoadCause(bytes, read)) << c.what;
        EXPECT_TRUE(read.m_subplots.IsEmpty()) << c.what;
        EXPECT_TRUE(read.m_labels.IsEmpty()) << c.what;
    }
    // The widest line and the largest marker are read.
    GraphFixture graph;
    // Both limits are inclusive, so the maximum itself has to load.
    graph.first()->GetDataSeries()->GetCurve(0)->SetLineWidth(CTracelyObject::MaxLineWidth);
    graph.first()->GetDataSeries()->GetCurve(0)->SetMarkerSize(CTracelyObject::MaxMarkerSize);
    CTracelyGraphFile read;
    EXPECT_EQ(-1, LoadCause(graph.Bytes(), read));
}

// The committed graph file is read and written back to the same bytes.
TEST(TracelyGraphFile, CommittedGraphFileIsRead)
{
    // Binary mode keeps line-end translation from changing the bytes.
    std::ifstream in(std::string(ORVANTA_FIXTURES_DIR) + "/grh-corpus/graph.grh", std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened also gives an empty vector, so this stops the test in that
    // case too.
    ASSERT_FALSE(bytes.empty());
    CTracelyGraphFile read;
    ASSERT_EQ(-1, LoadCause(bytes, read));
    EXPECT_EQ(bytes, StoreFile(read));
}

TEST(TracelyGraphFile, ALabelOnACurveOfAnotherSubplotIsRefused)
{
    GraphFixture graph;
    // The label points into the second subplot but names a curve of the first.
    delete graph.labels.RemoveHead();
    // Subplot and curve are each part of the graph; only their pairing is wrong. The fixture's
    // destructor deletes this label with the list.
    CTracelyDataLabel* label = new CTracelyDataLabel(graph.second(), graph.first()->GetDataSeries()->GetCurve(0),
                                                     200, 60);
    graph.labels.AddTail(label);
    CTracelyGraphFile read;
    EXPECT_EQ(CArchiveException::badIndex, LoadCause(graph.Bytes(), read));
    EXPECT_TRUE(read.m_subplots.IsEmpty());
}

TEST(TracelyGraphFile, ALabelThatBringsItsOwnSubplotIsRefused)
{
    // A label whose subplot is written in full (not one of the graph's) is damage.
    GraphFixture graph;
    CTracelySubplot stray;
    CTracelyPlotData* curve = stray.AddDataSeries("s", {CTracelyPoint(0, 0), CTracelyPoint(1, 1)}, FALSE, FALSE,
                                                  FALSE);
    delete graph.labels.RemoveHead();
    graph.labels.AddTail(new CTracelyDataLabel(&stray, curve, 10, 10));
    CTracelyGraphFile read;
    EXPECT_EQ(CArchiveException::badIndex, LoadCause(graph.Bytes(), read));
}

// Pins the export down to line ends and number format. Numbers carry six significant digits, so
// 1234567 becomes 1.23457e+06 and a third becomes 0.333333.
TEST(TracelySubplot, CurveDataTextIsExact)
{
    CTracelySubplot subplot;
    subplot.SetCaptionText("Potential");
    CTracelyPlotData* empty = subplot.AddDataSeries("empty", std::vector<CTracelyPoint>(), FALSE, FALSE, FALSE);
    CTracelyPlotData* plain = subplot.AddDataSeries(
        "U", {CTracelyPoint(0.5, 1.0), CTracelyPoint(1234567.0, -2.5e-7), CTracelyPoint(1.0 / 3.0, 100.0)}, FALSE,
        FALSE, FALSE);
    // One point with four values is enough to give the whole curve the four-column heading. The
    // plain point (5, 6) then fills the first and last columns and leaves zeros between, as 5 0 0
    // 6.
    CTracelyPlotData* full = subplot.AddDataSeries(
        "E", {CTracelyPoint(1.0, 2.0, 3.0, 4.0), CTracelyPoint(5.0, 6.0)}, FALSE, FALSE, FALSE);
    TempFolder folder;
    const std::string path = folder.File("CurvesData.txt");
    // The empty curve is passed along with the others and leaves no trace in the text, not even
    // its name.
    EXPECT_TRUE(subplot.WriteDataFile(path.c_str(), {empty, plain, full}, "Graph data for document ", "doc.orx"));
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("Graph data for document doc.orx\r\n"
              "Potential\r\n\r\n"
              "U\r\nx     y\r\n0.5 1\r\n1.23457e+06 -2.5e-07\r\n0.333333 100\r\n\r\n"
              "E\r\nL     x1     x2     y\r\n1 2 3 4\r\n5 0 0 6\r\n\r\n",
              text);
    // Only an empty curve chosen: the head is written, the result says nothing was.
    EXPECT_FALSE(subplot.WriteDataFile(path.c_str(), {empty}, "H ", ""));
    // The folder "missing" does not exist, so the file cannot be created and the result is FALSE
    // even though the curve has points.
    EXPECT_FALSE(subplot.WriteDataFile(folder.File("missing/x.txt").c_str(), {plain}, "H ", ""));
}
