#pragma once

#include "OrvantaDocData.h"
#include "OrvantaDocDefaultHost.h"

// A document that is its own host: a test double overrides the host calls it records
// and leaves the others to the windowless default.
class HostedDoc : public COrvantaDocData, public COrvantaDocDefaultHost
{
public:
    HostedDoc() : COrvantaDocDefaultHost(static_cast<COrvantaDocData&>(*this)) { SetHost(this); }
};
