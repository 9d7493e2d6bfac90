#pragma once

// What a results-database section writer or reader, or one entry of a section, gives inside
// the library; the values are the documented section codes.
enum class FEMSectionResult
{
    Done = 0,
    NoMemory = 3,
    // a short write or read, or a declared size beyond the end of the file
    ShortTransfer = 4,
    // records that do not fill the declared size exactly (or reach past it)
    SizeMismatch = 5,
    SizeBelowOne = 6,
    // a reference, kind, count or value the reader does not accept
    NotAccepted = 7,
};
