// The add-favorite and organize-favorites dialogs on Qt, worked with clicks and keys on their
// widgets as a user works them.

#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "Pointer.h"
#include "QtFixture.h"
#include "favorites/frmAddFavorite.h"
#include "favorites/frmMoveFavorite.h"
#include "favorites/frmOrganizeFavorite.h"
#include "mainwindow/Variables.h"

namespace quillo::e2e {

namespace {

namespace fs = std::filesystem;
using runtime::form;
using Names = std::vector<std::string>;

// Fixture for the favorites dialogs: it seeds the Favorites folder on disk, opens a dialog holding
// the focus, drives its tree and list by clicks and keys, and reads results back from the disk and
// from the list.
class FavoritesDialogs : public QtFixture {
  protected:
    FavoritesDialogs() {
        // root() builds on WindowsDir, so WindowsDir is taken from the application before any
        // dialog opens. ExpandedKeys is static and shared by the dialogs, so blanking it keeps an
        // earlier test's entries out of this one.
        WindowsDir = application().App().WindowsDir;
        frmOrganizeFavorite::ExpandedKeys.fill("");
    }

    static fs::path root() { return WindowsDir + "/Favorites"; }
    // Each file and folder under the root, relative to it and sorted so the order of the directory
    // walk doesn't matter; right after open() it is Zoo, Zoo/Birds, Zoo/Birds/Owl.url,
    // Zoo/Lion.url, Zoo/Tiger.url.
    static Names onDisk() {
        Names found;
        for (const auto& entry : fs::recursive_directory_iterator(root()))
            found.push_back(entry.path().lexically_relative(root()).string());
        std::sort(found.begin(), found.end());
        return found;
    }
    // The dialog shown with the focus over favorites of nothing but Zoo, which holds Lion, Tiger
    // and the folder Birds.
    template <class Dialog>
    static Dialog& open() {
        // Wiping the tree first makes each open start from the same three favorites, whatever the
        // last round renamed, moved or deleted.
        fs::remove_all(root());
        for (const char* favorite : {"Zoo/Lion.url", "Zoo/Tiger.url", "Zoo/Birds/Owl.url"}) {
            fs::create_directories((root() / favorite).parent_path());
            std::ofstream(root() / favorite) << "[InternetShortcut]\r\nURL=http://zoo/\r\n";
        }
        Dialog& dialog = form<Dialog>();
        dialog.Show();
        // A window manager gives the window the focus a moment after it shows.
        waitFor([&] { return widgetOf(dialog)->isActiveWindow(); });
        settle();
        return dialog;
    }
    static QAbstractItemView* rowsOf(const runtime::Control& control) {
        return widgetOf(control)->findChild<QAbstractItemView*>();
    }
    static void click(const runtime::Control& control, const QString& row = {}) {
        Click(SpotOf(control, row));
    }
    // The key goes to whichever widget holds the focus at that moment, so callers first wait for
    // the focus or move it.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Types over the whole text of the label edit that has the focus and ends it with Enter.
    static void typeName(const std::string& name) {
        QWidget* field = QApplication::focusWidget();
        // ASSERT_TRUE here returns only from this helper, so the test itself carries on after the
        // failure.
        ASSERT_TRUE(qobject_cast<QLineEdit*>(field)) << "no label edit has the focus";
        // One Backspace clears the old name only because the edit opens with the whole name
        // selected.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromStdString(name));
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The list's texts, each chosen one marked with "*".
    static Names listed(runtime::ListView& list) {
        Names shown;
        // ListItems counts from 1, so i runs from 1 to Count; with Lion chosen and Tiger not, the
        // result is Lion* and Tiger.
        for (int i = 1; i <= list.ListItems.Count(); ++i)
            shown.push_back(list.ListItems(i)->Text() + (list.ListItems(i)->Selected() ? "*" : ""));
        return shown;
    }

    QObject context;
};

}  // namespace

TEST_F(FavoritesDialogs, NewStartsNamingItsFolderWhereverTheFocusWas) {
    // The same steps run once with the focus left in the name field and once after a click on the
    // tree's Favorites row.
    for (bool fromTheTree : {false, true}) {
        SCOPED_TRACE(fromTheTree ? "from the tree" : "from the name");
        frmAddFavorite& dialog = open<frmAddFavorite>();
        dialog.txtFavoriteName.setText("Fish page");
        dialog.SelectName();
        if (fromTheTree) click(dialog.TV, "Favorites");
        click(dialog.cmdNew);
        typeName("Fish");
        // Fish sorts before Zoo, so it leads the list only if the new folder was made at the root
        // and renamed there.
        EXPECT_EQ(onDisk().front(), "Fish");
        EXPECT_FALSE(fs::exists(root() / "New Folder 1"));
        dialog.Unload();
    }
}

TEST_F(FavoritesDialogs,
       AfterTheListedFolderIsRenamedItsListActsOnItsFavoritesAndAfterADeleteOnNone) {
    // A button pressed on Lion once Zoo is Jungle, the name then typed, the list shown and where
    // Lion is left.
    for (const auto& [button, typed, shown, lion] :
         std::vector<std::tuple<std::string, std::string, Names, std::string>>{
             {"Delete", "", {"Tiger"}, ""},
             {"Rename", "Leo", {"Leo*", "Tiger"}, "Jungle/Leo.url"},
             {"Move", "", {"Tiger"}, "Lion.url"}}) {
        SCOPED_TRACE(button);
        frmOrganizeFavorite& dialog = open<frmOrganizeFavorite>();
        // Zoo is renamed to Jungle while it is the listed folder, so the button then acts on a
        // favorite whose folder path has changed.
        click(dialog.TV, "Zoo");
        click(dialog.cmdRename);
        typeName("Jungle");
        click(dialog.LV, "Lion");
        // Set up before the click that shows the move dialog, the hook picks the root Favorites as
        // the target and confirms it, which puts Lion.url at the root.
        if (button == "Move")
            whenShown<QWidget>(&context, [](QWidget&) {
                click(form<frmMoveFavorite>().TV, "Favorites");
                click(form<frmMoveFavorite>().cmdOK);
            });
        click(*dialog.findControl("cmd" + button));
        if (!typed.empty()) typeName(typed);
        // What stays in the renamed folder, plus Lion's place when it survives, sorted as onDisk()
        // returns it.
        Names after{"Jungle", "Jungle/Birds", "Jungle/Birds/Owl.url", "Jungle/Tiger.url"};
        if (!lion.empty()) after.push_back(lion);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(listed(dialog.LV), shown);
        EXPECT_EQ(onDisk(), after);
        dialog.Unload();
    }

    frmOrganizeFavorite& dialog = open<frmOrganizeFavorite>();
    click(dialog.TV, "Zoo");
    // Answering Yes lets the delete of the whole Zoo folder go ahead, leaving the list and the
    // disk empty.
    whenShown<QMessageBox>(&context,
                           [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    click(dialog.cmdDelete);
    EXPECT_EQ(listed(dialog.LV), Names{});
    EXPECT_EQ(onDisk(), Names{});
}

TEST_F(FavoritesDialogs, KeysInATreeOrListWithNothingChosenTakeItsFirstRowOrWithEndItsLast) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_Space, Qt::Key_End}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const bool end = key == Qt::Key_End;
        frmOrganizeFavorite& dialog = open<frmOrganizeFavorite>();
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == rowsOf(dialog.TV); }));
        ASSERT_EQ(dialog.TV.SelectedItem(), nullptr);
        press(key);
        const runtime::Node* chosen = dialog.TV.SelectedItem();
        // With nothing chosen, each of these keys but End takes Favorites, and End takes Zoo;
        // (none) shows in the failure message when nothing was chosen.
        EXPECT_EQ(chosen ? chosen->Text() : "(none)", end ? "Zoo" : "Favorites");

        click(dialog.TV, "Zoo");
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), rowsOf(dialog.LV));
        press(key);
        EXPECT_EQ(listed(dialog.LV), (end ? Names{"Lion", "Tiger*"} : Names{"Lion*", "Tiger"}));
        // The file that goes must be the one the key chose, so the key's choice is the one Delete
        // acts on.
        press(Qt::Key_Delete);
        EXPECT_FALSE(fs::exists(root() / "Zoo" / (end ? "Tiger.url" : "Lion.url")));
        dialog.Unload();
    }
}

}  // namespace quillo::e2e
