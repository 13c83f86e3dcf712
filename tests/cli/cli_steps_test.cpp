// spusti --kroky: for every algorithm on the golden graph, the worksheet has a page a step
// whose text holds the step's sentence and table, the player opened at #krok=N in a real
// headless Chromium shows step N (first, middle, last), and both end with the table --json
// gives. The steps the pages should show are recorded in process by the algorithms' own
// recorders. Keys pressed in Chromium move one step; too many steps are refused; a hostile
// name stays text; the densest graph's player stays small.

#include "algorithms/flow_steps.h"
#include "algorithms/floyd_warshall_steps.h"
#include "algorithms/search_steps.h"
#include "algorithms/shortest_path_steps.h"
#include "algorithms/structure_steps.h"
#include "cli/cli_runner.h"
#include "cli/graph_files.h"
#include "cli/printable_name.h"
#include "support/outside_tools.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
// The folder macro is a string literal set by the build, so it joins the file name at compile
// time.
const QString golden = QStringLiteral(RHK31_CLI_GOLDEN "/algorithms.json");

using Record =
    std::function<AlgorithmSteps(const AlgorithmGraph&, const std::vector<std::string>&)>;

// One algorithm run in two ways: by the command line and in process. Both must mean the same
// vertices, but options count them from 1 and record from 0, so "--do 5" goes with pathTo(p, 0,
// 4).
struct StepsCase
{
    const char* algorithm;
    std::vector<const char*> options;
    // Runs the algorithm with its recorder attached and hands over the steps; the names it gets
    // are already printable, in vertex order.
    Record record;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its
// algorithm and not as raw bytes.
void PrintTo(const StepsCase& c, std::ostream* out)
{
    *out << c.algorithm;
}

// Builds a Record for recorders that need only the graph and the names. Recorder cannot be deduced
// and is given by the caller; Run is deduced from the lambda. Algorithms with a start or a target
// write their own lambda, as their recorders take more arguments.
template <class Recorder, class Run>
Record plainly(Run run)
{
    // The run is captured by copy, because the Record is called long after this function has
    // returned.
    return [run](const AlgorithmGraph& g, const std::vector<std::string>& names) {
        Recorder r(g, names);
        // The algorithm runs while the argument is evaluated, so the recorder has observed the
        // whole run before finish gets the result; take comes last.
        r.finish(run(g, &r));
        return r.take();
    };
}

const StepsCase stepsCases[] = {
    {"do-sirky",
     {"--od", "1"},
     [](const AlgorithmGraph& g, const std::vector<std::string>& names) {
         BreadthFirstSteps r(g, names, 0);
         r.finish(breadthFirst(g, 0, &r));
         return r.take();
     }},
    {"do-hlbky", {}, plainly<DepthFirstSteps>([](const AlgorithmGraph& g, StepObserver* o) {
         return depthFirst(g, std::nullopt, o);
     })},
    {"dijkstra",
     {"--od", "1", "--do", "5"},
     [](const AlgorithmGraph& g, const std::vector<std::string>& names) {
         DijkstraSteps r(g, names, 0);
         // The result is kept in a variable because finish needs it twice: whole, and as the path
         // to index 4, which is the vertex 5 of --do.
         const SingleSourcePaths p = dijkstra(g, 0, &r);
         r.finish(p, pathTo(p, 0, 4));
         return r.take();
     }},
    {"bellman-ford",
     {"--od", "Ábel", "--do", "Ema"},
     [](const AlgorithmGraph& g, const std::vector<std::string>& names) {
         // Here the options give names instead of numbers; Ábel and Ema have to be the golden
         // graph's first and fifth vertices, or the recording would be of another run.
         BellmanFordSteps r(g, names, 0);
         const SingleSourcePaths p = bellmanFord(g, 0, &r);
         r.finish(p, pathTo(p, 0, 4));
         return r.take();
     }},
    {"floyd-warshall",
     {},
     plainly<FloydWarshallSteps>(
         [](const AlgorithmGraph& g, StepObserver* o) { return floydWarshall(g, o); })},
    {"komponenty", {}, plainly<ComponentSteps>([](const AlgorithmGraph& g, StepObserver* o) {
         return components(g, o);
     })},
    {"topologicke", {}, plainly<TopologicalSteps>([](const AlgorithmGraph& g, StepObserver* o) {
         return topologicalOrder(g, o);
     })},
    {"kostra", {}, plainly<SpanningForestSteps>([](const AlgorithmGraph& g, StepObserver* o) {
         return minimumSpanningForest(g, o);
     })},
    {"tok",
     {"--od", "Ábel", "--do", "3"},
     [](const AlgorithmGraph& g, const std::vector<std::string>& names) {
         // A name and a number mixed: Ábel is index 0, and the 3 of --do is index 2.
         FlowSteps r(g, names, 0, 2);
         r.finish(maximumFlow(g, 0, 2, &r));
         return r.take();
     }},
};

// The steps of the golden graph, as the pages should show them.
struct Expected
{
    AlgorithmSteps steps;
    std::vector<std::string> names; // printable, in quotes
    // The counts are kept beside the steps because a StepState needs them to replay the steps, and
    // the graph itself is gone once expectedSteps returns.
    std::int32_t vertices = 0;
    std::int32_t edges = 0;
};

Expected expectedSteps(const StepsCase& c)
{
    const std::unique_ptr<TGraf> graph = openGraph(golden);
    const AlgorithmGraph g(*graph);
    Expected e;
    // The list's order gives the indices: names[v] belongs to the vertex the program numbers v +
    // 1, which fromJson relies on.
    for (const TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        e.names.push_back(printableName(v->Nazov));
    e.vertices = g.vertexCount();
    e.edges = g.edgeCount();
    e.steps = c.record(g, e.names);
    return e;
}

// One run writes the steps to the output file and the result as JSON to standard output, so the
// two can be compared without a second run.
QStringList arguments(const StepsCase& c, const QString& output)
{
    QStringList out = {QStringLiteral("spusti"), QString::fromUtf8(c.algorithm), golden};
    for (const char* o : c.options)
        out += QString::fromUtf8(o);
    return out << QStringLiteral("--kroky") << output << QStringLiteral("--json");
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A table row as a line of text: its cells in order, blanks between; "*" stands for any cell.
QRegularExpression rowPattern(const StepRow& row)
{
    // Names and numbers are escaped so that brackets or dots in them match literally. The row
    // {"1", "„B“", "*"} becomes 1, blanks, „B“, blanks and any run of non-blank characters, so a
    // wildcard cell must still hold something.
    QStringList cells;
    for (const std::string& c : row)
        cells += c == "*" ? QStringLiteral("\\S+") : QRegularExpression::escape(q(c));
    // The multiline option lets ^ and $ match at each line of the page; without it the row would
    // have to be the entire text. Because of these anchors, a row with a cell too many or too few
    // does not match either.
    return QRegularExpression(QStringLiteral("^\\s*") + cells.join(QStringLiteral("\\s+")) +
                                  QStringLiteral("\\s*$"),
                              QRegularExpression::MultilineOption);
}

// The JSON already counts vertices from 1, so the number is used as it is; null, where there is no
// parent or predecessor, is shown as a dash.
QString position(const QJsonValue& v)
{
    return v.isNull() ? QStringLiteral("–") : QString::number(v.toInt());
}

// What the last step's table holds by --json (rows), and a part of its sentence.
struct LastTable
{
    // A cell may be "*", which rowPattern takes as any value.
    std::vector<StepRow> rows;
    // Set just for tok and topologicke; for the others it stays empty, and the test that looks for
    // it in the page's text then passes.
    std::string sentencePart;
};

// Rebuilds the final table from the command's own JSON, without the recorders, so that a recorder
// whose last step disagrees with the result is caught. The cells must come in the columns' order,
// since rowPattern matches whole rows.
LastTable fromJson(const std::string& algorithm, const QJsonObject& o,
                   const std::vector<std::string>& names)
{
    LastTable t;
    // A key that is absent gives an empty array.
    const auto array = [&](const char* key) { return o.value(QString::fromUtf8(key)).toArray(); };
    const auto s = [](const QString& text) { return text.toStdString(); };
    const int n = static_cast<int>(names.size());
    // Turns an order of vertices into a vertex's place in it. With the order [1, 3, 2] and v = 2,
    // the vertex 3 is found at i = 1 and the cell is "2"; a vertex missing from the order gets a
    // dash.
    const auto indexIn = [](const QJsonArray& a, int v) {
        for (int i = 0; i < a.size(); ++i) {
            if (a[i].toInt() == v + 1)
                return QString::number(i + 1);
        }
        return QStringLiteral("–");
    };
    // The four algorithms excluded here have no table with a row for each vertex; their rows or
    // sentence are made below.
    for (int v = 0; v < n && algorithm != "floyd-warshall" && algorithm != "kostra" &&
                    algorithm != "tok" && algorithm != "topologicke";
         ++v) {
        StepRow row = {std::to_string(v + 1), names[static_cast<std::size_t>(v)]};
        if (algorithm == "do-sirky") {
            const QJsonValue level = array("uroven")[v];
            row.push_back(s(indexIn(array("poradie"), v)));
            row.push_back(level.isNull() ? "nedosiahnuteľný" : s(QString::number(level.toInt())));
            row.push_back(s(position(array("rodic")[v])));
        } else if (algorithm == "do-hlbky") {
            row.push_back(s(QString::number(array("objavenie")[v].toInt())));
            row.push_back(s(QString::number(array("dokoncenie")[v].toInt())));
            row.push_back(s(position(array("rodic")[v])));
        } else if (algorithm == "dijkstra" || algorithm == "bellman-ford") {
            const QJsonValue d = array("vzdialenost")[v];
            row.push_back(d.isNull() ? "nedosiahnuteľný" : s(QString::number(d.toInt())));
            row.push_back(s(position(array("predchodca")[v])));
            // Dijkstra's table has one column more than Bellman-Ford's, the vertex's place in the
            // order. Adding it for both would break the match of Bellman-Ford's rows.
            if (algorithm == "dijkstra")
                row.push_back(s(indexIn(array("poradie"), v)));
        } else if (algorithm == "komponenty") {
            const QJsonArray strong = array("silne");
            // The JSON lists the members of each component, while the table gives each vertex its
            // component; the component's number is its place in the list, from 1.
            for (int c = 0; c < strong.size(); ++c) {
                if (strong[c].toArray().contains(v + 1))
                    row.push_back(std::to_string(c + 1));
            }
        }
        t.rows.push_back(std::move(row));
    }
    if (algorithm == "floyd-warshall") {
        const QJsonArray matrix = array("vzdialenosti");
        for (int i = 0; i < n; ++i) {
            // A row starts with the vertex's number alone, without its name, and the n distances
            // follow.
            StepRow row = {std::to_string(i + 1)};
            for (const QJsonValue d : matrix[i].toArray())
                row.push_back(d.isNull() ? "∞" : s(QString::number(d.toInt())));
            t.rows.push_back(std::move(row));
        }
    }
    if (algorithm == "kostra") {
        for (const QJsonValue e : array("hrany")) {
            const QJsonArray a = e.toArray();
            // The JSON holds the chosen edges, so just these rows are looked for; rows of edges
            // left out are not compared with it.
            t.rows.push_back({s(QString::number(a[0].toInt())), s(QString::number(a[1].toInt())),
                              s(QString::number(a[2].toInt())), "vzatá"});
        }
    }
    if (algorithm == "tok") {
        for (const QJsonValue e : array("toky")) {
            const QJsonArray a = e.toArray();
            // Each JSON entry gives the two ends and the flow. The table has another cell before
            // the flow, which the JSON does not supply, hence the wildcard.
            t.rows.push_back({s(QString::number(a[0].toInt())), s(QString::number(a[1].toInt())),
                              "*", s(QString::number(a[2].toInt()))});
        }
        t.sentencePart = "maximálny tok má hodnotu " + std::to_string(o.value("hodnota").toInt());
    }
    if (algorithm == "topologicke") {
        const QJsonArray cycle = array("cyklus");
        std::string path;
        // The loop runs one past the end and the modulo brings back the first vertex, closing the
        // cycle: [2, 3] is written as 2 → 3 → 2, each number followed by its name. The cycle must
        // not be empty, as its size is the divisor.
        for (int i = 0; i <= cycle.size(); ++i) {
            const int v = cycle[i % cycle.size()].toInt();
            path += (i == 0 ? "" : " → ") + std::to_string(v) + " " +
                    names[static_cast<std::size_t>(v - 1)];
        }
        t.sentencePart = "graf má cyklus " + path;
    }
    return t;
}

// What a tool (poppler's, Chromium) prints; fails the test when it does not run.
// `home`, when given, is the tool's home and configuration folder: Chromium keeps its crash
// reports in ~/.config whatever its profile, and a test writes only in its own folder.
QString toolOutput(const QString& tool, const QStringList& arguments, const QString& home = {})
{
    QProcess process;
    if (!home.isEmpty()) {
        // Starts from the inherited environment, so that PATH and the rest stay, and replaces just
        // the three folders.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        process.setProcessEnvironment(environment);
    }
    process.start(tool, arguments);
    // Waits up to two minutes. The wait comes first because the exit status and code mean
    // something only once the process has ended; a tool that cannot start fails here too.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // ADD_FAILURE marks the test failed without leaving the function, which ASSERT macros
        // could not do in one that returns a value. Callers get an empty text and carry on.
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().data();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    // If pdfinfo gave nothing, the capture is empty and the count is 0, which the caller's
    // comparison then reports.
    static const QRegularExpression pages(QStringLiteral("Pages: *(\\d+)"));
    return pages.match(toolOutput(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    // The layout option keeps a table row's cells on one line, as rowPattern needs. Equal first
    // and last pages pick a single page, and the final dash sends the text to standard output.
    return toolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// Chromium from Debian, which scripts/install-deps.sh installs for the tests: missing, it is
// a failure that says so, not a skipped test.
QString chromium()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (found.isEmpty())
        ADD_FAILURE() << "chromium is not installed: scripts/install-deps.sh test installs it";
    return found;
}

// The page's DOM after its script ran, as headless Chromium serialises it.
QString dumpedDom(const QString& file, int step, const QString& profile)
{
    const QString browser = chromium();
    if (browser.isEmpty())
        return {};
    QUrl url = QUrl::fromLocalFile(file);
    // The fragment is set apart from the path, so its # is a separator and is not percent-encoded
    // as part of the file name.
    url.setFragment(QStringLiteral("krok=%1").arg(step));
    return toolOutput(browser,
                      {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                       QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                       QStringLiteral("--user-data-dir=") + profile, QStringLiteral("--dump-dom"),
                       url.toString()},
                      profile);
}

// Decodes entities and drops tags, so what is compared is the text a reader would see.
QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// What the player shows: the counter, the sentence and the table's rows, a changed cell
// marked with a leading '*'.
struct Shown
{
    QString counter;
    QString sentence;
    std::vector<QStringList> rows;
};

// Takes the DOM apart with regular expressions that expect each element on one line, as the dot
// does not match a line end. An element that is not found leaves its field empty, and the
// comparisons with the expected step then fail.
Shown shownIn(const QString& dom)
{
    Shown s;
    static const QRegularExpression counter(QStringLiteral("<span id=\"cislo\"[^>]*>(.*?)</span>"));
    static const QRegularExpression sentence(QStringLiteral("<p id=\"veta\"[^>]*>(.*?)</p>"));
    static const QRegularExpression body(QStringLiteral("<tbody>(.*?)</tbody>"));
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    // The class attribute is optional: group 2 holds its value, empty when there is none, and
    // group 3 the cell's content.
    static const QRegularExpression cell(QStringLiteral("<td( class=\"([^\"]*)\")?>(.*?)</td>"));
    s.counter = plainText(counter.match(dom).captured(1));
    s.sentence = plainText(sentence.match(dom).captured(1));
    const QString rows = body.match(dom).captured(1);
    for (auto r = row.globalMatch(rows); r.hasNext();) {
        QStringList cells;
        const QString cellsHtml = r.next().captured(1);
        for (auto c = cell.globalMatch(cellsHtml); c.hasNext();) {
            const auto m = c.next();
            // The classes are split at blanks so that zmena is found as a whole class among
            // others, not as part of a longer name.
            const bool changed = m.captured(2).split(u' ').contains(QStringLiteral("zmena"));
            cells += (changed ? QStringLiteral("*") : QString()) + plainText(m.captured(3));
        }
        s.rows.push_back(cells);
    }
    return s;
}

// The table of a step as the player should show it, changed cells marked as shownIn marks them.
std::vector<QStringList> expectedRows(const StepState& state)
{
    // Built in the same form as Shown's rows, so the two can be compared with a single ==.
    std::vector<QStringList> out;
    for (std::size_t r = 0; r < state.rows().size(); ++r) {
        QStringList cells;
        for (std::size_t c = 0; c < state.rows()[r].size(); ++c)
            cells +=
                (state.changed(r, c) ? QStringLiteral("*") : QString()) + q(state.rows()[r][c]);
        out.push_back(cells);
    }
    return out;
}

// CliTest already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class CliSteps : public CliTest, public ::testing::WithParamInterface<StepsCase>
{
};

TEST_P(CliSteps, worksheetHasAPageAStepWithItsSentenceAndTable)
{
    const Expected e = expectedSteps(GetParam());
    const QString pdf = path(QStringLiteral("kroky.pdf"));
    const CliResult r = runCli(arguments(GetParam(), pdf));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const int n = static_cast<int>(e.steps.steps.size());
    ASSERT_GE(n, 3);
    // An assertion, not an expectation: the loop below reads pages by number up to n.
    ASSERT_EQ(pageCount(pdf), n);
    // One state is carried through the loop, because a step holds changes and not a whole table;
    // the steps must be applied in order, each before its page is read.
    StepState state(e.steps, e.vertices, e.edges);
    QString last;
    for (int i = 0; i < n; ++i) {
        state.apply(e.steps.steps[static_cast<std::size_t>(i)]);
        const QString text = pageText(pdf, i + 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Krok %1 z %2").arg(i + 1).arg(n))) << i;
        // simplified() turns line breaks and runs of blanks into single blanks, so a sentence
        // wrapped on the page still matches. The rows are matched on the raw text instead, where
        // the lines matter.
        EXPECT_TRUE(
            text.simplified().contains(q(e.steps.steps[static_cast<std::size_t>(i)].sentence)))
            << "page " << i + 1 << ":\n"
            << text.toStdString();
        for (const StepRow& row : state.rows())
            EXPECT_TRUE(rowPattern(row).match(text).hasMatch())
                << "page " << i + 1 << " lacks the row " << row[0] << ":\n"
                << text.toStdString();
        last = text;
    }
    const LastTable json =
        fromJson(GetParam().algorithm, QJsonDocument::fromJson(r.out).object(), e.names);
    for (const StepRow& row : json.rows)
        EXPECT_TRUE(rowPattern(row).match(last).hasMatch())
            << "the last page lacks --json's row " << row[0] << " " << row[1] << ":\n"
            << last.toStdString();
    EXPECT_TRUE(last.simplified().contains(q(json.sentencePart))) << json.sentencePart;
}

TEST_P(CliSteps, playerOpensAtTheStepOfItsAddress)
{
    const Expected e = expectedSteps(GetParam());
    const QString html = path(QStringLiteral("kroky.html"));
    const CliResult r = runCli(arguments(GetParam(), html));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const int n = static_cast<int>(e.steps.steps.size());
    // The state is copied after each step, since the browser is then asked for just three of them,
    // picked by index.
    std::vector<StepState> states;
    StepState state(e.steps, e.vertices, e.edges);
    for (const AlgorithmStep& s : e.steps.steps) {
        state.apply(s);
        states.push_back(state);
    }
    Shown last;
    // With 7 steps these are 1, 4 and 7; with 8 the middle is 4. Steps count from 1, the vectors
    // from 0, hence step - 1 below.
    for (const int step : {1, (n + 1) / 2, n}) {
        const Shown shown = shownIn(dumpedDom(html, step, path(QStringLiteral("profil"))));
        EXPECT_EQ(shown.counter, QStringLiteral("Krok %1 z %2").arg(step).arg(n));
        EXPECT_EQ(shown.sentence, q(e.steps.steps[static_cast<std::size_t>(step - 1)].sentence));
        // Stricter than the worksheet's check: the rows must be equal in number, order and
        // content, and the same cells must be marked as changed.
        EXPECT_EQ(shown.rows, expectedRows(states[static_cast<std::size_t>(step - 1)]))
            << "step " << step;
        last = shown;
    }
    // The last step's table is --json's, as the worksheet's last page.
    const LastTable json =
        fromJson(GetParam().algorithm, QJsonDocument::fromJson(r.out).object(), e.names);
    // The rows are joined into lines of text so that rowPattern serves here too. The leading *
    // marking a change is removed first, as the JSON knows no changes; the row is copied because
    // replaceInStrings works in place.
    QString lines;
    for (const QStringList& row : last.rows)
        lines += QStringList(row)
                     .replaceInStrings(QRegularExpression(QStringLiteral("^\\*")), QString())
                     .join(u' ') +
                 u'\n';
    for (const StepRow& row : json.rows)
        EXPECT_TRUE(rowPattern(row).match(lines).hasMatch()) << row[0] << "\n"
                                                             << lines.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CliSteps, ::testing::ValuesIn(stepsCases),
                         [](const ::testing::TestParamInfo<StepsCase>& param) {
                             std::string name = param.param.algorithm;
                             // GoogleTest allows no hyphen in a parameter's name, so
                             // "bellman-ford" becomes "bellman_ford".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

using CliStepsPlayer = CliTest;

// Keys pressed in Chromium through its DevTools protocol (chromium_keys.py): each arrow moves
// one step and the address follows, Home and End go to the ends, the space plays.
TEST_F(CliStepsPlayer, keysMoveOneStepAndTheAddressFollows)
{
    const QString html = path(QStringLiteral("d.html"));
    ASSERT_EQ(runCli({QStringLiteral("spusti"), QStringLiteral("dijkstra"), golden,
                      QStringLiteral("--od"), QStringLiteral("1"), QStringLiteral("--kroky"), html})
                  .exitCode,
              0);
    const QString browser = chromium();
    ASSERT_FALSE(browser.isEmpty());
    QUrl url = QUrl::fromLocalFile(html);
    // Starting at step 3 leaves room to move both ways before the ends are tried.
    url.setFragment(QStringLiteral("krok=3"));
    const QString script = QStringLiteral(RHK31_CLI_TESTS "/chromium_keys.py");
    const QString out = toolOutput(QString::fromStdString(debianPython),
                                   {script, browser, path(QStringLiteral("profil")), url.toString(),
                                    QStringLiteral("ArrowRight"), QStringLiteral("ArrowRight"),
                                    QStringLiteral("ArrowLeft"), QStringLiteral("End"),
                                    QStringLiteral("ArrowRight"), QStringLiteral("Home"),
                                    QStringLiteral("ArrowLeft"), QStringLiteral("Space")},
                                   path(QStringLiteral("profil")));
    // Nine lines for eight keys, the first being the page as opened. ArrowRight at step 7 and
    // ArrowLeft at step 1 change nothing, so the ends do not wrap around; only after the space
    // does the last column turn true, still at step 1.
    EXPECT_EQ(out, QStringLiteral("Krok 3 z 7\t#krok=3\tfalse\n"
                                  "Krok 4 z 7\t#krok=4\tfalse\n"
                                  "Krok 5 z 7\t#krok=5\tfalse\n"
                                  "Krok 4 z 7\t#krok=4\tfalse\n"
                                  "Krok 7 z 7\t#krok=7\tfalse\n"
                                  "Krok 7 z 7\t#krok=7\tfalse\n"
                                  "Krok 1 z 7\t#krok=1\tfalse\n"
                                  "Krok 1 z 7\t#krok=1\tfalse\n"
                                  "Krok 1 z 7\t#krok=1\ttrue\n"));
}

// A name that would end the script or open markup stays text in the sentence and the table,
// and the page still plays.
TEST_F(CliStepsPlayer, hostileNameStaysText)
{
    // Each part breaks something different: the closing tag would end the script, <b> would vanish
    // as markup, &amp; would shrink to & if not escaped, and <!-- would open a comment.
    const QString hostile = QStringLiteral("</script><b>&amp;<!--");
    const QString file = saved(QStringLiteral("g.dat"), [&](TGraf& g) {
        g.PridajVrchol(hostile.toStdString(), 50, 50);
        g.PridajVrchol("B", 200, 80);
        g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 3);
    });
    const QString html = path(QStringLiteral("g.html"));
    ASSERT_EQ(runCli({QStringLiteral("spusti"), QStringLiteral("do-sirky"), file,
                      QStringLiteral("--od"), QStringLiteral("2"), QStringLiteral("--kroky"), html})
                  .exitCode,
              0);
    const Shown shown = shownIn(dumpedDom(html, 1, path(QStringLiteral("profil"))));
    // The counter is filled in only if the page's script ran, so this shows that the name did not
    // cut it short.
    EXPECT_EQ(shown.counter, QStringLiteral("Krok 1 z 3"));
    ASSERT_EQ(shown.rows.size(), 2u);
    // The search starts at vertex 2, but the rows follow the vertices' numbers, so the hostile
    // vertex 1 is in row 0; cell 1 is its name, in the program's quotes.
    EXPECT_EQ(shown.rows[0][1], QStringLiteral("„") + hostile + QStringLiteral("“"));
}

using CliStepsLimit = CliTest;

// 600 vertices without edges are 600 components: 602 steps, refused before anything is
// written; the result alone still comes.
TEST_F(CliStepsLimit, moreThan500Steps_isRefusedSayingHowMany)
{
    const QString file = saved(QStringLiteral("big.dat"), [](TGraf& g) {
        // The names may repeat, since vertices are told apart by number. With i below 600 they
        // stand in one line, x from 20 to 619 and y at 20.
        for (int i = 0; i < 600; ++i)
            g.PridajVrchol("v", 20 + i % 600, 20 + i / 600);
    });
    const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("komponenty"), file,
                                QStringLiteral("--kroky"), path(QStringLiteral("k.pdf"))});
    EXPECT_EQ(r.exitCode, 1);
    // A refusal prints no result either, so a script reading the output cannot take it for a
    // success.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(
        QStringLiteral("Krokov by bolo 602, pracovné listy a prehrávač krokov sú však pre menšie "
                       "grafy: najviac 500 krokov.")))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("k.pdf"))));
    // The same file passes without --kroky: the limit belongs to the steps, not to the algorithm.
    EXPECT_EQ(runCli({QStringLiteral("spusti"), QStringLiteral("komponenty"), file}).exitCode, 0);
}

