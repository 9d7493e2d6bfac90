/*
 * Keeps the list of registered classes and uses it to turn class names in an archive back into
 * class records. Static registration objects add and remove entries as libraries load and unload,
 * and Load looks names up through FromName. One mutex guards both the list and the cached longest
 * name. Inheritance checks don't use the registry; they follow the base-class functions from
 * record to record.
 */
#include "RuntimeClass.h"

#include "Archive.h"
#include "ArchiveException.h"
#include "Object.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The process-wide registry. Never destroyed, so libraries may unregister in
// any order while the process ends.
struct Registry
{
    std::mutex lock;
    std::vector<const CRuntimeClass*> classes;
    UINT longestName = 0;
};

Registry& TheRegistry()
{
    // Created on first use, so static registrations work whatever order their files are
    // initialized in.
    static Registry* registry = new Registry;
    return *registry;
}

UINT NameLength(const CRuntimeClass* pClass)
{
    return static_cast<UINT>(std::strlen(pClass->m_lpszClassName));
}

} // namespace

CObject* CRuntimeClass::CreateObject() const
{
    if (!m_pfnCreateObject)
        return nullptr;
    return m_pfnCreateObject();
}

CRuntimeClass* CRuntimeClass::GetBaseClass() const
{
    return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // The walk starts at this class, so a class counts as derived from itself.
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->GetBaseClass())
        if (pClass == pBaseClass)
            return TRUE;
    return FALSE;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = static_cast<WORD>(std::strlen(m_lpszClassName));
    // Load reads in this same order. The cast keeps the low 16 bits, so the VERSIONABLE_SCHEMA bit
    // is not stored: 0x80000003 is written as 3.
    ar << static_cast<WORD>(m_wSchema) << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD nLen = 0;
    ar >> wSchema >> nLen;
    if (pwSchemaNum)
        *pwSchemaNum = wSchema;
    // Checked before allocating, so a damaged length cannot ask for a large buffer. The name's
    // bytes are then left unread.
    if (nLen == 0 || nLen > GetLongestRegisteredName())
        return nullptr;
    std::string name(nLen, '\0');
    ar.ReadExact(&name[0], nLen);
    // FromName compares up to the first null character, so a longer stored name with one inside
    // could match a shorter class name.
    if (name.find('\0') != std::string::npos)
        return nullptr;
    return FromName(name.c_str());
}

void CRuntimeClass::Register(const CRuntimeClass* pClass)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.classes.push_back(pClass);
    registry.longestName = std::max(registry.longestName, NameLength(pClass));
}

void CRuntimeClass::Unregister(const CRuntimeClass* pClass)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // Searches from the back to drop the latest registration, the one FromName would find.
    auto found = std::find(registry.classes.rbegin(), registry.classes.rend(), pClass);
    if (found == registry.classes.rend())
        return;
    // A reverse iterator's base is one element further on, hence the step: in A, B, A the last A
    // is erased.
    registry.classes.erase(std::next(found).base());
    // The removed name may have been the longest, so the maximum is rebuilt.
    registry.longestName = 0;
    for (const CRuntimeClass* pOther : registry.classes)
        registry.longestName = std::max(registry.longestName, NameLength(pOther));
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The latest registration of a name wins.
    for (auto it = registry.classes.rbegin(); it != registry.classes.rend(); ++it)
        if (std::strcmp((*it)->m_lpszClassName, lpszClassName) == 0)
            return const_cast<CRuntimeClass*>(*it);
    return nullptr;
}

UINT CRuntimeClass::GetLongestRegisteredName()
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return registry.longestName;
}
