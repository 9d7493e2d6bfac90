#pragma once

#include <filesystem>
#include <string>

// Makes a fresh temporary folder and makes it the current folder for the
// lifetime of the object; the previous current folder is restored and the
// folder removed at the end.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