// The densest graph of 99 vertices (every ordered pair an edge): Dijkstra's 101 steps, the
// player holding its drawing once and each step's changes.
TEST_F(CliStepsLimit, densestGraph_playerStaysUnderFiveMegabytes)
{
    const QString file = saved(QStringLiteral("dense.dat"), [](TGraf& g) {
        // A grid of 11 columns and 9 rows, the last vertex at x = 630, y = 430.
        for (int i = 0; i < 99; ++i)
            g.PridajVrchol("v" + std::to_string(i + 1), 30 + (i % 11) * 60, 30 + (i / 11) * 50);
        for (int i = 1; i <= 99; ++i) {
            for (int j = 1; j <= 99; ++j) {
                // 99 × 98 = 9702 edges. The weights run from 1 to 50, never negative, as
                // Dijkstra's algorithm needs; the edge from 1 to 2 gets 1 + 33 % 50 = 34.
                if (i != j)
                    g.PridajHranu(g.DajVrchol(i), g.DajVrchol(j), 1 + (i * 7 + j * 13) % 50);
            }
        }
    });
    const QString html = path(QStringLiteral("d.html"));
    const CliResult r =
        runCli({QStringLiteral("spusti"), QStringLiteral("dijkstra"), file, QStringLiteral("--od"),
                QStringLiteral("1"), QStringLiteral("--kroky"), html});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_LT(QFileInfo(html).size(), 5 * 1000 * 1000);
    // Opening the last step makes the player build the table from the changes of all 101 steps, so
    // a small file that had lost some rows would show here.
    const Shown last = shownIn(dumpedDom(html, 101, path(QStringLiteral("profil"))));
    EXPECT_EQ(last.counter, QStringLiteral("Krok 101 z 101"));
    EXPECT_EQ(last.rows.size(), 99u);
}
} // namespace
