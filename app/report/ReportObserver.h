#pragma once

#include "OrvWinDlg.h"
#include "ZeltObserver.h"

class CFEMInterfaceReportItemList;
class CFEMInterfaceReportWnd;
class CFEMInterfaceReportWndSubject;
class COrvantaDoc;
class CReportWriter;
class CTaskProgressWnd;

// The document's side of the report window: owns the window, listens to its
// subject and writes the report file named in the template when asked.
class CReportObserver : public CZeltObserver
{
public:
    explicit CReportObserver(COrvantaDoc* pDocument = nullptr);
    ~CReportObserver() override;

    int Attach(COrvantaDoc* pDocument);
    int CreateReportWindow();
    // What the report command passes; the argument does not change how the window shows.
    static constexpr int kReportCommandShow = 5;
    int ShowReportWindow(int nUnused);
    void Update(CZeltSubject* pSubject) override;
    void Release();
    int GetItemListCopy(CFEMInterfaceReportItemList* pTarget);
    int GenerateReport();
    int CreateProgressWindow();

    CFEMInterfaceReportWnd* GetReportWnd() const { return m_pReportWnd; }
    CTaskProgressWnd* GetProgressWnd() const { return m_pProgressWnd; }
    int IsGenerating() const { return m_bGenerating; }

protected:
    // Message box of the process (the tests' funnel sees it).
    virtual int ShowMessage(LPCSTR lpszText, UINT nType);
    CWnd* GetMainWnd() const;

    CFEMInterfaceReportWndSubject* m_pSubject;
    COrvantaDoc* m_pDocument;
    CFEMInterfaceReportWnd* m_pReportWnd;
    CTaskProgressWnd* m_pProgressWnd;
    CReportWriter* m_pWriter;
    // A run is in progress: a release asked for meanwhile waits for its end.
    int m_bGenerating;
    int m_bReleasePending;

private:
    CReportObserver(const CReportObserver&) = delete;
    CReportObserver& operator=(const CReportObserver&) = delete;
};

// The writer for a report file by its extension: "htm" and "html" a page, "doc" a
// Word document; null for any other name. The caller owns it.
CReportWriter* CreateReportWriter(const CString& strFileName);
