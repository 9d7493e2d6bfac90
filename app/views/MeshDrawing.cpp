/*
 * Records a mesh's triangle outlines into a display list; the coordinates are copied, so later
 * mesh changes need a new list.
 */
#include "MeshDrawing.h"

#include "FEMElement.h"
#include "FEMMeshExportData.h"
#include "FEMNode.h"

#include "OrvWin.h"

#include <GL/gl.h>

unsigned CMeshDrawing::BuildEdgeList(const CFEMMeshExportData& mesh, double factor)
{
    if (mesh.m_Elements.empty())
        return 0;
    const GLuint list = glGenLists(1);
    if (!list)
        return 0;
    glNewList(list, GL_COMPILE);
    glPushMatrix();
    glScaled(factor, factor, 0.0);
    glBegin(GL_LINES);
    for (const CFEMElement* element : mesh.m_Elements)
    {
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        const CFEMNode* n[3] = {element->Node1, element->Node2, element->Node3};
        for (int i = 0; i < 3; ++i)
        {
            // The modulo closes the triangle: i = 2 joins Node3 back to Node1. An edge shared by
            // two triangles is recorded twice.
            glVertex2d(n[i]->X, n[i]->Y);
            glVertex2d(n[(i + 1) % 3]->X, n[(i + 1) % 3]->Y);
        }
    }
    glEnd();
    glPopMatrix();
    glEndList();
    return list;
}
