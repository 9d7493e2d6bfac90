/*
 * Turns the popups of a loaded menu template into owner-drawn ones and answers the measure, draw
 * and shortcut requests for them. Loading attaches a heap record to the items as their item data;
 * the static handlers go from that pointer back to the text and to the owning menu with its
 * images. Two registries shared by all menus, one of live records and one of converted popups, let
 * those handlers recognise their own items among foreign ones. Records and registry entries last
 * until DestroyMenu, which the destructor and each new load call first.
 */
#include "BCMenu.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

const DWORD kMagic = 0x4243'4D49; // "BCMI"
UINT drawMode = BCMenu::BCMENU_DRAWMODE_ORIGINAL;
// Addresses of the records that currently exist. Item data of a foreign menu can be any number, so
// it is looked up here before it is used as a pointer.
std::set<const void*> liveItems;
// The menu that converted each popup; RefreshItems is given only a handle and finds the owner
// here.
std::map<HMENU, BCMenu*> livePopups;

// Uses the button face unless it equals the menu colour, where the column would not stand out.
// Then each channel drops to seven eighths, for example 240 to 210.
COLORREF ImageColumnColor()
{
    const COLORREF face = ::GetSysColor(COLOR_3DFACE);
    const COLORREF menu = ::GetSysColor(COLOR_MENU);
    if (face != menu)
        return face;
    // A light tint of the face when both are the same.
    return RGB(GetRValue(face) * 7 / 8, GetGValue(face) * 7 / 8, GetBValue(face) * 7 / 8);
}

void Fill(HDC hDC, const RECT& rc, COLORREF color)
{
    HBRUSH hBrush = ::CreateSolidBrush(color);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
}

void Frame(HDC hDC, const RECT& rc, COLORREF color)
{
    HBRUSH hBrush = ::CreateSolidBrush(color);
    ::FrameRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
}

} // namespace

BCMenu::BCMenu()
    : m_hImages(nullptr), m_nImages(0), m_cxImage(16), m_cyImage(15), m_hUnchecked(nullptr), m_hChecked(nullptr)
{
}

BCMenu::~BCMenu()
{
    // Destroys the menu and its records while the members that list them still exist.
    DestroyMenu();
    if (m_hImages)
        ::DeleteObject(m_hImages);
    if (m_hUnchecked)
        ::DeleteObject(m_hUnchecked);
    if (m_hChecked)
        ::DeleteObject(m_hChecked);
}

void BCMenu::SetMenuDrawMode(UINT nMode) { drawMode = nMode; }

UINT BCMenu::GetMenuDrawMode() { return drawMode; }

BOOL BCMenu::LoadCheckBitmaps(HINSTANCE hInst, UINT nUncheckedID, UINT nCheckedID)
{
    HBITMAP hUnchecked = (HBITMAP)::LoadImageA(hInst, MAKEINTRESOURCEA(nUncheckedID), IMAGE_BITMAP, 0, 0, 0);
    HBITMAP hChecked = (HBITMAP)::LoadImageA(hInst, MAKEINTRESOURCEA(nCheckedID), IMAGE_BITMAP, 0, 0, 0);
    // Both images must load or neither is taken, so after a failure the menu keeps the pair it
    // had.
    if (!hUnchecked || !hChecked) {
        if (hUnchecked)
            ::DeleteObject(hUnchecked);
        if (hChecked)
            ::DeleteObject(hChecked);
        return FALSE;
    }
    if (m_hUnchecked)
        ::DeleteObject(m_hUnchecked);
    if (m_hChecked)
        ::DeleteObject(m_hChecked);
    m_hUnchecked = hUnchecked;
    m_hChecked = hChecked;
    return TRUE;
}

BOOL BCMenu::LoadMenuIndirect(const void* lpMenuTemplate)
{
    // An earlier menu and its records go first, so one object can load several templates in turn.
    DestroyMenu();
    if (!CMenu::LoadMenuIndirect(lpMenuTemplate))
        return FALSE;
    const int count = ::GetMenuItemCount(m_hMenu);
    // GetSubMenu gives null for a plain command in the bar, which is then left as it is.
    for (int i = 0; i < count; ++i)
        if (HMENU hSub = ::GetSubMenu(m_hMenu, i))
            MakeOwnerDrawn(hSub);
    return TRUE;
}

