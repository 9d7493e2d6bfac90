/*
 * Declares the advanced part that the wedge settings hold as a member, which is why it offers the
 * Serialize, SetDefault and Compare that their template calls.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Report and option bits 0-6 of the wedge analysis.
class PELLWICK_API CFEMInterfaceWedgeCompAdvancedData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceWedgeCompAdvancedData)

public:
    CFEMInterfaceWedgeCompAdvancedData();
    explicit CFEMInterfaceWedgeCompAdvancedData(const CFEMInterfaceWedgeCompAdvancedData* other);
    ~CFEMInterfaceWedgeCompAdvancedData() override;

    CFEMInterfaceWedgeCompAdvancedData& operator=(const CFEMInterfaceWedgeCompAdvancedData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceWedgeCompAdvancedData& other) const;

    int m_nCreateReport;
    CString m_strReportFile;
    // Compared as one number, so a single changed bit, such as 29 becoming 28, makes two objects
    // unequal.
    int m_nOptions;

private:
    // Assignment remains available, and the enclosing settings use it to copy this part.
    CFEMInterfaceWedgeCompAdvancedData(const CFEMInterfaceWedgeCompAdvancedData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeCompAdvancedData& a, const CFEMInterfaceWedgeCompAdvancedData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeCompAdvancedData& a, const CFEMInterfaceWedgeCompAdvancedData& b);
