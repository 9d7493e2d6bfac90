#pragma once

#include "FenwrightExport.h"

class CZeltSubject;

// Told by a subject's Notify that something happened.
class FENWRIGHT_API CZeltObserver
{
public:
    CZeltObserver();
    CZeltObserver(const CZeltObserver&);
    CZeltObserver& operator=(const CZeltObserver&);
    virtual ~CZeltObserver();

    virtual void Update(CZeltSubject* pSubject) = 0;
};
