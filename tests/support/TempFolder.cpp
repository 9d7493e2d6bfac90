/*
 * Gives each object a newly created folder and switches the whole process to it, so nested objects
 * must end in reverse order.
 */
#include "TempFolder.h"

#include <atomic>
#include <chrono>
#include <random>

TempFolder::TempFolder()
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 mix(static_cast<unsigned>(stamp) ^ (counter++ * 2654435761u));
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        m_path = base / ("orvanta-test-" + std::to_string(mix()));
        // False means the name is already taken, so the loop draws another number.
        if (std::filesystem::create_directory(m_path))
            break;
    }
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Leave the folder first, since Windows will not remove a current folder; error codes keep the
    // destructor from throwing.
    std::filesystem::current_path(m_previous, ec);
    std::filesystem::remove_all(m_path, ec);
}
