// The program on an X display with a window manager, worked with real pointer input (xdotool)
// that goes through the window manager's own move and size loops, placement and stacking. Each
// step waits for what shows that it was done: a click or a pointer move came in, a window
// reached its place, the stacking changed.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "../designs/ShapedDesign.h"
#include "../e2e/E2E.h"
#include "../e2e/Pointer.h"
#include "../e2e/ProgramOnQt.h"
#include "../e2e/QtFixture.h"
#include "designs/frmMBrowser.h"
#include "favorites/frmMoveFavorite.h"
#include "favorites/frmOrganizeFavorite.h"
#include "runtime/qt/QtWebEngine.h"
#include "runtime/qt/WidgetPeer.h"
#include "shared/FormMessageBox.h"
#include "skins/FormDesignEdit.h"
#include "skins/FormLoading.h"

namespace quillo::e2e {

namespace {

using ::e2e::waitFor;

// Runs a program to its end while the program under test runs on.
QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    waitFor([&] { return process.state() == QProcess::NotRunning; });
    return QString::fromLatin1(process.readAllStandardOutput());
}
QWidget* WindowOf(const runtime::Control& control) {
    return qt::WidgetPeer::widgetOf(control);
}
bool Exposed(const runtime::Form& form) {
    return WindowOf(form) && WindowOf(form)->windowHandle() &&
           WindowOf(form)->windowHandle()->isExposed();
}
QStringList MoveTo(QPoint point) {
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}
// Moves the pointer to a place over a window of the program (another than where it is) and
// returns once the program has seen it there: every input played before has come in by then.
void PointerTo(QPoint point) {
    Output("xdotool", MoveTo(point));
    EXPECT_TRUE(waitFor([&] { return WatchXInput().lastMotion == point; }))
        << "the pointer's move never came in";
    Settle();
}
QString WindowManagerName() {
    const QString check = Output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return Output("xprop", {"-id", check.section('#', 1).trimmed(), "_NET_WM_NAME"});
}
// A drag of the window with the button from a press at `from` to a release at `to`, where the
// window then stands at `wanted`. The left button's drag is the window manager's loop, which
// takes the pointer from the program once it has moved by the drag distance; the other
// buttons' is the program's own, which moves the window from there on. While the button is
// held the window follows, where a window manager shows it: some size a window only at the
// release, showing an outline until then (fluxbox), others catch up with the pointer a while
// after it stopped (xfwm4).
void Drag(QWidget& window, QPoint from, QPoint to, const QRect& wanted, int button = 1) {
    const QRect before = ServerGeometry(window);
    const QString pressed = QString::number(button);
    const int grabs = WatchXInput().grabs;
    Output("xdotool",
           MoveTo(from) + QStringList{"mousedown", pressed} + MoveTo(from + (to - from) / 10));
    EXPECT_TRUE(waitFor([&] {
        return button == 1 ? WatchXInput().grabs > grabs : ServerGeometry(window) != before;
    })) << "no move or size loop took over";
    const QRect taken = ServerGeometry(window);
    QStringList steps;
    for (int step = 2; step <= 10; ++step)
        steps += MoveTo(from + (to - from) * step / 10);
    Output("xdotool", steps);
    static const bool outlines = WindowManagerName().contains("Fluxbox");
    if (wanted.size() == before.size() || !outlines) {
        EXPECT_TRUE(waitFor([&] { return ServerGeometry(window) != taken; }))
            << "the window does not follow the pointer";
    }
    Output("xdotool", {"mouseup", pressed});
    EXPECT_TRUE(waitFor([&] { return window.geometry() == wanted; }));
}
// Hands every event the object sees to a function.
struct Watching : QObject {
    Watching(QObject* on, std::function<void(QEvent*)> seen) : seen(std::move(seen)) {
        on->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return seen(event), false; }
    std::function<void(QEvent*)> seen;
};
// Drags what lies at `from` (a picture of a page) onto the widget with the left button. The
// pointer goes on towards the widget once `started` says that the page began its drag, and the
// button comes up once the widget has seen the drag over it; this returns once the drag has
// ended there. A drag sees only the moves made after it started, so until it starts, and until
// it comes over the widget, the pointer is nudged as a hand would.
void DragAndDrop(QPoint from, QWidget& onto, const std::function<bool()>& started) {
    const QPoint to = onto.mapToGlobal(onto.rect().center());
    const QPoint away = from + QPoint(to.x() > from.x() ? 20 : -20, 0);
    QProcess input;
    bool over = false, ended = false, travelled = false, released = false;
    int side = 1;
    // A drag out of a page of this program holds it until the drag ends: the input is played
    // from the timer meanwhile.
    const auto next = [&] {
        if (input.state() != QProcess::NotRunning || released) return;
        side = -side;
        QStringList moves;
        if (over) {
            released = true;
            moves = {"mouseup", "1"};
        } else if (!started()) {
            moves = MoveTo(away + QPoint(0, side));
        } else if (!travelled) {
            travelled = true;
            for (int step = 1; step <= 10; ++step)
                moves += MoveTo(away + (to - away) * step / 10);
        } else {
            moves = MoveTo(to + QPoint(side, 0));
        }
        input.start("xdotool", moves);
    };
    const Watching drags(&onto, [&](QEvent* event) {
        const QEvent::Type type = event->type();
        over = over || type == QEvent::DragEnter || type == QEvent::DragMove;
        ended = ended || type == QEvent::Drop || type == QEvent::DragLeave;
    });
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, next);
    pace.start(50);
    input.start("xdotool", MoveTo(from) + QStringList{"mousedown", "1"} + MoveTo(away));
    EXPECT_TRUE(waitFor([&] { return ended; })) << "the drag never ended over the widget";
    pace.stop();
    waitFor([&] { return input.state() == QProcess::NotRunning; });
    if (!released) Output("xdotool", {"mouseup", "1"});  // the button comes up in any case
}
// The window on top of the window manager's stacking order.
WId TopWindow() {
    const QString stacking = Output("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    return stacking.trimmed().split(' ').last().toULong(nullptr, 16);
}
// By the X server's own stacking, which xwininfo lists top first, each window in its frame:
// some window managers keep the stacking property in an order of their own.
bool Above(const QWidget& upper, const QWidget& lower) {
    const QString tree = Output("xwininfo", {"-root", "-tree"});
    const auto place = [&](const QWidget& window) {
        return tree.indexOf(QString(" 0x%1 ").arg(window.winId(), 0, 16));
    };
    return place(upper) >= 0 && place(upper) < place(lower);
}
FormDesignEdit& SkinEditorInTheCorner() {
    FormDesignEdit& editor = runtime::form<FormDesignEdit>();
    editor.Move(0, 0);
    editor.Show();
    EXPECT_TRUE(waitFor([&] { return Exposed(editor); }));
    return editor;
}
// The skin editor in the corner and the skin manager that its button opens beside it, both
// topmost.
QWidget& SkinManagerBesideTheEditor() {
    Click(SpotOf(SkinEditorInTheCorner().Picture1(6)));
    EXPECT_TRUE(waitFor([&] { return Exposed(runtime::form<FormLoading>()); }));
    return *WindowOf(runtime::form<FormLoading>());
}
// The middle of the magenta the screen shows once a good part of it does, or a null point.
QPoint MagentaShown() {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    std::vector<QPoint> found;
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4)
            if (const QRgb shown = screen.pixel(x, y);
                qRed(shown) > 240 && qGreen(shown) < 16 && qBlue(shown) > 240)
                found.emplace_back(x, y);
    return found.size() < 1000 ? QPoint() : found[found.size() / 2];
}

