// The web engine started ahead of the first browser control: no control hears of it, and its page
// goes once a control's page begins loading.

#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "E2E.h"
#include "runtime/WebBrowser.h"
#include "runtime/qt/WebBrowserPeer.h"
#include "runtime/qt/WebEngineWarmUp.h"

using namespace e2e;

namespace {

// Logs the browser's events as text, so the test can show that none came from the warm page and
// that the first came from the control's own navigation.
class Watched : public Form {
  public:
    Watched() : Form("Watched") {
        Browser.BeforeNavigate2 = [this](const BrowserObject&, const std::string& url, bool&) {
            events.push_back("before " + url);
        };
        Browser.NavigateComplete2 = [this](const BrowserObject&, const std::string& url) {
            events.push_back("navigated " + url);
        };
        Browser.DocumentComplete = [this](const BrowserObject&, const std::string& url) {
            events.push_back("complete " + url);
        };
        Browser.DownloadBegin = [this] { events.push_back("download"); };
        Browser.ProgressChange = [this](std::int32_t, std::int32_t) {
            events.push_back("progress");
        };
    }
    WebBrowser& Browser = add<WebBrowser>("Browser");
    std::vector<std::string> events;
};

}  // namespace

TEST(WebEngineWarmUp, NoBrowserControlHearsOfTheWarmPageWhichGoesOnceAControlsPageLoads) {
    QtApp qt;
    auto& form = app().form<Watched>();
    QWidget window;
    form.Browser.Move(0, 0, 6000, 4500);
    // The peer places the browser in the plain window that the lambda returns for the control.
    form.Browser.attachPeer(quillo::qt::makeWebBrowserPeer(
        form.Browser, [&](Control&) { return &window; }, 15, 15));
    window.show();

    // The warm-up loads a page outside any control, and WarmingPage returns that page while it
    // exists.
    quillo::qt::WarmUpWebEngine();
    QWebEnginePage* warm = quillo::qt::WarmingPage();
    ASSERT_NE(warm, nullptr);
    // The warm page has loaded, and the events of its load have run.
    bool loaded = false;
    // The window is the connection's context, so the connection ends with the window.
    QObject::connect(warm, &QWebEnginePage::loadFinished, &window, [&] { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_TRUE(form.events.empty());
    EXPECT_EQ(form.Browser.LocationURL(), "");
    // The warm page outlives its own load; it goes only once a control's page begins loading.
    EXPECT_EQ(quillo::qt::WarmingPage(), warm);

    PageServer site;
    site.add("/page.htm", "<html><body>A page</body></html>");
    std::string address = site.url("/page.htm").toStdString();
    form.Browser.Navigate(address);
    // The warm page is gone before the control's page completes, as soon as that load begins.
    EXPECT_TRUE(waitFor([] { return quillo::qt::WarmingPage() == nullptr; }));
    ASSERT_TRUE(waitFor([&] {
        return std::find(form.events.begin(), form.events.end(), "complete " + address) !=
               form.events.end();
    }));
    // The control's first event is its own BeforeNavigate2, not one from the warm page.
    EXPECT_EQ(form.events.front(), "before " + address);
}
