#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sonavex::platform {

// A file mask: ';'-separated patterns where '*' matches any run of
// characters and '?' one character, compared without regard to letter case
// (ASCII letters; other characters must be equal). "*.*" matches every name,
// as it does on the original platform. Matching works on the raw name bytes,
// so a folder is filtered without decoding every name.
class FileMask {
public:
    FileMask() = default;
    explicit FileMask(const QString &text);
    // A mask that matches exactly this one name, wildcard characters included.
    static FileMask literal(const QString &name);

    const QString &text() const { return m_text; }
    bool matches(QByteArrayView name) const;

    friend bool operator==(const FileMask &a, const FileMask &b)
    {
        return a.m_text == b.m_text && a.m_literal == b.m_literal;
    }

private:
    struct Pattern {
        QByteArray bytes;
        // "*" and a plain tail ("*.wav"): a compare of the name's last bytes,
        // the common media mask's case, without the general matcher.
        bool tailOnly = false;
    };
    void addPattern(QByteArray bytes);

    QString m_text;
    QList<Pattern> m_patterns;
    bool m_literal = false;
    bool m_matchesAll = false;
};

} // namespace sonavex::platform