// A JPEG picture of 800 by 800 pixels all in one colour, large enough to drag from a page.
QByteArray FilledJpeg(Qt::GlobalColor colour) {
    QImage picture(800, 800, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    picture.save(&buffer, "JPG");
    return jpeg;
}

class UnderAWindowManager : public ProgramOnQt {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb" ||
            !Output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains('#'))
            GTEST_SKIP() << "needs an X display with a window manager, as scripts/test gives";
        WatchXInput();
        main = &start();
        ASSERT_TRUE(waitFor([&] { return Exposed(*main); }));
    }
    // Chooses the command in the favorites menu and acts on the dialog it opens once that
    // shows; the dialog closes after.
    void withFavoritesDialog(const char* command, const std::function<void(QWidget&)>& act) {
        backend_.menuAnswers.push_back(command);
        whenShown<QWidget>(&context, [act](QWidget& dialog) {
            waitFor([&] { return dialog.windowHandle()->isExposed(); });
            act(dialog);
            for (runtime::Form* form : runtime::app().Forms())
                if (form->modal()) form->Unload();
        });
        Click(SpotOf(main->PictureBookmark));
    }
    form1* main = nullptr;
    QObject context;
};

}  // namespace

TEST_F(UnderAWindowManager, TheCornerDragStopsAtTheLeastSizeAndAnEdgeGrowsItBack) {
    QWidget& window = *WindowOf(*main);
    const QRect before = window.geometry();
    Drag(window, before.bottomRight() - QPoint(1, 1), before.topLeft() + QPoint(20, 20),
         QRect(before.topLeft(), QSize(432, 156)));
    EXPECT_EQ(main->Height(), 156 * 15);
    const QPoint bottom(window.geometry().center().x(), window.geometry().bottom() - 1);
    Drag(window, bottom, bottom + QPoint(0, 150), window.geometry().adjusted(0, 0, 0, 150));
}

