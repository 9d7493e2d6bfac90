/*
 * Keeps the extension libraries of the process in a singly linked chain: constructing a link joins
 * it, destroying the link takes it out again.
 */
#include "app/DynLinkLibrary.h"

#include "app/ModuleState.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_pFirstSharedClass(state.pFirstSharedClass),
      m_bSystem(bSystem), m_pNextDLL(nullptr)
{
    AFX_MODULE_STATE* module = AfxGetModuleState();
    AfxLockGlobals(CRIT_DYNLINKLIST);
    // Joining at the head makes the newest library the first one searched.
    m_pNextDLL = module->m_libraryList;
    module->m_libraryList = this;
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    AFX_MODULE_STATE* module = AfxGetModuleState();
    AfxLockGlobals(CRIT_DYNLINKLIST);
    // The loop walks the addresses of the links, so the head and a later node are removed by the
    // same assignment.
    for (CDynLinkLibrary** link = &module->m_libraryList; *link; link = &(*link)->m_pNextDLL)
    {
        if (*link == this)
        {
            *link = m_pNextDLL;
            break;
        }
    }
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
}
