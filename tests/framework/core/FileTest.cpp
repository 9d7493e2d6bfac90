/*
 * Runs CFile and CMemFile through opening, seeking, writing and failing, and puts archives on top
 * of both. Disk tests work in a TempFolder, and ReadAll reads results back without CFile, so a
 * mistake in its writing is not hidden by the same mistake in its reading. FileCause turns a
 * thrown CFileException into its cause and frees it. When an archive stores to a file, the archive
 * is closed before the file, because it may still hold bytes to write.
 */
#include "ArchiveTestClasses.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int FileCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (CFileException* e) {
        // The cause is copied before Delete, after which e must not be touched. Exceptions of
        // other types pass through to the caller.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

} // namespace

TEST(File, WritesReadsSeeksAndTruncates)
{
    TempFolder folder;
    std::string path = folder.File("data.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.Seek(-4, CFile::end), 6);
    char buffer[16] = {};
    // Sixteen bytes are asked for and four are left; the zeroed buffer ends the text after them.
    EXPECT_EQ(file.Read(buffer, 16), 4u);
    EXPECT_STREQ(buffer, "6789");
    // At the end of the file Read returns 0 and does not throw.
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    // Cuts the file to 01234, with the position at 3 and so still inside it.
    file.SetLength(5);
    EXPECT_EQ(file.GetLength(), 5u);
    EXPECT_EQ(file.SeekToEnd(), 5u);
    EXPECT_STREQ(file.GetFilePath(), path.c_str());
    EXPECT_STREQ(file.GetFileName(), "data.bin");
    EXPECT_STREQ(file.GetFileTitle(), "data");
    file.Close();
    EXPECT_EQ(ReadAll(path), "01234");

    // Created again without modeNoTruncate: empty; with it: kept.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 5u);
    file.Close();
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
    file.Abort();
    file.Abort(); // a second abort does nothing

    CFile::Rename(path.c_str(), folder.File("moved.bin").c_str());
    // The rename left nothing under the old name.
    EXPECT_EQ(FileCause([&] { CFile::Remove(path.c_str()); }), CFileException::fileNotFound);
    CFile::Remove(folder.File("moved.bin").c_str());
}

TEST(File, OpenFailuresReportTheirCause)
{
    TempFolder folder;
    CFile file;
    CFileException error;
    // Open reports a failure through its result and error, while the constructor used below has no
    // result and throws.
    EXPECT_FALSE(file.Open(folder.File("missing.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_STREQ(error.m_strFileName, folder.File("missing.bin").c_str());
    EXPECT_FALSE(file.Open(folder.File("no/such/folder/x.bin").c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    // Systems differ here: Windows has a separate error for a missing folder, while errno uses
    // ENOENT for a missing file and a missing folder alike.
    EXPECT_TRUE(error.m_cause == CFileException::badPath || error.m_cause == CFileException::fileNotFound)
        << error.m_cause;
    EXPECT_EQ(FileCause([&] { CFile opened(folder.File("missing.bin").c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
}

#if defined(_WIN32)
TEST(File, ShareModesAreKept)
{
    TempFolder folder;
    std::string path = folder.File("shared.bin");
    CFile writer;
    ASSERT_TRUE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    CFile other;
    CFileException error;
    // The first holder's mode decides: shareExclusive keeps out even a reader that itself denies
    // nothing.
    EXPECT_FALSE(other.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    writer.Close();
    CFile reader;
    ASSERT_TRUE(reader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    // The reader shares reading but not writing, so this open fails and the next one, for reading,
    // succeeds.
    EXPECT_FALSE(other.Open(path.c_str(), CFile::modeWrite | CFile::shareDenyNone, &error));
    EXPECT_TRUE(other.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
}
#endif

TEST(File, ArchiveOnADiskFileRoundTrips)
{
    TempFolder folder;
    std::string path = folder.File("records.bin");
    CArchiveTestRecord record;
    record.m_nValue = 12;
    record.m_strName = CString('r', 5000); // more than one buffer
    record.m_pChild = new CArchiveTestDerived;
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
        CArchive ar(&file, CArchive::store);
        ar << &record;
        // Closing the archive writes out what is left in its buffer, so it has to happen while the
        // file is open.
        ar.Close();
        file.Close();
    }
    // That is 5083 bytes. The first 6 are the new-class tag, schema and name length, followed by
    // the 18 letters of the class name, and 5000 characters need a 3-byte length. The brackets
    // hold the child, with a 19-letter class name, an empty string, a null child tag and m_nExtra.
    EXPECT_EQ(ReadAll(path).size(), 6u + 18 + 4 + 8 + 3 + 5000 + (6 + 19 + 4 + 8 + 1 + 2 + 4));
    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CArchive ar(&file, CArchive::load);
    CArchiveTestRecord* pRead = nullptr;
    ar >> pRead;
    // This frees the record, and the record's destructor frees its child.
    std::unique_ptr<CArchiveTestRecord> own(pRead);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
    ar.Close();
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->m_nValue, 12);
    EXPECT_TRUE(pRead->m_strName == record.m_strName);
    ASSERT_TRUE(pRead->m_pChild && pRead->m_pChild->IsKindOf(RUNTIME_CLASS(CArchiveTestDerived)));
}

TEST(File, ArchiveStartsAtTheFilePosition)
{
    // Bytes left count from where the file stands when the archive starts.
    BYTE data[] = {9, 9, 9, 1, 0, 0, 0};
    CMemFile file(data, sizeof(data));
    file.Seek(3, CFile::begin);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.GetBytesLeft(), 4u);
    LONG value = 0;
    ar >> value;
    EXPECT_EQ(value, 1);
    ar.Close();
}

TEST(MemFile, GrowsAndHandsItsMemoryOver)
{
    // The 400 bytes written are far more than the 16 given here, so the memory has to grow and
    // keep the earlier bytes.
    CMemFile file(16);
    for (int i = 0; i < 100; ++i)
        file.Write(&i, sizeof(i));
    EXPECT_EQ(file.GetLength(), 400u);
    // The int 10 starts at byte 40.
    file.Seek(4 * 10, CFile::begin);
    int value = 0;
    EXPECT_EQ(file.Read(&value, sizeof(value)), sizeof(value));
    EXPECT_EQ(value, 10);
    // Seeking past the end is allowed, and one byte written at 500 makes the length 501.
    file.Seek(500, CFile::begin);
    file.Write(&value, 1);
    EXPECT_EQ(file.GetLength(), 501u);
    // Keeps the ints 0 and 1, so byte 4 is the low byte of 1.
    file.SetLength(8);
    EXPECT_EQ(file.GetLength(), 8u);
    // From here the memory belongs to the caller, who releases it with std::free, and the file is
    // left empty.
    BYTE* memory = file.Detach();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory[4], 1);
    std::free(memory);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(MemFile, AFixedBufferDoesNotGrow)
{
    BYTE buffer[4] = {1, 2, 3, 4};
    // The file works directly in buffer, which must outlive it, and has length 4 from the start.
    CMemFile file(buffer, sizeof(buffer));
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE b = 0;
    file.Read(&b, 1);
    EXPECT_EQ(b, 1);
    // Fills bytes 1 to 3, as the read moved the position to 1, so the next write finds no room.
    file.Write("xyz", 3);
    EXPECT_EQ(buffer[1], 'x');
    EXPECT_EQ(FileCause([&] { file.Write("!", 1); }), CFileException::diskFull);
    EXPECT_EQ(buffer[3], 'z');
}
