/*
 * Sets up Qt for the end-to-end tests and gives each test a fresh program in its own temporary
 * folder. A global test environment makes the one QApplication before any test runs and destroys
 * it after all have run. Each QtFixture makes its folder and an Application on its own Qt backend,
 * and tears them down in reverse order. The other helpers wrap event-loop waiting, widget lookup,
 * picture files and file-dialog input, so tests act as a user would.
 */
#include "QtFixture.h"

#include <stdlib.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "E2E.h"
#include "Pointer.h"
#include "runtime/qt/LabelEditor.h"
#include "runtime/qt/WidgetPeer.h"

namespace quillo::e2e {

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    // With neither a platform nor a display given, the offscreen platform is chosen so the tests
    // run without a screen. An explicit QT_QPA_PLATFORM or a DISPLAY is left as it is.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ::e2e::keepRuntimeFilesInTheRunFolder();
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and outlive SetUp.
        static int argc = 1;
        static char name[] = "quillo_qt_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    // Runs after all tests, once every fixture and its widgets are already gone.
    void TearDown() override { application_.reset(); }

  private:
    std::unique_ptr<QApplication> application_;
};

// Registration during static initialization puts the environment in place before any test runs;
// gtest takes ownership of the object.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Same folder layout as ProgramOnQt, but with no copied assets and no command line. The
// Application is built on the fixture's own backend, which it refers to for the fixture's
// lifetime.
QtFixture::QtFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillo-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    std::filesystem::create_directories(folder_ + "/windows/Favorites");
    runtime::AppInfo info;
    info.Path = folder_;
    info.WindowsDir = folder_ + "/windows";
    application_ = std::make_unique<runtime::Application>(backend_, info);
}

// The application goes before settle, so the deletions its widgets defer can run before the folder
// is removed.
QtFixture::~QtFixture() {
    application_.reset();
    settle();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool QtFixture::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    return ::e2e::waitFor(condition, timeoutMs);
}

void QtFixture::settle() {
    Settle();
}

// Returns false when the control has no widget or its widget has no LabelEditor child. Otherwise
// it returns whether startDue cleared within the wait.
bool QtFixture::labelEditSettled(const runtime::Control& control) {
    QWidget* widget = widgetOf(control);
    auto* editor = widget ? widget->findChild<qt::LabelEditor*>() : nullptr;
    return editor && waitFor([&] { return !editor->startDue(); });
}

// The file holds PNG content whatever its name ends with, because the format is passed explicitly.
// The returned path lies inside the test folder.
std::string QtFixture::writePicture(const std::string& name, QColor color, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    std::string path = folder_ + "/" + name;
    image.save(QString::fromStdString(path), "PNG");
    return path;
}

QImage QtFixture::grab(QWidget* widget) {
    return widget->grab().toImage();
}

QWidget* QtFixture::widgetOf(const runtime::Control& control) {
    return qt::WidgetPeer::widgetOf(control);
}

// The name field is found by its object name. A dialog without such a field gets the file selected
// instead, and either way the dialog is then accepted with that path.
void ChooseFile(QFileDialog& dialog, const std::string& path) {
    auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (nameBox)
        nameBox->setText(QString::fromStdString(path));
    else
        dialog.selectFile(QString::fromStdString(path));
    static_cast<QDialog&>(dialog).accept();
}

}  // namespace quillo::e2e
