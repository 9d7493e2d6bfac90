/*
 * Declares a plain value type for mesh statistics; it does not derive from CObject and has no
 * Serialize, so it takes no part in archiving by itself.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Statistics of the last mesh build.
class PELLWICK_API CFEMInterfaceMeshReportData
{
public:
    CFEMInterfaceMeshReportData();
    CFEMInterfaceMeshReportData(const CFEMInterfaceMeshReportData& other);
    explicit CFEMInterfaceMeshReportData(const CFEMInterfaceMeshReportData* other);
    // Virtual, so deleting a derived object through a pointer to this class is well defined.
    virtual ~CFEMInterfaceMeshReportData();

    CFEMInterfaceMeshReportData& operator=(const CFEMInterfaceMeshReportData& other);

    int Compare(const CFEMInterfaceMeshReportData& other) const;

    CString m_strTime;      // "hh:mm:ss"
    int m_nElements;
    int m_nNodes;
};

PELLWICK_API bool operator==(const CFEMInterfaceMeshReportData& a, const CFEMInterfaceMeshReportData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceMeshReportData& a, const CFEMInterfaceMeshReportData& b);
