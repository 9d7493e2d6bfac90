/*
 * Ties the host's wait cursor to a scope: construction shows it, destruction hides it.
 */
#pragma once

#include "OrvantaDocHost.h"

// The host's wait cursor while the object lives.
class COrvantaHostWaitCursor
{
public:
    explicit COrvantaHostWaitCursor(IOrvantaDocHost& host) : m_host(host) { m_host.ShowWaitCursor(1); }
    ~COrvantaHostWaitCursor() { m_host.ShowWaitCursor(0); }
    // A copy would hide the cursor a second time on destruction.
    COrvantaHostWaitCursor(const COrvantaHostWaitCursor&) = delete;
    COrvantaHostWaitCursor& operator=(const COrvantaHostWaitCursor&) = delete;

private:
    IOrvantaDocHost& m_host;
};