TEST_F(UnderAWindowManager, TheTitlesDoubleClickMaximizesAndRestores) {
    const QRect before = WindowOf(*main)->geometry();
    for (const QRect& wanted : {QGuiApplication::primaryScreen()->availableGeometry(), before}) {
        Click(SpotOf(main->PictureTitle), 2);
        EXPECT_TRUE(waitFor([&] { return WindowOf(*main)->geometry() == wanted; }));
    }
}

TEST_F(UnderAWindowManager, AQuestionFromTheSkinEditorIsOnTopOfEveryWindowTenTimesOfTen) {
    SkinManagerBesideTheEditor();
    FormDesignEdit& editor = runtime::form<FormDesignEdit>();
    int onTop = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        whenShown<QWidget>(&context, [&](QWidget& box) {
            FormMessageBox& shown = runtime::form<FormMessageBox>();
            // Laid out a moment after it shows.
            onTop += waitFor(
                [&] { return !shown.Timer1.getEnabled() && TopWindow() == box.winId(); }, 5000);
            Click(SpotOf(shown.LabelOK));
            // The test goes on in any case.
            if (auto* still = runtime::app().loadedForm<FormMessageBox>();
                still && still->Visible()) {
                ADD_FAILURE() << "OK did not close the question";
                still->Unload();
            }
        });
        Click(SpotOf(editor.Picture1(8)));  // saving over the default skin is refused
    }
    EXPECT_EQ(onTop, 10);
}

TEST_F(UnderAWindowManager, AFavoritesDialogOpensCentredOverTheMainWindow) {
    main->Move(60 * 15, 40 * 15);
    ASSERT_TRUE(waitFor([&] { return WindowOf(*main)->pos() == QPoint(60, 40); }));
    QPoint centre;
    withFavoritesDialog("Organize Favorites\tAlt+O",
                        [&](QWidget& dialog) { centre = dialog.geometry().center(); });
    EXPECT_LE((centre - WindowOf(*main)->geometry().center()).manhattanLength(), 2);
}

TEST_F(UnderAWindowManager, AClickOnAShapedWindowLeavesItInPlaceAndADoubleClickMinimizesIt) {
    ::e2e::PageServer site;
    site.add("/design.htm", QByteArray::fromStdString("<html><body>Shapes<!--\n" +
                                                      testing::ShapedDesign() + "--></body>"));
    const std::string page = site.url("/design.htm").toStdString();
    ASSERT_TRUE(browse(*main, page, page));
    frmMBrowser* shaped = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (runtime::Form* form : runtime::app().Forms())
            if ((shaped = dynamic_cast<frmMBrowser*>(form)) && Exposed(*shaped)) return true;
        return false;
    }));
    QWidget& window = *WindowOf(*shaped);
    const QPoint place = window.pos();
    const Spot surface{&window, QPoint(350, 20)};
    Click(surface);
    PointerTo(surface.global() + QPoint(0, 30));
    EXPECT_EQ(window.pos(), place);
    Click(surface, 2);
    EXPECT_TRUE(
        waitFor([&] { return shaped->getWindowState() == runtime::WindowState::Minimized; }));
}

