/*
 * Collects the vertices of a POLYLINE into the vectors inherited from the lightweight polyline,
 * whose conversions then work on them unchanged. One loop reads the polyline's own pairs and those
 * of its VERTEX records, told apart by whether a vertex exists yet.
 */
#include "FEMDXFPolyline.h"

#include "FEMDXFTokenizer.h"

CFEMDXFPolyline::CFEMDXFPolyline(std::istream* stream) : CFEMDXFLWPolyline(stream) {}

CFEMDXFPolyline::~CFEMDXFPolyline() {}

int CFEMDXFPolyline::Read()
{
    if (m_pStream == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    CFEMDXFPoint last;
    int count = 0;
    for (;;)
    {
        const int code = CFEMDXFTokenizer::ReadCode(in);
        bool end = false;
        switch (code)
        {
        case 0:
        {
            const std::string name = CFEMDXFTokenizer::ReadWord(in);
            if (name == "VERTEX")
            {
                // The new vertex starts from the coordinates read last, so one that omits an axis
                // inherits it: after (2, 3), a VERTEX with only code 10 = 5 becomes (5, 3). A
                // bulge is pushed with it to keep both vectors equally long.
                m_Vertices.push_back(last);
                m_Bulges.push_back(0.0);
            }
            else if (name == "SEQEND")
            {
                CFEMDXFTokenizer::ReadCode(in);
                end = true;
            }
            break;
        }
        case 10:
        case 20:
        case 30:
        {
            const double value = CFEMDXFTokenizer::ReadDouble(in);
            double CFEMDXFPoint::*axis = code == 10 ? &CFEMDXFPoint::x : code == 20 ? &CFEMDXFPoint::y : &CFEMDXFPoint::z;
            last.*axis = value;
            if (!m_Vertices.empty())
                m_Vertices.back().*axis = value;
            break;
        }
        case 42:
        {
            const double bulge = CFEMDXFTokenizer::ReadDouble(in);
            if (!m_Bulges.empty())
                m_Bulges.back() = bulge;
            break;
        }
        case 70:
        {
            const int flags = CFEMDXFTokenizer::ReadInt(in);
            // Only a 70 before the first VERTEX sets closure; later ones belong to vertices. Bit 1
            // decides: flags 9 close the polyline, flags 8 do not.
            if (m_Vertices.empty())
                m_bClosed = (flags & 1) ? 1 : 0;
            break;
        }
        default:
            CFEMDXFTokenizer::SkipValue(in);
            break;
        }
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}
