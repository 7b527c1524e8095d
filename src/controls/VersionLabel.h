#pragma once

#include "controls/VersionInfo.h"

#include <QLabel>

namespace sonavex {

// A label showing one field of the program's version data, optionally after
// a prefix such as "File Version:". The caption is computed, not set.
class TVersionLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TVersionResources VersionResource READ versionResource WRITE setVersionResource)
    Q_PROPERTY(QString VersionResourceKey READ versionResourceKey WRITE setVersionResourceKey)
    Q_PROPERTY(QString InfoPrefix READ infoPrefix WRITE setInfoPrefix)
    Q_PROPERTY(bool ShowInfoPrefix READ showInfoPrefix WRITE setShowInfoPrefix)
    Q_PROPERTY(QString LangCharset READ langCharset WRITE setLangCharset)

public:
    enum TVersionResources {
        vrCompanyName,
        vrFileDescription,
        vrFileVersion,
        vrInternalName,
        vrLegalCopyright,
        vrOriginalFilename,
        vrProductName,
        vrProductVersion,
        vrComments,
        vrFlags
    };
    Q_ENUM(TVersionResources)

    explicit TVersionLabel(QWidget *parent = nullptr);

    // Also sets the key and the prefix that belong to the field, every time.
    TVersionResources versionResource() const { return m_versionResource; }
    void setVersionResource(TVersionResources value);
    // A new key also becomes the prefix.
    QString versionResourceKey() const { return m_versionResourceKey; }
    void setVersionResourceKey(const QString &value);
    QString infoPrefix() const { return m_infoPrefix; }
    void setInfoPrefix(const QString &value);
    bool showInfoPrefix() const { return m_showInfoPrefix; }
    void setShowInfoPrefix(bool value);
    // Language and code page of the string table, like "040904B0"; "-1"
    // takes the first translation entry at the next computation.
    QString langCharset() const { return m_langCharset; }
    void setLangCharset(const QString &value);

    // The data read; the build's own unless replaced. Replacing it sets
    // LangCharset back to "-1".
    void setVersionInfo(const VersionInfo &info);

private:
    void updateCaption();

    VersionInfo m_info;
    TVersionResources m_versionResource = vrFileVersion;
    QString m_versionResourceKey;
    QString m_infoPrefix;
    bool m_showInfoPrefix = true;
    QString m_langCharset = QStringLiteral("-1");
};

} // namespace sonavex
