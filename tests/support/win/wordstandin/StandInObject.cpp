#include "StandInObject.h"

#include "StandInWord.h"

namespace {

long liveObjects = 0;

// Identifies the stand-in's objects among other dispatch interfaces.
const IID IID_StandInObject = {0x6f1c2a7e, 0x3d54, 0x4c1b, {0x9a, 0x11, 0x52, 0x7e, 0x0c, 0x44, 0xd1, 0x93}};

} // namespace

// Starts with one reference, which belongs to whoever receives the object.
StandInObject::StandInObject(Kind kind, Target target, int table, int row, int column)
    : m_kind(kind), m_target(target), m_table(table), m_row(row), m_column(column), m_refs(1)
{
    ++liveObjects;
}

StandInObject::~StandInObject()
{
    --liveObjects;
}

long StandInObject::Live()
{
    return liveObjects;
}

const char* StandInObject::KindName(Kind kind)
{
    // Indexed by Kind, so the order must match the enum; a kind added there needs its name at the
    // same place here.
    static const char* const names[] = {
        "Application", "Documents", "Document", "Selection", "Sections", "Section", "HeadersFooters", "HeaderFooter",
        "PageNumbers", "Range", "Paragraphs", "ParagraphFormat", "PageSetup", "InlineShapes", "InlineShape", "Tables",
        "Table", "Columns", "Rows", "Row", "Cells", "Cell", "Shading", "Borders"};
    return names[kind];
}

// Asks for the private interface id, which other dispatch objects do not know.
StandInObject* StandInObject::FromDispatch(IDispatch* pDispatch)
{
    StandInObject* object = nullptr;
    if (!pDispatch || FAILED(pDispatch->QueryInterface(IID_StandInObject, reinterpret_cast<void**>(&object))))
        return nullptr;
    // Releases the reference from the query at once: the result is borrowed and valid only while
    // the caller's pDispatch keeps the object alive.
    object->Release();
    return object;
}

HRESULT STDMETHODCALLTYPE StandInObject::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    // The private id gets the same pointer as IDispatch, the only base, which lets FromDispatch
    // read it as a StandInObject.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_StandInObject))
    {
        *ppv = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE StandInObject::AddRef()
{
    return static_cast<ULONG>(++m_refs);
}

ULONG STDMETHODCALLTYPE StandInObject::Release()
{
    const long refs = --m_refs;
    if (refs == 0)
        delete this;
    return static_cast<ULONG>(refs);
}

// Reports no type information, so GetTypeInfo has no valid index.
HRESULT STDMETHODCALLTYPE StandInObject::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo)
        *pctinfo = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInObject::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE StandInObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    // Callers use dispatch ids only.
    return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE StandInObject::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags,
                                                DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                                UINT* puArgErr)
{
    return StandInWord::Instance().Invoke(*this, dispIdMember, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}
