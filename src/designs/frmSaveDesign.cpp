/*
 * Runs the save-design dialog. On load it shows its bitmap from the language folder and takes the
 * list path, and the borderless window is dragged by its surface. Save, by the button or by Enter
 * on a name that is not all blanks, stores the Tag's address under the cleaned name. The list is
 * read fresh at save time. An entry with the same name is removed once the user agrees to
 * overwrite, and the new line is appended before the whole file is replaced. Every path except an
 * empty name box closes the dialog.
 */
#include "designs/frmSaveDesign.h"

#include <optional>

#include "designs/DesignList.h"
#include "runtime/Application.h"
#include "runtime/Picture.h"
#include "runtime/WholeFile.h"
#include "shared/ModuleLanguage.h"

namespace quillo {

frmSaveDesign::frmSaveDesign() : Form("frmSaveDesign") {
    setCaption("Save Design");
    setBorderStyle(0);
    setShowInTaskbar(false);
    // The labels are transparent so the dialog picture shows through them.
    for (runtime::Label* button : {&cmdSave, &cmdCancel, &LabelClose})
        button->setBackStyle(0);

    Load = [this] { Form_Load(); };
    MouseDown = [this](int, int, double, double) { Form_MouseDown(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    LabelClose.Click = [this] { LabelClose_Click(); };
    // Closing from the system goes the same way as the close label.
    CloseRequest = [this] { LabelClose_Click(); };
    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
}

void frmSaveDesign::Form_Load() {
    if (auto picture =
            runtime::LoadPicture(application().App().Path + "/" + LangName + "/frmQVXSave.bmp"))
        setPicture(*picture);
    DesignPath = DesignListPath();
}

void frmSaveDesign::Form_MouseDown() {
    application().backend().windows().startSystemMove(*this);
}

void frmSaveDesign::cmdSave_Click() {
    const std::string address = Tag();
    // With no address there is nothing to save, so the dialog closes.
    if (address.empty()) return Unload();
    if (Text1.Text().empty()) return;
    // The box shows the cleaned name, which is the name that is compared and saved.
    Text1.setText(CleanDesignName(Text1.Text()));
    const std::string name = Text1.Text();

    // The list as it stands now: a design saved meanwhile (by another copy of the program) stays,
    // and a list that cannot be read is not written over.
    const std::optional<std::string> current = runtime::ReadFileForChange(DesignPath);
    if (!current) return accessDenied();
    std::string text = *current;
    if (FindSavedDesign(text, name)) {
        const runtime::MsgBoxResult answer = application().backend().dialogs().messageBox(
            "The name [" + name + "] already exists. Do you wish to overwrite it?",
            runtime::MsgBoxButtons::YesNo, runtime::MsgBoxIcon::None, "");
        if (answer != runtime::MsgBoxResult::Yes) return Unload();
    }
    // The list is rewritten whole, so a last line without its line end gets one.
    text = RemoveSavedDesign(text, name);
    if (!runtime::ReplaceFile(DesignPath, text + name + "~" + address + "\r\n"))
        return accessDenied();
    Unload();
}

void frmSaveDesign::accessDenied() {
    application().backend().dialogs().messageBox("Fatal Error!! File access denied!",
                                                 runtime::MsgBoxButtons::OK,
                                                 runtime::MsgBoxIcon::Critical, "");
    Unload();
}

void frmSaveDesign::cmdCancel_Click() {
    Unload();
}

void frmSaveDesign::LabelClose_Click() {
    Unload();
}

void frmSaveDesign::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    const std::string& text = Text1.Text();
    // Enter on an empty or all-space box does nothing, and the key passes on.
    if (text.find_first_not_of(' ') == std::string::npos) return;
    KeyAscii = 0;
    cmdSave_Click();
}

}  // namespace quillo
