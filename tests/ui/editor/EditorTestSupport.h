/*
 * Runs a CGeometryEditor without windows: a recording renderer takes its drawing and two scripted
 * classes answer its dialogs. A test fills in the answers, drives the editor through commands or
 * ClickAt, and then compares the recorded captions, offered values and drawing text. EditorFixture
 * connects these parts in SetUp before the test body runs. The fakes record a call before they
 * answer it, so cancelled dialogs leave a trace too.
 */
#pragma once

#include "GeometryEditor.h"
#include "GeometryEditorDialogs.h"
#include "GeometryObject.h"
#include "GeometryToolDialogs.h"
#include "RecordingRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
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
    // An ok of 0 cancels the dialog, and x and y are then ignored. EnterValue takes its number
    // from x and leaves y unused.
    struct Answer
    {
        int ok;
        double x;
        double y;
    };
    // The point is written only when the answer is ok, so after a cancel the caller keeps the
    // value it passed in.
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
        // Recorded before the answer overwrites it, so this is the value the dialog would have
        // shown at first.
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
    void ShowMessage(UINT textId) override { messages.push_back(textId); }

    // One queue serves all three Enter calls, so the answers must stand in the order in which the
    // tool opens its dialogs.
    std::deque<Answer> answers;
    std::vector<UINT> titles;
    std::vector<UINT> messages;
    std::vector<double> offered;
    std::vector<int> kinds;
    std::vector<CGeometryPoint> bases;

