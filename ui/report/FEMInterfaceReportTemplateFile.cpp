/*
 * Moves a template between disk and list in stages: Load reads into a temporary list and then
 * copies it to the target, while Save writes through CSaveFile and commits at the end. A null list
 * makes both return without touching the file.
 */
#include "FEMInterfaceReportTemplateFile.h"

#include "FEMInterfaceReportItemList.h"

#include "SaveFile.h"

#include <memory>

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
    // GetCopy overwrites the properties with the new list's default, so they are put back after
    // it.
    const unsigned nProperties = pList->GetProperties();
    pRead->GetCopy(pList);
    pList->SetProperties(nProperties);
    // Binds the copied items to the target's existing window and project data.
    pList->SetParentWnd(pList->GetParentWnd(), pList->GetProjectData());
}

void CFEMInterfaceReportTemplateFile::Save(LPCTSTR lpszPathName, CFEMInterfaceReportItemList* pList)
{
    if (!pList)
        return;
    CSaveFile file;
    CFileException error;
    if (!file.Create(lpszPathName, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, lpszPathName);
    CArchive ar(&file, CArchive::store, 4096);
    try
    {
        pList->Serialize(ar);
        // Closing flushes the last buffer and can fail, so it belongs inside the try and before
        // Commit.
        ar.Close();
    }
    catch (...)
    {
        // Abort drops the buffer, so the archive's destructor does not flush into the discarded
        // file.
        ar.Abort();
        file.Discard();
        throw;
    }
    file.Commit();
}
