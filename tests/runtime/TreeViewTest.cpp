/*
 * Checks the tree control's node collection and events on the five-node Folders form, with each
 * test under its own headless Harness. Nodes are found by key or by a 1-based Index that follows
 * the order of adding. They are placed beside another node by a relationship constant. One test
 * per behaviour covers navigation, placement, refusal, removal, row hit testing, user-only expand
 * events, click selection, label editing and sorting. A seeded random test compares the tree with
 * two plain key lists after thousands of adds and removes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/Application.h"
#include "runtime/TreeView.h"
#include "runtime/headless/Harness.h"
#include "runtime/headless/User.h"

using namespace quillo::runtime;
using quillo::headless::Harness;
using quillo::headless::User;

namespace {

// A folder tree: Favorites with Shops (Toys, Books) and News.
class Folders : public Form {
  public:
    Folders() : Form("Folders") {
        TV.setWidth(3000);
        TV.setHeight(4000);
        // An empty relative with tvwLast makes Favorites a root, and each tvwChild appends after
        // the existing children. So Shops comes before News and Toys before Books, and the Index
        // values run MN 1, MN1 2, MN11 3, MN12 4, MN2 5.
        TV.Nodes.Add("", tvwLast, "MN", "Favorites");
        TV.Nodes.Add("MN", tvwChild, "MN1", "Shops");
        TV.Nodes.Add("MN1", tvwChild, "MN11", "Toys");
        TV.Nodes.Add("MN1", tvwChild, "MN12", "Books");
        TV.Nodes.Add("MN", tvwChild, "MN2", "News");
        // Records every ending text, std::nullopt included, and cancels only "refused", so tests
        // can tell a taken edit from a refused one.
        TV.AfterLabelEdit = [this](int& cancel, const std::optional<std::string>& text) {
            edits.push_back(text);
            if (text && *text == "refused") cancel = 1;
        };
    }
    TreeView& TV = add<TreeView>("TV");
    std::vector<std::optional<std::string>> edits;
};

std::vector<std::string> keysOf(const NodeSiblings& nodes) {
    std::vector<std::string> keys;
    for (Node* node : nodes)
        keys.push_back(node->Key());
    return keys;
}

}  // namespace

TEST(TreeViews, GiveEachNodeItsFullPathParentAndNeighbours) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    Node* toys = tv.Nodes("MN11");
    ASSERT_NE(toys, nullptr);
    EXPECT_EQ(toys->FullPath(), "Favorites\\Shops\\Toys");
    EXPECT_EQ(toys->Parent()->Key(), "MN1");
    EXPECT_EQ(toys->Next()->Key(), "MN12");
    EXPECT_EQ(toys->Next()->Next(), nullptr);
    EXPECT_EQ(toys->Previous(), nullptr);
    EXPECT_EQ(toys->Root()->Key(), "MN");
    // Children counts direct children only: Shops and News, not Toys and Books.
    EXPECT_EQ(tv.Nodes("MN")->Children(), 2);
    EXPECT_EQ(tv.Nodes("MN")->Child()->Key(), "MN1");
    EXPECT_EQ(tv.Nodes("MN2")->FirstSibling()->Key(), "MN1");
    EXPECT_EQ(tv.Nodes("MN1")->LastSibling()->Key(), "MN2");
    // Integer lookup goes by Index, so 3 is the third node added.
    EXPECT_EQ(tv.Nodes(3)->Key(), "MN11");
    EXPECT_EQ(tv.Nodes("MN2")->Index(), 5);
    EXPECT_EQ(tv.Nodes.Count(), 5);
}

TEST(TreeViews, PlaceNewNodesByTheirRelationshipToAnother) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    // Trace from MN11 MN12: P goes before MN12 and N after MN11, then F goes first and L last in
    // that sibling list, giving F MN11 N P MN12 L.
    tv.Nodes.Add("MN12", tvwPrevious, "P", "before books");
    tv.Nodes.Add("MN11", tvwNext, "N", "after toys");
    tv.Nodes.Add("MN12", tvwFirst, "F", "first");
    tv.Nodes.Add("MN11", tvwLast, "L", "last");
    EXPECT_EQ(keysOf(tv.Nodes("MN1")->children()),
              (std::vector<std::string>{"F", "MN11", "N", "P", "MN12", "L"}));
    tv.Nodes.Add("", tvwFirst, "TOP", "top");
    EXPECT_EQ(keysOf(tv.Nodes.roots()), (std::vector<std::string>{"TOP", "MN"}));
}

// Nodes added beside random others and removed anywhere keep the order, neighbours and Index
// that plain lists of their keys, in display order and in the order of adding, give them.
TEST(TreeViews, KeepEachNodesPlaceAndIndexThroughAddsAndRemovesAnywhere) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    tv.Nodes.Clear();
    std::vector<std::string> shown, added;
    std::mt19937 random(3);
    // Only called on non-empty lists: shown is tested for emptiness first, and added is non-empty
    // on the remove branch.
    auto any = [&random](const std::vector<std::string>& keys) {
        return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
    };
    for (int step = 1; step <= 3000; ++step) {
        if (!added.empty() && random() % 4 == 0) {
            const std::string gone = any(added);
            // The checks below need roots() to hold every added key, so each node here is a root
            // and a removal takes only the named one.
            ASSERT_TRUE(tv.Nodes.Remove(gone));
            std::erase(shown, gone);
            std::erase(added, gone);
        } else {
            const std::string key = "K" + std::to_string(step);
            const std::string relative = shown.empty() ? "" : any(shown);
            const int relationship = static_cast<int>(random() % 4);  // first, last, next, previous
            const auto at = std::find(shown.begin(), shown.end(), relative) - shown.begin();
            // For shown K1 K2 K3 and relative K2 (at 1), tvwFirst gives 0, tvwNext 2 and
            // tvwPrevious 1. Any other relationship, tvwLast included, gives 3, the end.
            const auto place = relationship == tvwFirst  ? 0
                               : relationship == tvwNext ? at + 1
                               : relationship == tvwPrevious && !relative.empty()
                                   ? at
                                   : std::ssize(shown);
            ASSERT_NE(tv.Nodes.Add(relative, relationship, key, key), nullptr);
            // The clamp covers tvwNext on an empty tree, where place is 1 but the list has no
            // entries.
            shown.insert(shown.begin() + std::min(place, std::ssize(shown)), key);
            added.push_back(key);
        }
        // The full comparison runs every fiftieth step, sixty times in all.
        if (step % 50 != 0) continue;
        ASSERT_EQ(tv.Nodes.Count(), std::ssize(added));
        ASSERT_EQ(keysOf(tv.Nodes.roots()), shown);
        std::vector<std::string> backwards;
        // Walking Previous from the last root checks the backward links against the same order.
        for (const Node* node = tv.Nodes.roots().back(); node; node = node->Previous())
            backwards.insert(backwards.begin(), node->Key());
        ASSERT_EQ(backwards, shown);
        // Index closes up on removal: with K1 K2 K3 added and K2 removed, K3's Index becomes 2,
        // its place in added.
        for (int i = 1; i <= std::ssize(added); ++i) {
            ASSERT_EQ(tv.Nodes(added[i - 1])->Index(), i);
            ASSERT_EQ(tv.Nodes(i)->Key(), added[i - 1]);
        }
    }
}

TEST(TreeViews, RefuseTakenKeysAndUnknownRelatives) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    // MN1 is taken and MN9 is unknown, so both adds fail. Empty keys clash with nothing, so both
    // keyless nodes are added and the count goes from 5 to 7.
    EXPECT_EQ(tv.Nodes.Add("MN", tvwChild, "MN1", "again"), nullptr);
    EXPECT_EQ(tv.Nodes.Add("MN9", tvwChild, "MN91", "orphan"), nullptr);
    EXPECT_NE(tv.Nodes.Add("MN", tvwChild, "", "no key"), nullptr);
    EXPECT_NE(tv.Nodes.Add("MN", tvwChild, "", "no key either"), nullptr);
    EXPECT_EQ(tv.Nodes.Count(), 7);
}

TEST(TreeViews, RemoveANodeWithEverythingBelowItAndForgetItsSelection) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    tv.setSelectedItem(tv.Nodes("MN12"));
    tv.setDropHighlight(tv.Nodes("MN11"));
    // Shops takes Toys and Books with it, leaving 2 nodes, and clears the selection and drop
    // highlight that sat under it.
    EXPECT_TRUE(tv.Nodes.Remove("MN1"));
    EXPECT_EQ(tv.Nodes.Count(), 2);
    EXPECT_EQ(tv.Nodes("MN12"), nullptr);
    EXPECT_EQ(tv.SelectedItem(), nullptr);
    EXPECT_EQ(tv.DropHighlight(), nullptr);
    EXPECT_FALSE(tv.Nodes.Remove("MN1"));
    tv.Nodes.Clear();
    EXPECT_EQ(tv.Nodes.Count(), 0);
    EXPECT_TRUE(tv.Nodes.roots().empty());
}

TEST(TreeViews, HitTestTheRowsThatExpandedNodesShow) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    struct Case {
        double y;
        const char* key;
    };
    // Collapsed: only the root shows; rows are 16 pixels, 240 twips.
    EXPECT_EQ(tv.HitTest(100, 120)->Key(), "MN");
    EXPECT_EQ(tv.HitTest(100, 300), nullptr);
    tv.Nodes("MN")->setExpanded(true);
    tv.Nodes("MN1")->setExpanded(true);
    // With MN and MN1 open, rows of 240 twips run MN 0–239, MN1 240–479, MN11 480–719, MN12
    // 720–959 and MN2 960–1199, so 1200 hits nothing.
    for (Case c : {Case{0, "MN"}, Case{239, "MN"}, Case{240, "MN1"}, Case{500, "MN11"},
                   Case{800, "MN12"}, Case{1000, "MN2"}}) {
        Node* hit = tv.HitTest(100, c.y);
        ASSERT_NE(hit, nullptr) << c.y;
        EXPECT_EQ(hit->Key(), c.key) << c.y;
    }
    EXPECT_EQ(tv.HitTest(100, 1200), nullptr);
    // x 3000 equals the control's width, so both it and -1 fall outside every row.
    EXPECT_EQ(tv.HitTest(3000, 100), nullptr);
    EXPECT_EQ(tv.HitTest(-1, 100), nullptr);
}

TEST(TreeViews, RaiseExpandOnlyForTheUsersExpanding) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    std::vector<std::string> events;
    tv.Expand = [&](Node& node) { events.push_back("+" + node.Key()); };
    tv.Collapse = [&](Node& node) { events.push_back("-" + node.Key()); };
    // Expanding from code, including EnsureVisible opening MN1 to show MN12, raises no event; only
    // the User calls do.
    tv.Nodes("MN")->setExpanded(true);
    tv.Nodes("MN12")->EnsureVisible();
    EXPECT_TRUE(tv.Nodes("MN1")->Expanded());
    User::expandNode(tv, *tv.Nodes("MN2"));
    User::collapseNode(tv, *tv.Nodes("MN1"));
    EXPECT_EQ(events, (std::vector<std::string>{"+MN2", "-MN1"}));
    EXPECT_FALSE(tv.Nodes("MN1")->Expanded());
}

TEST(TreeViews, SelectTheClickedNodeBeforeNodeClickRuns) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    tv.Nodes("MN")->setExpanded(true);
    std::string selectedInHandler;
    // SelectedItem is read inside the handler, so the click must select before NodeClick runs.
    tv.NodeClick = [&](Node& node) {
        selectedInHandler = tv.SelectedItem()->Key() + "/" + node.FullPath();
    };
    User::clickNode(tv, *tv.Nodes("MN2"));
    EXPECT_EQ(selectedInHandler, "MN2/Favorites\\News");
    EXPECT_TRUE(tv.Nodes("MN2")->Selected());
    std::string rightPressed;
    tv.MouseDown = [&](int button, int, double x, double y) {
        if (button == vbRightButton) rightPressed = tv.HitTest(x, y)->Key();
    };
    // A right click raises MouseDown at a point that HitTest maps to Shops, but it leaves News
    // selected.
    User::clickNode(tv, *tv.Nodes("MN1"), vbRightButton);
    EXPECT_EQ(rightPressed, "MN1");
    EXPECT_EQ(tv.SelectedItem()->Key(), "MN2");
}

TEST(TreeViews, TakeTheEditedLabelUnlessTheHandlerCancels) {
    Harness harness;
    auto& form = app().form<Folders>();
    auto& tv = form.TV;
    tv.setSelectedItem(tv.Nodes("MN2"));
    tv.StartLabelEdit();
    EXPECT_EQ(tv.editingNode(), tv.Nodes("MN2"));
    tv.endLabelEdit("Headlines");
    EXPECT_EQ(tv.Nodes("MN2")->Text(), "Headlines");
    EXPECT_EQ(tv.editingNode(), nullptr);
    tv.StartLabelEdit();
    tv.endLabelEdit("refused");
    EXPECT_EQ(tv.Nodes("MN2")->Text(), "Headlines");
    tv.StartLabelEdit();
    tv.endLabelEdit(std::nullopt);
    EXPECT_EQ(tv.Nodes("MN2")->Text(), "Headlines");
    EXPECT_EQ(form.edits,
              (std::vector<std::optional<std::string>>{"Headlines", "refused", std::nullopt}));
    // No edit is open, so AfterLabelEdit is not called and edits keeps three entries.
    tv.endLabelEdit("no edit open");
    EXPECT_EQ(form.edits.size(), 3u);
}

TEST(TreeViews, StartNoLabelEditWithoutASelectedNodeOrWhenBeforeLabelEditCancels) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    tv.StartLabelEdit();
    EXPECT_EQ(tv.editingNode(), nullptr);
    tv.BeforeLabelEdit = [](int& cancel) { cancel = 1; };
    tv.setSelectedItem(tv.Nodes("MN1"));
    tv.StartLabelEdit();
    EXPECT_EQ(tv.editingNode(), nullptr);
}

TEST(TreeViews, SurviveAnAfterLabelEditThatRebuildsTheTree) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    // The handler clears and rebuilds the tree while MN11 is being edited. The test expects the
    // new root's text to stay untouched and one node to be left.
    tv.AfterLabelEdit = [&](int&, const std::optional<std::string>&) {
        tv.Nodes.Clear();
        tv.Nodes.Add("", tvwLast, "MN", "Favorites");
    };
    tv.setSelectedItem(tv.Nodes("MN11"));
    tv.StartLabelEdit();
    tv.endLabelEdit("Games");
    EXPECT_EQ(tv.Nodes.Count(), 1);
    EXPECT_EQ(tv.Nodes("MN")->Text(), "Favorites");
}

TEST(TreeViews, SortedKeepNodesInOrderOfTheirTexts) {
    Harness harness;
    auto& tv = app().form<Folders>().TV;
    tv.Nodes("MN1")->setSorted(true);
    EXPECT_EQ(keysOf(tv.Nodes("MN1")->children()), (std::vector<std::string>{"MN12", "MN11"}));
    // "animals" sorts before "Books" although lowercase letters follow capitals in ASCII, so the
    // order ignores case.
    tv.Nodes.Add("MN1", tvwChild, "MN13", "animals");
    EXPECT_EQ(keysOf(tv.Nodes("MN1")->children()),
              (std::vector<std::string>{"MN13", "MN12", "MN11"}));
    tv.Nodes("MN13")->setText("Zoo");
    EXPECT_EQ(keysOf(tv.Nodes("MN1")->children()),
              (std::vector<std::string>{"MN12", "MN11", "MN13"}));
}
