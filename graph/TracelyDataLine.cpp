/*
 * A mostly passive marker object: it stores its rectangle, and selecting it returns the present
 * state whatever the point.
 */
#include "TracelyDataLine.h"

IMPLEMENT_SERIAL(CTracelyDataLine, CTracelyObject, 1)

CTracelyDataLine::CTracelyDataLine(CTracely* pOwner) : m_pOwner(pOwner) {}

CTracelyDataLine::~CTracelyDataLine() = default;

void CTracelyDataLine::SetRect(int left, int top, int right, int bottom) { m_rect = CRect(left, top, right, bottom); }

BOOL CTracelyDataLine::Select(CPoint) { return m_bSelected; }

void CTracelyDataLine::RecalcLayout() {}
