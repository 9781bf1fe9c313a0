#pragma once
// Exceptions carry the message the user sees; one guard in the UI shows them.
#include <stdexcept>
#include <string>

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
