/*
 * Splits the drawing into codes and values and decides when a reading loop must stop. Values read
 * by formatted extraction leave their line end in the stream, which the next ReadCode skips as
 * white space, so they mix freely with ReadValue.
 */
#include "FEMDXFTokenizer.h"

int CFEMDXFTokenizer::ReadCode(std::istream& in)
{
    // A failed extraction also gives 0, the code that starts a record, so callers must check the
    // stream state as well.
    int code = 0;
    in >> code;
    return code;
}

std::string CFEMDXFTokenizer::ReadValue(std::istream& in)
{
    std::string value;
    in.get();
    std::getline(in, value);
    return value;
}

void CFEMDXFTokenizer::SkipValue(std::istream& in)
{
    ReadValue(in);
}

std::string CFEMDXFTokenizer::ReadWord(std::istream& in)
{
    std::string word;
    in >> word;
    return word;
}

double CFEMDXFTokenizer::ReadDouble(std::istream& in)
{
    double value = 0.0;
    in >> value;
    return value;
}

int CFEMDXFTokenizer::ReadInt(std::istream& in)
{
    int value = 0;
    in >> value;
    return value;
}

bool CFEMDXFTokenizer::IsBroken(const std::istream& in)
{
    return in.eof() || in.fail() || in.bad();
}

int CFEMDXFTokenizer::SkipSection(std::istream& in)
{
    for (int count = 0;; ++count)
    {
        const int code = ReadCode(in);
        const std::string value = ReadValue(in);
        if (count > kPairLimit)
            return 1;
        // Tested before the stream state, and fail() ignores a bare end of file, so an ENDSEC on
        // an unterminated last line still succeeds.
        if (code == 0 && value == "ENDSEC")
            return 0;
        // A broken stream would run into the limit.
        if (in.fail())
            return 1;
    }
}

int CFEMDXFTokenizer::AfterPair(const std::istream& in, int& count, bool end)
{
    if (count > kPairLimit)
        return 1;
    ++count;
    // Comes before end is looked at: a loop whose closing pair leaves the stream at its end
    // returns 1, not 0.
    if (IsBroken(in))
        return 1;
    return end ? 0 : -1;
}
