// The player: one web page that holds the drawing once, as SVG whose edges and vertices a
// script restyles, and each step as the list of its changes, so that the page grows with the
// steps and not with the steps times the graph. It needs nothing from the network.

#include "cli/graph_files.h"
#include "cli/step_output.h"
#include "cli/step_style.h"
#include "cli/svg_canvas.h"
#include "platform/text_sink.h"
#include "platform/xml_writing.h"
#include "qtplatform/file_system.h"

#include <QFile>
#include <QFileInfo>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

namespace {
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The page with its parts to fill in, from the program's resources.
std::string pageTemplate()
{
    QFile file(QStringLiteral(":/rhk31/step_player.html"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("the player's page is missing from the resources");
    return file.readAll().toStdString();
}

void string(Writer& w, const std::string& text)
{
    w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

void row(Writer& w, const StepRow& cells)
{
    w.StartArray();
    for (const std::string& c : cells)
        string(w, c);
    w.EndArray();
}

// The roles' class names by the value of each role; the plain one has none.
template <class Styles>
void roleNames(Writer& w, const Styles& styles, std::size_t count)
{
    std::vector<std::string> names(count);
    for (const auto& s : styles)
        names[static_cast<std::size_t>(s.role)] = s.name;
    w.StartArray();
    for (const std::string& n : names)
        string(w, n);
    w.EndArray();
}

void step(Writer& w, const AlgorithmStep& s)
{
    w.StartObject();
    w.Key("veta");
    string(w, s.sentence);
    if (s.rows) {
        w.Key("riadky");
        w.StartArray();
        for (const StepRow& r : *s.rows)
            row(w, r);
        w.EndArray();
    }
    w.Key("bunky");
    w.StartArray();
    for (const CellChange& c : s.cells) {
        w.StartArray();
        w.Int(c.row);
        w.Int(c.column);
        string(w, c.text);
        w.EndArray();
    }
    w.EndArray();
    w.Key("vrcholy");
    w.StartArray();
    for (const VertexChange& v : s.vertices) {
        w.StartArray();
        w.Int(v.vertex);
        w.Int(static_cast<int>(v.role));
        string(w, v.label);
        w.EndArray();
    }
    w.EndArray();
    w.Key("hrany");
    w.StartArray();
    for (const EdgeChange& e : s.edges) {
        w.StartArray();
        w.Int(e.edge);
        w.Int(static_cast<int>(e.role));
        string(w, e.text);
        w.EndArray();
    }
    w.EndArray();
    w.EndObject();
}

// The steps as JSON inside a script element: no '<' in it, so that no text of the graph can
// end the element or open a comment.
std::string stepsJson(const StepDocument& d)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("vrcholov");
    w.Int(d.graph.PocetVrcholov);
    w.Key("roly");
    w.StartObject();
    w.Key("vrcholy");
    roleNames(w, vertexStyles(), static_cast<std::size_t>(VertexRole::Cycle) + 1);
    w.Key("hrany");
    roleNames(w, edgeStyles(), static_cast<std::size_t>(EdgeRole::Cycle) + 1);
    w.EndObject();
    w.Key("stlpce");
    w.StartArray();
    for (const StepColumn& c : d.steps.columns) {
        w.StartArray();
        string(w, c.heading);
        w.Bool(c.number);
        w.EndArray();
    }
    w.EndArray();
    w.Key("riadky");
    w.StartArray();
    for (const StepRow& r : d.steps.rows)
        row(w, r);
    w.EndArray();
    w.Key("kroky");
    w.StartArray();
    for (const AlgorithmStep& s : d.steps.steps)
        step(w, s);
    w.EndArray();
    w.EndObject();
    std::string out;
    out.reserve(buffer.GetSize());
    for (const char c : std::string_view(buffer.GetString(), buffer.GetSize())) {
        if (c == '<')
            out += "\\u003c";
        else
            out += c;
    }
    return out;
}

// The roles' looks, from the same table as the worksheet's: CSS rules beat the drawing's own
// colours and widths.
std::string roleStyle()
{
    std::string css;
    for (const VertexStyle& s : vertexStyles())
        css += std::string(".v.") + s.name + " ellipse { fill: " + cssColor(s.fill) + "; }\n";
    for (const EdgeStyle& s : edgeStyles()) {
        const std::string width = std::to_string(s.width);
        css += std::string(".h.") + s.name + " path { stroke: " + cssColor(s.color) +
               "; stroke-width: " + width +
               "px; stroke-linecap: round; stroke-linejoin: round; }\n";
        css += std::string(".h.") + s.name + " text { fill: " + cssColor(s.color) + "; }\n";
    }
    return css;
}

std::string legend()
{
    std::string html;
    for (const VertexStyle& s : vertexStyles())
        html += "<li><svg width=\"18\" height=\"18\" aria-hidden=\"true\"><circle cx=\"9\" "
                "cy=\"9\" r=\"7\" stroke=\"#000\" fill=\"" +
                cssColor(s.fill) + "\"/></svg> " + s.legend + "</li>\n";
    for (const EdgeStyle& s : edgeStyles())
        html += "<li><svg width=\"30\" height=\"18\" aria-hidden=\"true\"><line x1=\"2\" "
                "y1=\"9\" x2=\"28\" y2=\"9\" stroke=\"" +
                cssColor(s.color) + "\" stroke-width=\"" + std::to_string(s.width) + "\"/></svg> " +
                s.legend + "</li>\n";
    return html;
}

// The drawing, then an empty text beside each vertex for the steps' labels.
void drawing(const StepDocument& d, TextSink& out)
{
    SvgCanvas svg(out, d.line.surfaceSize, QFileInfo(d.line.files[0]).fileName(),
                  QStringLiteral("Graf nakreslený programom rhk31-graf"),
                  SvgCanvas::Embedding::Page);
    d.graph.KresliNa(svg);
    out.text += "<g id=\"popisy\">\n";
    std::int32_t index = 0;
    // Where a result's text goes beside a vertex, as the pictures of spusti put it.
    constexpr std::int32_t right = polomerVrchola + 3;
    constexpr std::int32_t up = 6;
    for (const TVrchol* v = d.graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out.text += "<text class=\"popis\" id=\"p";
        appendInteger(out.text, index++);
        out.text += "\" x=\"";
        appendInteger(out.text, std::int64_t{v->X} + right);
        out.text += "\" y=\"";
        appendInteger(out.text, std::int64_t{v->Y} - up + svg.ascent());
        out.text += "\"></text>\n";
        out.flushIfLarge();
    }
    out.text += "</g>\n";
    svg.finish();
}
} // namespace

void writePlayer(const StepDocument& d)
{
    const std::string page = pageTemplate();
    writeOutput(d.line.steps, [&] {
        TextSink out(toNativePath(d.line.steps));
        std::size_t at = 0;
        for (;;) {
            const std::size_t open = page.find("{{", at);
            if (open == std::string::npos)
                break;
            const std::size_t close = page.find("}}", open);
            out.text.append(page, at, open - at);
            const std::string name = page.substr(open + 2, close - open - 2);
            if (name == "TITULOK")
                appendXmlAttribute(out.text, d.heading);
            else if (name == "STYL")
                out.text += roleStyle();
            else if (name == "LEGENDA")
                out.text += legend();
            else if (name == "KRESBA")
                drawing(d, out);
            else if (name == "KROKY")
                out.text += stepsJson(d);
            else
                throw std::logic_error("the player's page names an unknown part " + name);
            at = close + 2;
            out.flushIfLarge();
        }
        out.text.append(page, at);
        out.commit();
    });
}
