#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"
#include "RuntimeClass.h"

class CArchive;
class CDumpContext;

// Root of the framework's classes: run-time class information, serialization
// and the two diagnostic slots (which do nothing).
class ORVFRAME_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject();
    // Copying copies nothing of the base; derived classes copy their own members.
    CObject(const CObject&);
    CObject& operator=(const CObject&);
};

// Archive of an object pointer: a null tag, a back-reference or class and object.
ORVFRAME_API CArchive& operator<<(CArchive& ar, const CObject* pOb);
// Reads any object, new or already read (a back-reference), or null.
ORVFRAME_API CArchive& operator>>(CArchive& ar, CObject*& pOb);
ORVFRAME_API CArchive& operator>>(CArchive& ar, const CObject*& pOb);

// Classes that use DECLARE_SERIAL need the complete archive.
#include "Archive.h"
