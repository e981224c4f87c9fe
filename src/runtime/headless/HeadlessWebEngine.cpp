/*
 * Stands in for a web engine inside the headless runtime. It serves pages from backend_.web, keeps
 * a history list, and keeps one live document for each frame path, with the top document under the
 * empty path. Each navigation goes load, then respond, then complete. respond and complete run
 * later as callbacks queued through backend_.after, and each fires browser_ events in order. A
 * generation counter, raised by every load and stop, makes steps of an older navigation stale. A
 * shared alive flag keeps queued callbacks from touching an engine that has been destroyed.
 */
#include "runtime/headless/HeadlessWebEngine.h"

#include <algorithm>

#include "runtime/Form.h"
#include "runtime/WebAddress.h"
#include "runtime/WebBrowser.h"
#include "runtime/headless/HeadlessBackend.h"

namespace quillo::headless {

namespace {

constexpr const char* kCanceled = "about:navigationcanceled#";

// The empty prefix matches every path, and a path counts as its own prefix, so callers that want
// only the frames below a path also test for inequality.
bool startsWith(const FramePath& path, const FramePath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// The text that markup shows, as the body's text would hold it.
std::string textOf(const std::string& markup) {
    ScriptedPage page = ScriptedPage::fromHtml("<body>" + markup + "</body>");
    return page.body ? page.body->text.value_or("") : std::string();
}

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Only the text is lowered, so a phrase with an upper-case ASCII letter can never match. Empty
// phrases never match.
bool holdsPhrase(const std::string& text, const std::vector<std::string>& phrases) {
    const std::string lower = lowerAscii(text);
    return std::any_of(phrases.begin(), phrases.end(), [&lower](const std::string& phrase) {
        return !phrase.empty() && lower.find(phrase) != std::string::npos;
    });
}

// How far a phrase can reach from a change into the text around it.
std::size_t reachOf(const std::vector<std::string>& phrases) {
    // Phrases "ab" and "spam" give 4 - 1 = 3: a phrase that shares at least one character with the
    // change reaches at most 3 characters past it. No phrases, or only empty ones, give 0.
    std::size_t longest = 0;
    for (const std::string& phrase : phrases)
        longest = std::max(longest, phrase.size());
    return longest == 0 ? 0 : longest - 1;
}

// The tags a body's markup opens and closes with, as its outer markup has them.
std::pair<std::string, std::string> bodyTags(const HtmlBodyData& body) {
    std::string open = "<" + body.tagName + ">";
    std::string close = "</" + body.tagName + ">";
    // The tags come from outerHtml when it has them, so attributes survive: the text up to the
    // first '>' opens, and the text from the last "</" closes. The closing text is taken only when
    // it lies after the opening tag; if there is no '>', end is npos and the default close stays.
    if (body.outerHtml) {
        std::size_t end = body.outerHtml->find('>');
        if (end != std::string::npos) open = body.outerHtml->substr(0, end + 1);
        std::size_t start = body.outerHtml->rfind("</");
        if (start != std::string::npos && start > end) close = body.outerHtml->substr(start);
    }
    return {open, close};
}

// The document once its body's inner markup is inner: the body's markup and text, the body's
// elements as the markup gives them, and the text of the HTML element that holds the body. Its
// frames stay as they are.
void rebuildBody(DocumentData& document, const std::string& inner) {
    HtmlBodyData& body = *document.body;
    auto [open, close] = bodyTags(body);
    // Needs document.body set. The new inner markup is parsed inside the body's own tags, so
    // attributes carry into the parsed elements.
    ScriptedPage parsed = ScriptedPage::fromHtml(open + inner + close, document.url);
    const std::string text = parsed.body ? parsed.body->text.value_or("") : std::string();
    if (document.all) {
        auto& all = *document.all;
        // The first element with the body's tag name is taken as the start of the body. It and
        // every element after it are replaced by the parsed elements. Each earlier HTML element
        // whose text ends with the old body text gets the new text instead: "Title Hello" with old
        // "Hello" and new "Bye" becomes "Title Bye".
        auto at = std::find_if(all.begin(), all.end(), [&body](const HtmlElementData& element) {
            return element.tagName == body.tagName;
        });
        if (at != all.end()) {
            const std::string old = at->text.value_or("");
            for (auto holder = all.begin(); holder != at; ++holder)
                if (holder->tagName == "HTML" && holder->text && holder->text->ends_with(old))
                    holder->text =
                        holder->text->substr(0, holder->text->size() - old.size()) + text;
            all.erase(at, all.end());
            all.insert(all.end(), parsed.elements.begin(), parsed.elements.end());
        }
    }
    body.innerHtml = inner;
    body.outerHtml = open + inner + close;
    // Text is written only where the body already had it, so a body with no text member keeps
    // none.
    if (body.text) body.text = text;
}

// Drops everything from each '<' to the next '>', with no parsing: "<b>Hi</b> there" gives "Hi
// there".
std::string withoutTags(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += c;
    }
    return text;
}

}  // namespace

HeadlessWebEngine::HeadlessWebEngine(WebBrowser& browser, HeadlessBackend& backend)
    : browser_(browser), backend_(backend) {}

HeadlessWebEngine::~HeadlessWebEngine() {
    *alive_ = false;
}

bool HeadlessWebEngine::current(unsigned generation) const {
    // A step goes on only while the engine lives, no later load or stop has raised the generation,
    // and the browser's form is still loaded.
    return *alive_ && generation == generation_ && browser_.form().loaded();
}

void HeadlessWebEngine::navigate(const std::string& url, bool replaceEntry) {
    // A replace takes effect only when there is a current entry; with an empty history it adds
    // one.
    load(url, replaceEntry && index_ >= 0 ? std::optional<int>(index_) : std::nullopt);
}

bool HeadlessWebEngine::goBack() {
    if (index_ <= 0) return false;
    load(history_[static_cast<std::size_t>(index_ - 1)], index_ - 1);
    return true;
}

bool HeadlessWebEngine::goForward() {
    if (index_ + 1 >= static_cast<int>(history_.size())) return false;
    load(history_[static_cast<std::size_t>(index_ + 1)], index_ + 1);
    return true;
}

void HeadlessWebEngine::refresh() {
    if (index_ >= 0) load(history_[static_cast<std::size_t>(index_)], index_);
}

void HeadlessWebEngine::stop() {
    if (!busy_) return;
    // Raising the generation makes queued respond and complete callbacks stale. readyState falls
    // to 4 when a top document exists, otherwise to 0.
    ++generation_;
    busy_ = false;
    readyState_ = documents_.count({}) ? 4 : 0;
    // The download ends here, without a completed document, and says it has ended.
    const unsigned generation = generation_;
    browser_.fireStatusTextChange("Done");
    if (!current(generation)) return;
    browser_.fireDownloadComplete();
}

void HeadlessWebEngine::load(const std::string& url, std::optional<int> historyIndex) {
    // After each event fires, the generation is checked again, because a handler may start another
    // navigation, stop this one, or unload the form. The raise happens before BeforeNavigate2, so
    // even a canceled navigation abandons any earlier one still pending.
    unsigned generation = ++generation_;
    auto alive = alive_;
    busy_ = false;
    if (browser_.fireBeforeNavigate2(browser_.Object(), url)) return;
    if (!current(generation)) return;
    busy_ = true;
    readyState_ = 1;
    browser_.fireDownloadBegin();
    if (!current(generation)) return;
    updateCommands(generation);
    if (!current(generation)) return;
    browser_.fireProgressChange(0, 100);
    if (!current(generation)) return;
    browser_.fireStatusTextChange("Opening page " + url + "...");
    if (!current(generation)) return;
    // respond is queued with zero delay rather than run here, and the queued step checks both
    // alive and the generation.
    backend_.after(0, [this, alive, url, historyIndex, generation] {
        if (*alive && current(generation)) respond(url, historyIndex, generation);
    });
}

void HeadlessWebEngine::updateCommands(unsigned generation) {
    // Command 2 is sent with whether a back step exists, and command 1 with whether a forward step
    // exists, at the moments these are worked out.
    browser_.fireCommandStateChange(2, index_ > 0);
    if (!current(generation)) return;
    browser_.fireCommandStateChange(1, index_ + 1 < static_cast<int>(history_.size()));
}

DocumentData HeadlessWebEngine::makeDocument(const ScriptedPage& page, const std::string& url,
                                             int state) const {
    DocumentData document;
    document.url = url;
    document.title = page.title;
    document.readyState = state;
    document.all = page.elements;
    document.body = page.body;
    document.frameCount = static_cast<int>(page.frames.size());
    return document;
}

void HeadlessWebEngine::respond(const std::string& url, std::optional<int> historyIndex,
                                unsigned generation) {
    // History changes here, not in load, so a navigation canceled or overtaken before its response
    // leaves history as it was. With [a,b,c], index 0 and a new d, the list is cut to [a] and
    // becomes [a,d] at index 1, which drops the forward entries.
    if (historyIndex) {
        index_ = *historyIndex;
        history_[static_cast<std::size_t>(index_)] = url;
    } else {
        history_.resize(static_cast<std::size_t>(index_ + 1));
        history_.push_back(url);
        ++index_;
    }
    const ScriptedPage* page = backend_.web.find(url);
    // An unknown address still keeps its history entry and goes on to fail.
    if (!page) {
        fail(url, generation);
        return;
    }
    // A new page drops every frame's document and every writeln buffer.
    documents_.clear();
    written_.clear();
    location_ = url;
    title_ = page->title.empty() ? url : page->title;
    readyState_ = 2;
    create({}, *page, url, 2);
    browser_.fireTitleChange(title_);
    if (!current(generation)) return;
    browser_.fireNavigateComplete2(browser_.Object(), url);
    if (!current(generation)) return;
    readyState_ = 3;
    documents_[{}].data.readyState = 3;
    std::vector<Frame> frames;
    // loadFrames returns false only when the generation ended; then nothing more fires.
    if (!loadFrames({}, *page, frames, generation)) return;
    browser_.fireProgressChange(50, 100);
    if (!current(generation)) return;
    browser_.fireStatusTextChange("Loading " + url);
    if (!current(generation)) return;
    auto alive = alive_;
    // complete waits the page's loadMs, and takes its own copy of the frame list.
    backend_.after(page->loadMs, [this, alive, url, frames, generation] {
        if (*alive && current(generation)) complete(url, frames, generation);
    });
}

bool HeadlessWebEngine::loadFrames(const FramePath& parent, const ScriptedPage& page,
                                   std::vector<Frame>& done, unsigned generation) {
    for (std::size_t i = 0; i < page.frames.size(); ++i) {
        FramePath path = parent;
        path.push_back(static_cast<int>(i));
        const std::string& url = page.frames[i];
        BrowserObject frame(browser_, path);
        // A frame whose BeforeNavigate2 answers true is skipped entirely: it gets no document and
        // no DocumentComplete. A missing or unreadable page still gets NavigateComplete2 and a
        // DocumentComplete, but no document and no inner frames.
        bool cancelled = browser_.fireBeforeNavigate2(frame, url);
        if (!current(generation)) return false;
        if (cancelled) continue;
        const ScriptedPage* framePage = backend_.web.find(url);
        if (framePage && framePage->readable) create(path, *framePage, url, 3);
        browser_.fireNavigateComplete2(frame, url);
        if (!current(generation)) return false;
        if (framePage && framePage->readable && !loadFrames(path, *framePage, done, generation))
            return false;
        done.push_back({path, url});  // inner frames complete before the frame holding them
    }
    return true;
}

void HeadlessWebEngine::complete(const std::string& url, const std::vector<Frame>& frames,
                                 unsigned generation) {
    for (const Frame& frame : frames) {
        // A frame may have no live document, being unreadable or already replaced; its
        // DocumentComplete fires all the same. The top document completes after all of its frames.
        if (DocumentData* document = live(frame.path)) document->readyState = 4;
        browser_.fireDocumentComplete(BrowserObject(browser_, frame.path), frame.url);
        if (!current(generation)) return;
    }
    browser_.fireProgressChange(100, 100);
    if (!current(generation)) return;
    readyState_ = 4;
    busy_ = false;
    if (DocumentData* top = live({})) top->readyState = 4;
    browser_.fireDocumentComplete(browser_.Object(), url);
    if (!current(generation)) return;
    browser_.fireStatusTextChange("Done");
    if (!current(generation)) return;
    browser_.fireProgressChange(-1, 100);
    if (!current(generation)) return;
    updateCommands(generation);
    if (!current(generation)) return;
    browser_.fireDownloadComplete();
}

void HeadlessWebEngine::fail(const std::string& url, unsigned generation) {
    // Shows a local page at state 4 at once. Unlike respond, it fires no TitleChange and no
    // progress start.
    documents_.clear();
    written_.clear();
    location_ = kCanceled + url;
    title_ = "Navigation canceled";
    ScriptedPage page = ScriptedPage::fromHtml(
        "<html><head><title>Navigation canceled</title></head>"
        "<body><p>This page could not be shown.</p></body></html>");
    create({}, page, location_, 4);
    readyState_ = 4;
    busy_ = false;
    std::string address = location_;
    browser_.fireNavigateComplete2(browser_.Object(), address);
    if (!current(generation)) return;
    browser_.fireDocumentComplete(browser_.Object(), address);
    if (!current(generation)) return;
    browser_.fireStatusTextChange("Done");
    if (!current(generation)) return;
    browser_.fireProgressChange(-1, 100);
    if (!current(generation)) return;
    updateCommands(generation);
    if (!current(generation)) return;
    browser_.fireDownloadComplete();
}

void HeadlessWebEngine::create(const FramePath& frame, const ScriptedPage& page,
                               const std::string& url, int state) {
    // A new serial for each document lets a scheduled script tell whether the document it was made
    // for still holds its frame. A reload of the same frame gives a new serial, so the old page's
    // scripts never run on the new one. The phrases are copied as they stand at creation.
    const unsigned serial = ++documentsMade_;
    documents_[frame] = LiveDocument{makeDocument(page, url, state), phrases_, false, serial};
    auto alive = alive_;
    for (const TimedScriptChange& script : page.scripts)
        backend_.after(script.atMs, [this, alive, frame, serial, change = script.change] {
            // Scripts do not check the generation. They run for as long as their document stays,
            // even after stop.
            if (!*alive || !browser_.form().loaded()) return;
            LiveDocument* document = find(frame);
            if (document && document->serial == serial) runScript(frame, change);
        });
}

HeadlessWebEngine::LiveDocument* HeadlessWebEngine::find(const FramePath& frame) {
    auto found = documents_.find(frame);
    return found == documents_.end() ? nullptr : &found->second;
}

DocumentData* HeadlessWebEngine::live(const FramePath& frame) {
    LiveDocument* document = find(frame);
    return document ? &document->data : nullptr;
}

bool HeadlessWebEngine::hidden(const FramePath& frame) const {
    auto found = documents_.find(frame);
    return found != documents_.end() && found->second.hidden;
}

bool HeadlessWebEngine::runScript(const FramePath& frame, const ScriptChange& change) {
    // Write goes through writeln. ReplaceBody replaces all the inner markup, ReplacePiece replaces
    // only the first match, and any other kind inserts at the end. With inner "<p>a</p>", piece
    // "a" and markup "b", before is "<p>" and after is "</p>". A piece that is not found changes
    // nothing and gives false.
    if (change.kind == ScriptChange::Kind::Write) return writeln(frame, change.markup);
    DocumentData* document = live(frame);
    if (!document || !document->body || !document->body->innerHtml) return false;
    const std::string inner = *document->body->innerHtml;
    std::size_t from = inner.size();
    std::size_t length = 0;
    if (change.kind == ScriptChange::Kind::ReplaceBody) {
        from = 0;
        length = inner.size();
    } else if (change.kind == ScriptChange::Kind::ReplacePiece) {
        from = inner.find(change.piece);
        if (from == std::string::npos) return false;
        length = change.piece.size();
    }
    const std::string before = inner.substr(0, from);
    const std::string after = inner.substr(from + length);
    rebuildBody(*document, before + change.markup + after);
    judgeChange(frame, before, change.markup, after);
    return true;
}

void HeadlessWebEngine::judgeChange(const FramePath& frame, const std::string& before,
                                    const std::string& markup, const std::string& after) {
    LiveDocument* document = find(frame);
    if (!document || document->phrases.empty()) return;
    // The changed text with what a phrase could reach of the text on either side, then the
    // markup itself, whose attribute values count too.
    const std::size_t reach = reachOf(document->phrases);
    std::string lead = textOf(before);
    // Keeps only the last reach characters of the text before the change: reach 3 turns "hello"
    // into "llo". The raw markup follows the CRLF, so attribute values are searched too.
    lead.erase(0, lead.size() - std::min(reach, lead.size()));
    std::string text = lead + textOf(markup) + textOf(after).substr(0, reach) + "\r\n" + markup;
    if (!holdsPhrase(text, document->phrases)) return;
    // Once a phrase is seen, the frame stays hidden until its document is replaced.
    document->hidden = true;
    browser_.firePhraseSeen(BrowserObject(browser_, frame), text);
}

const DocumentData* HeadlessWebEngine::document(const FramePath& frame) {
    const auto& failing = backend_.web.failing;
    // failing names the members a read should lack; "Document" fails the whole read.
    if (failing.count("Document")) return nullptr;
    DocumentData* document = live(frame);
    if (!document) return nullptr;
    // Only a document with members made to fail needs a copy; a read of a large page costs no
    // copy of the page otherwise.
    if (failing.empty()) return document;
    // view_ is one reused member, so the pointer returned is good only until the next call. Each
    // failing name removes a member from this copy only; the live document keeps it.
    view_ = *document;
    if (failing.count("All")) view_.all.reset();
    if (failing.count("Frames")) view_.frameCount.reset();
    if (failing.count("body")) view_.body.reset();
    if (failing.count("Text")) {
        if (view_.all)
            for (auto& element : *view_.all)
                element.text.reset();
        if (view_.body) view_.body->text.reset();
    }
    if (view_.body && failing.count("innerhtml")) view_.body->innerHtml.reset();
    if (view_.body && failing.count("outerhtml")) view_.body->outerHtml.reset();
    return &view_;
}

bool HeadlessWebEngine::setElementText(const FramePath& frame, int index, const std::string& text) {
    if (backend_.web.failing.count("Text") || backend_.web.failing.count("Document")) return false;
    DocumentData* document = live(frame);
    if (!document || !document->all || index < 0 ||
        index >= static_cast<int>(document->all->size()))
        return false;
    auto& element = (*document->all)[static_cast<std::size_t>(index)];
    // An element with no text member cannot be given one.
    if (!element.text) return false;
    element.text = text;
    return true;
}

bool HeadlessWebEngine::setBodyInnerHtml(const FramePath& frame, const std::string& html) {
    const auto& failing = backend_.web.failing;
    if (failing.count("innerhtml") || failing.count("body") || failing.count("Document"))
        return false;
    DocumentData* document = live(frame);
    if (!document || !document->body || !document->body->innerHtml) return false;
    HtmlBodyData& body = *document->body;
    auto [open, close] = bodyTags(body);
    // Unlike runScript, this does not parse the markup: the elements in all and the HTML element's
    // text stay as they were, the body text is the markup with its tags dropped, and no phrase
    // check runs.
    body.innerHtml = html;
    body.outerHtml = open + html + close;
    if (body.text) body.text = withoutTags(html);
    return true;
}

bool HeadlessWebEngine::writeln(const FramePath& frame, const std::string& html) {
    const auto& failing = backend_.web.failing;
    if (failing.count("writeln") || failing.count("Document")) return false;
    DocumentData* document = live(frame);
    if (!document) return false;
    // The first write after loading opens the document afresh; later ones append.
    std::string& written = written_[frame];
    const std::string before = written;
    written += html + "\n";
    ScriptedPage page = ScriptedPage::fromHtml(written, document->url);
    page.frames.clear();
    *document = makeDocument(page, document->url, document->readyState);
    for (auto it = documents_.begin(); it != documents_.end();) {
        // Documents of frames below this one go, since the written page has none. The frame's own
        // document stays.
        if (it->first != frame && startsWith(it->first, frame))
            it = documents_.erase(it);
        else
            ++it;
    }
    // Earlier writes count as the text before the change.
    judgeChange(frame, before, html, "");
    return true;
}

bool HeadlessWebEngine::openNewWindow(const std::string& url, bool userInitiated) {
    auto alive = alive_;
    WebBrowser* target = browser_.fireNewWindow2(userInitiated);
    // fireNewWindow2 gives the target browser, or null when there is none. alive is checked
    // because a handler may have destroyed this engine. A target whose engine is not headless
    // gives false.
    if (!*alive || !target) return false;
    auto* engine = dynamic_cast<HeadlessWebEngine*>(target->engine());
    if (!engine) return false;
    engine->navigate(CompleteAddress(url), false);
    return true;
}

void HeadlessWebEngine::navigateFrame(const FramePath& frame, const std::string& url) {
    // The empty path is the top document, so the navigation is a full one, with a history entry.
    if (frame.empty()) {
        navigate(url, false);
        return;
    }
    auto alive = alive_;
    // The generation is not raised, so a frame navigation does not cancel the page's own load. A
    // later top load or stop makes it stale.
    unsigned generation = generation_;
    if (browser_.fireBeforeNavigate2(BrowserObject(browser_, frame), url)) return;
    if (!current(generation)) return;
    backend_.after(0, [this, alive, frame, url, generation] {
        if (!*alive || !current(generation)) return;
        // Erases the frame and every frame below it. A readable page then becomes its document at
        // state 4; no history entry is kept.
        for (auto it = documents_.begin(); it != documents_.end();)
            it = startsWith(it->first, frame) ? documents_.erase(it) : std::next(it);
        const ScriptedPage* page = backend_.web.find(url);
        if (page && page->readable) create(frame, *page, url, 4);
        browser_.fireNavigateComplete2(BrowserObject(browser_, frame), url);
        if (!current(generation)) return;
        browser_.fireDocumentComplete(BrowserObject(browser_, frame), url);
    });
}

}  // namespace quillo::headless
