/*
 * Decides whether a browser page holds any forbidden phrase, and replaces the page when it does.
 * The phrases are the wildcard patterns with their outer stars trimmed, and IsForbiddenText tests
 * a text against all of them with one automaton that is built on first use. Page reading walks the
 * browser object's own document, then its frames depth-first, and within each document the element
 * texts and then the body's inner and outer markup. GetPageText joins those pieces, JudgePageText
 * stops at the first forbidden piece, BlankPage empties them and writes new markup, and BlockPage
 * then navigates away. Every page entry point first needs a ready state of at least 2.
 */
#include "mainwindow/pornBuster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "runtime/WebBrowser.h"

namespace quillo {

const std::vector<std::string>& ForbiddenPatterns() {
    // Built once, on the first call. Every pattern starts and ends with a star, which
    // ForbiddenPhrases relies on when it trims them.
    static const std::vector<std::string> patterns{"*legal age*",
                                                   "*age 18*",
                                                   "*age 21*",
                                                   "*below age*",
                                                   "*under age*",
                                                   "*enter leave*",
                                                   "*leave enter*",
                                                   "*adult material*",
                                                   "*adult contents*",
                                                   "*do not enter*",
                                                   "* adult check *",
                                                   "*wet pussy*",
                                                   "* cum *",
                                                   "*anal sex*",
                                                   "*sex illustrated*",
                                                   "*young babes*",
                                                   "*horny girls*",
                                                   "*lolitas*",
                                                   "* tits *",
                                                   "*sexually explicit*",
                                                   "*must be at least*",
                                                   "*blow job*",
                                                   "*anal pics*",
                                                   "*erotic*",
                                                   "*erotica*",
                                                   "*do not proceed*",
                                                   "*adult content*",
                                                   "*the age of 18*",
                                                   "*the age of 21*",
                                                   "*xxx*",
                                                   "*adult check*",
                                                   "*nude pic*",
                                                   "*whore*",
                                                   "*hardcore pic*",
                                                   "*extreme hardcore*",
                                                   "*nude celeb*",
                                                   "*celebrety nude*",
                                                   "*sex pic*",
                                                   "*big breast*",
                                                   "*adult service*",
                                                   "*porn star*",
                                                   "*nude images*"};
    return patterns;
}

const std::vector<std::string>& ForbiddenPhrases() {
    // Each phrase is its pattern without the first and last character, so "*age 21*" gives "age
    // 21". A pattern such as "* tits *" keeps its spaces and so matches only as a word set off by
    // spaces.
    static const std::vector<std::string> phrases = [] {
        std::vector<std::string> list;
        for (const std::string& pattern : ForbiddenPatterns())
            list.push_back(pattern.substr(1, pattern.size() - 2));
        return list;
    }();
    return phrases;
}

void WatchForbiddenText(runtime::WebBrowser& browser) {
    // The browser is given the trimmed phrases, not the star patterns.
    browser.setWatchedPhrases(ForbiddenPhrases());
}

namespace {

// Every pattern is "*phrase*", so a text matches exactly when the phrase occurs in it. All the
// phrases are searched at once by one automaton over the lower-cased bytes: each byte costs one
// table step, whatever the number of phrases.
class PhraseAutomaton {
  public:
    // The order matters: the trie is keyed by byte class, and the transitions resolve the trie's
    // failure links.
    PhraseAutomaton() {
        buildClasses();
        buildTrie();
        buildTransitions();
    }

