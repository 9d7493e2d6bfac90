#pragma once
// The class object of the stand-in's application: each instance is a fresh Word.
#include <unknwn.h>

class StandInFactory : public IClassFactory
{
public:
    StandInFactory();
    virtual ~StandInFactory();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) override;

    static long Locks();

private:
    long m_refs;
};
