#include "StandInDocument.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The product wraps at 32 bits, as the hash intends; equal bytes give equal hashes, so a test can
// compare pictures without their files.
unsigned Fnv(const unsigned char* data, size_t size)
{
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

unsigned ReadBig32(const unsigned char* p)
{
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

// Signed, because a metafile's frame can have negative edges.
int ReadLittle32(const unsigned char* p)
{
    return static_cast<int>(unsigned(p[0]) | (unsigned(p[1]) << 8) | (unsigned(p[2]) << 16) | (unsigned(p[3]) << 24));
}

// Two fixed decimals keep the dump steady: 70.5 prints as 70.50.
std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Format(const StandInFormat& f)
{
    return "align " + std::to_string(f.alignment) + " spacing " + std::to_string(f.lineSpacingRule) + " indents " +
           Number(f.firstLineIndent) + " " + Number(f.leftIndent) + " " + Number(f.rightIndent);
}

void DumpParagraph(std::ostringstream& out, const StandInParagraph& p, const std::vector<StandInShape>& shapes,
                   const std::string& indent)
{
    out << indent << "paragraph " << Format(p.format) << "\n";
    for (const StandInItem& item : p.items)
    {
        if (item.kind == StandInItem::run)
            out << indent << "  " << (item.bold ? "bold " : "") << "\"" << item.text << "\"\n";
        else if (item.kind == StandInItem::bitmap)
            out << indent << "  bitmap " << item.text << "\n";
        else
        {
            // Only picture items carry a valid shape index; the other kinds leave it at -1.
            const StandInShape& s = shapes[static_cast<size_t>(item.shape)];
            char hash[16];
            std::snprintf(hash, sizeof hash, "%08x", s.hash);
            out << indent << "  picture " << s.file << " " << s.pixels << " " << s.bytes << " bytes hash " << hash
                << " size " << Number(s.width) << " x " << Number(s.height) << "\n";
        }
    }
}

} // namespace

StandInDocument::StandInDocument() : m_bold(false)
{
    // Current() takes the last block, so the body must never be empty.
    m_body.push_back(StandInBlock());
}

StandInParagraph& StandInDocument::Current()
{
    return m_body.back().paragraph;
}

void StandInDocument::TypeText(const std::string& text)
{
    StandInParagraph& p = Current();
    // Text joins the previous run while the bold setting is the same, so "ab" typed in two calls
    // dumps as one run. A bold change or a picture in between starts a new one.
    if (!p.items.empty() && p.items.back().kind == StandInItem::run && p.items.back().bold == m_bold)
        p.items.back().text += text;
    else
    {
        StandInItem item;
        item.text = text;
        item.bold = m_bold;
        p.items.push_back(item);
    }
}

void StandInDocument::TypeParagraph()
{
    StandInBlock next;
    // The new paragraph inherits the format but not the items, and bold carries on because it
    // belongs to the document.
    next.paragraph.format = Current().format;
    m_body.push_back(next);
}

int StandInDocument::AddTable(long rows, long columns, long behavior, long autoFit)
{
    StandInTable table;
    table.columns = columns;
    table.behavior = behavior;
    table.autoFit = autoFit;
    table.rows.assign(static_cast<size_t>(rows), std::vector<StandInCell>(static_cast<size_t>(columns)));
    m_tables.push_back(table);
    StandInBlock block;
    block.table = static_cast<int>(m_tables.size()) - 1;
    // The empty paragraph of the selection becomes the table; an empty one follows it.
    const StandInFormat format = Current().format;
    // The format was copied above because this assignment destroys the current paragraph. An empty
    // body becomes table, paragraph; one with text becomes text, table, paragraph.
    if (Current().items.empty())
        m_body.back() = block;
    else
        m_body.push_back(block);
    StandInBlock after;
    after.paragraph.format = format;
    m_body.push_back(after);
    return block.table;
}

// Adds the shape and its item only after the header has been recognised, so a return of 0 leaves
// the document unchanged.
int StandInDocument::AddPicture(const std::wstring& path, StandInParagraph& where)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return 0;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    StandInShape shape;
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    shape.file.assign(name.begin(), name.end());
    shape.hash = Fnv(bytes.data(), bytes.size());
    shape.bytes = bytes.size();
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // A PNG has its width at offset 16 and its height at 20, so 24 bytes are needed. A width of
    // 200 pixels becomes 150 points.
    if (bytes.size() >= 24 && std::equal(png, png + 8, bytes.begin()))
    {
        const unsigned w = ReadBig32(&bytes[16]), h = ReadBig32(&bytes[20]);
        shape.pixels = "png " + std::to_string(w) + "x" + std::to_string(h);
        // 96 pixels to the inch.
        shape.width = static_cast<float>(w) * 0.75f;
        shape.height = static_cast<float>(h) * 0.75f;
    }
    else if (bytes.size() >= 44 && ReadLittle32(&bytes[0]) == EMR_HEADER && ReadLittle32(&bytes[40]) == ENHMETA_SIGNATURE)
    {
        // The frame in hundredths of a millimetre.
        const int w = ReadLittle32(&bytes[32]) - ReadLittle32(&bytes[24]);
        const int h = ReadLittle32(&bytes[36]) - ReadLittle32(&bytes[28]);
        // For a metafile this text holds the frame's size in hundredths of a millimetre. 2540 of
        // them are an inch, so a frame 2540 wide becomes 72 points.
        shape.pixels = "emf " + std::to_string(w) + "x" + std::to_string(h);
        shape.width = static_cast<float>(w) * 72.0f / 2540.0f;
        shape.height = static_cast<float>(h) * 72.0f / 2540.0f;
    }
    else
        return 0;
    m_shapes.push_back(shape);
    StandInItem item;
    item.kind = StandInItem::picture;
    item.shape = static_cast<int>(m_shapes.size()) - 1;
    where.items.push_back(item);
    return 1;
}

std::string StandInDocument::Dump() const
{
    std::ostringstream out;
    out << "header\n";
    DumpParagraph(out, m_header, m_shapes, "  ");
    out << "footer\n";
    if (!m_pageNumbers.empty())
        out << "  page numbers " << m_pageNumbers << "\n";
    out << "body\n";
    for (const StandInBlock& block : m_body)
    {
        // A negative index marks a paragraph; other blocks leave their paragraph unused.
        if (block.table < 0)
        {
            DumpParagraph(out, block.paragraph, m_shapes, "  ");
            continue;
        }
        const StandInTable& t = m_tables[static_cast<size_t>(block.table)];
        out << "  table " << t.rows.size() << "x" << t.columns << " behavior " << t.behavior << " autofit " << t.autoFit
            << " borders " << t.insideLineStyle << " " << t.outsideLineStyle << " width " << t.preferredWidthType << " "
            << Number(t.preferredWidth) << "\n";
        for (size_t r = 0; r < t.rows.size(); ++r)
            for (size_t c = 0; c < t.rows[r].size(); ++c)
            {
                const StandInCell& cell = t.rows[r][c];
                char shading[16];
                // The automatic colour, -16777216, has zeros in its low 24 bits and would print as
                // 000000 like black, so the sign is tested below. 255 prints as 0000FF.
                std::snprintf(shading, sizeof shading, "%06lX", static_cast<unsigned long>(cell.shading) & 0xFFFFFFul);
                out << "    cell " << r + 1 << "," << c + 1 << " valign " << cell.verticalAlignment << " shading "
                    << (cell.shading < 0 ? std::string("auto") : std::string(shading)) << "\n";
                DumpParagraph(out, cell.content, m_shapes, "      ");
            }
    }
    return out.str();
}
