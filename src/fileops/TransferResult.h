#pragma once

#include <QString>

namespace sonavex {

// Why a copy or move did not complete.
enum class TransferFailure {
    None,
    Cancelled,        // the user stopped it
    SameFile,         // source and target are one file (same folder, or a link)
    NotAFile,         // the source is a folder, a device or a pipe
    TargetIsFolder,   // a folder of the target's name is in the way
    SourceChanged,    // the source's size changed while it was copied
    SourceNotDeleted, // a move copied the file but could not delete the source
    System,           // the system refused; `error` holds its errno
};

// The outcome of a copy or move. Whatever the failure, the source is as it
// was (except SourceNotDeleted, where both files exist) and no partial
// target or temporary file is left behind.
struct TransferResult {
    TransferFailure failure = TransferFailure::None;
    int error = 0; // errno for System and SourceNotDeleted

    bool succeeded() const { return failure == TransferFailure::None; }
    // The reason in words, for the end of an error message.
    QString reason() const;

    static TransferResult done() { return {}; }
    static TransferResult failed(TransferFailure why, int error = 0) { return {why, error}; }
    static TransferResult fromErrno(int error) { return {TransferFailure::System, error}; }
};

} // namespace sonavex
