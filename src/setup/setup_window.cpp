/*
 * Shows the installation's progress and asks for the target folder. The first paint event starts
 * the function given to the constructor, which then calls back through the Installationsanzeige
 * methods on the same thread. The folder dialog closes with OK only after bereite_zielordner_vor
 * has accepted the path, so frage_zielordner never returns an unprepared one.
 */
#include "setup/setup_window.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "platform/boxes.h"
#include "platform/dialog.h"
#include "platform/icons.h"
#include "platform/places.h"
#include "platform/qt_text.h"

namespace {

constexpr QColor c_hintergrund{0, 0, 128};

QLabel* weisse_zeile(const QString& text, const QFont& schrift) {
    auto* const zeile = new QLabel(text);
    QPalette farben = zeile->palette();
    farben.setColor(QPalette::WindowText, Qt::white);
    zeile->setPalette(farben);
    zeile->setFont(schrift);
    // Otherwise Qt might take a text with angle brackets for markup.
    zeile->setTextFormat(Qt::PlainText);
    zeile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // a long path must not widen the window
    return zeile;
}

class TDlgPfad final : public TDialog_zentriert {
public:
    TDlgPfad() : TDialog_zentriert("Morvek-Installation") {
        auto* const beschriftung = new QLabel("&Installationspfad");
        beschriftung->setBuddy(m_feld);
        m_feld->setMinimumWidth(50 * fontMetrics().averageCharWidth());
        m_feld->selectAll();

        auto* const knoepfe = new QDialogButtonBox;
        knoepfe->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
        knoepfe->addButton("Abbruch", QDialogButtonBox::RejectRole);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // On failure the user has already been told why; the dialog stays open with the typed path
        // for another try.
        connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
            if (bereite_zielordner_vor(pfad()))
                accept();
            else
                m_feld->setFocus();
        });

        auto* const anordnung = new QVBoxLayout(this);
        anordnung->addWidget(beschriftung);
        anordnung->addWidget(m_feld);
        anordnung->addSpacing(8);
        anordnung->addWidget(knoepfe);
    }

    Pfad pfad() const { return pfad_von_qt(m_feld->text().trimmed()); }

private:
    // Initialised before the constructor's body, which already uses it. The layout later makes the
    // dialog its parent and thereby its owner.
    QLineEdit* const m_feld = new QLineEdit(zu_qt(pfad_heimat() / "MORVEK"));
};

}  // namespace

TFirstWindow::TFirstWindow(std::function<void(TFirstWindow&)> Main)
    : m_main(std::move(Main)), m_fortschritt(new QProgressBar) {
    setWindowTitle(zu_qt(c_setup_titel));
    setWindowIcon(symbol("morvek"));
    auto* const anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(24, 16, 24, 16);
    anordnung->addWidget(weisse_zeile("Installation von Morvek IV 32-Bit", QFont("Times New Roman", 48)));
    anordnung->addSpacing(20);
    // A reference to the pointer, so that the assignment below fills m_zeilen, which show_text
    // uses later.
    for (QLabel*& zeile : m_zeilen)
        anordnung->addWidget(zeile = weisse_zeile({}, QFont(font().family(), 12, QFont::Bold)));
    anordnung->addSpacing(14);
    m_fortschritt->setFixedSize(260, 20);
    anordnung->addWidget(m_fortschritt);
    anordnung->addStretch();
}

void TFirstWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), c_hintergrund);
    // The timer lets this paint event finish before the long work begins. exchange empties m_main
    // at once, so that further paint events do not start a second installation.
    if (m_main)
        QTimer::singleShot(0, this, [this, Main = std::exchange(m_main, {})] { Main(*this); });
}

std::optional<Pfad> TFirstWindow::frage_zielordner() {
    TDlgPfad dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.pfad().absolut();
}

void TFirstWindow::show_text(int zeile, std::string_view text) {
    // at() throws for a line other than 0 or 1.
    m_zeilen.at(zeile)->setText(zu_qt(text));
    // An empty text brings back the normal pointer, as Main does at its end.
    setCursor(text.empty() ? Qt::ArrowCursor : Qt::WaitCursor);
    KooperateYield();
}

void TFirstWindow::zeige_fortschritt(int erledigt, int gesamt) {
    // The maximum goes first because setValue ignores a value outside the current range.
    m_fortschritt->setMaximum(gesamt);
    m_fortschritt->setValue(erledigt);
}
