// The resource chain: the application's module, the extension libraries and the
// framework's own strings; a language library replacing a library's module.
#include "LanguageModule.h"
#include "WinTestSupport.h"

#include "TestExtensionResource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds a module's entry in the chain, or null if it has none. The lock covers only the walk, so
// the pointer stays good just as long as that library remains loaded.
CDynLinkLibrary* LinkOf(HMODULE module)
{
    CDynLinkLibrary* found = nullptr;
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library; library = library->m_pNextDLL)
        if (library->m_hModule == module)
            found = library;
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    return found;
}

// Turns a failed load into a visible marker, so a missing string can't be mistaken for an empty
// one.
CString Load(UINT id)
{
    CString text;
    if (!text.LoadString(id))
        text = "<missing>";
    return text;
}

// Loads one extension library, which enters the chain, and one language module, which does not
// enter it by itself; the tests decide where the latter is used.
class ResourceChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        extension = ::LoadLibraryA("OrvFrameTestExt.dll");
        languageLibrary.reset(new harness::LanguageModule("OrvFrameTestLang.dll"));
        language = languageLibrary->Handle();
        // A failure here skips the test's body, but TearDown still runs, which is why it checks
        // the handle before freeing.
        ASSERT_NE(extension, nullptr);
        ASSERT_NE(language, nullptr);
    }
    void TearDown() override
    {
        if (extension)
            ::FreeLibrary(extension);
        // Goes after the extension, whose chain entry may still point to the language module as
        // its source of resources.
        languageLibrary.reset();
    }
    HMODULE extension = nullptr;
    std::unique_ptr<harness::LanguageModule> languageLibrary;
    // Borrowed from languageLibrary and valid only as long as that object lives.
    HMODULE language = nullptr;
};

} // namespace

TEST_F(ResourceChain, ExtensionLibraryJoinsAndLeavesTheChain)
{
    CDynLinkLibrary* link = LinkOf(extension);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->m_bSystem);
    EXPECT_EQ(link->m_hResource, extension);
    // New entries go to the head of the list, so the extension loaded last is asked before earlier
    // ones.
    EXPECT_EQ(AfxGetModuleState()->m_libraryList, link); // last joined, first searched
    EXPECT_STREQ(Load(IDS_EXT_GREETING), "Hello from the extension");

    ::FreeLibrary(extension);
    // Tells TearDown that the library is already freed; a second FreeLibrary would be one too
    // many.
    extension = nullptr;
    EXPECT_EQ(LinkOf(::GetModuleHandleA("OrvFrameTestExt.dll")), nullptr);
    EXPECT_STREQ(Load(IDS_EXT_GREETING), "<missing>");
}

// Each kind of resource must be found through the chain without naming the module that holds it.
TEST_F(ResourceChain, FindsDialogBitmapAndMenuInTheExtension)
{
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_EXT_PROBE), RT_DIALOG), extension);
    HRSRC dialog = ::FindResourceA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_EXT_PROBE), RT_DIALOG),
                                   MAKEINTRESOURCEA(IDD_EXT_PROBE), RT_DIALOG);
    EXPECT_NE(dialog, nullptr);

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_EXT_PROBE));
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // The canvas is made to match the screen because a new memory DC holds a monochrome bitmap,
    // and a canvas matching that would lose the red and blue.
    HDC screen = ::GetDC(nullptr);
    CBitmap canvas;
    canvas.Attach(::CreateCompatibleBitmap(screen, 4, 2));
    ::ReleaseDC(nullptr, screen);
    CBitmap* old = dc.SelectObject(&canvas);
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* oldSource = source.SelectObject(&bitmap);
    dc.BitBlt(0, 0, 4, 2, &source, 0, 0, SRCCOPY);
    // One pixel from each of the two rows, in different colours, so a swapped row or colour order
    // would show.
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(2, 1), RGB(0, 0, 255));
    // The bitmaps are taken out of the DCs before they are destroyed, since GDI does not delete a
    // bitmap that is still selected.
    source.SelectObject(oldSource);
    dc.SelectObject(old);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_EXT_PROBE));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(0), 100u);

    // Nothing holds it: the application's own module answers.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(12345), RT_DIALOG), AfxGetResourceHandle());
}

