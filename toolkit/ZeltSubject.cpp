/*
 * Copies nothing, since the class holds no data; derived classes keep the observers.
 */
#include "ZeltSubject.h"

CZeltSubject::CZeltSubject() = default;
CZeltSubject::CZeltSubject(const CZeltSubject&) = default;
CZeltSubject& CZeltSubject::operator=(const CZeltSubject&) = default;
CZeltSubject::~CZeltSubject() = default;
