/*
 * Fills a caller's list with a fixed set of pictures, tables, one graph and one text. Two local
 * helpers add and set up the pictures and tables, while the graph and the text are set through the
 * pointer AddItem returns. Nothing is cleared first, so only an empty list ends up with just these
 * items.
 */
#pragma once
// Report templates the report tests write.
#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportTypes.h"

// The template of the coax report: every kind of item the page writes, one
// disabled picture between them.
inline void FillCoaxTemplate(CFEMInterfaceReportItemList& list)
{
    // The cast is unchecked: type must be one for which AddItem makes a picture item, or these
    // writes land in an object of another class.
    auto picture = [&](unsigned type, const char* caption, int options, bool enabled = true) {
        auto* item = static_cast<CFEMInterfaceReportPicture*>(list.AddItem(type, nullptr, 1));
        item->m_strCaption = caption;
        item->m_nWidth = 240;
        item->m_nHeight = 180;
        item->m_nOptions = options;
        item->Enable(enabled ? 1 : 0);
    };
    // Enable is not called here, so a table keeps the state AddItem gave it.
    auto table = [&](unsigned type, const char* caption, int columns) {
        auto* item = static_cast<CFEMInterfaceReportTable*>(list.AddItem(type, nullptr, 1));
        item->m_strCaption = caption;
        item->m_nColumns = columns;
    };
    picture(REPORT_PICTURE_MATERIALS, "Materials of the line", 0);
    table(REPORT_TABLE_MATERIALS, "Materials", 0);
    auto* graph = static_cast<CFEMInterfaceReportGraph2D*>(list.AddItem(REPORT_GRAPH_2D, nullptr, 1));
    graph->m_strCaption = "Potential";
    graph->m_nWidth = 200;
    graph->m_nHeight = 200;
    // Bound by reference so that the settings below reach the graph item itself; a copy would
    // leave it unchanged.
    CFEMInterfacePlotPropertyData& plots = graph->m_PlotPropertyData;
    // Contour lines over the colour map, without filled bands.
    plots.m_ContourPlotData.m_nShow = 1;
    plots.m_ContourPlotData.m_nShow2 = 0;
    plots.m_ContourPlotData.m_nShow3 = 0;
    plots.m_ContourPlotData.m_nQuantity = 0;
    plots.m_ContourPlotData.m_Levels = {20, 40, 60, 80};
    plots.m_SurfacePlotData.m_nShow = 1;
    plots.m_SurfacePlotData.m_nShow2 = 0;
    plots.m_SurfacePlotData.m_nQuantity = 0;
    plots.m_FieldLinesData.m_nShow = 0;
    // The false argument reaches Enable as 0; the distinct caption shows up if the item is written
    // after all.
    picture(REPORT_PICTURE_FIELD, "Never written", 0, false);
    picture(REPORT_PICTURE_MESH, "Mesh", 8);
    // The tags are stored as part of the string, with no escaping here.
    static_cast<CFEMInterfaceReportText*>(list.AddItem(REPORT_ITEM_TEXT, nullptr, 1))->m_strText =
        "The line is <b>solved</b>.";
    table(REPORT_TABLE_SUBDOMAINS, "Subdomains", 15);
    table(REPORT_TABLE_BOUNDARIES, "Boundaries", 7);
    picture(REPORT_PICTURE_POTENTIALS, "Potentials", 1);
}
