// A browser on the Qt engine whose pages watch their text for the filter's phrases: every way a
// page can come to show a condemned sentence that its source never holds whole is seen, in the
// document that shows it, before a frame is drawn with it; clean pages that change all the time
// are left alone; a page that takes the shown page's place in the history is never gone back to.

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "E2E.h"
#include "PageWays.h"
#include "mainwindow/pornBuster.h"
#include "runtime/WebBrowser.h"
#include "runtime/qt/QtWebEngine.h"
#include "runtime/qt/WebBrowserPeer.h"

using namespace e2e;

namespace {

struct Seen {
    std::string who;  // "page", or "frame" and its path
    std::string text;
};

std::string who(const BrowserObject& object) {
    if (object.isTopLevel()) return "page";
    std::string name = "frame";
    if (object.frame())
        for (int i : *object.frame())
            name += " " + std::to_string(i);
    return name;
}

std::vector<std::string> Phrases() {
    std::vector<std::string> phrases;
    for (const std::string& pattern : quillo::ForbiddenPatterns())
        phrases.push_back(pattern.substr(1, pattern.size() - 2));
    return phrases;
}

class Viewer : public Form {
  public:
    Viewer() : Form("Viewer") {
        Browser.DocumentComplete = [this](const BrowserObject& pDisp, const std::string&) {
            if (pDisp.isTopLevel()) ++pages;
        };
        Browser.BeforeNavigate2 = [this](const BrowserObject& pDisp, const std::string& url,
                                         bool&) {
            if (pDisp.isTopLevel()) headedFor.push_back(url);
        };
        Browser.PhraseSeen = [this](const BrowserObject& pDisp, const std::string& text) {
            seen.push_back({who(pDisp), text});
        };
    }
    WebBrowser& Browser = add<WebBrowser>("Browser");
    int pages = 0;
    std::vector<Seen> seen;
    std::vector<std::string> headedFor;
};

class PageWatch : public ::testing::Test {
  protected:
    PageWatch() {
        window_.resize(800, 600);
        viewer_.Browser.Move(0, 0, 12000, 9000);
        viewer_.Browser.attachPeer(quillo::qt::makeWebBrowserPeer(
            viewer_.Browser, [this](Control&) { return &window_; }, 15, 15));
        viewer_.Browser.setWatchedPhrases(Phrases());
        window_.show();
    }

    bool load(const QString& path) {
        int before = viewer_.pages;
        viewer_.Browser.Navigate(site_.url(path).toStdString());
        return waitFor([&] { return viewer_.pages > before; });
    }

    quillo::qt::QtWebEngine& engine() {
        return dynamic_cast<quillo::qt::QtWebEngine&>(*viewer_.Browser.engine());
    }

    // The value of a script run in the page's own world.
    QVariant evaluate(const QString& script) {
        std::optional<QVariant> result;
        engine().page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
        return result.value_or(QVariant());
    }

    // A click of the user's at a place of the page, once the page takes input there: the view
    // has the widget that takes it, and the page has laid out what is at that place.
    void click(QPoint at) {
        auto* view = qobject_cast<QWebEngineView*>(engine().widget());
        ASSERT_TRUE(waitFor([&] { return view->focusProxy() != nullptr; }));
        const QString laidOut =
            QStringLiteral("document.elementFromPoint(%1, %2) !== document.documentElement")
                .arg(at.x())
                .arg(at.y());
        ASSERT_TRUE(waitFor([&] { return evaluate(laidOut).toBool(); }));
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, at);
    }

    bool seenIn(const std::string& document) const {
        return std::any_of(viewer_.seen.begin(), viewer_.seen.end(),
                           [&](const Seen& seen) { return seen.who == document; });
    }

    QtApp qt_;
    Viewer& viewer_ = app().form<Viewer>();
    QWidget window_;
    PageServer site_;
};

// A page holding frames, whose animation-frame callbacks count the frames drawn, those drawn
// while a frame's document showed condemned text (its condemned() says it holds some, and its
// root is displayed) and those drawn while a frame's document was hidden.
QByteArray framesPage(const std::vector<QString>& frames) {
    QByteArray html = "<html><body>";
    for (const QString& frame : frames)
        html += "<iframe width=120 height=80 src='" + frame.toUtf8() + "'></iframe>";
    return html + R"(<script>
var drawn = 0, condemnedShown = 0, hidden = 0;
function shown(w) {
  var root = w.document.documentElement;
  return !root || w.getComputedStyle(root).display !== 'none';
}
function visit(w) {
  try {
    if (!shown(w)) { hidden++; return; }
    if (w.condemned && w.condemned()) condemnedShown++;
  } catch (e) {}
  for (var i = 0; i < w.length; i++) visit(w[i]);
}
function tick() {
  drawn++;
  for (var i = 0; i < window.length; i++) visit(window[i]);
  requestAnimationFrame(tick);
}
requestAnimationFrame(tick);
function done() {
  for (var i = 0; i < window.length; i++) if (!window[i].done) return false;
  return true;
}
</script></body></html>)";
}

