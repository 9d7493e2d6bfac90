/*
 * Keeps the document's editing flags apart from the frame's marks: Reset clears only the former,
 * so the constructor sets the latter itself.
 */
#include "OrvantaEditState.h"

COrvantaEditState::COrvantaEditState() : m_bFrameReady(0), m_bNewDocument(0), m_bOpenedDocument(0)
{
    Reset();
}

void COrvantaEditState::Reset()
{
    m_bEditingGeometry = 0;
    m_nResultDisplayMode = 0;
    m_bLinePlotComparison = 0;
    m_bPickLinePlotBoundaries = 0;
}

// The new and opened marks exclude each other, so setting one clears the other.
void COrvantaEditState::MarkNewDocument()
{
    m_bNewDocument = 1;
    m_bOpenedDocument = 0;
}

void COrvantaEditState::MarkOpenedDocument()
{
    m_bNewDocument = 0;
    m_bOpenedDocument = 1;
}

void COrvantaEditState::DocumentReported()
{
    m_bNewDocument = 0;
    m_bOpenedDocument = 0;
}
