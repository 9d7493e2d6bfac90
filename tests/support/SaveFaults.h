#pragma once
// Faults a save meets on a real system, made natively: a folder that cannot take
// a file, a disk that takes no more bytes, and what a folder holds before and
// after. POSIX only; a Windows build sees only FolderNames.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// While alive, the folder's mode denies writing to everyone and the process works
// as an unprivileged user (the tests run as root, whom modes do not stop).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : m_folder(folder)
    {
        ::chmod(m_folder.c_str(), 0555);
        m_uid = ::geteuid();
        if (m_uid == 0)
            m_switched = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_switched)
            (void)::seteuid(m_uid);
        ::chmod(m_folder.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path m_folder;
    uid_t m_uid = 0;
    bool m_switched = false;
};

// While alive, the file's mode denies writing to everyone, its folder takes new
// files from anyone, and the process works as an unprivileged user.
class ReadOnlyFile
{
public:
    ReadOnlyFile(const std::filesystem::path& folder, const std::filesystem::path& file) : m_folder(folder), m_file(file)
    {
        ::chmod(m_folder.c_str(), 0777);
        ::chmod(m_file.c_str(), 0444);
        m_uid = ::geteuid();
        if (m_uid == 0)
            m_switched = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFile()
    {
        if (m_switched)
            (void)::seteuid(m_uid);
        ::chmod(m_file.c_str(), 0644);
        ::chmod(m_folder.c_str(), 0755);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    uid_t m_uid = 0;
    bool m_switched = false;
};

// While alive, no file of the process grows beyond the given size: a write past it
// fails as on a full disk (EFBIG, the signal ignored).
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 64)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};
#endif

// The names a folder holds (files and folders, one level).
inline std::set<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// No temporary file of a save left in the folder.
inline bool NoTemporaryLeft(const std::filesystem::path& folder)
{
    for (const std::string& name : FolderNames(folder))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            return false;
    return true;
}

enum class SaveFault
{
    readOnlyFolder, // the folder takes no new file (POSIX only)
    readOnlyFile,   // the target may not be written; its folder takes files (POSIX only)
    fullDisk,       // no file grows beyond 64 bytes (POSIX only)
    targetIsFolder, // a folder holding a file has the target's name
    folderMissing,  // the target's folder does not exist
    strayFile,      // a file "<target>.tmp" lies beside the target
    strayFolder     // an empty folder "<target>.tmp" lies beside the target
};

inline const char* SaveFaultName(SaveFault fault)
{
    switch (fault) {
    case SaveFault::readOnlyFolder: return "read-only folder";
    case SaveFault::readOnlyFile: return "read-only file";
    case SaveFault::fullDisk: return "full disk";
    case SaveFault::targetIsFolder: return "target is a folder";
    case SaveFault::folderMissing: return "folder missing";
    case SaveFault::strayFile: return "stray file <target>.tmp";
    default: return "stray folder <target>.tmp";
    }
}

inline std::string SaveFaultBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs save(target, fault) in a fresh folder under every fault this build can make.
// The target starts as a file holding oldBytes (a folder for targetIsFolder).
// Afterwards: under a fault the target and everything beside it are as they were
// and nothing was added; beside stray temporaries the save went through and left
// them alone. save checks what it reported itself.
template <class Save>
void RunSaveFaults(const std::string& fileName, const std::string& oldBytes, Save save)
{
    const SaveFault faults[] = {
#if !defined(_WIN32)
        SaveFault::readOnlyFolder, SaveFault::readOnlyFile, SaveFault::fullDisk,
#endif
        SaveFault::targetIsFolder, SaveFault::folderMissing, SaveFault::strayFile, SaveFault::strayFolder};
    for (SaveFault fault : faults) {
        SCOPED_TRACE(SaveFaultName(fault));
        TempFolder folder;
        const std::filesystem::path root = folder.Path();
        const std::filesystem::path target = fault == SaveFault::folderMissing ? root / "missing" / fileName : root / fileName;
        if (fault == SaveFault::targetIsFolder) {
            std::filesystem::create_directory(target);
            std::ofstream(target / "inside.txt") << "kept";
        } else {
            std::ofstream(root / fileName, std::ios::binary) << oldBytes;
        }
        const std::string stray = target.string() + ".tmp";
        const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
        if (fault == SaveFault::strayFile)
            std::ofstream(stray, std::ios::binary) << "someone else's";
        if (fault == SaveFault::strayFolder)
            std::filesystem::create_directory(stray);
        const std::set<std::string> before = FolderNames(root);
        {
#if !defined(_WIN32)
            std::unique_ptr<ReadOnlyFolder> locked;
            std::unique_ptr<ReadOnlyFile> lockedFile;
            std::unique_ptr<FullDisk> full;
            if (fault == SaveFault::readOnlyFolder)
                locked.reset(new ReadOnlyFolder(root));
            if (fault == SaveFault::readOnlyFile)
                lockedFile.reset(new ReadOnlyFile(root, target));
            if (fault == SaveFault::fullDisk)
                full.reset(new FullDisk);
#endif
            save(target.string(), fault);
        }
        EXPECT_EQ(FolderNames(root), before);
        if (fault == SaveFault::targetIsFolder) {
            EXPECT_EQ(SaveFaultBytes((target / "inside.txt").string()), "kept");
            EXPECT_EQ(FolderNames(target), std::set<std::string>{"inside.txt"});
        } else if (strays) {
            EXPECT_NE(SaveFaultBytes(target.string()), oldBytes);
            if (fault == SaveFault::strayFile) {
                EXPECT_EQ(SaveFaultBytes(stray), "someone else's");
            } else {
                EXPECT_TRUE(std::filesystem::is_directory(stray));
            }
        } else {
            EXPECT_EQ(SaveFaultBytes((root / fileName).string()), oldBytes);
        }
    }
}
