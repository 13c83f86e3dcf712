/*
 * Resolves an option's text to a vertex index in one of two ways: digits are checked against the
 * graph's vertex count, other text is compared with the names along the linked list of vertices.
 * Refusals go through wrong, which throws, so the code after each one can rely on its condition
 * being false.
 */
#include "cli/vertex_choice.h"

#include "cli/exit_codes.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {
// Positions listed in a refusal, at most; the count stays exact.
constexpr std::size_t listed = 10;

[[noreturn]] void wrong(const QString& what)
{
    throw UsageError(toNativeText(what));
}
} // namespace

std::int32_t chooseVertex(const TGraf& graph, const QString& option, const QString& text)
{
    // Only ASCII digits count, so "-1" is looked up as a name, while a vertex named "12" can't be
    // chosen by that name.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits) {
        bool ok = false;
        const qlonglong position = text.toLongLong(&ok);
        // A number too large for qlonglong clears ok and is refused like one out of range.
        if (!ok || position < 1 || position > graph.PocetVrcholov)
            wrong(QStringLiteral("--%1 %2: vrcholy grafu majú poradie od 1 do %3.")
                      .arg(option, text)
                      .arg(graph.PocetVrcholov));
        return static_cast<std::int32_t>(position - 1);
    }
    const std::string name = toNativeText(text);
    std::vector<std::int32_t> carriers;
    std::int32_t index = 0;
    // The walk goes on after a match, since a second carrier makes the name ambiguous.
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), ++index) {
        if (v->Nazov == name)
            carriers.push_back(index);
    }
    if (carriers.empty())
        wrong(QStringLiteral("--%1 „%2“: žiadny vrchol grafu sa tak nevolá (vrchol sa dá zadať aj "
                             "poradím od 1 do %3).")
                  .arg(option, text)
                  .arg(graph.PocetVrcholov));
    if (carriers.size() > 1) {
        QStringList positions;
        for (std::size_t i = 0; i < carriers.size() && i < listed; ++i)
            positions += QString::number(carriers[i] + 1);
        // With 12 carriers, ten positions are followed by "… (spolu 12)".
        if (carriers.size() > listed)
            positions += QStringLiteral("… (spolu %1)").arg(carriers.size());
        wrong(QStringLiteral("--%1 „%2“: tak sa volá viac vrcholov, zadajte jeden poradím: %3.")
                  .arg(option, text, positions.join(QStringLiteral(", "))));
    }
    return carriers.front();
}
