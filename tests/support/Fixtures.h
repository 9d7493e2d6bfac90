#pragma once

#include <cstdlib>
#include <string>

// Path of a file in tests/fixtures (the test runner passes the folder in ORVANTA_FIXTURES).
inline std::string FixturePath(const std::string& name)
{
    const char* dir = std::getenv("ORVANTA_FIXTURES");
    return std::string(dir ? dir : "tests/fixtures") + "/" + name;
}
