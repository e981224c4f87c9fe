/*
 * Drives the ListView control's Qt widget with the mouse and keys through QTest and checks that
 * the model and the widget agree. Each test starts from a shown Pictures form whose View1 holds
 * sun, moon and star in list mode, with the event log cleared. Clicks go to the viewport of the
 * QListWidget inside the control's widget, while the model is read through ListItems and through
 * the logged ItemClick, DblClick and AfterLabelEdit events.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "QtFixture.h"
#include "runtime/ListItem.h"
#include "runtime/ListView.h"

using namespace quillo::runtime;
using quillo::e2e::QtFixture;

namespace {

class Pictures : public Form {
  public:
    Pictures() : Form("Pictures") {
        View1.ItemClick = [this](ListItem& item) { log.push_back("ItemClick " + item.Key()); };
        View1.DblClick = [this] { log.push_back("DblClick"); };
        // An empty text logs as (none); with refuseEdits set, cancel turns to 1 and the item keeps
        // its old text.
        View1.AfterLabelEdit = [this](int& cancel, const std::optional<std::string>& text) {
            log.push_back("AfterLabelEdit " + text.value_or("(none)"));
            if (refuseEdits) cancel = 1;
        };
    }
    ListView& View1 = add<ListView>("View1");
    std::vector<std::string> log;
    bool refuseEdits = false;
};

using Log = std::vector<std::string>;

class ListViews : public QtFixture {
  protected:
    void SetUp() override {
        form = &application().newForm<Pictures>();
        form->Move(0, 0, 6000, 6000);
        // Sizes are in the units HitTest takes, 15 to a pixel as its test converts, so the 4500
        // view is 300 pixels square.
        form->View1.Move(150, 150, 4500, 4500);
        form->View1.setView(3);
        for (const char* name : {"sun", "moon", "star"})
            form->View1.ListItems.Add(name, name);
        form->Show();
        // The log is cleared after Show, so each test sees only the events of its own actions.
        form->log.clear();
    }
    QWidget* host() { return widgetOf(form->View1); }
    QListWidget* list() { return host()->findChild<QListWidget*>(); }
    QPoint rowCentre(int row) { return list()->visualItemRect(list()->item(row)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rowCentre(row));
    }
    std::vector<int> shownSelected() {
        std::vector<int> rows;
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->isSelected()) rows.push_back(row);
        return rows;
    }
    ListItem& item(const char* key) { return *form->View1.ListItems.Item(key); }
    Pictures* form = nullptr;
};

}  // namespace

TEST_F(ListViews, TheListShowsTheItemsAndSelectionOfTheModel) {
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(1)->text(), "moon");
    EXPECT_EQ(list()->viewMode(), QListView::ListMode);
    item("star").setSelected(true);
    EXPECT_EQ(shownSelected(), (std::vector<int>{2}));
    item("moon").setText("Moon");
    EXPECT_EQ(list()->item(1)->text(), "Moon");
    form->View1.ListItems.Remove("sun");
    // Removing sun moves star from row 2 to row 1, and its selection follows it.
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(shownSelected(), (std::vector<int>{1}));
    form->View1.setView(0);
    EXPECT_EQ(list()->viewMode(), QListView::IconMode);
}

TEST_F(ListViews, ClicksSelectItemsThroughTheModel) {
    click(1);
    EXPECT_EQ(form->View1.SelectedItem(), &item("moon"));
    EXPECT_EQ(form->log, (Log{"ItemClick moon"}));
    form->View1.setMultiSelect(true);
    // Control-click adds to the selection only once multi-select is on; the plain click after it
    // leaves row 0 alone chosen.
    click(2, Qt::ControlModifier);
    EXPECT_TRUE(item("moon").Selected());
    EXPECT_TRUE(item("star").Selected());
    EXPECT_EQ(shownSelected(), (std::vector<int>{1, 2}));
    click(0);
    EXPECT_EQ(shownSelected(), (std::vector<int>{0}));
    EXPECT_FALSE(item("star").Selected());
}

TEST_F(ListViews, AClickOnTheSelectedItemStartsAnAutomaticLabelEdit) {
    click(0);
    click(0);
    // The edit waits for the time of a double click.
    EXPECT_EQ(form->View1.editingItem(), nullptr);
    ASSERT_TRUE(waitFor([&] { return form->View1.editingItem() == &item("sun"); }));
    auto* field = list()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "Sunny");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(item("sun").Text(), "Sunny");
    EXPECT_EQ(list()->item(0)->text(), "Sunny");
    EXPECT_EQ(form->log.back(), "AfterLabelEdit Sunny");
}

TEST_F(ListViews, ADoubleClickOnTheSelectedItemStartsNoLabelEdit) {
    click(2);
    click(2);
    // The double click lands on an item that was already selected, the case in which a single
    // second click would start an edit.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    EXPECT_EQ(form->log.back(), "DblClick");
    ASSERT_TRUE(labelEditSettled(form->View1));
    EXPECT_EQ(form->View1.editingItem(), nullptr);
}

TEST_F(ListViews, ARefusedLabelEditKeepsTheOldTextAndManualModeStartsNone) {
    form->refuseEdits = true;
    item("moon").setSelected(true);
    form->View1.StartLabelEdit();
    auto* field = list()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "Mars");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(list()->item(1)->text(), "moon");
    settle();
    // Label edit mode 1 is manual, so two clicks on the selected item start no edit.
    form->View1.setLabelEdit(1);
    click(1);
    click(1);
    ASSERT_TRUE(labelEditSettled(form->View1));
    EXPECT_EQ(form->View1.editingItem(), nullptr);
    EXPECT_EQ(list()->viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(ListViews, HitTestFindsTheItemUnderATwipPoint) {
    // The row centre is mapped from the viewport to the control's widget and turned to twips at 15
    // per pixel; 4000 twips down, about 267 pixels, lies below the three rows.
    const QPoint moon = list()->viewport()->mapTo(host(), rowCentre(1));
    EXPECT_EQ(form->View1.HitTest(moon.x() * 15.0, moon.y() * 15.0), &item("moon"));
    EXPECT_EQ(form->View1.HitTest(moon.x() * 15.0, 4000), nullptr);
}

TEST_F(ListViews, TheDropHighlightedItemIsShownHighlighted) {
    // The widget marks the drop target with the palette's highlight brush, and clearing it puts
    // back the default empty brush.
    const QBrush highlight = list()->palette().brush(QPalette::Highlight);
    form->View1.setDropHighlight(&item("star"));
    EXPECT_EQ(list()->item(2)->background(), highlight);
    form->View1.setDropHighlight(nullptr);
    EXPECT_EQ(list()->item(2)->background(), QBrush());
}
