// Page captions as tree paths: separators, escapes, odd and even backslashes.
#include "ZeltPageTreePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns the CString parts into std::string, so they can be compared and printed by the test
// framework.
std::vector<std::string> Split(const char* caption)
{
    std::vector<std::string> parts;
    for (const CString& part : ZeltSplitPageTreePath(caption))
        parts.push_back(static_cast<const char*>(part));
    return parts;
}

TEST(PageTreePath, Splitting)
{
    struct Case
    {
        const char* caption;
        std::vector<std::string> parts;
    };
    // Before a double colon, each pair of backslashes stands for one, and an odd one left over
    // makes the colons plain text. Three backslashes thus give one backslash and no split. Empty
    // parts are kept at either end, and an empty caption gives one empty part.
    const Case cases[] = {
        {"Page", {"Page"}},
        {"A::B", {"A", "B"}},
        {"A::B::C", {"A", "B", "C"}},
        {"A\\::B", {"A::B"}},
        {"A\\\\::B", {"A\\", "B"}},
        {"A\\\\\\::B", {"A\\::B"}},
        {"a:b", {"a:b"}},
        {"::A", {"", "A"}},
        {"A::", {"A", ""}},
        {"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.caption), c.parts) << c.caption;
}

} // namespace
