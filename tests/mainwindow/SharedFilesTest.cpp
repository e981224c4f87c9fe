// The files the program keeps its lists and settings in: each change is made on what the file
// holds at that moment, and a file that is there but cannot be read is never written over, so
// what needs it is refused and says so, and a start over it runs on the defaults and leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "designs/frmSaveDesign.h"
#include "mainwindow/FormChangeHomepage.h"
#include "mainwindow/Program.h"
#include "runtime/headless/FileFaults.h"
#include "shared/FormMessageBox.h"
#include "shared/ModuleLanguage.h"
#include "skins/FormDesignEdit.h"
#include "skins/FormLoading.h"
#include "skins/FormSaveAs.h"
#include "skins/SkinFiles.h"

using namespace quillo;
using quillo::headless::User;
using quillo::runtime::form;
namespace fs = std::filesystem;

namespace {

// The program in its shipped folder, wearing the skin Sea, with a skin Reef on disk that is not
// listed, and every message it shows kept: the skinned box answered by the next word given (else
// OK), the platform's box by Yes.
struct Family : quillo::testing::Program {
    Family() {
        harness.layAssets(QUILLO_ASSETS_DIR);
        harness.writeFile("skinlib.txt", "Quillo\x02Sea\x02\r\n");
        harness.writeFile("rn418.ini", "<Sea>\r\n");
        harness.writeFile("homepage.ini", "www.home.test\r\n");
        harness.writeFile("combourl.ini", "<www.a.test><www.b.test>\r\n");
        harness.writeFile("imagelib.txt", "<" + harness.path("pictures/one.gif") + ">\r\n");
        for (const char* picture : {"one", "two", "three"})
            harness.writeFile("pictures/" + std::string(picture) + ".gif", skintest::gif(12, 7));
        harness.writeFile("DesignData.inf", "kite~h:/1\r\nboat~h:/2\r\ntree~h:/3\r\n");
        skintest::writeSkin(harness, "Sea", skintest::fieldsOf());
        skintest::writeSkin(harness, "Reef", skintest::fieldsOf());
    }
    void answer(std::vector<std::string> words) {
        words.resize(words.size() + 3, "OK");
        for (const std::string& word : words)
            backend().answerModal("FormMessageBox", [this, word](runtime::Form& shown) {
                said.push_back(static_cast<FormMessageBox&>(shown).Label1.Caption());
                User::click(*shown.findControl("Label" + word));
            });
    }
    std::vector<std::string> allSaid() {
        std::vector<std::string> all = said;
        for (const auto& shown : backend().dialogServices.messages)
            all.push_back(shown.text);
        return all;
    }
    std::set<std::string> skinFolders() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(harness.path("skins")))
            names.insert(entry.path().filename().string());
        return names;
    }
    std::vector<std::string> said;
};

void failReadsOf(headless::FileFaults& faults, std::set<std::string> names) {
    faults.failReads([names](const std::string& path) {
        return names.count(fs::path(path).filename().string()) > 0;
    });
}

// The user's changes, each through the window that makes it.
void saveDesign(const std::string& name) {
    frmSaveDesign& dialog = form<frmSaveDesign>();
    dialog.setTag("http://www.design.test/a.htm");
    dialog.Text1.setText(name);
    User::click(dialog.cmdSave);
}

void saveSkin(const std::string& name) {
    form<FormSaveAs>().TextBoxSkinName.setText(name);
    User::click(form<FormSaveAs>().Picture1(0));
}

// A button of the skin manager, with its skin chosen first when one is named.
void manageSkin(int button, int chosen = -1, const std::string& newName = "") {
    FormLoading& manager = form<FormLoading>();
    if (chosen >= 0) User::clickEntry(manager.ListSkins, chosen);
    if (!newName.empty()) manager.TextBoxSkinName.setText(newName);
    User::click(manager.Picture1(button));
}

void addPicture(Family& family, const std::string& picture) {
    User::dropFiles(form<FormDesignEdit>().PictureImageBox,
                    {family.harness.path("pictures/" + picture)});
}

void visitAndClose(Family& family) {
    family.typeAddress("http://www.quillo.example/blocked.htm\r");
    family.main().Unload();
}

}  // namespace

