// The base of all dialogs.
#pragma once

#include <QDialog>

// The window that owns a new box or dialog: the topmost modal one, else the active one, else the main window.
QWidget* aktives_fenster();

// A dialog that opens centred on its owner and shows its help topic on F1.
class TDialog_zentriert : public QDialog {
public:
    explicit TDialog_zentriert(const QString& titel, int hilfekontext = 0);

    int hilfekontext() const { return m_hilfekontext; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int m_hilfekontext;
};