BOOL BCMenu::DestroyMenu()
{
    // The handles leave the registry before the menu is destroyed, because the system may give the
    // same handle value to a later menu. The records are freed last, since the items point to them
    // until the menu is gone.
    for (HMENU h : m_popups)
        livePopups.erase(h);
    m_popups.clear();
    const BOOL result = m_hMenu ? CMenu::DestroyMenu() : FALSE;
    FreeItems();
    return result;
}

void BCMenu::FreeItems()
{
    for (ItemData* p : m_items) {
        // Unregistered before it is deleted, so the registry holds no address of a freed record.
        liveItems.erase(p);
        delete p;
    }
    m_items.clear();
}

BCMenu::ItemData* BCMenu::NewItem(UINT nID, const CString& text)
{
    ItemData* p = new ItemData{kMagic, this, nID, text};
    m_items.push_back(p);
    liveItems.insert(p);
    return p;
}

// Runs at load and again from RefreshItems, so it has to be repeatable: a popup already registered
// is not listed twice, and an item that has a record of this menu keeps it. Submenus are converted
// by recursion.
void BCMenu::MakeOwnerDrawn(HMENU hPopup)
{
    if (livePopups.find(hPopup) == livePopups.end()) {
        livePopups[hPopup] = this;
        m_popups.push_back(hPopup);
    }
    const int count = ::GetMenuItemCount(hPopup);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof(text) - 1;
        if (!::GetMenuItemInfoA(hPopup, i, TRUE, &info))
            continue;
        // Done before the bitmap test below, so a submenu is converted even when the item that
        // opens it is left to the system.
        if (info.hSubMenu)
            MakeOwnerDrawn(info.hSubMenu);
        if (info.fType & MFT_BITMAP)
            continue;
        // A record of another menu is not reused, because it is freed together with its own owner.
        ItemData* pData = IsKitItem(info.dwItemData) ? reinterpret_cast<ItemData*>(info.dwItemData) : nullptr;
        if (pData && pData->pOwner != this)
            pData = nullptr;
        // An item that has a record but no owner-draw flag has been given a new text since the
        // last pass. Only then is the text just read newer than the stored one.
        const BOOL bOwnerDrawn = (info.fType & MFT_OWNERDRAW) != 0;
        // An item that opens a submenu is stored under -1, so no image is looked up for it. A
        // separator gets an empty text, which together with id 0 is how MeasureItem and DrawItem
        // recognise it.
        if (!pData)
            pData = NewItem(info.hSubMenu ? (UINT)-1 : info.wID, (info.fType & MFT_SEPARATOR) ? "" : text);
        else if (!bOwnerDrawn && !(info.fType & MFT_SEPARATOR))
            pData->strText = text; // a command changed the text
        pData->nID = info.hSubMenu ? (UINT)-1 : info.wID;
        MENUITEMINFOA set = {};
        set.cbSize = sizeof(set);
        // Only type and data are written, so the item's id, state and submenu stay as they were.
        // The old type bits are kept too, so a separator remains one.
        set.fMask = MIIM_FTYPE | MIIM_DATA;
        set.fType = info.fType | MFT_OWNERDRAW;
        set.dwItemData = reinterpret_cast<ULONG_PTR>(pData);
        ::SetMenuItemInfoA(hPopup, i, TRUE, &set);
    }
}

void BCMenu::RefreshItems(HMENU hPopup)
{
    // A popup that no menu has converted is passed over, so the call can be made for whatever
    // popup is about to open.
    const auto it = livePopups.find(hPopup);
    if (it != livePopups.end())
        it->second->MakeOwnerDrawn(hPopup);
}

