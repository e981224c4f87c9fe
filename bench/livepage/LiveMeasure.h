#pragma once
// What the live-page benchmark's two children (the program and a bare view) measure alike on the
// page they show: the page's own figures, which it gives in its title once it is through, and
// the processor time of the renderer process that shows it.
#include <unistd.h>
#include <QObject>
#include <QString>
#include <QWebEnginePage>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchClock.h"

namespace bench {

// User and system time of a process in milliseconds (utime + stime), -1 when it cannot be read.
inline long long ProcessCpuMs(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!pid || !std::getline(stat, line)) return -1;
    // The command may hold blanks and parentheses: the fields go on after the last ")".
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    long long user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

// Measures the page the view is sent to once measuring() is called: "first" and "last" (the
// moments the page gives for its first and last change), each figure it gives ("<name> <number>"
// pairs in a title "done <name> <number> ..."), "cpu-ms" (its renderer's processor time from
// the call on) and then "done". A page that gives no figures (a streamed one) is through when it
// has loaded: "loaded".
class LiveMeasure {
  public:
    explicit LiveMeasure(QWebEnginePage* page) : page_(page) {
        QObject::connect(page, &QWebEnginePage::titleChanged, [this](const QString& title) {
            if (!measuring_ || !title.startsWith("done ")) return;
            const QStringList parts = title.mid(5).split(' ');
            for (int i = 0; i + 1 < parts.size(); i += 2)
                note(parts[i].toUtf8().constData(), parts[i + 1].toLongLong());
            finish();
        });
        QObject::connect(page, &QWebEnginePage::loadFinished, [this](bool) {
            if (!measuring_ || !streamed_) return;
            stamp("loaded");
            finish();
        });
    }

    void measuring(bool streamed) {
        streamed_ = streamed;
        measuring_ = true;
        pid_ = page_->renderProcessPid();
        cpu_ = ProcessCpuMs(pid_);
    }

  private:
    void finish() {
        measuring_ = false;
        const long pid = page_->renderProcessPid();
        // A renderer of its own for the measured page counts from its start.
        note("cpu-ms", ProcessCpuMs(pid) - (pid == pid_ ? cpu_ : 0));
        stamp("done");
    }

    QWebEnginePage* page_;
    bool measuring_ = false, streamed_ = false;
    long pid_ = 0;
    long long cpu_ = 0;
};

}  // namespace bench
