#include "WordStandInRegistration.h"

#include <vector>

namespace {

const char kClsid[] = "{8E2D5F31-6B0A-4C57-9E43-1D2A7C5B9F60}";
const char kClasses[] = "Software\\Classes\\";

// Creates the key with its missing parents; a null name sets the key's default value.
bool SetValue(HKEY root, const std::string& key, const char* name, const std::string& value)
{
    HKEY handle = nullptr;
    if (::RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    // The size of a REG_SZ value includes its terminating zero, hence the + 1.
    const LONG result = ::RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                         static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

// Reads the key's default value. A missing key, or a value that does not fit the buffer, gives an
// empty string, which never equals kClsid.
std::string GetValue(HKEY root, const std::string& key)
{
    char value[256] = {};
    LONG size = sizeof value;
    return ::RegQueryValueA(root, key.c_str(), value, &size) == ERROR_SUCCESS ? std::string(value) : std::string();
}

bool Register(HKEY root)
{
    const std::string progId = std::string(kClasses) + "Word.Application";
    const std::string clsidKey = std::string(kClasses) + "CLSID\\" + kClsid;
    // Stops at the first value that cannot be written; Unregister removes the keys made until
    // then.
    return SetValue(root, progId, nullptr, "Word stand-in") && SetValue(root, progId + "\\CLSID", nullptr, kClsid) &&
           SetValue(root, clsidKey, nullptr, "Word stand-in") &&
           SetValue(root, clsidKey + "\\ProgID", nullptr, "Word.Application") &&
           SetValue(root, clsidKey + "\\InprocServer32", nullptr, WordStandInRegistration::DllPath()) &&
           SetValue(root, clsidKey + "\\InprocServer32", "ThreadingModel", "Apartment");
}

// Removes the stand-in's keys; a "Word.Application" of another server stays.
void Unregister(HKEY root)
{
    const std::string progId = std::string(kClasses) + "Word.Application";
    const std::string clsidKey = std::string(kClasses) + "CLSID\\" + kClsid;
    if (GetValue(root, progId + "\\CLSID") == kClsid)
    {
        ::RegDeleteKeyA(root, (progId + "\\CLSID").c_str());
        ::RegDeleteKeyA(root, progId.c_str());
    }
    // RegDeleteKey refuses a key that has subkeys, so the class key goes after its children.
    // Missing keys are ignored.
    for (const std::string& key : {clsidKey + "\\InprocServer32", clsidKey + "\\ProgID", clsidKey})
        ::RegDeleteKeyA(root, key.c_str());
}

// The text a function of the stand-in fills in, asked once for the length.
std::string Text(HMODULE module, const char* name)
{
    typedef int(WINAPI * TextFunction)(char*, int);
    TextFunction function = module ? reinterpret_cast<TextFunction>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name))) : nullptr;
    if (!function)
        return std::string();
    // One byte more than the reported length, for the terminating zero.
    std::vector<char> buffer(static_cast<size_t>(function(nullptr, 0)) + 1);
    function(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

} // namespace

WordStandInRegistration::WordStandInRegistration(bool bRegister)
    : m_module(::LoadLibraryA(DllPath().c_str())), m_registered(false)
{
    Unregister();
    if (bRegister)
    {
        // Per user; where the classes root does not show the user's classes (Wine),
        // in the machine's classes of the test prefix as well.
        m_registered = Register(HKEY_CURRENT_USER);
        // Checks what a lookup through the merged classes root finds, not just whether the write
        // succeeded.
        if (m_registered && GetValue(HKEY_CLASSES_ROOT, "Word.Application\\CLSID") != kClsid)
            m_registered = Register(HKEY_LOCAL_MACHINE);
    }
    Reset();
}

WordStandInRegistration::~WordStandInRegistration()
{
    Unregister();
    ::CoFreeUnusedLibraries();
    if (m_module)
        ::FreeLibrary(m_module);
}

// Clears both roots, since the keys may have gone to either, and a run that ended early may have
// left some behind.
void WordStandInRegistration::Unregister()
{
    ::Unregister(HKEY_CURRENT_USER);
    ::Unregister(HKEY_LOCAL_MACHINE);
    m_registered = false;
}

std::string WordStandInRegistration::DllPath()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    // Keeps the last separator, so the DLL's name can be appended directly.
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder + "WordStandIn.dll";
}

void WordStandInRegistration::Reset(int fault, int n)
{
    typedef void(WINAPI * ResetFunction)(int, int);
    if (ResetFunction reset = m_module ? reinterpret_cast<ResetFunction>(reinterpret_cast<void (*)()>(::GetProcAddress(m_module, "StandInReset"))) : nullptr)
        reset(fault, n);
}

std::string WordStandInRegistration::Log() const
{
    return Text(m_module, "StandInLog");
}

std::string WordStandInRegistration::Dump() const
{
    return Text(m_module, "StandInDump");
}

// Gives -1 when the count cannot be asked for, to keep that apart from 0, no objects left.
long WordStandInRegistration::LiveObjects() const
{
    typedef long(WINAPI * CountFunction)();
    CountFunction count = m_module ? reinterpret_cast<CountFunction>(reinterpret_cast<void (*)()>(::GetProcAddress(m_module, "StandInLiveObjects"))) : nullptr;
    return count ? count() : -1;
}