// Appends the images of one toolbar to those already held. A new strip is built for old and new
// images together, both are copied into it, and it then replaces the old strip; after an early
// FALSE the held images are unchanged.
BOOL BCMenu::LoadToolbar(HINSTANCE hInst, UINT nToolBarID)
{
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(nToolBarID), MAKEINTRESOURCEA(241));
    HGLOBAL hGlobal = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    const WORD* p = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    // The size is tested in two steps: eight bytes must exist before the count can be read, then
    // two more for each command. Five commands need 18 bytes.
    const DWORD size = hRes ? ::SizeofResource(hInst, hRes) : 0;
    // version, width, height, count, then the commands (0: separator)
    if (!p || size < 8 || p[0] != 1 || size < 8u + 2u * p[3])
        return FALSE;
    HBITMAP hBitmap = (HBITMAP)::LoadImageA(hInst, MAKEINTRESOURCEA(nToolBarID), IMAGE_BITMAP, 0, 0, 0);
    if (!hBitmap)
        return FALSE;
    BITMAP bm = {};
    ::GetObjectA(hBitmap, sizeof(bm), &bm);
    const int cx = p[1], cy = p[2];
    if (cx <= 0 || cy <= 0 || bm.bmHeight < cy) {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    // One strip holds every loaded toolbar's images.
    const int added = bm.bmWidth / cx;
    HDC hScreen = ::GetDC(nullptr);
    HDC hSrc = ::CreateCompatibleDC(hScreen);
    HDC hDst = ::CreateCompatibleDC(hScreen);
    // The new images start where the old ones end: 3 held and 2 added at 16 pixels give a strip of
    // 80 pixels, with the new ones from 48 on. The positions work out only when all toolbars of
    // one menu have the same image size.
    HBITMAP hStrip = ::CreateCompatibleBitmap(hScreen, (m_nImages + added) * cx, cy);
    ::ReleaseDC(nullptr, hScreen);
    // The previous objects are remembered and selected back before the contexts go, because a
    // bitmap still selected in a context cannot be deleted or selected into another one.
    HGDIOBJ oldDst = ::SelectObject(hDst, hStrip);
    if (m_hImages) {
        HGDIOBJ oldSrc = ::SelectObject(hSrc, m_hImages);
        ::BitBlt(hDst, 0, 0, m_nImages * m_cxImage, m_cyImage, hSrc, 0, 0, SRCCOPY);
        ::SelectObject(hSrc, oldSrc);
    }
    HGDIOBJ oldSrc = ::SelectObject(hSrc, hBitmap);
    ::BitBlt(hDst, m_nImages * cx, 0, added * cx, cy, hSrc, 0, 0, SRCCOPY);
    ::SelectObject(hSrc, oldSrc);
    ::SelectObject(hDst, oldDst);
    ::DeleteDC(hSrc);
    ::DeleteDC(hDst);
    ::DeleteObject(hBitmap);
    if (m_hImages)
        ::DeleteObject(m_hImages);
    m_hImages = hStrip;
    m_cxImage = cx;
    m_cyImage = cy;
    // Separators have command 0 and take no image, so the commands 100, 0, 101 get two
    // neighbouring images. An id that was loaded before is redirected to the newer image.
    int image = m_nImages;
    for (WORD i = 0; i < p[3] && image < m_nImages + added; ++i)
        if (p[4 + i])
            m_images[p[4 + i]] = image++;
    // Counts the cells of the strip, not the commands, so that the next toolbar is appended behind
    // all of them.
    m_nImages += added;
    return TRUE;
}

int BCMenu::GetImageIndex(UINT nID) const
{
    const auto it = m_images.find(nID);
    // -1 means that the command has no image; 0 is a valid index.
    return it == m_images.end() ? -1 : it->second;
}

CString BCMenu::GetItemText(HMENU hMenu, UINT nPos)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    if (::GetMenuItemInfoA(hMenu, nPos, TRUE, &info) && IsKitItem(info.dwItemData))
        return reinterpret_cast<const ItemData*>(info.dwItemData)->strText;
    return CString();
}

BOOL BCMenu::IsKitItem(ULONG_PTR itemData)
{
    // The order matters: the mark inside the record is read only after the registry has confirmed
    // that the address is a live record.
    return itemData && liveItems.count(reinterpret_cast<const void*>(itemData)) &&
           reinterpret_cast<const ItemData*>(itemData)->magic == kMagic;
}

BOOL BCMenu::IsKitMenu(HMENU hMenu) { return hMenu && livePopups.count(hMenu); }

