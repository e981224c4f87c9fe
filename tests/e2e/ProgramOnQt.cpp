/*
 * Runs the whole program on the Qt backend inside a temporary program folder for end-to-end tests,
 * and answers its popup menus from a queue. The constructor makes the folder and copies the
 * shipped assets into it. start then builds the application on that folder with a command line and
 * waits for the main form's first page. browse and readFile act on the running program, so start
 * must come first. The destructor drops the application, lets its pending events run and deletes
 * the folder.
 */
#include "ProgramOnQt.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "E2E.h"
#include "Pointer.h"
#include "mainwindow/FormSplashScreen.h"
#include "runtime/headless/User.h"

namespace quillo::e2e {

namespace fs = std::filesystem;

// Every request is recorded before it is answered. Each call takes the next queued caption, which
// FindMenuEntry turns into the value of the matching entry; with no caption queued the call
// returns 0.
long RecordingQtBackend::showPopupMenu(const runtime::MenuRequest& request) {
    menusShown.push_back(request);
    if (menuAnswers.empty()) return 0;
    std::string caption = std::move(menuAnswers.front());
    menuAnswers.pop_front();
    return headless::FindMenuEntry(request.entries, caption);
}

// mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern string
// becomes the folder's path. When it fails it returns null and the constructor throws.
ProgramOnQt::ProgramOnQt() {
    ::e2e::ensureQt();  // the maker's site, before the first page is made
    std::string pattern = (fs::temp_directory_path() / "quillo-road-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    fs::create_directories(folder_ + "/windows/Favorites");
    // The program folder's shipped content: the language pack and the default skin.
    fs::copy(QUILLO_ASSETS_DIR, folder_, fs::copy_options::recursive);
}

// The application goes first, and Settle runs the deferred deletions its forms leave, before the
// folder under them is removed. Removal errors land in ignored instead of being thrown from the
// destructor.
ProgramOnQt::~ProgramOnQt() {
    application_.reset();
    Settle();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Path and WindowsDir point into the temporary folder, so the program reads and writes there. The
// wait holds until the main form is loaded, visible and idle on a page with a non-empty address; a
// timeout only records a failure.
form1& ProgramOnQt::start(const std::string& command) {
    runtime::AppInfo info;
    info.Path = folder_;
    info.Command = command;
    info.WindowsDir = folder_ + "/windows";
    application_ = std::make_unique<runtime::Application>(backend_, info);
    StartProgram();
    EXPECT_TRUE(::e2e::waitFor([] {
        auto* main = runtime::app().loadedForm<form1>();
        return main && main->Visible() && !main->WebBrowser2.LocationURL().empty() &&
               !main->WebBrowser2.Busy();
    }));
    return *runtime::app().loadedForm<form1>();
}

// Types the address and presses Enter, as the user does. The result is whether the browser reached
// the shown address, which may differ from the typed one, and is idle with ReadyState 4 within the
// wait.
bool ProgramOnQt::browse(form1& main, const std::string& address, const std::string& shown) {
    main.ComboURL.setText(address);
    headless::User::type(main.ComboURL, "\r");
    return ::e2e::waitFor([&] {
        return main.WebBrowser2.LocationURL() == shown && !main.WebBrowser2.Busy() &&
               main.WebBrowser2.ReadyState() == 4;
    });
}

// Reads the file whole as bytes. A missing file yields no bytes, so the result is empty.
std::string ProgramOnQt::readFile(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace quillo::e2e
