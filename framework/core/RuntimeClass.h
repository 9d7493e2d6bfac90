#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"

class CObject;
class CArchive;

// Run-time class information of a framework class. One process-wide registry
// (held by OrvFrame) maps the names of serializable classes to their records,
// so an archive can create a class from its stored name in any library.
struct ORVFRAME_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)();      // null: not dynamically creatable
    CRuntimeClass* (*m_pfnGetBaseClass)(); // null only for CObject

    CObject* CreateObject() const;        // null when not creatable
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    CRuntimeClass* GetBaseClass() const;

    // Class record of an archive: schema, name length, name.
    void Store(CArchive& ar) const;
    // Reads a class record and finds the class by name; null when the name is
    // unknown or longer than every registered name. The stored schema goes to
    // *pwSchemaNum.
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);

    // Registry of serializable classes.
    static void Register(const CRuntimeClass* pClass);
    static void Unregister(const CRuntimeClass* pClass);
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    // Length of the longest registered class name.
    static UINT GetLongestRegisteredName();
};

// Enters a class into the registry for the life of the library that holds it.
struct CRuntimeClassRegistration
{
    explicit CRuntimeClassRegistration(const CRuntimeClass* pClass) : m_pClass(pClass)
    {
        CRuntimeClass::Register(pClass);
    }
    ~CRuntimeClassRegistration() { CRuntimeClass::Unregister(m_pClass); }
    CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
    CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;

private:
    const CRuntimeClass* m_pClass;
};

// Archives written with this bit in a class's schema accept any stored schema
// (GetObjectSchema tells which one was read).
#define VERSIONABLE_SCHEMA (0x80000000)

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                   \
public:                                               \
    static const CRuntimeClass class##class_name;     \
    static CRuntimeClass* GetThisClass();             \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                 \
    DECLARE_DYNAMIC(class_name)                       \
    static CObject* CreateObject();

// Reading "ar >> pOb" for a serializable class is the owned-object read:
// a new object of the class (or derived), or null; a back-reference or another
// class raises a CArchiveException. pOb changes only when the read succeeds.
#define DECLARE_SERIAL(class_name)                                                     \
    DECLARE_DYNCREATE(class_name)                                                      \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb)                        \
    {                                                                                  \
        pOb = static_cast<class_name*>(ar.ReadOwnedObject(class_name::GetThisClass(), TRUE)); \
        return ar;                                                                     \
    }

#define ORV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)      \
    const CRuntimeClass class_name::class##class_name = {                             \
        #class_name, static_cast<int>(sizeof(class class_name)), wSchema, pfnNew,     \
        &base_class_name::GetThisClass};                                              \
    CRuntimeClass* class_name::GetThisClass()                                         \
    {                                                                                 \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);            \
    }                                                                                 \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    ORV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)               \
    CObject* class_name::CreateObject() { return new class_name; }     \
    ORV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)         \
    CObject* class_name::CreateObject() { return new class_name; }     \
    ORV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject) \
    static const CRuntimeClassRegistration orvRegistration##class_name(RUNTIME_CLASS(class_name));
