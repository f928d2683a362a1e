// The window of one open document inside the main window: text area, ruler and scroll bars.
// It holds nothing of the document but the number of its slot.
#pragma once

#include <QMdiSubWindow>
#include <functional>

#include "document/view.h"

class QScrollBar;
class TDokumentLineal;
class TMorvek;

class TDokumentrahmen : public QMdiSubWindow, public Dokumentfenster {
public:
    // For the current document. `veraltet` is called when the window needs `passe_an`.
    explicit TDokumentrahmen(std::function<void()> veraltet);
    // The sub-window reports a last change of state while it is destroyed, when this part is gone.
    ~TDokumentrahmen() override { disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr); }

    int slot() const { return slot_; }
    TMorvek& text() { return *text_; }
    TDokumentLineal& lineal() { return *lineal_; }

    // Makes its document the current one, with the cursor paragraph laid out.
    void mache_aktuell();

    // Closes its sub-documents and then the document. False if the user keeps one of them open. Without questions,
    // what is unsaved is dropped, and nothing is handed back to the parent.
    bool schliesse(bool fragen = true);

    // Shows or hides ruler and scroll bars as the document's view says, and asks for `passe_an`.
    void uebernimm_einstellungen();

    bool ist_veraltet() const;
    // For these two its document must be current.
    void passe_an();  // measures the window anew and redraws it
    void zeige_zustand();

    Leinwand& leinwand() override;
    void zeige_erstmals() override;
    void aktiviere() override;
    void sperre_fuer_unterdokument() override;
    void dokument_geschlossen() override;
    void zeige_caret() override;
    void setze_vertikalen_rollpunkt(int prozent) override;
    void x_base_geaendert() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void bearbeite(const std::function<void()>& vorgang);
    void verbinde_rollbalken();
    void rolle_senkrecht(int aktion, int prozent);
    void rolle_waagerecht(int aktion, int prozent);
    void zeige_titel();

    int slot_;
    std::function<void()> veraltet_melden_;
    bool veraltet_ = false;
    bool war_maximiert_ = false;  // before it made way for a sub-document
    TMorvek* text_;
    TDokumentLineal* lineal_;
    QScrollBar* senkrecht_;
    QScrollBar* waagerecht_;
};
