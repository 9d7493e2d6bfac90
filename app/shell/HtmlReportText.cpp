/*
 * Builds the blocks of an HTML report as strings: page head and tail, figures, paragraphs, tables,
 * the style sheet and two small images. Nothing here writes to disk; the blocks are returned for
 * joining, head first and tail last, and they point to support files through the folder reference
 * given to the constructor. Titles and captions are loaded by string id from the document's host,
 * and table rows come from its project data. Without a document the loaded texts are empty and the
 * tables have no records.
 */
#include "HtmlReportText.h"

#include "HtmlEscape.h"
#include "OrvantaDocData.h"
#include "orvanta/ReportResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTypes.h"
#include "FEMInterfaceSubdomainData.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The Russian words of the head comment, as code page 1251 bytes (a comment: the
// page's declared code page is that of the language library's texts).
const char kHeadComment[] =
    "<font size=1>\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0\x20\xF0\xE0\xF1\xF7\xE5\xF2\xE0\x20\xE3\xEB\xE0\xE2\xED\xEE"
    "\xE9\x20\xE8\xE7\xEE\xEB\xFF\xF6\xE8\xE8\x20\xEE\xE1\xEC\xEE\xF2\xEE\xEA\x20\xF1\xE8\xEB\xEE\xE2\xFB\xF5\x20"
    "\xF2\xF0\xE0\xED\xF1\xF4\xEE\xF0\xEC\xE0\xF2\xEE\xF0\xEE\xE2</font></p>-->\n";

const unsigned char kBackgroundLine[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x03, 0x00, 0x91, 0x00, 0x00,
                                         0x87, 0x86, 0x88, 0xD1, 0xD2, 0xD5, 0xEA, 0xEC, 0xEF, 0x00, 0x00, 0x00, 0x21,
                                         0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x03,
                                         0x00, 0x03, 0x00, 0x00, 0x02, 0x04, 0x94, 0x11, 0x66, 0x05, 0x00, 0x3B};

const unsigned char kVoid[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0xFF, 0x00, 0xC0, 0xC0,
                               0xC0, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
                               0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

// A complete cell: it takes the place of a call to Cell and must not be wrapped in one.
const char kEmptyCell[] = "<td>&nbsp</td>\n";
const char kRowStart[] = "<tr valign=middle align=center>\n";
const char kRowEnd[] = "</tr>\n";

// Inserts the text as markup. Names from the project have to go through EscapeName first, while
// the boundary values bring tags of their own.
CString Cell(const CString& text)
{
    return "<td>" + text + "</td>\n";
}

CString HeaderCell(int nWidth, const CString& text)
{
    CString cell;
    // The doubled per cent sign prints one, so 50 gives width=50%. The title is appended after
    // Format, so that a per cent sign in it is not taken for a placeholder.
    cell.Format("<th width=%d%% align=center bgColor=#e4e4e4>", nWidth);
    return cell + text + "</th>\n";
}

CString Number(double value)
{
    CString text;
    // Prints up to eight significant digits without trailing zeros: 3.14159265358979 becomes
    // 3.1415927, and 2.50 becomes 2.5.
    text.Format("%.8g", value);
    return text;
}

// Records in ascending order of their upper-cased names (byte order).
template <class Record> std::vector<Record*> SortedByName(const std::vector<Record*>& records, CString Record::*name)
{
    // Only pointers are copied: the project keeps its records and their order. Null entries are
    // dropped here, so the loops over the result need no test of their own.
    std::vector<Record*> sorted;
    for (Record* record : records)
        if (record)
            sorted.push_back(record);
    // The stable sort keeps records whose names differ only in case in their project order.
    std::stable_sort(sorted.begin(), sorted.end(), [name](const Record* a, const Record* b) {
        // Upper-casing works on copies, so the names printed later keep their spelling.
        CString left = a->*name;
        CString right = b->*name;
        left.MakeUpper();
        right.MakeUpper();
        // Digits compare as characters, so ITEM10 comes before ITEM2.
        return std::strcmp(left, right) < 0;
    });
    return sorted;
}

// The comparison is exact, with case, unlike the sort above. The row builders print the not-used
// text for a named record when no entry matches.
template <class Record> bool Carries(const std::vector<Record*>& entries, const CString& name)
{
    for (const Record* entry : entries)
        if (entry && entry->m_strLabel == name)
            return true;
    return false;
}

} // namespace

