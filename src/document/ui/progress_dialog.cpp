/*
 * Keeps the frame locked and drawing switched off while a long operation runs, and lets the user
 * cancel it from a small window that appears only after a delay. The operation calls Weiter()
 * again and again and stops once it returns false; that call also opens and refreshes the window.
 * Cancelling only sets a flag in the shared Zustand, while CmRegularEnd(), run by the destructor
 * at the latest, gives back the lock and the drawing permission.
 */
#include "document/progress_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "base/messages/commands.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_wartezeit_ms = 300;  // quicker work shows no window
constexpr int c_takt_ms = 30;
constexpr int c_fokus_ms = 100;

class Abbruchfenster : public TDialog_zentriert {
public:
    explicit Abbruchfenster(std::function<void()> abbruch) : TDialog_zentriert("Morvek"), abbruch_(std::move(abbruch)) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        setWindowModality(Qt::ApplicationModal);
        text_->setTextFormat(Qt::PlainText);
        text_->setMinimumWidth(280);
        auto* balken = new QProgressBar;
        // An empty range makes Qt show a busy bar, as this window is told no measure of progress.
        balken->setRange(0, 0);
        balken->setFixedHeight(8);
        auto* knopf = new QPushButton("Abbruch");
        connect(knopf, &QPushButton::clicked, this, abbruch_);

        auto* spalte = new QVBoxLayout(this);
        spalte->setSpacing(12);
        spalte->addWidget(text_);
        spalte->addWidget(balken);
        spalte->addWidget(knopf, 0, Qt::AlignRight);
    }

    void zeige_text(std::string_view text) { text_->setText(zu_qt(text)); }
    // Asks through the callback instead of closing, so a declined question leaves the window
    // standing.
    void reject() override { abbruch_(); }

protected:
    void closeEvent(QCloseEvent* ereignis) override { ereignis->ignore(); }

private:
    std::function<void()> abbruch_;
    QLabel* text_ = new QLabel;
};

}  // namespace

struct TAbbruchDialog_ZQ::Zustand {
    std::optional<RahmenSperre> sperre{std::in_place};
    int slot = g_cur_file;
    // Read here, before the constructor's body switches drawing off, so that the old value can be
    // restored at the end.
    bool durfte_zeichnen = g.darf_zeichnen;
    bool abgebrochen = false;
    std::string vorlage;
    std::string text;
    i64 beginn = millisekunden();
    Takt takt{c_takt_ms};
    std::unique_ptr<Abbruchfenster> fenster;
    QPointer<QWidget> besitzer;  // the window that the dialog stands over
    bool hatte_fokus = false;    // a window of ours was active at the last look, or the user answered our question
};

TAbbruchDialog_ZQ::TAbbruchDialog_ZQ() : zustand_(std::make_unique<Zustand>()) {
    g.darf_zeichnen = false;
}

TAbbruchDialog_ZQ::TAbbruchDialog_ZQ(std::string_view text, std::string_view name) : TAbbruchDialog_ZQ() {
    oeffne_abbruchdialog(text, name);
}

TAbbruchDialog_ZQ::~TAbbruchDialog_ZQ() {
    CmRegularEnd();
}

void TAbbruchDialog_ZQ::oeffne_abbruchdialog(std::string_view text, std::string_view name) {
    zustand_->vorlage = text;
    trage_neuen_dateinamen_ein(name, true);
}

void TAbbruchDialog_ZQ::trage_neuen_dateinamen_ein(std::string_view name, bool nur_name) {
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the name stays whole;
    // "a/b.mvk" loses two characters and becomes "b.mvk".
    if (nur_name)
        name.remove_prefix(name.rfind('/') + 1);
    zustand_->text = insert_string_for_a(zustand_->vorlage, name);
}

bool TAbbruchDialog_ZQ::Weiter() {
    if (beobachter)
        beobachter(*this);
    Zustand& z = *zustand_;
    const auto laeuft = [&z] { return z.sperre && !z.abgebrochen; };
    if (!laeuft() || !qApp || !z.takt.faellig() || millisekunden() - z.beginn < c_wartezeit_ms)
        return laeuft();

    if (!z.fenster) {
        z.fenster = std::make_unique<Abbruchfenster>([this] { CmCancel(); });
        z.besitzer = z.fenster->parentWidget();
    }
    z.fenster->zeige_text(z.text);
    z.fenster->show();
    KooperateYield();
    // Cancelling has hidden the window by now, so no active window need be left; the user's answer
    // counts as focus instead.
    z.hatte_fokus = z.abgebrochen || QApplication::activeWindow() != nullptr;
    return laeuft();
}

void TAbbruchDialog_ZQ::CmCancel() {
    if (zustand_->abgebrochen || !frage_ja_nein(Meldung::operation_abbrechen))
        return;
    // The frame stays locked: the operation still has to notice, and to clean up.
    zustand_->abgebrochen = true;
    zustand_->hatte_fokus = true;
    if (zustand_->fenster)
        zustand_->fenster->hide();
}

void TAbbruchDialog_ZQ::CmRegularEnd() {
    // The held lock also marks the state as not yet ended, so the destructor does nothing after an
    // explicit call.
    if (!zustand_->sperre)
        return;
    zustand_->sperre.reset();
    zustand_->fenster.reset();
    // A dialog that goes right after its question can leave the desktop without an active window, and the keys with
    // nobody; the window manager tells so a moment later. Where the user went on in another program meanwhile, the
    // focus stays there.
    if (zustand_->besitzer && zustand_->hatte_fokus)
        QTimer::singleShot(c_fokus_ms, zustand_->besitzer, [fenster = zustand_->besitzer] {
            if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
                fenster->activateWindow();
        });
    // The permission goes back to the document that was current at the start, even if another one
    // is current now.
    if (slot_belegt(zustand_->slot))
        dokument_im_slot(zustand_->slot).darf_zeichnen = zustand_->durfte_zeichnen;
    else if (zustand_->slot == g_cur_file)
        g.darf_zeichnen = zustand_->durfte_zeichnen;
}

const std::string& TAbbruchDialog_ZQ::text() const {
    return zustand_->text;
}
