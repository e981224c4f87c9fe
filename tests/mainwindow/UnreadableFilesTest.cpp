// A file that is there but cannot be read is never written over: what needs it is refused and
// says so, and a start over it runs on the defaults and leaves it as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "designs/frmSaveDesign.h"
#include "mainwindow/Program.h"
#include "runtime/headless/FileFaults.h"
#include "shared/FormMessageBox.h"
#include "shared/ModuleLanguage.h"
#include "skins/FormDesignEdit.h"
#include "skins/FormSaveAs.h"
#include "skins/SkinFiles.h"

using namespace quillo;
using quillo::headless::User;
using quillo::runtime::form;
namespace fs = std::filesystem;

namespace {

// The program in its shipped folder, wearing the skin Sea, with every message it shows kept:
// the skinned box answered by the next word given (else OK), the platform's box by Yes.
struct Family : quillo::testing::Program {
    // Lays out every file that the cases below read: the skin list, the current skin, the address
    // history, the image library with one picture, three designs, and the Sea skin itself.
    Family() {
        harness.layAssets(QUILLO_ASSETS_DIR);
        harness.writeFile("skinlib.txt", "Quillo\x02Sea\x02\r\n");
        harness.writeFile("rn418.ini", "<Sea>\r\n");
        harness.writeFile("combourl.ini", "<www.a.test><www.b.test>\r\n");
        harness.writeFile("imagelib.txt", "<" + harness.path("pictures/one.gif") + ">\r\n");
        harness.writeFile("pictures/one.gif", skintest::gif(12, 7));
        harness.writeFile("pictures/two.gif", skintest::gif(14, 9));
        harness.writeFile("DesignData.inf", "kite~h:/1\r\nboat~h:/2\r\ntree~h:/3\r\n");
        skintest::writeSkin(harness, "Sea", skintest::fieldsOf());
    }
    void answer(std::vector<std::string> words) {
        // Three OK answers are added after the given words, so answer({"YES"}) registers YES, OK,
        // OK, OK and answer({}) registers three OK.
        words.resize(words.size() + 3, "OK");
        for (const std::string& word : words)
            backend().answerModal("FormMessageBox", [this, word](runtime::Form& shown) {
                // The caption is recorded before the click, so it is kept even though the box then
                // closes; the word picks the control, e.g. "LabelYES".
                said.push_back(static_cast<FormMessageBox&>(shown).Label1.Caption());
                User::click(*shown.findControl("Label" + word));
            });
    }
    // Skinned-box captions come first and platform messages after, so the last entry is a platform
    // message whenever one was shown, not necessarily the last one in time.
    std::vector<std::string> allSaid() {
        std::vector<std::string> all = said;
        for (const auto& shown : backend().dialogServices.messages)
            all.push_back(shown.text);
        return all;
    }
    std::vector<std::string> said;
};

void failReadsOf(headless::FileFaults& faults, std::set<std::string> names) {
    // Matches on the file name alone, so a file with that name in any folder fails to read.
    faults.failReads([names](const std::string& path) {
        return names.count(fs::path(path).filename().string()) > 0;
    });
}

}  // namespace

TEST(UnreadableFiles, AChangeThatNeedsAFileThatCannotBeReadChangesNothingAndSaysSo) {
    struct Case {
        std::string file;
        std::vector<std::string> answers;
        std::function<void(Family&)> change;
        std::function<std::string()> message;
    };
    const Case cases[] = {
        {"DesignData.inf",
         {},
         [](Family&) {
             // Saving a design named "swing" from a page address has to read DesignData.inf.
             frmSaveDesign& dialog = form<frmSaveDesign>();
             dialog.setTag("http://www.design.test/a.htm");
             dialog.Text1.setText("swing");
             User::click(dialog.cmdSave);
         },
         [] { return std::string("Fatal Error!! File access denied!"); }},
        {"skinlib.txt",
         {"YES"},
         [](Family&) {
             // Saving the skin as a new one named Sky; the last check of the loop confirms that no
             // skins/Sky folder is left behind.
             form<FormSaveAs>().TextBoxSkinName.setText("Sky");
             User::click(form<FormSaveAs>().Picture1(0));
         },
         [] { return MsgSaveFailed; }},
        {"imagelib.txt",
         {},
         [](Family& family) {
             User::dropFiles(form<FormDesignEdit>().PictureImageBox,
                             {family.harness.path("pictures/two.gif")});
         },
         [] { return MsgLibraryChangeFailed; }},
        {"combourl.ini",
         {},
         [](Family& family) {
             // Typing an address and closing the main window is the change that writes the address
             // history.
             family.typeAddress("http://www.quillo.example/blocked.htm\r");
             family.main().Unload();
         },
         [] { return MsgHistoryNotKept; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Family family;
        family.start();
        // Taken after start and before the fault is installed, so the start itself reads every
        // file normally.
        const std::string before = family.harness.readFile(c.file);
        headless::FileFaults faults;
        failReadsOf(faults, {c.file});
        // Messages shown during start are dropped so that only the change's messages are compared.
        family.said.clear();
        family.answer(c.answers);
        c.change(family);
        EXPECT_EQ(family.harness.readFile(c.file), before);
        const std::vector<std::string> said = family.allSaid();
        // Only the last message is compared; an empty list gives an empty string, which the next
        // check makes sure never matches.
        EXPECT_EQ(said.empty() ? std::string() : said.back(), c.message());
        EXPECT_FALSE(c.message().empty());
        // Checked for every case, so no change may create the Sky folder, not only the skin save.
        EXPECT_FALSE(fs::exists(family.harness.path("skins/Sky")));
    }
}

TEST(UnreadableFiles, AStartOverASkinListOrCurrentSkinThatCannotBeReadKeepsBothFilesAsTheyAre) {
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
        // Installed before start, so the first reads of these files fail.
        failReadsOf(faults, c.unreadable);
        family.answer({});
        form1& main = family.start();
        // This run wears the default skin.
        EXPECT_EQ(main.PictureHome.Tag(), family.harness.path("skins/Quillo/PictureHome"));
        main.Unload();
        // An unreadable rn418.ini alone shows nothing; any case where skinlib.txt fails shows the
        // one message.
        EXPECT_EQ(family.said, c.said);
        // Both files must still hold exactly what Family wrote, whichever of them was unreadable.
        EXPECT_EQ(family.harness.readFile("skinlib.txt"), "Quillo\x02Sea\x02\r\n");
        EXPECT_EQ(family.harness.readFile("rn418.ini"), "<Sea>\r\n");
    }
}
