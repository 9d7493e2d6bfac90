/*
 * Throws the exception by pointer from the heap, so the final handler releases it.
 */
#include "UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

CUserException::CUserException() = default;

CUserException::~CUserException() = default;

void AfxThrowUserException()
{
    throw new CUserException;
}
