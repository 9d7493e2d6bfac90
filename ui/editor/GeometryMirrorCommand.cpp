/*
 * Builds the mirrored copies while the command is constructed, leaving the source objects
 * unchanged.
 */
#include "GeometryMirrorCommand.h"

#include "GeometryObject.h"
#include "pellwick/EditorTextsResource.h"

CGeometryMirrorCommand::CGeometryMirrorCommand(CGeometryEditor* editor, const CObList* objects,
                                               const CGeometryPoint& axisPoint, double axisAngle)
    : CGeometryCopyCommand(editor, IDS_EDITORTEXTS_UNDO_MIRROR, objects), m_ptAxis(axisPoint), m_dAxisAngle(axisAngle)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* copy = static_cast<CGeometryObject*>(m_objects.GetNext(pos))->Clone();
        // Mirrors the clone before it joins the list, so each entry added here is already in its
        // final place.
        copy->Mirror(m_ptAxis, m_dAxisAngle);
        m_copies.AddTail(copy);
    }
}
