#include "exchange/exchange_support.h"

#include "platform/binary_file_reader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

FileError malformedFile(const std::string& path, const char* format, const std::string& fault)
{
    return FileError("Súbor „" + path + "“ nie je platný súbor " + format + ": " + fault);
}

RangeError unwritableGraph(const std::string& path, const std::string& fault)
{
    return RangeError("Graf sa nedá uložiť do súboru „" + path + "“: " + fault +
                      " Nič sa nezapísalo.");
}

int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    const unsigned char b = *p;
    int length;
    if (b < 0x80) {
        length = 1;
        c = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::int32_t> firstRefusedCharacter(std::string_view text, bool (*allowed)(char32_t))
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        char32_t c;
        const int length = utf8Sequence(p, end, c);
        if (length == 0)
            return -1;
        if (!allowed(c))
            return static_cast<std::int32_t>(c);
        p += length;
    }
    return std::nullopt;
}

void checkName(const std::string& path, const char* format, std::int32_t position,
               std::string_view name, bool (*allowed)(char32_t))
{
    const std::optional<std::int32_t> refused = firstRefusedCharacter(name, allowed);
    if (!refused)
        return;
    const std::string vertex = "názov vrchola " + std::to_string(position);
    if (*refused < 0)
        throw unwritableGraph(path, vertex + " nie je platný text UTF-8, formát " + format +
                                        " ho nedokáže zapísať.");
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*refused));
    throw unwritableGraph(path, vertex + " obsahuje znak " + code + ", ktorý formát " + format +
                                    " nedokáže zapísať.");
}

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    std::int64_t value;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

std::int32_t toInt32(const std::string& path, const char* format, std::int64_t value,
                     const std::string& what)
{
    if (value < INT32_MIN || value > INT32_MAX)
        throw malformedFile(path, format,
                            what + " má hodnotu " + std::to_string(value) +
                                ", ktorá nie je 32-bitové celé číslo (od -2147483648 do "
                                "2147483647).");
    return static_cast<std::int32_t>(value);
}

std::string readWholeFile(const std::string& path)
{
    BinaryFileReader file(path);
    // The size only sizes the first read, so that a large file is not copied as the text
    // grows; a file that changes meanwhile is still read to its end.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::size_t chunk = error ? std::size_t{1} << 20 : static_cast<std::size_t>(size) + 1;
    std::string content;
    for (;;) {
        const std::size_t used = content.size();
        content.resize(used + chunk);
        const std::size_t got = file.read(content.data() + used, chunk);
        content.resize(used + got);
        if (got < chunk)
            return content;
        chunk = std::max(chunk, std::size_t{1} << 20);
    }
}

void appendInteger(std::string& out, std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void checkNames(const TGraf& graph, const std::string& path, const char* format,
                bool (*allowed)(char32_t))
{
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        checkName(path, format, ++position, v->Nazov, allowed);
}

void drawReadGraph(TGraf& graph, const std::string& path)
{
    std::int64_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        OverKreslitelnost(path, ++position, v->X, v->Y);
    graph.Kresli();
}

std::unique_ptr<TGraf> buildReadGraph(ReadGraph& read, const std::string& path, Canvas* canvas)
{
    auto graph = std::make_unique<TGraf>(canvas);
    for (std::size_t i = 0; i < read.names.size(); ++i)
        graph->PridajVrchol(std::move(read.names[i]), read.coordinates[2 * i],
                            read.coordinates[2 * i + 1]);
    std::vector<TVrchol*> vertices;
    vertices.reserve(read.names.size());
    for (TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        vertices.push_back(v);
    const std::vector<ReadGraph::Edge>& edges = read.edges;
    graph->PridajHrany(
        vertices, edges.size(), [&](std::size_t i) { return edges[i].source; },
        [&](std::size_t i) { return edges[i].target; },
        [&](std::size_t i) { return edges[i].weight; });
    drawReadGraph(*graph, path);
    return graph;
}

std::unique_ptr<TGraf>
readTextGraph(const std::string& path, Canvas* canvas,
              std::optional<ReadGraph> (*readPlain)(std::string_view content),
              std::unique_ptr<TGraf> (*readAny)(const std::string& content, const std::string& path,
                                                Canvas* canvas))
{
    std::optional<ReadGraph> graph;
    {
        const std::string content = readWholeFile(path);
        graph = readPlain(content);
        if (!graph)
            return readAny(content, path, canvas);
    } // the text is let go before the graph is made: it is as large as the graph
    return buildReadGraph(*graph, path, canvas);
}