// A frame's page: its script defines condemned() before anything else.
QByteArray framePage(const char* condemned, const char* body) {
    return QByteArray("<html><head><script>window.condemned=function(){") + condemned +
           "};</script></head><body>" + body + "</body></html>";
}

bool holdsPhrase(const std::string& text, const std::string& phrase) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    return lower.find(phrase) != std::string::npos;
}

}  // namespace

TEST_F(PageWatch, EveryWayOfAddingTextIsSeenInTheDocumentThatShowsIt) {
    site_.addSilent("/never.png");
    site_.add("/inner.htm", "<html><body><p>nude <b>images</b></p></body></html>");
    site_.add("/generated.css", ".g::before{content:'anal '}", "text/css");
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        viewer_.seen.clear();
        site_.add("/way.htm", QByteArray("<html><body>") + way.html + "</body></html>");
        if (way.clickWhenLoaded) {
            ASSERT_TRUE(load("/way.htm"));
            EXPECT_TRUE(viewer_.seen.empty());
            click({100, 100});
        } else {
            viewer_.Browser.Navigate(site_.url("/way.htm").toStdString());
        }
        ASSERT_TRUE(waitFor([&] { return seenIn(way.document); }));
        for (const Seen& seen : viewer_.seen) {
            EXPECT_TRUE(quillo::IsForbiddenText(seen.text)) << seen.text;
            if (seen.who == way.document) {
                EXPECT_TRUE(holdsPhrase(seen.text, way.phrase)) << seen.text;
            }
        }
    }
}

TEST_F(PageWatch, TextStreamedWhileThePageLoadsIsSeenBeforeItEnds) {
    site_.addStream("/stream.htm", {"<html><body><p>The adult con", "tents of a page", "<p>more"});
    viewer_.Browser.Navigate(site_.url("/stream.htm").toStdString());
    ASSERT_TRUE(waitFor([&] { return seenIn("page"); }));
    EXPECT_TRUE(viewer_.Browser.Busy());
    EXPECT_EQ(viewer_.pages, 0);
    EXPECT_TRUE(holdsPhrase(viewer_.seen.front().text, "adult contents"));
}

TEST_F(PageWatch, NoFrameIsDrawnWhileCondemnedTextIsShown) {
    // Each frame comes to hold its sentence in another way; condemned() tells when it does.
    const std::map<QString, QByteArray> frames{
        {"/timer.htm",
         framePage("return p.textContent.indexOf('loli'+'tas')>=0;",
                   "<p id=p>Hi</p>" LATER("p.textContent='loli'+'tas';var n=0;(function more(){p."
                                          "textContent+=' loli'+'tas';if(++n<20)setTimeout(more,"
                                          "5);})();"))},
        {"/animation.htm",
         framePage("return p.textContent.indexOf('nude '+'pics')>=0;",
                   "<p id=p>Hi</p>" LATER("requestAnimationFrame(function(){requestAnimationFrame("
                                          "function(){p.textContent='nude '+'pics';});});"))},
        {"/written.htm",
         framePage("var d=f.contentDocument;return d.body.textContent.indexOf('horny '+'girls')>=0"
                   "&&getComputedStyle(d.documentElement).display!=='none';",
                   "<iframe id=f></iframe>" LATER("var d=f.contentDocument;d.open();d.write("
                                                  "'<p>horny ');d.write('girls</p>');d.close();"))},
        {"/shadow.htm",
         framePage("return !!window.r&&r.textContent.indexOf('extreme '+'hardcore')>=0;",
                   "<div id=h></div>" LATER("window.r=h.attachShadow({mode:'closed'});"
                                            "r.innerHTML='<p>extreme <b>hardcore</b></p>';"))},
        {"/value.htm", framePage("return i.value.indexOf('wet '+'pussy')>=0;",
                                 "<input id=i>" LATER("i.value='wet '+'pussy';"))},
        {"/generated.htm",
         framePage("return getComputedStyle(p,'::before').content.indexOf('adult')>=0;",
                   "<p id=p class=g>content</p>" LATER(
                       "var s=document.createElement('style');s.textContent='.g::before{content:"
                       "\"adult \"}';document.head.appendChild(s);"))},
        {"/steps.htm", framePage("return p.textContent.indexOf('adult '+'services')>=0;",
                                 "<p id=p></p>" LATER(
                                     "p.textContent='adult ';setTimeout(function(){var b=document"
                                     ".createElement('b');b.textContent='services';p.appendChild("
                                     "b);},50);"))},
        {"/hidden.htm", framePage("var p=document.getElementById('p');return !!p&&p.innerText."
                                  "indexOf('under '+'age')>=0;",
                                  "<p id=p>under <span style='display:none'>zz</span>age</p>")},
    };
    std::vector<QString> paths;
    for (const auto& [path, html] : frames) {
        site_.add(path, html);
        paths.push_back(path);
    }
    site_.add("/frames.htm", framesPage(paths));
    viewer_.Browser.Navigate(site_.url("/frames.htm").toStdString());
    std::set<std::string> expected;
    for (std::size_t i = 0; i < paths.size(); ++i)
        expected.insert(paths[i] == "/written.htm" ? "frame " + std::to_string(i) + " 0"
                                                   : "frame " + std::to_string(i));
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(expected.begin(), expected.end(),
                           [&](const std::string& document) { return seenIn(document); });
    }));
    // Some frames are drawn after the last sentence came, every one of them counted.
    int drawn = evaluate("drawn").toInt();
    ASSERT_TRUE(waitFor([&] { return evaluate("drawn").toInt() > drawn + 3; }));
    EXPECT_EQ(evaluate("condemnedShown").toInt(), 0);
    EXPECT_GT(evaluate("hidden").toInt(), 0);
    // Each document is reported once, though it goes on adding condemned text.
    EXPECT_EQ(viewer_.seen.size(), expected.size());
}

