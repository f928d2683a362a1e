#include "base/progress_box.h"

namespace {

constexpr int c_auffrischen_ms = 200;

}  // namespace

Fortschrittsbox::Fortschrittsbox(t_meldung meldung, const Meldungsparameter& parameter)
    : m_takt(c_auffrischen_ms), m_text(txt(meldung, parameter)) {}

void Fortschrittsbox::setze_text(t_meldung meldung, const Meldungsparameter& parameter) {
    m_text = txt(meldung, parameter);
    weiter();
}

void Fortschrittsbox::weiter() {
    if (!m_takt.faellig())
        return;
    if (!m_fenster)
        m_fenster = boxen().neues_fortschrittsfenster();
    if (m_fenster)
        m_fenster->zeige(m_text);
}
