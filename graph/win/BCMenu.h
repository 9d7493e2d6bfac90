#pragma once

#include "OrvWin.h"
#include "PlumeriaExport.h"

#include <map>
#include <vector>

// A menu whose popup items are drawn by the menu itself: item images taken from
// toolbar resources by command id, own check-mark bitmaps, flat or raised look,
// and the keyboard-shortcut search that owner-drawn items need.
// The top level of a loaded menu stays plain, so the menu serves as a menu bar.
class PLUMERIA_API BCMenu : public CMenu
{
public:
    enum { BCMENU_DRAWMODE_ORIGINAL = 0, BCMENU_DRAWMODE_XP = 1 };
    enum { IMAGE_COLUMN = 24 };

    BCMenu();
    ~BCMenu() override;
    BCMenu(const BCMenu&) = delete;
    BCMenu& operator=(const BCMenu&) = delete;

    static void SetMenuDrawMode(UINT nMode);
    static UINT GetMenuDrawMode();

    // Check-mark images from bitmap resources of the module (unmarked, marked); the menu owns them.
    BOOL LoadCheckBitmaps(HINSTANCE hInst, UINT nUncheckedID, UINT nCheckedID);
    // Loads a menu template and makes every item below the top level owner-drawn.
    BOOL LoadMenuIndirect(const void* lpMenuTemplate);
    BOOL DestroyMenu();
    // Item images from a toolbar resource (RT_TOOLBAR and its bitmap of the same id).
    BOOL LoadToolbar(HINSTANCE hInst, UINT nToolBarID);
    int GetImageIndex(UINT nID) const;
    int GetImageCount() const { return m_nImages; }
    // Text of an item (by position), as the menu draws it.
    static CString GetItemText(HMENU hMenu, UINT nPos);

    // Makes the items of a popup owner-drawn again after commands changed their text.
    static void RefreshItems(HMENU hPopup);

    // Handle a request about a kit item; FALSE when the item is not one.
    static BOOL MeasureItem(LPMEASUREITEMSTRUCT lpMIS);
    static BOOL DrawItem(LPDRAWITEMSTRUCT lpDIS);
    static BOOL IsKitItem(ULONG_PTR itemData);
    // Whether a popup holds items of a kit menu.
    static BOOL IsKitMenu(HMENU hMenu);
    // WM_MENUCHAR result for a kit popup: the item whose shortcut is nChar, or 0.
    static LRESULT FindKeyboardShortcut(UINT nChar, UINT nFlags, HMENU hMenu);

private:
    struct ItemData
    {
        DWORD magic;
        BCMenu* pOwner;
        UINT nID;
        CString strText;
    };

    void MakeOwnerDrawn(HMENU hPopup);
    ItemData* NewItem(UINT nID, const CString& text);
    void FreeItems();
    void DrawImage(HDC hDC, int image, int x, int y, BOOL bDisabled) const;
    static void DrawBitmap(HDC hDC, HBITMAP hBitmap, int x, int y);
    static HFONT MenuFont(BOOL bBold);

    std::vector<ItemData*> m_items;
    std::vector<HMENU> m_popups;
    std::map<UINT, int> m_images;
    HBITMAP m_hImages;
    int m_nImages;
    int m_cxImage;
    int m_cyImage;
    HBITMAP m_hUnchecked;
    HBITMAP m_hChecked;
};
