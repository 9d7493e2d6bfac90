/*
 * Splits a caption in one pass that counts the backslashes just before each "::", then removes the
 * escapes from each part.
 */
#include "ZeltPageTreePath.h"

#include <string>

namespace {

CString Unescape(const std::string& part)
{
    std::string out;
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '\\' && i + 1 < part.size() && part[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (part[i] == '\\' && part.compare(i + 1, 2, "::") == 0) {
            // The escape is three characters long: two are skipped here and the loop skips the
            // third. A backslash that starts no escape is kept.
            out += "::";
            i += 2;
        } else {
            out += part[i];
        }
    }
    return CString(out.c_str());
}

} // namespace

std::vector<CString> ZeltSplitPageTreePath(const CString& strCaption)
{
    const std::string text(static_cast<const char*>(strCaption));
    std::vector<CString> parts;
    size_t start = 0;
    size_t i = 0;
    int backslashes = 0;
    while (i < text.size()) {
        if (text[i] == '\\') {
            ++backslashes;
            ++i;
            continue;
        }
        // An odd count means the last backslash escapes the separator: "a\::b::c" gives "a::b" and
        // "c", while "a\\::b" gives "a\" and "b".
        if (text.compare(i, 2, "::") == 0 && backslashes % 2 == 0) {
            parts.push_back(Unescape(text.substr(start, i - start)));
            i += 2;
            start = i;
        } else {
            ++i;
        }
        backslashes = 0;
    }
    // The remainder is added even when empty, so an empty caption yields one empty part.
    parts.push_back(Unescape(text.substr(start)));
    return parts;
}
