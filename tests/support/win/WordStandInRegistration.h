#pragma once
// The Word stand-in (WordStandIn.dll beside the test program) registered for
// the current user as "Word.Application" while the object lives, and the
// stand-in's own controls: its faults, its call log and its document.
#include <windows.h>
#include <objbase.h>

#include <string>

class WordStandInRegistration
{
public:
    enum Fault
    {
        noFault = 0,
        noSaveAs16 = 1, // Word before 2002: SaveAs with sixteen arguments is missing
        failAtCall = 2  // the n-th call raises an exception
    };

    // bRegister false: the stand-in is loaded for its controls but not registered.
    explicit WordStandInRegistration(bool bRegister = true);
    ~WordStandInRegistration();
    WordStandInRegistration(const WordStandInRegistration&) = delete;
    WordStandInRegistration& operator=(const WordStandInRegistration&) = delete;

    bool Registered() const { return m_registered; }
    bool Loaded() const { return m_module != nullptr; }
    static std::string DllPath();

    void Reset(int fault = noFault, int n = 0);
    std::string Log() const;
    std::string Dump() const;
    long LiveObjects() const;

private:
    void Unregister();

    HMODULE m_module;
    bool m_registered;
};
