/*
 * Picks four variables out of the header and reads past the rest. Read looks for code 9, whose
 * value names a variable, and then takes the pairs after it. ReadPoint may read one code too many,
 * because z is optional; it hands that code back through pending and the loop uses it in place of
 * a fresh one.
 */
#include "FEMDXFHeaderSection.h"

#include "FEMDXFTokenizer.h"

CFEMDXFHeaderSection::CFEMDXFHeaderSection(std::istream* stream) : m_pStream(stream), m_nAngDir(0) {}

CFEMDXFHeaderSection::~CFEMDXFHeaderSection() {}

void CFEMDXFHeaderSection::ReadPoint(CFEMDXFPoint& point, bool& pending, int& pendingCode)
{
    std::istream& in = *m_pStream;
    CFEMDXFTokenizer::ReadCode(in);
    point.x = CFEMDXFTokenizer::ReadDouble(in);
    CFEMDXFTokenizer::ReadCode(in);
    point.y = CFEMDXFTokenizer::ReadDouble(in);
    const int code = CFEMDXFTokenizer::ReadCode(in);
    if (code == 30)
        point.z = CFEMDXFTokenizer::ReadDouble(in);
    else
    {
        // When $EXTMIN has only x and y, the 9 that opens the next variable is kept here, and the
        // loop then reads the name as its value.
        pending = true;
        pendingCode = code;
    }
}

int CFEMDXFHeaderSection::Read()
{
    if (m_pStream == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    int count = 0;
    bool pending = false;
    int pendingCode = 0;
    for (;;)
    {
        const int code = pending ? pendingCode : CFEMDXFTokenizer::ReadCode(in);
        // Cleared before the value is handled, since ReadPoint may set it again for the next
        // round.
        pending = false;
        const std::string value = CFEMDXFTokenizer::ReadValue(in);
        bool end = false;
        if (code == 9)
        {
            if (value == "$ACADVER")
            {
                CFEMDXFTokenizer::ReadCode(in);
                m_strACADVer = CFEMDXFTokenizer::ReadWord(in);
            }
            else if (value == "$ANGDIR")
            {
                CFEMDXFTokenizer::ReadCode(in);
                m_nAngDir = CFEMDXFTokenizer::ReadInt(in);
            }
            else if (value == "$EXTMIN")
                ReadPoint(m_ExtMin, pending, pendingCode);
            else if (value == "$EXTMAX")
                ReadPoint(m_ExtMax, pending, pendingCode);
        }
        else if (code == 0 && value == "ENDSEC")
            end = true;
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}