// Creates a new font at each call; the caller has to delete it. If the system metrics cannot be
// read, the stock interface font serves as the pattern.
HFONT BCMenu::MenuFont(BOOL bBold)
{
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = sizeof(ncm);
    LOGFONTA lf = {};
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        lf = ncm.lfMenuFont;
    else
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    if (bBold)
        lf.lfWeight = FW_BOLD;
    // Item texts are drawn in the process's code page.
    lf.lfCharSet = DEFAULT_CHARSET;
    return ::CreateFontIndirectA(&lf);
}

BOOL BCMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    if (!lpMIS || lpMIS->CtlType != ODT_MENU || !IsKitItem(lpMIS->itemData))
        return FALSE;
    const ItemData* pData = reinterpret_cast<const ItemData*>(lpMIS->itemData);
    const BCMenu* pMenu = pData->pOwner;
    // A separator needs no width of its own, and its height depends on the look: 3 pixels when
    // flat, 8 when raised.
    if (pData->nID == 0 && pData->strText.IsEmpty()) {
        lpMIS->itemWidth = 0;
        lpMIS->itemHeight = drawMode == BCMENU_DRAWMODE_XP ? 3 : 8;
        return TRUE;
    }
    HDC hDC = ::GetDC(nullptr);
    // Measured in bold, because the default item is drawn bold and must fit as well.
    HFONT hFont = MenuFont(TRUE);
    HGDIOBJ old = ::SelectObject(hDC, hFont);
    const CString& text = pData->strText;
    // A tab separates the command's text from the shortcut shown at the right edge; both parts are
    // measured on their own.
    const int tab = text.Find('\t');
    const CString left = tab < 0 ? text : text.Left(tab);
    const CString right = tab < 0 ? CString() : text.Mid(tab + 1);
    RECT rcLeft = {0, 0, 0, 0}, rcRight = {0, 0, 0, 0};
    ::DrawTextA(hDC, left, left.GetLength(), &rcLeft, DT_SINGLELINE | DT_CALCRECT);
    if (!right.IsEmpty())
        ::DrawTextA(hDC, right, right.GetLength(), &rcRight, DT_SINGLELINE | DT_CALCRECT);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, old);
    ::DeleteObject(hFont);
    ::ReleaseDC(nullptr, hDC);
    // With a text of 60 pixels the width is 24 + 8 + 60 + 16 = 108; a shortcut of 30 pixels adds
    // 42 and makes it 150.
    int width = IMAGE_COLUMN + 8 + rcLeft.right + 16;
    if (!right.IsEmpty())
        width += rcRight.right + 12;
    lpMIS->itemWidth = width;
    // The taller of image and text decides: an image of 15 gives 20, a text height of 16 gives 22,
    // so the item is 22 high.
    lpMIS->itemHeight = std::max<int>(pMenu->m_cyImage + 5, tm.tmHeight + 6);
    return TRUE;
}

void BCMenu::DrawBitmap(HDC hDC, HBITMAP hBitmap, int x, int y)
{
    BITMAP bm = {};
    ::GetObjectA(hBitmap, sizeof(bm), &bm);
    HDC hMem = ::CreateCompatibleDC(hDC);
    HGDIOBJ old = ::SelectObject(hMem, hBitmap);
    ::BitBlt(hDC, x, y, bm.bmWidth, bm.bmHeight, hMem, 0, 0, SRCCOPY);
    ::SelectObject(hMem, old);
    ::DeleteDC(hMem);
}

void BCMenu::DrawImage(HDC hDC, int image, int x, int y, BOOL bDisabled) const
{
    HDC hMem = ::CreateCompatibleDC(hDC);
    HGDIOBJ old = ::SelectObject(hMem, m_hImages);
    const int sx = image * m_cxImage;
    // The image's top-left pixel is its transparent colour.
    const COLORREF clear = ::GetPixel(hMem, sx, 0);
    // A disabled image becomes a silhouette: each pixel that is not transparent is painted in the
    // gray text colour.
    if (bDisabled) {
        const COLORREF gray = ::GetSysColor(COLOR_GRAYTEXT);
        for (int j = 0; j < m_cyImage; ++j)
            for (int i = 0; i < m_cxImage; ++i)
                if (::GetPixel(hMem, sx + i, j) != clear)
                    ::SetPixel(hDC, x + i, y + j, gray);
    } else {
        ::TransparentBlt(hDC, x, y, m_cxImage, m_cyImage, hMem, sx, 0, m_cxImage, m_cyImage, clear);
    }
    ::SelectObject(hMem, old);
    ::DeleteDC(hMem);
}