TEST_F(UnderAWindowManager, APictureDraggedOutOfAPageOntoAButtonLeavesTheButtonAsItWas) {
    // The engine offers a picture dragged out of its page as a file of its own.
    ::e2e::PageServer site;
    site.add("/green.jpg", FilledJpeg(Qt::green), "image/jpeg");
    site.add("/picture.htm",
             "<body style='margin:0'><img src='green.jpg' "
             "onmousemove='document.title = \"here\"' "
             "ondragstart='document.title = \"dragging\"' "
             "ondragend='document.title = event.dataTransfer.dropEffect'></body>");
    const std::string page = site.url("/picture.htm").toStdString();
    ASSERT_TRUE(browse(*main, page, page));
    const std::string home = main->PictureHome.Tag();
    QWidget* view = dynamic_cast<qt::QtWebEngine*>(main->WebBrowser2.engine())->widget();
    const QPoint picture = view->mapToGlobal(view->rect().center());
    // The page takes input there once it has seen the pointer come.
    Output("xdotool", MoveTo(picture + QPoint(1, 1)) + MoveTo(picture));
    ASSERT_TRUE(waitFor([&] { return main->WebBrowser2.LocationName() == "here"; }));
    DragAndDrop(picture, *WindowOf(main->PictureHome),
                [&] { return main->WebBrowser2.LocationName() == "dragging"; });
    // The page saw its picture dropped nowhere.
    EXPECT_TRUE(waitFor([&] { return main->WebBrowser2.LocationName() == "none"; }));
    EXPECT_EQ(main->PictureHome.Tag(), home);
}

