// Saving the main window's looks as a skin.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/headless/FileFaults.h"
#include "runtime/headless/FullDisk.h"
#include "shared/ModuleLanguage.h"
#include "skins/SkinFixture.h"

using namespace skintest;
namespace fs = std::filesystem;

namespace {

class SkinSaving : public SkinTest {
  protected:
    // Every message text is set here so that the tests can compare exact strings. The list starts
    // with only Quillo, and Quillo's folder is made so that the skins folder begins with exactly
    // one entry, which later counts rely on.
    SkinSaving() {
        quillo::MsgNoSkinName = "Type a name.";
        quillo::MsgDefaultSkinSave = "Quillo cannot be saved over.";
        quillo::MsgConfirmSave = "Save the skin ";
        quillo::MsgSaveFailed = "The skin could not be saved.";
        writeList("Quillo\x02\r\n");
        fs::create_directories(skinPath("Quillo"));
    }
    // Gives every skinned control of the main window a source file of its own bytes.
    void dressFromSources(const std::string& clipSource = "clip.avi") {
        // Each button's source file is named after the button, so its copy in the skin can be
        // matched by content, for example "bytes of PictureIcon.gif".
        for (const std::string& name : kButtonNames)
            tagWithSource(name, name + ".gif");
        // The bottom-left source name can be chosen because part of it becomes the saved file's
        // name.
        tagWithSource("PictureBottomLeft", clipSource);
        tagWithSource("PictureBottomCenter", "centre.bmp");
        tagWithSource("PictureBottomRight", "right.bmp");
    }
    // Writes a source file whose content names it, then points the control's Tag at its full path.
    // A save copies whatever file the Tag names.
    void tagWithSource(const std::string& control, const std::string& file) {
        harness.writeFile("sources/" + file, "bytes of " + file);
        main().findControl(control)->setTag(harness.path("sources/" + file));
    }
    // With `fails`, the failure message that follows the question is answered as well.
    void save(const std::string& name, const std::string& answer = "YES", bool fails = false) {
        saveAs().TextBoxSkinName.setText(name);
        answerWith(answer);
        // A failing save also shows the failure message, and it needs an answer of its own, or it
        // would be left unanswered.
        if (fails) answerMessages(1);
        skins->ProcessPictureSaveClick(saveAs(), main());
    }
};

}  // namespace

// Blank names and the default name (in any letter case) are refused with a message. The other
// names here are refused silently, without even the question. The box is left holding the trimmed
// text, so " qUILLO " becomes "qUILLO".
TEST_F(SkinSaving, NamesThatCannotBeSavedStopBeforeTheQuestion) {
    struct Case {
        std::string typed, boxAfter, message;
    };
    const Case cases[] = {
        {"", "", "Type a name."},
        {"   ", "", "Type a name."},
        {" qUILLO ", "qUILLO", "Quillo cannot be saved over."},
        {" sea.blue", "sea.blue", ""},
        {"../../etc", "../../etc", ""},
        {"deep/sea", "deep/sea", ""},
        {"deep\\sea", "deep\\sea", ""},
        {"Sea\x02Sky", "Sea\x02Sky", ""},
        {"Tz3Tz3Temp", "Tz3Tz3Temp", ""},
    };
    dressFromSources();
    for (const Case& c : cases) {
        // Cleared for each case, so each expectation sees only the messages of its own click.
        messages.clear();
        saveAs().TextBoxSkinName.setText(c.typed);
        // Only a case expected to show a message gets an answer queued. The rest must show nothing
        // at all.
        if (!c.message.empty()) answerMessages(1);
        skins->ProcessPictureSaveClick(saveAs(), main());
        EXPECT_EQ(saveAs().TextBoxSkinName.Text(), c.boxAfter) << c.typed;
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.message})
            << c.typed;
    }
    // After every case, the skins folder still holds only Quillo's folder. Neither the list nor
    // rn418.ini was touched, and "../../etc" made no folder outside.
    EXPECT_EQ(std::distance(fs::directory_iterator(skinPath("")), fs::directory_iterator()), 1);
    EXPECT_EQ(harness.readFile("skinlib.txt"), "Quillo\x02\r\n");
    EXPECT_FALSE(fs::exists(harness.path("rn418.ini")));
    EXPECT_FALSE(fs::exists(harness.path("etc")));
}

TEST_F(SkinSaving, OnlyAYesSavesAndNoOrClosingTheQuestionSavesNothing) {
    dressFromSources();
    // YES comes last, so the earlier answers are checked while no Sea skin exists yet.
    for (const std::string answer : {"NO", "", "YES"}) {
        messages.clear();
        save(" Sea ", answer);
        // The name in the question is trimmed: " Sea " is asked as "Sea".
        EXPECT_EQ(messages, std::vector<std::string>{"Save the skin Sea?"});
        EXPECT_EQ(fs::exists(skinPath("Sea") + "/Sea.tz3"), answer == "YES") << answer;
    }
}

