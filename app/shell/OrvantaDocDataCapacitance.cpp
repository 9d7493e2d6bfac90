// The capacitance analysis of the document: conductors and the zero-potential
// group from the boundary records, the facade's run and the report.
#include "OrvantaDocData.h"

#include "OrvantaResource.h"
#include "orvanta/ReportResource.h"

#include "HtmlEscape.h"

#include "FEMCapacitanceData.h"
#include "FEMInterfaceFunction.h"
#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"
#include "FrameTime.h"
#include "NumberFormat.h"
#include "SaveFile.h"
#include "Soltrane.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// A missing function counts as not zero, so a record without one goes on to the name match in
// BuildCapacitanceRequest. The comparison is exact: 1e-30 is not zero.
bool IsConstantZero(const CFEMInterfaceFunction* value)
{
    return value && value->GetType() == 1 && value->GetValue() == 0.0;
}

std::string Text(const CString& text)
{
    return static_cast<LPCSTR>(text);
}

// Accepts both separators; npos when the path has none, which callers test before they cut the
// path.
size_t LastSeparator(const std::string& path)
{
    return path.find_last_of("\\/");
}

// The report's texts and values, shared by its two forms.
struct CapacitanceReport
{
    // The charset, title and heading appear in the HTML form alone. All texts here are kept
    // unescaped; WriteHtml escapes where it writes them.
    std::string charset;
    std::string title;
    std::string heading;
    std::string project;
    std::string time;
    std::string conductors;
    std::string numberHeading;
    std::string nameHeading;
    std::string units;
    // In the order of the project's capacitance labels; the number i + 1 printed beside a name is
    // also its row and column number in the matrix.
    std::vector<std::string> names;
    // One inner vector per matrix row, already scaled to the report's units and formatted.
    std::vector<std::vector<std::string>> values;
};

// The matrix gets no row or column headings here, so the numbered name list above it is what tells
// the reader which conductor a row belongs to.
void WriteText(std::ostream& out, const CapacitanceReport& report)
{
    out << "Orvanta 2004\n" << report.project << "\n" << report.time << "\n\n";
    out << report.conductors << "\n" << report.numberHeading << "     " << report.nameHeading << "\n";
    for (size_t i = 0; i < report.names.size(); ++i)
        out << i + 1 << "     " << report.names[i] << "\n";
    out << "\n" << report.units << "\n";
    for (const std::vector<std::string>& row : report.values)
    {
        for (const std::string& value : row)
            out << value << " ";
        out << "\n";
    }
}

// Project line, conductor names and units pass through HtmlEscaped, because names may contain
// characters such as < or &. The remaining texts are written as loaded.
void WriteHtml(std::ostream& out, const CapacitanceReport& report)
{
    const char* table = "<table width=100% align=center cellpadding=5 cellspacing=0 border=1><tr valign=middle>\n";
    // The texts are the language library's, in the code page it names.
    out << "<html><head><meta charset=" << report.charset << "><title>" << report.title << "</title></head>\n<body>\n";
    out << "<table width=100% align=center cellpadding=0 cellspacing=0 border=0><tr valign=top>\n"
        << "<td width=5%>&nbsp;</td><td width=90% align=center>\n"
        << "<table width=100% align=center cellpadding=0 cellspacing=0 border=0>\n";
    out << "<tr valign=top><td width=100% align=right><b>" << report.heading << "</b></td></tr>\n";
    out << "<tr valign=top><td align=center><b>" << HtmlEscaped(report.project) << "</b><br>\n";
    out << "<tr valign=top><td align=center><b>" << report.time << "</b><br><hr><br>\n"
        << "</td></tr></table>\n";
    out << "<p><b>" << report.conductors << "</b><br><br>\n";
    out << table << "<th align=center width=20%  bgColor=#e4e4e4>" << report.numberHeading << "</th>\n"
        << "<th align=left bgColor=#e4e4e4>" << report.nameHeading << "</th></tr>\n";
    for (size_t i = 0; i < report.names.size(); ++i)
        out << "<tr valign=middle><td align=center>" << i + 1 << "</td>\n"
            << "<td align=left>" << HtmlEscaped(report.names[i]) << "</td></tr>\n";
    out << "</table></p><br><br>\n";
    out << "<p><b>" << HtmlEscaped(report.units) << "</b><br><br>\n";
    out << table << "<td align=left  width=10% bgColor=#e4e4e4>&nbsp;</td>\n";
    // The column headings are counted from the names and the rows below from the values, so both
    // must have the same M for the table to line up.
    for (size_t j = 0; j < report.names.size(); ++j)
        out << "<td align=center bgColor=#e4e4e4>" << j + 1 << "</td>\n";
    out << "</tr>\n";
    for (size_t i = 0; i < report.values.size(); ++i)
    {
        out << "<tr valign=middle><td align=center width=10% bgColor=#e4e4e4>" << i + 1 << "</td>\n";
        for (const std::string& value : report.values[i])
            out << "<td align=center>" << value << "</td>\n";
        out << "</tr>\n";
    }
    out << "</table></p>\n"
        << "<td width=5%>&nbsp</td></tr></table></body></html>\n";
}

} // namespace

