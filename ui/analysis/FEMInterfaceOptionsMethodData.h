#pragma once

#include "PellwickExport.h"

#include "OrvTypes.h"

// The parameter block of one insulation-strength method, stored field by field
// as raw little-endian bytes.
class PELLWICK_API CFEMInterfaceOptionsMethodData
{
public:
    CFEMInterfaceOptionsMethodData();
    CFEMInterfaceOptionsMethodData(const CFEMInterfaceOptionsMethodData& other);
    CFEMInterfaceOptionsMethodData& operator=(const CFEMInterfaceOptionsMethodData& other);
    virtual ~CFEMInterfaceOptionsMethodData();

    virtual void SetDefaults() = 0;
    // Writes (reads) the block at the cursor and advances it; 1 on success, 0 when the
    // block does not fit before pEnd (nothing is then written or read).
    virtual int GetState(BYTE*& pCursor, BYTE* pEnd) = 0;
    virtual int SetState(BYTE*& pCursor, BYTE* pEnd) = 0;

    int GetStateSize() const { return m_nStateSize; }

protected:
    int WriteState(BYTE*& pCursor, DWORD value);
    int WriteState(BYTE*& pCursor, double value);
    int ReadState(BYTE*& pCursor, DWORD& value);
    int ReadState(BYTE*& pCursor, double& value);
    // 1 when the whole block fits between the cursor and pEnd.
    int Fits(const BYTE* pCursor, const BYTE* pEnd) const;

    int m_nStateSize;
    BYTE* m_pBufferEnd;
};
