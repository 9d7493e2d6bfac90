/*
 * Keeps the list of document templates and sends file work to them. A path, whether from the file
 * prompt or a DDE command, goes through the application, while OpenDocumentFile here asks each
 * template how well it matches and lets the best one open it. Registration writes the templates'
 * type ids, extensions and shell commands under the classes root, and the DDE text it writes is in
 * the form that ParseDDECommand reads back. Templates must be added before these calls, since all
 * of them walk m_templateList in the order of adding.
 */
#include "doc/DocManager.h"

#include "app/MessageBox.h"
#include "app/ResourceChain.h"
#include "app/WinApp.h"
#include "dlg/FileDialog.h"
#include "doc/DocTemplate.h"
#include "doc/Document.h"
#include "doc/FrameWnd.h"
#include "doc/View.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

namespace {

POSITION PositionOf(size_t index)
{
    // A position is the index plus one, so index 0 does not look like the null that ends a walk.
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1));
}

BOOL SetClassesValue(LPCSTR key, LPCSTR value)
{
    // Sets the key's unnamed value and creates the key when it does not exist.
    return ::RegSetValueA(HKEY_CLASSES_ROOT, key, REG_SZ, value, static_cast<DWORD>(lstrlenA(value))) == ERROR_SUCCESS;
}

// Deletes a key of the classes root with everything below it.
BOOL DeleteClassesTree(LPCSTR key)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return FALSE;
    // The names are collected before anything is deleted, because deleting during the enumeration
    // would shift the indexes and skip keys.
    std::vector<CString> children;
    char child[256];
    for (DWORD i = 0; ::RegEnumKeyA(opened, i, child, sizeof child) == ERROR_SUCCESS; ++i)
        children.push_back(CString(child));
    ::RegCloseKey(opened);
    for (const CString& name : children)
    {
        CString path;
        path.Format("%s\\%s", key, static_cast<LPCSTR>(name));
        if (!DeleteClassesTree(path))
            return FALSE;
    }
    // The key itself goes last: a key that still has subkeys cannot be deleted by this call. One
    // failure below stops the whole deletion and leaves the rest in place.
    return ::RegDeleteKeyA(HKEY_CLASSES_ROOT, key) == ERROR_SUCCESS;
}

} // namespace

CDocManager::CDocManager()
{
}

