// Pages whose text changes all the time, shown by the program (its main browser, watched as the
// program sets it up) and by a bare QWebEngineView in the same run, alternating, several times:
//   rows     appends 10,000 rows of clean text, one each animation frame;
//   ticker   rewrites a line 100 times a second for 10 s;
//   1MB, 5MB the clean 1 MB and 5 MB pages of the page-road benchmark, streamed over 5 s.
// For each: the time from the first change to the last (streamed: from the first part sent to
// the page loaded, and how long after the last part it loaded), the processor time of the
// renderer that shows the page, and for rows and ticker the time of one change (the page's own
// script and every observer of the page's changes before the page's own) at its first and at
// its last 100 changes and by tenths of the rows.
//
// The frame rate is not limited (--disable-frame-rate-limit), so that the rows come as fast as
// the renderer can draw them: their time is the work each frame takes.
//
//   livepage [runs] [part of the case names to run]
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../BenchStats.h"
#include "../BenchText.h"
#include "BenchServer.h"
#include "ChildRun.h"

namespace {

// What the rows and ticker pages share: each change is timed from just before the page's script
// makes it to the page's own observer, which runs after every observer made before it; the
// figures go into the title once the page is through.
const char* const kTiming = R"(<script>
var costs = [], started = 0, first = 0;
new MutationObserver(function () {
  if (started) costs.push(performance.now() - started);
  started = 0;
})
  .observe(document.body, { childList: true, subtree: true, characterData: true });
function change(make) {
  started = performance.now();
  if (!first) first = started;
  make();
}
function mean(from, to) {
  var sum = 0;
  for (var i = from; i < to; i++) sum += costs[i];
  return Math.round(sum / (to - from) * 1e6);
}
function through() {
  var last = performance.now(), n = costs.length, figures = ['span-us', Math.round((last - first) * 1000),
      'changes', n, 'first100-ns', mean(0, 100), 'last100-ns', mean(n - 100, n)];
  for (var d = 0; d < 10; d++) figures.push('tenth' + d + '-ns', mean(Math.floor(d * n / 10), Math.floor((d + 1) * n / 10)));
  document.title = 'done ' + figures.join(' ');
}
</script>)";

const char* const kRows = R"(<ul id=l></ul><script>
var n = 0;
function add() {
  change(function () {
    var li = document.createElement('li');
    li.textContent = 'Row ' + n + ': the little fox reads a happy story in the green garden';
    l.appendChild(li);
  });
  if (++n < 10000) requestAnimationFrame(add);
  else setTimeout(through, 0);
}
requestAnimationFrame(add);
</script>)";

const char* const kTicker = R"(<p>Now: <span id=t>0</span> in the garden</p><script>
var n = 0, ticker = setInterval(function () {
  change(function () { t.textContent = 'tick ' + n + ' of the happy clock'; });
  if (++n === 1000) { clearInterval(ticker); setTimeout(through, 0); }
}, 10);
</script>)";

struct Case {
    QString name;
    QString path;
    bool streamed;
};

struct Figures {
    std::vector<double> span, tail, cpu, first100, last100;
    std::vector<std::vector<double>> tenths = std::vector<std::vector<double>>(10);
};

std::string spread(const std::vector<double>& values, const char* format) {
    bench::Spread s = bench::spreadOf(values);
    char text[96];
    std::snprintf(text, sizeof text, format, s.median, s.low, s.high);
    return text;
}

double ratio(const std::vector<double>& program, const std::vector<double>& bare) {
    return 100.0 * bench::spreadOf(program).median / bench::spreadOf(bare).median - 100.0;
}

