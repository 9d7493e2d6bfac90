#pragma once
// One object of the stand-in's Word object model: its kind and what it stands
// for (a table, a row, a cell, a shape...). Calls go to the stand-in's state.
#include <oaidl.h>

#include <string>

class StandInObject : public IDispatch
{
public:
    enum Kind
    {
        Application, Documents, Document, Selection, Sections, Section, HeadersFooters, HeaderFooter, PageNumbers,
        Range, Paragraphs, ParagraphFormat, PageSetup, InlineShapes, InlineShape, Tables, Table, Columns, Rows, Row,
        Cells, Cell, Shading, Borders
    };
    // What a range, paragraphs, cells or inline shapes belong to.
    enum Target { inSelection, inHeader, inFooter, inTable, inRow, inCell };

    StandInObject(Kind kind, Target target = inSelection, int table = -1, int row = -1, int column = -1);
    virtual ~StandInObject();

    static const char* KindName(Kind kind);
    // Live objects of the stand-in in this process.
    static long Live();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                     VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    Kind m_kind;
    Target m_target;
    int m_table, m_row, m_column; // counted from 0; a shape's index is in m_table
    // The stand-in object behind an argument, or null for any other.
    static StandInObject* FromDispatch(IDispatch* pDispatch);

private:
    long m_refs;
};
