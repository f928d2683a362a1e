// Check boxes and radio groups that can show the mixed value of a block.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include <functional>
#include <optional>

class QButtonGroup;

class Kaestchen : public QCheckBox {
public:
    // Only a box that starts without a value has the third, undetermined state.
    explicit Kaestchen(const QString& beschriftung, std::optional<bool> an = false);

    bool an() const { return checkState() == Qt::Checked; }
    // The new value, if the box is determined and differs from how it started.
    std::optional<bool> aenderung() const;
    void bei_klick(std::function<void()> aktion);

private:
    Qt::CheckState m_anfang;
};

// Radio buttons that exclude each other wherever they stand, each with a value of at least 0. None need be checked.
class Optionsgruppe : public QObject {
public:
    explicit Optionsgruppe(QObject* besitzer);

    // The caller places the button: `gruppe.dazu(arten->option("&Kasten", 5));`
    QRadioButton* option(const QString& beschriftung, int wert);
    QAbstractButton* knopf(int wert) const;

    std::optional<int> wert() const;
    // A value that no button has checks none.
    void setze(int wert);
    void leere();
    // Called for the user's choices only.
    void bei_wahl(std::function<void(int)> aktion);

private:
    QButtonGroup* m_knoepfe;
};
