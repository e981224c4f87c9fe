#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>
#include <vector>

namespace bench {

// A web server on 127.0.0.1 that answers from a table of paths and writes down when each
// request arrived, on the monotonic clock of BenchClock.h.
class BenchServer : public QAbstractHttpServer {
  public:
    struct Request {
        QString path;
        std::int64_t ns;
    };
    BenchServer();
    QString url(const QString& path) const;
    void add(const QString& path, QByteArray body);
    // The path answers with the body in parts of equal size, spread evenly over the time given,
    // and then closes the connection.
    void addStream(const QString& path, QByteArray body, int parts, int overMs);
    // When the first and the last part of the stream of the path last went out.
    struct Streamed {
        std::int64_t firstNs = -1, lastNs = -1;
    };
    Streamed streamed(const QString& path) const { return streamed_.value(path); }
    // The first request for path at or after the moment given, or -1.
    std::int64_t firstRequest(const QString& path, std::int64_t since) const;
    void forget() { requests_.clear(); }

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    struct Stream {
        QByteArray body;
        int parts = 1, overMs = 0;
    };
    QMap<QString, QByteArray> pages_;
    QMap<QString, Stream> streams_;
    QMap<QString, Streamed> streamed_;

    void sendStream(const QString& path, const Stream& stream, QTcpSocket* socket);
    std::vector<Request> requests_;
    quint16 port_ = 0;
};

}  // namespace bench
