#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// The project's two free texts and its creation and last-save times.
class PELLWICK_API CFEMInterfaceProjectPropertyData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceProjectPropertyData)

public:
    typedef CTime (*TimeSource)();

    CFEMInterfaceProjectPropertyData();
    explicit CFEMInterfaceProjectPropertyData(const CFEMInterfaceProjectPropertyData* other);
    ~CFEMInterfaceProjectPropertyData() override;

    CFEMInterfaceProjectPropertyData& operator=(const CFEMInterfaceProjectPropertyData& other);

    void Serialize(CArchive& ar) override;

    // Empty texts; both times the current time.
    void SetDefault();
    int Compare(const CFEMInterfaceProjectPropertyData& other) const;

    // The clock behind "the current time"; null restores the system clock.
    static void SetTimeSource(TimeSource source);
    static CTime CurrentTime();

    CString m_strText1;
    CString m_strText2;
    CTime m_CreateTime;
    CTime m_SaveTime;

private:
    CFEMInterfaceProjectPropertyData(const CFEMInterfaceProjectPropertyData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceProjectPropertyData& a, const CFEMInterfaceProjectPropertyData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceProjectPropertyData& a, const CFEMInterfaceProjectPropertyData& b);
