#pragma once
// Faults a save meets on a real system, made natively: a folder that cannot take
// a file, a disk that takes no more bytes, and what a folder holds before and
// after. POSIX only; a Windows build sees only FolderNames.
#include <filesystem>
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
