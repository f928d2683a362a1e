/*
 * Finds, places, arranges and closes the document windows inside the MDI area. The arranging
 * methods go through rahmen(), which leaves out frames whose slot is 0, while opening and closing
 * go by aktiver_rahmen(), which passes over disabled frames. Closing everything asks for that
 * frame again and again until none is left, so it depends on a closed frame having slot 0.
 */
#include "app/document_area.h"

#include <QApplication>

#include "app/document_frame.h"
#include "app/recent_files.h"
#include "document/config.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "edit/commands/save.h"

Dokumentflaeche::Dokumentflaeche() {
    // Through this filter QMdiArea would take Ctrl+Tab, and drop the active window whenever a dialog is up.
    qApp->removeEventFilter(this);
    setBackground(palette().window().color().darker(125));
}

std::vector<TDokumentrahmen*> Dokumentflaeche::rahmen(WindowOrder ordnung) const {
    std::vector<TDokumentrahmen*> alle;
    for (QMdiSubWindow* fenster : subWindowList(ordnung))
        if (auto* dokument = static_cast<TDokumentrahmen*>(fenster); dokument->slot() != 0)
            alle.push_back(dokument);
    return alle;
}

TDokumentrahmen* Dokumentflaeche::aktiver_rahmen() const {
    auto* aktiver = static_cast<TDokumentrahmen*>(activeSubWindow());
    if (aktiver && aktiver->slot() != 0 && aktiver->isEnabled())
        return aktiver;
    // ActivationHistoryOrder puts the latest window last, so the reverse search finds the most
    // recently used frame that is not locked behind a sub-document.
    const std::vector<TDokumentrahmen*> alle = rahmen(ActivationHistoryOrder);
    const auto letzter = std::find_if(alle.rbegin(), alle.rend(), std::mem_fn(&QWidget::isEnabled));
    return letzter == alle.rend() ? nullptr : *letzter;
}

void Dokumentflaeche::nimm_auf(TDokumentrahmen* neuer) {
    const TDokumentrahmen* bisheriger = aktiver_rahmen();
    // Read before addSubWindow() can change the active window. The first document opens maximized,
    // later ones follow the frame used before.
    const bool maximiert = !bisheriger || bisheriger->isMaximized();
    addSubWindow(neuer);
    neuer->resize(viewport()->size() * 3 / 4);
    maximiert ? neuer->showMaximized() : neuer->show();
    neuer->aktiviere();
}

void Dokumentflaeche::ordne_untereinander() {
    std::vector<TDokumentrahmen*> offene = rahmen();
    std::erase_if(offene, std::mem_fn(&QWidget::isMinimized));
    const int anzahl = static_cast<int>(offene.size());
    const QSize flaeche = viewport()->size();
    for (int i = 0; i < anzahl; ++i) {
        if (offene[i]->isMaximized())
            offene[i]->showNormal();
        // Both edges are rounded the same way, so the strips meet without gaps: three frames in a
        // height of 100 start at 0, 33 and 66 and are 33, 33 and 34 high.
        const int oben = flaeche.height() * i / anzahl;
        offene[i]->setGeometry(0, oben, flaeche.width(), flaeche.height() * (i + 1) / anzahl - oben);
    }
}

void Dokumentflaeche::ordne_symbole() {
    QPoint ecke(0, viewport()->height());
    for (TDokumentrahmen* symbol : rahmen()) {
        if (!symbol->isMinimized())
            continue;
        // A new row begins only if this one already holds an icon, so one wider than the area
        // still gets a place.
        if (ecke.x() > 0 && ecke.x() + symbol->width() > viewport()->width())
            ecke = {0, ecke.y() - symbol->height()};
        symbol->move(ecke.x(), ecke.y() - symbol->height());
        ecke.rx() += symbol->width();
    }
}

bool Dokumentflaeche::schliesse_alle_dokumente(bool programmende, bool fragen) {
    const AutosaveAus autosave;
    std::vector<Pfad>& namen = g_config.offene_dokumente;
    namen.clear();
    while (TDokumentrahmen* oberster = aktiver_rahmen()) {
        const t_dokument& dokument = dokument_im_slot(oberster->slot());
        const bool ist_hauptdokument = dokument.dokumentenart == t_dokumentenart::hauptdokument;
        Pfad name = dokument.dateiname;
        // Cleared before each close, so a name found afterwards stems from this document.
        g_neue_datei_unter_diesem_namen_gespeichert = {};
        const bool geschlossen = oberster->schliesse(fragen);
        if (!g_neue_datei_unter_diesem_namen_gespeichert.empty())
            name = g_neue_datei_unter_diesem_namen_gespeichert;
        if (ist_hauptdokument && passt_in_konfiguration(name))
            namen.push_back(name);
        if (!geschlossen)
            return false;
    }
    if (programmende && g_config.dokumente_wieder_oeffnen)
        std::ranges::for_each(namen, remove_pick_liste);
    return true;
}
