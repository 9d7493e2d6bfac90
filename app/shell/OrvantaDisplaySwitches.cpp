/*
 * Toggles flip one switch and clear what its new state excludes, so a caller need not clear the
 * conflicting switch itself. The colouring toggles go through SetColouring, which writes both
 * colour switches from one value. Restore copies back the same six drawing switches that SetFigure
 * writes, so a caller can Save, SetFigure, draw and Restore without disturbing what a click picks.
 */
#include "OrvantaDisplaySwitches.h"

COrvantaDisplaySwitches::COrvantaDisplaySwitches()
{
    Reset();
}

void COrvantaDisplaySwitches::Reset()
{
    m_bPickBoundaryGroup = 0;
    m_bPickBoundaryName = 0;
    m_bPickSubdomainName = 0;
    m_bColourByMaterial = 0;
    m_bColourByPotential = 0;
    m_bBoundaryDrawOption = 1;
    m_bShowBoundaryNames = 0;
    m_bShowSegmentNumbers = 0;
    m_bMeshShowBoundaries = 1;
}

// The name switch is cleared even when the group switch goes off; that changes nothing, since the
// two are not on together.
void COrvantaDisplaySwitches::TogglePickBoundaryGroup()
{
    m_bPickBoundaryGroup = !m_bPickBoundaryGroup;
    m_bPickBoundaryName = 0;
}

void COrvantaDisplaySwitches::TogglePickBoundaryName()
{
    m_bPickBoundaryGroup = 0;
    m_bPickBoundaryName = !m_bPickBoundaryName;
}

void COrvantaDisplaySwitches::TogglePickSubdomainName()
{
    m_bPickSubdomainName = !m_bPickSubdomainName;
}

void COrvantaDisplaySwitches::ToggleColourByMaterial()
{
    // Toggling the active colouring ends in colourNone, while toggling the other one moves
    // straight across: with potential on, this call leaves material 1 and potential 0.
    SetColouring(m_bColourByMaterial ? colourNone : colourByMaterial);
}

void COrvantaDisplaySwitches::ToggleColourByPotential()
{
    SetColouring(m_bColourByPotential ? colourNone : colourByPotential);
}

void COrvantaDisplaySwitches::SetColouring(Colouring colouring)
{
    m_bColourByMaterial = colouring == colourByMaterial;
    m_bColourByPotential = colouring == colourByPotential;
}

void COrvantaDisplaySwitches::ToggleBoundaryDrawOption()
{
    m_bBoundaryDrawOption = !m_bBoundaryDrawOption;
}

void COrvantaDisplaySwitches::ToggleBoundaryNames()
{
    m_bShowBoundaryNames = !m_bShowBoundaryNames;
    // Cleared only on switching on, so turning the names off leaves segment numbers alone, which
    // SetFigure may have switched on together with them.
    if (m_bShowBoundaryNames)
        m_bShowSegmentNumbers = 0;
}

void COrvantaDisplaySwitches::ToggleSegmentNumbers()
{
    m_bShowSegmentNumbers = !m_bShowSegmentNumbers;
    if (m_bShowSegmentNumbers)
        m_bShowBoundaryNames = 0;
}

void COrvantaDisplaySwitches::ToggleMeshBoundaries()
{
    m_bMeshShowBoundaries = !m_bMeshShowBoundaries;
}

void COrvantaDisplaySwitches::SetFigure(Colouring colouring, int nOptions)
{
    SetColouring(colouring);
    // The test against 0 turns a bit into 0 or 1, which operator== relies on: options 6 give names
    // 1 and numbers 1, not 2 and 4.
    m_bBoundaryDrawOption = (nOptions & figureBoundaryDrawOption) != 0;
    m_bShowBoundaryNames = (nOptions & figureBoundaryNames) != 0;
    m_bShowSegmentNumbers = (nOptions & figureSegmentNumbers) != 0;
    m_bMeshShowBoundaries = (nOptions & figureMeshBoundaries) != 0;
}

void COrvantaDisplaySwitches::Restore(const COrvantaDisplaySwitches& saved)
{
    m_bColourByMaterial = saved.m_bColourByMaterial;
    m_bColourByPotential = saved.m_bColourByPotential;
    m_bBoundaryDrawOption = saved.m_bBoundaryDrawOption;
    m_bShowBoundaryNames = saved.m_bShowBoundaryNames;
    m_bShowSegmentNumbers = saved.m_bShowSegmentNumbers;
    m_bMeshShowBoundaries = saved.m_bMeshShowBoundaries;
}

bool COrvantaDisplaySwitches::operator==(const COrvantaDisplaySwitches& other) const
{
    return m_bPickBoundaryGroup == other.m_bPickBoundaryGroup && m_bPickBoundaryName == other.m_bPickBoundaryName &&
           m_bPickSubdomainName == other.m_bPickSubdomainName && m_bColourByMaterial == other.m_bColourByMaterial &&
           m_bColourByPotential == other.m_bColourByPotential &&
           m_bBoundaryDrawOption == other.m_bBoundaryDrawOption &&
           m_bShowBoundaryNames == other.m_bShowBoundaryNames &&
           m_bShowSegmentNumbers == other.m_bShowSegmentNumbers &&
           m_bMeshShowBoundaries == other.m_bMeshShowBoundaries;
}
