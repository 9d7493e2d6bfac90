#pragma once
// Compares a written text with an expected one in which "@TIME@" stands for a
// local time "dd.mm.yyyy hh:mm:ss" and "@VALUE@" for a number; gives the numbers.
#include <regex>
#include <string>
#include <vector>

// False when the text differs anywhere but at the masked places.
inline bool MatchMasked(const std::string& expected, const std::string& actual, std::vector<double>& values)
{
    std::string pattern;
    for (size_t i = 0; i < expected.size();)
    {
        if (expected.compare(i, 6, "@TIME@") == 0)
        {
            pattern += "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}";
            i += 6;
            continue;
        }
        if (expected.compare(i, 7, "@VALUE@") == 0)
        {
            pattern += "(-?[0-9]+(?:\\.[0-9]+)?(?:e[-+][0-9]+)?)";
            i += 7;
            continue;
        }
        const char c = expected[i++];
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    std::smatch match;
    if (!std::regex_match(actual, match, std::regex(pattern)))
        return false;
    values.clear();
    for (size_t k = 1; k < match.size(); ++k)
        values.push_back(std::stod(match[k].str()));
    return true;
}
