#pragma once
// A modeless dialog from a template in memory that records the commands and the
// toolkit's picker messages its controls send it.
#include "DialogTemplate.h"
#include "OrvWinDlg.h"

#include <vector>

struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingDialog : public CDialog
{
public:
    BOOL Open(harness::DialogTemplate& tmpl, DWORD visible = WS_VISIBLE)
    {
        if (!CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr))
            return FALSE;
        if (visible)
            ShowWindow(SW_SHOWNA);
        return TRUE;
    }
    ~RecordingDialog() override
    {
        if (m_hWnd)
            DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || (message >= WM_USER + 1000 && message <= WM_USER + 1200))
            m_received.push_back({message, wParam, lParam});
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // The picker messages in order (without the commands).
    std::vector<UINT> PickerMessages() const
    {
        std::vector<UINT> messages;
        for (const Received& r : m_received)
            if (r.message != WM_COMMAND)
                messages.push_back(r.message);
        return messages;
    }
    int Commands(int nID, int nCode = BN_CLICKED) const
    {
        int count = 0;
        for (const Received& r : m_received)
            count += r.message == WM_COMMAND && LOWORD(r.wParam) == nID && HIWORD(r.wParam) == nCode;
        return count;
    }
    void OnOK() override { ++m_nOK; }
    void OnCancel() override { ++m_nCancel; }

    std::vector<Received> m_received;
    int m_nOK = 0;
    int m_nCancel = 0;
};

// Paints an owner-drawn control into a canvas as its WM_DRAWITEM would.
template <class TControl>
void PaintItem(TControl& control, HDC hDC, UINT state = 0, UINT itemID = 0, UINT type = ODT_BUTTON)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = type;
    item.itemID = itemID;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = control.m_hWnd;
    item.hDC = hDC;
    ::GetClientRect(control.m_hWnd, &item.rcItem);
    item.itemState = state;
    control.DrawItem(&item);
}
