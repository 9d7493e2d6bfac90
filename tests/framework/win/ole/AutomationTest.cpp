// The automation client against the Word stand-in registered for the current user.
#include "ole/OleDispatchDriver.h"
#include "ole/OleDispatchException.h"

#include "TempFolder.h"
#include "WordStandInRegistration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Opened in binary mode so line ends reach the comparison unchanged. A file that cannot be opened
// gives an empty string, so a missing document shows up as a failed comparison.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exception a call throws, as (code, text, source); code 0 when nothing was thrown.
struct Failure
{
    SCODE code = 0;
    std::string text, source;
};

// Turns a thrown dispatch exception into plain values that a test can compare. Other exception
// types are not caught here and pass on to the test framework.
Failure Catch(const std::function<void()>& call)
{
    Failure failure;
    try
    {
        call();
    }
    catch (COleDispatchException* e)
    {
        // The exception arrives as a pointer, so the code, message and source are copied into the
        // result before Delete ends its life.
        failure.code = e->m_scError;
        char text[256];
        e->GetErrorMessage(text, sizeof text);
        failure.text = text;
        failure.source = static_cast<LPCTSTR>(e->m_strSource);
        e->Delete();
    }
    return failure;
}

// These are two-byte integers, not automation booleans: the server logs them as "short 0" and
// "short 1", while COleVariant::Boolean is logged as "bool false". The expected log depends on
// that difference.
const COleVariant kFalse(short(0)), kTrue(short(1));

class Automation : public ::testing::Test
{
protected:
    // COM must be running before the first CreateDispatch. A thread where it was already
    // initialised answers S_FALSE, which SUCCEEDED accepts too.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr))); }
    void TearDown() override { ::CoUninitialize(); }

    // Word with one new active document.
    void StartWithDocument(COleDispatchDriver& app, COleDispatchDriver& doc)
    {
        ASSERT_TRUE(app.CreateDispatch("Word.Application"));
        // The numbers given to the driver are dispatch ids. The log in the first test shows their
        // names, such as 23 for Application.Visible and 6 for Application.Documents.
        app.SetProperty(23, COleVariant::Boolean(FALSE));
        COleDispatchDriver documents = app.GetDispatchProperty(6);
        const COleVariant missing = COleVariant::Missing();
        documents.InvokeHelper(14, DISPATCH_METHOD, {missing, missing, missing, missing});
        // The result of Add is not used; the new document is fetched from the collection by its
        // index, which counts from 1 and is passed as a long.
        doc = documents.InvokeDispatch(0, {1L});
        doc.InvokeHelper(113, DISPATCH_METHOD);
    }

    // Passes all sixteen arguments by position, since the call goes by dispatch id without names.
    // Their number matters: the noSaveAs16 fault makes exactly this form of the call fail.
    static void SaveAs(COleDispatchDriver& doc, const std::string& path)
    {
        doc.InvokeHelper(376, DISPATCH_METHOD,
                         {COleVariant(path.c_str()), COleVariant(short(0)), kFalse, COleVariant(""), kTrue,
                          COleVariant(""), kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse, kFalse,
                          kFalse});
    }

    // Being a member, it is constructed before SetUp and destroyed after TearDown, so it outlives
    // the drivers declared in a test body.
    WordStandInRegistration word;
};

