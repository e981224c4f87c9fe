/*
 * Clicks widgets for end-to-end tests. On X it moves the real pointer with xdotool and confirms
 * the clicks arrived by counting button releases that a native event filter reads off the
 * program's X connection; on other platforms it sends QTest clicks. Spot pairs a widget with a
 * local point, and SpotOf finds one for a widget, a control or a row of a control's item view.
 * Filter() installs one XInputFilter on first use and keeps it, shared by ClickOnX and
 * WatchXInput. Each X click is moved away from recent ones so separate clicks are not paired as
 * double-clicks, and Settle runs after every click.
 */
#include "Pointer.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "E2E.h"
#include "runtime/Application.h"
#include "runtime/qt/WidgetPeer.h"

namespace quillo::e2e {

namespace {

bool OnX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Reads the input events of the program's X connection as they come in: the core ones and
// those of the input extension, which the toolkit takes in their place where the server has it.
class XInputFilter : public QAbstractNativeEventFilter {
  public:
    // Looks up the input extension's major opcode so its generic events can be told apart; without
    // a connection or the extension, extension_ stays -1 and only core events count.
    XInputFilter() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection) return;
        const char name[] = "XInputExtension";
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
            connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
        if (reply && reply->present) extension_ = reply->major_opcode;
        // The reply is allocated by xcb and must be released with free.
        free(reply);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* bytes = static_cast<const unsigned char*>(message);
        // Masking with 0x7f clears the bit X sets on events sent by another client, so those count
        // too.
        switch (event->response_type & 0x7f) {
            case XCB_BUTTON_RELEASE:
                ++seen.releases;
                break;
            case XCB_MOTION_NOTIFY: {
                const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
                // Root coordinates, that is, the position on the screen.
                seen.lastMotion = QPoint(motion->root_x, motion->root_y);
                break;
            }
            case XCB_LEAVE_NOTIFY:
                // Only leaves caused by a pointer grab count.
                if (static_cast<const xcb_leave_notify_event_t*>(message)->mode ==
                    XCB_NOTIFY_MODE_GRAB)
                    ++seen.grabs;
                break;
            case XCB_GE_GENERIC: {
                const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
                if (extension_ < 0 || generic->extension != extension_) break;
                // The extension's device events: button release 5, motion 6, leave 8. The
                // connection has put a word of its own at byte 32, so the pointer's root
                // position (16.16 fixed point) lies at 36 and 40; a leave's mode at 18.
                if (generic->event_type == 5) ++seen.releases;
                if (generic->event_type == 6)
                    seen.lastMotion = QPoint(Fixed(bytes + 36), Fixed(bytes + 40));
                if (generic->event_type == 8 && bytes[18] == XCB_NOTIFY_MODE_GRAB) ++seen.grabs;
                break;
            }
            default:
                break;
        }
        // Returning false lets Qt still handle every event it reads here.
        return false;
    }
    XInput seen;

  private:
    static int Fixed(const unsigned char* at) {
        std::int32_t value;
        std::memcpy(&value, at, sizeof value);
        // Keeps the integer part of a 16.16 value: 0x00640000 shifted right by 16 is 100.
        return value >> 16;
    }
    int extension_ = -1;
};

XInputFilter& Filter() {
    // Made and installed once, never deleted, so it watches for the rest of the run.
    static XInputFilter* filter = [] {
        auto* made = new XInputFilter;
        qApp->installNativeEventFilter(made);
        return made;
    }();
    return *filter;
}

// The X server stamps its clicks with the time, and the program pairs two clicks in one place
// within the double-click time: a click near one of that time lands a little aside.
QPoint ApartFromRecentClicks(const Spot& spot) {
    struct Recent {
        QPoint at;
        qint64 when;
    };
    // Kept across calls; entries older than twice the double-click interval are pruned below.
    static std::vector<Recent> recent;
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    const QStyleHints* hints = QGuiApplication::styleHints();
    // One more than the distance, so a point exactly the distance away still counts as paired.
    const int apart = hints->mouseDoubleClickDistance() + 1;
    std::erase_if(recent, [&](const Recent& click) {
        return clock.elapsed() - click.when > 2 * hints->mouseDoubleClickInterval();
    });
    // The program pairs a press with one within the double-click distance on both axes.
    const auto free = [&](QPoint local) {
        const QPoint global = spot.widget->mapToGlobal(local);
        return spot.widget->rect().contains(local) &&
               std::none_of(recent.begin(), recent.end(), [&](const Recent& click) {
                   return std::abs(click.at.x() - global.x()) < apart &&
                          std::abs(click.at.y() - global.y()) < apart;
               });
    };
    // The spot itself, else the nearest free one of a grid around it.
    QPoint local = spot.at;
    // Tries rings 1 to 8 of grid points spaced apart: with a distance of 5, apart is 6 and ring 1
    // tries offsets of -6, 0 and 6 on each axis; the loops stop at the first free point.
    for (int ring = 1; !free(local) && ring <= 8; ++ring)
        for (int dy = -ring; dy <= ring && !free(local); ++dy)
            for (int dx = -ring; dx <= ring && !free(local); ++dx)
                local = spot.at + QPoint(dx, dy) * apart;
    // With no free point found, clicks the spot itself.
    if (!free(local)) local = spot.at;
    const QPoint at = spot.widget->mapToGlobal(local);
    // Records the chosen point in global coordinates for later clicks to avoid.
    recent.push_back({at, clock.elapsed()});
    return at;
}

