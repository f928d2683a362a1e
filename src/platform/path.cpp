/*
 * Splits and joins paths as plain strings at "/", without asking whether anything exists; only
 * absolut() turns to the system, for the current directory.
 */
#include "platform/path.h"

#include <filesystem>

#include "platform/code_page.h"
#include "platform/qt_text.h"

Pfad Pfad::aus_text(std::string_view text) {
    return Pfad(zu_utf8(text));
}

std::string Pfad::text() const {
    return von_utf8(m_utf8);
}

Pfad Pfad::ordner() const {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the folder is empty, and
    // dateiname() returns the whole path.
    return Pfad(m_utf8.substr(0, m_utf8.rfind('/') + 1));
}

Pfad Pfad::dateiname() const {
    return Pfad(m_utf8.substr(m_utf8.rfind('/') + 1));
}

Pfad Pfad::stamm() const {
    const std::string name = dateiname().m_utf8;
    return Pfad(name.substr(0, name.size() - endung().size()));
}

std::string Pfad::endung() const {
    const std::string name = dateiname().m_utf8;
    // Only the last dot counts: "a.tar.gz" gives ".gz", and ".profile" is all ending with an empty
    // stem.
    const std::size_t punkt = name.rfind('.');
    return punkt == std::string::npos ? "" : name.substr(punkt);
}

bool Pfad::hat_endung(std::string_view gesucht) const {
    return zu_qt(Pfad(endung())).compare(zu_qt(Pfad(gesucht)), Qt::CaseInsensitive) == 0;
}

bool Pfad::gleicht(const Pfad& anderer) const {
    return zu_qt(*this).compare(zu_qt(anderer), Qt::CaseInsensitive) == 0;
}

Pfad Pfad::mit_endung(std::string_view neu) const {
    return Pfad(m_utf8.substr(0, m_utf8.size() - endung().size()).append(neu));
}

Pfad Pfad::absolut() const {
    std::error_code fehler;
    // An empty path means the current directory.
    const std::filesystem::path pfad = std::filesystem::absolute(empty() ? "." : m_utf8, fehler);
    return fehler ? *this : Pfad(pfad.lexically_normal().native());
}

Pfad Pfad::operator/(const Pfad& name) const {
    if (empty() || name.ist_absolut())
        return name;
    return Pfad(m_utf8 + (m_utf8.ends_with('/') ? "" : "/") + name.m_utf8);
}
