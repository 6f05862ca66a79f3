#pragma once
// The one exception type of the program: a failure the current command cannot handle
// itself (a file that cannot be written, a damaged table, input the search refuses).
// Its text is Czech (UTF-8) and is shown to the user as it stands; the window layer
// catches it at one place and the program goes on.
#include <stdexcept>
#include <string>

class Chyba : public std::runtime_error {
public:
    explicit Chyba(const std::string& zprava) : std::runtime_error(zprava) {}
};

// Throws a Chyba with `text`, a text that gives its UTF-8 with toStdString() (a QString):
// the layers with Qt throw their messages through it, and this header needs no Qt.
template <typename Text>
[[noreturn]] void chyba(const Text& text) {
    throw Chyba(text.toStdString());
}
