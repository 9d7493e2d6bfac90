#pragma once

#include "OleVariant.h"

#include <initializer_list>

// A client of an automation object's IDispatch: creates the object by ProgID,
// calls its members by dispatch id and gets and puts its properties. Every
// failing call throws a COleDispatchException.
class ORVFRAME_API COleDispatchDriver
{
public:
    COleDispatchDriver();
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    COleDispatchDriver(const COleDispatchDriver& dispatchSrc);
    ~COleDispatchDriver();
    COleDispatchDriver& operator=(const COleDispatchDriver& dispatchSrc);

    // Starts the object registered under the ProgID, in process or as a local
    // server; FALSE (and the reason in *pError) when it cannot be had.
    BOOL CreateDispatch(LPCTSTR lpszProgID, SCODE* pError = nullptr);
    void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    LPDISPATCH DetachDispatch();
    // Drops the reference (when auto-released) and forgets the object.
    void ReleaseDispatch();

    // Calls member dwDispID with the arguments in the member's own order
    // (wFlags: DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT).
    COleVariant InvokeHelper(DISPID dwDispID, WORD wFlags, std::initializer_list<COleVariant> args = {});
    // A method or a property whose result is an object.
    COleDispatchDriver InvokeDispatch(DISPID dwDispID, std::initializer_list<COleVariant> args = {});
    COleDispatchDriver GetDispatchProperty(DISPID dwDispID);
    // A property converted to the type asked for.
    COleVariant GetProperty(DISPID dwDispID, VARTYPE vtProp);
    long GetLongProperty(DISPID dwDispID);
    float GetFloatProperty(DISPID dwDispID);
    void SetProperty(DISPID dwDispID, const COleVariant& value);

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;
};