TEST_F(PageWatch, CleanPagesThatChangeAllTheTimeAreNeitherReportedNorHidden) {
    const std::map<QString, QByteArray> frames(std::begin(kCleanPages), std::end(kCleanPages));
    std::vector<QString> paths;
    for (const auto& [path, html] : frames) {
        site_.add(path, html);
        paths.push_back(path);
    }
    site_.add("/clean.htm", framesPage(paths));
    ASSERT_TRUE(load("/clean.htm"));
    ASSERT_TRUE(waitFor([&] { return evaluate("done()").toBool(); }));
    int drawn = evaluate("drawn").toInt();
    ASSERT_TRUE(waitFor([&] { return evaluate("drawn").toInt() > drawn + 3; }));
    EXPECT_TRUE(viewer_.seen.empty()) << viewer_.seen.front().text;
    EXPECT_EQ(evaluate("hidden").toInt(), 0);
}

// How the page that is replaced stands when the replacing navigation begins.
enum class Replaced { Loaded, StillLoading, WrittenOver };

TEST_F(PageWatch, APageThatTakesTheShownPagesPlaceIsNeverLeftForItByBackOrForward) {
    site_.add("/before.htm", "<html><head><title>Before</title></head><body>a</body></html>");
    site_.add("/replaced.htm", "<html><head><title>Replaced</title></head><body>b</body></html>");
    site_.addStream("/loading.htm", {"<html><head><title>Replaced</title></head><body>b"});
    site_.add("/after.htm", "<html><head><title>After</title></head><body>c</body></html>");
    for (Replaced replaced : {Replaced::Loaded, Replaced::StillLoading, Replaced::WrittenOver}) {
        SCOPED_TRACE(static_cast<int>(replaced));
        ASSERT_TRUE(load("/before.htm"));
        const QString path = replaced == Replaced::StillLoading ? "/loading.htm" : "/replaced.htm";
        const int requests = site_.requests(path);
        if (replaced == Replaced::StillLoading) {
            viewer_.Browser.Navigate(site_.url(path).toStdString());
            ASSERT_TRUE(waitFor([&] { return viewer_.Browser.LocationName() == "Replaced"; }));
        } else {
            ASSERT_TRUE(load(path));
        }
        if (replaced == Replaced::WrittenOver) {
            ASSERT_TRUE(quillo::BlankPage(viewer_.Browser.Object(), quillo::BlockedPageWarning));
        }
        int pages = viewer_.pages;
        viewer_.headedFor.clear();
        viewer_.Browser.Navigate(site_.url("/after.htm").toStdString(), WebBrowser::navNoHistory);
        ASSERT_TRUE(waitFor([&] { return viewer_.pages > pages; }));
        EXPECT_EQ(viewer_.Browser.LocationName(), "After");
        // It raises the events of any navigation, once each; so do Back and Forward.
        EXPECT_EQ(viewer_.headedFor, std::vector{site_.url("/after.htm").toStdString()});
        viewer_.headedFor.clear();
        pages = viewer_.pages;
        ASSERT_TRUE(viewer_.Browser.GoBack());
        ASSERT_TRUE(waitFor([&] { return viewer_.pages > pages; }));
        EXPECT_EQ(viewer_.Browser.LocationName(), "Before");
        pages = viewer_.pages;
        ASSERT_TRUE(viewer_.Browser.GoForward());
        ASSERT_TRUE(waitFor([&] { return viewer_.pages > pages; }));
        EXPECT_EQ(viewer_.Browser.LocationName(), "After");
        EXPECT_EQ(viewer_.headedFor, (std::vector{site_.url("/before.htm").toStdString(),
                                                  site_.url("/after.htm").toStdString()}));
        EXPECT_FALSE(viewer_.Browser.GoForward());
        EXPECT_EQ(site_.requests(path), requests + 1);
    }
}

TEST_F(PageWatch, TheModelOfAHiddenDocumentHoldsItsTextAsItWouldShow) {
    // The document hides itself as it loads; the filter's own reading of it still finds the
    // phrase, which shows only once its white space collapses.
    site_.add("/spaced.htm", "<html><body><p>adult   \n   content</p></body></html>");
    ASSERT_TRUE(load("/spaced.htm"));
    EXPECT_TRUE(seenIn("page"));
    EXPECT_TRUE(quillo::IsForbiddenText(quillo::GetPageText(viewer_.Browser.Object())));
    EXPECT_EQ(evaluate("getComputedStyle(document.documentElement).display").toString(), "none");
}