TEST_F(Automation, CallsByDispatchIdReachTheServerWithTheirTypesAndSaveAsWritesTheDocument)
{
    ASSERT_TRUE(word.Registered());
    TempFolder folder;
    {
        // The inner block destroys the drivers before LiveObjects is read; drivers still in scope
        // would keep their objects counted.
        COleDispatchDriver app, doc;
        StartWithDocument(app, doc);
        COleDispatchDriver selection = app.GetDispatchProperty(5);
        // BoldRun acts as a switch: this call turns bold on for the text, and the same call after
        // the text turns it off again.
        selection.InvokeHelper(602, DISPATCH_METHOD);
        // A text of the ANSI code page keeps its letters on the way.
        selection.InvokeHelper(507, DISPATCH_METHOD, {COleVariant("Caf\xe9 report")});
        selection.InvokeHelper(602, DISPATCH_METHOD);
        selection.InvokeHelper(512, DISPATCH_METHOD);
        COleDispatchDriver format = selection.GetDispatchProperty(1102);
        // Set after TypeParagraph, so both values land on the second body paragraph. The saved
        // file shows the first with align 0 and indent 0.00, the second with align 1 and indent
        // 0.50.
        format.SetProperty(101, COleVariant(1L));
        format.SetProperty(108, COleVariant(0.5f));
        COleDispatchDriver setup = selection.GetDispatchProperty(1101);
        // Page width less the left and right margins. The log expects the three reads in that
        // order.
        EXPECT_FLOAT_EQ(setup.GetFloatProperty(105) - setup.GetFloatProperty(102) - setup.GetFloatProperty(103),
                        455.0f);
        EXPECT_EQ(selection.GetDispatchProperty(58).GetLongProperty(2), 1);
        SaveAs(doc, folder.File("Out.doc"));
        app.InvokeHelper(1105, DISPATCH_METHOD, {kFalse, COleVariant::Missing(), COleVariant::Missing()});
    }
    EXPECT_EQ(word.LiveObjects(), 0) << "every reference is released";
    const std::string log = word.Log();
    // The whole log is compared, so an additional, absent or reordered call fails the test, as
    // does an argument sent with another type.
    const std::string expected = "start Word.Application\n"
                                 "Application.Visible = bool false\n"
                                 "Application.Documents\n"
                                 "Documents.Add(missing, missing, missing, missing)\n"
                                 "Documents.Item(long 1)\n"
                                 "Document.Activate()\n"
                                 "Application.Selection\n"
                                 "Selection.BoldRun()\n"
                                 "Selection.TypeText(\"Caf\xe9 report\")\n"
                                 "Selection.BoldRun()\n"
                                 "Selection.TypeParagraph()\n"
                                 "Selection.ParagraphFormat\n"
                                 "ParagraphFormat.Alignment = long 1\n"
                                 "ParagraphFormat.FirstLineIndent = float 0.5\n"
                                 "Selection.PageSetup\n"
                                 "PageSetup.PageWidth\n"
                                 "PageSetup.LeftMargin\n"
                                 "PageSetup.RightMargin\n"
                                 "Selection.Sections\n"
                                 "Sections.Count\n"
                                 "Document.SaveAs(\"" +
                                 folder.File("Out.doc") +
                                 "\", short 0, short 0, \"\", short 1, \"\", short 0, short 0, short 0, short 0, "
                                 "short 0, short 0, short 0, short 0, short 0, short 0)\n"
                                 "Application.Quit(short 0, missing, missing)\n"
                                 "  Word has quit\n";
    EXPECT_EQ(log, expected);
    EXPECT_EQ(ReadFile(folder.File("Out.doc")), "header\n"
                                                "  paragraph align 0 spacing 0 indents 0.00 0.00 0.00\n"
                                                "footer\n"
                                                "body\n"
                                                "  paragraph align 0 spacing 0 indents 0.00 0.00 0.00\n"
                                                "    bold \"Caf\xe9 report\"\n"
                                                "  paragraph align 1 spacing 0 indents 0.50 0.00 0.00\n");
}

TEST_F(Automation, AnUnregisteredServerIsNotCreatedAndSaysWhy)
{
    // Created after the fixture's own registration, so the unregistered state is the one in force
    // when CreateDispatch runs.
    WordStandInRegistration unregistered(false);
    COleDispatchDriver app;
    // Starts as a success code, so the FAILED check proves that CreateDispatch wrote the reason.
    SCODE error = S_OK;
    EXPECT_FALSE(app.CreateDispatch("Word.Application", &error));
    EXPECT_TRUE(FAILED(error));
    EXPECT_EQ(app.m_lpDispatch, nullptr);
    EXPECT_FALSE(app.CreateDispatch("", &error));
    EXPECT_EQ(error, E_INVALIDARG);
    EXPECT_EQ(word.Log(), "");
}

