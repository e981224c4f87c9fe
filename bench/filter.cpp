// Measures the content filter's speed in MB/s of tested text, beside a plain loop that lower-cases
// the text and searches it once per phrase: first on bare text of 10 KB, 1 MB and 10 MB, then on
// generated pages of that much text read from the headless document model, flat and with every
// paragraph nested 20 deep. For pages: "read" is GetPageText alone, "test" IsForbiddenText alone
// on the text it gave, "filter" both as the page road runs them, "plain" GetPageText and the
// plain loop. Each figure is the median of three runs, with their spread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "BenchText.h"
#include "mainwindow/pornBuster.h"
#include "runtime/Application.h"
#include "runtime/WebBrowser.h"
#include "runtime/headless/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

bool plainSearch(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    for (const std::string& pattern : quillo::ForbiddenPatterns())
        if (lower.find(pattern.substr(1, pattern.size() - 2)) != std::string::npos) return true;
    return false;
}

constexpr int kSamples = 3;

// MB/s of tested text in kSamples runs, each of which tests often enough to cover about 70 MB of
// tested text, at least once.
template <class F>
bench::Spread megabytesPerSecond(std::size_t testedBytes, F&& test) {
    const int repeats = static_cast<int>(std::max<std::size_t>(1, 70'000'000 / testedBytes));
    std::vector<double> rates;
    volatile bool sink = false;
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i)
            sink = sink ^ test();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        rates.push_back(static_cast<double>(testedBytes) * repeats / seconds / 1e6);
    }
    return bench::spreadOf(rates);
}

// "median (min-max)"
std::string figure(const bench::Spread& spread) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f (%.0f-%.0f)", spread.median, spread.low, spread.high);
    return text;
}

// A page of about textBytes of paragraph text; with depth, each paragraph sits inside that many
// nested blocks, so its text is part of every one of them.
std::string makePage(std::size_t textBytes, int depth) {
    const std::string open = std::string("<div>");
    const std::string close = std::string("</div>");
    std::string html = "<html><head><title>Generated</title></head><body>";
    html.reserve(textBytes + textBytes / 4);
    unsigned seed = 1;
    for (std::size_t written = 0; written < textBytes; written += 1000) {
        for (int level = 0; level < depth; ++level)
            html += open;
        html += "<p>" +
                bench::makeText(std::min<std::size_t>(1000, textBytes - written), seed++, "\r\n") +
                "</p>";
        for (int level = 0; level < depth; ++level)
            html += close;
    }
    return html + "</body></html>";
}

class Viewer : public quillo::runtime::Form {
  public:
    Viewer() : Form("Viewer") {}
    quillo::runtime::WebBrowser& Browser = add<quillo::runtime::WebBrowser>("Browser");
};

void benchText() {
    std::printf("MB/s, median (min-max) of %d runs; load average %.1f\n", kSamples,
                bench::LoadAverage());
    std::printf("Bare text\n%-8s %18s %18s\n", "text", "filter MB/s", "plain MB/s");
    for (std::size_t size : {10'000u, 1'000'000u, 10'000'000u}) {
        std::string text = bench::makeText(size, 42, "\r\n");
        const auto filter = megabytesPerSecond(size, [&] { return quillo::IsForbiddenText(text); });
        const auto plain = megabytesPerSecond(size, [&] { return plainSearch(text); });
        std::printf("%-8zu %18s %18s\n", size, figure(filter).c_str(), figure(plain).c_str());
    }
}

void benchPages() {
    std::printf("\nPages on the headless document model (GetPageText, then the test)\n");
    std::printf("%-8s %-7s %9s %18s %18s %18s %18s %12s\n", "text", "nesting", "tested MB",
                "read MB/s", "test MB/s", "filter MB/s", "plain MB/s", "filter ms/MB");
    for (int depth : {0, 20}) {
        for (std::size_t size : {10'000u, 1'000'000u, 10'000'000u}) {
            quillo::headless::Harness harness;
            harness.backend().web.addHtml("http://bench.test/", makePage(size, depth));
            auto& viewer = quillo::runtime::app().form<Viewer>();
            viewer.Browser.Navigate("http://bench.test/");
            harness.advance(0);
            auto page = viewer.Browser.Object();
            const std::string text = quillo::GetPageText(page);
            std::size_t tested = text.size();
            const auto read =
                megabytesPerSecond(tested, [&] { return quillo::GetPageText(page).empty(); });
            const auto test =
                megabytesPerSecond(tested, [&] { return quillo::IsForbiddenText(text); });
            const auto filter = megabytesPerSecond(
                tested, [&] { return quillo::IsForbiddenText(quillo::GetPageText(page)); });
            const auto plain =
                megabytesPerSecond(tested, [&] { return plainSearch(quillo::GetPageText(page)); });
            std::printf("%-8zu %-7s %9.1f %18s %18s %18s %18s %12.2f\n", size,
                        depth ? "20 deep" : "flat", static_cast<double>(tested) / 1e6,
                        figure(read).c_str(), figure(test).c_str(), figure(filter).c_str(),
                        figure(plain).c_str(), 1e3 / filter.median);
        }
    }
}

}  // namespace

int main() {
    benchText();
    benchPages();
}
