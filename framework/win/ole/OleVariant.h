#pragma once

#include "OrvCore.h"

#include <ole2.h>
#include <oleauto.h>

// An automation argument or result: a VARIANT that owns its content.
// Texts are converted between the ANSI code page and the wide strings of automation.
class ORVFRAME_API COleVariant : public tagVARIANT
{
public:
    COleVariant();
    COleVariant(const VARIANT& varSrc);
    COleVariant(const COleVariant& varSrc);
    // VT_I2.
    COleVariant(short nSrc);
    // VT_I4.
    COleVariant(long lSrc);
    COleVariant(int nSrc);
    // VT_R4 and VT_R8.
    COleVariant(float fltSrc);
    COleVariant(double dblSrc);
    // VT_BSTR.
    COleVariant(LPCTSTR lpszSrc);
    COleVariant(const CString& strSrc);
    // VT_DISPATCH, with a reference of its own.
    COleVariant(LPDISPATCH pDispSrc);
    ~COleVariant();

    COleVariant& operator=(const COleVariant& varSrc);
    COleVariant& operator=(const VARIANT& varSrc);

    // VT_BOOL (VARIANT_TRUE or VARIANT_FALSE).
    static COleVariant Boolean(BOOL bSrc);
    // The argument left out: VT_ERROR with DISP_E_PARAMNOTFOUND.
    static COleVariant Missing();

    void Clear();
    // Gives the VARIANT to the caller (this one becomes empty).
    VARIANT Detach();
    // The text of a VT_BSTR in the ANSI code page.
    static CString ToString(BSTR bstr);
};