CDocManager::~CDocManager()
{
    // The manager owns only the templates with m_bAutoDelete set; the others must be deleted
    // elsewhere.
    for (CDocTemplate* docTemplate : m_templateList)
        if (docTemplate->m_bAutoDelete)
            delete docTemplate;
    m_templateList.clear();
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!pTemplate)
        return;
    // A second entry for the same template would make the destructor delete it twice.
    for (CDocTemplate* existing : m_templateList)
        if (existing == pTemplate)
            return;
    // The strings are loaded before the template joins the list, since the filters, the matching
    // and the registration read them.
    pTemplate->LoadTemplate();
    m_templateList.push_back(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return m_templateList.empty() ? nullptr : PositionOf(0);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    // With two templates, position 1 gives index 0 and moves on to 2; position 2 gives index 1 and
    // ends at null. A null position wraps to a huge index but is caught by the test below, as is a
    // position past the end.
    const size_t index = reinterpret_cast<UINT_PTR>(pos) - 1;
    if (!pos || index >= m_templateList.size())
    {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_templateList.size() ? PositionOf(index + 1) : nullptr;
    return m_templateList[index];
}

void CDocManager::RegisterShellFileTypes(BOOL bCompat)
{
    char program[MAX_PATH];
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    // Paths are quoted, so blanks in the program's or the file's path cannot split them.
    CString open;
    // The doubled percent sign survives Format as "%1", which the shell later replaces with the
    // file's path.
    open.Format("\"%s\" \"%%1\"", program);
    for (CDocTemplate* docTemplate : m_templateList)
    {
        CString typeId, typeName, extension;
        // A template without a type id has no key to register under and is left out; a missing
        // type name falls back to the id.
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        if (typeName.IsEmpty())
            typeName = typeId;
        // When even the type's own key cannot be written, its subkeys and extensions are not
        // tried.
        if (!SetClassesValue(typeId, typeName))
            continue;
        CString key;
        if (bCompat)
        {
            // The icon and the two print verbs are written only on request. Their /p and /pt
            // switches are the ones CCommandLineInfo reads, with file, printer, driver and port in
            // the order it expects.
            CString icon;
            icon.Format("\"%s\",0", program);
            key.Format("%s\\DefaultIcon", static_cast<LPCSTR>(typeId));
            SetClassesValue(key, icon);
            CString print;
            print.Format("\"%s\" /p \"%%1\"", program);
            key.Format("%s\\shell\\print\\command", static_cast<LPCSTR>(typeId));
            SetClassesValue(key, print);
            CString printTo;
            printTo.Format("\"%s\" /pt \"%%1\" \"%%2\" \"%%3\" \"%%4\"", program);
            key.Format("%s\\shell\\printto\\command", static_cast<LPCSTR>(typeId));
            SetClassesValue(key, printTo);
        }
        CWinApp* app = AfxGetApp();
        // Without the DDE atom the path goes on the command line. With it the command holds only
        // /dde, and the path arrives in the ddeexec text as an "open" command for OnDDECommand.
        CString command = open;
        if (app && app->m_atomApp)
        {
            // With shell open the running program gets the file by DDE.
            command.Format("\"%s\" /dde", program);
            key.Format("%s\\shell\\open\\ddeexec", static_cast<LPCSTR>(typeId));
            SetClassesValue(key, "[open(\"%1\")]");
        }
        key.Format("%s\\shell\\open\\command", static_cast<LPCSTR>(typeId));
        SetClassesValue(key, command);
        if (docTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty())
        {
            // For ".txt;.log" the first pass takes characters 0 to 3 and moves start to 5; the
            // second finds no semicolon, takes the rest and ends the loop. Entries without a
            // leading dot are not registered.
            int start = 0;
            while (start < extension.GetLength())
            {
                int end = extension.Find(';', start);
                if (end < 0)
                    end = extension.GetLength();
                const CString one = extension.Mid(start, end - start);
                if (!one.IsEmpty() && one[0] == '.')
                    SetClassesValue(one, typeId);
                start = end + 1;
            }
        }
    }
}

void CDocManager::UnregisterShellFileTypes()
{
    for (CDocTemplate* docTemplate : m_templateList)
    {
        CString typeId, extension;
        // The same test as in registration, so a template that was left out there is left out
        // here. It also keeps an empty id from reaching DeleteClassesTree.
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        DeleteClassesTree(typeId);
        if (docTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty())
        {
            const int semicolon = extension.Find(';');
            if (semicolon >= 0)
                extension = extension.Left(semicolon);
            // Receives the type id the extension's key names at present; another program may have
            // taken the extension over since.
            char value[256] = "";
            LONG size = sizeof value;
            // The extension's key goes only when it still names this type.
            if (::RegQueryValueA(HKEY_CLASSES_ROOT, extension, value, &size) == ERROR_SUCCESS && typeId == value)
                DeleteClassesTree(extension);
        }
    }
}

CDocument* CDocManager::OpenDocumentFile(LPCSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    char full[MAX_PATH];
    LPSTR filePart = nullptr;
    // The full path lets MatchDocType compare with the paths that SetPathName stored in full. A
    // result of 0 means failure, and one of MAX_PATH or more means the buffer was too small, so
    // full is not usable in either case.
    const DWORD length = ::GetFullPathNameA(lpszFileName, MAX_PATH, full, &filePart);
    if (length == 0 || length >= MAX_PATH)
    {
        AfxMessageBox(AFX_IDP_INVALID_FILENAME);
        return nullptr;
    }
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDocument = nullptr;
    for (CDocTemplate* docTemplate : m_templateList)
    {
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(full, match);
        // Only a strictly better match replaces the current one, so among equals the template
        // added first wins. A native match (4) from the second template beats a foreign one (3)
        // from the first.
        if (confidence > bestMatch)
        {
            bestMatch = confidence;
            best = docTemplate;
            openDocument = match;
        }
        // Nothing ranks above an open document, so the other templates need not be asked.
        if (confidence == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (bestMatch == CDocTemplate::yesAlreadyOpen && openDocument)
    {
        // Already open: its frame comes to the front.
        POSITION pos = openDocument->GetFirstViewPosition();
        if (CView* view = openDocument->GetNextView(pos))
            if (CFrameWnd* frame = view->GetParentFrame())
                frame->ActivateFrame();
        return openDocument;
    }
    // Reached when the list is empty or no template gave more than noAttempt.
    if (!best)
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return best->OpenDocumentFile(full);
}

BOOL CDocManager::SaveAllModified()
{
    // The first refusal, such as Cancel in a document's prompt, ends the walk; documents saved
    // before it stay saved.
    for (CDocTemplate* docTemplate : m_templateList)
        if (!docTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* docTemplate : m_templateList)
        docTemplate->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount()
{
    int count = 0;
    for (CDocTemplate* docTemplate : m_templateList)
        for (POSITION pos = docTemplate->GetFirstDocPosition(); pos;)
            if (docTemplate->GetNextDoc(pos))
                ++count;
    return count;
}

// A name "Text" with extension ".txt" adds "Text", a feed, "*.txt" and a feed. Line feeds stand in
// for the NULs until DoPromptFileName swaps them. Templates without a filter name or extension add
// nothing.
CString CDocManager::BuildFilter(const std::vector<CDocTemplate*>& templates, CString& rDefaultExt)
{
    CString filter;
    for (CDocTemplate* docTemplate : templates)
    {
        CString name, extension;
        if (!docTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
            !docTemplate->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
            continue;
        const int semicolon = extension.Find(';');
        if (semicolon >= 0)
            extension = extension.Left(semicolon);
        // Only an empty rDefaultExt is filled, so the first usable template sets it and the caller
        // should pass an empty string.
        if (rDefaultExt.IsEmpty())
            rDefaultExt = extension[0] == '.' ? extension.Mid(1) : extension;
        filter += name;
        filter += '\n';
        filter += '*';
        filter += extension;
        filter += '\n';
    }
    CString all;
    if (!AfxLoadString(AFX_IDS_ALLFILTER, all))
        all = "*.*";
    filter += all;
    filter += '\n';
    filter += "*.*";
    filter += '\n';
    // This extra feed becomes the second NUL that ends the list.
    filter += '\n';
    return filter;
}

CFileDialog* CDocManager::CreateFileDialog(BOOL bOpenFileDialog)
{
    return new CFileDialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                           nullptr);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    // CreateFileDialog is virtual, so a derived manager can supply its own dialog; it must come
    // from new, because it is deleted below.
    CFileDialog* dialog = CreateFileDialog(bOpenFileDialog);
    CString title;
    AfxLoadString(nIDSTitle, title);
    // The flags are added to those of CreateFileDialog, so a caller cannot switch off the
    // overwrite prompt this way.
    dialog->m_ofn.Flags |= lFlags;
    std::vector<CDocTemplate*> templates;
    if (pTemplate)
        templates.push_back(pTemplate);
    else
        templates = m_templateList;
    CString defaultExt;
    CString filter = BuildFilter(templates, defaultExt);
    // The dialog wants NUL separators; the text was built with line feeds.
    const int length = filter.GetLength();
    // The dialog's record only points at this buffer, and at defaultExt and title as well. All
    // three strings must live unchanged until DoModal returns.
    LPSTR chars = filter.GetBuffer(length);
    for (int i = 0; i < length; ++i)
        if (chars[i] == '\n')
            chars[i] = '\0';
    dialog->m_ofn.lpstrFilter = chars;
    dialog->m_ofn.nFilterIndex = 1;
    // Set before the dialog exists: the record, not the window, carries it.
    if (!defaultExt.IsEmpty())
        dialog->m_ofn.lpstrDefExt = defaultExt;
    if (!title.IsEmpty())
        dialog->m_ofn.lpstrTitle = title;
    // The suggestion is cut to the size of the dialog's buffer, terminator included.
    lstrcpynA(dialog->m_ofn.lpstrFile, fileName, static_cast<int>(dialog->m_ofn.nMaxFile));
    const BOOL chosen = dialog->DoModal() == IDOK;
    if (chosen)
        fileName = dialog->GetPathName();
    // The length is given because the text now holds NULs; measuring it would stop at the first
    // one.
    filter.ReleaseBuffer(length);
    delete dialog;
    return chosen;
}

// For [open("C:\a.txt")] rName becomes open and rArguments holds the path without its quotes. The
// command must not be null. On FALSE both outputs may hold whatever was read before the error, so
// they count only after TRUE.
BOOL CDocManager::ParseDDECommand(LPCSTR lpszCommand, CString& rName, std::vector<CString>& rArguments)
{
    rName.Empty();
    rArguments.clear();
    LPCSTR p = lpszCommand;
    while (*p == ' ')
        ++p;
    if (*p++ != '[')
        return FALSE;
    while (*p == ' ')
        ++p;
    while (*p && *p != '(' && *p != ']')
        rName += *p++;
    rName.TrimRight();
    if (rName.IsEmpty())
        return FALSE;
    // The argument list is optional: a bare [name] is well formed and gives no arguments.
    if (*p == '(')
    {
        ++p;
        for (;;)
        {
            while (*p == ' ')
                ++p;
            if (*p == ')')
            {
                ++p;
                break;
            }
            CString argument;
            if (*p == '"')
            {
                // A quoted argument; a doubled quote stands for one.
                ++p;
                for (;;)
                {
                    // The text ended inside the quotes, so the command is not well formed.
                    if (!*p)
                        return FALSE;
                    if (*p == '"')
                    {
                        if (p[1] == '"')
                        {
                            argument += '"';
                            p += 2;
                            continue;
                        }
                        ++p;
                        break;
                    }
                    argument += *p++;
                }
            }
            else
            {
                // An unquoted argument runs to the next comma or closing bracket and loses its
                // trailing blanks; a quoted one keeps them.
                while (*p && *p != ',' && *p != ')')
                    argument += *p++;
                argument.TrimRight();
            }
            rArguments.push_back(argument);
            while (*p == ' ')
                ++p;
            if (*p == ',')
            {
                ++p;
                continue;
            }
            if (*p == ')')
            {
                ++p;
                break;
            }
            return FALSE;
        }
    }
    while (*p == ' ')
        ++p;
    if (*p++ != ']')
        return FALSE;
    while (*p == ' ')
        ++p;
    // Nothing may follow the closing bracket, so two commands in one string are refused as a
    // whole.
    return *p == '\0';
}

BOOL CDocManager::OnDDECommand(LPSTR lpszCommand)
{
    CString name;
    std::vector<CString> arguments;
    // Both commands handled below need a file, so a command without a first argument is refused
    // before anything changes.
    if (!ParseDDECommand(lpszCommand, name, arguments) || arguments.empty() || arguments[0].IsEmpty())
        return FALSE;
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    // The show command a /dde start kept for the window is used now.
    if (app->m_nDeferredCmdShow != -2)
    {
        // The value -2 marks that nothing is kept; setting it again makes the kept command count
        // once.
        app->m_nCmdShow = app->m_nDeferredCmdShow;
        app->m_nDeferredCmdShow = -2;
    }
    if (name.CompareNoCase("open") == 0 && arguments.size() == 1)
    {
        // The show command is taken out before the document opens, so the main window is shown
        // once, below, with the saved value.
        const int show = app->m_nCmdShow;
        app->m_nCmdShow = -1;
        CDocument* document = app->OpenDocumentFile(arguments[0]);
        if (CWnd* main = app->m_pMainWnd)
        {
            int command = show;
            // A plain or hidden request becomes a restore for a minimized window and otherwise
            // SW_SHOW, which leaves a maximized window maximized. Other requests, such as
            // SW_SHOWMAXIMIZED, pass unchanged.
            if (command == -1 || command == SW_SHOWNORMAL || command == SW_HIDE)
                command = main->IsIconic() ? SW_RESTORE : SW_SHOW;
            main->ShowWindow(command);
            // A window asked to be minimized must not be pulled to the front.
            if (command != SW_MINIMIZE)
                main->SetForegroundWindow();
        }
        return document != nullptr;
    }
    if (name.CompareNoCase("print") == 0 && arguments.size() == 1)
    {
        CDocument* document = app->OpenDocumentFile(arguments[0]);
        if (!document)
            return FALSE;
        // SendMessage returns only after the command was handled. The result tells that the
        // document opened, not that it was printed.
        if (CWnd* main = app->m_pMainWnd)
            main->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        return TRUE;
    }
    return FALSE;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.empty())
    {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // A null path asks for a new document. The template added first is taken without asking, even
    // when there are several.
    m_templateList.front()->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString name;
    if (!DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        return;
    // Goes through the application, not this class's own OpenDocumentFile, so File Open and DDE
    // take the same path.
    AfxGetApp()->OpenDocumentFile(name);
}

void CDocManager::OnIdle()
{
    for (CDocTemplate* docTemplate : m_templateList)
        docTemplate->OnIdle();
}
