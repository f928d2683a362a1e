// Operates a modal dialog from a test, as a user would:
//
//     const Dialogbediener bediener([](Dialog& dialog) {
//         dialog.tippe("Wert:", "7");
//         dialog.druecke("OK");
//     });
//     EXPECT_TRUE(gehe_zu_seite_dialog(seite));
//
// For a dialog that opens another, make a second operator inside the first one's steps before pressing the button.
// With MORVEK_SCREENSHOTS set to a folder, every operated dialog is saved there as a picture.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Controls are named by their label without "&"; a field also by its label, and "Group/label" looks inside a group box.
// A name that is not found fails the test.
class Dialog {
public:
    explicit Dialog(QWidget* fenster) : m_fenster(fenster) {}

    QWidget* fenster() const { return m_fenster; }
    bool offen() const { return m_fenster && m_fenster->isVisible(); }
    QWidget* element(const QString& name) const;
    bool zeigt(const QString& name) const;

    // Clicks a button, check box or radio button.
    void druecke(const QString& name) const;
    // Replaces a field's text by key strokes.
    void tippe(const QString& name, const QString& text) const;
    // Chooses a line of a list or combo box.
    void waehle(const QString& name, const QString& eintrag) const;
    // Sends a key to the control that has the focus.
    void taste(int taste, Qt::KeyboardModifiers umschalter = {}, const QString& text = {}) const;

    QString text(const QString& name) const;
    QStringList eintraege(const QString& name) const;
    Qt::CheckState zustand(const QString& name) const;
    bool angekreuzt(const QString& name) const { return zustand(name) == Qt::Checked; }
    bool hat_fokus(const QString& name) const;

private:
    QWidget* suche(const QString& name) const;

    QPointer<QWidget> m_fenster;
};

// Runs the steps on the next modal window that opens. Fails the test if none does, or if the steps leave it open.
class Dialogbediener {
public:
    explicit Dialogbediener(std::function<void(Dialog&)> schritte);
    ~Dialogbediener();

private:
    void bediene_neues_fenster();

    std::function<void(Dialog&)> m_schritte;
    QPointer<QWidget> m_bisheriges;
    QTimer m_takt;
    bool m_bedient = false;
};

// Accepts each file dialog that opens while it lives with the name that the dialog proposes, and says yes when the
// dialog asks whether to replace that file.
class Dateiantworten {
public:
    Dateiantworten();

private:
    QTimer m_takt;
};

// Types the name into the next file dialog and accepts it, with that file type if one is given.
Dialogbediener waehle_datei(const QString& name, const QString& dateityp = {});
