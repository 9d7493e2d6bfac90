// The main frame's start-up picture.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "SplashScreenEx.h"

void CMainFrame::CreateSplashWindow()
{
    // The styles are plain flags joined into one value, so the fades, shadow, centring and hiding
    // on click can each be dropped alone.
    CSplashScreenEx* splash = new CSplashScreenEx;
    const int style = CSplashScreenEx::styleFadeIn | CSplashScreenEx::styleFadeOut | CSplashScreenEx::styleShadow |
                      CSplashScreenEx::styleCenterScreen | CSplashScreenEx::styleHideOnClick;
    if (!splash->CreateSplash(this, nullptr, 2500, style))
    {
        delete splash;
        return;
    }
    // Without the bitmap the window stays at size 0.
    splash->LoadSplashBitmap(IDB_SPLASH, 255, 0, 255);
    // Only the exact value 1 shows the picture; COrvantaApp starts the setting at 1 and
    // LoadSettings may replace it.
    if (GetOrvantaApp()->m_nSplashScreen == 1)
        splash->ShowSplash();
}