TEST_F(Automation, FailingCallsThrowTheDispatchExceptionWithItsText)
{
    struct Case
    {
        const char* name;
        int fault, n;
        SCODE code;
        const char* text; // a part of the exception's text
        const char* source;
    } cases[] = {
        // An older Word has no sixteen-argument SaveAs: no server text, the code's own.
        {"member not found", WordStandInRegistration::noSaveAs16, 0, DISP_E_MEMBERNOTFOUND, "Member not found. (0x80020003)", ""},
        // The server's own exception: its description and source.
        {"server exception", WordStandInRegistration::failAtCall, 3, E_FAIL, "Stand-in failure at call 3",
         "Word stand-in"},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        word.Reset(c.fault, c.n);
        // The drivers live inside the lambda, so unwinding releases them before LiveObjects is
        // checked. Five driver calls come before SaveAs, so the failure at call 3 strikes during
        // setup, while the missing member is met only at SaveAs.
        Failure failure = Catch([&] {
            COleDispatchDriver app, doc;
            StartWithDocument(app, doc);
            SaveAs(doc, folder.File("Out.doc"));
        });
        EXPECT_EQ(failure.code, c.code);
        EXPECT_NE(failure.text.find(c.text), std::string::npos) << failure.text;
        EXPECT_EQ(failure.source, c.source);
        EXPECT_EQ(word.LiveObjects(), 0);
        // Both cases use the same path, so a file left by the first would also fail the second.
        EXPECT_FALSE(std::ifstream(folder.File("Out.doc")).good());
    }
}

TEST_F(Automation, WrongArgumentsAndResultsAreRefused)
{
    COleDispatchDriver app, doc;
    StartWithDocument(app, doc);
    COleDispatchDriver selection = app.GetDispatchProperty(5);
    // GoTo takes short integers: a long is a type mismatch of argument 1.
    Failure failure = Catch([&] {
        // Arguments are counted from 1 in the order written here, although IDispatch receives them
        // in reverse.
        selection.InvokeHelper(173, DISPATCH_METHOD, {COleVariant(3L), COleVariant(short(-1)), COleVariant::Missing(),
                                                      COleVariant::Missing()});
    });
    EXPECT_EQ(failure.code, DISP_E_TYPEMISMATCH);
    EXPECT_NE(failure.text.find("argument 1"), std::string::npos) << failure.text;
    // A member asked for an object that gives none.
    failure = Catch([&] { selection.InvokeDispatch(512); });
    EXPECT_EQ(failure.code, DISP_E_TYPEMISMATCH);
    // Member 507 takes the text to type, so calling it with no argument is a wrong count rather
    // than a wrong type.
    failure = Catch([&] { selection.InvokeHelper(507, DISPATCH_METHOD); });
    EXPECT_EQ(failure.code, DISP_E_BADPARAMCOUNT);
    // A driver without an object.
    COleDispatchDriver empty;
    // A driver holding no object reports E_POINTER through the same exception type as a server
    // failure, so callers need one handler for both.
    failure = Catch([&] { empty.InvokeHelper(1, DISPATCH_METHOD); });
    EXPECT_EQ(failure.code, E_POINTER);
    EXPECT_NE(failure.text.find("(0x80004003)"), std::string::npos) << failure.text;
    // Properties come back converted; a float put and read back.
    COleDispatchDriver shapes = selection.GetDispatchProperty(411);
    EXPECT_EQ(shapes.GetLongProperty(1), 0);
    // The same property read as a long above is asked for as a double here, so the driver converts
    // to the type requested.
    EXPECT_EQ(shapes.GetProperty(1, VT_R8).dblVal, 0.0);
    // A number cannot become an object. Just the fact of a failure is checked, not which code it
    // carries.
    failure = Catch([&] { shapes.GetProperty(1, VT_DISPATCH); });
    EXPECT_NE(failure.code, 0);
}

TEST_F(Automation, DriversShareAndReleaseTheirReferences)
{
    {
        COleDispatchDriver app;
        ASSERT_TRUE(app.CreateDispatch("Word.Application"));
        COleDispatchDriver copy(app);
        COleDispatchDriver assigned;
        assigned = copy;
        // Self-assignment must leave the driver holding a valid reference to the same object.
        assigned = assigned;
        EXPECT_EQ(assigned.m_lpDispatch, app.m_lpDispatch);
        app.ReleaseDispatch();
        EXPECT_EQ(app.m_lpDispatch, nullptr);
        // Counts objects, not references: the application stays alive through the two drivers that
        // still hold it.
        EXPECT_EQ(word.LiveObjects(), 1);
        // Detaching hands the reference over without releasing it, and the driver attached below
        // takes it on. One AddRef too many in this exchange would leave the final count at 1
        // instead of 0.
        LPDISPATCH detached = copy.DetachDispatch();
        EXPECT_EQ(copy.m_lpDispatch, nullptr);
        COleDispatchDriver attached;
        attached.AttachDispatch(detached);
    }
    EXPECT_EQ(word.LiveObjects(), 0);
}

} // namespace
