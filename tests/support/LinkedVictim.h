#pragma once
// A file of a given name in the current folder that is a symbolic link to another
// file, the victim, which must never change. Where links cannot be made (a Windows
// build under Wine) Made() is false and a test skips.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

class LinkedVictim
{
public:
    explicit LinkedVictim(const std::string& name) : m_name(name)
    {
        std::ofstream(m_victim, std::ios::binary) << Original();
        std::error_code ec;
        std::filesystem::create_symlink(m_victim, m_name, ec);
        m_made = !ec && std::filesystem::is_symlink(m_name);
    }

    bool Made() const { return m_made; }
    static std::string Original() { return "victim's own text\n"; }
    std::string VictimText() const { return Read(m_victim); }
    // The name is now a file of its own, no longer the link.
    bool NameIsRegularFile() const
    {
        std::error_code ec;
        return std::filesystem::is_regular_file(std::filesystem::symlink_status(m_name, ec));
    }
    std::string NameText() const { return Read(m_name); }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::string m_name;
    std::string m_victim = "victim.txt";
    bool m_made = false;
};
