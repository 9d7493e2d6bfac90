/*
 * Writes a graph to an archive and reads it back into this object, which owns the subplots and
 * labels until the caller takes them. Store and Load must keep the same field order, since nothing
 * in the stream names a field. After Load, a caller that keeps the objects calls Release;
 * otherwise the destructor deletes them through Clear.
 */
#include "TracelyGraphFile.h"

#include "TracelyDataLabel.h"
#include "TracelySubplot.h"

CTracelyGraphFile::CTracelyGraphFile() : m_dwXAxisMode(0), m_nReserved(0) {}

CTracelyGraphFile::~CTracelyGraphFile() { Clear(); }

void CTracelyGraphFile::Store(CArchive& ar, CTracelyBorder& border, const CObList& subplots, const CObList& labels,
                              CRect rect, DWORD dwXAxisMode, LONG nReserved, const CString& strProjectName)
{
    border.Serialize(ar);
    // Both lists share one form, a count and then the objects; Load reads subplots first, so
    // labels can be checked against them.
    for (const CObList* pList : {&subplots, &labels}) {
        ar.WriteCount((DWORD)pList->GetCount());
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            ar.WriteObject(pList->GetNext(pos));
    }
    const LONG r[4] = {rect.left, rect.top, rect.right, rect.bottom};
    ar.Write(r, sizeof(r));
    ar << dwXAxisMode << nReserved << strProjectName;
}

void CTracelyGraphFile::Load(CArchive& ar)
{
    Clear();
    try {
        m_border.Serialize(ar);
        DWORD n = ar.ReadCount();
        for (DWORD i = 0; i < n; ++i)
            m_subplots.AddTail(ar.ReadOwnedObject(RUNTIME_CLASS(CTracelySubplot), FALSE));
        n = ar.ReadCount();
        for (DWORD i = 0; i < n; ++i)
            m_labels.AddTail(ar.ReadOwnedObject(RUNTIME_CLASS(CTracelyDataLabel), FALSE));
        CheckLabels(ar);
        LONG r[4] = {0, 0, 0, 0};
        ar.ReadExact(r, sizeof(r));
        CTracelyObject::CheckPixels(ar, r, 4);
        m_rect = CRect(r[0], r[1], r[2], r[3]);
        ar >> m_dwXAxisMode >> m_nReserved >> m_strProjectName;
    } catch (...) {
        // Deletes the objects read before the failure, then passes the same exception on.
        Clear();
        throw;
    }
}

void CTracelyGraphFile::CheckLabels(CArchive& ar) const
{
    for (POSITION pos = m_labels.GetHeadPosition(); pos;) {
        const CTracelyDataLabel* pLabel = static_cast<const CTracelyDataLabel*>(m_labels.GetNext(pos));
        CTracelySubplot* pSubplot = pLabel->GetSubplot();
        // The order matters: the subplot is looked up in the list before it is dereferenced for
        // its curves.
        if (!pSubplot || !m_subplots.Find(pSubplot) || !pSubplot->GetDataSeries()->HoldsCurve(pLabel->GetCurve()))
            ar.ThrowArchiveException(CArchiveException::badIndex);
    }
}

void CTracelyGraphFile::Clear()
{
    // Labels go first because they point into the subplots.
    while (!m_labels.IsEmpty())
        delete m_labels.RemoveHead();
    while (!m_subplots.IsEmpty())
        delete m_subplots.RemoveHead();
}

void CTracelyGraphFile::Release()
{
    // RemoveAll drops the pointers without deleting, so a later Clear finds nothing to free.
    m_labels.RemoveAll();
    m_subplots.RemoveAll();
}

void CTracelyGraphFile::CopyBorder(CTracelyBorder& from, CTracelyBorder& to)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        from.Serialize(ar);
        // Closing flushes the archive's buffer into the file before it is rewound and read.
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    to.Serialize(ar);
    ar.Close();
}
