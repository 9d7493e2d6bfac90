#pragma once
#include "doc/AfxDocDefs.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;
struct CRuntimeClass;

// What a frame's creation passes down to the view it makes.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
