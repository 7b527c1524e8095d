/*
 * Shows one field of a VersionInfo as the label's plain text, with an optional prefix. Each setter
 * stores its value and, when it changed, recomputes the caption through versionFieldText.
 * setVersionResource chains into the key and prefix setters with texts from the Fields table, so
 * one field change can recompute the caption several times. The label starts on File Version with
 * the build's own data and LangCharset "-1".
 */
#include "controls/VersionLabel.h"

#include <iterator>

namespace sonavex {

namespace {

// The stored value name of a field and the prefix text shown before its value.
struct FieldNames {
    const char *key;
    const char *prefix;
};

// Indexed by TVersionLabel::TVersionResources.
constexpr FieldNames Fields[] = {
    {"CompanyName", "Company Name:"},
    {"FileDescription", "File Description:"},
    {"FileVersion", "File Version:"},
    {"InternalName", "Internal Name:"},
    {"LegalCopyright", "Legal Copyright:"},
    {"OriginalFilename", "Original Filename:"},
    {"ProductName", "Product Name:"},
    {"ProductVersion", "Product Version:"},
    {"Comments", "Comments:"},
    {"Flags", "Flags:"},
};

} // namespace

TVersionLabel::TVersionLabel(QWidget *parent)
    : QLabel(parent),
      m_info(VersionInfo::fromBuild()),
      m_versionResourceKey(QString::fromLatin1(Fields[vrFileVersion].key)),
      m_infoPrefix(QString::fromLatin1(Fields[vrFileVersion].prefix))
{
    // Plain text keeps a value that contains markup characters from being rendered as rich text,
    // and no wrapping keeps the caption on one line.
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    updateCaption();
}

void TVersionLabel::setVersionResource(TVersionResources value)
{
    // An enum value past the end of the table is ignored, and nothing changes.
    if (static_cast<unsigned>(value) >= std::size(Fields))
        return;
    // Recorded before the assignment so that the caption is still refreshed when the key and
    // prefix setters below find nothing changed.
    const bool otherField = m_versionResource != value;
    m_versionResource = value;
    setVersionResourceKey(QString::fromLatin1(Fields[value].key));
    setInfoPrefix(QString::fromLatin1(Fields[value].prefix));
    // Flags are read apart from the strings, whatever the key and prefix.
    if (otherField)
        updateCaption();
}

void TVersionLabel::setVersionResourceKey(const QString &value)
{
    if (m_versionResourceKey == value)
        return;
    m_versionResourceKey = value;
    // The caption follows the key even when the prefix happens not to change.
    updateCaption();
    // Runs after the refresh and sets the prefix to the key text, recomputing once more only if
    // that differs. When called from setVersionResource, the field's own prefix is set right after
    // this.
    setInfoPrefix(value);
}

void TVersionLabel::setInfoPrefix(const QString &value)
{
    if (m_infoPrefix == value)
        return;
    m_infoPrefix = value;
    updateCaption();
}

void TVersionLabel::setShowInfoPrefix(bool value)
{
    if (m_showInfoPrefix == value)
        return;
    m_showInfoPrefix = value;
    updateCaption();
}

void TVersionLabel::setLangCharset(const QString &value)
{
    if (m_langCharset == value)
        return;
    m_langCharset = value;
    updateCaption();
}

void TVersionLabel::setVersionInfo(const VersionInfo &info)
{
    m_info = info;
    // Another resource: its own translation table decides.
    m_langCharset = QStringLiteral("-1");
    updateCaption();
}

void TVersionLabel::updateCaption()
{
    // May replace a "-1" language and code page for good.
    const QString value = versionFieldText(m_info, m_versionResource == vrFlags, m_versionResourceKey, m_langCharset);
    setText(m_showInfoPrefix ? m_infoPrefix + u' ' + value : value);
}

} // namespace sonavex
