#include "dialogs/print_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <utility>

#include "base/messages/dialogs.h"
#include "dialogs/controls/form.h"
#include "layout/pagination.h"
#include "layout/paper.h"
#include "platform/help.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_hilfe_drucken = 1009;

void biete_hilfe_an(QDialog& dialog) {
    const auto hilfe = [] { zeige_hilfe(c_hilfe_drucken); };
    QObject::connect(new QShortcut(Qt::Key_F1, &dialog), &QShortcut::activated, hilfe);
    if (auto* const knoepfe = dialog.findChild<QDialogButtonBox*>())
        QObject::connect(knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole), &QPushButton::clicked, hilfe);
}

// The PDF file beside the document, whichever printer the dialog begins with; a file that the user has chosen is kept
// for as long as the same document is printed.
Pfad vorgeschlagene_datei(const Drucker& drucker, const Pfad& dokument) {
    static Pfad zuletzt_gedruckt;
    const bool anderes_dokument = std::exchange(zuletzt_gedruckt, dokument) != dokument;
    if (!drucker.druckt_in_datei() || anderes_dokument || drucker.datei().empty())
        return dokument.mit_endung(".pdf");
    return drucker.datei();
}

// The print dialog, which takes a pipe, device or folder for its PDF file only to refuse it: the print system's own
// test of the name opens it, and opening a pipe waits for a reader that may never come.
class Druckdialog : public QPrintDialog {
public:
    Druckdialog(QPrinter* drucker, const Pfad& vorschlag)
        : QPrintDialog(drucker, aktives_fenster()), m_vorschlag(zu_qt(vorschlag)) {
        auto* const knoepfe = findChild<QDialogButtonBox*>();
        if (knoepfe && QObject::disconnect(knoepfe, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
            QObject::connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { pruefe_datei(); });
    }

    void setVisible(bool sichtbar) override {
        QPrintDialog::setVisible(sichtbar);
        // Showing the dialog fills in a name of its own in the home folder.
        if (QLineEdit* const feld = dateifeld(); sichtbar && feld)
            feld->setText(m_vorschlag);
    }

private:
    QLineEdit* dateifeld() const { return findChild<QLineEdit*>("filename"); }

    void pruefe_datei() {
        const QLineEdit* const feld = dateifeld();
        if (feld && feld->isEnabled() && !kann_druckdatei_sein(pfad_von_qt(feld->text()))) {
            gib_fehler_aus(Meldung::zugriff_nicht_moeglich, pfad_von_qt(feld->text()));
            return;
        }
        QMetaObject::invokeMethod(this, "_q_checkFields");
    }

    QString m_vorschlag;
};

// The PDF file is the printer without a name.
QList<QPageSize> papierformate(const QString& druckername) {
    QList<QPageSize> formate = QPrinterInfo::printerInfo(druckername).supportedPageSizes();
    if (formate.isEmpty())
        for (const auto format :
             {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
              QPageSize::EnvelopeDL, QPageSize::EnvelopeC5, QPageSize::EnvelopeC6})
            formate.append(QPageSize(format));
    return formate;
}

void fuelle_papierliste(QComboBox* liste, const QList<QPageSize>& formate, const QPageSize& gewaehlt) {
    liste->clear();
    for (const QPageSize& format : formate) {
        const QSizeF mm = format.size(QPageSize::Millimeter);
        liste->addItem(QString("%1 (%2 × %3 mm)").arg(format.name()).arg(qRound(mm.width())).arg(qRound(mm.height())));
        if (format.isEquivalentTo(gewaehlt))
            liste->setCurrentIndex(liste->count() - 1);
    }
}

}  // namespace

std::optional<t_druckoptionen> druckdialog(const Pfad& dokument, bool mit_auswahl, int seite) {
    QPrinter& drucker = g_PrinterObjekt().qt();
    const Pfad vorschlag = vorgeschlagene_datei(g_PrinterObjekt(), dokument);
    // Every print begins with one copy, not collated; the choices are the user's for this print only.
    drucker.setCopyCount(1);
    drucker.setCollateCopies(false);
    drucker.setPrintRange(seite != 0 ? QPrinter::PageRange : QPrinter::AllPages);
    drucker.setFromTo(std::max(seite, 1), std::max(seite, 1));

    Druckdialog dialog(&drucker, vorschlag);
    dialog.setWindowTitle("Drucken");
    dialog.setMinMax(1, c_max_seiten);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, mit_auswahl);
    biete_hilfe_an(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    t_druckoptionen optionen{.block = drucker.printRange() == QPrinter::Selection,
                             .kopien = drucker.copyCount(),
                             .sortieren = drucker.collateCopies(),
                             .rueckwaerts = drucker.pageOrder() == QPrinter::LastPageFirst};
    if (drucker.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range bereich : drucker.pageRanges().toRangeList())
            optionen.seiten.push_back({bereich.from, bereich.to});
    // We pick the pages ourselves; the print system must not pick again from those.
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setPageRanges({});
    return optionen;
}

std::optional<Pfad> waehle_druckdatei(const Pfad& vorschlag) {
    QFileDialog dialog(aktives_fenster(), "In Datei drucken", zu_qt(vorschlag), "PDF (*.pdf)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return pfad_von_qt(dialog.selectedFiles().front());
}

bool druckereinrichtung() {
    QPrinter& drucker = g_PrinterObjekt().qt();
    Formular dialog("Druckereinrichtung", c_hilfe_drucken);
    auto* const geraete = dialog.inhalt().zeile("&Drucker:", new QComboBox);
    auto* const papier = dialog.inhalt().zeile("&Papier:", new QComboBox);
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        geraete->addItem(name, name);
    geraete->addItem("PDF-Datei", QString());
    geraete->setCurrentIndex(g_PrinterObjekt().druckt_in_datei() ? geraete->count() - 1
                                                                 : geraete->findText(drucker.printerName()));

    QList<QPageSize> formate;
    const auto zeige_papier = [&] {
        formate = papierformate(geraete->currentData().toString());
        fuelle_papierliste(papier, formate, drucker.pageLayout().pageSize());
    };
    zeige_papier();
    QObject::connect(geraete, &QComboBox::currentIndexChanged, papier, zeige_papier);
    if (!dialog.ausfuehren())
        return false;

    if (const QString name = geraete->currentData().toString(); name.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
    } else {
        drucker.setOutputFileName({});
        drucker.setPrinterName(name);
    }
    drucker.setPageSize(formate.at(papier->currentIndex()));
    return true;
}
