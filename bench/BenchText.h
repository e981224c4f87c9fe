#pragma once
// Ordinary text for the benchmarks: generated words, a line break now and then, exactly `size`
// bytes. Words like "adult" and "age" come often, so the filter meets many near misses.
#include <algorithm>
#include <cstddef>
#include <random>
#include <string>

namespace bench {

inline std::string makeText(std::size_t size, unsigned seed, const char* lineBreak) {
    static const char* words[] = {"the",   "little", "fox",   "jumps", "over",  "a",
                                  "happy", "garden", "Paint", "with",  "Lots",  "of",
                                  "green", "age",    "adult", "sun",   "story", "Read"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        text += words[random() % (sizeof words / sizeof *words)];
        text += random() % 9 == 0 ? lineBreak : " ";
    }
    text.resize(size);
    return text;
}

inline std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A page of `size` bytes of paragraphs of 1000 characters; with blockDepth the whole text sits
// inside that many nested blocks, with paragraphDepth every paragraph does. A phrase given ends
// the text in a paragraph of its own.
inline std::string makePage(std::size_t size, int blockDepth, int paragraphDepth,
                            const char* phrase) {
    std::string html = "<html><head><title>Generated</title></head><body>";
    html += repeat("<div>", blockDepth);
    unsigned seed = 1;
    for (std::size_t written = 0; written < size; written += 1000) {
        html += repeat("<div>", paragraphDepth);
        html +=
            "<p>" + makeText(std::min<std::size_t>(1000, size - written), seed++, "\n") + "</p>";
        html += repeat("</div>", paragraphDepth);
    }
    if (phrase) html += std::string("<p>") + phrase + "</p>";
    html += repeat("</div>", blockDepth);
    return html + "</body></html>";
}

}  // namespace bench