void ClickOnX(const Spot& spot, int clicks) {
    // A window just shown or moved may stand elsewhere yet than the program believes.
    QWidget& window = *spot.widget->window();
    EXPECT_TRUE(::e2e::waitFor([&] {
        // Compares where xwininfo says the window stands with where Qt maps it; the wait also ends
        // if the widget pointer becomes null.
        return !spot.widget || ServerGeometry(window).topLeft() == window.mapToGlobal(QPoint());
    })) << "the window never stood where the program has it";
    if (!spot.widget) return;
    // Counting from the current total lets the check ignore releases from earlier clicks.
    const int before = Filter().seen.releases;
    const QPoint at = ApartFromRecentClicks(spot);
    QProcess xdotool;
    // Moves to the global point and presses button 1 the given number of times.
    xdotool.start("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                              "click", "--repeat", QString::number(clicks), "1"});
    ::e2e::waitFor([&] { return xdotool.state() == QProcess::NotRunning; });
    // Each click ends with one release, so that many more releases show every click came in.
    EXPECT_TRUE(::e2e::waitFor([&] { return Filter().seen.releases >= before + clicks; }))
        << "the click never came in";
}

}  // namespace

QRect ServerGeometry(const QWidget& window) {
    QProcess xwininfo;
    // The output is read by label: value takes the text after a label up to the line end, and a
    // missing label gives 0.
    xwininfo.start("xwininfo", {"-id", QString::number(window.winId())});
    ::e2e::waitFor([&] { return xwininfo.state() == QProcess::NotRunning; });
    const QString shown = QString::fromLatin1(xwininfo.readAllStandardOutput());
    const auto value = [&](const char* name) {
        return shown.section(name, 1, 1).section('\n', 0, 0).trimmed().toInt();
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
            value("Height:")};
}

Spot SpotOf(QWidget& widget) {
    return {&widget, widget.rect().center()};
}

// With a row, finds the first item whose display text matches exactly, searching child rows too,
// and aims at its centre in the viewport, the widget that receives the view's mouse input; on
// failure it reports and falls back to the widget's centre.
Spot SpotOf(const runtime::Control& control, const QString& row) {
    QWidget* widget = qt::WidgetPeer::widgetOf(control);
    if (!widget) {
        ADD_FAILURE() << control.Name() << " has no widget";
        return {};
    }
    if (row.isEmpty()) return SpotOf(*widget);
    auto* rows = widget->findChild<QAbstractItemView*>();
    const QModelIndex found = rows ? rows->model()
                                         ->match(rows->model()->index(0, 0), Qt::DisplayRole, row,
                                                 1, Qt::MatchExactly | Qt::MatchRecursive)
                                         .value(0)
                                   : QModelIndex();
    if (!found.isValid()) {
        ADD_FAILURE() << control.Name() << " shows no row " << row.toStdString();
        return SpotOf(*widget);
    }
    return {rows->viewport(), rows->visualRect(found).center()};
}

void Click(const Spot& spot, int clicks) {
    if (!spot.widget) return;
    if (OnX()) {
        ClickOnX(spot, clicks);
    } else if (clicks == 2) {
        QTest::mouseDClick(spot.widget, Qt::LeftButton, {}, spot.at);
    } else {
        for (int click = 0; click < clicks; ++click)
            QTest::mouseClick(spot.widget, Qt::LeftButton, {}, spot.at);
    }
    Settle();
}

void Settle() {
    // A second round handles events posted, and deletions scheduled, while the first round ran.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Returns the filter's live counters, so a caller can compare readings taken before and after an
// action.
const XInput& WatchXInput() {
    return Filter().seen;
}

}  // namespace quillo::e2e
