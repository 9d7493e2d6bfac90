/*
 * Starts the wizard's result with kind 0, which is none of the listed shapes, and zero for each
 * measure.
 */
#include "FEMInterfaceAddCompositeObjectData.h"

CFEMInterfaceAddCompositeObjectData::CFEMInterfaceAddCompositeObjectData()
    : m_nKind(0), m_nMode(0), m_dWidth(0.0), m_dHeight(0.0), m_dX1(0.0), m_dX2(0.0), m_dY1(0.0), m_dY2(0.0),
      m_dParameter1(0.0), m_dParameter2(0.0), m_dParameter3(0.0), m_dParameter4(0.0)
{
}

CFEMInterfaceAddCompositeObjectData::~CFEMInterfaceAddCompositeObjectData() {}
