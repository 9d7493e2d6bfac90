#pragma once

#include <cstdlib>
#include <string>

// Path of a file in tests/fixtures: the folder given in ORVANTA_FIXTURES (the test
// runner sets it), else the source tree's folder the build was configured from.
inline std::string FixturePath(const std::string& name)
{
    const char* dir = std::getenv("ORVANTA_FIXTURES");
    return std::string(dir && *dir ? dir : ORVANTA_FIXTURES_DIR) + "/" + name;
}
