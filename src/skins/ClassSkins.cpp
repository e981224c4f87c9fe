#include "skins/ClassSkins.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "runtime/Application.h"
#include "runtime/CommonDialog.h"
#include "runtime/Form.h"
#include "runtime/ListBox.h"
#include "runtime/PathResolver.h"
#include "runtime/TextBox.h"
#include "runtime/WholeFile.h"
#include "shared/MessageBox.h"
#include "shared/ModuleFucns.h"
#include "shared/ModuleLanguage.h"
#include "skins/FormDesignEdit.h"
#include "skins/FormGauge.h"
#include "skins/FormLoading.h"
#include "skins/FormSaveAs.h"
#include "skins/SkinAside.h"
#include "skins/SkinNames.h"
#include "skins/SkinStoreLock.h"

namespace quillo {

using namespace runtime;

namespace {

constexpr int kDescriptorFields = 21;
const std::string kDefaultSkin = "Quillo";

std::string lowerCase(const std::string& text) {
    return LowerAscii(text);
}

template <class T>
T* controlOf(Form& form, const std::string& name) {
    return dynamic_cast<T*>(form.findControl(name));
}

void setNameBox(Form& form, const std::string& name) {
    if (auto* box = controlOf<TextBox>(form, "TextBoxSkinName")) box->setText(name);
}

}  // namespace

ClassSkins::ClassSkins(Surroundings surroundings) : around_(std::move(surroundings)) {}

std::string ClassSkins::programFolder() const {
    return app().App().Path;
}

std::string ClassSkins::skinListPath() const {
    return programFolder() + "/skinlib.txt";
}

FormGauge* ClassSkins::gauge() const {
    if (!Gauge || gaugeAlive_.expired() || !Gauge->loaded()) return nullptr;
    return Gauge;
}

void ClassSkins::showMessage(const std::string& text) {
    if (auto* box = controlOf<MessageBox>(around_.mainWindow(), "MessageBox1")) box->show(text);
}

void ClassSkins::putSkinAsideBack() {
    SkinStoreLock store(programFolder());
    if (store.held()) SkinAside(programFolder() + "/skins/").putBack();
}

void ClassSkins::CallFromBrowserInit(Form& form1, const std::string& ThemeName) {
    putSkinAsideBack();
    const bool listThere = CheckFileExists(skinListPath());
    // A list that is there but cannot be read: this run wears the default skin, and the list and
    // the current skin stay as they are for the next.
    const bool listUnreadable = listThere && !ReadFileForChange(skinListPath());
    if (listThere && !listUnreadable && LoadTheme(ThemeName)) {
        UploadPicturesToBrowser(form1);
        return;
    }
    showMessage(MsgSkinLoadFailed);
    if (!listUnreadable) {
        std::string current = "<" + kDefaultSkin + ">";
        FileIO("Write", programFolder() + "/rn418.ini", current);
    }
    // The default skin lists itself when the list is gone, rather than failing as well.
    if (LoadTheme(programFolder() + "/skins/" + kDefaultSkin + "/" + kDefaultSkin + ".tz3"))
        UploadPicturesToBrowser(form1);
}

void ClassSkins::Init(Form& SourceForm) {
    if (FormGauge* previous = gauge()) previous->Unload();
    Gauge = &app().newForm<FormGauge>();
    gaugeAlive_ = Gauge->lifetime();

    // A list that cannot be read shows no skin.
    SkinLibText.clear();
    FileIO("GetBinary", skinListPath(), SkinLibText);
    SkinLibText = WithoutLineBreaks(SkinLibText);
    SkinNames = SkinListEntries(SkinLibText);

    Form& saveAs = runtime::form<FormSaveAs>();
    auto* own = controlOf<ListBox>(SourceForm, "ListSkins");
    auto* saveAsList = &SourceForm == &saveAs ? nullptr : controlOf<ListBox>(saveAs, "ListSkins");
    for (ListBox* list : {own, saveAsList})
        if (list) list->Clear();
    for (std::string entry : SkinNames) {
        if (entry.empty()) continue;
        CapitalizeFirst(entry);
        for (ListBox* list : {own, saveAsList})
            if (list) list->AddItem(entry);
    }
    SourceForm.Refresh();
}

void ClassSkins::ProcessListClick(Form& SourceForm) {
    auto* list = controlOf<ListBox>(SourceForm, "ListSkins");
    if (!list) return;
    ListSelection = list->ListIndex();
    if (ListSelection < 0 || ListSelection >= list->ListCount()) return;
    setNameBox(SourceForm, list->List(ListSelection));
}

bool ClassSkins::writeSkinList() {
    return FileIO("Write", skinListPath(), SkinLibText);
}

bool ClassSkins::listSkin(std::string& name) {
    SkinStoreLock store(programFolder());
    if (!store.held()) return false;
    // The list on disk decides: another engine, or another copy of the program, may have changed
    // it meanwhile, and one that cannot be read must not be written over.
    const std::optional<std::string> list = ReadFileForChange(skinListPath());
    if (!list) return false;
    SkinLibText = *list;
    if (SkinListed(SkinLibText, name)) return true;
    CapitalizeFirst(name);
    SkinLibText = WithoutLineBreaks(SkinLibText + name + kSkinEntryEnd);
    return writeSkinList();
}

bool ClassSkins::LoadTheme(std::string Filename) {
    listed_ = false;
    if (!FileIO("GetBinary", Filename, ThemeText)) return false;
    ThemeFields = ExtractAll("<", ">", "Insensitive", "Exclusive", "Closest", ThemeText);
    // 21 fields and the empty tail that ExtractAll adds.
    if (ThemeFields.size() != kDescriptorFields + 1) {
        showMessage(MsgBadThemeFile);
        return false;
    }
    std::string name = GetFileTitle(Filename);
    if (!IsSafeSkinName(name)) return false;
    listed_ = listSkin(name);
    // Writing the name boxes loads these windows, hidden, when they are not loaded yet.
    runtime::form<FormLoading>().TextBoxSkinName.setText(name);
    runtime::form<FormSaveAs>().TextBoxSkinName.setText(name);
    runtime::form<FormDesignEdit>().TextBoxSkinName.setText(name);
    Init(runtime::form<FormLoading>());
    return true;
}

void ClassSkins::ProcessPictureLoad_Click(Form& FormLoading) {
    auto* dialog = controlOf<CommonDialog>(FormLoading, "CommonDialog1");
    if (!dialog) return;
    putSkinAsideBack();
    dialog->setInitDir(programFolder() + "/skins/");
    dialog->setFileName("*.tz3");
    dialog->ShowOpen();
    ImportFileName = dialog->FileName();
    if (ImportFileName.empty()) return;
    if (!LoadTheme(ImportFileName)) return;
    if (!listed_) {
        showMessage(MsgSkinListFailed);
        return;
    }

    const std::string title = GetFileTitle(ImportFileName);
    // The default skin's descriptor is never replaced, and a descriptor chosen inside its own
    // skin folder is already where the copy would go.
    if (lowerCase(title) == lowerCase(kDefaultSkin)) return;
    const std::string target = programFolder() + "/skins/" + title + "/" + title + ".tz3";
    std::error_code error;
    if (std::filesystem::equivalent(ResolvePath(ImportFileName), ResolvePath(target), error))
        return;
    FileIO("Write", target, ThemeText);
}

void ClassSkins::ProcessPictureUploadClick(Form& FormLoading, Form& form1) {
    auto* box = controlOf<TextBox>(FormLoading, "TextBoxSkinName");
    if (!box) return;
    const std::string name = box->Text();
    if (!IsSafeSkinName(name)) return;
    putSkinAsideBack();
    if (!LoadTheme(programFolder() + "/skins/" + name + "/" + name + ".tz3")) return;
    std::string current = "<" + name + ">";
    // A skin that cannot be made current is not worn either, so the next start shows what
    // this one did.
    if (!FileIO("Write", programFolder() + "/RN418.ini", current)) {
        showMessage(MsgSkinChangeFailed);
        return;
    }
    FormLoading.Refresh();
    UploadPicturesToBrowser(form1);
}

}  // namespace quillo
