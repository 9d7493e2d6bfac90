#pragma once
// Helpers of the window-layer tests: an application object, captured message
// boxes, message pumping and a guarded allocation for self-deleting windows.
#include "OrvWin.h"

#include <string>
#include <vector>

struct CapturedBox
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Answers every message box of the process while it lives and keeps what they said.
class MessageBoxCapture
{
public:
    explicit MessageBoxCapture(int answer = IDOK)
    {
        Boxes().clear();
        Answer() = answer;
        m_previous = AfxSetMessageBoxSeam(&MessageBoxCapture::Seam);
    }
    ~MessageBoxCapture() { AfxSetMessageBoxSeam(m_previous); }
    const std::vector<CapturedBox>& boxes() const { return Boxes(); }

private:
    static std::vector<CapturedBox>& Boxes()
    {
        static std::vector<CapturedBox> boxes;
        return boxes;
    }
    static int& Answer()
    {
        static int answer = IDOK;
        return answer;
    }
    static int Seam(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
    {
        Boxes().push_back({owner, text, caption, type});
        return Answer();
    }
    AFX_MESSAGEBOX_SEAM m_previous;
};

class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp("FrameTest") {}
};

// Dispatches everything waiting in the thread's queue; a WM_QUIT is eaten.
inline void PumpWaiting()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// Objects of this type live on their own pages; deleting one makes its pages
// inaccessible, so any later use of it faults at once.
struct GuardedAllocation
{
    static void* operator new(size_t size)
    {
        void* memory = ::VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        ++Allocated();
        return memory;
    }
    static void operator delete(void* memory, size_t size)
    {
        DWORD old = 0;
        ::VirtualProtect(memory, size, PAGE_NOACCESS, &old);
        ++Freed();
    }
    static int& Allocated()
    {
        static int count = 0;
        return count;
    }
    static int& Freed()
    {
        static int count = 0;
        return count;
    }
};

// The centre of a window's rectangle on the screen.
inline POINT WindowCentre(HWND hWnd)
{
    RECT r = {};
    ::GetWindowRect(hWnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A visible top-level window away from the screen's corner, to own dialogs.
inline HWND MakeOwnerWindow()
{
    return ::CreateWindowExA(0, "STATIC", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 260, 180, 520, 420, nullptr,
                             nullptr, ::GetModuleHandleA(nullptr), nullptr);
}
