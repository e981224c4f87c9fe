/*
 * Runs a child program inside a local Qt event loop, gathers the "name number" lines it prints,
 * and on a timer sums the memory of its whole process tree, read from Linux's /proc. childrenOfAll
 * maps parent pids to their children, pssKb reads one process's Pss, and TreeMemoryKb walks the
 * tree from a pid. run() ties these to the child's output.
 */
#include "ChildRun.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <vector>

#include "BenchClock.h"

namespace bench {

namespace {

std::map<long, std::vector<long>> childrenOfAll() {
    std::map<long, std::vector<long>> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        long pid = entry.toLong(&number);
        if (!number) continue;
        std::ifstream stat("/proc/" + entry.toStdString() + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command may hold blanks and parentheses: the fields go on after the last ")".
        std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(line.substr(close + 1));
        std::string state;
        long parent = 0;
        // After the command come the state, then the parent's pid.
        fields >> state >> parent;
        children[parent].push_back(pid);
    }
    return children;
}

long pssKb(long pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0;
    // Reads key by key and skips the rest of any other line; an unreadable file, as for a process
    // already gone, gives 0.
    while (rollup >> key) {
        if (key == "Pss:") {
            rollup >> value;
            return value;
        }
        rollup.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

long TreeMemoryKb(long pid) {
    // One snapshot serves the whole walk, so a process started during it is not counted; a
    // childless pid reads as an empty list.
    std::map<long, std::vector<long>> children = childrenOfAll();
    long total = 0;
    std::vector<long> open{pid};
    while (!open.empty()) {
        long next = open.back();
        open.pop_back();
        total += pssKb(next);
        for (long child : children[next])
            open.push_back(child);
    }
    return total;
}

double ChildResult::ms(const std::string& from, const std::string& to) const {
    auto end = stamps.find(to);
    if (end == stamps.end()) return -1;
    std::int64_t begin = started;
    if (from != "start") {
        auto found = stamps.find(from);
        if (found == stamps.end()) return -1;
        begin = found->second;
    }
    // Stamps are in nanoseconds: from 1000000000 to 1250000000 is 250 ms.
    return static_cast<double>(end->second - begin) / 1e6;
}

ChildResult ChildRun::run() const {
    ChildResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray pending;
    bool counting = memoryFrom.empty();
    QEventLoop loop;
    auto readLines = [&] {
        pending += process.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            QList<QByteArray> parts = pending.left(end).trimmed().split(' ');
            pending.remove(0, end + 1);
            // Only lines of exactly a name and a number count; emplace keeps the first value of a
            // repeated name.
            if (parts.size() != 2) continue;
            std::string what = parts[0].toStdString();
            result.stamps.emplace(what, parts[1].toLongLong());
            if (what == memoryFrom) counting = true;
            if (what == "done") {
                result.finished = true;
                loop.quit();
            }
        }
    };
    // The loop ends on the done line, on the child's exit, or at timeoutMs.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, readLines);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &loop, [&] {
        long kb = TreeMemoryKb(static_cast<long>(process.processId()));
        // Before the memoryFrom line, each sample replaces the base, so the last one before that
        // line is kept.
        if (!counting) {
            result.baseKb = kb;
            return;
        }
        if (result.baseKb == 0) result.baseKb = kb;
        result.peakKb = std::max(result.peakKb, kb);
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Taken before the launch, so "start" in ms() includes the launch.
    result.started = nowNs();
    process.start(program, arguments);
    sampler.start(sampleMs);
    loop.exec();
    // Takes in output that arrived but was not read before the loop ended.
    readLines();
    process.kill();
    process.waitForFinished();
    return result;
}

}  // namespace bench
