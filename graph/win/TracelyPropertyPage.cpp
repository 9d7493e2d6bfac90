#include "TracelyPropertyPage.h"

#include "TracelyLanguage.h"
#include "ZeltResource.h"

IMPLEMENT_DYNCREATE(CTracelyPropertyPage, CPropertyPage)

CTracelyPropertyPage::CTracelyPropertyPage() : m_bModified(0) {}

CTracelyPropertyPage::CTracelyPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate), m_bModified(0)
{
    if (const void* pTemplate = ZeltLoadResource(RT_DIALOG, (WORD)nIDTemplate, CTracelyLanguage::GetLanguage())) {
        m_psp.pResource = static_cast<LPCDLGTEMPLATEA>(pTemplate);
        m_psp.dwFlags |= PSP_DLGINDIRECT;
    }
}

CTracelyPropertyPage::~CTracelyPropertyPage() = default;

BOOL CTracelyPropertyPage::IsModified() { return m_bModified; }

void CTracelyPropertyPage::SetModified(BOOL bModified)
{
    m_bModified = bModified;
    CPropertyPage::SetModified(bModified);
}

void CTracelyPropertyPage::OnFirstHook() {}

void CTracelyPropertyPage::OnSecondHook() {}

void CTracelyPropertyPage::OnOK()
{
    OnSecondHook();
    CPropertyPage::OnOK();
}
