// A combo box of the format bar. Walking through its list changes nothing; a click, Enter or Tab applies the entry.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

class TComboBox_ZQ : public QComboBox {
public:
    struct Rolle {
        std::function<std::vector<std::string>()> eintraege;  // asked whenever the list is needed
        std::function<void(const std::string&)> anwenden;
        std::function<void()> fertig;          // the focus is to go back to the text
        std::function<void(int)> weitergehen;  // Tab: +1, Shift+Tab: -1
    };

    TComboBox_ZQ(const QString& name, int max_zeichen, int breite_in_zeichen, Rolle rolle);

    // What the document has at the cursor.
    void zeige(std::string_view text);
    void open_box();
    void showPopup() override;

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* liste, QEvent* ereignis) override;
    void wheelEvent(QWheelEvent*) override {}

private:
    bool behandle_taste(const QKeyEvent& taste);
    void fuelle_liste();
    void wende_an();

    Rolle rolle_;
    QString gezeigt_;
};
