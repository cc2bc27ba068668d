#include "ui/symboles.h"

namespace quarvel {

namespace {

struct TSymbole {
    std::string_view police;
    char caractere;
    std::string_view unicode;
};

// The symbols the windows use, chosen for what they show.
// clang-format off
constexpr TSymbole symboles[] = {
    {"Symbol", 'D', "\u0394"},            // capital delta
    {"Wingdings", 'x', "\u2715"},         // cross: clear
    {"Wingdings", '\xE7', "\u21E6"},      // left arrow: step back
    {"Wingdings", '\xE8', "\u21E8"},      // right arrow: step forward
    {"Wingdings 3", 'u', "\u25B6"},       // play triangle
    {"Webdings", ':', "\u21E5"},          // arrow to a bar: show everything
};
// clang-format on

}  // namespace

std::string CaractereSymbole(std::string_view police, char c) {
    for (const auto& s : symboles)
        if (s.police == police && s.caractere == c) return std::string(s.unicode);
    return std::string(1, c);
}

}  // namespace quarvel
