/*
 * Tests the runtime's timers on the real Qt clock, posted work, and modal windows that run nested
 * event loops. Each test makes a Ticker form. Its Timer1 counts ticks and calls an optional hook,
 * and its Marker ticks once to show that everything due earlier has already run. The modal tests
 * arm a 5000 ms watchdog that hides or unloads the windows, so a loop that never ends fails the
 * test instead of hanging the run. The last test builds its own backend and Application to check
 * the clock after the program has ended.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "QtFixture.h"
#include "runtime/Timer.h"

using namespace quillo::runtime;
using quillo::e2e::QtFixture;

namespace {

class Ticker : public Form {
  public:
    // Both timers start at interval 0, so neither ticks until a test gives it an interval.
    Ticker() : Form("Ticker") {
        Timer1.Tick = [this] {
            ++ticks;
            if (onTick) onTick();
        };
        Timer1.setInterval(0);
        Marker.Tick = [this] {
            marked = true;
            // Turning itself off keeps marked from being set again and makes Marker a one-shot.
            Marker.setEnabled(false);
        };
        Marker.setInterval(0);
    }
    Timer& Timer1 = add<Timer>("Timer1");
    int ticks = 0;
    std::function<void()> onTick;
    // Armed after the input, it ticks once: by then the clock has run every tick due before.
    Timer& Marker = add<Timer>("Marker");
    bool marked = false;
};

using Clock = QtFixture;

}  // namespace

TEST_F(Clock, TimersFireAtTheirIntervalOnTheRealClock) {
    auto& form = application().newForm<Ticker>();
    QElapsedTimer elapsed;
    elapsed.start();
    form.Timer1.setInterval(40);
    ASSERT_TRUE(waitFor([&] { return form.ticks >= 3; }));
    // Three 40 ms intervals make 120 ms; the check allows a 2 ms margin below that.
    EXPECT_GE(elapsed.elapsed(), 3 * 40 - 2);
}

TEST_F(Clock, ATimerStoppedByItsHandlerTicksOnce) {
    auto& form = application().newForm<Ticker>();
    // The handler turns off its own timer on the first tick.
    form.onTick = [&] { form.Timer1.setEnabled(false); };
    form.Timer1.setInterval(10);
    ASSERT_TRUE(waitFor([&] { return form.ticks >= 1; }));
    // The next Timer1 tick would be due 10 ms after the first one, so a Marker due in 20 ms comes
    // after it, and a second tick would already have been counted.
    form.Marker.setInterval(20);  // due after the tick that would come next
    ASSERT_TRUE(waitFor([&] { return form.marked; }));
    EXPECT_EQ(form.ticks, 1);
}

TEST_F(Clock, ATimerWithoutIntervalNeverTicks) {
    auto& form = application().newForm<Ticker>();
    // Enabling alone does not start a timer whose interval is still 0; Marker only bounds the
    // wait.
    form.Timer1.setEnabled(true);
    form.Marker.setInterval(10);
    ASSERT_TRUE(waitFor([&] { return form.marked; }));
    EXPECT_EQ(form.ticks, 0);
}

TEST_F(Clock, PostedWorkRunsAfterTheCurrentEvent) {
    bool ran = false;
    application().post([&] { ran = true; });
    // post does not run the work at once; it runs only when waitFor spins the event loop.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(waitFor([&] { return ran; }));
}

TEST_F(Clock, AModalWindowRunsNestedWhileAnotherWindowsTimerKeepsTicking) {
    auto& other = application().newForm<Ticker>();
    other.Show();
    other.Timer1.setInterval(20);
    auto& dialog = application().newForm<Ticker>();
    bool wasModal = false;
    int ticksBefore = -1;
    dialog.onTick = [&] {
        QWidget* window = widgetOf(dialog);
        wasModal = wasModal || QApplication::activeModalWidget() == window;
        // The dialog hides itself only after the other window has ticked three more times, which
        // can only happen while the modal loop is running.
        if (other.ticks >= ticksBefore + 3) dialog.Hide();
    };
    dialog.Timer1.setInterval(10);
    QObject watchdog;
    bool timedOut = false;
    // The QObject gives the single shot a context, so it is dropped when watchdog is destroyed at
    // the end of the test.
    QTimer::singleShot(5000, &watchdog, [&] {
        timedOut = true;
        dialog.Hide();
    });
    ticksBefore = other.ticks;
    dialog.Show(ShowMode::Modal);  // returns once hidden
    EXPECT_FALSE(timedOut);
    EXPECT_GE(other.ticks, ticksBefore + 3);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(widgetOf(dialog)->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Clock, AModalWindowUnloadedByItsOwnTimerEndsItsLoop) {
    auto& dialog = application().newForm<Ticker>();
    bool unloaded = false;
    dialog.Unloading = [&] { unloaded = true; };
    dialog.onTick = [&] { dialog.Unload(); };
    dialog.Timer1.setInterval(10);
    QObject watchdog;
    QTimer::singleShot(5000, &watchdog, [&] { dialog.Unload(); });
    QElapsedTimer elapsed;
    elapsed.start();
    dialog.Show(ShowMode::Modal);
    EXPECT_TRUE(unloaded);
    // The 4000 ms bound is below the watchdog's 5000 ms, so a pass means the dialog's own tick
    // ended the loop.
    EXPECT_LT(elapsed.elapsed(), 4000);
}

TEST_F(Clock, AModalWindowOpenedFromAModalWindowReturnsFirst) {
    auto& outer = application().newForm<Ticker>();
    auto& inner = application().newForm<Ticker>();
    std::vector<std::string> order;
    outer.onTick = [&] {
        // Stopping outer's timer keeps its handler from running again inside inner's nested loop.
        outer.Timer1.setEnabled(false);
        inner.Timer1.setInterval(30);
        inner.Show(ShowMode::Modal);
        order.push_back("inner returned");
        outer.Hide();
    };
    inner.onTick = [&] {
        inner.Timer1.setEnabled(false);
        order.push_back("inner hides");
        inner.Hide();
    };
    outer.Timer1.setInterval(10);
    QObject watchdog;
    QTimer::singleShot(5000, &watchdog, [&] {
        inner.Hide();
        outer.Hide();
    });
    outer.Show(ShowMode::Modal);
    order.push_back("outer returned");
    EXPECT_EQ(order, (std::vector<std::string>{"inner hides", "inner returned", "outer returned"}));
}

TEST(ClockAtTheEnd, TimersStillArmedWhenTheProgramEndsNeverReachIt) {
    quillo::qt::QtBackend backend;
    {
        AppInfo info;
        info.Path = std::filesystem::temp_directory_path().string();
        Application program(backend, info);
        auto& form = program.newForm<Ticker>();
        form.Timer1.setInterval(20);
        // The program ends with Timer1 armed and a posted task still waiting.
        program.post([] {});
    }
    // The backend outlives the program here, as it does in the program's own main(); its clock
    // must not call into the program that ended. It was armed for the posted work, or at the
    // latest for the timer: a precise timer started now for as long fires after either would.
    QEventLoop loop;
    QTimer::singleShot(20, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(backend.quitRequested());
}
