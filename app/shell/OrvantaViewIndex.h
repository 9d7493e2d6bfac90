#pragma once

// The frame's views by index: the frame shows them, the document's host names them.
struct COrvantaViewIndex
{
    enum
    {
        viewField = 1,
        viewMesh = 2,
        viewSurfacePlot = 3,
        viewLinePlot = 4,
        viewGeometryEditor = 5
    };
};
