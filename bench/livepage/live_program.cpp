// The whole program measuring a live page: started on a small page (first argument), it types
// the address of the measured page (second argument; "stream" third when it is streamed) into
// its address bar and presses Enter. Writes its browser's size in pixels ("browser-width",
// "browser-height") and what LiveMeasure.h says.
#include <QTimer>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "LiveMeasure.h"
#include "ProgramRun.h"
#include "mainwindow/form1.h"
#include "runtime/qt/QtWebEngine.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string start = argv[1], measured = argv[2];
    const bool streamed = std::strcmp(argv[3], "stream") == 0;
    bench::ProgramRun program(argc, argv, "<" + start + ">");
    std::unique_ptr<bench::LiveMeasure> measure;
    bool typed = false;
    program.mainWindowLoaded = [&](quillo::form1& main) {
        auto* engine = dynamic_cast<quillo::qt::QtWebEngine*>(main.WebBrowser2.engine());
        measure = std::make_unique<bench::LiveMeasure>(engine->page());
        auto complete = main.WebBrowser2.DocumentComplete;
        main.WebBrowser2.DocumentComplete =
            [&, complete](const quillo::runtime::BrowserObject& pDisp, const std::string& url) {
                complete(pDisp, url);
                if (!pDisp.isTopLevel() || url != start || std::exchange(typed, true)) return;
                // The start page is in: let the program settle, then type the address.
                QTimer::singleShot(500, [&] {
                    bench::note("browser-width", std::lround(main.WebBrowser2.Width() / 15));
                    bench::note("browser-height", std::lround(main.WebBrowser2.Height() / 15));
                    measure->measuring(streamed);
                    main.ComboURL.setText(measured);
                    bench::stamp("typed");
                    int enter = 13;
                    main.ComboURL.KeyPress(enter);
                });
            };
    };
    return program.exec();
}