// Sorts the boundary records into conductors and the zero group, replacing both lists in the
// request. With labels A and B and records 3 (A, value 5), 5 (constant 0) and 7 (B, value 1), all
// of kind 1, the conductors become {3} and {7} and the zero group {5}.
void COrvantaDocData::BuildCapacitanceRequest(CFEMCapacitanceData& request)
{
    CFEMInterfaceProjectData& project = m_projectData;
    const std::vector<CString>& names = project.m_CapacitanceData.m_Labels;
    request.m_TaskKind = project.m_TaskData.m_nTaskType;
    request.m_ElementOrder = project.m_TaskData.m_nElementOrder;
    request.m_SolverData = project.m_SolverData.ConvertToSoltraneSolverData();
    request.m_ZeroBoundaries.clear();
    // Every label gets a slot, even if no record matches it, so that a conductor's index stays its
    // label's index; the report pairs names and matrix rows by it.
    request.m_Conductors.assign(names.size(), std::vector<int>());
    for (const CFEMInterfaceBoundCondData* entry : project.m_BoundCondData)
    {
        if (!entry || entry->m_nKind != 1)
            continue;
        // Tested before the name: a record with constant zero joins the zero group even when its
        // label is among the conductors.
        if (IsConstantZero(entry->m_pValue1ord))
        {
            request.m_ZeroBoundaries.push_back(entry->m_nNumber);
            continue;
        }
        // Several records may share a label and then form one conductor. A label listed twice
        // collects its records in the first slot only.
        for (size_t i = 0; i < names.size(); ++i)
            if (entry->m_strLabel == names[i])
            {
                request.m_Conductors[i].push_back(entry->m_nNumber);
                break;
            }
    }
}

