// The tool windows and dialogs as the window system shows them once the language pack has given
// them their bitmaps: each window is its background bitmap with its picture buttons on it.

#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Pointer.h"
#include "QtFixture.h"
#include "favorites/frmAddFavorite.h"
#include "favorites/frmMoveFavorite.h"
#include "favorites/frmOrganizeFavorite.h"
#include "mainwindow/FormAbout.h"
#include "mainwindow/FormChangeHomepage.h"
#include "mainwindow/FormMenu.h"
#include "mainwindow/Variables.h"
#include "shared/ModuleLanguage.h"
#include "shared/mdlPlacementFunctions.h"
#include "skins/FormDesignEdit.h"
#include "skins/FormLoading.h"
#include "skins/FormSaveAs.h"

namespace quillo::e2e {

namespace {

using runtime::form;

// Drops the alpha byte so pixels compare by colour alone; for example, 0xFF336699 and 0x00336699
// both give 0x336699.
QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// A picture whose path holds no readable image gives a null image, which callers check.
QImage bitmap(const runtime::Picture& picture) {
    return QImage(QString::fromStdString(picture.path));
}

// The English language pack is copied into the fixture's folder before LoadLanguage runs, because
// LoadLanguage reads it from there to give the forms their bitmaps.
class ToolWindows : public QtFixture {
  protected:
    ToolWindows() {
        namespace fs = std::filesystem;
        fs::copy(fs::path(QUILLO_ASSETS_DIR) / "language.ini", fs::path(folder_) / "language.ini");
        fs::copy(fs::path(QUILLO_ASSETS_DIR) / "English", fs::path(folder_) / "English");
        LoadLanguage();
    }
};

}  // namespace

TEST_F(ToolWindows, ShowTheirBitmapsWithEachPictureButtonAtItsPlace) {
    std::vector<runtime::Form*> windows = {
        &form<FormAbout>(),           &form<FormDesignEdit>(),     &form<FormLoading>(),
        &form<FormSaveAs>(),          &form<FormChangeHomepage>(), &form<frmAddFavorite>(),
        &form<frmOrganizeFavorite>(), &form<frmMoveFavorite>(),    &form<FormMenu>()};
    // Each window is grabbed as it paints itself and compared with its background bitmap: same
    // size and same corner pixel.
    for (runtime::Form* window : windows) {
        window->Show();
        settle();
        const QImage shown = grab(widgetOf(*window));
        const QImage background = bitmap(window->getPicture());
        ASSERT_FALSE(background.isNull()) << window->Name();
        EXPECT_EQ(shown.size(), background.size()) << window->Name();
        // The top-left corner is bare background in every window.
        EXPECT_EQ(pixelAt(shown, 2, 2), pixelAt(background, 2, 2)) << window->Name();

        // Only visible picture boxes are checked. The box's place is converted from twips, and the
        // middle pixel of its own bitmap is compared there. Boxes with no bitmap, or placed beyond
        // the shown window, are skipped.
        for (const auto& control : window->controls()) {
            if (control->kind() != runtime::ControlKind::PictureBox || !control->Visible())
                continue;
            const auto& box = static_cast<const runtime::PictureBox&>(*control);
            const QImage own = bitmap(box.getPicture());
            const int left = TwipsToPixels(static_cast<std::int32_t>(box.Left()));
            const int top = TwipsToPixels(static_cast<std::int32_t>(box.Top()));
            if (own.isNull() || left >= shown.width() || top >= shown.height()) continue;
            const int x = own.width() / 2, y = own.height() / 2;
            EXPECT_EQ(pixelAt(shown, left + x, top + y), pixelAt(own, x, y))
                << window->Name() << "." << box.Name() << "(" << box.Index() << ")";
        }
        window->Hide();
    }
}

// The dialog finds favorites through the WindowsDir global, so it is pointed at the fixture's
// folder first. The Pets folder holds one favorite, cat.url.
TEST_F(ToolWindows, AfterAFavoriteIsRenamedDeleteRemovesItFromItsFolder) {
    WindowsDir = application().App().WindowsDir;
    const std::filesystem::path pets = WindowsDir + "/Favorites/Pets";
    std::filesystem::create_directories(pets);
    std::ofstream(pets / "cat.url").put('\n');
    frmOrganizeFavorite& dialog = form<frmOrganizeFavorite>();
    dialog.Show();
    Click(SpotOf(dialog.TV, "Pets"));
    const Spot favorite = SpotOf(dialog.LV, "cat");
    Click(favorite);
    Click(SpotOf(dialog.cmdRename));
    // Rename starts a label edit, so the new name goes to whichever widget has the focus, and
    // Return ends the edit.
    QTest::keyClicks(QApplication::focusWidget(), "kitten\r");
    // Clicking the renamed favorite again makes the list the last focus, which Delete uses to
    // choose between the favorite and the folder.
    Click(favorite);
    ASSERT_EQ(dialog.LastFocus, "List View");  // else Delete would ask about the folder
    Click(SpotOf(dialog.cmdDelete));
    // The folder remains and is empty, so the renamed file, not the folder, was deleted.
    EXPECT_TRUE(std::filesystem::is_directory(pets) && std::filesystem::is_empty(pets));
}

}  // namespace quillo::e2e
