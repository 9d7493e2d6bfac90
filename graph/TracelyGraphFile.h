#pragma once

#include "OrvCore.h"
#include "PlumeriaExport.h"
#include "TracelyBorder.h"

// The graph control's archive: border, subplots, data labels, rectangle, X-axis
// mode, a reserved word and the project name. Reading is checked: every data
// label must point into a subplot and a curve read before it.
class PLUMERIA_API CTracelyGraphFile
{
public:
    CTracelyGraphFile();
    ~CTracelyGraphFile();
    CTracelyGraphFile(const CTracelyGraphFile&) = delete;
    CTracelyGraphFile& operator=(const CTracelyGraphFile&) = delete;

    static void Store(CArchive& ar, CTracelyBorder& border, const CObList& subplots, const CObList& labels,
                      CRect rect, DWORD dwXAxisMode, LONG nReserved, const CString& strProjectName);
    // Raises the archive's exception on a damaged file; nothing is held then.
    void Load(CArchive& ar);
    // Deletes the subplots and labels still held.
    void Clear();
    // The caller takes the subplots and labels; the file forgets them.
    void Release();
    // A border's values copied into another (through its archive form).
    static void CopyBorder(CTracelyBorder& from, CTracelyBorder& to);

    CTracelyBorder m_border;
    CObList m_subplots;
    CObList m_labels;
    CRect m_rect;
    DWORD m_dwXAxisMode;
    LONG m_nReserved;
    CString m_strProjectName;

private:
    void CheckLabels(CArchive& ar) const;
};
