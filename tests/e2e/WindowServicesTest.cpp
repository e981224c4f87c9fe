/*
 * Drives the Qt window services through a small form whose MouseDown starts a system move, or a
 * system resize when its edge field holds a border code, and checks the widget geometry, flags and
 * mask against the form's twip properties. The fixture shows the form and sends synthetic mouse
 * events straight to its top-level widget, so a whole drag runs synchronously within one call.
 * Counters on the form record which mouse events still reached it after the services took over a
 * press. The last test nests two modal windows with zero-delay timers to check how the topmost
 * layer is lent to them and given back.
 */
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "QtFixture.h"
#include "runtime/Label.h"
#include "runtime/qt/QtWindowServices.h"

using namespace quillo::runtime;
using quillo::e2e::QtFixture;
using quillo::qt::QtWindowServices;

namespace {

// MouseDown hands the press to the services: edge 0 moves the window, and any other value is
// passed through as a border code. The counters let tests see whether later events still reach the
// form.
class Plain : public Form {
  public:
    Plain() : Form("Plain") {
        MouseDown = [this](int, int, double, double) {
            if (edge == 0)
                application().backend().windows().startSystemMove(*this);
            else
                application().backend().windows().startSystemResize(*this, edge);
        };
        MouseMove = [this](int, int, double, double) { ++moves; };
        MouseUp = [this](int, int, double, double) { ++ups; };
        Click = [this] { ++clicks; };
    }
    int edge = 0;
    int moves = 0;
    int ups = 0;
    int clicks = 0;
};

class WindowServicesOnQt : public QtFixture {
  protected:
    void SetUp() override {
        // The pixel expectations below divide twips by 15, so for example a Left of 1950 twips is
        // 130 pixels.
        ASSERT_EQ(application().screen().TwipsPerPixelX, 15.0);
        form = &application().newForm<Plain>();
        form->Move(1500, 1500, 6000, 4500);  // 100, 100, 400 x 300 pixels
        form->Show();
        window = widgetOf(*form);
    }
    WindowServices& services() { return application().backend().windows(); }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // The global position is taken from the widget's current place, so a window moved by an
        // earlier event of the same drag gets a matching screen point.
        QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    // A press, a move by (dx, dy) and a release, as the user drags.
    void drag(QPoint from, int dx, int dy) {
        // The target is fixed in screen coordinates before the press and mapped back after it,
        // because once the window moves or resizes under the pointer the same local point no
        // longer means the same screen point. From (50, 50) by (30, 20) the window lands at
        // 130,120, and the target 180,170 maps back to (50, 50).
        QPoint global = window->mapToGlobal(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        QPoint to = window->mapFromGlobal(global + QPoint(dx, dy));
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        // Mapped again rather than reusing to, since the move event itself may have shifted the
        // window.
        mouse(QEvent::MouseButtonRelease, window->mapFromGlobal(global + QPoint(dx, dy)),
              Qt::NoButton);
    }
    Plain* form = nullptr;
    QWidget* window = nullptr;
};

}  // namespace

TEST_F(WindowServicesOnQt, TopmostKeepsTheWindowShownAndOnTop) {
    // Changing window flags hides a Qt widget, so visibility and position are checked after each
    // toggle.
    services().setTopmost(*form, true);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(100, 100));
    // A border change keeps it on top.
    form->setBorderStyle(2);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    services().setTopmost(*form, false);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
}

