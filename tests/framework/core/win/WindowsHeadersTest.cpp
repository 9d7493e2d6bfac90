#include <windows.h>

#include "../ArchiveTestClasses.h"
#include "OrvCore.h"

#include <gtest/gtest.h>

#include <memory>

// The framework's types are the Windows ones, so both headers mix in one source.
TEST(WindowsHeaders, FrameworkTypesAreTheWindowsTypes)
{
    CRect rect(1, 2, 3, 4);
    RECT copy;
    ::CopyRect(&copy, rect);
    EXPECT_TRUE(rect == copy);
    CPoint point(5, 6);
    ::OffsetRect(&copy, point.x, point.y);
    EXPECT_TRUE(CRect(copy) == CRect(6, 8, 8, 10));
    EXPECT_EQ(sizeof(LONG), 4u);
    EXPECT_EQ(sizeof(DWORD), 4u);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

// The registry lives in OrvFrame.dll: classes that this program registered are
// found, created and read from an archive by the DLL's code.
TEST(WindowsHeaders, RegistryInTheFrameworkDllFindsThisProgramsClasses)
{
    HMODULE framework = ::GetModuleHandleA("OrvFrame.dll");
    ASSERT_NE(framework, nullptr);
    EXPECT_NE(framework, ::GetModuleHandleA(nullptr));
    CRuntimeClass* pClass = CRuntimeClass::FromName("CArchiveTestDerived");
    ASSERT_EQ(pClass, RUNTIME_CLASS(CArchiveTestDerived));

    CArchiveTestDerived stored;
    stored.m_nExtra = 77;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << &stored;
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> read(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestRecord), FALSE));
    ar.Close();
    ASSERT_TRUE(read && read->IsKindOf(RUNTIME_CLASS(CArchiveTestDerived)));
    EXPECT_EQ(static_cast<CArchiveTestDerived*>(read.get())->m_nExtra, 77);
}
