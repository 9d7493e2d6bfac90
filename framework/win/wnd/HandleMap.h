#pragma once
#include <unordered_map>
#include <vector>

#include "app/AfxCore.h"

// Map from a system handle to the framework object that wraps it. Permanent
// entries belong to objects that attached themselves; temporary entries are made
// on demand for handles nobody wraps and are deleted at idle time.
class ORVFRAME_API CHandleMap
{
public:
    typedef CObject* (*PFN_CONSTRUCT)();
    typedef void (*PFN_SETHANDLE)(CObject* object, HANDLE handle);

    CHandleMap(PFN_CONSTRUCT construct, PFN_SETHANDLE setHandle);
    ~CHandleMap();

    CObject* FromHandle(HANDLE handle);
    CObject* LookupPermanent(HANDLE handle) const;
    CObject* LookupTemporary(HANDLE handle) const;
    void SetPermanent(HANDLE handle, CObject* object);
    void RemoveHandle(HANDLE handle);
    void DeleteTemp();
    size_t GetTemporaryCount() const { return m_temporary.size(); }

private:
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    PFN_CONSTRUCT m_pfnConstruct;
    PFN_SETHANDLE m_pfnSetHandle;
    std::unordered_map<HANDLE, CObject*> m_permanent;
    std::unordered_map<HANDLE, CObject*> m_temporary;
    std::vector<CObject*> m_released;
};
