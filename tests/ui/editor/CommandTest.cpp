/*
 * Checks the editor's undo and redo stacks and the commands that change a drawing. Counting
 * commands show how the manager runs, refuses and destroys what it is given. The real commands run
 * on small drawings whose text form is compared after doing, undoing and redoing. The manager owns
 * the commands handed to it, while the object lists built in the tests mostly just point at
 * objects that belong to the drawing. Each helper that adds an object also records a command,
 * which counts in the undo steps.
 */
#include "EditorTestSupport.h"
#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryChangeArcCommand.h"
#include "GeometryChangeLineCommand.h"
#include "GeometryConvertCommand.h"
#include "GeometryCopyCommand.h"
#include "GeometryDXFImportCommand.h"
#include "GeometryDeleteCommand.h"
#include "GeometryImageCommand.h"
#include "GeometryLine.h"
#include "GeometryMirrorCommand.h"
#include "GeometryMoveCommand.h"
#include "GeometryReplaceCommand.h"
#include "GeometryRotateCommand.h"
#include "GeometryScaleCommand.h"
#include "GeometryMath.h"
#include "StringList.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Counts the commands alive, so a test sees each destroyed exactly once.
class CountedCommand : public CGeometryCommand
{
public:
    // The result is what Do returns, so 0 makes a command that fails. The counter is reached
    // through a pointer and has to outlive the command, whose destructor still writes to it.
    CountedCommand(CGeometryEditor* editor, const char* name, int result, int* alive)
        : CGeometryCommand(editor, name), m_result(result), m_alive(alive)
    {
        ++*m_alive;
    }
    ~CountedCommand() override { --*m_alive; }
    // Counts the first run by AddCommand as well as each later redo.
    int Do() override
    {
        ++done;
        return m_result;
    }
    int Undo() override
    {
        ++undone;
        return 1;
    }
    int done = 0;
    int undone = 0;

private:
    int m_result;
    int* m_alive;
};

std::vector<std::string> Names(const CStringList& list)
{
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        out.push_back(static_cast<const char*>(list.GetNext(pos)));
    return out;
}

class CommandTest : public EditorFixture
{
protected:
    // Counted commands still on the stacks when a test ends are destroyed with the editor,
    // after the test body: they count on the fixture, never on a local of the body.
    void TearDown() override
    {
        manager().ClearUndoList();
        manager().ClearRedoList();
        // A positive count means a command was never destroyed, a negative one that a command was
        // destroyed twice.
        EXPECT_EQ(alive, 0);
        EditorFixture::TearDown();
    }
    CGeometryCommandManager& manager() { return *editor.GetCommandManager(); }
    // The line goes in through the manager, so it is one undo step. The returned pointer is only
    // for looking at or passing on; the test must not delete it.
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        manager().AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    CGeometryArc* AddArc(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        CGeometryArc* arc = new CGeometryArc(x1, y1, x2, y2, x3, y3);
        manager().AddCommand(new CGeometryAddArcCommand(&editor, arc));
        return arc;
    }
    // Copies the pointers as they are now. Objects added to the drawing later are not in the list.
    void All(CObList& list) { list.AddTail(editor.GetObjects()); }
    // The drawing's objects whatever their order (objects put back go to the end of the list).
    std::string Objects() { return Sorted(Drawing()); }
    // Runs a command built on the current drawing; undo must restore the drawing's objects exactly,
    // redo must bring back the changed ones.
    void ExpectRoundTrip(const std::function<int()>& run, const std::string& expectedAfter)
    {
        // The command is left in its redone state, so a caller that wants the old drawing back
        // must undo once more. Before and after are compared in sorted form because undo may
        // reorder the list, while expectedAfter is compared unsorted and so fixes the order too.
        const std::string before = Objects();
        ASSERT_NE(run(), 0);
        const std::string after = Objects();
        // An empty text skips this comparison, for results that are not spelled out; the undo and
        // redo checks still apply.
        if (!expectedAfter.empty())
        {
            EXPECT_EQ(Drawing(), expectedAfter);
        }
        // A command that reports success but changes nothing would pass the undo and redo checks,
        // so it is caught here.
        EXPECT_NE(after, before);
        ASSERT_EQ(manager().Undo(1), 1);
        EXPECT_EQ(Objects(), before);
        ASSERT_EQ(manager().Redo(1), 1);
        EXPECT_EQ(Objects(), after);
    }