    bool occursIn(std::string_view text) const {
        // Independent scans of a few slices run side by side in the processor; each slice starts
        // early enough that a phrase across a slice border is seen whole by one of them.
        constexpr std::size_t kSlices = 4;
        // Texts under 1024 bytes (4 slices of 256) are scanned in one pass.
        constexpr std::size_t kMinSliceForSplit = 256;
        if (text.size() < kMinSliceForSplit * kSlices) return scan(text);
        std::size_t slice = text.size() / kSlices;
        std::array<std::uint32_t, kSlices> state{};
        std::array<std::size_t, kSlices> at{};
        std::array<std::size_t, kSlices> end{};
        for (std::size_t s = 0; s < kSlices; ++s) {
            std::size_t begin = s * slice;
            // Each slice starts overlap_ bytes (the longest phrase's length) before its border,
            // clamped to 0. A phrase that ends inside slice s starts at least begin - overlap_ +
            // 1, so slice s's own scan reads all of it.
            at[s] = begin < overlap_ ? 0 : begin - overlap_;
            end[s] = s + 1 == kSlices ? text.size() : (s + 1) * slice;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        // Slice 0 has no lead-in, so it is usually the shortest. All slices advance in lockstep
        // for that many bytes, and each then finishes alone from the state it reached.
        std::size_t steps = end[0] - at[0];
        for (std::size_t s = 1; s < kSlices; ++s)
            steps = std::min(steps, end[s] - at[s]);
        for (std::size_t i = 0; i < steps; ++i) {
            bool found = false;
            for (std::size_t s = 0; s < kSlices; ++s) {
                state[s] = next_[state[s] + class_[bytes[at[s] + i]]];
                // Accepting states are numbered last, so a single comparison against
                // firstAccepting_ tests for a match.
                found |= state[s] >= firstAccepting_;
            }
            if (found) return true;
        }
        // The last slice also takes the remainder of the division, so its tail can be a few bytes
        // longer than the others.
        for (std::size_t s = 0; s < kSlices; ++s) {
            std::uint32_t current = state[s];
            for (std::size_t i = at[s] + steps; i < end[s]; ++i) {
                current = next_[current + class_[bytes[i]]];
                if (current >= firstAccepting_) return true;
            }
        }
        return false;
    }

  private:
    // child is indexed by byte class, with -1 for no child. accepting is set where a phrase ends
    // or where one of its suffixes is a phrase.
    struct Node {
        std::array<int, 64> child;
        int fail = 0;
        bool accepting = false;
        Node() { child.fill(-1); }
    };

    bool scan(std::string_view text) const {
        // Offset 0 is the root's row; buildTransitions keeps the root first.
        std::uint32_t current = 0;
        for (unsigned char byte : text) {
            current = next_[current + class_[byte]];
            if (current >= firstAccepting_) return true;
        }
        return false;
    }

    // Bytes that occur in no phrase share class 0; upper-case letters share their lower-case
    // letter's class, which is the lower-casing of the text.
    void buildClasses() {
        // Class 0 is left for bytes that occur in no phrase, so they all share one column. The
        // other classes are numbered from 1 in the order they are first seen.
        class_.fill(0);
        classes_ = 1;
        for (const std::string& phrase : ForbiddenPhrases())
            for (unsigned char c : phrase)
                if (class_[c] == 0) class_[c] = static_cast<std::uint8_t>(classes_++);
        for (int c = 'A'; c <= 'Z'; ++c)
            class_[c] = class_[c - 'A' + 'a'];
    }

    void buildTrie() {
        // Node 0 is the root. A phrase that repeats another's path only marks the same end node
        // again.
        nodes_.emplace_back();
        for (const std::string& phrase : ForbiddenPhrases()) {
            // overlap_ becomes the longest phrase length, which occursIn uses as each slice's
            // lead-in.
            overlap_ = std::max(overlap_, phrase.size());
            int node = 0;
            for (unsigned char c : phrase) {
                int cls = class_[c];
                if (nodes_[node].child[cls] < 0) {
                    nodes_[node].child[cls] = static_cast<int>(nodes_.size());
                    nodes_.emplace_back();
                }
                node = nodes_[node].child[cls];
            }
            nodes_[node].accepting = true;
        }
    }

    // Resolves the failure links into a full transition table. States are renumbered so that
    // every accepting state (one whose suffix is a phrase) comes last, and each entry holds the
    // next state's row offset, so a step is one load.
    void buildTransitions() {
        std::vector<int> order;
        // Breadth-first order makes sure a node's failure target, which is always shallower,
        // already has its delta row filled in before that node's children read it.
        std::deque<int> queue{0};
        std::vector<std::vector<int>> delta(nodes_.size(), std::vector<int>(classes_, 0));
        while (!queue.empty()) {
            int node = queue.front();
            queue.pop_front();
            order.push_back(node);
            for (int cls = 0; cls < classes_; ++cls) {
                int child = nodes_[node].child[cls];
                // Missing moves from the root stay at the root. From any other node, a missing
                // move copies the move its failure state makes on the same class.
                int viaFail = node == 0 ? 0 : delta[nodes_[node].fail][cls];
                if (child < 0) {
                    delta[node][cls] = viaFail;
                    continue;
                }
                // Children of the root fall back to the root. Deeper children fall back to where
                // their parent's failure state goes on the same byte.
                nodes_[child].fail = node == 0 ? 0 : viaFail;
                // Acceptance is inherited through the failure link. The state for " adult check"
                // (leading space, no trailing one) falls back to "adult check", which ends a
                // phrase, so it accepts too.
                nodes_[child].accepting |= nodes_[nodes_[child].fail].accepting;
                delta[node][cls] = child;
                queue.push_back(child);
            }
        }
        // The partition is stable, so breadth-first order is kept on each side. The root, which is
        // not accepting because no phrase is empty, stays at position 0, which is the start state
        // that scan and occursIn assume.
        std::stable_partition(order.begin(), order.end(),
                              [&](int node) { return !nodes_[node].accepting; });
        std::vector<std::uint32_t> number(nodes_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            number[order[i]] = static_cast<std::uint32_t>(i * classes_);
        auto firstAccepting = std::find_if(order.begin(), order.end(),
                                           [&](int node) { return nodes_[node].accepting; });
        // With no accepting state, this would be order.size() * classes_, which is past every row,
        // so nothing would match.
        firstAccepting_ = static_cast<std::uint32_t>((firstAccepting - order.begin()) * classes_);
        next_.assign(order.size() * classes_, 0);
        for (int node : order)
            for (int cls = 0; cls < classes_; ++cls)
                next_[number[node] + cls] = number[delta[node][cls]];
    }

    // class_ maps each byte to its column. next_ is the flat table of classes_ columns per state.
    std::array<std::uint8_t, 256> class_{};
    int classes_ = 0;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> next_;
    std::uint32_t firstAccepting_ = 0;
    std::size_t overlap_ = 0;
};

}  // namespace

bool IsForbiddenText(std::string_view text) {
    // A function-local static is initialised once, even when several threads call at the same
    // time.
    static const PhraseAutomaton automaton;
    // Empty text is answered as not forbidden without a scan.
    return !text.empty() && automaton.occursIn(text);
}

bool HasText(const runtime::HtmlElement& element) {
    return element.canReadText();
}

bool HasInnerHtml(const runtime::HtmlElement& element) {
    return element.canReadInnerHTML();
}

bool HasOuterHtml(const runtime::HtmlElement& element) {
    return element.canReadOuterHTML();
}

bool HasAll(const runtime::HtmlDocument& document) {
    return document.All().has_value();
}

bool HasDocument(const runtime::BrowserObject& browser) {
    return browser.Document().has_value();
}

bool HasFrames(const runtime::HtmlDocument& document) {
    return document.Frames().has_value();
}

bool HasBody(const runtime::HtmlDocument& document) {
    return document.body().has_value();
}

namespace {

using runtime::BrowserObject;
using runtime::HtmlDocument;
using runtime::HtmlElement;

// Put before each piece, never after one. No phrase contains CR or LF, so no match can span two
// pieces.
constexpr std::string_view kPieceBreak = "\r\n";

// A page object that is not at least loaded has nothing to judge yet; one whose state cannot be
// read counts as not loaded.
bool isLoaded(const BrowserObject& browser) {
    std::optional<int> state = browser.ReadyState();
    // A ReadyState that cannot be read yields nullopt and counts as not loaded.
    return state && *state >= 2;
}

// Hands visit the documents a page's text lives in, until visit returns false: the page's own
// document first, then each of its frames' in order, a frame's own frames right after it. A page
// is judged on all of them, so that a frame of its own never hides what the page itself says.
template <class Visit>
bool forEachPageDocument(const BrowserObject& browser, Visit&& visit) {
    // Both an unreadable and an absent document return true, so a missing frame document does not
    // stop the walk over its siblings.
    if (!HasDocument(browser)) return true;
    std::optional<HtmlDocument> document = browser.Document();
    if (!document) return true;
    if (!visit(*document)) return false;
    if (!HasFrames(*document)) return true;
    // Frames are visited depth-first. A false from any nested visit ends the whole walk.
    if (std::optional<std::vector<BrowserObject>> frames = document->Frames())
        for (const BrowserObject& frame : *frames)
            if (!forEachPageDocument(frame, visit)) return false;
    return true;
}

// Hands every piece of a document's text to visit, in order, until visit returns false.
template <class Visit>
bool forEachPiece(const HtmlDocument& document, Visit&& visit) {
    // A piece that cannot be read is skipped, and the walk goes on.
    auto piece = [&visit](std::optional<std::string> text) { return !text || visit(*text); };
    if (HasAll(document))
        if (std::optional<std::vector<HtmlElement>> all = document.All())
            for (const HtmlElement& element : *all)
                if (HasText(element) && !piece(element.Text())) return false;
    if (HasBody(document))
        if (std::optional<HtmlElement> body = document.body()) {
            if (HasInnerHtml(*body) && !piece(body->innerHTML())) return false;
            // The outer markup is the last piece, so its visit result is the document's result.
            if (HasOuterHtml(*body)) return piece(body->outerHTML());
        }
    return true;
}

// Empties the same pieces that forEachPiece reads, except the outer markup, which is not written.
void blankDocument(const HtmlDocument& document) {
    if (HasAll(document))
        if (std::optional<std::vector<HtmlElement>> all = document.All())
            for (const HtmlElement& element : *all)
                if (HasText(element)) element.setText("");
    if (HasBody(document))
        if (std::optional<HtmlElement> body = document.body(); body && HasInnerHtml(*body))
            body->setInnerHTML("");
}

}  // namespace

std::string GetPageText(const BrowserObject& browser) {
    std::string text;
    if (!isLoaded(browser)) return text;
    // The outer visit returns whatever forEachPiece returns; since this collector always returns
    // true, every document is read.
    forEachPageDocument(browser, [&text](const HtmlDocument& document) {
        return forEachPiece(document, [&text](const std::string& piece) {
            text += kPieceBreak;
            text += piece;
            return true;
        });
    });
    return text;
}

PageVerdict JudgePageText(const BrowserObject& browser) {
    // Stays NoText only when no piece could be read. Each piece then overwrites the verdict, and
    // an empty piece gives Allowed.
    PageVerdict verdict = PageVerdict::NoText;
    if (!isLoaded(browser)) return verdict;
    forEachPageDocument(browser, [&verdict](const HtmlDocument& document) {
        return forEachPiece(document, [&verdict](const std::string& piece) {
            verdict = IsForbiddenText(piece) ? PageVerdict::Forbidden : PageVerdict::Allowed;
            // Returning false ends both walks, so Forbidden is the value left standing.
            return verdict != PageVerdict::Forbidden;
        });
    });
    return verdict;
}

bool BlankPage(const BrowserObject& browser, std::string_view html) {
    // A page that is not loaded returns false with nothing changed.
    if (!isLoaded(browser)) return false;
    forEachPageDocument(browser, [](const HtmlDocument& document) {
        blankDocument(document);
        return true;
    });
    // Every document, frames included, is blanked first; the html then goes only to the top
    // document.
    std::optional<HtmlDocument> document = browser.Document();
    return document && document->writeln(std::string(html));
}

std::string GetCommentText(const BrowserObject& browser) {
    std::string text;
    if (!isLoaded(browser) || !HasDocument(browser)) return text;
    std::optional<HtmlDocument> document = browser.Document();
    if (!document || !HasAll(*document)) return text;
    std::optional<std::vector<HtmlElement>> all = document->All();
    if (!all) return text;
    for (const HtmlElement& element : *all) {
        // Comment nodes are the elements whose tag name is "!". Only the top document's elements
        // are visited.
        if (element.tagName() != "!" || !HasText(element)) continue;
        if (std::optional<std::string> comment = element.Text()) {
            text += *comment;
            text += kPieceBreak;
        }
    }
    return text;
}

void BlockPage(runtime::WebBrowser& browser) {
    // A page whose document cannot be written is still sent away.
    BlankPage(browser.Object(), BlockedPageWarning);
    // navNoHistory is passed so that the blocked page takes the condemned page's place in history.
    browser.Navigate(std::string(BlockedPage), runtime::WebBrowser::navNoHistory);
}

PageVerdict JudgeLoadingPage(runtime::WebBrowser& browser) {
    // The browser's own ready state must reach 3 before any text is read; JudgePageText then
    // checks the page object's state against 2 as well.
    if (browser.ReadyState() < 3) return PageVerdict::NoText;
    return JudgePageText(browser.Object());
}

}  // namespace quillo
