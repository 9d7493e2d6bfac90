/*
 * Turns a solved field into potential samples beside groups of boundaries. For each segment, Build
 * gathers the nodes of the listed boundaries into one bounding box, widens it slightly and hands
 * up to four corners to Probe. Probe records the sample points, reads both potentials from the
 * task and lets the corner work out its safety margin. Distances given in millimetres are
 * converted to model units through the task's length coefficient, which must be positive.
 */
#include "FEMWedgeBuilder.h"

#include "FEMBoundary.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMTaskES.h"
#include "FEMWedgeData.h"

#include <vector>

CFEMWedgeBuilder::CFEMWedgeBuilder(CFEMTaskES* task) : m_Task(task) {}

void CFEMWedgeBuilder::Probe(CFEMWedgeSegmentCornerData& corner, double x, double y1, double y2,
                             int type)
{
    const double Lc = m_Task->m_Units ? m_Task->m_Units->GetLengthUnitsCoef() : 1.0;
    const double Vc = m_Task->m_Units ? m_Task->m_Units->GetVoltageUnitsCoef() : 1.0;
    corner.m_LinePosition = x;
    corner.m_FirstPosition = y1;
    corner.m_SecondPosition = y2;
    double u1 = 0.0, u2 = 0.0;
    // Both samples must succeed. Otherwise the corner has its new positions but keeps its previous
    // potentials, and no margin is calculated.
    if (m_Task->GetPotential(x, y1, u1) && m_Task->GetPotential(x, y2, u2))
    {
        corner.m_FirstPotential = u1 * Vc * 0.001;
        corner.m_SecondPotential = u2 * Vc * 0.001;
        corner.CalculateSafetyMargin(type, Lc);
    }
}

void CFEMWedgeBuilder::Build(CFEMWedgeData* data)
{
    if (!data || !m_Task || !m_Task->m_Solution || !m_Task->m_FieldAbs ||
        m_Task->m_UnknownCount <= 0)
        return;
    const double Lc = m_Task->m_Units ? m_Task->m_Units->GetLengthUnitsCoef() : 1.0;
    if (Lc <= 0.0)
        return;
    // One millimetre in model units: with Lc = 0.001 this is 1, with Lc = 1 it is 0.001.
    const double mm = 0.001 / Lc;
    for (CFEMWedgeSegmentData& segment : data->m_Segments)
    {
        bool box = false;
        double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
        for (int number : segment.m_Boundaries)
            for (CFEMBoundary* boundary : m_Task->m_Boundaries)
            {
                if (!boundary || boundary->GetNumber() != number || !boundary->GetSegment())
                    continue;
                std::vector<CFEMNodeHelper*> nodes;
                boundary->GetSegment()->GetNodes(&nodes);
                for (CFEMNodeHelper* node : nodes)
                {
                    if (!node)
                        continue;
                    // The first node seeds the box, so the zero starting values do not pull the
                    // origin into it.
                    if (!box)
                    {
                        xmin = xmax = node->X;
                        ymin = ymax = node->Y;
                        box = true;
                    }
                    xmin = node->X < xmin ? node->X : xmin;
                    xmax = node->X > xmax ? node->X : xmax;
                    ymin = node->Y < ymin ? node->Y : ymin;
                    ymax = node->Y > ymax ? node->Y : ymax;
                }
            }
        // A group without a boundary has nothing to probe around.
        if (!box)
            continue;
        // Moves the samples just off the outline, even at a side distance of zero. With Lc = 0.001
        // the margin is 0.001 model units.
        const double margin = 1e-6 / Lc;
        xmin -= margin;
        ymin -= margin;
        xmax += margin;
        ymax += margin;
        if (segment.m_FirstSide)
        {
            double x = xmin - segment.m_FirstDistance * mm;
            Probe(segment.m_Corner1, x, ymax, ymax + mm, data->m_WedgeType);
            Probe(segment.m_Corner2, x, ymin, ymin - mm, data->m_WedgeType);
        }
        if (segment.m_SecondSide)
        {
            double x = xmax + segment.m_SecondDistance * mm;
            Probe(segment.m_Corner3, x, ymax, ymax + mm, data->m_WedgeType);
            Probe(segment.m_Corner4, x, ymin, ymin - mm, data->m_WedgeType);
        }
    }
}
