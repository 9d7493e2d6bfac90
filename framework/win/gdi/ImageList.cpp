/*
 * Wraps common-controls image lists and maps their handles to wrappers, using a map in the thread
 * state that is created on first use. Both Create overloads end in Attach, which registers the
 * handle; destruction goes through Detach, which unregisters it, and then frees the list.
 */
#include "gdi/ImageList.h"

#include "app/ResourceChain.h"
#include "app/ThreadState.h"
#include "wnd/HandleMap.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

CHandleMap* ImageListMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_pmapHIMAGELIST)
        state->m_pmapHIMAGELIST = new CHandleMap(
            []() -> CObject* { return new CImageList; },
            [](CObject* object, HANDLE handle) { static_cast<CImageList*>(object)->m_hImageList = static_cast<HIMAGELIST>(handle); });
    return state->m_pmapHIMAGELIST;
}

} // namespace

CImageList::CImageList() : m_hImageList(nullptr)
{
}

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(ImageListMap()->FromHandle(hImageList));
}

// A null handle gives FALSE and leaves the wrapper as it was, so a failed creation can be passed
// straight in.
BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (!hImageList)
        return FALSE;
    m_hImageList = hImageList;
    ImageListMap()->SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    // An entry that belongs to another wrapper of the same handle is left alone.
    if (hImageList && ImageListMap()->LookupPermanent(hImageList) == this)
        ImageListMap()->RemoveHandle(hImageList);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    // The common controls are initialised before the list is made.
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&init);
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(nBitmapID), MAKEINTRESOURCEA(2));
    // The image count follows from the bitmap's width: 64 pixels with cx 16 make 4 images.
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of converting them to the
    // display's.
    return Attach(ImageList_LoadImageA(module, MAKEINTRESOURCEA(nBitmapID), cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    return ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    // A null pbmMask becomes a null handle, which means no mask. The result is the index of the
    // first new image, or -1.
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(AfxGetSafeHandle(pbmImage)), static_cast<HBITMAP>(AfxGetSafeHandle(pbmMask)));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(AfxGetSafeHandle(pbmImage)), crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, static_cast<HBITMAP>(AfxGetSafeHandle(pbmImage)), static_cast<HBITMAP>(AfxGetSafeHandle(pbmMask)));
}
