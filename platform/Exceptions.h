#pragma once
// Exceptions carry the message the user sees; one guard in the UI shows them.
#include "platform/Utf8Cut.h"

#include <stdexcept>
#include <string>
#include <string_view>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
};

// A text that should have been a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Anything the database layer refuses: a failed open, a bad statement, a write to a read-only set.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// Outside text quoted in a message, cut to a length a message box lays out at once: a whole
// 10 MB line in a message would freeze the program while it is measured.
inline std::string CutInput(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    return std::string(Utf8Cut(text, kShown, TUtf8Cut::WithinRoom)) + "...";
}
inline std::string QuotedInput(std::string_view text) { return "'" + CutInput(text) + "'"; }

// The conversion error of a text that should have been an integer.
[[noreturn]] inline void ThrowNotAnInteger(std::string_view text) {
    throw EConvertError(QuotedInput(text) + " is not a valid integer value");
}
