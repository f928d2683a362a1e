// Qt's own file dialog, with a help button and with default extensions that match without regard to case.
#pragma once

#include "platform/path.h"

#include <QFileDialog>

#include <optional>
#include <vector>

class QLineEdit;

struct Dateifilter {
    QString beschreibung;
    QString muster;       // several are separated by blanks
    QString endung = {};  // in place of the dialog's default extension
};

class Dateiwaehler : public QFileDialog {
public:
    // Without filters it shows every file.
    Dateiwaehler(const QString& titel, AcceptMode modus, std::vector<Dateifilter> filter, QString standardendung);

    // Otherwise a name with "*" or "?" is no answer, but lists the files that it matches.
    bool nimmt_masken = false;

    void waehle_filter(int index);
    int gewaehlter_filter() const;

    // Starts in the folder of the proposed name, if that has one.
    std::optional<Pfad> erfrage(const Pfad& ordner, const Pfad& vorschlag);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QLineEdit* namensfeld() const;
    void zeige_passende(const Pfad& maske);
    Pfad vervollstaendigt(const Pfad& eingabe) const;

    std::vector<Dateifilter> m_filter;
    QString m_standardendung;
};
