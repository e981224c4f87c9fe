/*
 * Checks that a TreeView control's model and its Qt tree widget stay in step both ways. Changes
 * made by the program show in the widget and raise no events. Clicks and keys from the user change
 * the model and raise NodeClick, Expand, Collapse, Click and AfterLabelEdit in a fixed order. A
 * small form logs each event as one line of text. The fixture builds two top-level nodes, with two
 * children under the first, then clears the log so each test sees only the events of its own
 * actions.
 */
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Pointer.h"
#include "QtFixture.h"
#include "runtime/Node.h"
#include "runtime/TreeView.h"

using namespace quillo::runtime;
using quillo::e2e::QtFixture;

namespace {

// Each handler appends one line, so a test can compare the whole order of events. AfterLabelEdit
// logs "(none)" when no text came and cancels the edit while refuseEdits is set.
class Folders : public Form {
  public:
    Folders() : Form("Folders") {
        Tree1.NodeClick = [this](Node& node) { log.push_back("NodeClick " + node.Key()); };
        Tree1.Expand = [this](Node& node) { log.push_back("Expand " + node.Key()); };
        Tree1.Collapse = [this](Node& node) { log.push_back("Collapse " + node.Key()); };
        Tree1.Click = [this] { log.push_back("Click"); };
        Tree1.AfterLabelEdit = [this](int& cancel, const std::optional<std::string>& text) {
            log.push_back("AfterLabelEdit " + text.value_or("(none)"));
            if (refuseEdits) cancel = 1;
        };
    }
    TreeView& Tree1 = add<TreeView>("Tree1");
    std::vector<std::string> log;
    bool refuseEdits = false;
};

using Log = std::vector<std::string>;

class TreeViews : public QtFixture {
  protected:
    void SetUp() override {
        form = &application().newForm<Folders>();
        form->Move(0, 0, 6000, 6000);
        form->Tree1.Move(150, 150, 4500, 4500);
        NodeCollection& nodes = form->Tree1.Nodes;
        // A null relative makes a top-level node, and tvwChild puts the new node under the keyed
        // one.
        nodes.Add(nullptr, tvwLast, "animals", "Animals");
        nodes.Add("animals", tvwChild, "cats", "Cats");
        nodes.Add("animals", tvwChild, "dogs", "Dogs");
        nodes.Add(nullptr, tvwLast, "plants", "Plants");
        form->Show();
        // Cleared after Show, so each test's expected log begins with its own actions.
        form->log.clear();
    }
    QWidget* host() { return widgetOf(form->Tree1); }
    // The control's widget hosts the QTreeWidget as a child; the tests reach the items through it.
    QTreeWidget* view() { return host()->findChild<QTreeWidget*>(); }
    QTreeWidgetItem* item(const char* text) {
        auto found = view()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // A point 6 pixels right of and 4 pixels below the row's top-left corner lands on the row's
    // text, not on its edge.
    QPoint textOf(const char* text) {
        return view()->visualItemRect(item(text)).topLeft() + QPoint(6, 4);
    }
    // Clicks go to the viewport, the widget the rows are laid out in, not to the host.
    void click(QPoint at) { quillo::e2e::Click({view()->viewport(), at}); }
    // Unchecked dereference: the key must exist.
    Node& node(const char* key) { return *form->Tree1.Nodes.Item(key); }
    Folders* form = nullptr;
};

}  // namespace

TEST_F(TreeViews, TheTreeShowsTheNodesExpansionAndSelectionOfTheModel) {
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->topLevelItemCount(), 2);
    ASSERT_EQ(view()->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(view()->topLevelItem(0)->child(1)->text(0), "Dogs");
    EXPECT_FALSE(item("Animals")->isExpanded());
    node("animals").setExpanded(true);
    EXPECT_TRUE(item("Animals")->isExpanded());
    form->Tree1.setSelectedItem(&node("dogs"));
    EXPECT_EQ(view()->currentItem(), item("Dogs"));
    EXPECT_TRUE(item("Dogs")->isSelected());
    node("dogs").setText("Puppies");
    EXPECT_NE(item("Puppies"), nullptr);
    EXPECT_TRUE(item("Puppies")->isSelected());
    form->Tree1.Nodes.Remove("animals");
    EXPECT_EQ(view()->topLevelItemCount(), 1);
    EXPECT_TRUE(form->log.empty());  // changes by the program raise no events
}

// One click on a row selects its node and raises NodeClick before Click.
TEST_F(TreeViews, ClickingANodeSelectsItThroughTheModel) {
    click(textOf("Plants"));
    EXPECT_EQ(form->Tree1.SelectedItem(), &node("plants"));
    EXPECT_TRUE(item("Plants")->isSelected());
    EXPECT_EQ(form->log, (Log{"NodeClick plants", "Click"}));
}

// The expand button lies in the indentation to the left of the row; half an indentation left of
// the row's start, at its vertical middle, hits it. For example, a row starting at x=40 with an
// indentation of 20 gives x=30. Toggling logs Expand or Collapse, each followed by Click, and
// selects nothing.
TEST_F(TreeViews, ClickingTheButtonOfANodeExpandsAndCollapsesIt) {
    const QRect row = view()->visualItemRect(item("Animals"));
    const QPoint button(row.left() - view()->indentation() / 2, row.center().y());
    click(button);
    EXPECT_TRUE(node("animals").Expanded());
    EXPECT_TRUE(item("Animals")->isExpanded());
    click(button);
    EXPECT_FALSE(node("animals").Expanded());
    EXPECT_EQ(form->log, (Log{"Expand animals", "Click", "Collapse animals", "Click"}));
    EXPECT_EQ(form->Tree1.SelectedItem(), nullptr);
}

// Right expands the selected node, and Down moves to its first child. A key move raises NodeClick
// but no Click.
TEST_F(TreeViews, KeysMoveTheSelectionAndOpenNodesThroughTheModel) {
    form->Tree1.setSelectedItem(&node("animals"));
    QTest::keyClick(host(), Qt::Key_Right);
    EXPECT_TRUE(node("animals").Expanded());
    QTest::keyClick(host(), Qt::Key_Down);
    EXPECT_EQ(form->Tree1.SelectedItem(), &node("cats"));
    EXPECT_EQ(form->log, (Log{"Expand animals", "NodeClick cats"}));
}

// The drop highlight uses the palette's highlight brush, and only one node has it: setting another
// node clears the first node's background.
TEST_F(TreeViews, TheDropHighlightedNodeIsShownHighlighted) {
    const QBrush highlight = view()->palette().brush(QPalette::Highlight);
    form->Tree1.setDropHighlight(&node("plants"));
    EXPECT_EQ(item("Plants")->background(0), highlight);
    form->Tree1.setDropHighlight(&node("animals"));
    EXPECT_EQ(item("Plants")->background(0), QBrush());
    EXPECT_EQ(item("Animals")->background(0), highlight);
}

// The edit field is a QLineEdit in the viewport, filled with the node's text. The typed text
// replaces the old text, as the log shows "Trees" alone.
TEST_F(TreeViews, ALabelEditStartedByTheProgramEndsWithTheTypedText) {
    form->Tree1.setSelectedItem(&node("plants"));
    form->Tree1.StartLabelEdit();
    auto* field = view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Plants");
    QTest::keyClicks(field, "Trees");
    QTest::keyClick(field, Qt::Key_Up);  // the field ignores it; the tree must not move
    EXPECT_EQ(form->Tree1.SelectedItem(), &node("plants"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form->log, (Log{"AfterLabelEdit Trees"}));
    EXPECT_EQ(node("plants").Text(), "Trees");
    EXPECT_EQ(form->Tree1.editingNode(), nullptr);
    // The model has ended the edit on Return, but the item's new text and the field's removal show
    // only once pending events run.
    settle();
    EXPECT_NE(item("Trees"), nullptr);
    EXPECT_EQ(view()->viewport()->findChild<QLineEdit*>(), nullptr);
}

// Escape abandons the edit with no text, which the log shows as "(none)". A refused edit logs the
// typed text, but the node keeps its old text.
TEST_F(TreeViews, AnAbandonedOrRefusedLabelEditKeepsTheOldText) {
    form->Tree1.setSelectedItem(&node("plants"));
    form->Tree1.StartLabelEdit();
    auto* field = view()->viewport()->findChild<QLineEdit*>();
    QTest::keyClicks(field, "Weeds");
    QTest::keyClick(field, Qt::Key_Escape);
    settle();
    form->refuseEdits = true;
    form->Tree1.StartLabelEdit();
    field = view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "Weeds");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form->log, (Log{"AfterLabelEdit (none)", "AfterLabelEdit Weeds"}));
    EXPECT_EQ(node("plants").Text(), "Plants");
    EXPECT_NE(item("Plants"), nullptr);
}

