/*
 * Builds file: URLs from a name's raw bytes, leaving '/' unescaped, and decodes them back through
 * decodeName, so bytes that are not UTF-8 survive.
 */
#include "platform/fs/FileUrl.h"

#include "platform/fs/FileName.h"

namespace sonavex::platform {

QUrl fileUrl(const QString &path)
{
    return QUrl::fromEncoded("file://" + encodeName(path).toPercentEncoding("/"), QUrl::StrictMode);
}

QString pathOfUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    return decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace sonavex::platform
