// The design window's browser: its events and the page-text capture, the picture buttons that
// drive it and the address box.
#include <algorithm>
#include <string_view>
#include <vector>

#include "designs/frmMBrowser.h"
#include "mainwindow/RNfunctions.h"
#include "mainwindow/pornBuster.h"
#include "runtime/Utf8.h"
#include "shared/mdlPlacementFunctions.h"

namespace quillo {

using runtime::BrowserObject;

namespace {

// Every occurrence of what, in exact letter case, taken out in one pass.
void removeAll(std::string& text, std::string_view what) {
    // Each stretch before a match is appended, then the tail. The search resumes after the removed
    // match, so text that a removal brings together is not searched again: removing "ab" from
    // "aabb" gives "ab".
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        kept.append(text, from, at - from);
        from = at + what.size();
    }
    kept.append(text, from);
    text = std::move(kept);
}

// The four parts of a picture button's Tag (Left, Top, Width and Height in twips) as numbers;
// nothing when the Tag holds fewer parts or one of them is no number.
std::optional<std::vector<double>> designPlaceOf(const std::string& tag) {
    // Only the first four parts are read, and any further parts are ignored. LongOf rounds each
    // part, so "10.6" gives 11.
    if (tag.empty()) return std::nullopt;
    std::vector<double> place;
    std::size_t from = 0;
    while (place.size() < 4) {
        std::size_t end = tag.find('|', from);
        // Only the fourth part may run to the end of the Tag. For "10|20|30", no bar follows the
        // third part, so the result is nothing.
        if (end == std::string::npos && place.size() < 3) return std::nullopt;
        std::optional<std::int32_t> value = LongOf(std::string_view(tag).substr(from, end - from));
        if (!value) return std::nullopt;
        place.push_back(*value);
        from = end + 1;
    }
    return place;
}

}  // namespace

void frmMBrowser::wireBrowser() {
    webView.BeforeNavigate2 = [this](const BrowserObject& pDisp, const std::string& url,
                                     bool& cancel) { webView_BeforeNavigate2(pDisp, url, cancel); };
    webView.CommandStateChange = [this](int command, bool enable) {
        webView_CommandStateChange(command, enable);
    };
    webView.DocumentComplete = [this](const BrowserObject& pDisp, const std::string&) {
        webView_DocumentComplete(pDisp);
    };
    webView.NewWindow2 = [this](BrowserObject& ppDisp, bool& cancel) {
        webView_NewWindow2(ppDisp, cancel);
    };
    webView.ProgressChange = [this](std::int32_t progress, std::int32_t progressMax) {
        webView_ProgressChange(progress, progressMax);
    };
    webView.StatusTextChange = [this](const std::string& text) { webView_StatusTextChange(text); };
    webView.PhraseSeen = [this](const BrowserObject&, const std::string& text) {
        webView_PhraseSeen(text);
    };
    WatchForbiddenText(webView);
}

void frmMBrowser::webView_BeforeNavigate2(const BrowserObject& pDisp, const std::string& URL,
                                          bool& Cancel) {
    // Until the design is applied the browser goes nowhere; its first address is kept.
    if (!webView.Visible()) {
        // Only the first address is kept, because the Tag keys this design window for
        // IsNewMorphWindow and CloseMorphWindows; later attempts before the design shows leave it
        // as it is.
        if (Tag().empty()) setTag(URL);
        Cancel = true;
        return;
    }
    // Only a top-level navigation starts a new page. A frame's navigation keeps what was kept for
    // its page, so frames that completed earlier still count.
    if (pDisp.isTopLevel()) pageDesign_.PageStarted();
    cmbUrl.setText(URL);
}

void frmMBrowser::webView_CommandStateChange(int Command, bool Enable) {
    // The code pairs command 2 with the back button and command 1 with the forward button. Any
    // change while the browser is busy restarts the polling of the loading page.
    if (Command == -1) return;
    if (Command == 2) imgBack.setEnabled(Enable);
    if (Command == 1) imgFoward.setEnabled(Enable);
    if (webView.Busy()) tmrHTMLCapture.setEnabled(true);
}

void frmMBrowser::webView_DocumentComplete(const BrowserObject& pDisp) {
    // Polling stops at every completion, whether of a frame or a page, because the completed
    // document is judged here instead.
    tmrHTMLCapture.setEnabled(false);
    if (pageDesign_.DocumentCompleted(webView, pDisp) == PageVerdict::Forbidden) condemnPage();
}

void frmMBrowser::webView_PhraseSeen(const std::string& Text) {
    if (IsForbiddenText(Text)) condemnPage();
}

void frmMBrowser::condemnPage() {
    // Other design windows for the shown address close first, and this window is kept; then the
    // page is blocked in this browser.
    CloseMorphWindows(webView.LocationURL(), this);
    BlockPage(webView);
}