    int alive = 0;
};
} // namespace

TEST_F(CommandTest, UndoAndRedoAreAllOrNothing)
{
    auto* a = new CountedCommand(&editor, "a", 1, &alive);
    auto* b = new CountedCommand(&editor, "b", 1, &alive);
    EXPECT_EQ(manager().AddCommand(a), 1);
    EXPECT_EQ(manager().AddCommand(b), 1);
    // Three steps are asked for and two exist: the call fails as a whole and undoes neither.
    EXPECT_EQ(manager().Undo(3), 0);
    EXPECT_EQ(manager().GetUndoCount(), 2);
    EXPECT_EQ(a->undone + b->undone, 0);
    // A count of zero or less is taken as one step, so these two calls undo b and then a.
    EXPECT_EQ(manager().Undo(0), 1);
    EXPECT_EQ(b->undone, 1);
    EXPECT_EQ(manager().Undo(-3), 1);
    EXPECT_EQ(a->undone, 1);
    EXPECT_EQ(manager().Undo(1), 0);
    EXPECT_EQ(manager().Redo(3), 0);
    EXPECT_EQ(manager().GetRedoCount(), 2);
    EXPECT_EQ(manager().Redo(2), 1);
    // Once when added and once by the redo.
    EXPECT_EQ(a->done, 2);
    EXPECT_EQ(b->done, 2);
    // Redo(2) has used up the redo list, so nothing is left to run.
    EXPECT_EQ(manager().Redo(0), 0);
    EXPECT_EQ(alive, 2);
    // Clearing destroys each recorded command once.
    manager().ClearUndoList();
    EXPECT_EQ(alive, 0);
}

TEST_F(CommandTest, NewCommandPurgesRedoEvenWhenItFails)
{
    manager().AddCommand(new CountedCommand(&editor, "a", 1, &alive));
    manager().AddCommand(new CountedCommand(&editor, "b", 1, &alive));
    // Undone commands move to the redo list and stay alive there.
    manager().Undo(2);
    EXPECT_EQ(alive, 2);
    // A failing command is destroyed by AddCommand alone.
    EXPECT_EQ(manager().AddCommand(new CountedCommand(&editor, "c", 0, &alive)), 0);
    // Covers three commands at once: a and b, purged from the redo list, and c, which failed.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(manager().CanRedo());
    EXPECT_FALSE(manager().CanUndo());
    EXPECT_EQ(manager().AddCommand(nullptr), 0);
}

TEST_F(CommandTest, NameListsMostRecentFirstAndNextToRedoFirst)
{
    CGeometryLine* line = AddLine(0, 0, 1, 0);
    CObList objects;
    // The list only refers to the line. The same pointer serves the move and the delete, as
    // neither replaces the object.
    objects.AddTail(line);
    manager().AddCommand(new CGeometryMoveCommand(&editor, &objects, CGeometryPoint(1, 1)));
    manager().DeleteObjects(&objects);
    CStringList undo;
    // An entry already in the list shows that the names go in front of what the caller had and
    // nothing is cleared.
    undo.AddTail("kept");
    manager().GetUndoNameList(undo);
    EXPECT_EQ(Names(undo), (std::vector<std::string>{"#62280", "#62272", "#62263", "kept"}));
    // Undoes the delete first and then the move, so the move is the next to redo and heads the
    // list.
    manager().Undo(2);
    CStringList redo;
    manager().GetRedoNameList(redo);
    EXPECT_EQ(Names(redo), (std::vector<std::string>{"#62272", "#62280"}));
    // The arc command's name is the library's own text.
    AddArc(1, 0, 0, 1, -1, 0);
    CStringList names;
    manager().GetUndoNameList(names);
    EXPECT_EQ(Names(names).front(), "\xC4\xEE\xE1\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xE0\xF0\xEA\xE8");
}