TEST_F(SkinSaving, ASaveCopiesEveryTaggedFileWritesTheDescriptorAndMakesItTheCurrentSkin) {
    dressFromSources();
    // Read as a signed 32-bit number, 0x8000000F is -2147483648 + 15 = -2147483633, which is how
    // the descriptor's first field shows it.
    main().setBackColor(0x8000000F);
    main().LabelStatusBarMain.setForeColor(255);
    // 0xFF0000 is 16711680, the descriptor's third field, after the 255 set just above.
    main().LabelStatusBarMini.setForeColor(0xFF0000);
    save("sea");

    // The descriptor is one line: three colours, then one field per button in kButtonNames order,
    // then the three bottom pictures. The bottom-left field keeps ".avi" from clip.avi.
    std::string expected = "<-2147483633><255><16711680>";
    for (const std::string& name : kButtonNames)
        expected += "<" + name + ">";
    expected += "<PictureBottomLeft.avi><PictureBottomCenter><PictureBottomRight>\r\n";
    EXPECT_EQ(harness.readFile("skins/sea/sea.tz3"), expected);
    for (const std::string& name : kButtonNames)
        EXPECT_EQ(harness.readFile("skins/sea/" + name), "bytes of " + name + ".gif");
    EXPECT_EQ(harness.readFile("skins/sea/PictureBottomLeft.avi"), "bytes of clip.avi");
    EXPECT_EQ(harness.readFile("skins/sea/PictureBottomCenter"), "bytes of centre.bmp");
    EXPECT_EQ(harness.readFile("skins/sea/PictureBottomRight"), "bytes of right.bmp");
    // The temporary folder is gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(skinPath("tz3tz3temp")));
    // rn418.ini now names the saved skin, so it is the current one.
    EXPECT_EQ(harness.readFile("rn418.ini"), "<sea>\r\n");
    // Both the manager and the save dialog's list show "Sea", capitalised, although "sea" was
    // typed.
    EXPECT_EQ(manager().TextBoxSkinName.Text(), "Sea");
    EXPECT_EQ(listEntries(saveAs().ListSkins), (std::vector<std::string>{"Quillo", "Sea"}));
    // The main window is not dressed anew: its Tags keep naming the sources.
    EXPECT_EQ(main().PictureBottomCenter.Tag(), harness.path("sources/centre.bmp"));

    // Saving again under a name that differs only in case leaves a single Sea entry in
    // skinlib.txt.
    save("Sea");
    EXPECT_EQ(harness.readFile("skinlib.txt"), "Quillo\x02Sea\x02\r\n");
}

TEST_F(SkinSaving, TheBottomLeftFileKeepsTheLastFourCharactersOfItsSourceInsideTheFolder) {
    struct Case {
        std::string source, field;
    };
    // The file is named "PictureBottomLeft" plus at most four trailing characters of the source.
    // "photo.jpeg" gives "jpeg", the three-character "a.b" is kept whole, "x/ab" keeps "ab"
    // without its folder, and "pic<>" keeps "ic" once the angle brackets are dropped.
    const Case cases[] = {{"clip.AVI", "PictureBottomLeft.AVI"},
                          {"photo.jpeg", "PictureBottomLeftjpeg"},
                          {"a.b", "PictureBottomLefta.b"},
                          {"x/ab", "PictureBottomLeftab"},
                          {"pic<>", "PictureBottomLeftic"}};
    for (const Case& c : cases) {
        // The controls are dressed again for each case, so only the bottom-left source changes,
        // and each save overwrites the same Sea skin.
        dressFromSources(c.source);
        save("Sea");
        EXPECT_NE(harness.readFile("skins/Sea/Sea.tz3").find("<" + c.field + ">"),
                  std::string::npos)
            << c.source;
        EXPECT_EQ(harness.readFile("skins/Sea/" + c.field), "bytes of " + c.source) << c.source;
    }
}

TEST_F(SkinSaving, SavingTheSkinInUseOverItselfKeepsItsPicturesAndDropsWhatItNoLongerHas) {
    // Sea is loaded and its pictures are put on the main window, so the Tags point into the very
    // folder that the save replaces.
    writeSkin("Sea", fieldsOf());
    ASSERT_TRUE(skins->LoadTheme(skinPath("Sea") + "/Sea.tz3"));
    skins->UploadPicturesToBrowser(main());
    // Neither a file that the skin does not list nor a leftover in the temporary folder may
    // survive the save.
    harness.writeFile("skins/Sea/notes.txt", "old");
    harness.writeFile("skins/tz3tz3temp/stray.gif", "from a failed save");
    // With an empty Tag, the descriptor still has its PictureMail field, but no PictureMail file
    // is written.
    main().findControl("PictureMail")->setTag("");
    // The picture's bytes must survive although its source lies in the folder being replaced.
    const std::string before = harness.readFile("skins/Sea/PictureIcon");
    save("Sea");

    EXPECT_EQ(harness.readFile("skins/Sea/PictureIcon"), before);
    EXPECT_NE(harness.readFile("skins/Sea/Sea.tz3").find("<PictureMail>"), std::string::npos);
    for (const std::string file : {"notes.txt", "stray.gif", "PictureMail"})
        EXPECT_FALSE(fs::exists(skinPath("Sea") + "/" + file)) << file;
}

