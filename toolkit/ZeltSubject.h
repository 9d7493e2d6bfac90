#pragma once

#include "FenwrightExport.h"

class CZeltObserver;

// Keeps observers and calls their Update with itself on Notify; how many and what
// they may read is the derived class's business.
class FENWRIGHT_API CZeltSubject
{
public:
    CZeltSubject();
    CZeltSubject(const CZeltSubject&);
    CZeltSubject& operator=(const CZeltSubject&);
    virtual ~CZeltSubject();

    virtual void Attach(CZeltObserver* pObserver) = 0;
    virtual void Detach(CZeltObserver* pObserver) = 0;
    virtual void Notify() = 0;
};