// Paints an item from back to front: background, image column, highlight, image or check mark,
// then text. A separator ends after its line.
BOOL BCMenu::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!lpDIS || lpDIS->CtlType != ODT_MENU || !IsKitItem(lpDIS->itemData))
        return FALSE;
    const ItemData* pData = reinterpret_cast<const ItemData*>(lpDIS->itemData);
    const BCMenu* pMenu = pData->pOwner;
    HDC hDC = lpDIS->hDC;
    const RECT rc = lpDIS->rcItem;
    const BOOL bFlat = drawMode == BCMENU_DRAWMODE_XP;
    const BOOL bDisabled = (lpDIS->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    const BOOL bChecked = (lpDIS->itemState & ODS_CHECKED) != 0;
    // Restoring this state at the end also takes the menu font out of the context, which has to
    // happen before that font is deleted.
    const int saved = ::SaveDC(hDC);

    RECT rcColumn = {rc.left, rc.top, std::min<LONG>(rc.left + IMAGE_COLUMN, rc.right), rc.bottom};
    RECT rcText = {rcColumn.right, rc.top, rc.right, rc.bottom};
    Fill(hDC, rc, ::GetSysColor(COLOR_MENU));
    if (bFlat)
        Fill(hDC, rcColumn, ImageColumnColor());

    if (pData->nID == 0 && pData->strText.IsEmpty()) {
        const int y = (rc.top + rc.bottom) / 2;
        if (bFlat) {
            RECT line = {rcText.left + 4, y, rc.right, y + 1};
            Fill(hDC, line, ::GetSysColor(COLOR_3DSHADOW));
        } else {
            RECT line = {rc.left + 1, y - 1, rc.right - 1, y + 1};
            ::DrawEdge(hDC, &line, EDGE_ETCHED, BF_TOP);
        }
        ::RestoreDC(hDC, saved);
        return TRUE;
    }

    // A disabled item gets no highlight, and its text stays gray below, so the two choices must be
    // changed together.
    if (bSelected && !bDisabled) {
        if (bFlat) {
            RECT sel = rc;
            ::InflateRect(&sel, 0, 0);
            Fill(hDC, sel, ::GetSysColor(COLOR_HIGHLIGHT));
            Frame(hDC, sel, ::GetSysColor(COLOR_HIGHLIGHT));
        } else {
            // The raised look leaves the image column unhighlighted, while the flat look covers
            // the whole item.
            Fill(hDC, rcText, ::GetSysColor(COLOR_HIGHLIGHT));
        }
    }

    const int image = pData->nID && pData->nID != (UINT)-1 ? pMenu->GetImageIndex(pData->nID) : -1;
    const int height = rc.bottom - rc.top;
    // An image takes precedence over a check mark, and a checked item then shows a frame around
    // it. Without an image the loaded check bitmaps are used, and without those the system's tick.
    // A 16 pixel image in the 24 pixel column starts 4 pixels in.
    if (image >= 0 && pMenu->m_hImages) {
        const int x = rc.left + (IMAGE_COLUMN - pMenu->m_cxImage) / 2;
        const int y = rc.top + (height - pMenu->m_cyImage) / 2;
        if (bChecked) {
            RECT box = {x - 2, y - 2, x + pMenu->m_cxImage + 2, y + pMenu->m_cyImage + 2};
            Frame(hDC, box, ::GetSysColor(COLOR_HIGHLIGHT));
        }
        pMenu->DrawImage(hDC, image, x, y, bDisabled);
    } else if (HBITMAP hMark = bChecked ? pMenu->m_hChecked : pMenu->m_hUnchecked) {
        BITMAP bm = {};
        ::GetObjectA(hMark, sizeof(bm), &bm);
        DrawBitmap(hDC, hMark, rc.left + (IMAGE_COLUMN - bm.bmWidth) / 2, rc.top + (height - bm.bmHeight) / 2);
    } else if (bChecked) {
        RECT mark = {rc.left, rc.top, rc.left + IMAGE_COLUMN, rc.bottom};
        HDC hMem = ::CreateCompatibleDC(hDC);
        // The tick is drawn into a one-bit bitmap. When that is copied to a colour context, its
        // black bits take the text colour and its white bits the background colour, so both
        // colours are set before the copy.
        HBITMAP hBmp = ::CreateBitmap(IMAGE_COLUMN, height, 1, 1, nullptr);
        HGDIOBJ old = ::SelectObject(hMem, hBmp);
        RECT r = {0, 0, IMAGE_COLUMN, height};
        ::DrawFrameControl(hMem, &r, DFC_MENU, DFCS_MENUCHECK);
        ::SetTextColor(hDC, ::GetSysColor(COLOR_MENUTEXT));
        ::SetBkColor(hDC, ::GetSysColor(COLOR_MENU));
        ::BitBlt(hDC, mark.left, mark.top, IMAGE_COLUMN, height, hMem, 0, 0, SRCAND);
        ::SelectObject(hMem, old);
        ::DeleteObject(hBmp);
        ::DeleteDC(hMem);
    }

    HFONT hFont = MenuFont((lpDIS->itemState & ODS_DEFAULT) != 0);
    ::SelectObject(hDC, hFont);
    ::SetBkMode(hDC, TRANSPARENT);
    COLORREF color = ::GetSysColor(COLOR_MENUTEXT);
    if (bDisabled)
        color = ::GetSysColor(COLOR_GRAYTEXT);
    else if (bSelected)
        color = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    ::SetTextColor(hDC, color);
    const CString& text = pData->strText;
    const int tab = text.Find('\t');
    const CString left = tab < 0 ? text : text.Left(tab);
    // Text and shortcut share this rectangle, one aligned left and the other right; MeasureItem
    // reserves the room that keeps them apart.
    RECT r = {rcText.left + 8, rc.top, rc.right - 8, rc.bottom};
    const UINT flags = DT_SINGLELINE | DT_VCENTER | ((lpDIS->itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
    ::DrawTextA(hDC, left, left.GetLength(), &r, flags | DT_LEFT);
    if (tab >= 0) {
        const CString right = text.Mid(tab + 1);
        ::DrawTextA(hDC, right, right.GetLength(), &r, flags | DT_RIGHT);
    }
    ::RestoreDC(hDC, saved);
    ::DeleteObject(hFont);
    return TRUE;
}

// Searches the stored texts for the character behind the first single ampersand, ignoring case.
// The result carries the item's position and tells the system whether to run the item or only to
// select it.
LRESULT BCMenu::FindKeyboardShortcut(UINT nChar, UINT, HMENU hMenu)
{
    if (!IsKitMenu(hMenu))
        return 0;
    char key[2] = {(char)nChar, 0};
    ::CharUpperA(key);
    const int count = ::GetMenuItemCount(hMenu);
    std::vector<int> found;
    int selected = -1;
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA | MIIM_STATE;
        if (!::GetMenuItemInfoA(hMenu, i, TRUE, &info) || !IsKitItem(info.dwItemData))
            continue;
        if (info.fState & MFS_HILITE)
            selected = i;
        const CString& text = reinterpret_cast<const ItemData*>(info.dwItemData)->strText;
        for (int k = 0; k + 1 < text.GetLength(); ++k) {
            if (text[k] != '&')
                continue;
            // A doubled ampersand stands for the character itself and is skipped as a pair: in
            // "Cut && &Paste" the key is P.
            if (text[k + 1] == '&') {
                ++k;
                continue;
            }
            char c[2] = {text[k + 1], 0};
            ::CharUpperA(c);
            if (c[0] == key[0])
                found.push_back(i);
            break;
        }
    }
    if (found.empty())
        return 0;
    if (found.size() == 1)
        return MAKELRESULT(found[0], MNC_EXECUTE);
    // Several items share the key: select the next one after the current.
    for (int i : found)
        if (i > selected)
            return MAKELRESULT(i, MNC_SELECT);
    // No match lies below the highlighted item, so the search wraps round. With matches at 1, 2
    // and 5, item 2 leads to 5, and 5 leads back to 1.
    return MAKELRESULT(found[0], MNC_SELECT);
}
