#pragma once

#include "LinnetExport.h"

#include <istream>
#include <string>

// Group pairs of an ASCII drawing: a code line and a value line.
class LINNET_API CFEMDXFTokenizer
{
public:
    // Every reading loop stops as failed on its 50,002nd pair.
    static const int kPairLimit = 50000;

    // The group code by formatted extraction (blanks and line ends before it are skipped).
    static int ReadCode(std::istream& in);
    // Skips the one character after the code and returns the rest of the line.
    static std::string ReadValue(std::istream& in);
    // Skips the value of a pair that is not handled.
    static void SkipValue(std::istream& in);
    // One blank-delimited word.
    static std::string ReadWord(std::istream& in);
    static double ReadDouble(std::istream& in);
    static int ReadInt(std::istream& in);
    // The checks after every pair of a loop: the pair limit, the stream state, then the loop's end.
    // -1 goes on, 0 the loop ended, 1 it failed. count is the number of pairs before this one.
    static int AfterPair(const std::istream& in, int& count, bool end);
    // Reads pairs up to a code 0 with the value ENDSEC (0); 1 at the pair limit. The stream state is not
    // tested, so a broken stream runs into the limit.
    static int SkipSection(std::istream& in);
    // Stream at its end or failed.
    static bool IsBroken(const std::istream& in);
};
