#pragma once

#include "Exception.h"

// An operation stopped after the user was already told why; handlers show nothing.
class ORVFRAME_API CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
    ~CUserException() override;
};

[[noreturn]] ORVFRAME_API void AfxThrowUserException();
