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
        // The report script names its texts by the identifiers of its header.
        Read(FixturePath("../../resources/orvanta/ReportENG.rc"),
             Defines(FixturePath("../../resources/orvanta/ReportResource.h")));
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
    static std::map<std::string, UINT> Defines(const std::string& header)
    {
        std::map<std::string, UINT> ids;
        std::ifstream in(header, std::ios::binary);
        const std::regex define("^#define\\s+(\\w+)\\s+([0-9]+)\\s*$");
        std::string line;
        while (std::getline(in, line))
        {
            std::smatch match;
            if (std::regex_match(line, match, define))
                ids[match[1]] = static_cast<UINT>(std::stoul(match[2]));
        }
        return ids;
    }
    static void Read(const std::string& path, const std::map<std::string, UINT>& ids = {})
    {
        std::ifstream in(path, std::ios::binary);
        const std::regex entry("^\\s*(\\w+)\\s+\"(.*)\"\\s*$");
        std::string line;
        while (std::getline(in, line))
        {
            std::smatch match;
            if (!std::regex_match(line, match, entry))
                continue;
            const std::string id = match[1];
            const auto named = ids.find(id);
            if (named != ids.end())
                Texts()[named->second] = match[2];
            else if (id.find_first_not_of("0123456789") == std::string::npos)
                Texts()[static_cast<UINT>(std::stoul(id))] = match[2];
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
