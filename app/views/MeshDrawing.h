#pragma once

class CFEMMeshExportData;

// OpenGL display lists of a mesh's triangles.
class CMeshDrawing
{
public:
    // A new list with the three edges of every triangle, scaled by the factor; 0 when
    // there is no triangle or no list name is left. The colour is the caller's.
    static unsigned BuildEdgeList(const CFEMMeshExportData& mesh, double factor);
};
