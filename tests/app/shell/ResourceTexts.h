#pragma once
// The English texts of the language libraries read straight from the resource
// scripts, served to CString::LoadString while the object lives.
#include "OrvCore.h"

#include "Fixtures.h"

#include <fstream>
#include <map>
#include <regex>
#include <string>

class ResourceTexts
{
public:
    ResourceTexts() : m_previous(CString::GetStringProvider())
    {
        const char* scripts[] = {"orvanta/CapacitanceENG.rc", "pellwick/SetupENG.rc", "OrvantaResENG.rc"};
        for (const char* script : scripts)
            Read(FixturePath(std::string("../../resources/") + script));
        CString::SetStringProvider(&Provide);
    }
    ~ResourceTexts() { CString::SetStringProvider(m_previous); }
    ResourceTexts(const ResourceTexts&) = delete;
    ResourceTexts& operator=(const ResourceTexts&) = delete;

    static std::string Of(UINT nID) { return Texts()[nID]; }

private:
    static std::map<UINT, std::string>& Texts()
    {
        static std::map<UINT, std::string> texts;
        return texts;
    }
    static void Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        const std::regex entry("^\\s*([0-9]+)\\s+\"(.*)\"\\s*$");
        std::string line;
        while (std::getline(in, line))
        {
            std::smatch match;
            if (std::regex_match(line, match, entry))
                Texts()[static_cast<UINT>(std::stoul(match[1]))] = match[2];
        }
    }
    static BOOL Provide(UINT nID, CString& rString)
    {
        auto found = Texts().find(nID);
        if (found == Texts().end())
            return FALSE;
        rString = found->second.c_str();
        return TRUE;
    }
    CString::StringProvider m_previous;
};
