// The box that says what a long operation is doing. It cannot be cancelled and lets no input through.
#pragma once

#include "base/messages.h"
#include "platform/clock.h"

// Shows the waiting cursor at once, but the box only when the operation is still reporting after a moment,
// so that quick work does not flicker. All calls are cheap enough for inner loops.
class Fortschrittsbox {
public:
    explicit Fortschrittsbox(t_meldung meldung, const Meldungsparameter& parameter = {});

    void setze_text(t_meldung meldung, const Meldungsparameter& parameter = {});
    void weiter();

private:
    Sanduhr m_sanduhr;
    Takt m_takt;
    std::string m_text;
    std::unique_ptr<Fortschrittsfenster> m_fenster;
};
