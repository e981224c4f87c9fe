/*
 * Shared support for the end-to-end tests. ensureQt sets up one offscreen QApplication for the
 * whole run and, once, serves a small site from a program folder inside a temporary run folder;
 * programFolder and QtApp call it before any Qt use. waitFor polls a condition while letting
 * events run, and QtEnginesBackend makes the Qt web, HTTP and media engines. PageServer answers
 * local HTTP requests with pages registered per path: plain pages, streams, redirects or silence.
 * makeAvi and makeWav build small RIFF media files in memory.
 */
#include "E2E.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include "Pointer.h"
#include "runtime/qt/MakersSite.h"
#include "runtime/qt/QtHttpTransfer.h"
#include "runtime/qt/QtMediaPlayer.h"
#include "runtime/qt/QtWebEngine.h"

namespace e2e {

namespace {
// What the whole test run keeps on disk, in a folder of its own that goes when the run ends.
const QString& RunFolder() {
    // The static QTemporaryDir lives until the process exits, and its destructor removes the
    // folder with everything in it.
    static const QTemporaryDir folder(QDir::tempPath() + "/quillo-tests-XXXXXX");
    static const QString path = folder.path();
    return path;
}
const QString& ProgramPath() {
    // The program folder is made on first use, inside the run folder.
    static const QString path = [] {
        QDir(RunFolder()).mkpath("program");
        return RunFolder() + "/program";
    }();
    return path;
}
}  // namespace

void keepRuntimeFilesInTheRunFolder() {
    // A runtime folder the session already names is left alone.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // Where the session names none, the toolkit would make one in the temporary folder and
    // leave it there.
    const QString runtime = RunFolder() + "/runtime";
    QDir().mkpath(runtime);
    // Owner-only access (0700), as the toolkit expects of a runtime folder.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

void ensureQt() {
    // These defaults apply only when the variables are unset, so a run can choose another platform
    // or other flags.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    keepRuntimeFilesInTheRunFolder();
    if (!QCoreApplication::instance()) {
        // QApplication requires argc and argv to stay valid for its whole lifetime, hence the
        // statics.
        static int argc = 1;
        static char name[] = "quillo_qt_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // The site is written and served once per process, however many times ensureQt is called.
    static bool served = false;
    if (served) return;
    served = true;
    const QString& program = ProgramPath();
    QDir(program).mkpath("site");
    writeFile(program + "/site/blocked.htm",
              "<html><head><title>Blocked</title></head><body><p>Let us go somewhere else."
              "</p></body></html>");
    writeFile(program + "/site/index.htm",
              "<html><head><title>Quillo</title></head><body>Hello</body></html>");
    quillo::qt::ServeMakersSite(program);
}

const QString& programFolder() {
    ensureQt();
    return ProgramPath();
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before any events run, so one that already holds returns at once.
    // Otherwise each pass spins a fresh loop for 5 ms so timers and posted work can run, and false
    // comes back once more than milliseconds have passed.
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

std::unique_ptr<WebEngine> QtEnginesBackend::createWebEngine(WebBrowser& browser) {
    return std::make_unique<quillo::qt::QtWebEngine>(browser);
}

std::unique_ptr<HttpTransfer> QtEnginesBackend::createHttpTransfer(Inet& inet) {
    return std::make_unique<quillo::qt::QtHttpTransfer>(inet);
}

std::unique_ptr<MediaPlayer> QtEnginesBackend::createMediaPlayer(const MediaOpenRequest& request) {
    // A request with no parent, or with a parent that widgets does not hold, gives a player with
    // no widget.
    auto found = request.parent ? widgets.find(request.parent) : widgets.end();
    auto player = std::make_unique<quillo::qt::QtMediaPlayer>(
        request, found == widgets.end() ? nullptr : found->second);
    // lastPlayer is a raw pointer to the newest player; ownership passes to the caller.
    lastPlayer = player.get();
    return player;
}

QtApp::QtApp() {
    ensureQt();
    AppInfo info;
    info.Path = programFolder().toStdString();
    application = std::make_unique<Application>(backend, info);
}

QtApp::~QtApp() {
    // The Application goes first, so its engines are gone before Settle runs.
    application.reset();
    // The engines' pages and views go before the next test.
    quillo::e2e::Settle();
}

PageServer::PageServer() {
    // Port 0 lets the system choose a free port; url builds addresses from the one returned.
    port_ = listen(QHostAddress::LocalHost, 0);
}

QString PageServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void PageServer::add(const QString& path, QByteArray body, QByteArray contentType, int status) {
    Page page;
    page.status = status;
    page.contentType = std::move(contentType);
    page.body = std::move(body);
    pages_[path] = std::move(page);
}

void PageServer::addSilent(const QString& path) {
    // operator[] makes a default Page for a path not added yet. A silent path gets no reply at
    // all, so the client keeps waiting.
    pages_[path].silent = true;
}

void PageServer::addStream(const QString& path, QList<QByteArray> parts, int intervalMs) {
    Page page;
    page.parts = std::move(parts);
    page.intervalMs = intervalMs;
    pages_[path] = std::move(page);
}

void PageServer::addRedirect(const QString& path, const QString& target) {
    Page page;
    page.status = 302;
    page.body = "moved";
    page.location = target.toUtf8();
    pages_[path] = std::move(page);
}

bool PageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Every request is counted by path, including paths that have no page.
    ++requests_[request.url().path()];
    auto found = pages_.find(request.url().path());
    if (found == pages_.end()) {
        makeResponder(request, socket)
            .write(QByteArray("missing"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    if (found->silent) return true;
    if (!found->parts.isEmpty()) {
        // No length and no end: the page loads for as long as the connection stays open.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n" + found->parts.first());
        // Part i is written i × intervalMs after the first part. For example, three parts at 100
        // ms go out at 0, 100 and 200 ms. The socket is the timers' context, so a closed socket
        // drops the parts not yet sent.
        for (qsizetype i = 1; i < found->parts.size(); ++i)
            QTimer::singleShot(static_cast<int>(i) * found->intervalMs, socket,
                               [socket, part = found->parts[i]] { socket->write(part); });
        return true;
    }
    // A redirect always answers 302 Found with its Location, whatever status the page holds.
    if (!found->location.isEmpty()) {
        makeResponder(request, socket)
            .write(found->body,
                   {{"Content-Type", found->contentType}, {"Location", found->location}},
                   QHttpServerResponder::StatusCode::Found);
        return true;
    }
    makeResponder(request, socket)
        .write(found->body, found->contentType,
               static_cast<QHttpServerResponder::StatusCode>(found->status));
    return true;
}

void PageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

quint16 closedPort() {
    // Listening on port 0 and then closing gives a local port number that nothing listens on right
    // after.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    quint16 port = server.serverPort();
    server.close();
    return port;
}

namespace {
// RIFF stores its numbers little-endian.
void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
// A chunk is a four-byte id, the data's size and the data, padded to an even length. The size
// leaves out the pad: 3 bytes of data give a 12-byte chunk whose size field reads 3.
QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray out(id, 4);
    put32(out, static_cast<quint32>(data.size()));
    out += data;
    if (data.size() % 2) out += '\0';
    return out;
}
QByteArray list(const char* type, const QByteArray& data) {
    // A LIST chunk's data starts with its four-byte type.
    return chunk("LIST", QByteArray(type, 4) + data);
}
}  // namespace

QByteArray makeAvi(int width, int height, int frames, bool withSound) {
    // Each 24-bit row is padded to a multiple of 4 bytes. For example, width 5 gives 15 bytes,
    // rounded up to 16, times height.
    const quint32 frameSize = static_cast<quint32>(((width * 3 + 3) & ~3) * height);
    // The sound track: 8000 samples a second, 16-bit mono, a tenth of a second beside each
    // frame.
    const quint32 soundRate = 8000;
    // 800 samples of 2 bytes each, 1600 bytes for each frame.
    const quint32 soundBytes = soundRate / 10 * 2;
    QByteArray avih;
    // The main AVI header: 100000 microseconds a frame (ten frames a second), bytes a second,
    // flags, the frame count, one stream or two with sound, the buffer size, the picture size, and
    // reserved words.
    for (quint32 v :
         {100000u, frameSize * 10, 0u, 0x10u, static_cast<quint32>(frames), 0u, withSound ? 2u : 1u,
          frameSize, static_cast<quint32>(width), static_cast<quint32>(height), 0u, 0u, 0u, 0u})
        put32(avih, v);
    QByteArray strh("vidsDIB ", 8);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    // Scale 1 and rate 10 give ten frames a second, matching the main header; the length is the
    // frame count.
    for (quint32 v : {0u, 1u, 10u, 0u, static_cast<quint32>(frames), frameSize, 0xFFFFFFFFu, 0u})
        put32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})
        put16(strh, v);
    QByteArray strf;
    // A 40-byte bitmap header for uncompressed 24-bit pixels in one plane.
    put32(strf, 40);
    put32(strf, static_cast<quint32>(width));
    put32(strf, static_cast<quint32>(height));
    put16(strf, 1);
    put16(strf, 24);
    for (quint32 v : {0u, frameSize, 0u, 0u, 0u, 0u})
        put32(strf, v);
    QByteArray hdrl = chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf));
    if (withSound) {
        QByteArray sndh("auds\0\0\0\0", 8);
        put32(sndh, 0);
        put16(sndh, 0);
        put16(sndh, 0);
        const quint32 samples = soundRate / 10 * static_cast<quint32>(frames);
        // Rate 16000 over scale 2 gives 8000 samples a second; each sample is 2 bytes.
        for (quint32 v : {0u, 2u, soundRate * 2, 0u, samples, soundBytes, 0xFFFFFFFFu, 2u})
            put32(sndh, v);
        for (int i = 0; i < 4; ++i)
            put16(sndh, 0);
        QByteArray sndf;
        // PCM, mono, 8000 samples and 16000 bytes a second, 2-byte blocks, 16 bits.
        put16(sndf, 1);
        put16(sndf, 1);
        put32(sndf, soundRate);
        put32(sndf, soundRate * 2);
        put16(sndf, 2);
        put16(sndf, 16);
        put16(sndf, 0);
        hdrl += list("strl", chunk("strh", sndh) + chunk("strf", sndf));
    }

    QByteArray movi;
    QByteArray index;
    auto add = [&movi, &index](const char* id, const QByteArray& data) {
        put32(index, qFromLittleEndian<quint32>(id));
        put32(index, 0x10);
        // Index offsets count from the "movi" type that opens the list's data, hence the 4 added
        // to what movi already holds.
        put32(index, static_cast<quint32>(movi.size() + 4));
        put32(index, static_cast<quint32>(data.size()));
        movi += chunk(id, data);
    };
    for (int f = 0; f < frames; ++f) {
        // Each frame is filled with its own byte value, so successive frames differ.
        add("00db", QByteArray(static_cast<int>(frameSize), static_cast<char>(f * 20)));
        if (!withSound) continue;
        QByteArray tone;
        for (quint32 i = 0; i < soundBytes / 2; ++i)
            put16(tone, static_cast<quint16>((i % 20) * 1000));
        add("01wb", tone);
    }
    QByteArray body =
        QByteArray("AVI ", 4) + list("hdrl", hdrl) + list("movi", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}

QByteArray makeWav(int milliseconds) {
    const quint32 rate = 8000;
    // The sample count is multiplied before dividing: 250 ms gives 2000 samples, or 4000 bytes.
    const quint32 samples = rate * static_cast<quint32>(milliseconds) / 1000;
    QByteArray format;
    put16(format, 1);
    put16(format, 1);
    put32(format, rate);
    put32(format, rate * 2);
    put16(format, 2);
    put16(format, 16);
    QByteArray data;
    for (quint32 i = 0; i < samples; ++i)
        put16(data, static_cast<quint16>((i % 20) * 1000));
    return chunk("RIFF", QByteArray("WAVE", 4) + chunk("fmt ", format) + chunk("data", data));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate replaces whatever the file held before.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

}  // namespace e2e