TEST_F(CommandTest, CommandsWithoutEditorFail)
{
    CObList none;
    // Made on the heap because the add command takes it over: nothing else in this test deletes
    // it. The arc can be a local, since its change commands only refer to it.
    CGeometryLine* line = new CGeometryLine(0, 0, 1, 1);
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    tagLINEPOINTSTRUCT lp;
    tagARCPOINTSTRUCT ap;
    // Real points of the arc, so that the missing editor or object is the only reason to fail.
    arc.GetPoints(ap);
    std::vector<CGeometryCommand*> commands = {
        new CGeometryAddLineCommand(nullptr, line),
        new CGeometryMoveCommand(nullptr, &none, CGeometryPoint(1, 1)),
        new CGeometryScaleCommand(nullptr, &none, CGeometryPoint(), 2.0),
        new CGeometryRotateCommand(nullptr, &none, CGeometryPoint(), 1.0),
        new CGeometryCopyCommand(nullptr, &none, CGeometryPoint(1, 1)),
        new CGeometryDeleteCommand(nullptr, &none),
        new CGeometryChangeLineCommand(nullptr, nullptr, lp),
        new CGeometryChangeArcCommand(nullptr, &arc, ap),
        new CGeometryChangeLineCommand(&editor, nullptr, lp),
        new CGeometryChangeArcCommand(&editor, nullptr, ap),
        new CGeometryReplaceCommand(nullptr, CGeometryReplaceCommand::Trim, &none, CGeometryPoint()),
    };
    for (CGeometryCommand* c : commands)
    {
        EXPECT_EQ(c->Do(), 0);
        // Undo has to refuse as well when Do never succeeded, without touching the null editor or
        // object.
        EXPECT_EQ(c->Undo(), 0);
        delete c;
    }
    EXPECT_EQ(Drawing(), "");
}

TEST_F(CommandTest, AddDeleteMoveScaleRotateRoundTrip)
{
    CGeometryLine* line = AddLine(1, 1, 3, 1);
    AddArc(1, 0, 0, 1, -1, 0);
    EXPECT_EQ(Drawing(), "L 1.000000 1.000000 3.000000 1.000000\n"
                         "A 1.000000 0.000000 0.000000 1.000000 -1.000000 0.000000\n");
    CObList all;
    // These pointers serve the whole test, because move, scale and rotate change the objects in
    // place.
    All(all);
    ExpectRoundTrip([&] { return manager().AddCommand(new CGeometryMoveCommand(&editor, &all, CGeometryPoint(2, -1))); },
                    "L 3.000000 0.000000 5.000000 0.000000\n"
                    "A 3.000000 -1.000000 2.000000 0.000000 1.000000 -1.000000\n");
    // Takes back the redo that ends each round trip, so the next command starts from the original
    // drawing.
    manager().Undo(1);
    // Scaling by 2 about (1, 1) doubles each distance from that point: the line's end (3, 1) goes
    // to (5, 1), and the arc's start (1, 0) goes to (1, -1).
    ExpectRoundTrip(
        [&] { return manager().AddCommand(new CGeometryScaleCommand(&editor, &all, CGeometryPoint(1, 1), 2.0)); },
        "L 1.000000 1.000000 5.000000 1.000000\n"
        "A 1.000000 -1.000000 -1.000000 1.000000 -3.000000 -1.000000\n");
    manager().Undo(1);
    ExpectRoundTrip(
        [&] {
            return manager().AddCommand(
                new CGeometryRotateCommand(&editor, &all, CGeometryPoint(0, 0), GeometryMath::kHalfPi));
        },
        "");
    manager().Undo(1);
    // Selected before the delete to show that deleting clears the mark. The line can still be read
    // afterwards, because the command keeps the object for undo.
    line->SetSelected(1);
    ExpectRoundTrip([&] { return manager().DeleteObjects(&all); }, "");
    EXPECT_EQ(line->IsSelected(), 0);
    EXPECT_EQ(editor.HasObjects(), 0);
}

