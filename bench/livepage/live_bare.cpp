// A bare QWebEngineView measuring a live page: loads a small page (first argument), then the
// measured page (second argument; "stream" third when it is streamed), in a view of the width and
// height in pixels that follow. Writes what LiveMeasure.h says.
#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "LiveMeasure.h"

int main(int argc, char** argv) {
    if (argc < 6) return 2;
    QApplication qt(argc, argv);
    QWebEngineView view;
    view.resize(atoi(argv[4]), atoi(argv[5]));
    bench::LiveMeasure measure(view.page());
    const QUrl measured(QString::fromLocal8Bit(argv[2]));
    const bool streamed = std::strcmp(argv[3], "stream") == 0;
    bool started = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) {
        if (std::exchange(started, true)) return;
        QTimer::singleShot(500, [&] {
            measure.measuring(streamed);
            bench::stamp("typed");
            view.load(measured);
        });
    });
    view.show();
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    return qt.exec();
}
