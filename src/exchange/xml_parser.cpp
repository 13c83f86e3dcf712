/*
 * Feeds XML to expat, from a file in growing pieces or from memory in one call, and passes what
 * expat finds to an XmlHandler. One XmlParse serves one parse: its constructor registers static
 * callbacks, and each of them reaches the handler through guarded. What the handler throws waits
 * in raised_ until the expat call has returned, and is looked at before expat's own status.
 * Expat's errors become a FileError for a file and a byte offset for text.
 */
#include "exchange/xml_parser.h"

#include "exchange/exchange_support.h"
#include "platform/binary_file_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {
// Between a namespace and a local name in the names expat hands over; no URI holds a space.
constexpr char namespaceSeparator = ' ';

// With namespaces on, expat writes a name as URI, separator, local name: "urn:x node" gives
// "node", and a name in no namespace comes back whole. The view points into expat's string, so it
// must not be kept beyond the callback.
std::string_view localName(const char* name)
{
    const std::string_view full(name);
    const std::size_t separator = full.rfind(namespaceSeparator);
    return separator == std::string_view::npos ? full : full.substr(separator + 1);
}

// The faults expat finds, worded in Slovak; nullptr for the rare ones, given in expat's words.
const char* slovakFault(XML_Error code)
{
    switch (code) {
    case XML_ERROR_NO_MEMORY:
        return "nedostatok pamäte";
    case XML_ERROR_SYNTAX:
        return "chyba syntaxe";
    case XML_ERROR_INVALID_TOKEN:
        return "neplatný znak alebo neplatná značka";
    case XML_ERROR_TAG_MISMATCH:
        return "koncová značka nezodpovedá začiatočnej";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return "atribút sa v prvku opakuje";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return "za koreňovým prvkom nasleduje ďalší obsah";
    case XML_ERROR_UNDEFINED_ENTITY:
        return "odkaz na nedefinovanú entitu";
    case XML_ERROR_RECURSIVE_ENTITY_REF:
        return "entita odkazuje sama na seba";
    case XML_ERROR_BAD_CHAR_REF:
        return "odkaz na znak, ktorý XML nepovoľuje";
    case XML_ERROR_MISPLACED_XML_PI:
        return "deklarácia XML nie je na začiatku súboru";
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        return "neznáme alebo nesprávne uvedené kódovanie";
    case XML_ERROR_UNBOUND_PREFIX:
        return "predpona menného priestoru nie je deklarovaná";
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return "entity sa rozvinú do príliš veľkého textu";
    default:
        return nullptr;
    }
}

// Errors that mean the input ran out: no root element or one left open, or a token, a multi-byte
// character or a CDATA section cut off.
bool endsEarly(XML_Error code)
{
    return code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN ||
           code == XML_ERROR_PARTIAL_CHAR || code == XML_ERROR_UNCLOSED_CDATA_SECTION;
}
} // namespace

// Walks the pairs in order, so when two attributes differ only in their namespace the first one
// wins. The value belongs to expat and lasts only for the callback.
const char* XmlHandler::Attributes::find(std::string_view name) const
{
    for (const char** p = pairs_; *p != nullptr; p += 2) {
        if (localName(*p) == name)
            return p[1];
    }
    return nullptr;
}

// To be called from within a callback: parser_ is set only while an XmlParse exists.
std::int64_t XmlHandler::line() const
{
    return static_cast<std::int64_t>(XML_GetCurrentLineNumber(static_cast<XML_Parser>(parser_)));
}