TEST_F(ResourceChain, LanguageLibraryReplacesTheExtensionsModule)
{
    CDynLinkLibrary* link = LinkOf(extension);
    ASSERT_NE(link, nullptr);
    AfxLockGlobals(CRIT_DYNLINKLIST);
    // Swaps only where the resources come from; m_hModule still names the library. The lock is
    // held because searches walk the same list.
    link->m_hResource = language;
    AfxUnlockGlobals(CRIT_DYNLINKLIST);

    // The language library answers; what only the library itself had is gone.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDS_EXT_GREETING / 16 + 1), RT_STRING), language);
    EXPECT_STREQ(Load(IDS_EXT_ONLY_IN_LIBRARY), "<missing>");
    // The language module has no such dialog, and the extension is no longer asked in its place,
    // so the search ends at the application's handle.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDD_EXT_PROBE), RT_DIALOG), AfxGetResourceHandle());

    // The Russian texts are stored so that they read back as CP1251 bytes.
    HRSRC block = ::FindResourceExA(language, RT_STRING, MAKEINTRESOURCEA(IDS_EXT_CYRILLIC / 16 + 1),
                                    MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
    ASSERT_NE(block, nullptr);
    // The raw block is read directly, so this check works whatever code page the system uses.
    const WCHAR* entry = static_cast<const WCHAR*>(::LockResource(::LoadResource(language, block)));
    // Strings lie in blocks of 16, each a length word followed by its characters with no
    // terminator. An id of 35 would be in block 35 / 16 + 1 = 3 at position 35 % 16 = 3, so three
    // entries are stepped over; an empty entry is a single zero word.
    for (UINT i = 0; i < IDS_EXT_CYRILLIC % 16; ++i)
        entry += 1 + *entry;
    // Given an explicit length, the conversion writes no terminator; the zeroed array and the byte
    // held back by "sizeof bytes - 1" supply it.
    char bytes[32] = {};
    ::WideCharToMultiByte(1251, 0, entry + 1, *entry, bytes, sizeof bytes - 1, nullptr, nullptr);
    EXPECT_STREQ(bytes, "\xC6\xB8\xEB\xF2\xFB\xE9 \xF9\xE8\xF2");
    // LoadString converts to the system's ANSI code page, so these bytes can be expected only
    // where that is 1251.
    if (::GetACP() == 1251)
    {
        EXPECT_STREQ(Load(IDS_EXT_CYRILLIC), "\xC6\xB8\xEB\xF2\xFB\xE9 \xF9\xE8\xF2");
        EXPECT_STREQ(Load(IDS_EXT_GREETING), "\xCF\xF0\xE8\xE2\xE5\xF2 \xE8\xE7 \xF0\xE0\xF1\xF8\xE8\xF0\xE5\xED\xE8\xFF");
    }
}

TEST_F(ResourceChain, ApplicationResourceModuleComesFirst)
{
    // The handle outlives this test, so it must be put back; the last check shows that the usual
    // order has returned.
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(language);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDS_EXT_GREETING / 16 + 1), RT_STRING), language);
    AfxSetResourceHandle(previous);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDS_EXT_GREETING / 16 + 1), RT_STRING), extension);
}

// Finding the block is not enough: a block has room for 16 strings and some may be empty, so the
// search must go on to later modules for a single missing string.
TEST_F(ResourceChain, AStringMissingFromAnEarlierModulesBlockComesFromTheNextThatHasIt)
{
    // The extension holds the block of the framework's command prompts with one string of its own.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(AFX_IDP_COMMAND_FAILURE / 16 + 1), RT_STRING), extension);
    EXPECT_STREQ(Load(IDS_EXT_IN_FRAMEWORK_BLOCK), "The extension's own file prompt");
    char expected[256] = {};
    // Read straight from the framework's module, so the comparison holds in any interface
    // language.
    ASSERT_GT(::LoadStringA(AfxGetModuleState()->m_hFrameworkModule, AFX_IDP_COMMAND_FAILURE, expected, sizeof expected), 0);
    EXPECT_STREQ(Load(AFX_IDP_COMMAND_FAILURE), expected);
    char buffer[8] = {};
    // Eight bytes hold seven characters and the terminator; the text is cut and the shorter length
    // returned.
    EXPECT_EQ(AfxLoadString(AFX_IDP_COMMAND_FAILURE, buffer, sizeof buffer), 7);
    EXPECT_EQ(AfxLoadString(IDS_EXT_IN_FRAMEWORK_BLOCK + 15, buffer, sizeof buffer), 0);
    // The buffer still held the seven characters from the call before, so a failed load has to
    // empty it.
    EXPECT_STREQ(buffer, "");
}