void frmMBrowser::webView_NewWindow2(BrowserObject& ppDisp, bool& Cancel) {
    // Only the first request in the window's life gets the hidden browser, because nothing here
    // resets the flag.
    if (NewWindowRequested) {
        Cancel = true;
        return;
    }
    ppDisp = webDummy.Object();
    NewWindowRequested = true;
}

void frmMBrowser::webView_ProgressChange(std::int32_t Progress, std::int32_t ProgressMax) {
    // Values below 1 are skipped, which also avoids dividing by zero. For example, 512 of 1024
    // gives "[50%]", and 1 of 8 gives 12.5, which rounds to 12.
    if (Progress < 1 || ProgressMax < 1) return;
    std::optional<std::int16_t> percent =
        IntegerOf(static_cast<double>(Progress) / ProgressMax * 100);
    // A share beyond what the status line counts shows nothing.
    if (!percent) return;
    if (*percent == 100)
        lblStatusBar.setCaption("Loading Complete.");
    else
        lblStatusBar.setCaption("Loading " + cmbUrl.Text() + " [" + std::to_string(*percent) +
                                "%]");
}

void frmMBrowser::webView_StatusTextChange(const std::string& Text) {
    // Status texts show only while the browser is idle, so they never overwrite the loading
    // captions; empty texts are ignored.
    if (!webView.Busy() && !Text.empty()) lblStatusBar.setCaption(Text);
}

void frmMBrowser::tmrHTMLCapture_Timer() {
    // A NoText verdict keeps the timer running. The verdict comes from JudgeLoadingPage rather
    // than PageDesign, so this path never opens a design.
    PageVerdict verdict = JudgeLoadingPage(webView);
    if (verdict == PageVerdict::NoText) return;
    tmrHTMLCapture.setEnabled(false);
    if (verdict == PageVerdict::Forbidden) condemnPage();
}

void frmMBrowser::PressedLook(runtime::Image& Button) {
    // The Tag only gates the press here. The shrink starts from wherever the button is now and is
    // clamped at zero size.
    if (!designPlaceOf(Button.Tag())) return;
    const double d = PixelsToTwips(2);
    Button.Move(Button.Left() + d, Button.Top() + d, std::max(0.0, Button.Width() - 2 * d),
                std::max(0.0, Button.Height() - 2 * d));
}

void frmMBrowser::NormalLook(runtime::Image& Button) {
    std::optional<std::vector<double>> place = designPlaceOf(Button.Tag());
    if (!place) return;
    Button.Move((*place)[0], (*place)[1], (*place)[2], (*place)[3]);
}

void frmMBrowser::imgBack_MouseUp() {
    // The button's own place is restored before navigating, since the press shrank it.
    NormalLook(imgBack);
    webView.GoBack();
}

void frmMBrowser::imgFoward_MouseUp() {
    NormalLook(imgFoward);
    webView.GoForward();
}

void frmMBrowser::imgRefresh_MouseUp() {
    NormalLook(imgRefresh);
    webView.Refresh();
}

void frmMBrowser::imgStop_MouseUp() {
    NormalLook(imgStop);
    webView.Stop();
}

void frmMBrowser::cmbUrl_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13 && !cmbUrl.Text().empty()) {
        KeyAscii = 0;
        Suggestion.clear();
        std::string address = cmbUrl.Text();
        if (address.ends_with('/')) address.pop_back();
        for (std::string_view scheme : {"http://", "ftp://", "file://"})
            removeAll(address, scheme);
        cmbUrl.setText(address);
        AddUrlToHistory(cmbUrl, address);
        webView.Navigate(address);
        return;
    }
    // Only printable ASCII from 33 to 126 completes; space and every other key are left to the
    // box.
    if (KeyAscii < 33 || KeyAscii >= 127) return;
    const int typedAt = cmbUrl.SelStart();
    // The typed text is the text before the caret, counted in code points, plus the new character.
    const std::string typed =
        runtime::CodePointSlice(cmbUrl.Text(), 0, typedAt) + static_cast<char>(KeyAscii);
    // The last suggestion is reused while the typed text still begins it, so no list search is
    // needed.
    const bool followsSuggestion =
        !Suggestion.empty() &&
        runtime::CodePointCount(Suggestion) >= runtime::CodePointCount(typed) &&
        Suggestion.starts_with(typed);
    std::string completed;
    if (followsSuggestion) {
        completed = Suggestion;
        // Once the typed text reaches the suggestion's last character, the suggestion is dropped,
        // so the next key searches again. For "abc" with the caret at 2, 3-1 ≤ 2.
        if (runtime::CodePointCount(Suggestion) - 1 <= typedAt) Suggestion.clear();
    } else {
        Suggestion.clear();
        const int match = FindUrlListMatch(cmbUrl, typed);
        if (match < 0) return;
        completed = Suggestion = cmbUrl.List(match);
    }
    KeyAscii = 0;
    cmbUrl.setText(completed);
    cmbUrl.setSelStart(typedAt + 1);
    cmbUrl.setSelLength(runtime::CodePointCount(completed) - (typedAt + 1));
}

}  // namespace quillo
