#include "BenchServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "BenchClock.h"

namespace bench {

BenchServer::BenchServer() {
    // Port 0 lets the system pick a free port, and url() then puts that port in every address.
    port_ = listen(QHostAddress::LocalHost, 0);
}

QString BenchServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void BenchServer::add(const QString& path, QByteArray body) {
    pages_[path] = std::move(body);
}

std::int64_t BenchServer::firstRequest(const QString& path, std::int64_t since) const {
    // The log is in arrival order, so the earliest request at or after since wins.
    for (const Request& request : requests_)
        if (request.path == path && request.ns >= since) return request.ns;
    return -1;
}

void BenchServer::addStream(const QString& path, QByteArray body, int parts, int overMs) {
    streams_[path] = {std::move(body), std::max(1, parts), overMs};
}

bool BenchServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QString path = request.url().path();
    // The request is logged before lookup, so unknown paths are timed too; a stream at a path is
    // served ahead of a page at the same path.
    requests_.push_back({path, nowNs()});
    if (auto stream = streams_.find(path); stream != streams_.end()) {
        sendStream(path, *stream, socket);
        return true;
    }
    auto found = pages_.find(path);
    if (found == pages_.end()) {
        makeResponder(request, socket)
            .write(QByteArray("missing"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    makeResponder(request, socket).write(*found, "text/html; charset=utf-8");
    return true;
}

void BenchServer::sendStream(const QString& path, const Stream& stream, QTcpSocket* socket) {
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
        "Connection: close\r\n\r\n");
    // This is ceiling division: 10 bytes in 4 parts go out as 3, 3, 3 and 1 bytes.
    const qsizetype size = (stream.body.size() + stream.parts - 1) / stream.parts;
    streamed_[path] = {};
    for (int part = 0; part < stream.parts; ++part) {
        // The first part goes at once and the last at overMs: 5 parts over 1000 ms leave at 0,
        // 250, 500, 750 and 1000 ms.
        const int at = stream.parts > 1 ? part * stream.overMs / (stream.parts - 1) : 0;
        QTimer::singleShot(at, socket,
                           [this, path, socket, part, last = part == stream.parts - 1,
                            bytes = stream.body.mid(part * size, size)] {
                               socket->write(bytes);
                               Streamed& sent = streamed_[path];
                               (part == 0 ? sent.firstNs : sent.lastNs) = nowNs();
                               // With a single part, part 0 sets only firstNs, so the last part
                               // sets lastNs too. No length is sent, so closing the connection
                               // marks the body's end.
                               if (last) {
                                   sent.lastNs = nowNs();
                                   socket->disconnectFromHost();
                               }
                           });
    }
}

void BenchServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace bench
