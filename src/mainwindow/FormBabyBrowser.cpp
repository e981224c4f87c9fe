/*
 * Runs the pop-up window that receives a page's new windows. It sizes itself around a 9000 by 6000
 * twip browser and hands every top-level address not starting with about:blank to a new program
 * copy, hiding itself. It shows only for blank pop-ups. While it shows, its page is judged at each
 * document completion, each download completion and each one-second tick. PhraseSeen judges texts
 * as they appear, even while the window is hidden. A forbidden verdict blanks the page with the
 * warning and hides the window, and a blanking that fails is retried at the next completion.
 */
#include "mainwindow/FormBabyBrowser.h"

#include "mainwindow/RNfunctions.h"
#include "mainwindow/pornBuster.h"

namespace quillo {

FormBabyBrowser::FormBabyBrowser() : Form("FormBabyBrowser") {
    setCaption("Baby Quillo");
    setBorderStyle(2);
    WebBrowserBaby.Move(0, 0, 9000, 6000);
    setWidth(WebBrowserBaby.Width() + 360);
    setHeight(WebBrowserBaby.Height() + 600);
    tmrHTMLCapture.setInterval(1000);
    tmrHTMLCapture.setEnabled(false);
    WebBrowserBaby.BeforeNavigate2 = [this](const runtime::BrowserObject& pDisp,
                                            const std::string& url,
                                            bool&) { WebBrowserBaby_BeforeNavigate2(pDisp, url); };
    WebBrowserBaby.DocumentComplete = [this](const runtime::BrowserObject&, const std::string&) {
        WebBrowserBaby_DocumentComplete();
    };
    WebBrowserBaby.DownloadComplete = [this] { WebBrowserBaby_DownloadComplete(); };
    WebBrowserBaby.PhraseSeen = [this](const runtime::BrowserObject&, const std::string& text) {
        WebBrowserBaby_PhraseSeen(text);
    };
    WatchForbiddenText(WebBrowserBaby);
    tmrHTMLCapture.Tick = [this] { tmrHTMLCapture_Timer(); };
    Paint = [this] { Form_Paint(); };
}

void FormBabyBrowser::WebBrowserBaby_BeforeNavigate2(const runtime::BrowserObject& pDisp,
                                                     const std::string& URL) {
    // The pop-up's own address starts one copy; the frames it loads start none.
    if (!pDisp.isTopLevel()) return;
    // Because starts_with is used, any address beginning with about:blank counts as blank.
    if (!URL.starts_with("about:blank")) {
        // The navigation goes on unseen here until the next pop-up discards this window; a
        // blank pop-up that script sends on leaves the screen, and the copy shows the page.
        StartProgramCopy(URL);
        hidePopUp();
        return;
    }
    Show();
    // Polling runs only if the window is visible after Show.
    tmrHTMLCapture.setEnabled(Visible());
}

void FormBabyBrowser::WebBrowserBaby_DocumentComplete() {
    // Each completion refits the window and writes any pending blanking before judging the page
    // again.
    fitToBrowser();
    blankOnceWritable();
    filterShownPage();
}

void FormBabyBrowser::WebBrowserBaby_DownloadComplete() {
    fitToBrowser();
    blankOnceWritable();
    filterShownPage();
}

void FormBabyBrowser::tmrHTMLCapture_Timer() {
    filterShownPage();
}

void FormBabyBrowser::WebBrowserBaby_PhraseSeen(const std::string& Text) {
    if (IsForbiddenText(Text)) condemnPopUp();
}

void FormBabyBrowser::fitToBrowser() {
    setWidth(WebBrowserBaby.Width() + 360);
    setHeight(WebBrowserBaby.Height() + 600);
}

void FormBabyBrowser::filterShownPage() {
    // A hidden pop-up is never judged here; only PhraseSeen can condemn it while hidden.
    if (!Visible()) return;
    if (JudgePageText(WebBrowserBaby.Object()) == PageVerdict::Forbidden) condemnPopUp();
}

void FormBabyBrowser::condemnPopUp() {
    // When BlankPage fails, the blanking stays pending for blankOnceWritable at the next document
    // or download completion.
    blankPending_ = !BlankPage(WebBrowserBaby.Object(), BlockedPageWarning);
    hidePopUp();
}

void FormBabyBrowser::blankOnceWritable() {
    if (blankPending_) blankPending_ = !BlankPage(WebBrowserBaby.Object(), BlockedPageWarning);
}

void FormBabyBrowser::hidePopUp() {
    tmrHTMLCapture.setEnabled(false);
    if (Visible()) Hide();
}

void FormBabyBrowser::Form_Paint() {
    // A paint while the browser control is not visible hides the pop-up and stops its polling.
    if (!WebBrowserBaby.Visible()) hidePopUp();
}

}  // namespace quillo
