/*
 * Declares the report item that carries plain text and overrides the base item's archive, copy,
 * property page and label functions.
 */
#pragma once

#include "FEMInterfaceReportItem.h"

// A free text paragraph; its caption is the text itself.
class PELLWICK_API CFEMInterfaceReportText : public CFEMInterfaceReportItem
{
    DECLARE_SERIAL(CFEMInterfaceReportText)
public:
    // Callable without arguments, as MFC creates the object first and fills it through Serialize.
    explicit CFEMInterfaceReportText(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportText(const CFEMInterfaceReportText* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportText() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;

    CString m_strText;
};
