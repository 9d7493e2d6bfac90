/*
 * Builds the whole drawing as text in memory and only then writes it to disk. The extents of the
 * model's nodes go into the header, each line or arc segment becomes one entity, and the footer
 * closes the section the header opened. WriteText puts the result in place through CSaveFile, so a
 * failed write does not leave a half-written drawing under the path.
 */
#include "FEMDXFWriter.h"

#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "File.h"
#include "FileException.h"
#include "NumberFormat.h"
#include "SaveFile.h"

#include <algorithm>

namespace
{
std::string F(double value)
{
    return static_cast<LPCTSTR>(CNumberFormat::Format(value, 'f', 6));
}

// Seventeen significant digits are enough to tell any two doubles apart, so 20 keep the end points
// of lines exact and touching segments meet in the same coordinates.
std::string G(double value)
{
    return static_cast<LPCTSTR>(CNumberFormat::Format(value, 'g', 20));
}

void Lines(std::string& text, std::initializer_list<std::string> lines)
{
    for (const std::string& line : lines)
    {
        text += line;
        text += '\n';
    }
}

} // namespace

CFEMDXFWriter::CFEMDXFWriter() {}

CFEMDXFWriter::~CFEMDXFWriter() {}

int CFEMDXFWriter::WriteDXF(CString path, DXFACADVersion version, CFEMInputData* model)
{
    switch (version)
    {
    case DXFACAD12: return WriteACAD12DXF(path, model);
    case DXFACAD14: return WriteACAD14DXF(path, model);
    case DXFACAD2000: return WriteACAD2000DXF(path, model);
    default: return 0;
    }
}

int CFEMDXFWriter::WriteACAD14DXF(CString path, CFEMInputData* model)
{
    return WriteACAD12DXF(path, model);
}

int CFEMDXFWriter::WriteACAD2000DXF(CString path, CFEMInputData* model)
{
    return WriteACAD12DXF(path, model);
}

std::string CFEMDXFWriter::GetHeader(double minX, double minY, double maxX, double maxY)
{
    // The drawing limits get a margin of 5 % of the extent on each side: x from 0 to 10 gives dx =
    // 0.5 and limits from -0.5 to 10.5. The extents themselves stay without it.
    const double dx = (maxX - minX) * 0.05, dy = (maxY - minY) * 0.05;
    std::string text;
    Lines(text, {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "    9", "$ANGBASE", "   50",
                 "0.000000", "    9", "$ANGDIR", "   70", "0", "    9", "$AUNITS", "   70", "0"});
    Lines(text, {"  9", "$EXTMIN", " 10", F(minX), " 20", F(minY), " 30", "0.0"});
    Lines(text, {"  9", "$EXTMAX", " 10", F(maxX), " 20", F(maxY), " 30", "0.0"});
    Lines(text, {"  9", "$LIMMIN", " 10", F(minX - dx), " 20", F(minY - dy)});
    Lines(text, {"  9", "$LIMMAX", " 10", F(maxX + dx), " 20", F(maxY + dy)});
    Lines(text, {"  9", "$VIEWCTR", " 10", F((maxX + minX) * 0.5), " 20", F((maxY + minY) * 0.5)});
    // ENTITIES is left open on purpose: the texts of GetLine and GetArc must follow directly, and
    // GetFooter supplies its ENDSEC.
    Lines(text, {"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
    return text;
}

std::string CFEMDXFWriter::GetFooter()
{
    std::string text;
    Lines(text, {"  0", "ENDSEC", "  0", "EOF"});
    return text;
}

std::string CFEMDXFWriter::GetLine(const std::string& x1, const std::string& y1, const std::string& x2,
                                   const std::string& y2)
{
    std::string text;
    Lines(text, {"  0", "LINE", "  8", "0", " 10", x1, " 20", y1, " 30", "0.0", " 11", x2, " 21", y2, " 31", "0.0"});
    return text;
}

std::string CFEMDXFWriter::GetArc(double cx, double cy, double radius, double startDeg, double endDeg)
{
    std::string text;
    Lines(text, {"  0", "ARC", "  8", "0", " 10", F(cx), " 20", F(cy), " 30", "0.0", " 40", F(radius), " 50",
                 F(startDeg), " 51", F(endDeg)});
    return text;
}

int CFEMDXFWriter::WriteACAD12DXF(CString path, CFEMInputData* model)
{
    if (model == nullptr || model->NodeList.empty() || model->SegmentList.empty())
        return 2;
    // Lets the first non-null node set all four bounds. Starting from the zeros instead would pull
    // the origin into the extents: nodes with x from 5 to 8 would give a minimum of 0.
    bool first = true;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (const CFEMNodeHelper* node : model->NodeList)
    {
        if (node == nullptr)
            continue;
        minX = first ? node->X : std::min(minX, node->X);
        maxX = first ? node->X : std::max(maxX, node->X);
        minY = first ? node->Y : std::min(minY, node->Y);
        maxY = first ? node->Y : std::max(maxY, node->Y);
        first = false;
    }
    std::string text = GetHeader(minX, minY, maxX, maxY);
    for (CFEMSegment* segment : model->SegmentList)
    {
        // A segment without both end points is left out, and the rest of the model is still
        // written.
        if (segment == nullptr || segment->GetStartPoint() == nullptr || segment->GetEndPoint() == nullptr)
            continue;
        // Type 1 is written as LINE and type 2 as ARC; a segment of another type adds nothing to
        // the text.
        if (segment->GetType() == 1)
        {
            const CFEMNodeHelper* s = segment->GetStartPoint();
            const CFEMNodeHelper* e = segment->GetEndPoint();
            text += GetLine(G(s->X), G(s->Y), G(e->X), G(e->Y));
        }
        else if (segment->GetType() == 2)
        {
            // The cast is unchecked and relies on type 2 being reported only by CFEMSegmentArc
            // objects.
            const CFEMSegmentArc* arc = static_cast<const CFEMSegmentArc*>(segment);
            text += GetArc(arc->GetCenterPointX(), arc->GetCenterPointY(), arc->GetRadius(), arc->GetStartAngleDeg(),
                           arc->GetEndAngleDeg());
        }
    }
    text += GetFooter();
    return WriteText(path, text);
}

int CFEMDXFWriter::WriteText(const CString& path, const std::string& text)
{
    CSaveFile file;
    // An empty path returns before Create is tried, with the same result as a file that cannot be
    // created.
    if (path.IsEmpty() || !file.Create(path))
        return 1;
    try
    {
        file.Write(text.data(), static_cast<UINT>(text.size()));
    }
    catch (CException*)
    {
        // The old file stays as it was; the caller gets the write error.
        file.Discard();
        // Rethrows the same exception object, so a write error reaches the caller as a CException
        // pointer and not as a return value. Whoever finally catches it has to delete it.
        throw;
    }
    // The new file takes the path's place only here; a failed commit is reported as 1, like a
    // failed Create.
    return file.CommitNoThrow() ? 0 : 1;
}
