// The registry side of CFEMInterfaceOptionsExtraData.
#include "FEMInterfaceOptionsExtraData.h"

#include "OrvWin.h"

namespace
{
const char kSection[] = "Settings";
const char kEntry[] = "Extra";
} // namespace

// Returns 0 without an application object or a readable entry, otherwise whatever SetState
// reports.
int CFEMInterfaceOptionsExtraData::LoadFromRegistry()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 0;
    BYTE* data = nullptr;
    UINT bytes = 0;
    int result = 0;
    if (app->GetProfileBinary(kSection, kEntry, &data, &bytes))
        result = SetState(data, bytes);
    // GetProfileBinary hands over a buffer allocated with new[], and deleting null is harmless.
    delete[] data;
    return result;
}

// When GetState gives 0, nothing is written and the stored entry stays.
int CFEMInterfaceOptionsExtraData::SaveToRegistry()
{
    CWinApp* app = AfxGetApp();
    std::vector<BYTE> state;
    if (!app || !GetState(state))
        return 0;
    return app->WriteProfileBinary(kSection, kEntry, state.data(), static_cast<UINT>(state.size())) ? 1 : 0;
}