// Only the pointer to the document is kept, so a document passed in has to outlive this object;
// the folder reference is copied.
CHtmlReportText::CHtmlReportText(COrvantaDocData* pDocument, const CString& strFolderRef)
    : m_pDocument(pDocument), m_strFolderRef(strFolderRef)
{
}

// Gives the support folder in two forms, one to create it by and one for links in the page:
// C:\out\plate.htm yields the folder C:\out\plate_files and the reference plate_files.
void CHtmlReportText::SplitReportFileName(const CString& strFileName, CString& strFolder, CString& strFolderRef)
{
    int cut = std::max(strFileName.ReverseFind('\\'), strFileName.ReverseFind('/'));
    // For a name such as C:plate.htm the colon ends the directory part. Without drive or
    // separator, cut stays at -1 and the directory comes out empty.
    if (cut < 0 && strFileName.GetLength() >= 2 && strFileName[1] == ':')
        cut = 1;
    const CString directory = strFileName.Left(cut + 1);
    CString name = strFileName.Mid(cut + 1);
    // The point is searched in the bare name, so one in a directory name does not count. Only the
    // last extension goes: a.b.htm gives a.b_files.
    const int point = name.ReverseFind('.');
    if (point >= 0)
        name = name.Left(point);
    strFolderRef = name + "_files";
    strFolder = directory + strFolderRef;
}

// A null document yields an empty string, which the Format calls below turn into an empty heading.
CString CHtmlReportText::Text(UINT nID) const
{
    return m_pDocument ? m_pDocument->GetHost().LoadText(nID) : CString();
}

CString CHtmlReportText::EscapeName(const CString& strName)
{
    // The temporary std::string lives until the end of the statement, long enough for its text to
    // be copied into the returned CString.
    return HtmlEscaped(std::string(static_cast<LPCSTR>(strName), strName.GetLength())).c_str();
}

// The double quotes are part of the result, so callers put it straight after an equals sign. They
// keep an attribute whole when the report name contains spaces.
CString CHtmlReportText::SupportFile(LPCSTR lpszName) const
{
    return "\"" + EscapeName(m_strFolderRef + "\\" + lpszName) + "\"";
}

// Leaves the body, the outer table, its row and the middle cell open. The blocks that follow land
// in that cell, and GetTail has to come last, because it adds the right-hand margin cell and
// closes the rest.
CString CHtmlReportText::GetHead(const CString& strTime) const
{
    // Used twice, as a rule above and below the picture row.
    const CString line = "<tr><td background=" + SupportFile("bk_line.gif") + ">" + "<img src=" +
                         SupportFile("void.gif") + " width=1 height=3></img></td></tr>\n";
    CString project;
    // The path is escaped before it is put into the format, since the result becomes part of the
    // markup.
    project.Format(Text(IDS_REPORT_PROJECT_LINE), static_cast<LPCSTR>(EscapeName(
                                                      m_pDocument ? m_pDocument->GetHost().GetDocumentPath() : CString())));
    CString head = "<html><head><meta charset=" + Text(IDS_REPORT_CHARSET) + "><title>" +
                   Text(IDS_REPORT_PAGE_TITLE) + "</title></head>\n<body>\n";
    head += "<link rel=stylesheet href=" + SupportFile("main.css") + ">\n";
    head += "<table width=100% align=center cellpadding=0 cellspacing=0 border=0><tr valign=top>\n";
    head += "<td width=5%>&nbsp;</td><td width=90% align=center>\n\n";
    head += "<table width=100% align=center cellpadding=0 cellspacing=0 border=0>\n";
    head += line;
    head += "<tr><td align=center valign=baseline bgcolor=#F2F2F9>\n";
    // The HTML comment opened here is closed at the end of kHeadComment. The two must stay
    // together, or the rest of the page would disappear into the comment.
    head += "<!--<p><font size=4>Orvanta v.1.4</font><br>\n";
    head += kHeadComment;
    head += "<img src=" + SupportFile("logo.png") + " border=0 hspace=0 vspace=0></tr>\n";
    head += line;
    head += "</table>\n\n";
    head += "<p class=pcenter>\n";
    head += "<b>" + project + "</b><br>\n";
    head += "<b>" + strTime + "</b><br>\n";
    head += "<b></b></p>\n<hr>\n";
    return head;
}

