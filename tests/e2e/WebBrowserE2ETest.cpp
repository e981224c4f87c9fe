/*
 * Drives the WebBrowser control on the Qt web engine against local page servers and checks the
 * events and document model a program sees. The form holds two browsers, Main and Side. Main
 * records each BeforeNavigate2, DocumentComplete and NewWindow2 as a Seen entry and counts its
 * top-level completions, and its NewWindow2 hands the new window to Side. Side counts its own
 * pages and the addresses it heads to. Shown places both browsers in one plain window, and
 * loadMain treats Main's next top-level completion as the sign that a page has loaded.
 */
#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "E2E.h"
#include "runtime/HtmlElement.h"
#include "runtime/WebBrowser.h"
#include "runtime/qt/QtWebEngine.h"
#include "runtime/qt/WebBrowserPeer.h"

using namespace e2e;

namespace {

struct Seen {
    std::string name;  // "before", "complete", "newwindow"
    std::string who;   // "page" or "frame" (with its path when known)
    std::string url;
};

// Names where an event came from: "page" for the top-level browser, otherwise "frame" followed by
// each index of the frame's path, such as "frame 0" or "frame 1 0". A frame with no known path is
// plain "frame".
std::string who(const BrowserObject& object) {
    if (object.isTopLevel()) return "page";
    std::string name = "frame";
    if (object.frame())
        for (int i : *object.frame())
            name += " " + std::to_string(i);
    return name;
}

class Browsing : public Form {
  public:
    Browsing() : Form("Browsing") {
        Main.BeforeNavigate2 = [this](const BrowserObject& pDisp, const std::string& url, bool&) {
            events.push_back({"before", who(pDisp), url});
        };
        Main.DocumentComplete = [this](const BrowserObject& pDisp, const std::string& url) {
            events.push_back({"complete", who(pDisp), url});
            if (pDisp.isTopLevel()) ++mainPages;
        };
        // Handing back Side's object makes the new window load in Side instead of a window of its
        // own.
        Main.NewWindow2 = [this](BrowserObject& ppDisp, bool&) {
            events.push_back({"newwindow", "page", ""});
            ppDisp = Side.Object();
        };
        Side.BeforeNavigate2 = [this](const BrowserObject& pDisp, const std::string& url, bool&) {
            if (pDisp.isTopLevel()) sideAddresses.push_back(url);
        };
        Side.DocumentComplete = [this](const BrowserObject& pDisp, const std::string&) {
            if (pDisp.isTopLevel()) ++sidePages;
        };
    }
    WebBrowser& Main = add<WebBrowser>("Main");
    WebBrowser& Side = add<WebBrowser>("Side");
    std::vector<Seen> events;
    int mainPages = 0;
    int sidePages = 0;
    std::vector<std::string> sideAddresses;
};

// The browsers shown in a plain window, placed by their peers.
struct Shown {
    QtApp qt;
    // The form comes from the application that qt sets up, so qt is declared first: members are
    // built in declaration order and destroyed in reverse.
    Browsing& form = app().form<Browsing>();
    QWidget window;
    Shown() {
        window.resize(800, 600);
        form.Main.Move(0, 0, 6000, 4500);
        // Side begins where Main ends, so the two sit side by side in the window.
        form.Side.Move(6000, 0, 6000, 4500);
        for (WebBrowser* browser : {&form.Main, &form.Side})
            browser->attachPeer(quillo::qt::makeWebBrowserPeer(
                *browser, [this](Control&) { return &window; }, 15, 15));
        window.show();
    }
    // The count is taken before navigating, so the wait ends on this load's completion, not an
    // earlier one; the result is false on timeout.
    bool loadMain(const std::string& url) {
        int before = form.mainPages;
        form.Main.Navigate(url);
        return waitFor([&] { return form.mainPages > before; });
    }
};

// Gives each element's text in document order, with "<unreadable>" for an element whose text
// cannot be read. The list is empty when the document cannot list its elements.
std::vector<std::string> texts(const HtmlDocument& document) {
    std::vector<std::string> out;
    if (auto all = document.All())
        for (const auto& element : *all)
            out.push_back(element.Text().value_or("<unreadable>"));
    return out;
}

bool holds(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

TEST(QtWebBrowser, APageWithAForeignFrameCompletesEachFrameThenThePageAndReadsBoth) {
    Shown shown;
    PageServer site, other;
    // The second iframe comes from another server, so from another origin, while the first is on
    // the page's own server.
    site.add("/frames.htm",
             "<html><head><title>Two frames</title></head><body><p>Top text</p>"
             "<iframe src='/left.htm'></iframe><iframe src='" +
                 other.url("/right.htm").toUtf8() + "'></iframe></body></html>");
    site.add("/left.htm", "<html><body><p>Left side</p></body></html>");
    other.add("/right.htm", "<html><body><p>Right side from elsewhere</p></body></html>");
    std::string page = site.url("/frames.htm").toStdString();
    ASSERT_TRUE(shown.loadMain(page));

    // The page's own BeforeNavigate2 must come first. The frames may complete in either order, so
    // only their entries are sorted, and the page's completion stays last.
    std::vector<std::string> before, complete;
    for (const Seen& e : shown.form.events) {
        if (e.name == "before") before.push_back(e.who + " " + e.url);
        if (e.name == "complete") complete.push_back(e.who);
    }
    EXPECT_EQ(before.front(), "page " + page);
    EXPECT_TRUE(holds(before, "frame " + site.url("/left.htm").toStdString()));
    EXPECT_TRUE(holds(before, "frame " + other.url("/right.htm").toStdString()));
    ASSERT_EQ(complete.size(), 3u);
    EXPECT_EQ(complete.back(), "page");
    std::sort(complete.begin(), complete.end() - 1);
    EXPECT_EQ(complete[0], "frame 0");
    EXPECT_EQ(complete[1], "frame 1");

    auto frames = shown.form.Main.Document()->Frames();
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 2u);
    // Index 1 is the foreign frame, following the order of the markup.
    auto foreign = (*frames)[1].Document();
    ASSERT_TRUE(foreign);
    EXPECT_TRUE(holds(texts(*foreign), "Right side from elsewhere"));
    EXPECT_EQ((*frames)[1].LocationURL(), other.url("/right.htm").toStdString());
    // Writes reach only the frames of the page's own origin.
    EXPECT_FALSE(foreign->writeln("<p>no</p>"));
    EXPECT_TRUE(holds(texts(*(*frames)[0].Document()), "Left side"));
    EXPECT_EQ(shown.form.Main.LocationName(), "Two frames");
}

TEST(QtWebBrowser, TheSnapshotHoldsTextsBodyMarkupAndCommentsAsWritten) {
    Shown shown;
    PageServer site;
    // The body holds two comments with CRLF line ends around them. Each must come back as an
    // element with tag "!" whose text is the comment's markup byte for byte.
    site.add("/comments.htm",
             "<html><head><title>Design</title></head><body><p>Alpha</p>\r\n"
             "<! FRM\x02"
             "10\x02"
             "20 >\r\n<!-- plain\r\ncomment -->\r\n<b>Beta</b></body></html>",
             "text/html; charset=utf-8");
    ASSERT_TRUE(shown.loadMain(site.url("/comments.htm").toStdString()));
    auto document = shown.form.Main.Document();
    ASSERT_TRUE(document);
    std::vector<std::string> comments;
    auto elements = document->All();
    ASSERT_TRUE(elements);
    for (const auto& element : *elements)
        if (element.tagName() == "!") comments.push_back(element.Text().value_or("?"));
    EXPECT_EQ(comments, (std::vector<std::string>{"<! FRM\x02"
                                                  "10\x02"
                                                  "20 >",
                                                  "<!-- plain\r\ncomment -->"}));
    // The page's rendered text holds every text laid out inside it, which then has none of its
    // own in the model.
    auto all = texts(*document);
    // The document's first element carries all the laid-out text, so "Alpha" appears inside all[0]
    // but as no element's own text.
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all[0].find("Alpha"), std::string::npos);
    EXPECT_NE(all[0].find("Beta"), std::string::npos);
    EXPECT_FALSE(holds(all, "Alpha"));
    auto body = document->body();
    ASSERT_TRUE(body);
    EXPECT_NE(body->innerHTML().value_or("").find("<b>Beta</b>"), std::string::npos);
    // rfind from position 0 checks only whether outerHTML starts with "<body>".
    EXPECT_EQ(body->outerHTML().value_or("").rfind("<body>", 0), 0u);
    EXPECT_EQ(shown.form.Main.ReadyState(), 4);
    EXPECT_FALSE(shown.form.Main.Busy());
}

