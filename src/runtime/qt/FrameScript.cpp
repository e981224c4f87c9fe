/*
 * Builds the script that every frame runs from a built-in resource, filling in this process's
 * token and the drag type, and adds it once to a profile: injected at document creation, in
 * subframes too, in a world apart from the page's own.
 */
#include "runtime/qt/FrameScript.h"

#include <QFile>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace quillo::qt {

namespace {

constexpr const char* kScriptName = "quillo-frame-script";

}  // namespace

QString PageScript(const QString& name) {
    // A name with no built-in script fails to open and gives an empty text, and FrameScriptSource
    // is then empty too.
    QFile file(QStringLiteral(":/quillo/scripts/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString FrameScriptSource(const QString& token) {
    return PageScript(QStringLiteral("FrameScript.js"))
        .replace(QStringLiteral("@TOKEN@"), token)
        .replace(QStringLiteral("@PAGEDRAG@"), QString::fromLatin1(kPageDragType));
}

int FrameScriptWorld() {
    return QWebEngineScript::UserWorld + 7;
}

const QString& FrameScriptToken() {
    // Made once per process, on first use: the prefix, four random 64-bit numbers in base 36, then
    // a colon.
    static const QString value = [] {
        QString text = QStringLiteral("quillo:");
        for (int i = 0; i < 4; ++i)
            text += QString::number(QRandomGenerator::system()->generate64(), 36);
        return text + QLatin1Char(':');
    }();
    return value;
}

void InstallFrameScript(QWebEngineProfile* profile) {
    QWebEngineScriptCollection& scripts = *profile->scripts();
    // Found by name, so a second call for the same profile adds no second copy.
    if (!scripts.find(QString::fromLatin1(kScriptName)).isEmpty()) return;
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kScriptName));
    script.setSourceCode(FrameScriptSource(FrameScriptToken()));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(static_cast<quint32>(FrameScriptWorld()));
    script.setRunsOnSubFrames(true);
    scripts.insert(script);
}

}  // namespace quillo::qt