CString CHtmlReportText::FormatTime(std::time_t when) const
{
    const CString format = Text(IDS_REPORT_TIME_FORMAT);
    std::tm local = {};
    CTime(when).GetLocalTm(&local);
    char text[256] = {};
    // A return of 0 means that the text did not fit into the buffer or came out empty. The buffer
    // cannot be relied on then, so an empty string is returned.
    if (format.IsEmpty() || std::strftime(text, sizeof text, format, &local) == 0)
        return CString();
    return CString(text);
}

CString CHtmlReportText::GetTail()
{
    return "\n<td width=5%>&nbsp</td></tr></table>\n</body>\n</html>";
}

CString CHtmlReportText::GetFigure(int nFigure, int bLegendCell, const CString& strCaption) const
{
    CString image, legend;
    // The names must match the files stored in the support folder: figure 4 refers to Figure4.png
    // and, with a legend cell, to Figure4_legend.png.
    image.Format("Figure%d.png", nFigure);
    legend.Format("Figure%d_legend.png", nFigure);
    CString text = "<p class=pcenter>\n";
    if (bLegendCell)
    {
        text += "<table><tr>\n";
        text += "<td><img src=" + SupportFile(image) + " border=0 hspace=0 vspace=0></td>\n";
        // The legend's metafile lies beside its picture, which browsers show.
        text += "<td><img src=" + SupportFile(legend) + " border=0 hspace=0 vspace=0></td>\n";
        text += "</tr></table>\n";
    }
    else
    {
        text += "<img src=" + SupportFile(image) + " border=0 hspace=0 vspace=0>\n";
    }
    CString heading;
    heading.Format(Text(IDS_REPORT_FIGURE_CAPTION), nFigure);
    text += "<h1>" + heading + strCaption + "</h1>&nbsp</p>\n";
    return text;
}

CString CHtmlReportText::GetTextParagraph(const CString& strText)
{
    return "<p>\n" + strText + "\n</p>\n";
}

CString CHtmlReportText::GetTable(const CFEMInterfaceReportTable* pTable, int nTable) const
{
    if (!pTable)
        return CString();
    CString heading;
    heading.Format(Text(IDS_REPORT_TABLE_CAPTION), nTable);
    CString text = "<p class=pcenter><h1>" + heading + pTable->m_strCaption + "</h1>\n";
    CString body;
    switch (pTable->GetType())
    {
    case REPORT_TABLE_MATERIALS:
        body = GetMaterialRows();
        break;
    case REPORT_TABLE_SUBDOMAINS:
        body = GetSubdomainRows(pTable->m_nColumns);
        break;
    case REPORT_TABLE_BOUNDARIES:
        body = GetBoundaryRows(pTable->m_nColumns);
        break;
    default:
        // A table type without a row builder yields its heading alone.
        return text;
    }
    text += "<p class=pcenter>\n";
    // The first table row is opened here, so the body has to begin with header cells and end that
    // row itself.
    text += "<table width=100% align=center cellpadding=3 cellspacing=0 border=1><tr valign=middle>\n";
    text += body;
    text += "</table>\n";
    text += "&nbsp</p>\n";
    return text;
}

CString CHtmlReportText::GetMaterialRows() const
{
    CString rows = HeaderCell(50, Text(IDS_REPORT_COL_MATERIAL));
    CString last = HeaderCell(50, Text(IDS_REPORT_COL_PERMITTIVITY));
    // Cuts the line break off the last header cell, so that the end of the row follows on the same
    // line.
    rows += last.Left(last.GetLength() - 1) + kRowEnd;
    if (!m_pDocument)
        return rows;
    for (const CFEMInterfaceMaterialData* material :
         SortedByName(m_pDocument->ProjectData().m_MaterialData, &CFEMInterfaceMaterialData::m_strName))
        rows += kRowStart + Cell(EscapeName(material->m_strName)) + Cell(Number(material->m_dEps)) + kRowEnd;
    return rows;
}

