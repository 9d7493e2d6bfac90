#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

class CFEMFieldLine;

// One computed field line in the comparison graph. The field line is not owned.
// Storing or loading resets the second int to 1 and the shown switch and the
// unsigned value to 0.
class PELLWICK_API CFEMInterfaceFieldLinesCompTypeData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompTypeData)

public:
    CFEMInterfaceFieldLinesCompTypeData();
    CFEMInterfaceFieldLinesCompTypeData(const CString& name, int first, int second, int shown, UINT value,
                                        CFEMFieldLine* fieldLine);
    explicit CFEMInterfaceFieldLinesCompTypeData(const CFEMInterfaceFieldLinesCompTypeData* other);
    CFEMInterfaceFieldLinesCompTypeData(const CFEMInterfaceFieldLinesCompTypeData& other);
    ~CFEMInterfaceFieldLinesCompTypeData() override;

    CFEMInterfaceFieldLinesCompTypeData& operator=(const CFEMInterfaceFieldLinesCompTypeData& other);

    void Serialize(CArchive& ar) override;

    // Does nothing.
    void SetDefault();

    CString m_strName;
    int m_nFirst;
    int m_nSecond;
    int m_nShown;
    UINT m_nValue;
    CFEMFieldLine* m_pFieldLine;
};
