/*
 * Finds or makes the framework object for a system handle. FromHandle tries the permanent table,
 * then the temporary one, and only then constructs a wrapper. The map owns just the objects it
 * constructed: RemoveHandle moves such a wrapper to m_released, and DeleteTemp deletes both
 * groups, so a temporary pointer lasts no longer than the next DeleteTemp.
 */
#include "wnd/HandleMap.h"

#include <vector>

CHandleMap::CHandleMap(PFN_CONSTRUCT construct, PFN_SETHANDLE setHandle)
    : m_pfnConstruct(construct), m_pfnSetHandle(setHandle)
{
}

CHandleMap::~CHandleMap()
{
    // Permanent objects are left alone, as they belong to whoever attached them.
    DeleteTemp();
}

CObject* CHandleMap::FromHandle(HANDLE handle)
{
    if (!handle)
        return nullptr;
    if (CObject* object = LookupPermanent(handle))
        return object;
    if (CObject* object = LookupTemporary(handle))
        return object;
    CObject* object = m_pfnConstruct();
    m_pfnSetHandle(object, handle);
    m_temporary[handle] = object;
    return object;
}

CObject* CHandleMap::LookupPermanent(HANDLE handle) const
{
    auto found = m_permanent.find(handle);
    return found == m_permanent.end() ? nullptr : found->second;
}

CObject* CHandleMap::LookupTemporary(HANDLE handle) const
{
    auto found = m_temporary.find(handle);
    return found == m_temporary.end() ? nullptr : found->second;
}

void CHandleMap::SetPermanent(HANDLE handle, CObject* object)
{
    // A temporary wrapper for the same handle stays, but FromHandle now finds the permanent object
    // first.
    m_permanent[handle] = object;
}

void CHandleMap::RemoveHandle(HANDLE handle)
{
    m_permanent.erase(handle);
    auto found = m_temporary.find(handle);
    if (found != m_temporary.end())
    {
        // The wrapper stays alive until the next clean-up but forgets the handle.
        m_pfnSetHandle(found->second, nullptr);
        m_released.push_back(found->second);
        m_temporary.erase(found);
    }
}

void CHandleMap::DeleteTemp()
{
    // A destructor may look into the map again: take the objects out first.
    std::vector<CObject*> objects;
    objects.reserve(m_temporary.size());
    for (auto& entry : m_temporary)
        objects.push_back(entry.second);
    m_temporary.clear();
    objects.insert(objects.end(), m_released.begin(), m_released.end());
    m_released.clear();
    for (CObject* object : objects)
    {
        // Cleared first, so that the destructor finds no handle to act on.
        m_pfnSetHandle(object, nullptr);
        delete object;
    }
}
