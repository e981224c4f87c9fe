/*
 * Tests the Qt platform layer through the fixture's backend and application: screen scale,
 * wall-clock time, message boxes, file and colour dialogs, font fallback, text measurement and
 * starting programs. Each dialog test sets up a whenShown handler on a local QObject context
 * before it calls the dialog service, because that call blocks until the dialog is answered and
 * the handler is what answers it. The file-filter cases call the static converter directly. The
 * font helper builds runtime Font values for the font and measurement tests.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <filesystem>

#include "QtFixture.h"
#include "runtime/qt/QtDialogServices.h"
#include "runtime/qt/QtFonts.h"

using namespace quillo::runtime;
using quillo::e2e::ChooseFile;
using quillo::e2e::QtFixture;
using quillo::e2e::whenShown;
using quillo::qt::InstalledFamilyFor;
using quillo::qt::QtDialogServices;
using quillo::qt::ToQFont;

namespace {

using Platform = QtFixture;

// Sets only name, size, boldness and character set; every other Font field keeps its default.
// Character set 128 is used below with the Japanese faces.
Font font(const std::string& name, double size = 10, bool bold = false, int charset = 0) {
    Font result;
    result.Name = name;
    result.Size = size;
    result.Bold = bold;
    result.Charset = charset;
    return result;
}

}  // namespace

TEST_F(Platform, TwipsPerPixelComeFromTheScreensLogicalResolution) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // A twip is 1/1440 inch, so at 96 logical dots per inch this gives 1440 / 96 = 15 twips per
    // pixel.
    EXPECT_DOUBLE_EQ(application().screen().TwipsPerPixelX, 1440 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(application().screen().TwipsPerPixelY, 1440 / screen->logicalDotsPerInchY());
    // Width is in twips: at 15 twips per pixel a screen 1920 pixels wide is 28800.
    EXPECT_DOUBLE_EQ(application().screen().Width,
                     screen->geometry().width() * application().screen().TwipsPerPixelX);
}

TEST_F(Platform, TheTimeOfDayIsTheWallClocks) {
    TimeOfDay time = backend().timeOfDay();
    // Both readings become seconds since midnight.
    int seconds = time.hour * 3600 + time.minute * 60 + time.second;
    int wall = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    // The modulo lets a reading at 23:59:59 pair with one at 00:00:00: 86399 - 0 = 86399, and
    // 86399 % 86399 is 0.
    EXPECT_LE(std::abs(wall - seconds) % 86399, 2);
}

TEST_F(Platform, AMessageBoxAnswersWithTheButtonClicked) {
    QObject context;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    // Runs once the box appears; clicking No ends the blocking call with that answer.
    whenShown<QMessageBox>(&context, [&](QMessageBox& box) {
        icon = box.icon();
        text = box.text();
        box.button(QMessageBox::No)->click();
    });
    MsgBoxResult answer = backend().dialogs().messageBox("Delete it?", MsgBoxButtons::YesNo,
                                                         MsgBoxIcon::Critical, "");
    EXPECT_EQ(answer, MsgBoxResult::No);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(text, "Delete it?");
}

TEST_F(Platform, AnOkMessageBoxAnswersOk) {
    QObject context;
    bool hasYes = true;
    whenShown<QMessageBox>(&context, [&](QMessageBox& box) {
        // An OK-only box must not carry a Yes button as well.
        hasYes = box.button(QMessageBox::Yes) != nullptr;
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(backend().dialogs().messageBox("Done.", MsgBoxButtons::OK, MsgBoxIcon::None, "Title"),
              MsgBoxResult::OK);
    EXPECT_FALSE(hasYes);
}

TEST_F(Platform, TheProgramsTimersRunWhileAMessageBoxWaits) {
    int ticks = 0;
    QObject context;
    whenShown<QMessageBox>(&context, [&](QMessageBox& box) {
        // Work posted meanwhile answers the box; should it never run, the deadline does.
        const QPointer<QMessageBox> shown = &box;
        application().post([&ticks, shown] {
            ++ticks;
            if (shown) shown->button(QMessageBox::Ok)->click();
        });
        // The timer has the box as its context, so it is dropped when the box goes away early.
        QTimer::singleShot(5000, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    });
    backend().dialogs().messageBox("Wait", MsgBoxButtons::OK, MsgBoxIcon::None, "");
    // One tick means the posted work ran while the box was waiting, not after it closed; had the
    // deadline closed it, nothing would have run yet.
    EXPECT_EQ(ticks, 1);
}

TEST_F(Platform, FileFiltersAreWrittenTheQtWay) {
    // Each description|patterns pair becomes "description (patterns)", with ';' turned into
    // spaces, '*.*' into '*', and pairs joined by ";;".
    EXPECT_EQ(QtDialogServices::QtFileFilter("Pictures|*.bmp;*.gif|All files|*.*"),
              "Pictures (*.bmp *.gif);;All files (*)");
    // The description is kept whole even when it already holds parentheses.
    EXPECT_EQ(QtDialogServices::QtFileFilter("Skins (*.tz3)|*.tz3"), "Skins (*.tz3) (*.tz3)");
    // Spaces around patterns are trimmed, and a trailing description with no patterns is dropped.
    EXPECT_EQ(QtDialogServices::QtFileFilter("Text| *.txt ; *.ini |Broken"), "Text (*.txt *.ini)");
    EXPECT_EQ(QtDialogServices::QtFileFilter(""), "");
}

TEST_F(Platform, TheFileDialogGivesTheChosenFileOrNothing) {
    std::string file = writePicture("chosen.bmp", Qt::red, 2, 2);
    QObject context;
    QString filters;
    whenShown<QFileDialog>(&context, [&](QFileDialog& dialog) {
        filters = dialog.nameFilters().join(";;");
        ChooseFile(dialog, file);
    });
    auto chosen =
        backend().dialogs().openFile({"Open", "Pictures|*.bmp|All|*.*", 1, folder_, "", 0});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), std::filesystem::path(file));
    // The captured filters show the conversion was applied before the dialog showed.
    EXPECT_EQ(filters, "Pictures (*.bmp);;All (*)");

    // Rejecting the dialog gives no value at all, not an empty path.
    whenShown<QFileDialog>(&context, [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(backend().dialogs().openFile({"Open", "All|*.*", 1, folder_, "", 0}).has_value());
}

TEST_F(Platform, TheColourDialogGivesTheColourInTheProgramsByteOrder) {
    QObject context;
    whenShown<QColorDialog>(&context, [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog.accept();
    });
    // Qt's red 0x11, green 0x22, blue 0x33 comes back as 0x332211: red in the low byte, blue in
    // the high one.
    EXPECT_EQ(backend().dialogs().chooseColor(RGB(1, 2, 3)), std::optional<Color>(0x332211));
    whenShown<QColorDialog>(&context, [](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(backend().dialogs().chooseColor(0).has_value());
}

TEST_F(Platform, MissingWindowsFacesFallBackToInstalledOnes) {
    // A face not installed here is mapped to an installed one.
    EXPECT_EQ(InstalledFamilyFor("MS Sans Serif", 0), "DejaVu Sans");
    QString gothic = InstalledFamilyFor("ＭＳ Ｐゴシック", 128);
    EXPECT_TRUE(QFontDatabase::writingSystems(gothic).contains(QFontDatabase::Japanese))
        << gothic.toStdString();
    // The Japanese character set alone asks for a Japanese face.
    EXPECT_TRUE(QFontDatabase::writingSystems(InstalledFamilyFor("Some Face", 128))
                    .contains(QFontDatabase::Japanese));
    // Whatever Impact maps to must be a family the font database holds.
    EXPECT_TRUE(QFontDatabase::hasFamily(InstalledFamilyFor("Impact", 0)));
}

TEST_F(Platform, AnInstalledFaceIsKept) {
    EXPECT_EQ(InstalledFamilyFor("DejaVu Serif", 0), "DejaVu Serif");
    // QFontInfo reports the face actually matched, so this checks the family, boldness and point
    // size survive the conversion.
    QFont shown = ToQFont(font("DejaVu Serif", 14, true));
    EXPECT_EQ(QFontInfo(shown).family(), "DejaVu Serif");
    EXPECT_TRUE(QFontInfo(shown).bold());
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 14);
}

TEST_F(Platform, TextIsMeasuredAsTheLabelsDrawIt) {
    TextMetrics& metrics = backend().textMetrics();
    // A width of 0 measures without wrapping; a positive width wraps at it.
    SizePx word = metrics.measure("Hello", font("MS Sans Serif"), 0);
    SizePx words = metrics.measure("Hello Hello", font("MS Sans Serif"), 0);
    SizePx bold = metrics.measure("Hello", font("MS Sans Serif", 10, true), 0);
    SizePx twoLines = metrics.measure("Hello\r\nHello", font("MS Sans Serif"), 0);
    // The limit leaves room for one "Hello" per line, so the two words must wrap to the height of
    // the explicit two-line text.
    SizePx wrapped = metrics.measure("Hello Hello", font("MS Sans Serif"), word.width + 2);
    SizePx empty = metrics.measure("", font("MS Sans Serif"), 0);
    EXPECT_GT(word.width, 0);
    EXPECT_GT(words.width, word.width);
    EXPECT_EQ(words.height, word.height);
    EXPECT_GT(bold.width, word.width);
    EXPECT_EQ(twoLines.width, word.width);
    // Allows two pixels of line-spacing slack between the two lines.
    EXPECT_GE(twoLines.height, 2 * word.height - 2);
    EXPECT_LE(wrapped.width, word.width + 2);
    EXPECT_EQ(wrapped.height, twoLines.height);
    EXPECT_EQ(empty.width, 0);
    // Empty text still measures one line high.
    EXPECT_EQ(empty.height, word.height);
    EXPECT_GT(metrics.measure("こんにちは", font("ＭＳ Ｐゴシック", 12, false, 128), 0).width, 0);
}

TEST_F(Platform, AProgramStartsWithItsArgumentsAndNoShell) {
    // A shell would split this name and run the second command.
    std::string target = folder_ + "/a b; touch shell";
    ASSERT_TRUE(backend().processes().start("/usr/bin/touch", {target}));
    EXPECT_TRUE(waitFor([&] { return std::filesystem::exists(target); }));
    // Relative to the working directory, where a shell's split second command would have made it.
    EXPECT_FALSE(std::filesystem::exists("shell"));
    // Start reports failure when the program does not exist.
    EXPECT_FALSE(backend().processes().start(folder_ + "/no-such-program", {}));
}