// The bits of nColumns choose the columns after name and kind: 1 the material, 2 the permittivity,
// 4 the charge, 8 the use. A value of 5 thus gives four columns: name, kind, material and charge.
CString CHtmlReportText::GetSubdomainRows(int nColumns) const
{
    CString rows = HeaderCell(20, Text(IDS_REPORT_COL_SUBDOMAIN)) + HeaderCell(20, Text(IDS_REPORT_COL_KIND));
    // The position in this array is the bit number. The cells below are added in the same order,
    // and both must change together or values end up under the wrong title.
    const UINT optional[] = {IDS_REPORT_COL_SUBDOMAIN_MATERIAL, IDS_REPORT_COL_SUBDOMAIN_PERMITTIVITY,
                             IDS_REPORT_COL_CHARGE, IDS_REPORT_COL_SUBDOMAIN_USE};
    for (int bit = 0; bit < 4; ++bit)
        if (nColumns & (1 << bit))
            rows += HeaderCell(20, Text(optional[bit]));
    rows += kRowEnd;
    if (!m_pDocument)
        return rows;
    const CFEMInterfaceProjectData& project = m_pDocument->ProjectData();
    const CString notUsed = Text(IDS_REPORT_NOT_USED);
    for (const CFEMInterfaceSubdomainData* record :
         SortedByName(project.m_NamedSubdomainData, &CFEMInterfaceSubdomainData::m_strLabel))
    {
        rows += kRowStart;
        rows += Cell(EscapeName(record->m_strLabel));
        rows += Cell(Text(record->m_nKind == 1 ? IDS_REPORT_SUBDOMAIN_REGION : IDS_REPORT_SUBDOMAIN_CONDUCTOR));
        if (nColumns & 1)
            rows += record->m_strMaterialName.IsEmpty() ? CString(kEmptyCell)
                                                        : Cell(EscapeName(record->m_strMaterialName));
        // Filled for regions only, kind 1; other records get an empty cell, so that the columns
        // after it stay in line.
        if (nColumns & 2)
            rows += record->m_nKind == 1 ? Cell(Number(record->m_dValues[0])) : CString(kEmptyCell);
        if (nColumns & 4)
            rows += Cell(Number(record->m_dValues[4]));
        // A named record that no entry of m_SubdomainData carries is marked as not used; for one
        // in use the cell stays empty.
        if (nColumns & 8)
            rows += Carries(project.m_SubdomainData, record->m_strLabel) ? CString(kEmptyCell) : Cell(notUsed);
        rows += kRowEnd;
    }
    return rows;
}

