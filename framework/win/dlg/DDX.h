#pragma once
#include "dlg/DataExchange.h"

class CWnd;

// Exchange of control contents with members. Numbers that do not read
// completely give the framework's parse message; the exchange then fails
// with the focus on the control.
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
ORVFRAME_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
ORVFRAME_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first button of the group; the value is the checked button's
// position among the group's radio buttons, -1 when none is checked.
ORVFRAME_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
ORVFRAME_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
ORVFRAME_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
ORVFRAME_API void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
ORVFRAME_API void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
ORVFRAME_API void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
ORVFRAME_API void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
ORVFRAME_API void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Attaches the control object to the dialog's control the first time.
ORVFRAME_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Checks made when saving, after the exchange of the same control.
ORVFRAME_API void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
ORVFRAME_API void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
ORVFRAME_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
ORVFRAME_API void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
ORVFRAME_API void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
ORVFRAME_API void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
ORVFRAME_API void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
ORVFRAME_API void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
// Loading limits the control's text; saving refuses a longer text.
ORVFRAME_API void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);

// Text of a prompt with %1 (and %2) replaced.
ORVFRAME_API void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
ORVFRAME_API void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);
