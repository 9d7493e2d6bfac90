/*
 * Extends the property page with a template looked up by language, a modified flag that can be
 * read back, and hooks for derived pages. The constructor redirects the page to the loaded
 * template before any window is created.
 */
#include "ZeltPropertyPage.h"

#include "ZeltGlobalData.h"
#include "ZeltResource.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZeltPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CZeltPropertyPage, CPropertyPage)
END_MESSAGE_MAP()

CZeltPropertyPage::CZeltPropertyPage() : m_bModified(0), m_pTemplateResource(nullptr), m_pInitResource(nullptr) {}

CZeltPropertyPage::CZeltPropertyPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate, 0), m_bModified(0), m_pTemplateResource(nullptr), m_pInitResource(nullptr)
{
    const WORD lang = CZeltGlobalData::GetInstance()->m_wLangID;
    m_pTemplateResource = ZeltLoadResource(RT_DIALOG, (WORD)nIDTemplate, lang);
    if (m_pTemplateResource) {
        // PSP_DLGINDIRECT makes the page use pResource instead of the template id. If nothing was
        // loaded, the base class setup by id stays in force.
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = static_cast<LPCDLGTEMPLATEA>(m_pTemplateResource);
        m_pInitResource = ZeltLoadResource(MAKEINTRESOURCEA(240), (WORD)nIDTemplate, lang);
        if (m_pInitResource)
            m_lpDialogInit = m_pInitResource;
    }
}

CZeltPropertyPage::~CZeltPropertyPage() = default;

BOOL CZeltPropertyPage::IsModified() const { return m_bModified; }

void CZeltPropertyPage::SetModified(BOOL bModified)
{
    m_bModified = bModified;
    CPropertyPage::SetModified(bModified);
}

void CZeltPropertyPage::CheckModified() {}

// An empty hook for derived pages, which OnOK calls before the base class.
void CZeltPropertyPage::SaveInitialState() {}

void CZeltPropertyPage::OnOK()
{
    SaveInitialState();
    CPropertyPage::OnOK();
}

LRESULT CZeltPropertyPage::OnKickIdle(WPARAM, LPARAM)
{
    // FALSE keeps controls enabled that have no update handler.
    UpdateDialogControls(this, FALSE);
    return 0;
}

int CZeltPropertyPage::Compare(float a, float b)
{
    const float d = std::fabs(a - b);
    const float m = std::max(std::fabs(a), std::fabs(b));
    // Up to magnitude 1 the difference itself is tested, beyond it the difference divided by the
    // larger magnitude. 2000000 and 2000000.125 give about 6e-8 and count as equal; 1000 and
    // 1000.5 give about 5e-4 and do not. NaN yields 0.
    return (m > 1.0f ? d / m : d) <= 1.1920928955078125e-07f ? 1 : 0;
}

int CZeltPropertyPage::Compare(double a, double b)
{
    const double d = std::fabs(a - b);
    const double m = std::max(std::fabs(a), std::fabs(b));
    return (m > 1.0 ? d / m : d) <= 2.220446049250313e-16 ? 1 : 0;
}
