#pragma once
// Drives dialogs, property sheets and wizards as a user would: control texts,
// checks, clicks, keys through the pre-translation walk, the sheet's own
// buttons; runs a script at the start of each modal loop; captures message boxes.
#include "OrvWinDlg.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace harness {

// Dispatches what waits in the queue the way the modal loop would (keys pass
// the windows' PreTranslateMessage first). A WM_QUIT is dropped.
void Pump();

// Live GDI objects of the process: every handle slot the system still resolves.
int LiveGdiObjects();

// One dialog (or page) window: its controls by id.
class DialogDriver
{
public:
    explicit DialogDriver(HWND hDlg) : m_hDlg(hDlg) {}
    explicit DialogDriver(const CWnd* pWnd) : m_hDlg(AfxGetSafeHwnd(pWnd)) {}

    HWND Handle() const { return m_hDlg; }
    HWND Item(int nID) const;
    bool Exists() const { return ::IsWindow(m_hDlg) != FALSE; }

    // Types into a control: its whole text is replaced, as select-all and typing would.
    void SetText(int nID, const std::string& text) const;
    std::string Text(int nID) const;
    // Clicks a button (push, check, radio); nothing happens when it is disabled.
    void Click(int nID) const;
    // Sets a check box to the state by clicking it until it shows it.
    void SetCheck(int nID, int state) const;
    int Checked(int nID) const;
    bool Enabled(int nID) const;
    bool Visible(int nID) const;
    // Selects an item of a combo or list box and tells the dialog, as a user's choice does.
    void SelectCombo(int nID, int index) const;
    void SelectList(int nID, int index) const;
    int ComboSelection(int nID) const;
    int ListSelection(int nID) const;
    std::vector<std::string> ComboItems(int nID) const;
    std::vector<std::string> ListItems(int nID) const;
    // Focus on a control; keys to the focused control (or to nID's).
    void Focus(int nID) const;
    int FocusedId() const;
    void Key(UINT vk, int nID = 0) const;
    // Enter and Escape as the dialog manager reads them.
    void PressEnter() const { Key(VK_RETURN); }
    void PressEscape() const { Key(VK_ESCAPE); }
    // One idle pass of the modal loop.
    LRESULT KickIdle(LPARAM count = 0) const;

protected:
    HWND m_hDlg;
};

// A property sheet or wizard: its buttons through the sheet's own messages and its active page.
class SheetDriver : public DialogDriver
{
public:
    explicit SheetDriver(HWND hSheet) : DialogDriver(hSheet) {}
    explicit SheetDriver(const CWnd* pWnd) : DialogDriver(pWnd) {}

    DialogDriver Page() const;
    int ActiveIndex() const;
    void SelectPage(int index) const;
    void Ok() const { Press(PSBTN_OK); }
    void Cancel() const { Press(PSBTN_CANCEL); }
    void Apply() const { Press(PSBTN_APPLYNOW); }
    void Next() const { Press(PSBTN_NEXT); }
    void Back() const { Press(PSBTN_BACK); }
    void Finish() const { Press(PSBTN_FINISH); }
    void Press(int button) const;
    // The state of the sheet's own buttons (ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDCANCEL, ID_APPLY_NOW).
    bool ButtonEnabled(int nID) const;
    bool ButtonVisible(int nID) const;
    // True once the system sheet has been closed (no current page).
    bool Closed() const;
};

// Runs the given scripts, one per modal dialog or sheet in the order they open,
// at the start of each modal loop. A script that leaves its window open gets it
// ended with IDABORT, so a test never hangs; a file dialog (whose loop is the
// system's) gets a cancel posted after its script.
class ModalScript
{
public:
    typedef std::function<void(CWnd*)> Script;
    explicit ModalScript(Script first);
    ModalScript(std::initializer_list<Script> scripts);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    void Then(Script next) { m_scripts.push_back(std::move(next)); }
    int Opened() const { return m_opened; }
    int LeftOpen() const { return m_leftOpen; }

private:
    static void Seam(CWnd* pWnd, void* context);
    std::deque<Script> m_scripts;
    int m_opened = 0;
    int m_leftOpen = 0;
    AFX_MODAL_SEAM m_previous;
};

struct Box
{
    std::string text;
    std::string caption;
    UINT type;
    int answer;
    UINT promptId; // the string id when the box was asked for by id, else its help id
};

// Answers every message box of the process (the funnel's seam) while it lives:
// queued answers in order, then the default answer; keeps what each box said.
class BoxCapture
{
public:
    explicit BoxCapture(int defaultAnswer = IDOK);
    ~BoxCapture();
    BoxCapture(const BoxCapture&) = delete;
    BoxCapture& operator=(const BoxCapture&) = delete;

    void Answer(int answer) { m_answers.push_back(answer); }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    size_t Count() const { return m_boxes.size(); }
    // The text of a string resource, to compare a box with the prompt it should show.
    static std::string Prompt(UINT nID);

private:
    static int Seam(HWND hOwner, LPCSTR text, LPCSTR caption, UINT type);
    std::vector<Box> m_boxes;
    std::deque<int> m_answers;
    int m_default;
    AFX_MESSAGEBOX_SEAM m_previous;
    BoxCapture* m_outer;
};

// A pixel of a 16 x 16 icon drawn on white: white where the icon is transparent.
COLORREF IconPixel(HICON hIcon, int x, int y);

} // namespace harness
