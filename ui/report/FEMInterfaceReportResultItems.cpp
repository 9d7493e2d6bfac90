/*
 * Gives the result groups and their pictures common archive code, and copies a computation's
 * settings out of the project. The two archive helpers handle storing and loading in one function,
 * so the field order of both directions stays side by side.
 */
#include "FEMInterfaceReportResultItems.h"

#include "FEMInterfaceProjectData.h"

bool SerializeResultCaption(CArchive& ar, CString& strCaption, int& nOptions)
{
    if (ar.IsStoring())
    {
        ar << strCaption << static_cast<LONG>(nOptions);
        return false;
    }
    LONG nStored = 0;
    ar >> strCaption >> nStored;
    // The flag is 0 or 1; a stored 2 raises an archive exception before nOptions changes, though
    // the caption has been replaced by then.
    if (nStored != 0 && nStored != 1)
        ar.ThrowArchiveException(CArchiveException::generic);
    nOptions = nStored;
    return true;
}

void SerializeBoundNames(CArchive& ar, CStringList& names)
{
    if (ar.IsStoring())
    {
        // Must pair with ReadCount, since the count takes two bytes when small and more when
        // large.
        ar.WriteCount(static_cast<DWORD>(names.GetCount()));
        for (POSITION pos = names.GetHeadPosition(); pos;)
            ar << names.GetNext(pos);
        return;
    }
    // Without this, the names read would be added to the old ones.
    names.RemoveAll();
    const DWORD nCount = ar.ReadCount();
    for (DWORD i = 0; i < nCount; ++i)
    {
        CString name;
        ar >> name;
        names.AddTail(name);
    }
}

CString LoadReportLabel(UINT nID)
{
    CString label;
    label.LoadString(nID);
    return label;
}

void TakeResultSettings(CFEMInterfaceFieldLinesCompData& data, const CFEMInterfaceProjectData& project)
{
    // The whole copy comes first, as it would overwrite the two fields set below.
    data = project.m_FieldLinesCompData;
    data.m_AdvancedData.m_nTaskType = project.m_TaskData.m_nTaskType;
    data.m_ReportData.m_nCreateReport = 0;
}

void TakeResultSettings(CFEMInterfaceWedgeCompData& data, const CFEMInterfaceProjectData& project)
{
    data = project.m_WedgeCompData;
    // For wedges the report switch sits in the advanced part, unlike the other two overloads.
    data.m_AdvancedData.m_nCreateReport = 0;
}

void TakeResultSettings(CFEMInterfaceStressedVolumeCompData& data, const CFEMInterfaceProjectData& project)
{
    data = project.m_StressedVolumeCompData;
    data.m_ReportData.m_nCreateReport = 0;
}
