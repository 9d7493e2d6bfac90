// The template's seven-field string and how a file name finds its template.
#include "DocViewFixture.h"

namespace {

// Takes its string straight from the test by overwriting m_strDocStrings, so a case can use any
// field layout without a string resource of its own.
class StringTemplate : public CSingleDocTemplate
{
public:
    explicit StringTemplate(LPCSTR strings)
        : CSingleDocTemplate(0, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView))
    {
        m_strDocStrings = strings;
    }
};

TEST(DocTemplate, FieldsOfTheStringByIndex)
{
    TestApp app;
    // Fields are separated by newlines and counted from zero. "Title\nName" has fields 0 and 1, so
    // docName finds "Name" while fileNewName, the third, is missing. Two newlines in a row enclose
    // a field that is empty but still found.
    const struct
    {
        const char* strings;
        CDocTemplate::DocStringIndex index;
        BOOL found;
        const char* field;
    } cases[] = {
        {"Orx Test\n\nOrxTest\nOrx Projects (*.orx)\n.orx\nOrvTest.Project\nOrvTest Project", CDocTemplate::windowTitle, TRUE, "Orx Test"},
        {"Orx Test\n\nOrxTest\nOrx Projects (*.orx)\n.orx\nOrvTest.Project\nOrvTest Project", CDocTemplate::docName, TRUE, ""},
        {"Orx Test\n\nOrxTest\nOrx Projects (*.orx)\n.orx\nOrvTest.Project\nOrvTest Project", CDocTemplate::filterExt, TRUE, ".orx"},
        {"Orx Test\n\nOrxTest\nOrx Projects (*.orx)\n.orx\nOrvTest.Project\nOrvTest Project", CDocTemplate::regFileTypeName, TRUE, "OrvTest Project"},
        // Fewer fields: the missing ones are not found.
        {"Title\nName", CDocTemplate::docName, TRUE, "Name"},
        {"Title\nName", CDocTemplate::fileNewName, FALSE, ""},
        {"", CDocTemplate::windowTitle, TRUE, ""},
        {"", CDocTemplate::regFileTypeId, FALSE, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strings);
        StringTemplate docTemplate(c.strings);
        // The old content shows that a failed lookup empties the output string and does not leave
        // it untouched.
        CString field = "stale";
        EXPECT_EQ(docTemplate.GetDocString(field, c.index), c.found);
        EXPECT_STREQ(field, c.field);
    }
}

TEST(DocTemplate, FileNamesMatchByExtension)
{
    TestApp app;
    StringTemplate docTemplate("T\nD\nN\nProjects\n.orx;.orb\nT.Id\nT Name");
    // The filter field lists two extensions split by a semicolon, and either one matches
    // regardless of case. The whole extension of the file name counts: ".orxx" only begins like
    // ".orx", and in "C:\\work.orx\\a" the extension belongs to the folder.
    const struct
    {
        const char* path;
        CDocTemplate::Confidence confidence;
    } cases[] = {
        {"C:\\work\\a.orx", CDocTemplate::yesAttemptNative},
        {"C:\\work\\a.ORX", CDocTemplate::yesAttemptNative},
        {"C:\\work\\a.orb", CDocTemplate::yesAttemptNative},
        {"C:\\work\\a.txt", CDocTemplate::yesAttemptForeign},
        {"C:\\work.orx\\a", CDocTemplate::yesAttemptForeign},
        {"C:\\work\\a.orxx", CDocTemplate::yesAttemptForeign},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // A non-null start value, which is never dereferenced here, proves that the call itself
        // resets the pointer when no open document matches.
        CDocument* match = reinterpret_cast<CDocument*>(1);
        EXPECT_EQ(docTemplate.MatchDocType(c.path, match), c.confidence);
        EXPECT_EQ(match, nullptr);
    }
}

TEST_F(DocView, TheOpenDocumentIsFoundByItsPath)
{
    const std::string path = WriteFile("open.orx", "once");
    StartNew();
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    CDocument* match = nullptr;
    EXPECT_EQ(m_template->MatchDocType(path.c_str(), match), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(match, Doc());
    // Opening it again neither asks nor reads.
    Doc()->m_text = "kept";
    Doc()->SetModifiedFlag();
    // Memory now holds "kept" with the modified flag set, while the disk still holds "once". A
    // second load would therefore show up as a question or as changed text.
    harness::BoxCapture boxes;
    EXPECT_EQ(m_app->OpenDocumentFile(path.c_str()), Doc());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(Doc()->m_text, "kept");
    // With the flag down, the close in TearDown has no changes to ask about.
    Doc()->SetModifiedFlag(FALSE);
}

} // namespace
