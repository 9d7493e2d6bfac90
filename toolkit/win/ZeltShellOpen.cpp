/*
 * Routes open requests through one replaceable function pointer, which starts out at the real
 * shell call.
 */
#include "ZeltShellOpen.h"

namespace {

HINSTANCE ShellExecuteOpen(HWND hWnd, LPCTSTR lpszTarget, int nShowCmd)
{
    return ::ShellExecuteA(hWnd, "open", lpszTarget, nullptr, nullptr, nShowCmd);
}

ZeltShellOpenFunc shellOpen = &ShellExecuteOpen;

} // namespace

HINSTANCE ZeltShellOpen(HWND hWnd, LPCTSTR lpszTarget, int nShowCmd) { return shellOpen(hWnd, lpszTarget, nShowCmd); }

ZeltShellOpenFunc ZeltSetShellOpenSeam(ZeltShellOpenFunc pfnSeam)
{
    ZeltShellOpenFunc previous = shellOpen;
    // Null restores the real call, so the pointer is never left empty.
    shellOpen = pfnSeam ? pfnSeam : &ShellExecuteOpen;
    return previous;
}
