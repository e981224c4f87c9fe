// The whole program on the Qt engine keeps condemned text off every window that shows pages,
// whenever a page comes to hold it: each way a page can add text ends on the blocked page in the
// main window and in a design window, and blanks and hides a blank pop-up. A condemned page opens
// no design window and closes the one opened for it; Back leaves the blocked page for the page
// before it; clean pages that change all the time are left alone.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QWebEnginePage>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "../designs/ShapedDesign.h"
#include "E2E.h"
#include "PageWays.h"
#include "ProgramOnQt.h"
#include "designs/frmMBrowser.h"
#include "mainwindow/FormBabyBrowser.h"
#include "mainwindow/form1.h"
#include "mainwindow/pornBuster.h"
#include "runtime/headless/User.h"
#include "runtime/qt/QtWebEngine.h"
#include "runtime/qt/WidgetPeer.h"

namespace quillo::e2e {

namespace {

using ::e2e::waitFor;

// The address every window must show once it blocks a page; showsBlockedPage compares the
// browser's location with it.
const std::string kBlocked = "http://www.quillo.example/blocked.htm";
// Marks the row served as a stream rather than as a named way's page; rows are checked against it
// by their text.
const char* const kStreamed = "text streamed while the page loads";

enum class Window { Main, PopUp, Design };

// A way of adding text, shown in one window.
struct Row {
    const char* way;
    Window window;
};

// Each row is served at its own /rowN.htm path, in this order, while one main window and one
// design window stay open throughout.
const Row kRows[] = {
    {"script after load on a timer", Window::Main},
    {"script on a click", Window::Main},
    {"a single-page site replacing its content", Window::Main},
    {kStreamed, Window::Main},
    {"a slow picture holding the load", Window::Main},
    {"a blank frame written while loading", Window::Main},
    {"a closed shadow root", Window::Main},
    {"text generated with escapes by a sheet added later", Window::Main},
    {"a sandboxed frame", Window::Main},
    {"an object", Window::Main},
    {"script after load on a timer", Window::PopUp},
    {"a blank frame written after load", Window::PopUp},
    {"a frame of source text", Window::PopUp},
    {"a closed shadow root", Window::PopUp},
    {"a value put into an input", Window::PopUp},
    {"a value put into a text area", Window::PopUp},
    {"text generated before an element", Window::PopUp},
    {"two elements in two steps", Window::PopUp},
    {"a single-page site replacing its content", Window::Design},
    {kStreamed, Window::Design},
    {"a blank frame written after load", Window::Design},
    {"an open shadow root around the host's text", Window::Design},
    {"a frame in an open shadow root", Window::Design},
    {"a written frame in a closed shadow root", Window::Design},
    {"an embed", Window::Design},
    {"a hidden element between two halves", Window::Design},
};

class LivePage : public ProgramOnQt {
  protected:
    LivePage() {
        // Shapes is the page's only shown text; the design sits inside an HTML comment, in the
        // source but not in the text.
        site_.add("/design.htm", QByteArray::fromStdString("<html><body>Shapes<!--\n" +
                                                           testing::ShapedDesign() + "--></body>"));
        // pop() opens a blank window from the page and writes the given HTML into it, which is how
        // the pop-up rows reach their window.
        site_.add("/writer.htm",
                  "<script>function pop(html){var w=window.open('');w.document.write(html);"
                  "w.document.close();}</script>Writer");
        // A request for it is never answered, so a page that asks for it never finishes loading.
        site_.addSilent("/never.png");
        site_.add("/inner.htm", "<html><body><p>nude <b>images</b></p></body></html>");
    }

    std::string url(const QString& path) const { return site_.url(path).toStdString(); }

    // Serves the row's page at the path.
    void serve(const QString& path, const char* way) {
        // The condemned phrase is split across parts, so only the text joined after the second
        // part holds it; the stream stays open, so the page is still loading when it must be
        // blocked.
        if (way == std::string(kStreamed))
            site_.addStream(path, {"<html><body><p>The adult con", "tents of a page", "<p>more"});
        else
            site_.add(path,
                      QByteArray("<html><body>") + ::e2e::WayNamed(way).html + "</body></html>");
    }

    // Starts the program and has the designed page open its design window, shown.
    frmMBrowser& openDesignWindow(form1& main, const QString& path = "/design.htm") {
        EXPECT_TRUE(browse(main, url(path), url(path)));
        EXPECT_TRUE(waitFor([] { return designWindow() && designWindow()->Visible(); }));
        return *designWindow();
    }

    // The first design window among the application's forms, or null when none is loaded.
    static frmMBrowser* designWindow() {
        for (runtime::Form* form : runtime::app().Forms())
            if (auto* window = dynamic_cast<frmMBrowser*>(form)) return window;
        return nullptr;
    }

    static QWebEnginePage* pageOf(runtime::WebBrowser& browser) {
        // The reference cast throws std::bad_cast if the browser runs on another engine.
        return dynamic_cast<qt::QtWebEngine&>(*browser.engine()).page();
    }

