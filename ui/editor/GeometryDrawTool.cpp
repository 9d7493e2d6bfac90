#include "GeometryDrawTool.h"

int CGeometryDrawTool::GetBasePoint(CGeometryPoint& point)
{
    if (m_nStep != 1)
        return 0;
    point = m_ptFirst;
    return 1;
}