TEST(FrameworkStrings, ComeFromTheFrameworkModuleInTheUsersLanguage)
{
    // Both conditions are needed, because the Russian texts below are written as bytes of code
    // page 1251.
    const bool russian = PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN && ::GetACP() == 1251;
    // A null in the last column means that the Russian wording is not compared; such a string only
    // has to exist.
    const struct { UINT id; const char* english; const char* russian; } cases[] = {
        {AFX_IDS_IDLEMESSAGE, "Ready", "\xC3\xEE\xF2\xEE\xE2\xEE"},
        {AFX_IDS_UNTITLED, "Untitled", nullptr},
        {AFX_IDP_PARSE_REAL, "Please enter a number.", nullptr},
        {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document.", nullptr},
        {AFX_IDS_SCCLOSE, "Close the active window and prompt to save the documents", nullptr},
    };
    for (const auto& c : cases)
    {
        if (russian && c.russian)
        {
            EXPECT_STREQ(Load(c.id), c.russian);
        }
        else if (!russian)
        {
            EXPECT_STREQ(Load(c.id), c.english);
        }
        else
        {
            EXPECT_STRNE(Load(c.id), "<missing>");
        }
    }
    // An id in the framework's range that must not be found.
    EXPECT_STREQ(Load(0xEF50), "<missing>");
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(AFX_IDS_IDLEMESSAGE / 16 + 1), RT_STRING),
              AfxGetModuleState()->m_hFrameworkModule);
}

TEST(ExtensionModule, RefusesAMissingModuleAndInitialisesOnce)
{
    AFX_EXTENSION_MODULE state = {FALSE, nullptr, nullptr, nullptr};
    // With no module handle the call fails and must leave the state as it was.
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
    HMODULE self = ::GetModuleHandleA(nullptr);
    EXPECT_TRUE(AfxInitExtensionModule(state, self));
    // Repeating the call on a state already set up also succeeds.
    EXPECT_TRUE(AfxInitExtensionModule(state, self));
    // The constructor enters the object into the chain. The test never deletes it; ending the
    // module takes it out, so the pointer is not used after that.
    CDynLinkLibrary* first = new CDynLinkLibrary(state);
    EXPECT_EQ(LinkOf(self), first);
    AfxTermExtensionModule(state);
    EXPECT_EQ(LinkOf(self), nullptr);
    EXPECT_FALSE(state.bInitialized);
    AfxTermExtensionModule(state); // a second end does nothing
}

TEST(ExtensionLibraries, AllFourJoinTheChainAndPellwickTellsItsVersion)
{
    std::vector<HMODULE> loaded;
    // The libraries stay loaded together until the end, so each one joins a chain that already
    // holds those before it.
    for (const char* name : {"Pellwick.dll", "Linnet.dll", "Fenwright.dll", "Plumeria.dll"})
    {
        HMODULE module = ::LoadLibraryA(name);
        loaded.push_back(module);
        ASSERT_NE(module, nullptr) << name;
        CDynLinkLibrary* link = LinkOf(module);
        ASSERT_NE(link, nullptr) << name;
        EXPECT_EQ(link->m_hResource, module);
        EXPECT_FALSE(link->m_bSystem);
    }
    HMODULE pellwick = loaded[0];
    typedef int (*VersionFunction)();
    // GetProcAddress returns a pointer of a general type, which must be cast to the function's
    // real signature before the call.
    VersionFunction major = reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(::GetProcAddress(pellwick, "GetMajorVersion")));
    VersionFunction minor = reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(::GetProcAddress(pellwick, "GetMinorVersion")));
    ASSERT_NE(major, nullptr);
    ASSERT_NE(minor, nullptr);
    EXPECT_NE(::GetProcAddress(pellwick, "UpdateProgramState"), nullptr);
    // Each number packs two 16-bit parts: 0x00010004 is 1 and 4, 0x00030199 is 3 and 409. The same
    // pairs must stand in the file's version resource, checked below.
    EXPECT_EQ(major(), 0x00010004);
    EXPECT_EQ(minor(), 0x00030199);

    char path[MAX_PATH];
    ::GetModuleFileNameA(pellwick, path, MAX_PATH);
    DWORD unused = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path, &unused);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(::GetFileVersionInfoA(path, 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The pointer returned leads into the block, so the vector must stay alive while the fields
    // are read.
    ASSERT_TRUE(::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010004u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00030199u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010004u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00030199u);
    // Comes last, because the function pointers and handles taken above are no good once the
    // libraries are unloaded.
    for (HMODULE module : loaded)
        ::FreeLibrary(module);
}
