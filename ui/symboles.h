// The symbol fonts of the design (Symbol, Wingdings, Wingdings 3, Webdings)
// have no free counterpart: their captions are written as Unicode instead.
#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// The UTF-8 text that stands for character `c` of the symbol font `police`
// ("Wingdings" 'x' is a cross); the character itself for any other font or
// a character without a counterpart.
std::string CaractereSymbole(std::string_view police, char c);

}  // namespace quarvel
