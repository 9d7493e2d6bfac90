#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

class CFEMGridSizeFunction;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceSubdomainData;

// A local element-size rule: a grid-size function (type 0 linear, 1 polynomial,
// 2 exponential, 3 exponential along a line) aimed at the subdomains (target 0) or the
// boundaries (target 1) that carry the target label, or at all of them when it is empty.
class PELLWICK_API CFEMInterfaceMeshSizeData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceMeshSizeData)

public:
    enum { ValueCount = 8 };

    CFEMInterfaceMeshSizeData();
    CFEMInterfaceMeshSizeData(int type, const CString& name, int target, const CString& targetLabel, double value0,
                              double value1, double value2, double value3, double value4, double value5,
                              double value6, double value7);
    CFEMInterfaceMeshSizeData(const CFEMInterfaceMeshSizeData& other);
    explicit CFEMInterfaceMeshSizeData(const CFEMInterfaceMeshSizeData* other);
    ~CFEMInterfaceMeshSizeData() override;

    CFEMInterfaceMeshSizeData& operator=(const CFEMInterfaceMeshSizeData& other);

    void Serialize(CArchive& ar) override;

    int Compare(const CFEMInterfaceMeshSizeData& other) const;
    // Values 0 to 5 times factor; 6 and 7 as well for the exponential types.
    void Scale(double factor);
    // Appends the record's grid-size functions to the region or the boundary list: one for
    // all when the target label is empty, else one per carrying curve or segment record.
    void ConvertToFEMFunction(std::vector<CFEMGridSizeFunction*>* regionFunctions,
                              std::vector<CFEMGridSizeFunction*>* boundaryFunctions,
                              std::vector<CFEMInterfaceSubdomainData*>* curveSubdomains,
                              std::vector<CFEMInterfaceBoundCondData*>* segmentBounds) const;

    int m_nType;
    CString m_strName;
    int m_nTarget;
    CString m_strTargetLabel;
    double m_dValues[ValueCount];

private:
    CFEMGridSizeFunction* CreateFEMFunction(int number) const;
};

PELLWICK_API bool operator==(const CFEMInterfaceMeshSizeData& a, const CFEMInterfaceMeshSizeData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceMeshSizeData& a, const CFEMInterfaceMeshSizeData& b);
