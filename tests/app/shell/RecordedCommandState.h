#pragma once

#include "OrvantaCommandState.h"

// A command's state as its update set it: -1 for what the update left alone.
class RecordedCommandState : public IOrvantaCommandState
{
public:
    void Enable(int bOn) override { enabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { checked = nCheck; }

    int enabled = -1;
    int checked = -1;
};