// The start at 100,100 plus the drag of (30, 20) gives 130,120, which the form reports in twips.
TEST_F(WindowServicesOnQt, ASystemMoveFollowsTheMouseUntilRelease) {
    drag(QPoint(50, 50), 30, 20);
    EXPECT_EQ(window->pos(), QPoint(130, 120));
    EXPECT_EQ(form->Left(), 130 * 15);
    EXPECT_EQ(form->Top(), 120 * 15);
    // Like the platform's loop, the move took the release: no MouseUp, no Click.
    EXPECT_EQ(form->ups, 0);
    EXPECT_EQ(form->clicks, 0);
    // Once released, moves are the form's again.
    int before = form->moves;
    mouse(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(window->pos(), QPoint(130, 120));
    EXPECT_EQ(form->moves, before + 1);
}

TEST_F(WindowServicesOnQt, AResizeFromTheBottomRightCornerGrowsTheWindow) {
    form->edge = 17;
    // The press sits two pixels inside the far corner of the 400 x 300 window; code 17 grows width
    // and height by the drag while the origin stays.
    drag(QPoint(398, 298), 40, 30);
    EXPECT_EQ(window->geometry(), QRect(100, 100, 440, 330));
    EXPECT_EQ(form->Width(), 440 * 15);
    EXPECT_EQ(form->Height(), 330 * 15);
}

TEST_F(WindowServicesOnQt, AResizeFromTheLeftEdgeKeepsTheRightEdge) {
    form->edge = 10;
    // Code 10 moves the left edge by -20 to x 80 and widens the window to 420; the vertical part
    // of the drag is ignored, so the height stays 300.
    drag(QPoint(1, 150), -20, 15);
    EXPECT_EQ(window->geometry(), QRect(80, 100, 420, 300));
    EXPECT_EQ(form->Left(), 80 * 15);
    EXPECT_EQ(form->Width(), 420 * 15);
}

TEST_F(WindowServicesOnQt, AResizeFromTheTopCannotTurnTheWindowInsideOut) {
    form->edge = 12;
    // Dragging the top edge 500 pixels down would pass the bottom at 100 + 300 - 1 = 399; the
    // bottom must stay there with a height of at least one pixel.
    drag(QPoint(200, 1), 0, 500);
    EXPECT_EQ(window->geometry().bottom(), 399);
    EXPECT_GE(window->height(), 1);
}

TEST_F(WindowServicesOnQt, TheBorderCodesNameTheirEdges) {
    EXPECT_EQ(QtWindowServices::EdgesOf(10), Qt::LeftEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(11), Qt::RightEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(12), Qt::TopEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(13), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(14), Qt::TopEdge | Qt::RightEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(15), Qt::BottomEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(16), Qt::BottomEdge | Qt::LeftEdge);
    EXPECT_EQ(QtWindowServices::EdgesOf(17), Qt::BottomEdge | Qt::RightEdge);
    // Codes outside 10 to 17 give no edges at all.
    EXPECT_EQ(QtWindowServices::EdgesOf(2), Qt::Edges());
    EXPECT_EQ(QtWindowServices::EdgesOf(18), Qt::Edges());
}

TEST_F(WindowServicesOnQt, AnUnknownBorderCodeLeavesThePressAlone) {
    form->edge = 9;
    // Code 9 starts no resize, so the press is left to the form: the geometry is untouched and its
    // MouseUp runs.
    drag(QPoint(50, 50), 30, 20);
    EXPECT_EQ(window->geometry(), QRect(100, 100, 400, 300));
    EXPECT_EQ(form->ups, 1);
}

TEST_F(WindowServicesOnQt, APolygonRegionShapesTheWindowWithTheAlternateFill) {
    // A five-pointed star drawn in one stroke: its centre is crossed twice and so left out.
    std::vector<PointPx> star{{200, 10}, {260, 290}, {20, 110}, {380, 110}, {140, 290}};
    // Under the alternate rule a point lies in the mask only if a ray from it crosses the outline
    // an odd number of times.
    services().setWindowRegion(*form, star);
    QRegion mask = window->mask();
    EXPECT_TRUE(mask.contains(QPoint(200, 40)));    // a point of the star
    EXPECT_FALSE(mask.contains(QPoint(200, 160)));  // the centre
    EXPECT_FALSE(mask.contains(QPoint(5, 5)));
    // An empty polygon removes the mask.
    services().setWindowRegion(*form, {});
    EXPECT_TRUE(window->mask().isEmpty());
}

TEST_F(WindowServicesOnQt, TheWorkAreaIsTheScreenLessItsPanels) {
    RectPx area = services().workArea();
    QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Compared field by field with the primary screen's available geometry.
    EXPECT_EQ(QRect(area.left, area.top, area.width, area.height), available);
    EXPECT_GT(area.width, 0);
}

TEST_F(WindowServicesOnQt, TheCursorPositionIsTheMousePointer) {
    QCursor::setPos(321, 123);
    PointPx at = services().cursorPos();
    EXPECT_EQ(at.x, 321);
    EXPECT_EQ(at.y, 123);
}

TEST_F(WindowServicesOnQt, ATopmostWindowLeavesItsLayerUntilTheLastModalWindowHasClosed) {
    services().setTopmost(*form, true);
    Plain& outer = application().newForm<Plain>();
    Plain& inner = application().newForm<Plain>();
    const auto onTop = [this](const Form& shown) {
        return widgetOf(shown)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    // A modal window keeps its layer also while one shown over it blocks it.
    QTimer::singleShot(0, [&] {      // in the outer window's modal loop
        QTimer::singleShot(0, [&] {  // in the inner window's
            EXPECT_FALSE(onTop(*form));
            EXPECT_TRUE(onTop(outer));
            EXPECT_TRUE(onTop(inner));
            inner.Hide();
        });
        inner.Show(ShowMode::Modal);
        EXPECT_FALSE(onTop(*form));
        EXPECT_TRUE(onTop(outer));
        outer.Hide();
    });
    outer.Show(ShowMode::Modal);
    EXPECT_TRUE(onTop(*form));
}
