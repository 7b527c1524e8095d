/*
 * Turns a transfer outcome into the words shown at the end of an error message, using the system's
 * text for the errno where the failure keeps one.
 */
#include "fileops/TransferResult.h"

#include <cstring>

namespace sonavex {

namespace {
QString systemText(int error)
{
    // strerror gives text in the C library's locale encoding, so it is decoded as local 8-bit.
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

QString TransferResult::reason() const
{
    switch (failure) {
    case TransferFailure::None: return QString();
    case TransferFailure::Cancelled: return QStringLiteral("Cancelled by the user");
    case TransferFailure::SameFile: return QStringLiteral("The source and the target are the same file");
    case TransferFailure::NotAFile: return QStringLiteral("The source is not a regular file");
    case TransferFailure::TargetIsFolder: return QStringLiteral("A folder of that name is in the way");
    case TransferFailure::SourceChanged: return QStringLiteral("The source changed while it was copied");
    case TransferFailure::SourceNotDeleted:
        return QStringLiteral("The file was copied, but the source could not be deleted: ") + systemText(error);
    case TransferFailure::System: return systemText(error);
    }
    // Reached only with a value outside the enum, such as one made by a cast.
    return QString();
}

} // namespace sonavex