TEST(SharedFiles, AChangeThatNeedsAFileThatCannotBeReadChangesNothingAndSaysSo) {
    struct Case {
        const char* change;
        std::string file;
        std::vector<std::string> answers;
        std::function<void(Family&)> make;
        std::function<std::string()> message;
    };
    const Case cases[] = {
        {"a design saved",
         "DesignData.inf",
         {},
         [](Family&) { saveDesign("swing"); },
         [] { return std::string("Fatal Error!! File access denied!"); }},
        {"a skin saved",
         "skinlib.txt",
         {"YES"},
         [](Family&) { saveSkin("Sky"); },
         [] { return MsgSaveFailed; }},
        {"a skin imported",
         "skinlib.txt",
         {},
         [](Family& family) {
             family.backend().dialogServices.fileAnswers.push_back(
                 family.harness.path("skins/Reef/Reef.tz3"));
             manageSkin(2);
         },
         [] { return MsgSkinListFailed; }},
        {"a skin taken off the list",
         "skinlib.txt",
         {},
         [](Family&) { manageSkin(3, 1); },
         [] { return MsgRemoveFailed; }},
        {"a skin renamed",
         "skinlib.txt",
         {"YES"},
         [](Family&) { manageSkin(4, 1, "Ocean"); },
         [] { return MsgRenameFailed; }},
        {"a skin chosen",
         "rn418.ini",
         {},
         [](Family&) { manageSkin(0, 0); },
         [] { return MsgSkinChangeFailed; }},
        {"a picture added",
         "imagelib.txt",
         {},
         [](Family& f) { addPicture(f, "two.gif"); },
         [] { return MsgLibraryChangeFailed; }},
        {"a picture taken off",
         "imagelib.txt",
         {},
         [](Family&) { User::click(form<FormDesignEdit>().Picture1(5)); },
         [] { return MsgLibraryChangeFailed; }},
        {"an address visited", "combourl.ini", {}, visitAndClose, [] { return MsgHistoryNotKept; }},
        {"a home page typed",
         "homepage.ini",
         {},
         [](Family&) {
             form<FormChangeHomepage>().Text1.setText("www.new.test");
             User::click(form<FormChangeHomepage>().Label1);
         },
         [] { return MsgHomePageNotKept; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Family family;
        const form1& main = family.start();
        const std::string before = family.harness.readFile(c.file);
        const std::set<std::string> skins = family.skinFolders();
        const std::string worn = main.PictureHome.Tag();
        headless::FileFaults faults;
        failReadsOf(faults, {c.file});
        family.said.clear();
        family.answer(c.answers);
        c.make(family);
        EXPECT_EQ(family.harness.readFile(c.file), before);
        EXPECT_EQ(family.skinFolders(), skins);
        if (family.harness.application().loadedForm<form1>()) {
            EXPECT_EQ(main.PictureHome.Tag(), worn);
        }
        const std::vector<std::string> said = family.allSaid();
        EXPECT_EQ(said.empty() ? std::string() : said.back(), c.message());
        EXPECT_FALSE(c.message().empty());
    }
}

TEST(SharedFiles, EveryListIsChangedOnWhatItHoldsAtThatMoment) {
    struct Case {
        std::string file, addedMeanwhile;
        std::vector<std::string> answers;
        std::function<void(Family&)> make;
        std::string after;
    };
    const std::string picture = "pictures/";
    const Case cases[] = {
        {"skinlib.txt",
         "Reef\x02",
         {"YES"},
         [](Family&) { saveSkin("Sky"); },
         "Quillo\x02Sea\x02Reef\x02Sky\x02\r\n"},
        {"DesignData.inf",
         "swing~h:/4\r\n",
         {},
         [](Family&) { saveDesign("rope"); },
         "kite~h:/1\r\nboat~h:/2\r\ntree~h:/3\r\nswing~h:/4\r\n"
         "rope~http://www.design.test/a.htm\r\n"},
        {"imagelib.txt",
         "<two.gif>\r\n",
         {},
         [](Family& f) { addPicture(f, "three.gif"); },
         "<one.gif>\r\n<two.gif>\r\n<three.gif>\r\n"},
        {"combourl.ini",
         "<www.c.test>",
         {},
         visitAndClose,
         "<www.a.test><www.b.test><www.c.test><www.quillo.example/blocked.htm>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Family family;
        family.start();
        // Another copy of the program changes the file meanwhile.
        std::string text = family.harness.readFile(c.file);
        text.insert(text.ends_with("\r\n") && !c.addedMeanwhile.ends_with("\r\n") ? text.size() - 2
                                                                                  : text.size(),
                    c.addedMeanwhile);
        family.harness.writeFile(c.file, text);
        family.answer(c.answers);
        c.make(family);
        std::string after = family.harness.readFile(c.file);
        // The picture library holds full paths.
        for (std::size_t at; (at = after.find(family.harness.path(picture))) != std::string::npos;)
            after.erase(at, family.harness.path(picture).size());
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(family.said, c.answers.empty()
                                   ? std::vector<std::string>{}
                                   : std::vector<std::string>{"Save your skin as Sky?"});
    }
}

TEST(SharedFiles, AStartOverASkinListOrCurrentSkinThatCannotBeReadKeepsBothFilesAsTheyAre) {
    struct Case {
        std::set<std::string> unreadable;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {{"skinlib.txt"},
         {"Oops! That skin could not be opened, so Quillo is wearing its own skin "
          "again."}},
        {{"rn418.ini"}, {}},
        {{"skinlib.txt", "rn418.ini"},
         {"Oops! That skin could not be opened, so Quillo is "
          "wearing its own skin again."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.unreadable.begin() + (c.unreadable.size() > 1 ? " and more" : ""));
        Family family;
        headless::FileFaults faults;
        failReadsOf(faults, c.unreadable);
        family.answer({});
        form1& main = family.start();
        // This run wears the default skin.
        EXPECT_EQ(main.PictureHome.Tag(), family.harness.path("skins/Quillo/PictureHome"));
        main.Unload();
        EXPECT_EQ(family.said, c.said);
        EXPECT_EQ(family.harness.readFile("skinlib.txt"), "Quillo\x02Sea\x02\r\n");
        EXPECT_EQ(family.harness.readFile("rn418.ini"), "<Sea>\r\n");
    }
}
