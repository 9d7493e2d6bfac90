#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// The problem kind (0 electrostatics in a plane, 1 with axial symmetry, 2 magnetostatics
// in a plane) and the element order (2, 3 or 4).
class PELLWICK_API CFEMInterfaceTaskData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceTaskData)

public:
    CFEMInterfaceTaskData();
    explicit CFEMInterfaceTaskData(const CFEMInterfaceTaskData* other);
    ~CFEMInterfaceTaskData() override;

    CFEMInterfaceTaskData& operator=(const CFEMInterfaceTaskData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceTaskData& other) const;

    int m_nTaskType;
    int m_nElementOrder;

private:
    CFEMInterfaceTaskData(const CFEMInterfaceTaskData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceTaskData& a, const CFEMInterfaceTaskData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceTaskData& a, const CFEMInterfaceTaskData& b);
