/*
 * Collects text in memory and puts it on disk in two steps: the whole text goes into a freshly
 * named temporary file beside the target, which is then renamed over it. Readers of the target
 * therefore meet the old content or the full new one. The destructor calls Write, and whichever
 * call comes first is the one that counts.
 */
#include "FEMDiagnosticFile.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// A name beside the target that this process has not used yet.
std::string TemporaryName(const std::string& target, const void* owner)
{
    static std::atomic<unsigned> counter{0};
    // The counter separates calls made within one clock tick. Only 32 bits of the mix reach the
    // name, so Write still checks that it is free.
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner)) << 20) ^
                      (static_cast<std::uint64_t>(++counter) << 44);
    x = (x ^ (x >> 31)) * 0x9E3779B97F4A7C15ULL;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>((x ^ (x >> 29)) & 0xFFFFFFFFu));
    return target + suffix;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // Looks at a link itself, so a dangling link also counts as existing.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}
} // namespace

CFEMDiagnosticFile::CFEMDiagnosticFile(const char* fileName) : m_FileName(fileName ? fileName : "")
{
}

CFEMDiagnosticFile::~CFEMDiagnosticFile()
{
    // An exception leaving a destructor would end the program.
    try
    {
        Write();
    }
    catch (...)
    {
    }
}

bool CFEMDiagnosticFile::Write()
{
    if (m_Written || m_FileName.empty())
        return false;
    // Set before any file work, so the destructor does not retry a failed write.
    m_Written = true;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(m_FileName, ec)))
        return false;
    const std::string text = m_Text.str();
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        const std::string temporary = TemporaryName(m_FileName, this);
        // Only a taken name leads to another attempt; a failed write or rename ends the loop.
        if (Exists(temporary))
            continue;
        bool complete = false;
        {
            // Appending truncates nothing should another file have come under this name.
            std::ofstream out(temporary, std::ios::out | std::ios::app);
            // What was opened must be the new file itself, not a link put there meanwhile.
            if (out && fs::is_regular_file(fs::symlink_status(temporary, ec)))
            {
                out.write(text.data(), static_cast<std::streamsize>(text.size()));
                // Closing flushes the buffer, so a full disk may show only in the fail() read
                // after it.
                out.close();
                complete = !out.fail();
            }
        }
        if (complete)
        {
            fs::rename(temporary, m_FileName, ec);
            if (!ec)
                return true;
        }
        fs::remove(temporary, ec);
        return false;
    }
    return false;
}
