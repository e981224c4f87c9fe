/*
 * Checks the headless engine's watch over a loaded page. After one scripted change whose text
 * holds a watched phrase, the browser's PhraseSeen callback fires once with the changed frame and
 * the text, and that frame is hidden. Each case builds a fresh harness, serves one body, sets the
 * phrases, runs the change, compares element texts and checks that changes with nothing to act on
 * fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Application.h"
#include "runtime/HtmlElement.h"
#include "runtime/WebBrowser.h"
#include "runtime/headless/Harness.h"
#include "runtime/headless/HeadlessWebEngine.h"

using namespace quillo::runtime;
using quillo::headless::HeadlessWebEngine;
using quillo::headless::ScriptChange;

namespace {
// A window holding only the browser that every case drives.
struct Watching : Form {
    Watching() : Form("Watching") {}
    WebBrowser& Page = add<WebBrowser>("Page");
};
}  // namespace

TEST(LivePages, ReportAWatchedPhraseInAChangeWithItsNeighboursAndHideItsDocument) {
    struct Case {
        std::string body;
        FramePath frame;
        ScriptChange change;
        std::string reported;                 // "" when nothing is
        std::vector<std::string> texts = {};  // of every element afterwards, when given
        // When false, the phrases are set only after the page has loaded; that case expects no
        // report for an appended "adult content".
        bool watchedFromItsCreation = true;
    };
    // "cumulus" misses " cum " for lack of spaces; "for adult" plus an appended " content" is
    // caught across two paragraphs; a replaced piece, an attribute title and a write into child
    // frame {0} are each caught.
    for (const Case& c : std::vector<Case>{
             {"<p>Hi</p>",
              {},
              ScriptChange::appendToBody("<p>cumulus <b>x</b></p>"),
              "",
              {"Hicumulus x", "Hicumulus x", "Hi", "cumulus x", "x"}},
             {"<p>Hi</p>", {}, ScriptChange::appendToBody("<p>Adult Content</p>"), "Adult Content"},
             {"<p>for adult</p>",
              {},
              ScriptChange::appendToBody("<p> content</p>"),
              "for adult content"},
             {"<p>At 12:00</p>",
              {},
              ScriptChange::replacePiece("12:00", "nude pics"),
              "At nude pics",
              {"At nude pics", "At nude pics", "At nude pics"}},
             {"<p>Hi</p>",
              {},
              ScriptChange::replaceBody("<a title='Nude pic'>x</a>"),
              "'Nude pic'"},
             {"<p>Top</p><iframe src='about:blank'></iframe>",
              {0},
              ScriptChange::write("<p>a cum b</p>"),
              "a cum b"},
             {"<p>Hi</p>", {}, ScriptChange::appendToBody("<p>adult content</p>"), "", {}, false},
         }) {
        SCOPED_TRACE(c.body + " + " + c.change.markup);
        quillo::headless::Harness harness;
        harness.backend().web.addHtml("http://p.test/", "<html><body>" + c.body + "</body></html>");
        WebBrowser& browser = app().form<Watching>().Page;
        std::vector<std::pair<FramePath, std::string>> seen;
        // Keeps the frame each report's object points to, so a report can be matched to the frame
        // that changed.
        browser.PhraseSeen = [&](const BrowserObject& pDisp, const std::string& text) {
            seen.push_back({*pDisp.frame(), text});
        };
        const std::vector<std::string> phrases = {"adult content", " cum ", "nude pic"};
        if (c.watchedFromItsCreation) browser.setWatchedPhrases(phrases);
        browser.Navigate("http://p.test/");
        harness.advance(0);
        // Set again after loading in every case; for the last case this is the only call.
        browser.setWatchedPhrases(phrases);
        auto& engine = dynamic_cast<HeadlessWebEngine&>(*browser.engine());
        EXPECT_TRUE(engine.runScript(c.frame, c.change));
        // Only a reported frame is hidden; the next check keeps the top document shown when a
        // child frame is the one reported.
        EXPECT_EQ(engine.hidden(c.frame), !c.reported.empty());
        EXPECT_FALSE(!c.frame.empty() && engine.hidden({}));
        ASSERT_EQ(seen.size(), c.reported.empty() ? 0u : 1u);
        for (const auto& [frame, text] : seen) {
            EXPECT_EQ(frame, c.frame);
            EXPECT_NE(text.find(c.reported), std::string::npos) << text;
        }
        std::vector<std::string> texts;
        // Reads every element of the changed frame's document; an element without text is logged
        // as "?".
        const std::vector<HtmlElement> all = *BrowserObject(browser, c.frame).Document()->All();
        for (const HtmlElement& element : all)
            texts.push_back(element.Text().value_or("?"));
        EXPECT_TRUE(c.texts.empty() || texts == c.texts) << ::testing::PrintToString(texts);
        // A piece not in the body, and frame {3}, which the page lacks, both make the change fail.
        EXPECT_FALSE(engine.runScript({}, ScriptChange::replacePiece("<gone>", "y")));
        EXPECT_FALSE(engine.runScript({3}, ScriptChange::appendToBody("y")));
    }
}
