/*
 * Wraps a VARIANT so that its content is freed with the object. The constructors initialise the
 * structure first and then set the type tag and the matching union member, strings becoming new
 * BSTRs and interfaces gaining a reference. Copies go through VariantCopy, and Detach is the way
 * to hand the content on without freeing it.
 */
#include "OleVariant.h"

#include <vector>

namespace {

BSTR ToBstr(LPCTSTR lpsz)
{
    if (!lpsz)
        lpsz = "";
    // A length of -1 makes the count include the terminator: "abc" gives 4 in a single-byte code
    // page.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, nullptr, 0);
    // If the conversion fails, the single zero left here yields an empty BSTR.
    std::vector<wchar_t> wide(length > 0 ? length : 1, L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, wide.data(), length);
    return ::SysAllocString(wide.data());
}

} // namespace

COleVariant::COleVariant()
{
    ::VariantInit(this);
}

COleVariant::COleVariant(const VARIANT& varSrc)
{
    ::VariantInit(this);
    ::VariantCopy(this, const_cast<VARIANT*>(&varSrc));
}

COleVariant::COleVariant(const COleVariant& varSrc) : COleVariant(static_cast<const VARIANT&>(varSrc)) {}

COleVariant::COleVariant(short nSrc)
{
    ::VariantInit(this);
    vt = VT_I2;
    iVal = nSrc;
}

COleVariant::COleVariant(long lSrc)
{
    ::VariantInit(this);
    vt = VT_I4;
    lVal = lSrc;
}

COleVariant::COleVariant(int nSrc) : COleVariant(static_cast<long>(nSrc)) {}

COleVariant::COleVariant(float fltSrc)
{
    ::VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

COleVariant::COleVariant(double dblSrc)
{
    ::VariantInit(this);
    vt = VT_R8;
    dblVal = dblSrc;
}

COleVariant::COleVariant(LPCTSTR lpszSrc)
{
    ::VariantInit(this);
    vt = VT_BSTR;
    bstrVal = ToBstr(lpszSrc);
}

COleVariant::COleVariant(const CString& strSrc) : COleVariant(static_cast<LPCTSTR>(strSrc)) {}

COleVariant::COleVariant(LPDISPATCH pDispSrc)
{
    ::VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = pDispSrc;
    // Balances the Release that VariantClear makes in the destructor.
    if (pDispSrc)
        pDispSrc->AddRef();
}

COleVariant::~COleVariant()
{
    ::VariantClear(this);
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc)
{
    return *this = static_cast<const VARIANT&>(varSrc);
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc)
{
    if (&varSrc != this)
        ::VariantCopy(this, const_cast<VARIANT*>(&varSrc));
    return *this;
}

COleVariant COleVariant::Boolean(BOOL bSrc)
{
    COleVariant value;
    value.vt = VT_BOOL;
    // VARIANT_TRUE is -1, so a BOOL of 1 can't be stored as it is.
    value.boolVal = bSrc ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

COleVariant COleVariant::Missing()
{
    COleVariant value;
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

void COleVariant::Clear()
{
    ::VariantClear(this);
}

VARIANT COleVariant::Detach()
{
    // A plain structure copy: the BSTR or interface pointer moves without being duplicated.
    // VariantInit then resets the tag without freeing, and the caller has to clear the result.
    VARIANT result = *this;
    ::VariantInit(this);
    return result;
}

CString COleVariant::ToString(BSTR bstr)
{
    if (!bstr)
        return CString();
    // The stored length is used instead of searching for a terminator, so embedded nulls survive
    // and the converted count has no terminator in it.
    const int wideLength = static_cast<int>(::SysStringLen(bstr));
    const int length = ::WideCharToMultiByte(CP_ACP, 0, bstr, wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return CString();
    std::vector<char> text(length);
    ::WideCharToMultiByte(CP_ACP, 0, bstr, wideLength, text.data(), length, nullptr, nullptr);
    return CString(text.data(), length);
}
