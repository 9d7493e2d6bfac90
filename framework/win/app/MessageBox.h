#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

// Shows a box, or hands it to the installed seam, which answers instead of a user.
typedef int (*AFX_MESSAGEBOX_SEAM)(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
// Installs a seam (null: real boxes again); returns the previous one.
ORVFRAME_API AFX_MESSAGEBOX_SEAM AfxSetMessageBoxSeam(AFX_MESSAGEBOX_SEAM pfnSeam);
ORVFRAME_API int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// The process's message boxes: the application's DoMessageBox, or the default below.
ORVFRAME_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
ORVFRAME_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// Safe owner, the warning icon for boxes that ask or tell without one, the caption.
ORVFRAME_API int AfxDefaultMessageBox(LPCSTR lpszText, UINT nType, LPCSTR lpszCaption);
ORVFRAME_API UINT AfxDefaultMessageBoxType(UINT nType);
// An exception's message in a box (the id's text when it has none).
ORVFRAME_API int AfxReportException(CException* e, UINT nType = MB_OK, UINT nMessageID = 0);
