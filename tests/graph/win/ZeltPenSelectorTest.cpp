/*
 * Checks which dash lengths CZeltPenSelector gives for a line type and width, and which pen a
 * device context holds once the selector's scope has ended.
 */
#include "ZeltPenSelector.h"

#include <gtest/gtest.h>

TEST(ZeltPenSelector, LinePatternsScaleWithTheWidth)
{
    struct Case {
        int type, width, period;
        DWORD basic[6];
        DWORD scale;
    } cases[] = {
        {0, 1, 2, {6, 0}, 1},  {1, 0, 2, {6, 6}, 1},       {1, 3, 2, {6, 6}, 2},
        {2, 1, 2, {3, 3}, 1},  {3, 1, 4, {9, 6, 3, 6}, 1}, {4, 1, 6, {9, 3, 3, 3, 3, 3}, 1},
        {4, 4, 6, {9, 3, 3, 3, 3, 3}, 3}, {9, 1, 2, {6, 0}, 1},
    };
    for (const Case& c : cases) {
        DWORD pattern[12];
        CZeltPenSelector::GetLinePattern(c.type, c.width, pattern);
        // All twelve entries must be filled, whatever the period: for type 4 at width 4, entry 7
        // is basic[7 % 6] * 3 = 9.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(c.basic[i % c.period] * c.scale, pattern[i]) << c.type << "/" << c.width << " at " << i;
    }
}

TEST(ZeltPenSelector, RestoresThePenTheDCHadBefore)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HPEN own = ::CreatePen(PS_SOLID, 1, 0x123456);
    // Kept so that own can be deselected before DeleteObject, as GDI does not delete a selected
    // pen.
    HGDIOBJ original = ::SelectObject(hDC, own);
    {
        CZeltPenSelector pen(hDC, 0x0000FF);
        pen.SetLineType(1, 3, 0x00FF00);
        pen.SetLineType(3, 1, 0xFF0000);
        EXPECT_NE(own, ::GetCurrentObject(hDC, OBJ_PEN));
    }
    EXPECT_EQ(own, ::GetCurrentObject(hDC, OBJ_PEN));
    ::SelectObject(hDC, original);
    ::DeleteObject(own);
    ::DeleteDC(hDC);
}
