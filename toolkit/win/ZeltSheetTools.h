#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// What the toolkit's sheets share: template extents, the tab item height,
// the pages' icons on the tabs, and moving and resizing children.

// The dialog template of the page in pixels (x, y, cx, cy mapped on the page);
// FALSE when the page has none to read.
FENWRIGHT_API BOOL ZeltGetPageTemplateRect(CPropertyPage* pPage, CRect& rect);
// The height of a tab item, measured on a temporary tab control over the rectangle.
FENWRIGHT_API int ZeltMeasureTabItemHeight(CWnd* pSheet, const CRect& tabRect);
// Gives the tab control the pages' icons in a list that tabList then holds (kept until the
// sheet's window is gone); then copies the tab control's icons into ownList.
FENWRIGHT_API void ZeltFillTabImages(CPropertySheet* pSheet, CImageList& tabList, CImageList& ownList);
FENWRIGHT_API void ZeltCopyTabImages(CPropertySheet* pSheet, CImageList& ownList);
// Every direct child (except those skipped) moved by the offset.
FENWRIGHT_API void ZeltMoveChildWindows(CWnd* pParent, int dx, int dy, BOOL bSkipPages, UINT nSkipID);
// The buttons 1, 2, 9 and the wizard's three get their texts in the interface language.
FENWRIGHT_API void ZeltSetButtonTexts(CWnd* pSheet, int dx, int dy);
// Sends the message to the direct children only.
FENWRIGHT_API void ZeltSendToDirectChildren(CWnd* pParent, UINT message, WPARAM wParam, LPARAM lParam);