private:
    Answer Next()
    {
        if (answers.empty())
            return {0, 0.0, 0.0};
        // Copied before pop_front, which destroys the element at the front.
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Answers the editor's dialogs from scripted values and records what each was offered.
class ScriptedEditorDialogs : public CGeometryEditorDialogs
{
public:
    // The wizard has its own result code and does not look at ok. The composite is handed over
    // only on WizardFinish; with another result the caller's data stay untouched.
    int RunCompositeWizard(UINT captionId, CFEMInterfaceAddCompositeObjectData& result,
                           const CFEMInterfaceGlobalUnitsData&, int coordinateMode) override
    {
        captions.push_back(captionId);
        modes.push_back(coordinateMode);
        if (wizardResult == WizardFinish)
            result = composite;
        return wizardResult;
    }
    int ShowLineProperty(UINT captionId, tagLINEPROPERTYDATA& values, const CFEMInterfaceGlobalUnitsData&) override
    {
        return Page(captionId, values, offeredLine, answerLine);
    }
    int ShowArcProperty(UINT captionId, tagARCPROPERTYDATA& values, const CFEMInterfaceGlobalUnitsData&) override
    {
        return Page(captionId, values, offeredArc, answerArc);
    }
    // As in the other dialogs here, the offered value is recorded first and the caller's variable
    // is changed only when ok is set.
    int EnterRadius(double& radius, UINT captionId, const CFEMInterfaceGlobalUnitsData&) override
    {
        captions.push_back(captionId);
        offeredRadii.push_back(radius);
        if (!ok)
            return 0;
        radius = answerRadius;
        return 1;
    }
    int EnterImage(double& distance, int& otherSide, int imageMode, const CFEMInterfaceGlobalUnitsData&) override
    {
        offeredDistances.push_back(distance);
        imageModes.push_back(imageMode);
        if (!ok)
            return 0;
        distance = answerDistance;
        otherSide = answerSide;
        return 1;
    }
    int ChooseOpenFile(CString& path, UINT, UINT titleId) override
    {
        captions.push_back(titleId);
        if (!ok)
            return 0;
        path = answerPath.c_str();
        return 1;
    }
    int ChooseSaveFile(CString& path, const CString& fileName, const char*, UINT, UINT titleId) override
    {
        captions.push_back(titleId);
        offeredFileNames.push_back(static_cast<const char*>(fileName));
        if (!ok)
            return 0;
        path = answerPath.c_str();
        return 1;
    }
    void ShowMessage(UINT textId) override { messages.push_back(textId); }

    // Holds for each dialog except the wizard, and stays in force until the test changes it; it is
    // not used up like the answers in ScriptedDialogs.
    int ok = 1;
    int wizardResult = WizardFinish;
    CFEMInterfaceAddCompositeObjectData composite;
    // By default the values come back unchanged, as if the user had pressed OK at once. A test
    // replaces the function to change single fields and keep the rest as offered.
    std::function<tagLINEPROPERTYDATA(tagLINEPROPERTYDATA)> answerLine = [](tagLINEPROPERTYDATA v) { return v; };
    std::function<tagARCPROPERTYDATA(tagARCPROPERTYDATA)> answerArc = [](tagARCPROPERTYDATA v) { return v; };
    double answerRadius = 0.0;
    double answerDistance = 0.0;
    int answerSide = 0;
    std::string answerPath;

    std::vector<UINT> captions;
    std::vector<int> modes;
    // Holds the values of the latest call only, whereas the vectors below keep one entry for each
    // call.
    tagLINEPROPERTYDATA offeredLine = {};
    tagARCPROPERTYDATA offeredArc = {};
    std::vector<double> offeredRadii;
    std::vector<double> offeredDistances;
    std::vector<int> imageModes;
    std::vector<std::string> offeredFileNames;
    std::vector<UINT> messages;

private:
    // Shared by the line and arc pages. Values is also deduced from the std::function, so the
    // answer must be passed as exactly that type; a bare lambda would not compile here.
    template <class Values>
    int Page(UINT captionId, Values& values, Values& offered, const std::function<Values(Values)>& answer)
    {
        captions.push_back(captionId);
        // Must come before the answer, because values is overwritten below.
        offered = values;
        if (!ok)
            return 0;
        values = answer(values);
        return 1;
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
        // The provider is static, shared by all CString objects, so TearDown has to take it out
        // again or it would reach tests outside this fixture.
        CString::SetStringProvider(&IdStrings);
        editor.SetRenderer(&renderer);
        editor.SetToolDialogs(&dialogs);
        editor.SetEditorDialogs(&editorDialogs);
        // Object snaps only, unless a test turns the grid on.
        editor.GetSnapEngine()->EnableSnapToGrid(0);
        // Angles in radians, unless a test asks for degrees.
        SetAngleUnits(1);
    }
    // 0 degrees, 1 radians.
    void SetAngleUnits(int index)
    {
        // Starts from the current units, so that only the angle unit changes.
        CFEMInterfaceGlobalUnitsData units = editor.GetGlobalUnits();
        units.m_nAngleUnits = index;
        editor.SetGlobalUnits(units);
    }
    void TearDown() override { CString::SetStringProvider(nullptr); }

    // The drawing as text, one object a line, in list order.
    std::string Drawing()
    {
        std::string out;
        CObList* objects = editor.GetObjects();
        // GetNext returns the object at pos and moves pos on, becoming null after the last one.
        for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
            out += Describe(static_cast<CGeometryObject*>(objects->GetNext(pos))) + "\n";
        return out;
    }
    // The lines of a drawing text in sorted order.
    static std::string Sorted(const std::string& text)
    {
        std::vector<std::string> lines;
        // A line counts only if it ends in a newline, as those from Drawing do; text after the
        // last newline is dropped. "b\na\n" becomes "a\nb\n".
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        std::sort(lines.begin(), lines.end());
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        return out;
    }
    // Moves the cursor to a world point and clicks.
    void ClickAt(double x, double y)
    {
        // ToolClick takes no coordinates and acts where the cursor was last tracked, so this order
        // matters.
        editor.TrackCursor(CGeometryPoint(x, y));
        editor.ToolClick();
    }
    // Counts from 0, unlike the selection positions. The index is not checked, so the object must
    // exist.
    CGeometryObject* At(int index)
    {
        return static_cast<CGeometryObject*>(editor.GetObjects()->GetAt(editor.GetObjects()->FindIndex(index)));
    }

    // The editor holds pointers to the three objects before it. Members are destroyed in reverse
    // order, so it must stay declared last to go first.
    RecordingRenderer renderer;
    ScriptedDialogs dialogs;
    ScriptedEditorDialogs editorDialogs;
    CGeometryEditor editor;
};

// Inline, because a header included by several sources may not define it otherwise. An object that
// is neither line nor arc, or a null pointer, gives "?". Six decimals hide small rounding errors,
// but a tiny negative value prints as -0.000000 and so differs from 0.000000 when compared as
// text.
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
