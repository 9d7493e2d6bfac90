/*
 * Gives property pages a dialog template in the graph library's language and replaces their plain
 * controls with toolkit ones. The constructor points the page at the template in memory; once the
 * dialog exists, OnInitDialog lets the base set it up and then walks the children to subclass
 * them. The page owns the wrapper objects it creates.
 */
#include "TracelyPropertyPage.h"

#include "TracelyLanguage.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltResource.h"
#include "ZeltStatic.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTracelyPropertyPage, CPropertyPage)

CTracelyPropertyPage::CTracelyPropertyPage() : m_bModified(0) {}

CTracelyPropertyPage::CTracelyPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate), m_bModified(0)
{
    // If no template is found, the page keeps the resource id that the base constructor was given.
    if (const void* pTemplate = ZeltLoadResource(RT_DIALOG, (WORD)nIDTemplate, CTracelyLanguage::GetLanguage())) {
        m_psp.pResource = static_cast<LPCDLGTEMPLATEA>(pTemplate);
        // Tells the property sheet to read pResource as a template in memory instead of a resource
        // name.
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

BOOL CTracelyPropertyPage::OnInitDialog()
{
    // The base goes first because its data exchange may attach the page's own control members,
    // which AttachToolkitControls must then leave alone.
    const BOOL result = CPropertyPage::OnInitDialog();
    AttachToolkitControls();
    return result;
}

void CTracelyPropertyPage::AttachToolkitControls()
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        // A permanent entry means a CWnd object already serves this window; a second one must not
        // be attached.
        if (CWnd::FromHandlePermanent(child))
            continue;
        char name[32] = {};
        ::GetClassNameA(child, name, sizeof(name));
        std::unique_ptr<CWnd> control;
        if (_stricmp(name, "Button") == 0)
        {
            // The button type is a number in the low style bits, not a set of flags, so it is
            // masked and compared for equality. Push buttons and radio buttons match nothing and
            // stay plain.
            const LONG type = ::GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
            if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE)
                control.reset(new CZeltCheckBox);
            else if (type == BS_GROUPBOX)
                control.reset(new CZeltGroupBox);
        }
        else if (_stricmp(name, "Edit") == 0)
            control.reset(new CZeltEdit);
        else if (_stricmp(name, "Static") == 0)
            control.reset(new CZeltStatic);
        // The wrapper must outlive this call, so the list takes it; if subclassing fails, the
        // unique_ptr deletes it here.
        if (control && control->SubclassWindow(child))
            m_toolkitControls.push_back(std::move(control));
    }
}
