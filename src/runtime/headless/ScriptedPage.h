#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/DocumentData.h"

namespace quillo::headless {

using namespace quillo::runtime;

// A change that a page's script makes to the text of its document: the markup takes the place of
// a piece of the body's inner markup (all of it, nothing at its end, or the first occurrence of a
// given piece), or is written into the document as document.write writes it.
struct ScriptChange {
    enum class Kind { ReplaceBody, AppendToBody, ReplacePiece, Write };
    Kind kind = Kind::AppendToBody;
    std::string markup;
    std::string piece;  // ReplacePiece: the markup replaced

    static ScriptChange replaceBody(std::string markup) {
        return {Kind::ReplaceBody, std::move(markup), {}};
    }
    static ScriptChange appendToBody(std::string markup) {
        return {Kind::AppendToBody, std::move(markup), {}};
    }
    static ScriptChange replacePiece(std::string piece, std::string markup) {
        return {Kind::ReplacePiece, std::move(markup), std::move(piece)};
    }
    static ScriptChange write(std::string markup) { return {Kind::Write, std::move(markup), {}}; }
};

// A change the page's script makes that many virtual milliseconds after its document was created.
struct TimedScriptChange {
    int atMs = 0;
    ScriptChange change;
};

// A page the headless web engine serves: its title, its elements in document order (comments
// as "!" with their text as written), its body markup and the addresses of its frames, which are
// pages of their own.
struct ScriptedPage {
    std::string title;
    std::vector<HtmlElementData> elements;
    std::optional<HtmlBodyData> body;
    std::vector<std::string> frames;
    // A foreign frame: its document cannot be read.
    bool readable = true;
    // Virtual milliseconds from the page turning interactive to its completion.
    int loadMs = 0;
    // What the page's script does to its document while the document lives, wherever it shows
    // (the page, a frame).
    std::vector<TimedScriptChange> scripts;

    // Builds a page from HTML: elements with their whole text (entities &amp; &lt; &gt; &quot;
    // &#n; &nbsp; decoded), comments as written, the body's inner and outer markup as written,
    // frame and iframe sources made absolute against the page's address.
    static ScriptedPage fromHtml(std::string_view html, const std::string& address = "");
};

}  // namespace quillo::headless
