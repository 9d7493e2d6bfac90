/*
 * Declares the whole of the field-line settings as one object that owns its six parts by value.
 * The parts are built and destroyed with it, and the public operations work across all of them.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceFieldLinesCompMainData.h"
#include "FEMInterfaceFieldLinesCompShowData.h"
#include "FEMInterfaceFieldLinesCompAdvancedData.h"
#include "FEMInterfaceFieldLinesCompCoefData.h"
#include "FEMInterfaceFieldLinesCompCalcData.h"
#include "FEMInterfaceFieldLinesCompReportData.h"

// Settings of the field-line computation.
class PELLWICK_API CFEMInterfaceFieldLinesCompData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompData)

public:
    CFEMInterfaceFieldLinesCompData();
    // With null the parts keep their own constructed defaults.
    explicit CFEMInterfaceFieldLinesCompData(const CFEMInterfaceFieldLinesCompData* other);
    ~CFEMInterfaceFieldLinesCompData() override;

    // Copies the parts; the target's state value becomes 0.
    CFEMInterfaceFieldLinesCompData& operator=(const CFEMInterfaceFieldLinesCompData& other);

    // Loading into an object already in use calls for SetDefault first, because the main part
    // appends the entries it reads.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Returns 1 only if every part reports 1.
    int Compare(const CFEMInterfaceFieldLinesCompData& other) const;

    int m_nState;   // the settings sheet's page; not stored
    CFEMInterfaceFieldLinesCompMainData m_MainData;
    CFEMInterfaceFieldLinesCompShowData m_ShowData;
    CFEMInterfaceFieldLinesCompAdvancedData m_AdvancedData;
    CFEMInterfaceFieldLinesCompCoefData m_CoefData;
    CFEMInterfaceFieldLinesCompCalcData m_CalcData;
    CFEMInterfaceFieldLinesCompReportData m_ReportData;

private:
    // The parts shown with deleted copy constructors could not be copied this way either;
    // assignment goes part by part.
    CFEMInterfaceFieldLinesCompData(const CFEMInterfaceFieldLinesCompData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompData& a, const CFEMInterfaceFieldLinesCompData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompData& a, const CFEMInterfaceFieldLinesCompData& b);
