#include "FEMInterfaceReportResultItems.h"

bool SerializeResultCaption(CArchive& ar, CString& strCaption, int& nOptions)
{
    if (ar.IsStoring())
    {
        ar << strCaption << static_cast<LONG>(nOptions);
        return false;
    }
    LONG nStored = 0;
    ar >> strCaption >> nStored;
    if (nStored != 0 && nStored != 1)
        ar.ThrowArchiveException(CArchiveException::generic);
    nOptions = nStored;
    return true;
}

void SerializeBoundNames(CArchive& ar, CStringList& names)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<DWORD>(names.GetCount()));
        for (POSITION pos = names.GetHeadPosition(); pos;)
            ar << names.GetNext(pos);
        return;
    }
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