TEST(QtWebBrowser, WritelnReplacesTheShownPage) {
    Shown shown;
    PageServer site;
    site.add("/page.htm", "<html><body><p>Alpha words</p></body></html>");
    ASSERT_TRUE(shown.loadMain(site.url("/page.htm").toStdString()));
    auto document = shown.form.Main.Document();
    ASSERT_TRUE(document);
    auto body = document->body();
    ASSERT_TRUE(body);
    // The body is emptied and a line is written. The model is polled until it shows the new text
    // without the old, then the page itself is asked through script, so the check covers what is
    // shown and not only the model.
    EXPECT_TRUE(body->setInnerHTML(""));
    EXPECT_TRUE(document->writeln("<CENTER><H1>Written over</H1></CENTER>"));
    ASSERT_TRUE(waitFor([&] {
        auto now = shown.form.Main.Document();
        return now && holds(texts(*now), "Written over") && !holds(texts(*now), "Alpha words");
    }));
    // runJavaScript returns at once and delivers the value later on the event loop, hence the wait
    // for shownText.
    auto* engine = dynamic_cast<quillo::qt::QtWebEngine*>(shown.form.Main.engine());
    std::optional<QString> shownText;
    engine->page()->runJavaScript("document.body.innerText",
                                  [&](const QVariant& value) { shownText = value.toString(); });
    ASSERT_TRUE(waitFor([&] { return shownText.has_value(); }));
    EXPECT_TRUE(shownText->contains("Written over"));
    EXPECT_FALSE(shownText->contains("Alpha"));
}

