// The files the program keeps its lists and settings in: each change is made on what the file
// holds at that moment, and what needs a file that is there but cannot be read changes none.
#include <gtest/gtest.h>

#include <filesystem>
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
// listed, and every message it shows kept: the skinned box answered by Yes when the change asks,
// else OK, the platform's box by Yes.
struct Family : quillo::testing::Program {
    Family() {
        harness.layAssets(QUILLO_ASSETS_DIR);
        harness.writeFile("skinlib.txt", "Quillo\x02Sea\x02\r\n");
        harness.writeFile("rn418.ini", "<Sea>\r\n");
        harness.writeFile("homepage.ini", "www.home.test\r\n");
        harness.writeFile("combourl.ini", "<www.a.test><www.b.test>\r\n");
        harness.writeFile("imagelib.txt", "<" + harness.path("pictures/one.gif") + ">\r\n");
        for (const char* picture : {"one", "two"})
            harness.writeFile("pictures/" + std::string(picture) + ".gif", skintest::gif(12, 7));
        harness.writeFile("DesignData.inf", "kite~h:/1\r\nboat~h:/2\r\ntree~h:/3\r\n");
        skintest::writeSkin(harness, "Sea", skintest::fieldsOf());
        skintest::writeSkin(harness, "Reef", skintest::fieldsOf());
    }
    void answer(bool asks) {
        for (const char* word : {asks ? "YES" : "OK", "OK", "OK"})
            backend().answerModal("FormMessageBox", [this, word](runtime::Form& shown) {
                said.push_back(static_cast<FormMessageBox&>(shown).Label1.Caption());
                User::click(*shown.findControl("Label" + std::string(word)));
            });
    }
    // What the program keeps on disk: its lists and settings, and the names of its skin folders.
    std::string kept() {
        std::set<std::string> skins;
        for (const auto& entry : fs::directory_iterator(harness.path("skins")))
            skins.insert(entry.path().filename().string());
        std::string all;
        for (const char* file : {"skinlib.txt", "rn418.ini", "homepage.ini", "combourl.ini",
                                 "imagelib.txt", "DesignData.inf"})
            all += harness.readFile(file) + "|";
        for (const std::string& skin : skins)
            all += skin + "|";
        return all;
    }
    std::vector<std::string> said;
};

using Change = void (*)(Family&);

// The user's changes, each through the window that makes it.
void saveDesign(Family&) {
    form<frmSaveDesign>().setTag("h:/5");
    form<frmSaveDesign>().Text1.setText("swing");
    User::click(form<frmSaveDesign>().cmdSave);
}

void saveSkin(Family&) {
    form<FormSaveAs>().TextBoxSkinName.setText("Sky");
    User::click(form<FormSaveAs>().Picture1(0));
}

// A button of the skin manager, with its skin chosen first when one is named.
void manageSkin(int button, int chosen = -1, const std::string& newName = "") {
    FormLoading& manager = form<FormLoading>();
    if (chosen >= 0) User::clickEntry(manager.ListSkins, chosen);
    if (!newName.empty()) manager.TextBoxSkinName.setText(newName);
    User::click(manager.Picture1(button));
}

void addPicture(Family& family) {
    User::dropFiles(form<FormDesignEdit>().PictureImageBox,
                    {family.harness.path("pictures/two.gif")});
}

void visitAndClose(Family& family) {
    family.typeAddress("http://www.quillo.example/blocked.htm\r");
    family.main().Unload();
}

// A start runs on the defaults and leaves the file as it is.
void startAndEnd(Family& family) {
    family.start().Unload();
}

}  // namespace

