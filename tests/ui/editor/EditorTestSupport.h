#pragma once

#include "GeometryEditor.h"
#include "GeometryObject.h"
#include "GeometryToolDialogs.h"
#include "RecordingRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>

// String ids come back as "#<id>".
inline BOOL IdStrings(UINT id, CString& text)
{
    text.Format("#%u", id);
    return TRUE;
}

// Answers the point dialogs from a script; an empty script cancels.
class ScriptedDialogs : public CGeometryToolDialogs
{
public:
    struct Answer
    {
        int ok;
        double x;
        double y;
    };
    int EnterPoint(CGeometryPoint& point, UINT titleId) override
    {
        titles.push_back(titleId);
        Answer a = Next();
        if (a.ok)
            point = CGeometryPoint(a.x, a.y);
        return a.ok;
    }
    int EnterValue(double& value, UINT titleId, int kind) override
    {
        titles.push_back(titleId);
        offered.push_back(value);
        kinds.push_back(kind);
        Answer a = Next();
        if (a.ok)
            value = a.x;
        return a.ok;
    }
    int EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId) override
    {
        titles.push_back(titleId);
        bases.push_back(basePoint);
        Answer a = Next();
        if (a.ok)
            point = CGeometryPoint(a.x, a.y);
        return a.ok;
    }

    std::deque<Answer> answers;
    std::vector<UINT> titles;
    std::vector<double> offered;
    std::vector<int> kinds;
    std::vector<CGeometryPoint> bases;

private:
    Answer Next()
    {
        if (answers.empty())
            return {0, 0.0, 0.0};
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// An editor in a 500 x 500 client showing -6.25 .. 6.25 both ways (pick size 0.125).
class EditorFixture : public ::testing::Test
{
public:
    static std::string Describe(CGeometryObject* object);

protected:
    void SetUp() override
    {
        CString::SetStringProvider(&IdStrings);
        editor.SetRenderer(&renderer);
        editor.SetToolDialogs(&dialogs);
        // Object snaps only, unless a test turns the grid on.
        editor.GetSnapEngine()->EnableSnapToGrid(0);
    }
    void TearDown() override { CString::SetStringProvider(nullptr); }

    // The drawing as text, one object a line, in list order.
    std::string Drawing()
    {
        std::string out;
        CObList* objects = editor.GetObjects();
        for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
            out += Describe(static_cast<CGeometryObject*>(objects->GetNext(pos))) + "\n";
        return out;
    }
    // Moves the cursor to a world point and clicks.
    void ClickAt(double x, double y)
    {
        editor.TrackCursor(CGeometryPoint(x, y));
        editor.ToolClick();
    }
    CGeometryObject* At(int index)
    {
        return static_cast<CGeometryObject*>(editor.GetObjects()->GetAt(editor.GetObjects()->FindIndex(index)));
    }

    RecordingRenderer renderer;
    ScriptedDialogs dialogs;
    CGeometryEditor editor;
};

inline std::string EditorFixture::Describe(CGeometryObject* object)
{
    char text[256];
    if (CGeometryLine* line = dynamic_cast<CGeometryLine*>(object))
        std::snprintf(text, sizeof(text), "L %.6f %.6f %.6f %.6f", line->GetStartPoint().GetX(),
                      line->GetStartPoint().GetY(), line->GetEndPoint().GetX(), line->GetEndPoint().GetY());
    else if (CGeometryArc* arc = dynamic_cast<CGeometryArc*>(object))
        std::snprintf(text, sizeof(text), "A %.6f %.6f %.6f %.6f %.6f %.6f", arc->GetStartPoint().GetX(),
                      arc->GetStartPoint().GetY(), arc->GetMiddlePoint().GetX(), arc->GetMiddlePoint().GetY(),
                      arc->GetEndPoint().GetX(), arc->GetEndPoint().GetY());
    else
        std::snprintf(text, sizeof(text), "?");
    return text;
}
