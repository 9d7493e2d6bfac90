/*
 * Checks how exceptions are thrown, caught and freed, what text they give, and how system error
 * numbers become causes. They travel as pointers: a handler reads what it needs and then calls
 * Delete, which may free the object. Exceptions built on the stack for the message checks are not
 * passed to Delete. The string provider is shared state, so the test that sets it puts the old one
 * back.
 */
#include "OrvCore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace {

CString Message(CException* e, UINT nMax = 256, UINT* pnHelp = nullptr)
{
    char buffer[256];
    // Filled with x, so the terminating zero has to come from GetErrorMessage. nMax must not
    // exceed the 256 bytes of buffer.
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_TRUE(e->GetErrorMessage(buffer, nMax, pnHelp));
    EXPECT_LT(std::strlen(buffer), nMax);
    return CString(buffer);
}

BOOL ProvideArchiveText(UINT nID, CString& rString)
{
    if (nID != AFX_IDP_ARCH_BADCLASS)
        return FALSE;
    rString = "Wrong class in %1!";
    return TRUE;
}

} // namespace

TEST(Exception, ThrownAsPointersAndCaughtByTheBase)
{
    // Counts the handlers that ran, since a call that did not throw would otherwise go unnoticed:
    // 1 + 1 + 1 + 2 = 5.
    int caught = 0;
    try {
        AfxThrowArchiveException(CArchiveException::badSchema, "a.orx");
    } catch (CException* e) {
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        CArchiveException* archiveError = static_cast<CArchiveException*>(e);
        EXPECT_EQ(archiveError->m_cause, CArchiveException::badSchema);
        EXPECT_STREQ(archiveError->m_strFileName, "a.orx");
        e->Delete();
        ++caught;
    }
    try {
        AfxThrowFileException(CFileException::diskFull, 112, "b.mtl");
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        EXPECT_EQ(e->m_lOsError, 112);
        e->Delete();
        ++caught;
    }
    try {
        AfxThrowUserException();
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CUserException)));
        e->Delete();
        ++caught;
    }
    // The memory exception is one static object: Delete leaves it, twice over.
    for (int i = 0; i < 2; ++i) {
        try {
            AfxThrowMemoryException();
        } catch (CMemoryException* e) {
            // With m_bAutoDelete off, Delete does not free the object, and the second pass shows
            // that it still works.
            EXPECT_FALSE(e->m_bAutoDelete);
            EXPECT_FALSE(Message(e).IsEmpty());
            e->Delete();
            ++caught;
        }
    }
    EXPECT_EQ(caught, 5);
}

TEST(Exception, MessagesNameTheFileAndFitTheBuffer)
{
    CArchiveException archiveError(CArchiveException::endOfFile, "C:\\p\\model.orx");
    CString text = Message(&archiveError);
    EXPECT_NE(text.Find("C:\\p\\model.orx"), -1);
    EXPECT_EQ(text.Find("%1"), -1);

    UINT help = 0;
    CString shortText = Message(&archiveError, 10, &help);
    // Nine characters and the terminating zero fill the limit of 10.
    EXPECT_EQ(shortText.GetLength(), 9);
    EXPECT_EQ(help, static_cast<UINT>(AFX_IDP_ARCH_ENDOFFILE));

    // Relies on the causes being consecutive numbers from none to endOfFile.
    for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause) {
        CFileException fileError(cause, -1, "f.txt");
        EXPECT_NE(Message(&fileError).Find("f.txt"), -1) << cause;
    }
    // A cause outside that range still gets some text.
    CFileException strange(1000);
    EXPECT_FALSE(Message(&strange).IsEmpty());

    CUserException userError;
    char buffer[8] = "keep";
    // This exception has no message, so the call returns FALSE and clears the buffer instead of
    // leaving the old text.
    EXPECT_FALSE(userError.GetErrorMessage(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "");

    CString::StringProvider previous = CString::GetStringProvider();
    CString::SetStringProvider(&ProvideArchiveText);
    CArchiveException badClass(CArchiveException::badClass, "lib.mtl");
    // The file name replaces %1 in the provider's text.
    EXPECT_STREQ(Message(&badClass), "Wrong class in lib.mtl!");
    CString::SetStringProvider(previous);
}

TEST(Exception, SystemErrorsMapToCauses)
{
    // These are Windows error numbers as plain literals, so the check needs no Windows header.
    EXPECT_EQ(CFileException::OsErrorToException(2), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::OsErrorToException(3), CFileException::badPath);
    EXPECT_EQ(CFileException::OsErrorToException(5), CFileException::accessDenied);
    EXPECT_EQ(CFileException::OsErrorToException(32), CFileException::sharingViolation);
    EXPECT_EQ(CFileException::OsErrorToException(112), CFileException::diskFull);
    // A number without a mapping falls back to generic.
    EXPECT_EQ(CFileException::OsErrorToException(99999), CFileException::generic);
    // The errno values are a separate numbering and need their own function.
    EXPECT_EQ(CFileException::ErrnoToException(ENOENT), CFileException::fileNotFound);
    EXPECT_EQ(CFileException::ErrnoToException(EACCES), CFileException::accessDenied);
    EXPECT_EQ(CFileException::ErrnoToException(ENOSPC), CFileException::diskFull);
}