TEST_F(CommandTest, ScaleByZeroUndoesByZero)
{
    CGeometryLine* line = AddLine(1, 1, 3, 1);
    CObList all;
    All(all);
    // Runs outside the manager, as a local. Factor 0 puts both ends on the base point, and no
    // further scaling can part them. Undo must still report success without dividing by zero, and
    // the length stays 0.
    CGeometryScaleCommand zero(&editor, &all, CGeometryPoint(0, 0), 0.0);
    EXPECT_EQ(zero.Do(), 1);
    EXPECT_EQ(zero.Undo(), 1);
    EXPECT_EQ(line->GetLength(), 0.0);
}

TEST_F(CommandTest, CopyAndMirrorAddOwnedCopies)
{
    AddLine(1, 1, 3, 1);
    CObList all;
    // Filled before the copy is made, so the mirror below works on the first line alone and adds
    // one line, not two.
    All(all);
    ExpectRoundTrip([&] { return manager().AddCommand(new CGeometryCopyCommand(&editor, &all, CGeometryPoint(0, 2))); },
                    "L 1.000000 1.000000 3.000000 1.000000\n"
                    "L 1.000000 3.000000 3.000000 3.000000\n");
    // The mirror axis passes through the origin at angle 0, which is the x axis, so y = 1 becomes
    // y = -1.
    ExpectRoundTrip(
        [&] { return manager().AddCommand(new CGeometryMirrorCommand(&editor, &all, CGeometryPoint(0, 0), 0.0)); },
        "L 1.000000 1.000000 3.000000 1.000000\n"
        "L 1.000000 3.000000 3.000000 3.000000\n"
        "L 1.000000 -1.000000 3.000000 -1.000000\n");
    // Undoing the mirror removes only the copy.
    manager().Undo(1);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 2);
}

TEST_F(CommandTest, ChangeLineAndArcRestoreThePoints)
{
    CGeometryLine* line = AddLine(1, 1, 3, 1);
    CGeometryArc* arc = AddArc(1, 0, 0, 1, -1, 0);
    tagLINEPOINTSTRUCT lp;
    lp.StartPoint = CGeometryPoint(0, 0);
    lp.EndPoint = CGeometryPoint(4, 5);
    // The line stays changed after this, which is why its new points appear in the arc's expected
    // text as well.
    ExpectRoundTrip([&] { return manager().ChangeLine(line, lp); },
                    "L 0.000000 0.000000 4.000000 5.000000\n"
                    "A 1.000000 0.000000 0.000000 1.000000 -1.000000 0.000000\n");
    tagARCPOINTSTRUCT ap;
    ap.StartPoint = CGeometryPoint(2, 0);
    ap.MiddlePoint = CGeometryPoint(0, 2);
    ap.EndPoint = CGeometryPoint(-2, 0);
    ExpectRoundTrip([&] { return manager().ChangeArc(arc, ap); },
                    "L 0.000000 0.000000 4.000000 5.000000\n"
                    "A 2.000000 0.000000 0.000000 2.000000 -2.000000 0.000000\n");
}

TEST_F(CommandTest, TrimReplacesTheObjectAndLeavesTheCutters)
{
    AddLine(0, 0, 4, 0);
    CGeometryLine* cutter = AddLine(2, -1, 2, 1);
    CObList cutters;
    cutters.AddTail(cutter);
    // The line to be trimmed is listed as a cutter too, as happens when the whole drawing is
    // chosen. It must not cut itself, and its pointer must not stay in the list once it is
    // replaced.
    cutters.AddTail(At(0));
    // The pick point (3, 0) lies to the right of the cutter at x = 2, so that part goes and 0 to 2
    // stays. The result is a new line at the end of the list.
    ExpectRoundTrip(
        [&] {
            return manager().AddCommand(new CGeometryReplaceCommand(&editor, CGeometryReplaceCommand::Trim, &cutters,
                                                                    CGeometryPoint(3, 0)));
        },
        "L 2.000000 -1.000000 2.000000 1.000000\n"
        "L 0.000000 0.000000 2.000000 0.000000\n");
    // Undo puts the removed line back at the end of the list.
    manager().Undo(1);
    EXPECT_EQ(Drawing(), "L 2.000000 -1.000000 2.000000 1.000000\nL 0.000000 0.000000 4.000000 0.000000\n");
    manager().Redo(1);
    // The trimmed object was one of the cutters and left their list.
    EXPECT_EQ(cutters.GetCount(), 1);
    // Nothing under the pick point: not recorded.
    const int before = manager().GetUndoCount();
    EXPECT_EQ(manager().AddCommand(
                  new CGeometryReplaceCommand(&editor, CGeometryReplaceCommand::Trim, &cutters, CGeometryPoint(5, 5))),
              0);
    EXPECT_EQ(manager().GetUndoCount(), before);
}

