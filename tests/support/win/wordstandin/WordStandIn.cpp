// An in-process stand-in for Word's automation server, registered by the tests
// as "Word.Application". The tests steer it and read it back through the
// StandIn* functions.
#include "StandInFactory.h"
#include "StandInWord.h"

#include <cstring>

// {8E2D5F31-6B0A-4C57-9E43-1D2A7C5B9F60}
static const CLSID CLSID_WordStandIn = {0x8e2d5f31, 0x6b0a, 0x4c57, {0x9e, 0x43, 0x1d, 0x2a, 0x7c, 0x5b, 0x9f, 0x60}};

namespace {

int CopyOut(const std::string& text, char* buffer, int size)
{
    if (buffer && size > 0)
    {
        const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<int>(text.size());
}

} // namespace

extern "C" {

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualCLSID(rclsid, CLSID_WordStandIn))
        return CLASS_E_CLASSNOTAVAILABLE;
    StandInFactory* factory = new StandInFactory;
    const HRESULT hr = factory->QueryInterface(riid, ppv);
    factory->Release();
    return hr;
}

HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return StandInObject::Live() == 0 && StandInFactory::Locks() == 0 ? S_OK : S_FALSE;
}

// Clears the log and the document and sets the fault (StandInWord::Fault) and its call number.
void STDAPICALLTYPE StandInReset(int fault, int n)
{
    StandInWord::Instance().Reset(fault, n);
}

// The call log, one call a line; the result is the length of the whole text.
int STDAPICALLTYPE StandInLog(char* buffer, int size)
{
    return CopyOut(StandInWord::Instance().Log(), buffer, size);
}

// The document as SaveAs writes it.
int STDAPICALLTYPE StandInDump(char* buffer, int size)
{
    return CopyOut(StandInWord::Instance().Dump(), buffer, size);
}

long STDAPICALLTYPE StandInLiveObjects()
{
    return StandInObject::Live();
}

} // extern "C"
