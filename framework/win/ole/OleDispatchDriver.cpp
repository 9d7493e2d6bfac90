/*
 * Wraps an IDispatch pointer so that automation members can be called with C++ values. Method
 * calls and property access all go through InvokeHelper, which lays out the arguments, calls
 * Invoke and turns a failure into an exception. CreateDispatch instead reports failure by its
 * return value and error code. m_bAutoRelease decides whether the driver gives up a reference when
 * it lets the pointer go.
 */
#include "OleDispatchDriver.h"

#include "OleDispatchException.h"

#include <vector>

namespace {

// The text of a failed Invoke: the server's own exception when it raised one.
[[noreturn]] void ThrowInvokeFailure(HRESULT hr, EXCEPINFO& info, UINT argError, UINT argCount)
{
    if (hr == DISP_E_EXCEPTION)
    {
        // A server may postpone filling in the details, so this has to run before any field is
        // read.
        if (info.pfnDeferredFillIn)
            info.pfnDeferredFillIn(&info);
        // The server's scode wins, then its wCode made into an HRESULT (1004 becomes 0x800203EC),
        // then hr itself.
        const SCODE sc = info.scode ? info.scode : (info.wCode ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_DISPATCH, info.wCode) : hr);
        // The texts are taken before the strings are freed, which is the caller's duty after
        // Invoke.
        CString description = COleVariant::ToString(info.bstrDescription);
        const CString source = COleVariant::ToString(info.bstrSource);
        ::SysFreeString(info.bstrDescription);
        ::SysFreeString(info.bstrSource);
        ::SysFreeString(info.bstrHelpFile);
        description.Trim();
        if (description.IsEmpty())
            description = COleDispatchException::DescribeCode(sc);
        COleDispatchException* exception = new COleDispatchException(sc, description, source);
        exception->m_wCode = info.wCode;
        throw exception;
    }
    CString description = COleDispatchException::DescribeCode(hr);
    // argError starts as the largest UINT, so an index the server never set fails the range test.
    if ((hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND) && argError < argCount)
    {
        // Invoke counts the arguments from the last one.
        CString which;
        // With three arguments, index 0 is reported as argument 3 and index 2 as argument 1.
        which.Format(", argument %u", argCount - argError);
        description += which;
    }
    AfxThrowOleDispatchException(hr, description);
}

} // namespace

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE) {}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease)
{
}

// The copy takes its own reference and so releases it, even if the source does not auto-release.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc)
    : m_lpDispatch(dispatchSrc.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch)
        m_lpDispatch->AddRef();
}

COleDispatchDriver::~COleDispatchDriver()
{
    ReleaseDispatch();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc)
{
    if (this != &dispatchSrc)
    {
        // Taken before the release: both drivers may hold the same object, and ours may be its
        // last reference.
        if (dispatchSrc.m_lpDispatch)
            dispatchSrc.m_lpDispatch->AddRef();
        ReleaseDispatch();
        m_lpDispatch = dispatchSrc.m_lpDispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR lpszProgID, SCODE* pError)
{
    // The old object goes first, so after a failure the driver is empty and the result is FALSE.
    ReleaseDispatch();
    SCODE sc = E_INVALIDARG;
    if (lpszProgID && *lpszProgID)
    {
        CLSID clsid;
        // CLSIDFromProgID needs a wide string, which the variant holds for the call.
        const COleVariant name(lpszProgID);
        sc = ::CLSIDFromProgID(name.bstrVal, &clsid);
        LPUNKNOWN unknown = nullptr;
        if (SUCCEEDED(sc))
            sc = ::CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IUnknown, reinterpret_cast<void**>(&unknown));
        if (SUCCEEDED(sc))
        {
            // A local server is running once OleRun returns.
            sc = ::OleRun(unknown);
            LPDISPATCH dispatch = nullptr;
            if (SUCCEEDED(sc))
                sc = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
            // Dropped whether or not the query worked; the dispatch pointer has its own reference.
            unknown->Release();
            if (SUCCEEDED(sc))
                AttachDispatch(dispatch, TRUE);
        }
    }
    if (pError)
        *pError = SUCCEEDED(sc) ? S_OK : sc;
    return m_lpDispatch != nullptr;
}

