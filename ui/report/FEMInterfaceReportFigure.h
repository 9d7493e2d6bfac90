#pragma once

#include "FEMInterfaceReportItem.h"

// An item rendered as an image: caption, size in pixels and the area shown
// (mode 0 the view's own extent, 1 the window given by two corners in the
// project's length unit).
class PELLWICK_API CFEMInterfaceReportFigure : public CFEMInterfaceReportItem
{
    DECLARE_SERIAL(CFEMInterfaceReportFigure)
public:
    CFEMInterfaceReportFigure();
    CFEMInterfaceReportFigure(unsigned nType, CFEMInterfaceReportItem* pParent);
    CFEMInterfaceReportFigure(const CFEMInterfaceReportFigure* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportFigure() override;

    // Reading refuses (archive exception) a size outside 1 to MaxSize, an area mode
    // outside 0 to GetMaxAreaMode and area values that are not finite.
    void Serialize(CArchive& ar) override;

    // Largest width or height of the image rendered off screen.
    static const int MaxSize = 4096;
    // 2 for the pictures of a result group (their third mode), else 1.
    int GetMaxAreaMode() const;

    CString m_strCaption;
    int m_nWidth;
    int m_nHeight;
    int m_nAreaMode;
    double m_dX1;
    double m_dY1;
    double m_dX2;
    double m_dY2;
};
