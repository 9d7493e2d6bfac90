/*
 * Looks up the template and its initial control data at DoModal, so the language set at that
 * moment applies. If no template is found, the one given to the constructor is used.
 */
#include "ZeltDialog.h"

#include "ZeltGlobalData.h"
#include "ZeltResource.h"

BEGIN_MESSAGE_MAP(CZeltDialog, CDialog)
END_MESSAGE_MAP()

CZeltDialog::CZeltDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), m_nIDTemplateZelt(nIDTemplate)
{
}

CZeltDialog::~CZeltDialog() = default;

INT_PTR CZeltDialog::DoModal()
{
    const WORD lang = CZeltGlobalData::GetInstance()->m_wLangID;
    LPVOID pTemplate = ZeltLoadResource(RT_DIALOG, (WORD)m_nIDTemplateZelt, lang);
    if (pTemplate) {
        LPVOID pInit = ZeltLoadResource(MAKEINTRESOURCEA(240), (WORD)m_nIDTemplateZelt, lang);
        // CDialog::DoModal loads by name while one is set.
        m_lpszTemplateName = nullptr;
        InitModalIndirect(static_cast<LPCDLGTEMPLATEA>(pTemplate), m_pParentWnd, pInit);
    }
    return CDialog::DoModal();
}