TEST(QtWebBrowser, ALinkToANewWindowLoadsInTheBrowserTheHandlerChose) {
    Shown shown;
    PageServer site;
    site.add("/opener.htm",
             "<html><body><a id='l' href='/pop.htm' target='_blank'>pop</a></body></html>");
    site.add("/pop.htm", "<html><head><title>Popped</title></head><body>new</body></html>");
    site.add("/before.htm", "<html><head><title>Before</title></head><body>old</body></html>");
    // The chosen browser already shows a page: the new window replaces it.
    shown.form.Side.Navigate(site.url("/before.htm").toStdString());
    ASSERT_TRUE(waitFor([&] { return shown.form.sidePages == 1; }));
    ASSERT_TRUE(shown.loadMain(site.url("/opener.htm").toStdString()));
    auto* engine = dynamic_cast<quillo::qt::QtWebEngine*>(shown.form.Main.engine());
    // A scripted click on a link with target _blank raises NewWindow2 on Main.
    engine->page()->runJavaScript("document.getElementById('l').click()");
    ASSERT_TRUE(waitFor([&] { return shown.form.sidePages > 1; }));
    EXPECT_EQ(shown.form.Side.LocationURL(), site.url("/pop.htm").toStdString());
    EXPECT_EQ(shown.form.Side.LocationName(), "Popped");
    // The chosen browser sees where the new window heads before it goes there.
    EXPECT_EQ(shown.form.sideAddresses.back(), site.url("/pop.htm").toStdString());
    EXPECT_EQ(shown.form.Main.LocationURL(), site.url("/opener.htm").toStdString());
    // One click gives exactly one NewWindow2, and Main stays on the opener page.
    EXPECT_EQ(std::count_if(shown.form.events.begin(), shown.form.events.end(),
                            [](const Seen& e) { return e.name == "newwindow"; }),
              1);
}

TEST(QtWebBrowser, TheMakersBlockedPageLoadsWithNoNetwork) {
    Shown shown;
    ASSERT_TRUE(shown.loadMain("www.quillo.example/blocked.htm"));
    EXPECT_EQ(shown.form.Main.LocationURL(), "http://www.quillo.example/blocked.htm");
    EXPECT_EQ(shown.form.Main.LocationName(), "Blocked");
    EXPECT_TRUE(holds(texts(*shown.form.Main.Document()), "Let us go somewhere else."));
}

TEST(QtWebBrowser, AnUnknownHostLeavesTheBrowserOnTheCanceledPage) {
    Shown shown;
    // An unknown host leaves the browser idle on an about:navigationcanceled address that carries
    // the failed address after "#"; the last recorded event reports that address.
    ASSERT_TRUE(shown.loadMain("http://nowhere.invalid/page.htm"));
    EXPECT_EQ(shown.form.Main.LocationURL(),
              "about:navigationcanceled#http://nowhere.invalid/page.htm");
    EXPECT_EQ(shown.form.events.back().url,
              "about:navigationcanceled#http://nowhere.invalid/page.htm");
    EXPECT_FALSE(shown.form.Main.Busy());
}

