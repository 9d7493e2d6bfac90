/*
 * Ties GDI handles to wrapper objects through a handle map kept in the thread state and built on
 * first use. Attach registers a wrapper as permanent, FromHandle asks the map for a handle's
 * wrapper, and the destructor deletes what is still attached.
 */
#include "gdi/GdiObject.h"

#include "app/ThreadState.h"
#include "gdi/Bitmap.h"
#include "gdi/Brush.h"
#include "gdi/Font.h"
#include "gdi/Palette.h"
#include "gdi/Pen.h"
#include "gdi/Rgn.h"
#include "wnd/HandleMap.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

CHandleMap* ObjectMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_pmapHGDIOBJ)
        state->m_pmapHGDIOBJ = new CHandleMap(
            []() -> CObject* { return new CGdiObject; },
            [](CObject* object, HANDLE handle) { static_cast<CGdiObject*>(object)->m_hObject = static_cast<HGDIOBJ>(handle); });
    return state->m_pmapHGDIOBJ;
}

} // namespace

CGdiObject::CGdiObject() : m_hObject(nullptr)
{
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return static_cast<CGdiObject*>(ObjectMap()->FromHandle(hObject));
}

void PASCAL CGdiObject::DeleteTempMap()
{
    ObjectMap()->DeleteTemp();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    m_hObject = hObject;
    ObjectMap()->SetPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    // The entry is removed only if it names this wrapper; a stock object, for one, is stored
    // without being registered.
    if (hObject && ObjectMap()->LookupPermanent(hObject) == this)
        ObjectMap()->RemoveHandle(hObject);
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs first, so the map forgets the handle before GDI can reuse its value.
    return ::DeleteObject(Detach());
}
