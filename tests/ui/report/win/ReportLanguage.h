#pragma once
// Pellwick's English language library as the resource module of a test.
#include "LanguageLibraryTest.h"

class ReportLanguage : public harness::LanguageLibraryTest
{
};
