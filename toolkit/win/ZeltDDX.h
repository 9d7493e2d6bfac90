#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// Exchange of the toolkit's controls with dialog members.

// Saving stores BM_GETCHECK; loading sends the value, 0 when outside 0..2.
FENWRIGHT_API void DDX_CheckZelt(CDataExchange* pDX, int nIDC, int& value);
// Numbers are shown with "." as decimal separator; when saving the locale's
// separator in the text is turned into "." first.
FENWRIGHT_API void DDX_TextZelt(CDataExchange* pDX, int nIDC, float& value);
FENWRIGHT_API void DDX_TextZelt(CDataExchange* pDX, int nIDC, double& value);
// nIDC is the group's first control; the value is a radio number, -1 for none.
FENWRIGHT_API void DDX_RadioZelt(CDataExchange* pDX, int nIDC, int& value);
FENWRIGHT_API void DDX_ColorPickerZelt(CDataExchange* pDX, int nIDC, COLORREF& value);
FENWRIGHT_API void DDX_PalettePickerZelt(CDataExchange* pDX, int nIDC, UINT& index);

// The control's text with the locale's decimal separator turned into ".".
FENWRIGHT_API void ZeltNormalizeDecimalSeparator(HWND hWnd);
