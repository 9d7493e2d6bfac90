/*
 * Turns the group pairs of one LINE into two end points and hands them on as a model segment or an
 * editor line. Read goes through the base class's ReadPairs, while ReadPair supplies the stored
 * coordinates. Both conversions add the offset as they go, so the points stay as read, and they
 * use only x and y.
 */
#include "FEMDXFLine.h"

#include "FEMDXFTokenizer.h"

CFEMDXFLine::CFEMDXFLine(std::istream* stream) : CFEMDXFEntity(stream, 1) {}

CFEMDXFLine::~CFEMDXFLine() {}

int CFEMDXFLine::Read()
{
    return ReadPairs();
}

bool CFEMDXFLine::ReadPair(int code)
{
    double* target = nullptr;
    switch (code)
    {
    case 10: target = &m_StartPoint.x; break;
    case 20: target = &m_StartPoint.y; break;
    case 30: target = &m_StartPoint.z; break;
    case 11: target = &m_EndPoint.x; break;
    case 21: target = &m_EndPoint.y; break;
    case 31: target = &m_EndPoint.z; break;
    // An unhandled code returns before anything is extracted, so its value is still in the stream.
    default: return false;
    }
    *target = CFEMDXFTokenizer::ReadDouble(*m_pStream);
    return true;
}

int CFEMDXFLine::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    // The test runs on the shifted coordinates and before AddNode, so a rejected line leaves no
    // nodes behind in the model.
    if (model == nullptr || !IsLine(m_StartPoint.x + offset.x, m_StartPoint.y + offset.y, m_EndPoint.x + offset.x,
                                    m_EndPoint.y + offset.y))
        return 0;
    CFEMNodeHelper* start = AddNode(model, m_StartPoint.x + offset.x, m_StartPoint.y + offset.y);
    CFEMNodeHelper* end = AddNode(model, m_EndPoint.x + offset.x, m_EndPoint.y + offset.y);
    AddLine(model, start, end);
    return 0;
}

int CFEMDXFLine::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    if (list == nullptr)
        return 0;
    AddGeometryLine(list, m_StartPoint.x + offset.x, m_StartPoint.y + offset.y, m_EndPoint.x + offset.x,
                    m_EndPoint.y + offset.y);
    return 0;
}

bool CFEMDXFLine::IsWithinBounds() const
{
    return IsUsable(m_StartPoint) && IsUsable(m_EndPoint);
}
