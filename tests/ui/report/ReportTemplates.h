#pragma once

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportGraphLP.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportMITable.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportSVPicture.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportSVTable.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportWITable.h"

#include "../model/ArchiveBytes.h"

#include <algorithm>
#include <string>

// Texts of the report editor's string ids: "T" and the number.
class ReportTexts
{
public:
    ReportTexts() : m_previous(CString::GetStringProvider()) { CString::SetStringProvider(&Text); }
    ~ReportTexts() { CString::SetStringProvider(m_previous); }
    ReportTexts(const ReportTexts&) = delete;
    ReportTexts& operator=(const ReportTexts&) = delete;

    static CString Of(UINT nID) { return CString(("T" + std::to_string(nID)).c_str()); }

private:
    static BOOL Text(UINT nID, CString& rString)
    {
        if (nID < 62359 || nID > 62439)
            return FALSE;
        rString = Of(nID);
        return TRUE;
    }
    CString::StringProvider m_previous;
};

inline Bytes StoreList(CFEMInterfaceReportItemList& list)
{
    return StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
}

// The cause of the archive exception that reading raises; -1 when none.
inline int LoadList(const Bytes& bytes, CFEMInterfaceReportItemList& list)
{
    return LoadCause(bytes, [&](CArchive& ar) { list.Serialize(ar); });
}

// A template with an item of every class and every type code, each field set
// away from its default.
inline void FillEveryClass(CFEMInterfaceReportItemList& list)
{
    list.SetReportFileName("Every.html");
    const unsigned codes[] = {17, 18, 20, 24, 273, 4097, 4098, 4100, 65536};
    int n = 0;
    for (unsigned code : codes)
    {
        CFEMInterfaceReportItem* item = list.AddItem(code, nullptr, 1);
        ++n;
        if (auto* picture = dynamic_cast<CFEMInterfaceReportPicture*>(item))
        {
            picture->m_strCaption.Format("Picture %d", n);
            picture->m_nWidth = 100 + n;
            picture->m_nHeight = 200 + n;
            picture->m_nAreaMode = 1;
            picture->m_dX1 = -0.5 * n;
            picture->m_dY1 = 0.25;
            picture->m_dX2 = 3.5;
            picture->m_dY2 = 1e-3 * n;
            picture->m_nOptions = n;
        }
        else if (auto* graph = dynamic_cast<CFEMInterfaceReportGraph2D*>(item))
        {
            graph->m_PlotPropertyData.m_ContourPlotData.m_nShow = 1;
            graph->m_PlotPropertyData.m_ContourPlotData.m_nQuantity = 3;
            graph->m_PlotPropertyData.m_FieldLinesData.m_nShow = 1;
            graph->m_PlotPropertyData.m_FieldLinesData.m_BoundLabels.push_back("Electrode");
            graph->m_PlotPropertyData.m_LinePlotData.m_Segments.push_back(
                CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(0, 0), CFEMInterfaceLinePlotNode(1, 2)));
            graph->OnChangePlotData();
        }
        else if (auto* table = dynamic_cast<CFEMInterfaceReportTable*>(item))
        {
            table->m_strCaption.Format("Table %d", n);
            table->m_nColumns ^= 5;
        }
        else if (auto* text = dynamic_cast<CFEMInterfaceReportText*>(item))
        {
            text->m_strText = "A paragraph\r\nof two lines";
        }
        if (n == 2)
            item->Enable(0);
    }
    auto* mi = static_cast<CFEMInterfaceReportMIResults*>(list.AddItem(0x100000, nullptr, 1));
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines.resize(2);
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines[0].SetBoundLabel("Left");
    mi->m_FieldLinesCompData.m_MainData.m_FieldLines[1].SetBoundLabel("Right");
    mi->m_GlobalUnitsData.m_nLengthUnits = 2;
    mi->m_strCaption = "Insulation";
    mi->m_nOptions = 0;
    mi->AddPictures();
    mi->AddItem(0x101000, nullptr, 1);
    static_cast<CFEMInterfaceReportText*>(mi->AddItem(65536, nullptr, 0))->m_strText = "Before";

    auto* wi = static_cast<CFEMInterfaceReportWIResults*>(list.AddItem(0x200000, nullptr, 1));
    wi->m_WedgeCompData.m_MainData.m_Wedges.resize(1);
    wi->m_WedgeCompData.m_MainData.m_Wedges[0].SetBoundLabel("Wedge");
    wi->m_WedgeCompData.m_AdvancedData.m_nOptions = 3;
    wi->AddPictures();
    wi->AddItem(0x201000, nullptr, 1);
    wi->Enable(0);

    auto* sv = static_cast<CFEMInterfaceReportSVResults*>(list.AddItem(0x400000, nullptr, 1));
    sv->m_StressedVolumeCompData.m_MainData.m_StressedVolumes.resize(1);
    sv->m_StressedVolumeCompData.m_MainData.m_StressedVolumes[0].SetBoundLabel("Volume");
    sv->AddPictures();
    POSITION pos = sv->GetHeadPosition();
    auto* svPicture = static_cast<CFEMInterfaceReportSVPicture*>(sv->GetNext(pos));
    svPicture->m_BoundNames.AddTail("Second");
    sv->AddItem(0x401000, nullptr, 1);
}

// The stored template of FillEveryClass; with bLinePlot its plot figure is
// turned into a line-plot figure (the two class names have the same length),
// which no group creates but templates may hold.
inline Bytes EveryClassBytes(bool bLinePlot)
{
    CFEMInterfaceReportItemList list;
    FillEveryClass(list);
    Bytes bytes = StoreList(list);
    if (!bLinePlot)
        return bytes;
    const std::string from = "CFEMInterfaceReportGraph2D";
    const std::string to = "CFEMInterfaceReportGraphLP";
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (at == bytes.end())
        return bytes;
    std::copy(to.begin(), to.end(), at);
    at += static_cast<std::ptrdiff_t>(to.size());
    *at = 0x12;   // the type code 0x111 becomes 0x112
    return bytes;
}
