#pragma once

#include <QString>
#include <QUrl>

namespace sonavex::platform {

// A local path as a file: URL and back, byte-exact: names that are not UTF-8
// travel as their percent-encoded bytes, as other programs expect in
// text/uri-list. A URL that is not a local file gives an empty path.
QUrl fileUrl(const QString &path);
QString pathOfUrl(const QUrl &url);

} // namespace sonavex::platform