// Hands expat's callbacks to the handler; what the handler raises stops the parser and is
// raised again once expat has returned (never through expat's C frames).
class XmlParse
{
public:
    explicit XmlParse(XmlHandler& handler)
        : handler_(handler), parser_(XML_ParserCreateNS(nullptr, namespaceSeparator))
    {
        if (parser_ == nullptr)
            throw std::bad_alloc();
        handler_.parser_ = parser_;
        // Expat gives this pointer back to every callback as `self`, so the object must stay at
        // one address.
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &XmlParse::onStart, &XmlParse::onEnd);
        XML_SetCharacterDataHandler(parser_, &XmlParse::onText);
        XML_SetSkippedEntityHandler(parser_, &XmlParse::onSkipped);
    }
    ~XmlParse()
    {
        // The handler may outlive the parse and must not keep a pointer to a freed parser.
        handler_.parser_ = nullptr;
        XML_ParserFree(parser_);
    }
    // A copy would free the same parser twice.
    XmlParse(const XmlParse&) = delete;
    XmlParse& operator=(const XmlParse&) = delete;

    void parse(const std::string& path, const char* format)
    {
        BinaryFileReader file(path);
        constexpr std::int64_t smallestPiece = 1 << 20;
        // Still fits the int in which expat takes lengths.
        constexpr std::int64_t largestPiece = 1 << 30;
        std::int64_t fed = 0;
        int piece = smallestPiece;
        for (;;) {
            // Reading straight into expat's own buffer saves a copy of each piece.
            void* buffer = XML_GetBuffer(parser_, piece);
            if (buffer == nullptr)
                throw std::bad_alloc();
            const std::size_t got = file.read(buffer, static_cast<std::size_t>(piece));
            // A short read marks the end. A file of exactly 1,048,576 bytes fills the first piece,
            // so a second round reads 0 bytes and tells expat that the input is complete.
            const bool last = got < static_cast<std::size_t>(piece);
            fed += static_cast<std::int64_t>(got);
            const XML_Status status =
                XML_ParseBuffer(parser_, static_cast<int>(got), last ? XML_TRUE : XML_FALSE);
            // Must come before the status check: a stopped parser also reports an error, which
            // would hide the handler's exception behind a malformed-file message.
            if (raised_)
                std::rethrow_exception(raised_);
            if (status != XML_STATUS_OK)
                throw fault(path, format);
            if (last)
                return;
            // expat scans an unfinished token again from its start with each piece: the next
            // piece is at least as long as what waits, so a token of any length costs a
            // bounded number of scans (a 100 MB attribute in 1 MB pieces: 4.4 s, against 0.3 s
            // for text of that size).
            const std::int64_t waiting = fed - XML_GetCurrentByteIndex(parser_);
            // For a long token starting at byte 524,288, the pieces are 1, 1, 1.5 and 3 MiB: after
            // 3.5 MiB fed, 3 MiB wait. When little waits, the piece stays at 1 MiB.
            piece = static_cast<int>(std::clamp(waiting, smallestPiece, largestPiece));
        }
    }

    std::optional<std::size_t> parse(std::string_view text)
    {
        const XML_Status status =
            XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_TRUE);
        if (raised_)
            std::rethrow_exception(raised_);
        if (status == XML_STATUS_OK)
            return std::nullopt;
        return static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_));
    }

private:
    // Reads the position from the parser, so it must run before the parser is freed. Expat counts
    // lines from 1 but columns from 0, hence the added 1.
    FileError fault(const std::string& path, const char* format) const
    {
        const XML_Error code = XML_GetErrorCode(parser_);
        const std::string where =
            " na riadku " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", v stĺpci " +
            std::to_string(XML_GetCurrentColumnNumber(parser_) + 1);
        if (endsEarly(code))
            return malformedFile(path, format, "XML sa končí predčasne" + where + ".");
        const char* slovak = slovakFault(code);
        return malformedFile(path, format,
                             "XML nie je správne utvorené" + where + ": " +
                                 (slovak != nullptr ? std::string(slovak)
                                                    : std::string("chyba podľa expat „") +
                                                          XML_ErrorString(code) + "“") +
                                 ".");
    }

    template <class Call>
    static void guarded(void* self, Call call)
    {
        auto& parse = *static_cast<XmlParse*>(self);
        // Expat may still deliver a callback after being stopped, such as the end of an empty
        // element whose start threw. The handler must not see it, and the first exception must not
        // be replaced.
        if (parse.raised_)
            return;
        try {
            call(parse.handler_);
        } catch (...) {
            parse.raised_ = std::current_exception();
            // XML_FALSE makes the stop final rather than a pause to resume from.
            XML_StopParser(parse.parser_, XML_FALSE);
        }
    }

    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        guarded(self, [&](XmlHandler& h) {
            h.start(localName(name), XmlHandler::Attributes(attributes));
        });
    }

    static void XMLCALL onEnd(void* self, const XML_Char* name)
    {
        guarded(self, [&](XmlHandler& h) { h.end(localName(name)); });
    }

    // Expat's text has no terminating null, so the length is what bounds it.
    static void XMLCALL onText(void* self, const XML_Char* text, int length)
    {
        guarded(self, [&](XmlHandler& h) {
            h.text(std::string_view(text, static_cast<std::size_t>(length)));
        });
    }

    static void XMLCALL onSkipped(void* self, const XML_Char* name, int)
    {
        guarded(self, [&](XmlHandler& h) { h.skipped(name); });
    }

    XmlHandler& handler_;
    XML_Parser parser_;
    // Null until a handler call throws.
    std::exception_ptr raised_;
};

void parseXmlFile(const std::string& path, const char* format, XmlHandler& handler)
{
    // The temporary is destroyed at the end of the statement, also on an exception, which detaches
    // the handler and frees the parser.
    XmlParse(handler).parse(path, format);
}

std::optional<std::size_t> parseXmlText(std::string_view text, XmlHandler& handler)
{
    return XmlParse(handler).parse(text);
}
