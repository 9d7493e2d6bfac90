/*
 * Creates the application object for COM. CreateInstance has StandInWord start afresh and hands
 * out the interface asked for, while LockServer keeps one lock count for all factories, read
 * through Locks.
 */
#include "StandInFactory.h"

#include "StandInWord.h"

namespace {

long serverLocks = 0;

} // namespace

// The creator owns the first reference and must release it.
StandInFactory::StandInFactory() : m_refs(1) {}

StandInFactory::~StandInFactory() = default;

long StandInFactory::Locks()
{
    return serverLocks;
}

HRESULT STDMETHODCALLTYPE StandInFactory::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory))
    {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE StandInFactory::AddRef()
{
    return static_cast<ULONG>(++m_refs);
}

ULONG STDMETHODCALLTYPE StandInFactory::Release()
{
    // Kept in a local because the member is gone after the delete.
    const long refs = --m_refs;
    if (refs == 0)
        delete this;
    return static_cast<ULONG>(refs);
}

HRESULT STDMETHODCALLTYPE StandInFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (pUnkOuter)
        return CLASS_E_NOAGGREGATION;
    StandInObject* application = StandInWord::Instance().Start();
    const HRESULT hr = application->QueryInterface(riid, ppv);
    // Drops the reference from Start. After a successful query the caller's remains; after a
    // failed one this destroys the object.
    application->Release();
    return hr;
}

HRESULT STDMETHODCALLTYPE StandInFactory::LockServer(BOOL fLock)
{
    serverLocks += fLock ? 1 : -1;
    return S_OK;
}
