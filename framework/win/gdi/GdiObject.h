#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"
#include "Rect.h"

class CGdiObject;
inline HGDIOBJ AfxGetSafeHandle(const CGdiObject* pObject);

// A GDI object handle owned by its wrapper (deleted with it unless detached).
class ORVFRAME_API CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject();
    ~CGdiObject() override;

    HGDIOBJ m_hObject;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }
    UINT GetObjectType() const { return (UINT)::GetObjectType(m_hObject); }
    BOOL CreateStockObject(int nIndex) { return (m_hObject = ::GetStockObject(nIndex)) != nullptr; }
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
};

// The handle of a GDI object that may be absent: null for a null pointer.
inline HGDIOBJ AfxGetSafeHandle(const CGdiObject* pObject) { return pObject ? pObject->m_hObject : nullptr; }
