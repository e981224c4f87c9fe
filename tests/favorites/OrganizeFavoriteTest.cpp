/*
 * Runs the whole program against a Favorites folder on disk and plays the organize dialog as a
 * user would. Each scenario builds folders and .url files, opens the dialog through the bookmark
 * menu with a script that runs when the dialog shows modally, and then checks the dialog's tree
 * and list and the files left on disk. Tree nodes are looked up by keys, with MN for the Favorites
 * root and one more digit for each level below it. Message boxes are answered ahead of time
 * through the backend's dialog services, which also record each message shown. Folder expansions
 * are kept in a static array that outlives the dialog, so each Organize clears it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "favorites/frmAddFavorite.h"
#include "favorites/frmMoveFavorite.h"
#include "favorites/frmOrganizeFavorite.h"
#include "mainwindow/Program.h"

using namespace quillo;
using namespace quillo::testing;
namespace fs = std::filesystem;

namespace {

// The running program with Favorites folders and files, opening the organize dialog afresh
// through the favorites menu and playing a script in it.
struct Organize : Program {
    // Starts the program before creating the folders and files, so the dialogs loaded at start-up
    // have not seen them; each file holds a one-line URL entry naming itself.
    explicit Organize(const std::vector<std::string>& folders,
                      const std::vector<std::string>& files = {}) {
        start();
        frmOrganizeFavorite::ExpandedKeys.fill("");
        for (const std::string& folder : folders)
            fs::create_directories(root() / folder);
        for (const std::string& file : files)
            std::ofstream(root() / file) << "URL=" << file;
    }
    // Every path in the tests is relative to this folder; names("") lists the root itself.
    fs::path root() const { return harness.windowsDir() + "/Favorites"; }
    void open(const std::function<void(frmOrganizeFavorite&)>& script) {
        // Unloading first makes the dialog load afresh and read the folders as they are now.
        runtime::form<frmOrganizeFavorite>().Unload();
        // The script runs inside the dialog's modal loop and must close the dialog, since the
        // check after the menu expects it unloaded.
        backend().answerModal("frmOrganizeFavorite", [script](runtime::Form& form) {
            script(static_cast<frmOrganizeFavorite&>(form));
        });
        // The bookmark picture opens a menu; this answer picks the organize entry, and advance(0)
        // lets the queued steps run before the check.
        backend().answerMenu("Organize Favorites\tAlt+O");
        User::click(main().PictureBookmark);
        advance(0);
        EXPECT_EQ(runtime::app().loadedForm<frmOrganizeFavorite>(), nullptr);
    }
    std::vector<std::string> names(const fs::path& folder) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(root() / folder))
            found.push_back(entry.path().filename().string());
        // Sorted by bytes, so upper-case names come first, as in Other.url and README before
        // chess.url and notes.txt.
        std::sort(found.begin(), found.end());
        return found;
    }
};

// Walks items 1 to Count, the collection being 1-based, and marks selected ones with *.
std::vector<std::string> Listed(const runtime::ListView& list) {
    std::vector<std::string> shown;
    for (int i = 1; i <= list.ListItems.Count(); ++i)
        shown.push_back(list.ListItems(i)->Text() + (list.ListItems(i)->Selected() ? "*" : ""));
    return shown;
}

TEST(OrganizeFavorite, ListsNoFileThatTheProgramWasWritingWhenItsRunEndedOrIsWritingNow) {
    // Two files are named by NewFileName for an ended process and one for the parent process; the
    // dialog must hide these in the root and in Games, while .quillo-4-5.url and Top.url stay
    // listed without their extension.
    Organize program({"Games"}, {NewFileName(EndedProcess(), 1), NewFileName(getppid(), 2),
                                 "Games/" + NewFileName(EndedProcess(), 3), "Games/Chess.url",
                                 ".quillo-4-5.url", "Top.url"});
    program.open([&](frmOrganizeFavorite& dialog) {
        EXPECT_EQ(Listed(dialog.LV), (std::vector<std::string>{".quillo-4-5", "Top"}));
        User::clickNode(dialog.TV, *dialog.TV.Nodes("MN1"));
        EXPECT_EQ(Listed(dialog.LV), std::vector<std::string>{"Chess"});
        User::click(dialog.cmdClose);
    });
}

TEST(OrganizeFavorite, ListsTheClickedFolderAndRenamesAFavoriteOnlyWithinItsFolder) {
    struct Case {
        std::optional<std::string> typed;
        std::vector<std::string> after;
    };
    // Each case renames Chess in Games and gives the files left there: trailing spaces are kept
    // for a favorite, a taken name or one leading out of the folder changes nothing, a change of
    // case alone renames, and nullopt cancels the edit.
    for (const Case& c :
         std::vector<Case>{{"Chess  ", {"Chess  .url", "Other.url", "README", "notes.txt"}},
                           {"Other", {"Chess.url", "Other.url", "README", "notes.txt"}},  // taken
                           {"../Out", {"Chess.url", "Other.url", "README", "notes.txt"}},
                           // A change of letter case alone renames; another favorite's name
                           // in other letters is taken.
                           {"chess", {"Other.url", "README", "chess.url", "notes.txt"}},
                           {"other", {"Chess.url", "Other.url", "README", "notes.txt"}},
                           {std::nullopt, {"Chess.url", "Other.url", "README", "notes.txt"}}}) {
        // A fresh program for each case, so every rename starts from the same files.
        Organize program({"Games"}, {"Games/Chess.url", "Games/notes.txt", "Games/README",
                                     "Games/Other.url", "Top.url"});
        program.open([&](frmOrganizeFavorite& dialog) {
            EXPECT_EQ(Listed(dialog.LV), std::vector<std::string>{"Top"});
            User::clickNode(dialog.TV, *dialog.TV.Nodes("MN1"));
            // Every file is listed without its extension, in order that ignores letter case, and
            // an item's key is its full path.
            EXPECT_EQ(Listed(dialog.LV),
                      (std::vector<std::string>{"Chess", "notes", "Other", "README"}));
            EXPECT_EQ(dialog.LV.ListItems(2)->Key(),
                      program.harness.windowsDir() + "/Favorites/Games/notes.txt");
            User::clickItem(dialog.LV, *dialog.LV.ListItems(1));
            // Focus on the list makes Rename edit the selected favorite rather than the selected
            // folder.
            dialog.LV.SetFocus();
            User::click(dialog.cmdRename);
            ASSERT_EQ(dialog.LV.editingItem(), dialog.LV.ListItems(1));
            dialog.LV.endLabelEdit(c.typed);
            User::click(dialog.cmdClose);
        });
        EXPECT_EQ(program.names("Games"), c.after) << c.typed.value_or("(cancelled)");
    }
}

TEST(OrganizeFavorite, FolderRenameAndDeleteAskAndLeaveTheRootAlone) {
    struct Case {
        std::string typed;
        runtime::MsgBoxResult answer;
        std::vector<std::string> after;
        std::vector<std::string> messages;
    };
    const std::string ask = "Confirm to delete folder?";
    // Each case renames Games and then answers the delete question: a trimmed name is accepted, a
    // taken name or one with a slash shows Error and leaves Games, and only Yes deletes the folder
    // with its subfolder and file.
    for (const Case& c :
         std::vector<Case>{{" Toys ", runtime::MsgBoxResult::No, {"Toys", "Zoo"}, {ask}},
                           {"Zoo", runtime::MsgBoxResult::No, {"Games", "Zoo"}, {"Error", ask}},
                           {"a/b", runtime::MsgBoxResult::Yes, {"Zoo"}, {"Error", ask}}}) {
        Organize program({"Games/Chess", "Zoo"}, {"Games/Chess/x.url"});
        auto& dialogs = program.harness.backend().dialogServices;
        program.open([&](frmOrganizeFavorite& dialog) {
            runtime::TreeView& tree = dialog.TV;
            // On the root node, Rename, Delete and key code 46 must start no edit and show no
            // message.
            User::clickNode(tree, *tree.Nodes("MN"));
            for (runtime::Control* button : {&dialog.cmdRename, &dialog.cmdDelete})
                User::click(*button);
            User::pressKey(tree, 46);
            EXPECT_EQ(tree.editingNode(), nullptr);
            EXPECT_TRUE(dialogs.messages.empty());  // nothing for the root
            User::clickNode(tree, *tree.Nodes("MN1"));
            User::click(dialog.cmdRename);
            ASSERT_EQ(tree.editingNode(), tree.Nodes("MN1"));
            tree.endLabelEdit(c.typed);
            // The two refused cases list Zoo first and so expect the old name Games.
            EXPECT_EQ(tree.Nodes("MN1")->Text(), c.after[0] == "Zoo" ? "Games" : c.after[0]);
            dialogs.messageAnswers.push_back(c.answer);
            User::pressKey(tree, 46);
            // Root, Games, Chess and Zoo make four nodes; deleting Games takes Chess too, leaving
            // two.
            EXPECT_EQ(tree.Nodes.Count(), c.answer == runtime::MsgBoxResult::Yes ? 2 : 4);
            User::click(dialog.cmdClose);
        });
        EXPECT_EQ(program.names(""), c.after);
        std::vector<std::string> shown;
        for (const auto& message : dialogs.messages)
            shown.push_back(message.text);
        EXPECT_EQ(shown, c.messages);
        // The last message is always the delete question, with Yes and No buttons.
        EXPECT_EQ(dialogs.messages.back().buttons, runtime::MsgBoxButtons::YesNo);
        EXPECT_EQ(dialogs.messages.back().icon, runtime::MsgBoxIcon::Question);
    }
}

TEST(OrganizeFavorite, ANameThatWouldShowAsNothingIsRefusedAndTheOldNameStays) {
    for (const bool folder : {false, true})
        for (const std::string typed : {"", "   ", "...", " . . "}) {
            SCOPED_TRACE((folder ? "folder [" : "favorite [") + typed + "]");
            Organize program({"Zoo"}, {"Zoo/Lion.url", "Zoo/Tiger.url"});
            auto& dialogs = program.harness.backend().dialogServices;
            program.open([&](frmOrganizeFavorite& dialog) {
                User::clickNode(dialog.TV, *dialog.TV.Nodes("MN1"));
                if (!folder) {
                    User::clickItem(dialog.LV, *dialog.LV.ListItems(1));
                    dialog.LV.SetFocus();
                }
                User::click(dialog.cmdRename);
                if (folder)
                    dialog.TV.endLabelEdit(typed);
                else
                    dialog.LV.endLabelEdit(typed);
                EXPECT_EQ(dialog.TV.Nodes("MN1")->Text(), "Zoo");
                EXPECT_EQ(Listed(dialog.LV),
                          (std::vector<std::string>{folder ? "Lion" : "Lion*", "Tiger"}));
                User::click(dialog.cmdClose);
            });
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].text, "Error");
            EXPECT_EQ(program.names(""), std::vector<std::string>{"Zoo"});
            EXPECT_EQ(program.names("Zoo"), (std::vector<std::string>{"Lion.url", "Tiger.url"}));
        }
}

TEST(OrganizeFavorite, NamesWithBackslashesAreMovedAndDeletedInsideFavoritesOnly) {
    // Names with backslashes are made as single files and one folder in the root; the canaries
    // outside Favorites must survive.
    Organize program({"Games", "x\\..\\..\\canary"},
                     {"x\\..\\..\\moved.url", "x\\..\\..\\victim.url"});
    // Where the names would lead if "\" separated.
    const fs::path outside = program.harness.windowsDir();
    fs::create_directories(outside / "canary");
    for (const char* canary : {"canary/keep.url", "moved.url", "victim.url"})
        std::ofstream(outside / canary) << "canary";
    runtime::form<frmMoveFavorite>().Unload();  // loaded before the folders were made
    program.backend().answerModal("frmMoveFavorite", [](runtime::Form& shown) {
        auto& move = static_cast<frmMoveFavorite&>(shown);
        User::clickNode(move.TV, *move.TV.Nodes("MN1"));
        User::click(move.cmdOK);
    });
    // Moves the first root favorite into Games, deletes the next one without a question, then
    // deletes the backslash folder, MN2, with Yes.
    program.open([&](frmOrganizeFavorite& dialog) {
        User::clickItem(dialog.LV, *dialog.LV.ListItems(1));
        dialog.LV.SetFocus();
        User::click(dialog.cmdMove);
        User::clickItem(dialog.LV, *dialog.LV.ListItems(1));
        User::click(dialog.cmdDelete);
        User::clickNode(dialog.TV, *dialog.TV.Nodes("MN2"));
        program.backend().dialogServices.messageAnswers.push_back(runtime::MsgBoxResult::Yes);
        User::pressKey(dialog.TV, 46);
        User::click(dialog.cmdClose);
    });
    EXPECT_EQ(program.names(""), std::vector<std::string>{"Games"});
    EXPECT_EQ(program.names("Games"), std::vector<std::string>{"x\\..\\..\\moved.url"});
    // root/../canary is the canary folder outside Favorites, which must still hold its file.
    EXPECT_EQ(program.names("../canary"), std::vector<std::string>{"keep.url"});
    for (const char* canary : {"moved.url", "victim.url"})
        EXPECT_TRUE(fs::exists(outside / canary)) << canary;
}

TEST(OrganizeFavorite, AFolderRenamedInLetterCaseAloneTakesTheNewName) {
    Organize program({"Games/Chess", "Zoo"});
    auto& dialogs = program.harness.backend().dialogServices;
    program.open([&](frmOrganizeFavorite& dialog) {
        runtime::TreeView& tree = dialog.TV;
        // The second pass selects MN1 again, now GAMES, and types the other folder's name in other
        // letters.
        for (const char* typed : {"GAMES", "zoo"}) {
            User::clickNode(tree, *tree.Nodes("MN1"));
            User::click(dialog.cmdRename);
            tree.endLabelEdit(typed);
        }
        EXPECT_EQ(tree.Nodes("MN1")->Text(), "GAMES");
        User::click(dialog.cmdClose);
    });
    EXPECT_EQ(program.names(""), (std::vector<std::string>{"GAMES", "Zoo"}));
    EXPECT_EQ(program.names("GAMES"), std::vector<std::string>{"Chess"});
    // Only "zoo", another folder's name in other letters, was refused.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Error");
}

TEST(OrganizeFavorite, ListsEveryFavoriteAndFolderAlsoThoseWhoseNamesBeginWithADot) {
    // .url lists as an empty name, and both the .Secret folder and its .hidden.url are shown.
    Organize program({".Secret"}, {".url", "a.url", ".Secret/.hidden.url"});
    program.open([&](frmOrganizeFavorite& dialog) {
        EXPECT_EQ(Listed(dialog.LV), (std::vector<std::string>{"", "a"}));
        ASSERT_NE(dialog.TV.Nodes("MN1"), nullptr);
        EXPECT_EQ(dialog.TV.Nodes("MN1")->Text(), ".Secret");
        User::clickNode(dialog.TV, *dialog.TV.Nodes("MN1"));
        EXPECT_EQ(Listed(dialog.LV), std::vector<std::string>{".hidden"});
        User::click(dialog.cmdClose);
    });
}

TEST(OrganizeFavorite, TheDialogsLoadedAtStartUpShowTheFoldersAsTheyAreWhenShown) {
    // Made after start-up, when the dialogs were loaded hidden.
    Organize program({"Made later"}, {"a.url"});
    // All three dialogs were loaded at start-up, before Made later existed.
    ASSERT_NE(runtime::app().loadedForm<frmOrganizeFavorite>(), nullptr);
    ASSERT_NE(runtime::app().loadedForm<frmMoveFavorite>(), nullptr);
    ASSERT_NE(runtime::app().loadedForm<frmAddFavorite>(), nullptr);
    std::vector<std::string> seen;
    // Records the first folder each dialog shows, or (none) when there is none.
    auto firstFolder = [&seen](const runtime::TreeView& tree) {
        const runtime::Node* node = tree.Nodes("MN1");
        seen.push_back(node ? node->Text() : "(none)");
    };
    // The add dialog is only inspected and hidden.
    program.backend().answerModal("frmAddFavorite", [&](runtime::Form& add) {
        firstFolder(static_cast<frmAddFavorite&>(add).TV);
        add.Hide();
    });
    program.backend().answerMenu("Add To Favorites\tAlt+A");
    User::click(program.main().PictureBookmark);
    program.advance(0);

    // Registered before the organize dialog opens, since its Move button shows this dialog from
    // within the organize script; it files a.url into the first folder.
    program.backend().answerModal("frmMoveFavorite", [&](runtime::Form& shown) {
        auto& move = static_cast<frmMoveFavorite&>(shown);
        firstFolder(move.TV);
        if (runtime::Node* folder = move.TV.Nodes("MN1")) User::clickNode(move.TV, *folder);
        User::click(move.cmdOK);
    });
    program.backend().answerModal("frmOrganizeFavorite", [&](runtime::Form& shown) {
        auto& organize = static_cast<frmOrganizeFavorite&>(shown);
        firstFolder(organize.TV);
        EXPECT_EQ(Listed(organize.LV), std::vector<std::string>{"a"});
        User::clickItem(organize.LV, *organize.LV.ListItems(1));
        User::click(organize.cmdMove);
        User::click(organize.cmdClose);
    });
    program.backend().answerMenu("Organize Favorites\tAlt+O");
    User::click(program.main().PictureBookmark);
    program.advance(0);

    // Each dialog showed the folder made after start-up, and the move put a.url into it.
    EXPECT_EQ(seen, (std::vector<std::string>{"Made later", "Made later", "Made later"}));
    EXPECT_EQ(program.names("Made later"), std::vector<std::string>{"a.url"});
}

TEST(OrganizeFavorite, NewNamesItsFolderAndTheTreeReopensWithTheUsersExpansions) {
    Organize program({"A/B/C", "D/E"});
    program.open([&](frmOrganizeFavorite& dialog) {
        runtime::TreeView& tree = dialog.TV;
        // Expands A, B and D, then collapses B again, so A and D stay expanded.
        User::expandNode(tree, *tree.Nodes("MN1"));
        User::expandNode(tree, *tree.Nodes("MN11"));
        User::expandNode(tree, *tree.Nodes("MN2"));
        User::collapseNode(tree, *tree.Nodes("MN11"));
        User::clickNode(tree, *tree.Nodes("MN2"));
        User::click(dialog.cmdNew);
        // New adds a folder under the selected D, after E, as MN22, creates New Folder 1 on disk
        // at once and starts editing its label.
        ASSERT_EQ(tree.editingNode(), tree.Nodes("MN22"));
        EXPECT_TRUE(fs::is_directory(program.root() / "D/New Folder 1"));
        // Leading and trailing spaces are trimmed from a folder name.
        tree.endLabelEdit("  Toys ");
        EXPECT_EQ(tree.Nodes("MN22")->Text(), "Toys");
        User::click(dialog.cmdClose);
    });
    EXPECT_EQ(program.names("D"), (std::vector<std::string>{"E", "Toys"}));
    // Two reopenings: the root and the user's expansions, A and D, come back each time, and B
    // stays collapsed.
    for (int reopen = 0; reopen < 2; ++reopen)
        program.open([&](frmOrganizeFavorite& dialog) {
            std::string expanded;
            for (int i = 1; i <= dialog.TV.Nodes.Count(); ++i)
                if (dialog.TV.Nodes(i)->Expanded()) expanded += dialog.TV.Nodes(i)->Key() + " ";
            EXPECT_EQ(expanded, "MN MN1 MN2 ");
            User::click(dialog.cmdClose);
        });
    // Counts the slots of the shared ExpandedKeys still empty after the reopenings, so a change in
    // how many keys are stored shows here.
    EXPECT_EQ(std::count(frmOrganizeFavorite::ExpandedKeys.begin(),
                         frmOrganizeFavorite::ExpandedKeys.end(), std::string()),
              498);
}

TEST(OrganizeFavorite, ListSelectionFocusButtonsAndDeleteWithoutQuestion) {
    Organize program({}, {"a.url", "b.url", "c.url", "d.url"});
    auto& dialogs = program.harness.backend().dialogServices;
    program.open([&](frmOrganizeFavorite& dialog) {
        runtime::ListView& list = dialog.LV;
        // Answers the menu request that comes with the next right-click with 0.
        program.backend().answerMenu([](const runtime::MenuRequest&) { return 0L; });
        User::clickItem(list, *list.ListItems(1));
        list.SetFocus();
        // While the list has focus, New is disabled and LastFocus names the list.
        EXPECT_FALSE(dialog.cmdNew.Enabled());
        EXPECT_EQ(dialog.LastFocus, "List View");
        // A right-click selects b alone and drops a.
        User::clickItem(list, *list.ListItems(2), 0, runtime::vbRightButton);
        EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "b*", "c", "d"}));
        User::clickItem(list, *list.ListItems(3), 2);  // Ctrl adds c
        program.backend().answerMenu([](const runtime::MenuRequest&) { return 0L; });
        // After the Ctrl click, a right-click on d keeps b and c and adds d.
        User::clickItem(list, *list.ListItems(4), 0, runtime::vbRightButton);
        EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "b*", "c*", "d*"}));
        // The right-clicks leave no item drop-highlighted.
        EXPECT_EQ(list.DropHighlight(), nullptr);
        // Deletes the three selected favorites with no question, so no message is recorded.
        User::click(dialog.cmdDelete);
        EXPECT_EQ(Listed(list), std::vector<std::string>{"a"});
        dialog.TV.SetFocus();
        // Focus on the tree enables New again and LastFocus names the tree.
        EXPECT_TRUE(dialog.cmdNew.Enabled());
        EXPECT_EQ(dialog.LastFocus, "Tree View");
        User::click(dialog.cmdClose);
    });
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(program.names(""), std::vector<std::string>{"a.url"});
}

}  // namespace
