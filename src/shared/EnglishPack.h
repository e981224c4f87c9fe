#pragma once

#include <string_view>

namespace quillo {

// The texts of the shipped English pack, built into the program from assets/English, so that a
// text that the pack in use lacks can still be shown.
extern const std::string_view kEnglishMenuText;     // LanguageText.txt
extern const std::string_view kEnglishMessageText;  // MessageText.txt

}  // namespace quillo
