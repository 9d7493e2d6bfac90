#include "FEMInterfaceReportTemplateFile.h"

#include "FEMInterfaceReportItemList.h"

#include <cstdio>
#include <memory>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

// Puts the temporary file in place of the target, replacing it.
void ReplaceFile(LPCTSTR lpszTemporary, LPCTSTR lpszTarget)
{
#if defined(_WIN32)
    if (::MoveFileExA(lpszTemporary, lpszTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
#else
    if (std::rename(lpszTemporary, lpszTarget) == 0)
        return;
#endif
    // Reports the failure as the framework does.
    CFile::Rename(lpszTemporary, lpszTarget);
}

} // namespace

void CFEMInterfaceReportTemplateFile::Load(LPCTSTR lpszPathName, CFEMInterfaceReportItemList* pList)
{
    if (!pList)
        return;
    std::unique_ptr<CFEMInterfaceReportItemList> pRead(new CFEMInterfaceReportItemList);
    {
        CFile file(lpszPathName, CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load, 4096);
        try
        {
            pRead->Serialize(ar);
        }
        catch (...)
        {
            ar.Abort();
            throw;
        }
        ar.Close();
    }
    const unsigned nProperties = pList->GetProperties();
    pRead->GetCopy(pList);
    pList->SetProperties(nProperties);
    pList->SetParentWnd(pList->GetParentWnd());
}

CString CFEMInterfaceReportTemplateFile::GetTemporaryName(LPCTSTR lpszPathName)
{
    return CString(lpszPathName) + ".tmp";
}

void CFEMInterfaceReportTemplateFile::Save(LPCTSTR lpszPathName, CFEMInterfaceReportItemList* pList)
{
    if (!pList)
        return;
    const CString strTemporary = GetTemporaryName(lpszPathName);
    try
    {
        CFile file(strTemporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        CArchive ar(&file, CArchive::store, 4096);
        try
        {
            pList->Serialize(ar);
            ar.Close();
        }
        catch (...)
        {
            ar.Abort();
            throw;
        }
        file.Close();
    }
    catch (...)
    {
        std::remove(strTemporary);
        throw;
    }
    try
    {
        ReplaceFile(strTemporary, lpszPathName);
    }
    catch (...)
    {
        std::remove(strTemporary);
        throw;
    }
}