// HitTest takes twips measured from the host, so the viewport point is mapped to the host and
// multiplied by 15 twips a pixel. At y=4000 twips, about 266 pixels, the point lies inside the
// 4500-twip tree but below its four rows, so no node is hit.
TEST_F(TreeViews, HitTestFindsTheNodeUnderATwipPoint) {
    node("animals").setExpanded(true);
    const QPoint dogs = view()->viewport()->mapTo(host(), textOf("Dogs"));
    EXPECT_EQ(form->Tree1.HitTest(dogs.x() * 15.0, dogs.y() * 15.0), &node("dogs"));
    EXPECT_EQ(form->Tree1.HitTest(dogs.x() * 15.0, 4000), nullptr);
}

// A second click on the selected node starts no edit at once; the edit starts after a delay, so
// the test waits for it. Clicking another row ends the edit with its unchanged text, and the log
// still ends in Click.
TEST_F(TreeViews, AClickOnTheSelectedNodeStartsAnAutomaticLabelEditUnlessManual) {
    click(textOf("Plants"));
    click(textOf("Plants"));
    EXPECT_EQ(form->Tree1.editingNode(), nullptr);
    ASSERT_TRUE(waitFor([&] { return form->Tree1.editingNode() == &node("plants"); }));
    EXPECT_NE(view()->viewport()->findChild<QLineEdit*>(), nullptr);
    click(textOf("Animals"));  // clicking elsewhere ends the edit with the text as it stands
    EXPECT_EQ(form->Tree1.editingNode(), nullptr);
    EXPECT_EQ(form->log.back(), "Click");
    EXPECT_NE(std::find(form->log.begin(), form->log.end(), "AfterLabelEdit Plants"),
              form->log.end());
    // Once LabelEdit is set to 1, the same second click must not start an edit. labelEditSettled
    // waits out any pending start before the check.
    form->Tree1.setLabelEdit(1);
    click(textOf("Animals"));
    ASSERT_TRUE(labelEditSettled(form->Tree1));
    EXPECT_EQ(form->Tree1.editingNode(), nullptr);
}
