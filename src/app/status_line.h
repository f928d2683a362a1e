// The status line: hints at the left, then the fields about the current document, and the clock.
#pragma once

#include <QStatusBar>
#include <string_view>

class QLabel;

class Statuszeile : public QStatusBar {
public:
    Statuszeile();

    void Zeige_statuszeile();
    void zeige_seite(std::string_view text);
    void zeige_rechenergebnis(std::string_view text);
    void zeige_uhrzeit();

private:
    QLabel* neues_feld(const char* name, const char* muster);

    QLabel* m_calculate;
    QLabel* m_prozent;
    QLabel* m_meldungstext_unten;
    QLabel* m_pos;
    QLabel* m_insert;
    QLabel* m_modified;
    QLabel* m_uhrzeit;
};
