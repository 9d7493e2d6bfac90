/*
 * Scales a list of objects about a fixed centre and undoes it with the reciprocal factor. Do and
 * Undo share Apply, and both return 0 and leave the objects alone without an editor.
 */
#include "GeometryScaleCommand.h"

#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

CGeometryScaleCommand::CGeometryScaleCommand(CGeometryEditor* editor, const CObList* objects,
                                             const CGeometryPoint& center, double factor)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_SCALE), m_ptCenter(center), m_dFactor(factor)
{
    CopyList(objects, m_objects);
}

void CGeometryScaleCommand::Apply(double factor)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Scale(m_ptCenter, factor);
}

int CGeometryScaleCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    Apply(m_dFactor);
    return 1;
}

int CGeometryScaleCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    // A factor of 4 is undone by 0.25, exact up to rounding.
    Apply(m_dFactor > 0.0 ? 1.0 / m_dFactor : 0.0);
    return 1;
}
