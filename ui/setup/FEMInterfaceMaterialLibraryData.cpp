/*
 * Owns a list of materials and moves it to and from a library file that follows the MFC archive
 * layout for objects: a count, then a class tag and the data of each material. The tags are
 * written and checked by hand, so WriteLibrary and ReadLibrary must change together. Loading fills
 * a separate list and swaps it in only after the whole file has passed; saving commits the file
 * only after the archive is closed. Serialize is a separate path that puts the file name and the
 * materials into the caller's archive.
 */
#include "FEMInterfaceMaterialLibraryData.h"

#include "FEMInterfaceSettingLimits.h"
#include "SaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>


IMPLEMENT_SERIAL(CFEMInterfaceMaterialLibraryData, CObject, 1)

namespace
{
const char kMaterialClass[] = "CFEMInterfaceMaterialData";
// The file stores the name without its terminating zero, hence the minus one: 25 characters.
const WORD kMaterialClassLength = sizeof kMaterialClass - 1;
const WORD kNewClassTag = 0xFFFF;
// The high bit marks a reference to a class already in the archive, and 1 is the index of the
// first class stored.
const WORD kFirstClassTag = 0x8001;
const WORD kMaterialSchema = 1;

void DeleteAll(std::vector<CFEMInterfaceMaterialData*>& materials)
{
    for (CFEMInterfaceMaterialData* material : materials)
        delete material;
    materials.clear();
}

// The class header before the first material: only the material class of schema 1.
void ReadClassHeader(CArchive& ar)
{
    WORD schema = 0, length = 0;
    ar >> schema >> length;
    if (schema != kMaterialSchema)
        ar.ThrowArchiveException(CArchiveException::badSchema);
    if (length != kMaterialClassLength)
        ar.ThrowArchiveException(CArchiveException::badClass);
    // One byte longer than what is read, and zeroed, so the name stays terminated.
    char name[sizeof kMaterialClass] = {};
    ar.ReadExact(name, kMaterialClassLength);
    if (std::memcmp(name, kMaterialClass, kMaterialClassLength) != 0)
        ar.ThrowArchiveException(CArchiveException::badClass);
}

// The library file into the list; raises a CArchiveException on anything but a complete library.
// A material the dialog would not accept leaves its position in refused before the exception.
void ReadLibrary(CArchive& ar, std::vector<CFEMInterfaceMaterialData*>& materials, int& refused)
{
    LONG count = 0;
    ar >> count;
    for (LONG i = 0; i < count; ++i)
    {
        WORD tag = 0;
        ar >> tag;
        // The first material must bring the class header and each later one must refer back to it;
        // any other tag, such as a null object or a second class, ends the load.
        if (i == 0 && tag == kNewClassTag)
            ReadClassHeader(ar);
        else if (i == 0 || tag != kFirstClassTag)
            ar.ThrowArchiveException(CArchiveException::badIndex);
        // Serialize can throw on a short file; the smart pointer frees the half-read material
        // until the list takes it over.
        std::unique_ptr<CFEMInterfaceMaterialData> material(new CFEMInterfaceMaterialData);
        material->Serialize(ar);
        const bool taken = std::any_of(materials.begin(), materials.end(), [&](const CFEMInterfaceMaterialData* m) {
            return m->m_strName == material->m_strName;
        });
        // The material joins the list before it is judged, so a refused one is the last element
        // and the list size is its 1-based position: refusing the third material gives 3.
        materials.push_back(material.release());
        if (taken || !CFEMInterfaceMaterialLibraryData::IsAcceptedMaterial(*materials.back()))
        {
            refused = static_cast<int>(materials.size());
            ar.ThrowArchiveException(CArchiveException::generic);
        }
    }
    // Bytes after the last counted material mean that the count and the content disagree, so the
    // file is not accepted.
    if (ar.GetBytesLeft() != 0)
        ar.ThrowArchiveException(CArchiveException::generic);
}

void WriteLibrary(CArchive& ar, const std::vector<CFEMInterfaceMaterialData*>& materials)
{
    ar << static_cast<LONG>(materials.size());
    for (size_t i = 0; i < materials.size(); ++i)
    {
        if (i == 0)
        {
            ar << kNewClassTag << kMaterialSchema << kMaterialClassLength;
            ar.Write(kMaterialClass, kMaterialClassLength);
        }
        else
        {
            ar << kFirstClassTag;
        }
        materials[i]->Serialize(ar);
    }
}
} // namespace

CFEMInterfaceMaterialLibraryData::CFEMInterfaceMaterialLibraryData() {}

CFEMInterfaceMaterialLibraryData::CFEMInterfaceMaterialLibraryData(const CFEMInterfaceMaterialLibraryData& other)
    : CObject()
{
    CopyFrom(other);
}