void COrvantaDocData::RunCapacitance()
{
    const CFEMInterfaceCapacitanceData& settings = m_projectData.m_CapacitanceData;
    if (settings.m_Labels.empty())
        return;
    CFEMCapacitanceData request;
    BuildCapacitanceRequest(request);
    // The question about an existing report comes before the analysis, not after it.
    const CString path = settings.m_nCreateReport ? GetAbsoluteReportPath(settings.m_strReportFile) : CString();
    // A refusal only drops the report; the analysis still runs.
    const int write = !path.IsEmpty() && MayWriteReportFile(path);

    CFEMSolverProgressData* progress = new CFEMSolverProgressData;
    {
        // The record is filled under its lock, and the inner block releases the lock before the
        // host starts to use the record.
        CFEMProgressLock lock(progress);
        progress->m_Stage = m_solveState.GetTaskState() == 1 ? 1 : 0;
        progress->m_Iteration = m_projectData.m_SolverData.m_AdaptiveData.m_nAdaptiveSolver ? 1 : 0;
    }
    request.m_pProgressData = progress;
    m_pHost->BeginProgress(progress);

    // An existing mesh is reused. The state is tested again below because BuildMesh may end
    // without one, and then neither the analysis nor the report is attempted.
    if (m_solveState.GetTaskState() < 1)
        BuildMesh();
    if (m_solveState.GetTaskState() > 0)
    {
        m_pSoltrane->GetCapacitance(&request);
        FetchMesh();
        const size_t m = request.m_Conductors.size();
        // A complete result has M x M entries, 9 for three conductors; any other count is taken as
        // a failed analysis.
        if (request.m_Capacitance.size() != m * m)
        {
            // A failed solve leaves no matrix: no report of zeros.
            m_pHost->AddOutputMessage(IDS_CAPACITANCE_FAILED, 11, 1);
            m_pHost->ShowMessage(IDS_CAPACITANCE_FAILED);
        }
        else if (write && WriteCapacitanceReport(path, IsTextReportName(path), request))
            ApproveReportFile(path);
    }

    // The record outlives the progress window's last look at it.
    m_pHost->EndProgress();
    delete progress;

    ReportMeshResult();
    // The task holds the solution of the last conductor pattern.
    m_solveState.DropSolution();
    m_pHost->UpdateViews();
}

// Scales and formats the matrix, then writes it to a temporary file that replaces the target only
// when complete. Any failure returns 0 without a message from here.
int COrvantaDocData::WriteCapacitanceReport(LPCSTR lpszPath, int bText, const CFEMCapacitanceData& result)
{
    const size_t m = result.m_Conductors.size();
    if (!lpszPath || !*lpszPath || result.m_Capacitance.size() != m * m)
        return 0;
    const CFEMInterfaceProjectData& project = m_projectData;
    const int taskKind = project.m_TaskData.m_nTaskType;
    // The names of the units in the language in force.
    CFEMInterfaceGlobalUnitsData units;
    units = project.m_GlobalUnitsData;
    const CFEMGlobalUnitsData& solver = project.m_MeshUnitsData;
    // Converts from the solver's units to the project's. With capacitance coefficients 1 and 0.001
    // the factor is 1000. For task kind 0 the value is per length, so the length ratio divides it:
    // length coefficients 0.001 and 1 turn 1000 into 1000000.
    double factor = solver.GetCapacitanceUnitsCoef() / units.GetCapacitanceUnitsCoef(-1);
    if (taskKind == 0)
        factor /= solver.GetLengthUnitsCoef() / units.GetLengthUnitsCoef(-1);

    CapacitanceReport report;
    report.charset = Text(m_pHost->LoadText(IDS_REPORT_CHARSET));
    report.title = Text(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_TITLE));
    report.heading = Text(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_HEADING));
    CString line;
    // The title is an argument, not part of the format, so a percent sign in it does no harm. The
    // loaded text must take exactly one string, and the cast is needed because a variable argument
    // list does no conversion.
    line.Format(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_PROJECT), static_cast<LPCSTR>(m_pHost->GetDocumentTitle()));
    report.project = Text(line);
    report.time = Text(CTime::GetCurrentTime().Format(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_TIME)));
    report.conductors = Text(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_CONDUCTORS));
    report.numberHeading = Text(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_NUMBER));
    report.nameHeading = Text(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_NAME));
    line.Format(m_pHost->LoadText(IDS_CAPACITANCE_REPORT_UNITS), static_cast<LPCSTR>(units.GetCapacitanceUnitsString(-1)));
    if (taskKind == 0)
        line += "/" + units.GetLengthUnitsString(-1);
    report.units = Text(line);
    for (const CString& name : project.m_CapacitanceData.m_Labels)
        report.names.push_back(Text(name));
    for (size_t i = 0; i < m; ++i)
    {
        report.values.emplace_back();
        // The matrix is stored row by row: with m = 3, row 1 and column 2 (from 0) is element 5.
        for (size_t j = 0; j < m; ++j)
            report.values.back().push_back(Text(CNumberFormat::Format(result.m_Capacitance[i * m + j] * factor, 'g', 6)));
    }

    // An earlier report stays until the new one is complete.
    CSaveFile file;
    if (!file.Create(lpszPath))
        return 0;
    // Only the temporary name is needed from here on; the handle is closed before the stream opens
    // the same file by its path.
    file.Close();
    std::ofstream out(static_cast<LPCSTR>(file.GetTemporaryPath()), std::ios::out | std::ios::trunc);
    if (!out)
        return 0;
    if (bText)
        WriteText(out, report);
    else
        WriteHtml(out, report);
    // Closing flushes the buffer, so a write error such as a full disk may show only now. The
    // stream is therefore tested after the close, and a failed one never reaches the commit.
    out.close();
    return out && file.CommitNoThrow() ? 1 : 0;
}

