// Feeds arbitrary bytes to the project's settings records as an archive. The first
// byte chooses the record class; the rest is read as one tagged object of it. A read
// may end in an archive exception, but it must not crash, leak or hang, and a record
// that was read must store again and read back to the same bytes.

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceCapacitanceData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMeshPropertyData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceSolverData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTaskData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
std::vector<BYTE> Store(CObject* object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << object;
        ar.Close();
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.Seek(0, CFile::begin);
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Reads one object of class T; null when the archive refuses the bytes.
template <class T>
T* Read(const BYTE* data, std::size_t size)
{
    std::vector<BYTE> copy(data, data + size);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    T* object = nullptr;
    try
    {
        CArchive ar(&file, CArchive::load);
        ar >> object;
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        delete object;
        return nullptr;
    }
    return object;
}

template <class T>
void Check(const BYTE* data, std::size_t size)
{
    T* object = Read<T>(data, size);
    if (!object)
        return;
    std::vector<BYTE> stored = Store(object);
    T* again = Read<T>(stored.data(), stored.size());
    if (!again || Store(again) != stored)
        std::abort();
    delete again;
    delete object;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const BYTE* body = data + 1;
    std::size_t length = size - 1;
    switch (data[0] % 11)
    {
    case 0: Check<CFEMInterfaceBoundCondData>(body, length); break;
    case 1: Check<CFEMInterfaceSubdomainData>(body, length); break;
    case 2: Check<CFEMInterfaceMaterialData>(body, length); break;
    case 3: Check<CFEMInterfaceGlobalUnitsData>(body, length); break;
    case 4: Check<CFEMInterfaceProjectPropertyData>(body, length); break;
    case 5: Check<CFEMInterfaceTaskData>(body, length); break;
    case 6: Check<CFEMInterfaceGeometryData>(body, length); break;
    case 7: Check<CFEMInterfaceMeshPropertyData>(body, length); break;
    case 8: Check<CFEMInterfaceMeshSizeData>(body, length); break;
    case 9: Check<CFEMInterfaceSolverData>(body, length); break;
    default: Check<CFEMInterfaceCapacitanceData>(body, length); break;
    }
    return 0;
}