    // The value of a script run in the browser's page.
    static QVariant evaluate(runtime::WebBrowser& browser, const QString& script) {
        // runJavaScript answers later through its callback; the optional stays empty until then,
        // and a wait that times out yields an invalid QVariant.
        std::optional<QVariant> result;
        pageOf(browser)->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
        return result.value_or(QVariant());
    }

    static bool showsBlockedPage(runtime::WebBrowser& browser) {
        return waitFor([&] {
            // All three must hold at once, so neither a blocked page still loading nor a page at
            // another address counts.
            return browser.LocationURL() == kBlocked && browser.ReadyState() == 4 &&
                   GetPageText(browser.Object()).find("Let us go somewhere else.") !=
                       std::string::npos;
        });
    }

    // A click of the user's on the page's button at its top left, again until the page is
    // blocked: the page's renderer may not take input at first.
    static bool clickUntilBlocked(runtime::WebBrowser& browser) {
        // Mouse events go to the engine widget's focus proxy; without one the loop ends at once
        // and only the final check runs.
        QWidget* page = dynamic_cast<qt::QtWebEngine&>(*browser.engine()).widget()->focusProxy();
        // At most 20 clicks, each followed by up to 1000 ms of waiting, before the last check.
        for (int click = 0; click < 20 && page && browser.LocationURL() != kBlocked; ++click) {
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(100, 100));
            waitFor([&] { return browser.LocationURL() == kBlocked; }, 1000);
        }
        return showsBlockedPage(browser);
    }

    // The main page writes the way's page into a blank pop-up.
    static bool popUpBlankedAndHidden(form1& main, const char* way) {
        // The earlier pop-up's lifetime is held weakly; until it expires, the pop-up found could
        // still be the old one, so the wait doesn't pass.
        std::weak_ptr<const void> previous;
        if (auto* popUp = runtime::app().loadedForm<FormBabyBrowser>())
            previous = popUp->lifetime();
        main.noteUserInput();
        // Putting the HTML in a JSON array and taking element 0 turns it into a quoted script
        // string, whatever quotes or line breaks it holds.
        const QJsonArray html{QString::fromUtf8(::e2e::WayNamed(way).html)};
        pageOf(main.WebBrowser2)
            ->runJavaScript("pop(" + QJsonDocument(html).toJson(QJsonDocument::Compact) + "[0])");
        return waitFor([&] {
            auto* popUp = runtime::app().loadedForm<FormBabyBrowser>();
            // The wait passes only for a new pop-up that is hidden, holds the blocked site's
            // message and holds no forbidden text.
            if (!previous.expired() || !popUp || popUp->Visible()) return false;
            const std::string text = GetPageText(popUp->WebBrowserBaby.Object());
            return text.find("This is a site you do not want to visit.") != std::string::npos &&
                   !IsForbiddenText(text);
        });
    }

    ::e2e::PageServer site_;
};

}  // namespace

TEST_F(LivePage, EveryWayOfAddingCondemnedTextIsBlockedInTheWindowItAppearsIn) {
    form1& main = start();
    frmMBrowser& design = openDesignWindow(main);
    ASSERT_TRUE(browse(main, url("/writer.htm"), url("/writer.htm")));
    int number = 0;
    for (const Row& row : kRows) {
        const QString path = QStringLiteral("/row%1.htm").arg(++number);
        SCOPED_TRACE(::testing::Message() << row.way << " in window " << int(row.window));
        serve(path, row.way);
        // The streamed row has no named way, so it is ruled out before WayNamed is asked for its
        // click flag.
        const bool click =
            row.way != std::string(kStreamed) && ::e2e::WayNamed(row.way).clickWhenLoaded;
        switch (row.window) {
            case Window::Main:
                // A way that adds its text only on a click is loaded first and then clicked; the
                // others are opened by typing the address and Enter into the address box.
                if (click) {
                    ASSERT_TRUE(browse(main, url(path), url(path)));
                    EXPECT_TRUE(clickUntilBlocked(main.WebBrowser2));
                } else {
                    main.ComboURL.setText(url(path));
                    headless::User::type(main.ComboURL, "\r");
                    EXPECT_TRUE(showsBlockedPage(main.WebBrowser2));
                }
                // The main window goes back to writer.htm after each row, since the pop-up rows
                // call that page's pop().
                ASSERT_TRUE(browse(main, url("/writer.htm"), url("/writer.htm")));
                break;
            case Window::PopUp:
                EXPECT_TRUE(popUpBlankedAndHidden(main, row.way));
                break;
            case Window::Design:
                // The design window gets the address typed into its own box, not through the main
                // window.
                design.cmbUrl.setText(url(path));
                headless::User::type(design.cmbUrl, "\r");
                EXPECT_TRUE(showsBlockedPage(design.webView));
                break;
        }
    }
    // The design window blocked its own pages and stays open; nothing started another copy.
    EXPECT_EQ(designWindow(), &design);
    EXPECT_TRUE(backend_.recorder.starts.empty());
}