// Looks at the last path component only, so the dot in "C:\out.v2\report" is no extension. No
// extension, a name like ".html" and mixed case such as "Html" all give text, as does null.
int COrvantaDocData::IsTextReportName(LPCSTR lpszPath)
{
    const std::string path = lpszPath ? lpszPath : "";
    const size_t slash = LastSeparator(path);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return 1;
    const std::string extension = name.substr(dot + 1);
    return extension == "html" || extension == "htm" || extension == "HTML" || extension == "HTM" ? 0 : 1;
}

CString COrvantaDocData::GetAbsoluteReportPath(LPCSTR lpszName) const
{
    const std::string name = lpszName ? lpszName : "";
    // A leading separator or a drive colon counts as absolute, so "C:cap.html" is also returned
    // unchanged.
    const bool absolute = (!name.empty() && (name[0] == '\\' || name[0] == '/')) ||
                          (name.size() > 1 && name[1] == ':');
    if (name.empty() || absolute)
        return name.c_str();
    const std::string document = Text(m_pHost->GetDocumentPath());
    const size_t slash = LastSeparator(document);
    // For document "C:\work\plate.dat" and name "cap.html" the folder is "C:\work\" and the result
    // "C:\work\cap.html". A document path without a separator falls back to the program folder.
    std::string folder = slash != std::string::npos ? document.substr(0, slash + 1) : Text(m_pHost->GetProgramFolder());
    if (folder.empty())
        return name.c_str();
    // The folder is not empty here, so size() - 1 cannot wrap. A folder without any separator
    // gives npos, which differs too, and gets one appended.
    if (LastSeparator(folder) != folder.size() - 1)
        folder += folder.find('\\') != std::string::npos ? '\\' : '/'; // the folder's own separator
    return (folder + name).c_str();
}

int COrvantaDocData::MayWriteReportFile(LPCSTR lpszPath, LPCSTR lpszFolder)
{
    if (!lpszPath || !*lpszPath)
        return 0;
    // An existing companion folder is enough to require approval, even when the report file itself
    // is absent.
    if (!CFile::Exists(lpszPath) && !(lpszFolder && *lpszFolder && CFile::Exists(lpszFolder)))
        return 1;
    // Approvals are compared as exact, case-sensitive strings: the same file spelled another way
    // is asked about again.
    for (const CString& approved : m_approvedReportFiles)
        if (approved == lpszPath)
            return 1;
    // A refusal is not remembered, so the next attempt asks again, while a consent is kept in the
    // list.
    if (!m_pHost->AskReplaceFile(lpszPath))
        return 0;
    ApproveReportFile(lpszPath);
    return 1;
}

// RunCapacitance also calls this after a successful write, so that a report it has just created
// can be replaced by the next run without a question. Empty paths and duplicates are ignored.
void COrvantaDocData::ApproveReportFile(LPCSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return;
    for (const CString& approved : m_approvedReportFiles)
        if (approved == lpszPath)
            return;
    m_approvedReportFiles.push_back(lpszPath);
}
