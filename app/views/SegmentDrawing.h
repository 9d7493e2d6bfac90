#pragma once

class CFEMSegment;

// Draws a model segment in OpenGL: a line, or an arc as a strip of at least five steps.
class CSegmentDrawing
{
public:
    // degreesPerStep: the arc's sweep per step; arrows and points are the caller's.
    static void DrawSegment(CFEMSegment* segment, double degreesPerStep, int points);
    // The signed sweep of an arc segment in radians (positive counter-clockwise); 0 for a line.
    static double SignedSweep(CFEMSegment* segment);
};
