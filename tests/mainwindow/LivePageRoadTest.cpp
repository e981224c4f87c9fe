/*
 * Drives the whole program through pages whose text changes by script after they load, in each
 * window that shows pages. LiveRoad starts the program with designs on, serves pages, opens an
 * address the way each window gets one and tells whether a browser ended on the blocked page. The
 * tests check that clean changes leave a page and its history alone, that a forbidden change
 * blocks the page one millisecond later except in the side pane, that design windows stay only for
 * pages that remain clean, and that a pop-up condemned too early is emptied later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Program.h"
#include "designs/ShapedDesign.h"
#include "mainwindow/FormBabyBrowser.h"
#include "mainwindow/Variables.h"
#include "mainwindow/pornBuster.h"

using namespace quillo;
using namespace quillo::testing;
using headless::ScriptChange;
using headless::TimedScriptChange;
using runtime::app;

namespace {

// The windows that show pages: the main pane, a blank pop-up, a design window, the side pane.
enum class Shows { Main, PopUp, Design, Side };

const std::string kSite = "http://www.live.test/";
const std::string kFrame = kSite + "frame.htm";
const std::string kDesigned = "http://www.quillo-designs.test/shapes.htm";
// The shaped design inside one HTML comment, so a page holding it gets a design window.
const std::string kDesign = "<!--\n" + ShapedDesign() + "-->";
const std::string kCondemned = "<p>Now with adult content</p>";

std::string iframe(const std::string& address) {
    return "<iframe src='" + address + "'></iframe>";
}

// The program started with designs on, a shown design window first where pages are to show in
// one. A pop-up shows only its blank page.
struct LiveRoad : Program {
    // For Shows::Design the design page is typed in and 500 ms pass, so a shown design window
    // exists before the test opens its page in it.
    explicit LiveRoad(Shows where) : where(where) {
        start();
        MorphingEnabled = true;
        serve(kDesigned, "<p>Shapes</p>" + kDesign);
        if (where != Shows::Design) return;
        type(main().ComboURL, kDesigned);
        advance(500);
    }
    Shows where;
    // Declared after where, so where is already set here; a pop-up opens at about:blank, every
    // other window at page.htm.
    std::string page = where == Shows::PopUp ? "about:blank" : kSite + "page.htm";

    headless::ScriptedPage& serve(const std::string& address, const std::string& body) {
        return web().addHtml(address, "<body>" + body + "</body>");
    }
    void type(runtime::ComboBox& box, const std::string& address) {
        box.setText(address);
        User::type(box, "\r");
        advance(0);
    }
    frmMBrowser& designWindow() { return *DesignWindows().front(); }
    // Opens the address where the page shows, as its user (or the main pane's page) would.
    runtime::WebBrowser& open(const std::string& address) {
        // The main pane and a design window get the address typed into their own address box, then
        // Enter.
        if (where == Shows::Design || where == Shows::Main) {
            runtime::WebBrowser& browser =
                where == Shows::Main ? main().WebBrowser2 : designWindow().webView;
            type(where == Shows::Main ? main().ComboURL : designWindow().cmbUrl, address);
            return browser;
        }
        // The side pane is sent there directly; a pop-up comes from the main pane's engine opening
        // a new window, and its browser is the one in the loaded FormBabyBrowser.
        if (where == Shows::Side) main().WebBrowser1.Navigate(address);
        if (where == Shows::PopUp) EngineOf(main().WebBrowser2).openNewWindow(address);
        advance(0);
        return where == Shows::Side ? main().WebBrowser1
                                    : app().loadedForm<FormBabyBrowser>()->WebBrowserBaby;
    }
    // Sent to the blocked page; a pop-up emptied, given the warning and hidden.
    bool blocked(runtime::WebBrowser& browser) {
        // Other windows are judged by their address; a pop-up by being hidden with the warning
        // text in its page.
        if (where != Shows::PopUp) return browser.LocationURL() == kBlockedAddress;
        const std::string text = GetPageText(browser.Object());
        return !browser.form().Visible() && text.find("not want to visit") != std::string::npos;
    }
    // The design window tagged with the address, or null when there is none.
    frmMBrowser* windowFor(const std::string& address) {
        for (frmMBrowser* window : DesignWindows())
            if (window->Tag() == address) return window;
        return nullptr;
    }
};

}  // namespace

// Each case serves a page whose scripts make twenty clean clock ticks, add near-miss words at 2000
// ms, then make one forbidden change at condemnedAt. Up to one millisecond before it nothing is
// blocked or hidden, the history is unchanged and the last tick shows; one millisecond later the
// page is blocked in every window but the side pane.
TEST(LivePageRoad, EveryTextAPageComesToHoldIsJudgedAndAForbiddenOneTakesThePagesPlace) {
    // Clean changes all through the first two seconds: a clock and words near the phrases.
    std::vector<TimedScriptChange> clean;
    // Tick n at n*100 ms turns <b>n-1</b> into <b>n</b>: the page starts at 0 and the tick at 2000
    // ms leaves <b>20</b>, the piece the replaced change swaps.
    for (int n = 1; n <= 20; ++n)
        clean.push_back({n * 100, ScriptChange::replacePiece("<b>" + std::to_string(n - 1) + "</b>",
                                                             "<b>" + std::to_string(n) + "</b>")});
    // Near misses: "adult  content" has two spaces, "cumulus" and "Middlesex" lack a phrase's
    // exact spacing, and "for adult" turns forbidden only when the split change appends "
    // content".
    for (const std::string words :
         {"Adulthood, contentment", "Middlesex titles", "cumulus", "the age of 17", "big breakfast",
          "adult  content", "for adult"})
        clean.push_back({2000, ScriptChange::appendToBody("<p>" + words + "</p>")});
    // Every way a script adds text: whole, split over elements, in an attribute, written, replaced.
    const auto appended = ScriptChange::appendToBody(kCondemned);
    const auto split = ScriptChange::appendToBody("<p> content</p>");
    const auto attribute = ScriptChange::appendToBody("<a title='Nude pic'>x</a>");
    const auto written = ScriptChange::write(kCondemned);
    const auto replaced = ScriptChange::replacePiece("<b>20</b>", "<b>nude pics</b>");
    struct Case {
        Shows where;
        bool inFrame;
        int loadMs;       // 99999: still loading when condemned
        int condemnedAt;  // long after loading, or after the capture found the loading page clean
        ScriptChange condemn;
    };
    // A page kept loading by 99999 ms is condemned at 2500 ms, after all clean changes; a finished
    // page waits until 30500 ms.
    for (const Case& c : std::vector<Case>{{Shows::Main, false, 0, 30500, appended},
                                           {Shows::Main, true, 0, 30500, written},
                                           {Shows::Main, false, 99999, 2500, split},
                                           {Shows::Main, true, 99999, 2500, attribute},
                                           {Shows::PopUp, false, 0, 30500, replaced},
                                           {Shows::PopUp, true, 99999, 2500, appended},
                                           {Shows::Design, false, 0, 30500, split},
                                           {Shows::Design, true, 99999, 2500, written},
                                           {Shows::Side, false, 0, 30500, appended}}) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.where) << c.inFrame << c.loadMs << c.condemn.markup);
        LiveRoad road(c.where);
        const std::string start = "<p>Time: <b>0</b></p>";
        road.serve(kSite + "before.htm", "<p>Puppies</p>");
        auto& frame = road.serve(kFrame, start);
        // With inFrame the scripts run in the iframe at kFrame, otherwise in the page itself.
        auto& page = road.serve(road.page, start + (c.inFrame ? iframe(kFrame) : ""));
        page.loadMs = c.loadMs;
        auto& scripts = (c.inFrame ? frame : page).scripts = clean;
        scripts.push_back({c.condemnedAt, c.condemn});
        // Only the main pane and a design window keep a history; they first open before.htm so
        // Back has a page to return to.
        const bool hasHistory = c.where == Shows::Main || c.where == Shows::Design;
        if (hasHistory) road.open(kSite + "before.htm");
        runtime::WebBrowser& browser = road.open(road.page);
        // The history right after opening; the clean changes must add nothing to it.
        const auto entries = EngineOf(browser).history();
        road.advance(c.condemnedAt - 1);
        EXPECT_FALSE(road.blocked(browser) || EngineOf(browser).hidden({}) ||
                     EngineOf(browser).hidden({0}));
        EXPECT_EQ(EngineOf(browser).history(), entries);
        EXPECT_NE(GetPageText(browser.Object()).find(clean.back().change.markup),
                  std::string::npos);
        // This millisecond runs the forbidden change.
        road.advance(1);
        EXPECT_EQ(road.blocked(browser), c.where != Shows::Side);
        if (!hasHistory) continue;
        // Back leads to the page before; Forward to the blocked page, never the condemned one.
        const bool main = c.where == Shows::Main;
        // Back reaches before.htm and Forward the blocked page, so the history holds the blocked
        // page where the condemned one was.
        User::click(main ? road.main().PictureBack : road.designWindow().imgBack);
        road.advance(0);
        EXPECT_EQ(browser.LocationURL(), kSite + "before.htm");
        User::click(main ? road.main().PictureNext : road.designWindow().imgFoward);
        road.advance(0);
        EXPECT_TRUE(road.blocked(browser));
        const auto& history = EngineOf(browser).history();
        EXPECT_EQ(std::count(history.begin(), history.end(), road.page), 0);
    }
}

// A page whose left frame holds the design gets a design window only while its own text and both
// frames stay clean; once condemned, the window goes and the page is blocked. In a design window,
// the window opened at start stays.
TEST(LivePageRoad, ADesignWindowOpensOnlyForAPageJudgedWholeAndCleanAndGoesWhenItIsCondemned) {
    struct Case {
        Shows where;
        std::string page, right;  // the design is in the left frame
        int condemnedAt;          // 0: as it loads; else the window shows from 500 ms on
    };
    const std::string frames = iframe("left.htm") + iframe("right.htm");
    // Condemned by the page's text, by the right frame, by a script at 250 ms while the window is
    // still hidden, or at 5250 ms once it shows; the last case repeats this inside a design
    // window.
    for (const Case& c : std::vector<Case>{{Shows::Main, "Adult content", "Right", 0},
                                           {Shows::Main, "Frames", "Sexually explicit", 0},
                                           {Shows::Main, "Frames", "Right", 250},
                                           {Shows::Main, "Frames", "Right", 5250},
                                           {Shows::Design, "Frames", "Right", 5250}}) {
        SCOPED_TRACE(c.page + " " + c.right + " " + std::to_string(c.condemnedAt));
        LiveRoad road(c.where);
        road.serve(kSite + "left.htm", "<p>Left</p>" + kDesign);
        road.serve(kSite + "right.htm", "<p>" + c.right + "</p>");
        auto& page = road.serve(road.page, "<p>" + c.page + "</p>" + frames);
        if (c.condemnedAt) page.scripts = {{c.condemnedAt, ScriptChange::appendToBody(kCondemned)}};
        // Cleared so the count below sees only the events from opening this page.
        road.backend().peerEvents.clear();
        runtime::WebBrowser& browser = road.open(road.page);
        if (c.condemnedAt == 0) {
            // A page condemned as it loads has no design window made, even for a moment.
            EXPECT_EQ(std::ranges::count_if(road.backend().peerEvents,
                                            [](const auto& event) {
                                                return event.control.starts_with("frmMBrowser");
                                            }),
                      0);
        } else {
            road.advance(c.condemnedAt - 1);
            ASSERT_NE(road.windowFor(road.page), nullptr);
            // The window exists but shows only from 500 ms: hidden at 249 ms, shown at 5249 ms.
            EXPECT_EQ(road.windowFor(road.page)->Visible(), c.condemnedAt > 500);
        }
        road.advance(1000);
        EXPECT_EQ(road.windowFor(road.page), nullptr);
        // Only the window LiveRoad opened for Shows::Design remains.
        EXPECT_EQ(DesignWindows().size(), c.where == Shows::Design ? 1u : 0u);
        EXPECT_TRUE(road.blocked(browser));
    }
}

// A phrase reported while ReadyState is below 2 hides the pop-up at once; after the next advance
// its page holds the warning.
TEST(LivePageRoad, APopUpCondemnedBeforeItsPageCanBeWrittenIsEmptiedOnceItCan) {
    LiveRoad road(Shows::PopUp);
    road.serve(road.page, "<p>Story</p>");
    EngineOf(road.main().WebBrowser2).openNewWindow(road.page);
    runtime::WebBrowser& browser = app().loadedForm<FormBabyBrowser>()->WebBrowserBaby;
    ASSERT_LT(browser.ReadyState(), 2);
    browser.firePhraseSeen(browser.Object(), "Now with adult content");
    EXPECT_FALSE(browser.form().Visible());
    road.advance(0);
    EXPECT_TRUE(road.blocked(browser));
}
