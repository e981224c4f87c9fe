// Fills each kind of list control with 10^4 and then 10^5 entries, one by one as a program does
// (the file and folder lists read a folder of that many files or sub-folders), in a shown window
// that then lays the list out and paints it; then empties it again entry by entry from the top.
// Each fill and emptying runs three times, on a fresh window each time, and the time per entry is
// printed as the median with the spread of the three. A fill or an emptying that takes more than
// a minute stops there and tells how far it came.
//
//   list_fill [--headless] [part of the kinds' names, "" for all] [entries]
//
// On the Qt backend (offscreen) by default; with --headless on the headless backend, whose peer
// only counts the rows it would write: the list controls' own work.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../BenchStats.h"
#include "runtime/Application.h"
#include "runtime/ComboBox.h"
#include "runtime/DirListBox.h"
#include "runtime/FileListBox.h"
#include "runtime/ListBox.h"
#include "runtime/ListView.h"
#include "runtime/TreeView.h"
#include "runtime/headless/Harness.h"
#include "runtime/qt/QtSession.h"

namespace fs = std::filesystem;
using namespace quillo::runtime;

namespace {

constexpr double kCapSeconds = 60;
constexpr int kSamples = 3;

class Lists : public Form {
  public:
    Lists() : Form("Lists") {}
    ComboBox& Combo1 = add<ComboBox>("Combo1");
    ListBox& List1 = add<ListBox>("List1");
    ListView& LV = add<ListView>("LV");
    TreeView& TV = add<TreeView>("TV");
    FileListBox& File1 = add<FileListBox>("File1");
    DirListBox& Dir1 = add<DirListBox>("Dir1");
};

std::string Entry(int i) {
    return "www.site" + std::to_string(i) + ".test/page.htm";
}
std::string Key(int i) {
    return "K" + std::to_string(i);
}

struct Kind {
    const char* what;
    Control& (*control)(Lists&);
    std::function<void(Lists&, int n)> prepare;
    std::function<void(Lists&, int i)> add;     // nothing: the fill is prepare's
    std::function<void(Lists&, int i)> remove;  // nothing: the list is not emptied
};

// A folder of n small files or n sub-folders, made once for each size.
std::string FolderOf(const fs::path& root, const char* what, int n) {
    const fs::path folder = root / (std::string(what) + std::to_string(n));
    if (fs::exists(folder)) return folder.string();
    fs::create_directories(folder);
    for (int i = 0; i < n; ++i) {
        const fs::path entry = folder / ("entry" + std::to_string(i));
        if (std::string(what) == "files")
            std::ofstream(entry).put('x');
        else
            fs::create_directory(entry);
    }
    return folder.string();
}

std::vector<Kind> Kinds(const fs::path& root) {
    auto nothing = [](Lists&, int) {};
    auto none = std::function<void(Lists&, int)>();
    auto shuffled = std::make_shared<std::vector<int>>();
    return {
        {"combo box", [](Lists& f) -> Control& { return f.Combo1; }, nothing,
         [](Lists& f, int i) { f.Combo1.AddItem(Entry(i)); },
         [](Lists& f, int) { f.Combo1.RemoveItem(0); }},
        {"list box", [](Lists& f) -> Control& { return f.List1; }, nothing,
         [](Lists& f, int i) { f.List1.AddItem(Entry(i)); },
         [](Lists& f, int) { f.List1.RemoveItem(0); }},
        {"sorted list box, random order", [](Lists& f) -> Control& { return f.List1; },
         [shuffled](Lists& f, int n) {
             f.List1.setSorted(true);
             shuffled->resize(static_cast<std::size_t>(n));
             for (int i = 0; i < n; ++i)
                 (*shuffled)[static_cast<std::size_t>(i)] = i;
             std::shuffle(shuffled->begin(), shuffled->end(), std::mt19937(7));
         },
         [shuffled](Lists& f, int i) {
             f.List1.AddItem(Entry((*shuffled)[static_cast<std::size_t>(i)]));
         },
         [](Lists& f, int) { f.List1.RemoveItem(0); }},
        {"list view", [](Lists& f) -> Control& { return f.LV; }, nothing,
         [](Lists& f, int i) { f.LV.ListItems.Add(Key(i), Entry(i)); },
         [](Lists& f, int) { f.LV.ListItems.Remove(1); }},
        {"tree view, top level", [](Lists& f) -> Control& { return f.TV; }, nothing,
         [](Lists& f, int i) { f.TV.Nodes.Add("", tvwLast, Key(i), Entry(i)); },
         [](Lists& f, int i) { f.TV.Nodes.Remove(Key(i)); }},
        {"tree view, each node first", [](Lists& f) -> Control& { return f.TV; }, nothing,
         [](Lists& f, int i) { f.TV.Nodes.Add("", tvwFirst, Key(i), Entry(i)); },
         [](Lists& f, int) { f.TV.Nodes.Remove(f.TV.Nodes.roots().front()); }},
        {"tree view, children of a node", [](Lists& f) -> Control& { return f.TV; },
         [](Lists& f, int) { f.TV.Nodes.Add("", tvwLast, "MN", "Favorites")->setExpanded(true); },
         [](Lists& f, int i) { f.TV.Nodes.Add("MN", tvwChild, Key(i), Entry(i)); },
         [](Lists& f, int i) { f.TV.Nodes.Remove(Key(i)); }},
        {"file list box", [](Lists& f) -> Control& { return f.File1; },
         [root](Lists& f, int n) { f.File1.setPath(FolderOf(root, "files", n)); }, none, none},
        {"folder list box", [](Lists& f) -> Control& { return f.Dir1; },
         [root](Lists& f, int n) { f.Dir1.setPath(FolderOf(root, "folders", n)); }, none, none},
    };
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time per entry of each run of a fill or an emptying; empty when one stopped at the cap.
struct Figures {
    std::vector<double> fill, empty;
    bool capped = false;
};

// Runs step n times, or until the cap, and then lets the window lay the list out and paint it;
// microseconds per entry, or nothing when it stopped at the cap.
std::optional<double> timed(const std::function<void()>& settle, int n,
                            const std::function<void(int)>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < n; ++done) {
        if (done % 64 == 0 && secondsSince(start) > kCapSeconds) {
            std::printf("  (stopped after %d of %d entries in %.0f s)\n", done, n, kCapSeconds);
            return std::nullopt;
        }
        step(done);
    }
    settle();
    return secondsSince(start) * 1e6 / n;
}

Figures measure(Application& application, const std::function<void()>& settle, const Kind& kind,
                int n) {
    Figures figures;
    for (int sample = 0; sample < kSamples && !figures.capped; ++sample) {
        auto& form = application.newForm<Lists>();
        form.Move(0, 0, 9000, 7000);
        kind.control(form).Move(150, 150, 6000, 6000);
        form.Show();
        settle();
        if (!kind.add) {
            const auto start = std::chrono::steady_clock::now();
            kind.prepare(form, n);
            settle();
            figures.fill.push_back(secondsSince(start) * 1e6 / n);
        } else {
            kind.prepare(form, n);
            const auto fill = timed(settle, n, [&](int i) { kind.add(form, i); });
            const auto empty =
                fill ? timed(settle, n, [&](int i) { kind.remove(form, i); }) : std::nullopt;
            figures.capped = !fill || !empty;
            if (fill) figures.fill.push_back(*fill);
            if (empty) figures.empty.push_back(*empty);
        }
        form.Unload();
        settle();
    }
    return figures;
}

std::string spread(const std::vector<double>& values) {
    if (values.empty()) return "-";
    const bench::Spread s = bench::spreadOf(values);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f (%.2f - %.2f)", s.median, s.low, s.high);
    return text;
}

void run(Application& application, const std::function<void()>& settle, const fs::path& root,
         const std::string& only, const std::vector<int>& sizes) {
    for (int n : sizes) {
        // Made before any timing: the file and folder lists time their reading only.
        if (std::string("file list box").find(only) != std::string::npos)
            FolderOf(root, "files", n);
        if (std::string("folder list box").find(only) != std::string::npos)
            FolderOf(root, "folders", n);
        std::printf(
            "%d entries; microseconds per entry, median (min - max) of %d runs; load "
            "average %.1f\n",
            n, kSamples, bench::LoadAverage());
        std::printf("  %-32s %-26s %s\n", "list", "fill", "empty");
        for (const Kind& kind : Kinds(root)) {
            if (std::string(kind.what).find(only) == std::string::npos) continue;
            const Figures figures = measure(application, settle, kind, n);
            std::printf("  %-32s %-26s %s\n", kind.what, spread(figures.fill).c_str(),
                        spread(figures.empty).c_str());
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::string(argv[1]) == "--headless";
    const int first = headless ? 2 : 1;
    const std::string only = argc > first ? argv[first] : "";
    std::vector<int> sizes{10000, 100000};
    if (argc > first + 1) sizes = {std::atoi(argv[first + 1])};
    std::string pattern = (fs::temp_directory_path() / "quillo-list-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path root(pattern);
    std::printf("%s backend\n", headless ? "headless" : "Qt");
    if (headless) {
        quillo::headless::Harness harness;
        // The backend keeps every change its peers were told, for tests: not here.
        const auto settle = [&] {
            harness.advance(0);
            harness.backend().peerEvents.clear();
        };
        run(harness.application(), settle, root, only, sizes);
    } else {
        quillo::qt::QtSession session(argc, argv);
        AppInfo info;
        info.Path = (root / "program").string();
        info.WindowsDir = (root / "windows").string();
        fs::create_directories(info.Path);
        fs::create_directories(info.WindowsDir);
        {
            Application application(session.backend(), info);
            const auto settle = [&] {
                session.runFor(0);
                session.paintWindows();
            };
            run(application, settle, root, only, sizes);
        }
        session.runFor(200);
    }
    fs::remove_all(root);
    return 0;
}
