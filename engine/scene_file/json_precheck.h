#pragma once
// A first pass over a JSON text with comments that builds nothing: it finds
// nesting deeper than a bound (before anything walks the document
// recursively) and any error of the library, with the line and column of
// errors that the library reports without them (a number beyond a double's
// range) or a NUL byte (the library would stop there and ignore the rest).
// The text is then parsed for real only when it passed.
#include <string>
#include <string_view>

namespace eng {

// "" when the text parses with at most maxDepth levels of lists and objects;
// else what is wrong, e.g. "line 3, column 20: number overflow parsing '1e400'".
std::string jsonPrecheck(std::string_view text, int maxDepth);

}  // namespace eng