// Bits 1, 2 and 4 choose the type, value and use columns, while 8 adds no column but restricts the
// list to records of kind 1. A value of 11, which is 8 + 2 + 1, lists just those with their type
// and value.
CString CHtmlReportText::GetBoundaryRows(int nColumns) const
{
    CString rows = HeaderCell(30, Text(IDS_REPORT_COL_BOUNDARY));
    if (nColumns & 1)
        rows += HeaderCell(30, Text(IDS_REPORT_COL_TYPE));
    if (nColumns & 2)
        rows += HeaderCell(20, Text(IDS_REPORT_COL_VALUE));
    if (nColumns & 4)
        rows += HeaderCell(20, Text(IDS_REPORT_COL_BOUNDARY_USE));
    rows += kRowEnd;
    if (!m_pDocument)
        return rows;
    const CFEMInterfaceProjectData& project = m_pDocument->ProjectData();
    const CFEMInterfaceGlobalUnitsData& units = project.m_GlobalUnitsData;
    const CString voltage = units.GetVoltageUnitsString(-1);
    // Charge per area, written with a plain 2: units of C and m give C/m2.
    const CString charge = units.GetChargeUnitsString(-1) + "/" + units.GetLengthUnitsString(-1) + "2";
    const CString notUsed = Text(IDS_REPORT_NOT_USED);
    for (const CFEMInterfaceBoundCondData* record :
         SortedByName(project.m_NamedBoundCondData, &CFEMInterfaceBoundCondData::m_strLabel))
    {
        if ((nColumns & 8) && record->m_nKind != 1)
            continue;
        // Both variables hold complete cells. Starting with empty ones keeps the columns filled
        // for kinds that set no type or value below; kinds 0 and 4, for example, set only the
        // type.
        CString type = kEmptyCell;
        CString value = kEmptyCell;
        const CFEMInterfaceFunction* function = record->m_nKind == 1   ? record->m_pValue1ord
                                                : record->m_nKind == 2 ? record->m_pValue2ord
                                                                       : nullptr;
        if (record->m_nKind == 0)
            type = Cell(Text(IDS_REPORT_BC_FREE));
        else if (record->m_nKind == 4)
            type = Cell(Text(IDS_REPORT_BC_AXIS));
        else if (record->m_nKind == 1 || record->m_nKind == 2)
        {
            const CString unit = record->m_nKind == 1 ? voltage : charge;
            std::vector<double> p;
            // A record without a function counts as type 0 with the value 0, so it is handled like
            // a constant of zero.
            const int functionType = function ? function->GetType() : 0;
            if (function)
                function->GetParameters(&p);
            // Makes p[0] to p[2] exist however many parameters the function delivered; those it
            // lacks read as 0.
            p.resize(3, 0.0);
            if (functionType == 2)
            {
                CString start, end;
                // The loaded text must take a floating-point number and then a string, in this
                // order, to fit the arguments.
                start.Format(Text(IDS_REPORT_BC_LINEAR_START), p[0], static_cast<LPCSTR>(unit));
                end.Format(Text(IDS_REPORT_BC_LINEAR_END), p[1], static_cast<LPCSTR>(unit));
                value = Cell(Text(IDS_REPORT_BC_LINEAR) + "<br>\n" + start + "<br>\n" + end);
            }
            else if (functionType == 3)
            {
                value = Cell(Text(IDS_REPORT_BC_POLYNOMIAL) +
                             " <i>a</i><sub>0</sub> + <i>a</i><sub>1</sub><i>x</i> + <i>a</i><sub>2</sub><i>y</i><br>\n"
                             "<i>a</i><sub>0</sub> = " +
                             Number(p[0]) + "<br>\n" + "<i>a</i><sub>1</sub> = " + Number(p[1]) + "<br>\n" +
                             "<i>a</i><sub>2</sub> = " + Number(p[2]));
            }
            const double v = function ? function->GetValue() : 0.0;
            if (record->m_nKind == 1)
            {
                // Only a constant of exactly zero counts as grounded. A linear or polynomial
                // function stays a potential even if GetValue gives 0, and its value cell was
                // filled above.
                type = Cell(Text(functionType <= 1 && v == 0.0 ? IDS_REPORT_BC_GROUNDED : IDS_REPORT_BC_POTENTIAL));
                if (functionType <= 1)
                    value = Cell(Number(v) + " " + unit);
            }
            else
            {
                // For kind 2 a constant of zero reads as a free boundary with an empty value cell,
                // whereas kind 1 prints its zero with the unit.
                const bool zero = functionType <= 1 && v == 0.0;
                type = Cell(Text(zero ? IDS_REPORT_BC_FREE : IDS_REPORT_BC_CHARGE));
                if (functionType <= 1)
                    value = zero ? CString(kEmptyCell) : Cell(Number(v) + " " + unit);
            }
        }
        // The cells follow the order of the header row, and the same bits decide on both.
        rows += kRowStart;
        rows += Cell(EscapeName(record->m_strLabel));
        if (nColumns & 1)
            rows += type;
        if (nColumns & 2)
            rows += value;
        if (nColumns & 4)
            rows += Carries(project.m_BoundCondData, record->m_strLabel) ? CString(kEmptyCell) : Cell(notUsed);
        rows += kRowEnd;
    }
    return rows;
}

// Style rules for the page; the class pcenter is the one the head, figure and table blocks use for
// their paragraphs.
CString CHtmlReportText::GetStyleSheet()
{
    return "h1 { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #222222; font-weight: bold; "
           "line-height: 0px}\n"
           "p  { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #222222; font-weight: normal; "
           "text-align: justify}\n"
           ".pcenter  { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #222222; font-weight: "
           "normal; text-align: center}\n"
           "th { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #111111; line-height: 18px}\n"
           "td { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #111111; line-height: 18px}\n"
           ".tdred { font-family: Verdana, Arial, sans-serif; font-size: 13px; color: #FF0000; line-height: 18px}\n";
}

// The length is given explicitly because the data contains zero bytes, at which a plain C string
// would end.
std::string CHtmlReportText::GetBackgroundLineImage()
{
    return std::string(reinterpret_cast<const char*>(kBackgroundLine), sizeof kBackgroundLine);
}

std::string CHtmlReportText::GetVoidImage()
{
    return std::string(reinterpret_cast<const char*>(kVoid), sizeof kVoid);
}
