/*
 * Helpers that let a DXF test build a drawing as text, put it on disk and look at what came out of
 * it. Pairs makes the text, WriteText and ReadText move it to and from disk byte for byte, and
 * ObjectList takes the editor objects of a conversion, hands them back by index and type, and
 * deletes them when it goes out of scope.
 */
#pragma once

#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "Fixtures.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "ObList.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

inline std::string DxfFixture(const std::string& name)
{
    return FixturePath("dxf/" + name);
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The value lines of a writer's text, by line number (1-based).
inline std::vector<std::string> TextLines(const std::string& text)
{
    // The empty entry at index 0 makes lines[1] the first line; a final line end adds no extra
    // entry.
    std::vector<std::string> lines{""};
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

#if !defined(_WIN32)
// What ezdxf, an independent reader, makes of a file.
inline std::string ReadBack(const std::string& path)
{
    // Standard error is joined to the output, so a Python traceback shows up in the returned text.
    const std::string command = "/usr/bin/python3 '" + DxfFixture("read_back.py") + "' '" + path + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            out += buffer;
        pclose(pipe);
    }
    return out;
}
#endif

// Group pairs as a drawing holds them: code line, value line.
inline std::string Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    std::string text;
    for (const auto& pair : pairs)
        text += std::string(pair.first) + "\n" + pair.second + "\n";
    return text;
}

// Editor objects made by a conversion, deleted at the end of the test.
class ObjectList : public CObList
{
public:
    ~ObjectList() override
    {
        POSITION pos = GetHeadPosition();
        while (pos != nullptr)
            delete GetNext(pos);
    }
    CObject* Item(int index) { return GetAt(FindIndex(index)); }
    CGeometryLine* Line(int index)
    {
        CObject* o = Item(index);
        // An object of another kind gives null, so a test can assert the kind and use the object
        // in one step.
        return o != nullptr && o->IsKindOf(RUNTIME_CLASS(CGeometryLine)) ? static_cast<CGeometryLine*>(o) : nullptr;
    }
    CGeometryArc* Arc(int index)
    {
        CObject* o = Item(index);
        return o != nullptr && o->IsKindOf(RUNTIME_CLASS(CGeometryArc)) ? static_cast<CGeometryArc*>(o) : nullptr;
    }
};