// Takes over the caller's reference without an AddRef.
void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease)
{
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch()
{
    // The reference passes to the caller, who must release it.
    LPDISPATCH dispatch = m_lpDispatch;
    m_lpDispatch = nullptr;
    return dispatch;
}

void COleDispatchDriver::ReleaseDispatch()
{
    if (m_lpDispatch && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

COleVariant COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, std::initializer_list<COleVariant> args)
{
    if (!m_lpDispatch)
        AfxThrowOleDispatchException(E_POINTER, COleDispatchException::DescribeCode(E_POINTER));
    // DISPPARAMS hold the arguments last first.
    std::vector<VARIANT> reversed(args.size());
    // Arguments a, b, c are stored as c, b, a. The entries are plain VARIANT copies that free
    // nothing, so args must keep the contents alive during the call.
    size_t i = args.size();
    for (const COleVariant& arg : args)
        reversed[--i] = arg;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {};
    params.rgvarg = reversed.empty() ? nullptr : reversed.data();
    params.cArgs = static_cast<UINT>(reversed.size());
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
    {
        // A property put must name its new value DISPID_PROPERTYPUT. Named arguments come first in
        // rgvarg, so the value has to be the last of args.
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    COleVariant result;
    EXCEPINFO info = {};
    UINT argError = static_cast<UINT>(-1);
    const HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags,
                                            &params, (wFlags & DISPATCH_PROPERTYPUT) ? nullptr : &result, &info,
                                            &argError);
    if (FAILED(hr))
        ThrowInvokeFailure(hr, info, argError, params.cArgs);
    return result;
}

namespace {

COleDispatchDriver ToDriver(const COleVariant& result)
{
    // An empty result or a null object counts as a type mismatch, so a returned driver always
    // holds an object.
    if (result.vt != VT_DISPATCH || !result.pdispVal)
        AfxThrowOleDispatchException(DISP_E_TYPEMISMATCH, COleDispatchException::DescribeCode(DISP_E_TYPEMISMATCH));
    LPDISPATCH dispatch = result.pdispVal;
    // The driver needs a reference of its own, apart from the one in the variant.
    dispatch->AddRef();
    return COleDispatchDriver(dispatch, TRUE);
}

} // namespace

COleDispatchDriver COleDispatchDriver::InvokeDispatch(DISPID dwDispID, std::initializer_list<COleVariant> args)
{
    return ToDriver(InvokeHelper(dwDispID, DISPATCH_METHOD, args));
}

COleDispatchDriver COleDispatchDriver::GetDispatchProperty(DISPID dwDispID)
{
    return ToDriver(InvokeHelper(dwDispID, DISPATCH_PROPERTYGET));
}

COleVariant COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp)
{
    COleVariant result = InvokeHelper(dwDispID, DISPATCH_PROPERTYGET);
    // VT_VARIANT asks for the value as the server sent it; a VT_I2 of 5 asked for as VT_I4 is
    // converted in place.
    if (vtProp != VT_VARIANT && result.vt != vtProp)
    {
        const HRESULT hr = ::VariantChangeType(&result, &result, 0, vtProp);
        if (FAILED(hr))
            AfxThrowOleDispatchException(hr, COleDispatchException::DescribeCode(hr));
    }
    return result;
}

long COleDispatchDriver::GetLongProperty(DISPID dwDispID)
{
    // GetProperty has made the type VT_I4 or thrown, so lVal is the valid union member.
    return GetProperty(dwDispID, VT_I4).lVal;
}

float COleDispatchDriver::GetFloatProperty(DISPID dwDispID)
{
    return GetProperty(dwDispID, VT_R4).fltVal;
}

void COleDispatchDriver::SetProperty(DISPID dwDispID, const COleVariant& value)
{
    InvokeHelper(dwDispID, DISPATCH_PROPERTYPUT, {value});
}
