#pragma once

// The state a command's update gives its menu items and toolbar buttons.
class IOrvantaCommandState
{
public:
    virtual ~IOrvantaCommandState() = default;

    virtual void Enable(int bOn) = 0;
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int nCheck) = 0;
};