// A null source gives an empty library.
CFEMInterfaceMaterialLibraryData::CFEMInterfaceMaterialLibraryData(const CFEMInterfaceMaterialLibraryData* other)
{
    if (other)
        CopyFrom(*other);
}

CFEMInterfaceMaterialLibraryData::~CFEMInterfaceMaterialLibraryData() { ClearData(); }

CFEMInterfaceMaterialLibraryData& CFEMInterfaceMaterialLibraryData::operator=(
    const CFEMInterfaceMaterialLibraryData& other)
{
    // Without this check a self-assignment would delete the materials before copying them.
    if (this != &other)
    {
        ClearData();
        CopyFrom(other);
    }
    return *this;
}

// Makes deep copies and appends them, so the list must be empty on entry: the constructors start
// that way and operator= clears first.
void CFEMInterfaceMaterialLibraryData::CopyFrom(const CFEMInterfaceMaterialLibraryData& other)
{
    m_strFileName = other.m_strFileName;
    for (const CFEMInterfaceMaterialData* material : other.m_MaterialData)
        m_MaterialData.push_back(new CFEMInterfaceMaterialData(material));
}

void CFEMInterfaceMaterialLibraryData::SetLibraryFileName(CString strFileName) { m_strFileName = strFileName; }

void CFEMInterfaceMaterialLibraryData::ClearData() { DeleteAll(m_MaterialData); }

bool CFEMInterfaceMaterialLibraryData::IsAcceptedMaterial(const CFEMInterfaceMaterialData& material)
{
    const CString& name = material.m_strName;
    // strlen stops at the first zero character while GetLength counts past it: a name of 5
    // characters with a zero in third place gives 2 against 5 and is refused.
    return !name.IsEmpty() && std::strlen(name) == static_cast<size_t>(name.GetLength()) &&
           CFEMInterfaceSettingLimits::IsPermittivity(material.m_dEps) &&
           CFEMInterfaceSettingLimits::IsPermeability(material.m_dMu) &&
           CFEMInterfaceSettingLimits::IsConductivity(material.m_dSigma) && std::isfinite(material.m_dLambda);
}

int CFEMInterfaceMaterialLibraryData::LoadLibraryData()
{
    // Reset before the first return, so that no result carries the refusal of an earlier load.
    m_nRefusedMaterial = 0;
    m_strRefusedName.Empty();
    if (m_strFileName.IsEmpty())
        return LibraryNoFileName;
    CFile file;
    if (!file.Open(m_strFileName, CFile::modeRead | CFile::shareDenyWrite))
        return LibraryNotOpened;
    std::vector<CFEMInterfaceMaterialData*> read;
    int refused = 0;
    try
    {
        CArchive ar(&file, CArchive::load, 4096);
        try
        {
            ReadLibrary(ar, read, refused);
        }
        catch (...)
        {
            // Abort detaches the archive without throwing; otherwise its destructor would try to
            // close it while the exception is under way.
            ar.Abort();
            throw;
        }
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        if (refused > 0)
        {
            m_nRefusedMaterial = refused;
            // The last material read is the refused one. Going through a plain pointer cuts the
            // name at a zero character, and the copy must be made before DeleteAll frees the
            // material.
            m_strRefusedName = CString(static_cast<LPCTSTR>(read.back()->m_strName));
        }
        DeleteAll(read);
        return LibraryDamaged;
    }
    // The old materials are deleted first because swap only exchanges pointers; read is left empty
    // and owns nothing afterwards.
    ClearData();
    m_MaterialData.swap(read);
    return LibraryDone;
}

int CFEMInterfaceMaterialLibraryData::SaveLibraryData()
{
    if (m_strFileName.IsEmpty())
        return LibraryNoFileName;
    CSaveFile file;
    if (!file.Create(m_strFileName))
        return LibraryNotWritten;
    try
    {
        CArchive ar(&file, CArchive::store, 4096);
        try
        {
            WriteLibrary(ar, m_MaterialData);
            // Closing flushes the buffer, so a late write error surfaces here, before Commit can
            // be reached.
            ar.Close();
        }
        catch (...)
        {
            ar.Abort();
            throw;
        }
        file.Commit();
    }
    catch (CException* e)
    {
        e->Delete();
        file.Discard();
        return LibraryNotWritten;
    }
    return LibraryDone;
}

void CFEMInterfaceMaterialLibraryData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strFileName << static_cast<LONG>(m_MaterialData.size());
        for (const CFEMInterfaceMaterialData* material : m_MaterialData)
            ar.WriteObject(material);
        return;
    }
    LONG count = 0;
    ar >> m_strFileName >> count;
    for (LONG i = 0; i < count; ++i)
    {
        CObject* object = ar.ReadOwnedObject(RUNTIME_CLASS(CFEMInterfaceMaterialData), FALSE);
        m_MaterialData.push_back(static_cast<CFEMInterfaceMaterialData*>(object));
    }
}
