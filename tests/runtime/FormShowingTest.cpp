/*
 * Tests how forms become visible and where they are placed, using the headless harness, whose
 * backend records each property change sent to a peer in peerEvents and supplies the work area.
 * Forms are fetched with app().form<T>(), which loads them hidden; Show, Hide and ZOrder are then
 * checked against those recorded events. Opener, Other and Shown come from one template with
 * different Kind values, so each is a form of its own. A click on a form's label makes that form
 * the window used last, and the placement tests depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Application.h"
#include "runtime/Label.h"
#include "runtime/headless/Harness.h"

using namespace quillo::runtime;
using quillo::headless::Harness;
using quillo::headless::PeerEvent;

namespace {

class Plain : public Form {
  public:
    Plain() : Form("Plain") {}
    Label& Label1 = add<Label>("Label1");
};

// True when any recorded event names this control and property; a form is named alone ("Plain")
// and a control as "Form.Control" ("Plain.Label1").
bool saw(const std::vector<PeerEvent>& events, const std::string& control, Property property) {
    return std::any_of(events.begin(), events.end(), [&](const PeerEvent& event) {
        return event.control == control && event.property == property;
    });
}

}  // namespace

TEST(FormShowing, ALoadedFormIsHiddenUntilShown) {
    Harness harness;
    auto& form = app().form<Plain>();
    EXPECT_TRUE(form.loaded());
    EXPECT_FALSE(form.Visible());
    // Cleared after loading so that only events from Show itself can satisfy the check below.
    harness.backend().peerEvents.clear();
    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(saw(harness.backend().peerEvents, "Plain", Property::Visible));
}

TEST(FormShowing, HidingAFormThatWasNeverShownTellsThePeerNothing) {
    Harness harness;
    auto& form = app().form<Plain>();
    harness.backend().peerEvents.clear();
    form.Hide();
    EXPECT_FALSE(saw(harness.backend().peerEvents, "Plain", Property::Visible));
}

TEST(ZOrder, KeepsTheLastPositionForThePeer) {
    Harness harness;
    auto& form = app().form<Plain>();
    // Zero before any call; ZOrder with no argument puts it back to 0, as the last check shows.
    EXPECT_EQ(form.Label1.lastZOrder(), 0);
    form.Label1.ZOrder(1);
    EXPECT_EQ(form.Label1.lastZOrder(), 1);
    EXPECT_TRUE(saw(harness.backend().peerEvents, "Plain.Label1", Property::ZOrder));
    form.Label1.ZOrder();
    EXPECT_EQ(form.Label1.lastZOrder(), 0);
}

namespace {

// A form of a size in pixels (at 15 twips a pixel), placed there when given a place.
template <int Kind>
class Sized : public Form {
  public:
    Sized() : Form("Sized" + std::to_string(Kind)) {}
    Label& Label1 = add<Label>("Label1");
    // Move takes twips, so at(400, 300, 300, 200) moves to 6000, 4500 with a size of 4500 by 3000.
    Sized& at(int left, int top, int width, int height) {
        Move(left * 15, top * 15, width * 15, height * 15);
        return *this;
    }
    Sized& sized(int width, int height) {
        // A size alone leaves the window to be placed when it shows.
        setWidth(width * 15);
        setHeight(height * 15);
        return *this;
    }
    // Converts back from twips to pixels, the inverse of the scaling in at and sized.
    std::pair<double, double> place() const { return {Left() / 15, Top() / 15}; }
};
using Opener = Sized<1>;
using Other = Sized<2>;
using Shown = Sized<3>;

}  // namespace

// Each expected place centres the shown window on the opener and then clamps it to the work area.
// Over the opener: centre 400+150, 300+100 = 550, 400 minus half of 200 by 100 gives 450, 350.
// From the bottom right: 950, 700 is clamped to 1024-200 = 824 and 30+700-100 = 630. With no
// opener the centre is the whole screen's: (1024-200)/2 = 412 and (768-100)/2 = 334.
TEST(FormShowing, CentresOverTheWindowUsedLastAndStaysInsideTheWorkArea) {
    struct Case {
        const char* name;
        int openerLeft, openerTop;  // no opener when negative beyond the screen
        int width, height;          // of the window shown
        std::pair<double, double> place;
    };
    // The work area leaves 30 pixels at the top and 38 at the bottom of the 1024 by 768 screen.
    for (const Case& c :
         std::vector<Case>{{"over the opener", 400, 300, 200, 100, {450, 350}},
                           {"pushed down out of the top panel", 100, -80, 200, 100, {150, 30}},
                           {"pulled in from the left", -250, 300, 200, 100, {0, 350}},
                           {"pulled in from the bottom right", 900, 650, 200, 100, {824, 630}},
                           {"larger than the work area: its top left corner inside",
                            400,
                            300,
                            1200,
                            800,
                            {0, 30}},
                           {"no opener: centred on the screen", -9999, 0, 200, 100, {412, 334}}}) {
        SCOPED_TRACE(c.name);
        Harness harness;
        // Left, top, width and height: 30 + 700 = 730, which leaves 38 pixels below on a 768-pixel
        // screen.
        harness.backend().windowServices.area = {0, 30, 1024, 700};
        // -9999 is the marker for the case with no opener, so no Opener form is loaded at all.
        if (c.openerLeft > -9999) {
            Opener& opener = app().form<Opener>().at(c.openerLeft, c.openerTop, 300, 200);
            opener.Show();
            // The click makes the opener the window used last, which is what the shown window
            // centres over.
            opener.Label1.fireClick();
        }
        Shown& shown = app().form<Shown>().sized(c.width, c.height);
        shown.Show();
        EXPECT_EQ(shown.place(), c.place);
    }
}

TEST(FormShowing, AWindowThatBelongsToAnotherOpensOverItWhicheverWindowWasUsedLast) {
    Harness harness;
    Opener& page = app().form<Opener>().at(100, 100, 300, 200);
    Other& editor = app().form<Other>().at(600, 400, 300, 200);
    page.Show();
    editor.Show();
    editor.Label1.fireClick();
    Shown& popUp = app().form<Shown>().sized(100, 100);
    popUp.opensOver(page);
    // Page's centre 250, 200 minus 50 by 50 gives 200, 150, even though the editor was clicked
    // last.
    popUp.Show();
    EXPECT_EQ(popUp.place(), std::make_pair(200.0, 150.0));
    EXPECT_EQ(popUp.owner(), &page);
    // Once that window is gone, the window used last is the opener.
    popUp.Unload();
    page.Unload();
    Shown& next = app().form<Shown>().sized(100, 100);
    // The Opener fetched here is unloaded before next shows, so the window used last, the editor,
    // is used: its centre 750, 500 gives 700, 450.
    next.opensOver(app().form<Opener>());
    app().form<Opener>().Unload();
    next.Show();
    EXPECT_EQ(next.place(), std::make_pair(700.0, 450.0));
    EXPECT_EQ(next.owner(), &editor);
}
