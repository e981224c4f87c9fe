/*
 * Passes the control's calls to a page engine that the backend makes on first use, and turns the
 * engine's reports into events run through the application's dispatch. Muted and the watched
 * phrases are kept on the control, so an engine made later receives them when engine() creates it.
 * Without an engine, commands do nothing and reads give false, 0 or an empty string.
 */
#include "runtime/WebBrowser.h"

#include "runtime/Application.h"
#include "runtime/WebAddress.h"
#include "runtime/WebEngine.h"

namespace quillo::runtime {

WebBrowser::WebBrowser(Form& form, std::string name, int index, Control* container)
    : Control(form, ControlKind::WebBrowser, std::move(name), index, container) {}

WebBrowser::~WebBrowser() = default;

WebEngine* WebBrowser::engine() {
    // engineAsked_ makes sure the backend is asked only once, even when it returns no engine.
    if (!engineAsked_) {
        engineAsked_ = true;
        engine_ = form().application().backend().createWebEngine(*this);
        if (engine_ && muted_) engine_->setMuted(true);
        if (engine_ && !watchedPhrases_.empty()) engine_->watchPhrases(watchedPhrases_);
    }
    return engine_.get();
}

void WebBrowser::Navigate(const std::string& url, int flags) {
    std::string address = CompleteAddress(url);
    // An address that CompleteAddress cannot complete starts no navigation.
    if (address.empty()) return;
    if (WebEngine* e = engine()) e->navigate(address, (flags & navNoHistory) != 0);
}

void WebBrowser::setWatchedPhrases(std::vector<std::string> phrases) {
    watchedPhrases_ = std::move(phrases);
    // The phrases are passed on only to an engine made already; this call does not make one.
    if (engine_) engine_->watchPhrases(watchedPhrases_);
}

void WebBrowser::setMuted(bool value) {
    muted_ = value;
    if (engine_) engine_->setMuted(value);
}

bool WebBrowser::GoBack() {
    WebEngine* e = engine();
    return e && e->goBack();
}
bool WebBrowser::GoForward() {
    WebEngine* e = engine();
    return e && e->goForward();
}
void WebBrowser::Refresh() {
    if (WebEngine* e = engine()) e->refresh();
}
void WebBrowser::Stop() {
    if (WebEngine* e = engine()) e->stop();
}

bool WebBrowser::Busy() {
    WebEngine* e = engine();
    return e && e->busy();
}
int WebBrowser::ReadyState() {
    WebEngine* e = engine();
    return e ? e->readyState() : 0;
}
std::string WebBrowser::LocationURL() {
    WebEngine* e = engine();
    return e ? e->locationURL() : std::string();
}
std::string WebBrowser::LocationName() {
    WebEngine* e = engine();
    return e ? e->locationName() : std::string();
}
std::optional<HtmlDocument> WebBrowser::Document() {
    return Object().Document();
}

void WebBrowser::run(const std::function<void()>& handler) {
    form().application().dispatch(handler);
}

bool WebBrowser::fireBeforeNavigate2(const BrowserObject& pDisp, const std::string& url) {
    bool cancel = false;
    // The handlers may set cancel, and its value after dispatch is the answer returned to the
    // engine.
    run([&] { BeforeNavigate2(pDisp, url, cancel); });
    return cancel;
}

void WebBrowser::fireNavigateComplete2(const BrowserObject& pDisp, const std::string& url) {
    run([&] { NavigateComplete2(pDisp, url); });
}

void WebBrowser::fireDocumentComplete(const BrowserObject& pDisp, const std::string& url) {
    run([&] { DocumentComplete(pDisp, url); });
}

WebBrowser* WebBrowser::fireNewWindow2(bool userInitiated) {
    // A page that opens windows as it loads would otherwise start a copy of the program for
    // each one.
    if (!userInitiated) {
        const std::uint64_t inputs = form().userInputs();
        // unpromptedAt_ starts empty, so the first such request always goes through. Example: with
        // userInputs at 5, one request is let through and records 5, a second is refused without
        // NewWindow2, and after a click makes the count 6 one more may pass. User-initiated
        // requests neither check nor record it.
        if (unpromptedAt_ == inputs) return nullptr;
        unpromptedAt_ = inputs;
    }
    BrowserObject target;
    bool cancel = false;
    run([&] { NewWindow2(target, cancel); });
    // A cancel wins over a chosen target, and choosing this browser itself gives no window.
    if (cancel || target.isNothing() || target.browser() == this) return nullptr;
    return target.browser();
}

// These pass their arguments to the event unchanged, and run gives each the same dispatch as the
// others.
void WebBrowser::fireCommandStateChange(int command, bool enable) {
    run([&] { CommandStateChange(command, enable); });
}
void WebBrowser::fireProgressChange(std::int32_t progress, std::int32_t progressMax) {
    run([&] { ProgressChange(progress, progressMax); });
}
void WebBrowser::fireStatusTextChange(const std::string& text) {
    run([&] { StatusTextChange(text); });
}
void WebBrowser::fireTitleChange(const std::string& text) {
    run([&] { TitleChange(text); });
}
void WebBrowser::fireDownloadBegin() {
    run([&] { DownloadBegin(); });
}
void WebBrowser::fireDownloadComplete() {
    run([&] { DownloadComplete(); });
}
void WebBrowser::firePropertyChange(const std::string& property) {
    run([&] { PropertyChange(property); });
}
void WebBrowser::firePhraseSeen(const BrowserObject& pDisp, const std::string& text) {
    run([&] { PhraseSeen(pDisp, text); });
}

}  // namespace quillo::runtime
