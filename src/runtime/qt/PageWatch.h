#pragma once

#include <QString>
#include <string>
#include <vector>

class QWebEnginePage;

namespace quillo::qt {

// Every document of the page, in every frame, watches its text for the phrases from the moment
// it exists (PageWatch.js, with the page hooks of PageHooks.js in the page's own world): a
// document that comes to show one is hidden before it is painted again and its text is reported
// through the frame script as {"kind": "phrase", "text": ..., "path": the frame's, or [] for the
// page itself where the frame's is not known}. An empty list watches nothing. Takes effect for
// documents created after the call.
void WatchPhrases(QWebEnginePage* page, const std::vector<std::string>& phrases);

// The sources of the two scripts for the phrases, as they are put into a page.
QString PageWatchSource(const std::vector<std::string>& phrases);
QString PageHooksSource();

// Shadow roots that the page's markup declares are attached by the parser, out of the watcher's
// reach when closed: the engine is started without them (they stay inert templates). Call before
// the web engine starts.
void DisableDeclaredShadowRoots();

}  // namespace quillo::qt