TEST(QtWebBrowser, ACancelInBeforeNavigate2KeepsThePageWhereItIs) {
    Shown shown;
    PageServer site;
    site.add("/here.htm", "<html><body><a id='l' href='/there.htm'>go</a></body></html>");
    site.add("/there.htm", "<html><body>there</body></html>");
    ASSERT_TRUE(shown.loadMain(site.url("/here.htm").toStdString()));
    std::vector<std::string> refused;
    // The handler is replaced only after the first page has loaded, so it refuses the later
    // navigations: the scripted link click and the direct Navigate, two in all.
    shown.form.Main.BeforeNavigate2 = [&](const BrowserObject&, const std::string& url,
                                          bool& cancel) {
        refused.push_back(url);
        cancel = true;
    };
    auto* engine = dynamic_cast<quillo::qt::QtWebEngine*>(shown.form.Main.engine());
    engine->page()->runJavaScript("document.getElementById('l').click()");
    ASSERT_TRUE(waitFor([&] { return !refused.empty(); }));
    shown.form.Main.Navigate(site.url("/there.htm").toStdString());
    // The other browser, sent there after, has shown the page: a refused load would have too.
    shown.form.Side.Navigate(site.url("/there.htm").toStdString());
    ASSERT_TRUE(waitFor([&] { return shown.form.sidePages == 1; }));
    // The server saw one request for there.htm, Side's, so neither refused navigation reached the
    // network, and Main keeps its single page.
    EXPECT_EQ(site.requests("/there.htm"), 1);
    EXPECT_EQ(refused.size(), 2u);
    EXPECT_EQ(shown.form.Main.LocationURL(), site.url("/here.htm").toStdString());
    EXPECT_EQ(shown.form.mainPages, 1);
}

TEST(QtWebBrowser, BackAndForwardSayWhetherTheHistoryHadAPageToGoTo) {
    Shown shown;
    PageServer site;
    site.add("/a.htm", "<html><head><title>A</title></head><body>a</body></html>");
    site.add("/b.htm", "<html><head><title>B</title></head><body>b</body></html>");
    ASSERT_TRUE(shown.loadMain(site.url("/a.htm").toStdString()));
    // On the first page neither direction has a page to go to. After a second page only Back has
    // one, and going back completes one more top-level page, titled A.
    EXPECT_FALSE(shown.form.Main.GoBack());
    EXPECT_FALSE(shown.form.Main.GoForward());
    ASSERT_TRUE(shown.loadMain(site.url("/b.htm").toStdString()));
    EXPECT_FALSE(shown.form.Main.GoForward());
    int before = shown.form.mainPages;
    EXPECT_TRUE(shown.form.Main.GoBack());
    ASSERT_TRUE(waitFor([&] { return shown.form.mainPages > before; }));
    EXPECT_EQ(shown.form.Main.LocationName(), "A");
}

TEST(QtWebBrowser, StopOfALoadingPageEndsItsDownloadWithoutCompletingIt) {
    Shown shown;
    PageServer site;
    // addSilent serves a path that never answers, so the load stays in progress until it is
    // stopped.
    site.addSilent("/never.htm");
    int downloadsEnded = 0;
    shown.form.Main.DownloadComplete = [&] { ++downloadsEnded; };
    auto* engine = dynamic_cast<quillo::qt::QtWebEngine*>(shown.form.Main.engine());
    int loadsEnded = 0;
    // watching is the connection's context, so the connection ends with the test's scope.
    QObject watching;
    QObject::connect(engine->page(), &QWebEnginePage::loadFinished, &watching,
                     [&] { ++loadsEnded; });
    shown.form.Main.Navigate(site.url("/never.htm").toStdString());
    ASSERT_TRUE(waitFor([&] { return shown.form.Main.Busy(); }));
    // The load has begun and waits at the server for an answer that never comes.
    ASSERT_TRUE(waitFor([&] { return site.requests("/never.htm") == 1; }));
    EXPECT_EQ(downloadsEnded, 0);
    shown.form.Main.Stop();
    // Stop ends the download, which may take longer, hence the longer wait; mainPages staying 0
    // shows it raised no DocumentComplete.
    ASSERT_TRUE(waitFor([&] { return downloadsEnded > 0; }, 5000));
    EXPECT_FALSE(shown.form.Main.Busy());
    // The engine has told the end of the stopped load, and the program has taken it.
    ASSERT_TRUE(waitFor([&] { return loadsEnded > 0; }));
    // Counted after the engine's own loadFinished has been handled, so the end of the stopped load
    // raised no second DownloadComplete.
    EXPECT_EQ(downloadsEnded, 1);
    EXPECT_EQ(shown.form.mainPages, 0);
}