TEST_F(LivePage, ACondemnedPageOneOfWhoseFramesCarriesADesignOpensNoDesignWindow) {
    site_.addStream("/streamed.htm", {"<html><body><p>nude ", "images</p>"});
    const char* pages[] = {
        // Condemned by its own text once the designed frame is in.
        "<p id=p></p><iframe src='/design.htm' onload=\"p.textContent='adult '+'content'\">"
        "</iframe>",
        // Condemned by another frame, which never ends loading.
        "<iframe src='/design.htm'></iframe><iframe src='/streamed.htm'></iframe>",
    };
    form1& main = start();
    int number = 0;
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        const QString path = QStringLiteral("/framed%1.htm").arg(++number);
        // Design page requests are counted before each page, so a rise shows that its designed
        // frame was loaded before the block.
        const int designs = site_.requests("/design.htm");
        site_.add(path, QByteArray("<html><body>") + page + "</body></html>");
        ASSERT_TRUE(browse(main, url(path), kBlocked));
        EXPECT_GT(site_.requests("/design.htm"), designs);
        EXPECT_EQ(designWindow(), nullptr);
    }
}

TEST_F(LivePage, ADesignWindowIsClosedWhenItsPageIsCondemnedLaterHiddenOrShown) {
    form1& main = start();
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        const QString path = QStringLiteral("/designed-%1.htm").arg(shown);
        site_.add(path, QByteArray::fromStdString("<html><body><p id=p>Shapes</p><!--\n" +
                                                  testing::ShapedDesign() + "--></body>"));
        ASSERT_TRUE(browse(main, url(path), url(path)));
        // The design window is waited for in this round's state, hidden first and then shown.
        ASSERT_TRUE(waitFor([&] { return designWindow() && designWindow()->Visible() == shown; }));
        // The words are joined at run time, so only the page's text carries the phrase, not the
        // script given to it.
        pageOf(main.WebBrowser2)->runJavaScript("p.textContent='big '+'breasts';");
        EXPECT_TRUE(showsBlockedPage(main.WebBrowser2));
        EXPECT_EQ(designWindow(), nullptr);
    }
}

TEST_F(LivePage, BackFromTheBlockedPageReturnsToThePageBeforeAndForwardNeverReloadsTheCondemned) {
    site_.add("/before.htm", "<html><body><p>Kittens at play</p></body></html>");
    serve("/later.htm", "script after load on a timer");
    form1& main = start();
    ASSERT_TRUE(browse(main, url("/before.htm"), url("/before.htm")));
    ASSERT_TRUE(browse(main, url("/later.htm"), kBlocked));
    // Clicks the picture button's widget and waits for the browser to show the given address fully
    // loaded.
    auto press = [&](runtime::Image& button, const std::string& shown) {
        QTest::mouseClick(qt::WidgetPeer::widgetOf(button), Qt::LeftButton);
        return waitFor([&] {
            return main.WebBrowser2.LocationURL() == shown && main.WebBrowser2.ReadyState() == 4;
        });
    };
    // Two rounds of Back and Forward; each Forward must bring the blocked page back.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(press(main.PictureBack, url("/before.htm")));
        EXPECT_TRUE(press(main.PictureNext, kBlocked));
    }
    // One request in all: neither Forward fetched the condemned page again.
    EXPECT_EQ(site_.requests("/later.htm"), 1);
}

TEST_F(LivePage, CleanPagesThatChangeAllTheTimeAreNeverBlocked) {
    QByteArray frames;
    for (const auto& [path, html] : ::e2e::kCleanPages) {
        site_.add(path, html);
        // Every clean page goes into its own frame of one page, so all of them change at once in a
        // single window.
        frames += QByteArray("<iframe src='") + path + "'></iframe>";
    }
    site_.add("/clean.htm", "<html><body>" + frames + "</body></html>");
    // Holds once each frame's window has its done property set to true.
    const QString allDone = "Array.from(frames).every(function(w){return w.done===true})";
    form1& main = start();
    frmMBrowser& design = openDesignWindow(main);
    ASSERT_TRUE(browse(main, url("/clean.htm"), url("/clean.htm")));
    design.cmbUrl.setText(url("/clean.htm"));
    headless::User::type(design.cmbUrl, "\r");
    // The same page is checked in the main window and in the design window.
    for (runtime::WebBrowser* browser : {&main.WebBrowser2, &design.webView}) {
        ASSERT_TRUE(waitFor([&] {
            return browser->LocationURL() == url("/clean.htm") && browser->ReadyState() == 4 &&
                   evaluate(*browser, allDone).toBool();
        }));
        // A report of the last change would have come by the time a later script runs.
        EXPECT_EQ(evaluate(*browser, "document.getElementsByTagName('iframe').length").toInt(), 3);
        // An unchanged address, with the frames still there, shows the page was never swapped for
        // the blocked one.
        EXPECT_EQ(browser->LocationURL(), url("/clean.htm"));
    }
}

}  // namespace quillo::e2e
