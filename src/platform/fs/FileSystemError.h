#pragma once

#include <QString>
#include <stdexcept>

namespace sonavex::platform {

// A folder or file the system refused; the text names it and the reason.
class FileSystemError : public std::runtime_error {
public:
    explicit FileSystemError(const QString &text) : std::runtime_error(text.toStdString()) {}
    // "<what> <path>: <reason from errno>"
    static FileSystemError fromErrno(const char *what, const QString &path, int error);
};

} // namespace sonavex::platform
