#pragma once
// The stand-in's document: paragraphs of runs and pictures, tables of cells,
// a header and a footer, and a text dump of all of it for the tests.
#include <string>
#include <vector>

struct StandInFormat
{
    long alignment = 0;
    long lineSpacingRule = 0;
    float firstLineIndent = 0.0f, leftIndent = 0.0f, rightIndent = 0.0f;
};

struct StandInItem
{
    enum Kind { run, picture, bitmap } kind = run;
    std::string text;   // the text, or what the picture or bitmap is
    bool bold = false;
    int shape = -1;     // index into the document's shapes
};

struct StandInParagraph
{
    StandInFormat format;
    std::vector<StandInItem> items;
};

struct StandInCell
{
    StandInParagraph content;
    long verticalAlignment = 0;
    long shading = -16777216; // Word's "automatic"
};

struct StandInTable
{
    long columns = 0, behavior = 0, autoFit = 0;
    long insideLineStyle = 1, outsideLineStyle = 1;
    long preferredWidthType = 1;
    float preferredWidth = 0.0f;
    std::vector<std::vector<StandInCell>> rows;
};

struct StandInShape
{
    std::string file;      // name without its folder
    unsigned hash = 0;     // FNV-1a of the file's bytes
    size_t bytes = 0;
    std::string pixels;    // "WxH" read from the file's header
    float width = 0.0f, height = 0.0f;
};

struct StandInBlock
{
    int table = -1;        // a table, or a paragraph when -1
    StandInParagraph paragraph;
};

class StandInDocument
{
public:
    StandInDocument();

    // The paragraph the selection is in (always the last of the body).
    StandInParagraph& Current();
    void TypeText(const std::string& text);
    void TypeParagraph();
    void ToggleBold() { m_bold = !m_bold; }
    // A table at the selection; the selection stays behind it.
    int AddTable(long rows, long columns, long behavior, long autoFit);
    // Reads the picture's file: 0 when it cannot be read.
    int AddPicture(const std::wstring& path, StandInParagraph& where);

    std::string Dump() const;

    std::vector<StandInBlock> m_body;
    std::vector<StandInTable> m_tables;
    std::vector<StandInShape> m_shapes;
    StandInParagraph m_header;
    std::string m_pageNumbers; // empty, or how page numbers were added
    bool m_bold;
};