TEST_F(SkinSaving, WithoutASkinsFolderNothingIsSaved) {
    // Without a skins folder, the save creates none and changes neither the list nor rn418.ini.
    fs::remove_all(skinPath(""));
    dressFromSources();
    save("Sea");
    EXPECT_FALSE(fs::exists(skinPath("")));
    EXPECT_EQ(harness.readFile("skinlib.txt"), "Quillo\x02\r\n");
    EXPECT_FALSE(fs::exists(harness.path("rn418.ini")));
}

TEST_F(SkinSaving, ASaveThatCannotBeWrittenWholeKeepsTheOldSkinAndWritesNothingElse) {
    // A full disk takes the pictures already, or only the descriptor after them.
    for (std::uint64_t room : {0, 100}) {
        writeSkin("Sea", fieldsOf());
        ASSERT_TRUE(skins->LoadTheme(skinPath("Sea") + "/Sea.tz3"));
        skins->UploadPicturesToBrowser(main());
        // Set to Quillo so that any rewrite by the failing save would show.
        harness.writeFile("rn418.ini", "<Quillo>\r\n");
        const std::string list = harness.readFile("skinlib.txt");
        const std::string descriptor = harness.readFile("skins/Sea/Sea.tz3");
        // A changed colour makes the new descriptor differ from the old one, so a partly written
        // save would be seen.
        main().setBackColor(0x123456);
        messages.clear();
        {
            // The full disk is scoped, so the checks after it read and write freely.
            quillo::headless::FullDisk full(room);
            save("Sea", "YES", true);
        }
        EXPECT_EQ(messages,
                  (std::vector<std::string>{"Save the skin Sea?", "The skin could not be saved."}));
        // The old descriptor and picture are back, gif(13, 7) being what writeSkin wrote.
        EXPECT_EQ(harness.readFile("skins/Sea/Sea.tz3"), descriptor) << room;
        EXPECT_EQ(harness.readFile("skins/Sea/PictureIcon"), gif(13, 7)) << room;
        EXPECT_EQ(harness.readFile("skinlib.txt") + harness.readFile("rn418.ini"),
                  list + "<Quillo>\r\n");
        // Two entries, Quillo and Sea, mean that no temporary folder is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(skinPath("")), {}), 2) << room;
    }
}

TEST_F(SkinSaving, ASkinLeftAsideBySaveThatCouldNotFinishOutlivesTheNextSaveAndIsBackAtStartUp) {
    // The next save either cannot put it back either, or puts it back.
    for (const bool stillFailing : {true, false}) {
        writeSkin("Sea", fieldsOf());
        const std::string descriptor = harness.readFile("skins/Sea/Sea.tz3");
        dressFromSources();
        {
            // Every rename whose target ends in "/Sea" fails, so the first save leaves no Sea
            // folder at all.
            quillo::headless::FileFaults faults;
            // Neither the new skin nor the old one can take the name again.
            faults.failRenames(
                [](const std::string&, const std::string& to) { return to.ends_with("/Sea"); });
            save("Sea");
            EXPECT_FALSE(fs::exists(skinPath("Sea")));
            // With stillFailing, the Sky save also runs while renames fail. Otherwise it runs
            // after the faults are gone and can put Sea back.
            if (stillFailing) save("Sky");
        }
        if (!stillFailing) save("Sky");
        EXPECT_EQ(fs::exists(skinPath("Sea")), !stillFailing);
        // Start-up brings Sea back with its old descriptor in both rounds.
        skins->CallFromBrowserInit(main(), skinPath("Sea") + "/Sea.tz3");
        EXPECT_EQ(harness.readFile("skins/Sea/Sea.tz3"), descriptor);
        EXPECT_TRUE(fs::exists(skinPath("Sky") + "/Sky.tz3"));
        // Quillo, Sea and Sky: the set-aside copy of Sea is not left as an extra folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(skinPath("")), {}), 3) << stillFailing;
        // Removing Sky makes the next round start from the same folders.
        fs::remove_all(skinPath("Sky"));
    }
}

