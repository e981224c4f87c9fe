#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/WebEngine.h"
#include "runtime/headless/ScriptedPage.h"

namespace quillo::runtime {
class WebBrowser;
}

namespace quillo::headless {

class HeadlessBackend;

// A browser engine over the scripted pages of the backend's HeadlessWeb. BeforeNavigate2 of the
// page runs inside the Navigate call; the rest follows as work on the virtual clock: the
// response at once (advance(0)), the completion after the page's loadMs. A handler that
// navigates, stops or unloads ends the sequence it interrupted.
// A document is watched for the phrases given before it was created. The text it is created with
// counts as loaded; each later change of its text (its page's scripts, runScript, writeln) is
// judged on the changed text with its neighbours, and a watched phrase in it (ASCII letters
// compared without case) hides the document and reports the text through PhraseSeen.
class HeadlessWebEngine : public WebEngine {
  public:
    HeadlessWebEngine(WebBrowser& browser, HeadlessBackend& backend);
    ~HeadlessWebEngine() override;

    void navigate(const std::string& url, bool replaceEntry) override;
    bool goBack() override;
    bool goForward() override;
    void refresh() override;
    void stop() override;
    void setMuted(bool value) override { muted_ = value; }
    void watchPhrases(const std::vector<std::string>& phrases) override { phrases_ = phrases; }
    bool muted() const { return muted_; }
    bool busy() override { return busy_; }
    int readyState() override { return readyState_; }
    std::string locationURL() override { return location_; }
    std::string locationName() override { return title_; }
    const DocumentData* document(const FramePath& frame) override;
    bool setElementText(const FramePath& frame, int index, const std::string& text) override;
    bool setBodyInnerHtml(const FramePath& frame, const std::string& html) override;
    bool writeln(const FramePath& frame, const std::string& html) override;

    // The page asks for a new window showing the address: a link with a target of its own or a
    // script run by a click (userInitiated), or a script of its own accord (a window.open as it
    // loads or on a timer). NewWindow2 chooses the browser that loads it. False when refused.
    bool openNewWindow(const std::string& url, bool userInitiated = true);
    // A link followed inside a frame: that frame alone navigates.
    void navigateFrame(const FramePath& frame, const std::string& url);

    // The page's script changes the document of the frame ({} the page) at once. False when
    // there is no such document, no body to change or no such piece in it.
    bool runScript(const FramePath& frame, const ScriptChange& change);
    // The document of the frame was hidden for holding a watched phrase.
    bool hidden(const FramePath& frame) const;

    const std::vector<std::string>& history() const { return history_; }

  private:
    struct Frame {
        FramePath path;
        std::string url;
    };
    struct LiveDocument {
        DocumentData data;
        std::vector<std::string> phrases;  // watched since the document was created
        bool hidden = false;
        unsigned serial = 0;  // tells a document from a later one in the same place
    };
    // Loads the address; historyIndex names the entry it becomes (one of the history, or the
    // shown page's that it replaces), none for a new one.
    void load(const std::string& url, std::optional<int> historyIndex);
    void respond(const std::string& url, std::optional<int> historyIndex, unsigned generation);
    void fail(const std::string& url, unsigned generation);
    void complete(const std::string& url, const std::vector<Frame>& frames, unsigned generation);
    // Navigates the frames of a page, in document order; false when the sequence was ended.
    bool loadFrames(const FramePath& parent, const ScriptedPage& page, std::vector<Frame>& done,
                    unsigned generation);
    DocumentData makeDocument(const ScriptedPage& page, const std::string& url, int state) const;
    // Puts a new document of the page in place of the frame's, watched for the phrases given so
    // far, and sets the page's scripts going in it.
    void create(const FramePath& frame, const ScriptedPage& page, const std::string& url,
                int state);
    // Judges a change of the frame's document: hides it and reports the text when it holds a
    // watched phrase.
    void judgeChange(const FramePath& frame, const std::string& before, const std::string& markup,
                     const std::string& after);
    // The sequence of this generation may go on: nothing replaced it and the form is loaded.
    bool current(unsigned generation) const;
    void updateCommands(unsigned generation);
    DocumentData* live(const FramePath& frame);
    LiveDocument* find(const FramePath& frame);

    WebBrowser& browser_;
    HeadlessBackend& backend_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    unsigned generation_ = 0;
    std::vector<std::string> history_;
    int index_ = -1;
    bool busy_ = false;
    bool muted_ = false;
    std::vector<std::string> phrases_;
    int readyState_ = 0;
    std::string location_;
    std::string title_;
    std::map<FramePath, LiveDocument> documents_;
    unsigned documentsMade_ = 0;
    std::map<FramePath, std::string> written_;  // what writeln put into a document so far
    DocumentData view_;
};

}  // namespace quillo::headless