TEST_F(CommandTest, ExtendReachesTheBoundary)
{
    AddLine(0, 0, 1, 0);
    CGeometryLine* boundary = AddLine(3, -1, 3, 1);
    CObList boundaries;
    boundaries.AddTail(boundary);
    // The pick point (0.9, 0) is nearest to the end at x = 1, so that end moves out to the
    // boundary at x = 3 and the start stays.
    ExpectRoundTrip(
        [&] {
            return manager().AddCommand(new CGeometryReplaceCommand(&editor, CGeometryReplaceCommand::Extend,
                                                                    &boundaries, CGeometryPoint(0.9, 0)));
        },
        "L 3.000000 -1.000000 3.000000 1.000000\n"
        "L 0.000000 0.000000 3.000000 0.000000\n");
}

TEST_F(CommandTest, ImportImageConvertAndRoundKindsTakeOverTheirObjects)
{
    CGeometryLine* old = AddLine(0, 0, 1, 0);
    CObList made;
    made.AddTail(new CGeometryLine(5, 5, 6, 6));
    // The 1 is the result of the operation that produced the objects; the same commands are given
    // 0 at the end of the test and fail.
    ExpectRoundTrip([&] { return manager().AddCommand(new CGeometryDXFImportCommand(&editor, 1, &made)); },
                    "L 0.000000 0.000000 1.000000 0.000000\nL 5.000000 5.000000 6.000000 6.000000\n");
    // The command has taken the objects and emptied the list, so the list can be filled again for
    // the next command without an object having two owners.
    EXPECT_TRUE(made.IsEmpty());
    made.AddTail(new CGeometryLine(7, 7, 8, 8));
    ExpectRoundTrip([&] { return manager().AddCommand(new CGeometryImageCommand(&editor, 1, &made)); }, "");
    CObList replaced;
    // Holds all three lines of the drawing by now, so only the converted line is left afterwards.
    All(replaced);
    made.AddTail(new CGeometryLine(9, 9, 9, 10));
    ExpectRoundTrip([&] { return manager().AddCommand(new CGeometryConvertCommand(&editor, &made, &replaced)); },
                    "L 9.000000 9.000000 9.000000 10.000000\n");
    // Brings the replaced lines back, since the next command removes the first of them and needs
    // it in the drawing.
    manager().Undo(1);
    CObList removed;
    removed.AddTail(old);
    made.AddTail(new CGeometryLine(0, 0, 0.5, 0));
    ExpectRoundTrip(
        [&] {
            return manager().AddCommand(
                new CGeometryReplaceCommand(&editor, CGeometryReplaceCommand::RoundCorners, 1, &removed, &made));
        },
        "");
    // Failed operations are not recorded and free what they were given.
    made.AddTail(new CGeometryLine(1, 1, 2, 2));
    EXPECT_EQ(manager().AddCommand(new CGeometryDXFImportCommand(&editor, 0, &made)), 0);
    made.AddTail(new CGeometryLine(1, 1, 2, 2));
    EXPECT_EQ(manager().AddCommand(new CGeometryImageCommand(&editor, 0, &made)), 0);
    EXPECT_FALSE(manager().CanRedo());
}
