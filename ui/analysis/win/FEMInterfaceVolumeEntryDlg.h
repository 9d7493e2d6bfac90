#pragma once

#include "OrvWinDlg.h"

// The dialog that edits one entry of a computation over a list of volumes (stressed
// volume, wedge): the entry, the name it gets on OK and the length unit's name. The
// derived dialog moves the entry's values into its controls and back.
template <class TEntry>
class CFEMInterfaceVolumeEntryDlg : public CDialog
{
public:
    TEntry m_Data;
    // The name the entry gets on OK.
    CString m_strBoundLabel;
    // The length unit's name.
    CString m_strUnits;

protected:
    CFEMInterfaceVolumeEntryDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

    // The entry's values into the dialog's members, before the controls exist.
    virtual void LoadValues() = 0;
    // After the controls are filled: unit texts and enabled states.
    virtual void InitControls() = 0;
    // The dialog's members into the entry.
    virtual void StoreValues() = 0;

    BOOL OnInitDialog() override
    {
        LoadValues();
        CDialog::OnInitDialog();
        InitControls();
        return TRUE;
    }

    void OnOK() override
    {
        if (!UpdateData(TRUE))
            return;
        m_Data.SetBoundLabel(m_strBoundLabel);
        StoreValues();
        EndDialog(IDOK);
    }
};
