/*
 * Holds the defaulted special members; the class has no data to copy.
 */
#include "ZeltObserver.h"

CZeltObserver::CZeltObserver() = default;
CZeltObserver::CZeltObserver(const CZeltObserver&) = default;
CZeltObserver& CZeltObserver::operator=(const CZeltObserver&) = default;
CZeltObserver::~CZeltObserver() = default;
