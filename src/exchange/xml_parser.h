#pragma once

// A file read as XML by expat, a piece at a time, with what it finds handed to an
// XmlHandler: the file is never whole in memory. Element and attribute names reach the
// handler as their local names (a prefix or namespace is dropped: GraphML and GEXF files
// come with and without one).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class XmlHandler
{
public:
    // The attributes of an element: name and value in turn, up to a null name.
    class Attributes
    {
    public:
        explicit Attributes(const char** pairs) : pairs_(pairs) {}
        // The value of the attribute of this local name, or nullptr.
        const char* find(std::string_view name) const;

    private:
        const char** pairs_;
    };

    virtual ~XmlHandler() = default;
    virtual void start(std::string_view name, const Attributes& attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Character data of the element open now, in pieces (one text may come in several).
    virtual void text(std::string_view piece) = 0;
    // A reference to an entity no declaration read names, left unexpanded: not a fault when
    // the document's DTD lies outside it (see parseXmlText).
    virtual void skipped(std::string_view /*name*/) {}

    // The line (from 1) where what is being handed over stands.
    std::int64_t line() const;

private:
    friend class XmlParse;
    void* parser_ = nullptr;
};

// Reads the XML file `path` into `handler`. Raises FileError (see malformedFile) naming the
// file as a file of `format`, the line, the column and the fault when it is not well-formed
// XML, the FileError of BinaryFileReader when it cannot be read, and whatever the handler
// raises (reading stops there).
void parseXmlFile(const std::string& path, const char* format, XmlHandler& handler);

// Reads XML held in memory into `handler`: nullopt when it is well-formed, else the byte offset
// where expat stopped. Whatever the handler raises is raised (reading stops there).
std::optional<std::size_t> parseXmlText(std::string_view text, XmlHandler& handler);
