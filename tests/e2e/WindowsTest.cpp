/*
 * Checks how forms and their controls become Qt widgets: twip positions are turned into pixels at
 * 15 twips per pixel, borders offset the children inside them, and property changes, pictures,
 * drawing and z-order reach the widgets. Events from the window system, such as moves, resizes,
 * closing and state changes, flow back into the form. Each test builds a Sample form of 400 x 300
 * pixels at 100,50, sets up controls, shows it and inspects widgetOf results, grabbed images or
 * counters. Paint counts come from an event filter, so they include window paints that raise no
 * Paint on the form.
 */
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "QtFixture.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/PictureBox.h"

using namespace quillo::runtime;
using quillo::e2e::QtFixture;

namespace {

// Controls are added in declaration order, so Late is made after the picture box and the frame;
// the z-order test relies on that.
class Sample : public Form {
  public:
    Sample() : Form("Sample") {
        Resize = [this] { ++resizes; };
    }
    Label& Label1 = add<Label>("Label1");
    Image& Image1 = add<Image>("Image1");
    PictureBox& Picture1 = add<PictureBox>("Picture1");
    Label& Inner = add<Label>("Inner", &Picture1);
    Frame& Frame1 = add<Frame>("Frame1");
    Image& Framed = add<Image>("Framed", &Frame1);
    Label& Late = add<Label>("Late");
    int resizes = 0;
};

class Windows : public QtFixture {
  protected:
    void SetUp() override {
        // Every pixel value below is for the 96-dpi screen of the offscreen platform.
        ASSERT_EQ(application().screen().TwipsPerPixelX, 15.0);
        ASSERT_EQ(application().screen().TwipsPerPixelY, 15.0);
    }
    // The twips 1500, 750, 6000 x 4500 are 100, 50 and 400 x 300 pixels; the form is left hidden.
    Sample& sample() {
        auto& form = application().newForm<Sample>();
        form.Move(1500, 750, 6000, 4500);
        return form;
    }
};

// Counts the paint events a widget gets.
class PaintEvents : public QObject {
  public:
    // Filters the widget's events from construction on; the filter object stays on the test's
    // stack for the whole test.
    explicit PaintEvents(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false lets each paint go on to the widget, so counting changes nothing.
        return false;
    }
    int count = 0;
};

QRgb pixelAt(const QImage& image, int x, int y) {
    // QRgb keeps alpha in its top byte; masking to 24 bits lets results compare with plain
    // 0xRRGGBB values.
    return image.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

TEST_F(Windows, AFormOfControlsBecomesWidgetsAtTheirPixelGeometry) {
    Sample& form = sample();
    // Divided by 15, 150, 300, 1500 x 450 twips become 10, 20, 100 x 30 pixels.
    form.Label1.Move(150, 300, 1500, 450);
    form.Picture1.Move(3000, 1500, 2400, 1800);
    form.Inner.Move(150, 75, 600, 300);
    form.Frame1.Move(300, 2400, 1500, 1500);
    form.Framed.Move(150, 150, 300, 300);
    form.Show();

    QWidget* window = widgetOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->pos(), QPoint(100, 50));
    EXPECT_EQ(window->size(), QSize(400, 300));
    EXPECT_EQ(widgetOf(form.Label1)->parentWidget(), window);
    EXPECT_EQ(widgetOf(form.Label1)->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(widgetOf(form.Picture1)->geometry(), QRect(200, 100, 160, 120));
    EXPECT_EQ(widgetOf(form.Frame1)->geometry(), QRect(20, 160, 100, 100));
    // Framed is a child of the frame's widget, so its geometry is relative to the frame.
    EXPECT_EQ(widgetOf(form.Framed)->parentWidget(), widgetOf(form.Frame1));
    EXPECT_EQ(widgetOf(form.Framed)->geometry(), QRect(10, 10, 20, 20));
}

TEST_F(Windows, ControlsInAPictureBoxStartInsideItsBorder) {
    Sample& form = sample();
    form.Picture1.Move(3000, 1500, 2400, 1800);
    form.Inner.Move(150, 75, 600, 300);
    form.Show();
    EXPECT_EQ(widgetOf(form.Inner)->parentWidget(), widgetOf(form.Picture1));
    // The 600 x 300 twips become 40 x 20; the origin 10,5 is shifted by the picture box's 2-pixel
    // border to 12,7, and returns to 10,5 once border style 0 removes the border.
    EXPECT_EQ(widgetOf(form.Inner)->geometry(), QRect(12, 7, 40, 20));
    form.Picture1.setBorderStyle(0);
    EXPECT_EQ(widgetOf(form.Inner)->geometry(), QRect(10, 5, 40, 20));
}

TEST_F(Windows, AFarEdgeIsRoundedOnItsOwnSoNeighboursMeet) {
    Sample& form = sample();
    // 22 twips are 1.47 pixels: rounding the width on its own would leave a pixel between them.
    form.Label1.Move(22, 0, 22, 300);
    form.Late.Move(44, 0, 300, 300);
    form.Show();
    // Label1 runs from 22 to 44 twips, 1.47 to 2.93 pixels: its left rounds to 1 and its right
    // edge to 3, a width of 2, and Late's left at 44 twips also rounds to 3. A width rounded on
    // its own to 1 would end at 2.
    QRect first = widgetOf(form.Label1)->geometry();
    EXPECT_EQ(first.left() + first.width(), widgetOf(form.Late)->geometry().left());
}

TEST_F(Windows, ABorderlessFormIsAFramelessWindow) {
    Sample& form = sample();
    form.setBorderStyle(0);
    form.Show();
    // Border style 0 gives the frameless hint; going back to style 2 sets the flags again, and the
    // window must come back shown where it was.
    EXPECT_TRUE(widgetOf(form)->windowFlags() & Qt::FramelessWindowHint);
    form.setBorderStyle(2);
    EXPECT_FALSE(widgetOf(form)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(widgetOf(form)->isVisible());
    EXPECT_EQ(widgetOf(form)->pos(), QPoint(100, 50));
}

TEST_F(Windows, ALoadedFormIsHiddenUntilShown) {
    Sample& form = sample();
    QWidget* window = widgetOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    form.Show();
    EXPECT_TRUE(window->isVisible());
    form.Hide();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Windows, LeftAndVisibleOfAControlReachItsWidget) {
    Sample& form = sample();
    form.Label1.Move(150, 300, 1500, 450);
    form.Show();
    form.Label1.setLeft(600);
    // 600 twips are 40 pixels; the form's 3000 twips are 200.
    EXPECT_EQ(widgetOf(form.Label1)->x(), 40);
    form.Label1.setVisible(false);
    EXPECT_TRUE(widgetOf(form.Label1)->isHidden());
    form.Label1.setVisible(true);
    EXPECT_TRUE(widgetOf(form.Label1)->isVisible());
    form.setLeft(3000);
    EXPECT_EQ(widgetOf(form)->x(), 200);
}

TEST_F(Windows, ACaptionReachesTheWindowTitleAndTheLabel) {
    Sample& form = sample();
    form.Label1.Move(0, 0, 1500, 450);
    form.Label1.setBackColor(RGB(255, 255, 255));
    form.Label1.setForeColor(RGB(0, 0, 0));
    form.Show();
    form.setCaption("Quillo");
    EXPECT_EQ(widgetOf(form)->windowTitle(), "Quillo");

    // Counts pixels darker than mid-grey in the label's grab: a white label with no caption has
    // none, and black text makes many.
    auto inked = [&] {
        QImage image = grab(widgetOf(form.Label1));
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_EQ(inked(), 0);
    form.Label1.setCaption("WWW");
    EXPECT_GT(inked(), 20);
}

TEST_F(Windows, APictureChangeReachesTheWindow) {
    Sample& form = sample();
    form.setBackColor(RGB(0, 255, 0));
    form.setPicture(*LoadPicture(writePicture("red", Qt::red, 20, 10)));
    form.Show();
    QImage shown = grab(widgetOf(form));
    // The 20 x 10 red picture is drawn at the origin; at x 30 it has ended and the green back
    // colour shows.
    EXPECT_EQ(pixelAt(shown, 5, 5), 0xFF0000u);
    EXPECT_EQ(pixelAt(shown, 30, 5), 0x00FF00u);  // the picture keeps its own size
    form.setPicture(*LoadPicture(writePicture("blue", Qt::blue, 20, 10)));
    EXPECT_EQ(pixelAt(grab(widgetOf(form)), 5, 5), 0x0000FFu);
}

TEST_F(Windows, AnImageStretchesItsPictureOrTakesItsSize) {
    Sample& form = sample();
    form.setBackColor(RGB(255, 255, 255));
    Picture green = *LoadPicture(writePicture("green", Qt::green, 10, 10));
    form.Image1.setStretch(true);
    form.Image1.setPicture(green);
    form.Image1.Move(0, 0, 600, 600);
    form.Show();
    // Stretched, the 600-twip image is 40 pixels square and fills point 35,35 green; unstretched
    // it shrinks to the picture's 10 x 10, so the same point shows the white form.
    EXPECT_EQ(widgetOf(form.Image1)->size(), QSize(40, 40));
    EXPECT_EQ(pixelAt(grab(widgetOf(form)), 35, 35), 0x00FF00u);

    form.Image1.setStretch(false);
    form.Image1.setPicture(green);
    EXPECT_EQ(widgetOf(form.Image1)->size(), QSize(10, 10));
    EXPECT_EQ(pixelAt(grab(widgetOf(form)), 35, 35), 0xFFFFFFu);
}

TEST_F(Windows, ATransparentLabelShowsWhatLiesBelow) {
    Sample& form = sample();
    form.setPicture(*LoadPicture(writePicture("red", Qt::red, 100, 100)));
    form.Label1.Move(0, 0, 900, 900);
    form.Label1.setBackColor(RGB(0, 0, 255));
    form.Show();
    // The 900-twip label is 60 pixels square and covers 50,50 in blue until back style 0 lets the
    // form's red picture show through.
    EXPECT_EQ(pixelAt(grab(widgetOf(form)), 50, 50), 0x0000FFu);
    form.Label1.setBackStyle(0);
    EXPECT_EQ(pixelAt(grab(widgetOf(form)), 50, 50), 0xFF0000u);
}

TEST_F(Windows, APictureBoxPaintsItsPictureAndDrawListInsideItsBorder) {
    Sample& form = sample();
    form.Picture1.Move(0, 0, 1500, 1500);
    form.Picture1.setBackColor(RGB(255, 255, 255));
    form.Picture1.setPicture(*LoadPicture(writePicture("blue", Qt::blue, 4, 4)));
    // 150 and 300 twips are 10 and 20 pixels, so the red square spans 10 to 29 of the drawing
    // area, which after the 2-pixel border is pixels 12 to 31; hence the checks at 17, 31 and 32.
    form.Picture1.PaintPicture(*LoadPicture(writePicture("red", Qt::red, 2, 2)), 150, 150, 300,
                               300);
    form.Show();
    QImage shown = grab(widgetOf(form.Picture1));
    EXPECT_EQ(pixelAt(shown, 3, 3), 0x0000FFu);    // the picture, inside the 2-pixel border
    EXPECT_EQ(pixelAt(shown, 17, 17), 0xFF0000u);  // drawn at 10,10 of the drawing area, 20 wide
    EXPECT_EQ(pixelAt(shown, 31, 31), 0xFF0000u);
    EXPECT_EQ(pixelAt(shown, 32, 32), 0xFFFFFFu);
    // Cls clears what PaintPicture drew; the blue picture is only 4 x 4, so 17,17 goes back to the
    // white back colour.
    form.Picture1.Cls();
    EXPECT_EQ(pixelAt(grab(widgetOf(form.Picture1)), 17, 17), 0xFFFFFFu);
}

TEST_F(Windows, LabelsAndImagesStayBelowPictureBoxesWhateverTheirOrder) {
    Sample& form = sample();
    form.Picture1.Move(0, 0, 1500, 1500);
    form.Frame1.Move(750, 0, 1500, 1500);
    form.Late.Move(0, 0, 3000, 1500);  // made after the picture box, over it
    form.Show();
    QWidget* window = widgetOf(form);
    // Picture1 spans 0 to 100 pixels, Frame1 50 to 150 and Late 0 to 200: at 5,5 the picture box
    // stays over the later label, even after the label's ZOrder(0).
    EXPECT_EQ(window->childAt(5, 5), widgetOf(form.Picture1));
    form.Late.ZOrder(0);
    EXPECT_EQ(window->childAt(5, 5), widgetOf(form.Picture1));
    // Where the picture box and the frame overlap, the frame, made later, is on top until the
    // picture box is raised with ZOrder(0); ZOrder(1) sends it back. At x 170 only the label lies.
    EXPECT_EQ(window->childAt(80, 5), widgetOf(form.Frame1));
    form.Picture1.ZOrder(0);
    EXPECT_EQ(window->childAt(80, 5), widgetOf(form.Picture1));
    form.Picture1.ZOrder(1);
    EXPECT_EQ(window->childAt(80, 5), widgetOf(form.Frame1));
    EXPECT_EQ(window->childAt(5, 5), widgetOf(form.Picture1));
    EXPECT_EQ(window->childAt(170, 5), widgetOf(form.Late));
}

TEST_F(Windows, UnloadingAFormLetsGoOfItsWindow) {
    Sample& form = sample();
    form.Show();
    QPointer<QWidget> window = widgetOf(form);
    // The widget is hidden at once, but the QPointer turns null only after settle lets the pending
    // events run.
    form.Unload();
    EXPECT_FALSE(window->isVisible());
    settle();
    EXPECT_TRUE(window.isNull());
}

TEST_F(Windows, MovingOrSizingTheWindowReachesTheForm) {
    Sample& form = sample();
    form.Show();
    QWidget* window = widgetOf(form);
    // A move by the window system to 200,120 pixels comes back as 3000, 1800 twips; a resize to
    // 500 x 400 gives 7500 x 6000 and raises Resize.
    window->move(200, 120);
    EXPECT_EQ(form.Left(), 3000);
    EXPECT_EQ(form.Top(), 1800);
    int before = form.resizes;
    window->resize(500, 400);
    EXPECT_EQ(form.Width(), 7500);
    EXPECT_EQ(form.Height(), 6000);
    EXPECT_GT(form.resizes, before);
}

TEST_F(Windows, AResizeHandlersOwnSizeWinsOverTheUsers) {
    Sample& form = sample();
    form.Show();
    // The handler sets the width again from within Resize: the user's 100 pixels become 3000
    // twips, which is 200 pixels, while the height of 250 pixels, 3750 twips, is kept.
    form.Resize = [&form] {
        if (form.Width() < 3000) form.setWidth(3000);
    };
    widgetOf(form)->resize(100, 250);
    EXPECT_EQ(form.Width(), 3000);
    EXPECT_EQ(form.Height(), 3750);
    EXPECT_EQ(widgetOf(form)->size(), QSize(200, 250));
}

TEST_F(Windows, TheFormsOwnMovesDoNotComeBackRounded) {
    Sample& form = sample();
    form.Show();
    // 1507 twips are 100.47 pixels and the window lands on 100; had that come back to the form it
    // would read 1500, so the form must keep its own unrounded values.
    form.Move(1507, 752, 6004, 4493);
    settle();
    EXPECT_EQ(form.Left(), 1507);
    EXPECT_EQ(form.Top(), 752);
    EXPECT_EQ(form.Width(), 6004);
    EXPECT_EQ(form.Height(), 4493);
}

TEST_F(Windows, TheWindowStateFollowsTheFormAndTheUser) {
    Sample& form = sample();
    form.Show();
    form.setWindowState(WindowState::Minimized);
    EXPECT_TRUE(widgetOf(form)->isMinimized());
    form.setWindowState(WindowState::Normal);
    EXPECT_FALSE(widgetOf(form)->isMinimized());

    int before = form.resizes;
    // A state change made on the widget itself must reach getWindowState and raise Resize.
    widgetOf(form)->setWindowState(Qt::WindowMinimized);  // as the task bar does
    EXPECT_EQ(form.getWindowState(), WindowState::Minimized);
    EXPECT_GT(form.resizes, before);
}

TEST_F(Windows, AControlMadeAtRunTimeGetsItsWidget) {
    Sample& form = sample();
    form.Show();
    // Members of this control array go into the picture box; one loaded after Show must get a
    // visible widget at once.
    auto pictures = ControlArray<Image>(form, "Extra", &form.Picture1);
    Image& extra = pictures.Load(1);
    extra.Move(150, 150, 300, 300);
    ASSERT_NE(widgetOf(extra), nullptr);
    EXPECT_EQ(widgetOf(extra)->parentWidget(), widgetOf(form.Picture1));
    EXPECT_TRUE(widgetOf(extra)->isVisible());
    pictures.Unload(1);
}

TEST_F(Windows, AShownFormRaisesPaint) {
    Sample& form = sample();
    int paints = 0;
    form.Paint = [&] { ++paints; };
    form.Show();
    // Paint is raised through the event loop, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return paints >= 1; }));
}

TEST_F(Windows, APaintHandlerThatDrawsDoesNotRaisePaintAgainAndAgain) {
    Sample& form = sample();
    Picture red = *LoadPicture(writePicture("red", Qt::red, 2, 2));
    PaintEvents painted(widgetOf(form));
    int paints = 0;
    int paintedBeforeLastPaint = 0;
    form.Paint = [&] {
        ++paints;
        paintedBeforeLastPaint = painted.count;
        form.Cls();
        form.PaintPicture(red, 0, 0);
    };
    form.Show();
    // Done once the window has painted what the last Paint drew, and that raised no Paint.
    EXPECT_TRUE(waitFor([&] {
        // seen is read before settle: if settling raises another Paint, paintedBeforeLastPaint
        // catches up with seen and the wait goes on.
        const int seen = painted.count;
        settle();
        return paints >= 1 && paintedBeforeLastPaint < seen;
    }));
    // One Paint for showing and at most one more; a handler whose drawing kept raising Paint would
    // pass this count.
    EXPECT_LE(paints, 2);
}

TEST_F(Windows, AFormThatKeepsItsDrawingRaisesNoPaint) {
    Sample& form = sample();
    // With AutoRedraw set, even a forced repaint must raise no Paint.
    form.setAutoRedraw(true);
    PaintEvents painted(widgetOf(form));
    int paints = 0;
    form.Paint = [&] { ++paints; };
    form.Show();
    widgetOf(form)->repaint();
    ASSERT_TRUE(waitFor([&] { return painted.count >= 1; }));
    settle();  // what the paint set off
    EXPECT_EQ(paints, 0);
}

TEST_F(Windows, TheWindowSystemsCloseUnloadsAFormOrDoesWhatItsHandlerDoes) {
    Sample& plain = sample();
    plain.Show();
    // The weak pointer expires once the form is unloaded and its lifetime released.
    std::weak_ptr<const void> plainAlive = plain.lifetime();
    widgetOf(plain)->close();
    settle();
    EXPECT_TRUE(plainAlive.expired());

    Sample& hiding = sample();
    // This CloseRequest handler only hides, so the form stays loaded and its widget lives on.
    hiding.CloseRequest = [&hiding] { hiding.Hide(); };
    hiding.Show();
    QPointer<QWidget> window = widgetOf(hiding);
    window->close();
    settle();
    EXPECT_TRUE(hiding.loaded());
    EXPECT_FALSE(hiding.Visible());
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Windows, AMinimizeTheWindowSystemLeftUndoneEndsWhenTheWindowIsSeenAgain) {
    Sample& form = sample();
    form.Label1.Move(150, 150, 600, 300);
    form.Show();
    QWidget* window = widgetOf(form);
    // Waits for the window to be exposed so the later check can tell that the minimize left it
    // showing.
    ASSERT_TRUE(waitFor([&] { return window->windowHandle()->isExposed(); }));
    form.setWindowState(WindowState::Minimized);
    settle();
    // Nothing hid the window: it still shows.
    ASSERT_TRUE(window->windowHandle()->isExposed());
    EXPECT_EQ(form.getWindowState(), WindowState::Minimized);

    int before = form.resizes;
    // A click on the still-shown window ends the minimized state: the form is back to Normal and
    // gets a Resize.
    QTest::mouseClick(widgetOf(form.Label1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form.getWindowState(), WindowState::Normal);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_GT(form.resizes, before);

    // Sized by the user while the state said minimized, the form learns its new size.
    form.setWindowState(WindowState::Minimized);
    settle();
    // A user resize while the state says minimized also ends it; 500 pixels come back as 7500
    // twips.
    window->resize(500, 400);
    settle();
    EXPECT_EQ(form.getWindowState(), WindowState::Normal);
    EXPECT_EQ(form.Width(), 500 * 15);
}
