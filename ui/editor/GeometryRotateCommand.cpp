/*
 * Turns a list of objects about a fixed centre and turns them back on undo. Do and Undo share
 * Apply and differ only in the sign of the angle, and both do nothing and return 0 without an
 * editor.
 */
#include "GeometryRotateCommand.h"

#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

CGeometryRotateCommand::CGeometryRotateCommand(CGeometryEditor* editor, const CObList* objects,
                                               const CGeometryPoint& center, double angle)
    : CGeometryObjectsCommand(editor, IDS_EDITORTEXTS_UNDO_ROTATE), m_ptCenter(center), m_dAngle(angle)
{
    CopyList(objects, m_objects);
}

void CGeometryRotateCommand::Apply(double angle)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Rotate(m_ptCenter, angle);
}

int CGeometryRotateCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    Apply(m_dAngle);
    return 1;
}

int CGeometryRotateCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    // The opposite angle about the same centre brings the objects back, up to floating-point
    // rounding.
    Apply(-m_dAngle);
    return 1;
}
