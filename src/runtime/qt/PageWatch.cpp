/*
 * Puts phrase watching into a page: a watcher script, built from built-in parts with the phrases
 * as JSON and a per-process event prefix, runs in the frame script's world, while hooks in the
 * page's own world speak to it through events named with that prefix. Both are injected at
 * document creation in every frame.
 */
#include "runtime/qt/PageWatch.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <utility>

#include "runtime/qt/FrameScript.h"

namespace quillo::qt {

namespace {

constexpr const char* kWatchName = "quillo-page-watch";
constexpr const char* kHooksName = "quillo-page-hooks";

// The prefix of the events by which the page hooks speak to the watcher; pages cannot know it.
const QString& EventPrefix() {
    // Made once per process, on first use: the prefix and two random 64-bit numbers in base 36.
    static const QString value = [] {
        QString text = QStringLiteral("quillo");
        for (int i = 0; i < 2; ++i)
            text += QString::number(QRandomGenerator::system()->generate64(), 36);
        return text;
    }();
    return value;
}

QWebEngineScript scriptOf(const char* name, const QString& source, quint32 world) {
    QWebEngineScript script;
    script.setName(QString::fromLatin1(name));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(true);
    return script;
}

}  // namespace

QString PageWatchSource(const std::vector<std::string>& phrases) {
    QJsonArray list;
    for (const std::string& phrase : phrases)
        list.append(QString::fromStdString(phrase));
    // The watcher's parts go inside its function, where it says so.
    const QString parts =
        PageScript(QStringLiteral("PageText.js")) + PageScript(QStringLiteral("PageStyles.js"));
    // Fills the placeholders of the built-in text: the parts (text, then styles), the phrases as a
    // compact JSON array of strings, and the event prefix the hooks share.
    return PageScript(QStringLiteral("PageWatch.js"))
        .replace(QStringLiteral("// @PARTS@"), parts)
        .replace(QStringLiteral("@PHRASES@"),
                 QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)))
        .replace(QStringLiteral("@EVENT@"), EventPrefix());
}

QString PageHooksSource() {
    return PageScript(QStringLiteral("PageHooks.js"))
        .replace(QStringLiteral("@EVENT@"), EventPrefix());
}

void WatchPhrases(QWebEnginePage* page, const std::vector<std::string>& phrases) {
    QWebEngineScriptCollection& scripts = page->scripts();
    // Earlier copies go first, so each call replaces the watching rather than adding to it; an
    // empty list leaves the page unwatched.
    for (const char* name : {kWatchName, kHooksName})
        for (const QWebEngineScript& script : scripts.find(QString::fromLatin1(name)))
            scripts.remove(script);
    if (phrases.empty()) return;
    // The hooks come first, in the page's world, before any script of the page.
    scripts.insert(scriptOf(kHooksName, PageHooksSource(), QWebEngineScript::MainWorld));
    scripts.insert(
        scriptOf(kWatchName, PageWatchSource(phrases), static_cast<quint32>(FrameScriptWorld())));
}

void DisableDeclaredShadowRoots() {
    static bool done = false;
    // Once per process; flags already in the variable are kept, and trimming drops the leading
    // space when it was empty.
    if (std::exchange(done, true)) return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Shadow roots declared in markup are then parsed as plain template elements.
    flags += " --disable-blink-features=DeclarativeShadowDOM";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

}  // namespace quillo::qt