void collect(const bench::ChildResult& run, const bench::BenchServer& server, const Case& c,
             Figures& figures) {
    auto figure = [&](const char* what, double scale) {
        return run.has(what) ? static_cast<double>(run.stamps.at(what)) / scale : -1.0;
    };
    figures.cpu.push_back(figure("cpu-ms", 1));
    if (c.streamed) {
        bench::BenchServer::Streamed sent = server.streamed(c.path);
        double loaded = figure("loaded", 1);
        figures.span.push_back(loaded < 0 ? -1 : (loaded - sent.firstNs) / 1e6);
        figures.tail.push_back(loaded < 0 ? -1 : (loaded - sent.lastNs) / 1e6);
        return;
    }
    figures.span.push_back(figure("span-us", 1000));
    figures.first100.push_back(figure("first100-ns", 1000));
    figures.last100.push_back(figure("last100-ns", 1000));
    for (int d = 0; d < 10; ++d)
        figures.tenths[d].push_back(figure(("tenth" + std::to_string(d) + "-ns").c_str(), 1000));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.isEmpty()) flags = "--disable-gpu --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --disable-frame-rate-limit");
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString folder = QCoreApplication::applicationDirPath();
    bench::BenchServer server;
    server.add("/start.htm", "<html><head><title>Start</title></head><body>Ready.</body></html>");
    const QByteArray head = QByteArray("<html><head><title>Live</title></head><body>") + kTiming;
    server.add("/rows.htm", head + kRows + "</body></html>");
    server.add("/ticker.htm", head + kTicker + "</body></html>");
    std::vector<Case> cases{{"rows", "/rows.htm", false}, {"ticker", "/ticker.htm", false}};
    for (auto [name, bytes] : {std::pair{"1MB", 1'000'000}, std::pair{"5MB", 5'000'000}}) {
        const QString path = QStringLiteral("/%1.htm").arg(name);
        server.addStream(path, QByteArray::fromStdString(bench::makePage(bytes, 0, 0, nullptr)), 50,
                         5000);
        cases.push_back({name, path, true});
    }
    const QString start = server.url("/start.htm");

    std::printf(
        "medians of %d runs (min-max), the bare view's and the program's: ms from the first "
        "change to the last (streamed: from the first part sent to the page loaded) and, "
        "streamed, ms from the last part sent to the page loaded; ms of processor time of the "
        "page's renderer; microseconds of one change at the first and the last 100\n",
        runs);
    for (const Case& c : cases) {
        if (!only.isEmpty() && !c.name.contains(only)) continue;
        Figures bare, program;
        const double load = bench::LoadAverage();
        const QString kind = c.streamed ? "stream" : "script";
        for (int i = 0; i < runs; ++i) {
            bench::ChildRun quillo{folder + "/live_program", {start, server.url(c.path), kind}};
            quillo.sampleMs = 1000000;
            quillo.timeoutMs = 300000;
            bench::ChildResult q = quillo.run();
            if (q.finished) collect(q, server, c, program);
            bench::ChildRun view{
                folder + "/live_bare",
                {start, server.url(c.path), kind,
                 QString::number(q.has("browser-width") ? q.stamps.at("browser-width") : 800),
                 QString::number(q.has("browser-height") ? q.stamps.at("browser-height") : 600)}};
            view.sampleMs = 1000000;
            view.timeoutMs = 300000;
            bench::ChildResult b = view.run();
            if (b.finished) collect(b, server, c, bare);
            if (!q.finished || !b.finished)
                std::fprintf(stderr, "%s: a run did not finish\n", qPrintable(c.name));
        }
        std::printf("\n%s (load average %.1f-%.1f)\n", qPrintable(c.name), load,
                    bench::LoadAverage());
        std::printf("  first to last ms   bare %s  program %s  %+.1f %%\n",
                    spread(bare.span, "%.0f (%.0f-%.0f)").c_str(),
                    spread(program.span, "%.0f (%.0f-%.0f)").c_str(),
                    ratio(program.span, bare.span));
        if (c.streamed)
            std::printf("  after last part ms bare %s  program %s\n",
                        spread(bare.tail, "%.0f (%.0f-%.0f)").c_str(),
                        spread(program.tail, "%.0f (%.0f-%.0f)").c_str());
        std::printf("  renderer cpu ms    bare %s  program %s  %+.1f %%\n",
                    spread(bare.cpu, "%.0f (%.0f-%.0f)").c_str(),
                    spread(program.cpu, "%.0f (%.0f-%.0f)").c_str(), ratio(program.cpu, bare.cpu));
        if (!c.streamed) {
            std::printf("  one change us      bare first %s last %s  program first %s last %s\n",
                        spread(bare.first100, "%.1f (%.1f-%.1f)").c_str(),
                        spread(bare.last100, "%.1f (%.1f-%.1f)").c_str(),
                        spread(program.first100, "%.1f (%.1f-%.1f)").c_str(),
                        spread(program.last100, "%.1f (%.1f-%.1f)").c_str());
            std::printf("  by tenths us       bare");
            for (const auto& tenth : bare.tenths)
                std::printf(" %.1f", bench::spreadOf(tenth).median);
            std::printf("\n                     program");
            for (const auto& tenth : program.tenths)
                std::printf(" %.1f", bench::spreadOf(tenth).median);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
