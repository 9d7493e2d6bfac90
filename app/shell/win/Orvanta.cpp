// Program entry: registers the main window class, shows the main window and
// runs the message loop until the window is closed.
#include <windows.h>

#include "OrvantaResource.h"

#include <string>

namespace {

const char kMainWindowClass[] = "OrvantaMainWindow";

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The application title: the first field of the main frame string of the language library.
std::string LoadTitle(HINSTANCE instance)
{
    std::string title = "Orvanta";
    HMODULE language = LoadLibraryExA("OrvantaResENG.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (language) {
        char text[512];
        const int length = LoadStringA(language, IDR_MAINFRAME, text, sizeof text);
        if (length > 0) {
            const std::string whole(text, static_cast<size_t>(length));
            title = whole.substr(0, whole.find('\n'));
        }
        FreeLibrary(language);
    }
    (void)instance;
    return title;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = kMainWindowClass;
    if (!RegisterClassExA(&windowClass))
        return 1;

    const std::string title = LoadTitle(instance);
    HWND window = CreateWindowExA(0, kMainWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 1024, 768, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    BOOL got;
    while ((got = GetMessageA(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 1;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UnregisterClassA(kMainWindowClass, instance);
    return static_cast<int>(message.wParam);
}
