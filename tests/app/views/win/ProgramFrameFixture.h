#pragma once
// The program's main frame with its document and field view, made by the document
// template as the program makes them; no results database is read on open.
#include "../../shell/win/ProgramFixture.h"
#include "ViewsWinSupport.h"

class ProgramFrameFixture : public ProgramFixture
{
protected:
    ProgramFrameFixture() { loadResults = 0; }
};