TEST_F(UnderAWindowManager,
       APictureDraggedFromAPageOfAnotherCopyOntoAButtonLeavesTheButtonAsItWas) {
    ::e2e::PageServer site;
    site.add("/magenta.jpg", FilledJpeg(Qt::magenta), "image/jpeg");
    site.add("/picture.htm",
             "<body style='margin:0'><img src='magenta.jpg' "
             "onmousemove='fetch(\"/here\")' "
             "ondragstart='fetch(\"/started\")'></body>");
    // Below the other copy, which shows itself in the middle of the screen.
    const QPoint below(0, QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1 -
                              WindowOf(*main)->height());
    main->Move(below.x() * 15, below.y() * 15);
    ASSERT_TRUE(waitFor([&] { return WindowOf(*main)->pos() == below; }));
    const std::string home = main->PictureHome.Tag();
    // Started as a pop-up starts one, at home in a folder of its own, where its engine writes
    // the picture it offers.
    const QString other = QString::fromStdString(folder_ + "/other");
    QDir().mkpath(other);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_DATA_HOME");
    for (const char* place : {"HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        environment.insert(place, other);
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.start(QUILLO_PROGRAM, {"<" + site.url("/picture.htm") + ">"});
    QPoint shown;
    ASSERT_TRUE(waitFor([&] { return !(shown = MagentaShown()).isNull(); }, 60000));
    Output("xdotool", MoveTo(shown + QPoint(1, 1)) + MoveTo(shown));
    ASSERT_TRUE(waitFor([&] { return site.requests("/here") > 0; }));
    DragAndDrop(shown, *WindowOf(main->PictureHome), [&] { return site.requests("/started") > 0; });
    EXPECT_EQ(main->PictureHome.Tag(), home);
    copy.terminate();
    copy.waitForFinished(5000);
}

TEST_F(UnderAWindowManager, TheOrganizeDialogStaysAboveTheSkinManagerAfterAClickOnIt) {
    QWidget& manager = SkinManagerBesideTheEditor();
    withFavoritesDialog("Organize Favorites\tAlt+O", [&](QWidget& dialog) {
        EXPECT_TRUE(waitFor([&] { return Above(dialog, manager); }));
        Click({&manager, QPoint(8, 8)});  // far above the dialog's top
        EXPECT_TRUE(waitFor([&] { return Above(dialog, manager); }));
    });
}

TEST_F(UnderAWindowManager,
       TheSkinToolsAreAboveTheMainWindowOnceTheOrganizeDialogClosesOverItsMoveDialogOrQuestion) {
    std::filesystem::create_directories(folder_ + "/windows/Favorites/Zoo");
    QWidget& manager = SkinManagerBesideTheEditor();
    QWidget& editor = *WindowOf(runtime::form<FormDesignEdit>());
    QWidget& window = *WindowOf(*main);
    const auto toolsAbove = [&] { return Above(editor, window) && Above(manager, window); };
    // A button of the organize dialog, and the button that closes the window it opens.
    const std::vector<std::pair<std::string, std::function<Spot(QWidget&)>>> nested{
        {"cmdMove", [](QWidget&) { return SpotOf(runtime::form<frmMoveFavorite>().cmdCancel); }},
        {"cmdDelete", [](QWidget& box) {
             return SpotOf(*static_cast<QMessageBox&>(box).button(QMessageBox::No));
         }}};
    for (const auto& [button, closing] : nested) {
        SCOPED_TRACE(button);
        withFavoritesDialog("Organize Favorites\tAlt+O", [&](QWidget&) {
            frmOrganizeFavorite& organize = runtime::form<frmOrganizeFavorite>();
            Click(SpotOf(organize.TV, "Zoo"));
            bool opened = false;
            whenShown<QWidget>(&context, [&](QWidget& over) {
                opened = true;
                waitFor([&] { return over.windowHandle()->isExposed(); });
                Click(closing(over));
            });
            Click(SpotOf(*organize.findControl(button)));
            EXPECT_TRUE(opened);
        });
        EXPECT_TRUE(waitFor(toolsAbove));
        // The main window, clicked, stays below them.
        Click({&window, QPoint(window.width() / 2, window.height() - 3)});
        EXPECT_TRUE(waitFor(toolsAbove));
    }
}

TEST_F(UnderAWindowManager, ADialogOverTheSmallestMainWindowInACornerLiesInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize least(main->MinimumWidth() / 15, main->MinimumHeight() / 15);
    for (const auto& [corner, command] :
         {std::pair(screen.topLeft(), "Organize Favorites\tAlt+O"),
          std::pair(screen.bottomRight() - QPoint(least.width(), least.height()) + QPoint(1, 1),
                    "Add To Favorites\tAlt+A")}) {
        main->Move(corner.x() * 15, corner.y() * 15, least.width() * 15, least.height() * 15);
        ASSERT_TRUE(waitFor([&] { return WindowOf(*main)->geometry() == QRect(corner, least); }));
        withFavoritesDialog(command, [&](QWidget& dialog) {
            EXPECT_TRUE(waitFor([&] { return screen.contains(dialog.frameGeometry()); }))
                << command;
        });
    }
}

TEST_F(UnderAWindowManager, AWindowDraggedWithAnyButtonStaysWhereThatButtonCameUp) {
    QWidget& window = *WindowOf(*main);
    // The title moves the window, its bottom-right corner sizes it; the right and the middle
    // button leave nothing behind that spoils the left button's drag after them.
    QPoint by(-120, -90);
    for (const bool sizing : {false, true}) {
        for (const int button : {3, 2, 1}) {
            SCOPED_TRACE(::testing::Message() << "sizing " << sizing << ", button " << button);
            const QRect before = window.geometry();
            const QRect wanted =
                sizing ? before.adjusted(0, 0, by.x(), by.y()) : before.translated(by);
            const QPoint grip =
                sizing ? before.bottomRight() - QPoint(1, 1) : SpotOf(main->PictureTitle).global();
            Drag(window, grip, grip + by, wanted, button);
            PointerTo(wanted.center());
            EXPECT_EQ(window.geometry(), wanted);
            by = -by;
        }
    }
}

}  // namespace quillo::e2e