TEST(SharedFiles, WhatNeedsAFileThatCannotBeReadChangesNothingAndSaysSo) {
    static const std::string accessDenied = "Fatal Error!! File access denied!";
    struct Case {
        const char* change;
        std::string file;
        bool asks;
        Change make;
        const std::string* message;  // nullptr: nothing is said
    };
    const Case cases[] = {
        {"a design saved", "DesignData.inf", false, saveDesign, &accessDenied},
        {"a skin saved", "skinlib.txt", true, saveSkin, &MsgSaveFailed},
        {"a skin imported", "skinlib.txt", false,
         [](Family& family) {
             family.backend().dialogServices.fileAnswers.push_back(
                 family.harness.path("skins/Reef/Reef.tz3"));
             manageSkin(2);
         },
         &MsgSkinListFailed},
        {"a skin taken off", "skinlib.txt", false, [](Family&) { manageSkin(3, 1); },
         &MsgRemoveFailed},
        {"a skin renamed", "skinlib.txt", true, [](Family&) { manageSkin(4, 1, "Ocean"); },
         &MsgRenameFailed},
        {"a skin chosen", "rn418.ini", false, [](Family&) { manageSkin(0, 0); },
         &MsgSkinChangeFailed},
        {"a picture added", "imagelib.txt", false, addPicture, &MsgLibraryChangeFailed},
        {"a picture taken off", "imagelib.txt", false,
         [](Family&) { User::click(form<FormDesignEdit>().Picture1(5)); }, &MsgLibraryChangeFailed},
        {"an address visited", "combourl.ini", false, visitAndClose, &MsgHistoryNotKept},
        {"a home page typed", "homepage.ini", false,
         [](Family&) {
             form<FormChangeHomepage>().Text1.setText("www.new.test");
             User::click(form<FormChangeHomepage>().Label1);
         },
         &MsgHomePageNotKept},
        {"a start", "skinlib.txt", false, startAndEnd, &MsgSkinLoadFailed},
        {"a start", "rn418.ini", false, startAndEnd, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change + (" over " + c.file));
        Family family;
        const std::string worn = c.make == startAndEnd ? "" : family.start().PictureHome.Tag();
        const std::string before = family.kept();
        headless::FileFaults faults;
        faults.failReads([&c](const std::string& path) { return path.ends_with("/" + c.file); });
        family.said.clear();
        family.answer(c.asks);
        c.make(family);
        EXPECT_EQ(family.kept(), before);
        EXPECT_TRUE(!runtime::app().loadedForm<form1>() || family.main().PictureHome.Tag() == worn);
        std::vector<std::string> said = family.said;
        for (const auto& shown : family.backend().dialogServices.messages)
            said.push_back(shown.text);
        ASSERT_TRUE(!c.message || !c.message->empty());
        EXPECT_EQ(said.empty() ? "" : said.back(), c.message ? *c.message : "");
    }
}

TEST(SharedFiles, EveryListIsChangedOnWhatItHoldsAtThatMoment) {
    struct Case {
        std::string file, meanwhile;  // as another copy of the program left it
        Change make;
        std::string after;
    };
    const Case cases[] = {
        {"skinlib.txt", "Quillo\x02Reef\x02\r\n", saveSkin, "Quillo\x02Reef\x02Sky\x02\r\n"},
        {"DesignData.inf", "rope~h:/4\r\n", saveDesign, "rope~h:/4\r\nswing~h:/5\r\n"},
        {"imagelib.txt", "<three.gif>\r\n", addPicture, "<three.gif>\r\n<two.gif>\r\n"},
        {"combourl.ini", "<www.c.test>\r\n", visitAndClose,
         "<www.c.test><www.a.test><www.b.test><www.quillo.example/blocked.htm>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Family family;
        family.start();
        family.harness.writeFile(c.file, c.meanwhile);
        family.answer(c.make == saveSkin);
        c.make(family);
        std::string after = family.harness.readFile(c.file);
        // The picture library holds full paths.
        const std::string pictures = family.harness.path("pictures/");
        for (std::size_t at; (at = after.find(pictures)) != std::string::npos;)
            after.erase(at, pictures.size());
        EXPECT_EQ(after, c.after);
    }
}
