#pragma once

#include "LanguageLibrary.h"

// Pellwick's English language library as its resource module while it lives, as the
// program chains it: the editor's texts, pages and sheets.
class PellwickEnglish : public harness::LanguageLibrary
{
public:
    PellwickEnglish() : harness::LanguageLibrary("PellwickResENG.dll", "Pellwick.dll") {}
};