TEST_F(SkinSaving, TwoCopiesSavingAtOnceOnOneProgramFolderEachGetExactlyTheirOwnPictures) {
    // The other copy: a main window of its own, dressed in pictures of its own, and its engine.
    MainWindow& other = app().newForm<MainWindow>();
    quillo::ClassSkins::Surroundings around;
    around.mainWindow = [&other]() -> Form& { return other; };
    // A no-op, since the other window needs no arranging.
    around.ArrangeMainWindow = [](Form&) {};
    quillo::ClassSkins otherSkins(around);
    dressFromSources();
    for (const std::string& name : kButtonNames) {
        harness.writeFile("theirs/" + name, "their " + name);
        other.findControl(name)->setTag(harness.path("theirs/" + name));
    }
    const fs::path skinsFolder = harness.path("skins");
    // The other copy saves whole while this one has gathered that many of its 18 pictures, or
    // all of them and its descriptor.
    for (int gathered : {0, 8, 18}) {
        const std::string mine = "Sea" + std::to_string(gathered);
        const std::string theirs = "Sky" + std::to_string(gathered);
        quillo::headless::FileFaults faults;
        int written = 0;
        faults.beforeOpen([&](const std::string& path) {
            // A file written into a folder of the skins folder is one that a save gathers.
            if (fs::path(path).parent_path().parent_path() != skinsFolder || written++ != gathered)
                return;
            std::string name = theirs;
            otherSkins.SavingTheme(other, name);
        });
        std::string name = mine;
        skins->SavingTheme(main(), name);
        // This proves that the hook fired, so the two saves really overlapped.
        ASSERT_GT(written, gathered);
        for (const std::string& button : kButtonNames) {
            EXPECT_EQ(harness.readFile("skins/" + mine + "/" + button),
                      "bytes of " + button + ".gif");
            EXPECT_EQ(harness.readFile("skins/" + theirs + "/" + button), "their " + button);
        }
    }
    // In each round, Sky is listed before Sea because the other copy finishes its whole save
    // first.
    EXPECT_EQ(harness.readFile("skinlib.txt"),
              "Quillo\x02Sky0\x02Sea0\x02Sky8\x02Sea8\x02Sky18\x02Sea18\x02\r\n");
    // Seven entries: Quillo plus the six saved skins.
    EXPECT_TRUE(harness.backend().unansweredModals.empty());
    // Nothing gathered is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(skinPath("")), {}), 7);
}

TEST_F(SkinSaving, ASaveIsUndoneAndSaysSoUntilItsFolderIsInPlaceAndListedAndHasHappenedAfter) {
    struct Case {
        const char* what;
        std::string name, renameFails, readFails;
        bool saved;
    };
    const Case cases[] = {
        {"a new skin that the list cannot take", "Sky", "/skinlib.txt", "", false},
        {"an unlisted skin that the list cannot take", "Sea", "/skinlib.txt", "", false},
        // Only making it current fails: the old skin stays the one the next start wears.
        {"a skin that rn418.ini cannot name", "Sea", "/rn418.ini", "", true},
        {"a skin whose descriptor cannot be read back", "Sea", "", "/Sea.tz3", true},
    };
    dressFromSources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is reset for each case. Because the list is rewritten without Sea while Sea's
        // folder exists, Sea counts as unlisted.
        writeSkin("Sea", fieldsOf());
        writeList("Quillo\x02\r\n");
        harness.writeFile("rn418.ini", "<Quillo>\r\n");
        messages.clear();
        {
            quillo::headless::FileFaults faults;
            faults.failRenames([&c](const std::string&, const std::string& to) {
                return !c.renameFails.empty() && to.ends_with(c.renameFails);
            });
            faults.failReads([&c](const std::string& path) {
                return !c.readFails.empty() && path.ends_with(c.readFails);
            });
            // Only a failed save shows the failure message, which needs its own answer.
            save(c.name, "YES", !c.saved);
        }
        std::vector<std::string> said{"Save the skin " + c.name + "?"};
        if (!c.saved) said.push_back("The skin could not be saved.");
        EXPECT_EQ(messages, said);
        EXPECT_TRUE(harness.backend().unansweredModals.empty());
        // A save that was undone brings back the old picture. A kept save has copied the new
        // source.
        EXPECT_EQ(harness.readFile("skins/Sea/PictureIcon"),
                  c.saved ? "bytes of PictureIcon.gif" : gif(13, 7));
        EXPECT_EQ(
            harness.readFile("skinlib.txt") + harness.readFile("rn418.ini"),
            (c.saved ? "Quillo\x02Sea\x02\r\n" : "Quillo\x02\r\n") + std::string("<Quillo>\r\n"));
        // Only Quillo and Sea remain, so an undone Sky leaves no folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(skinPath("")), {}), 2);
    }
}
