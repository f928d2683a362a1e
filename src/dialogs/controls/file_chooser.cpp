/*
 * Runs Qt's file dialog with adapted buttons, columns and filters and gives the chosen file as an
 * absolute path. On confirmation, accept() first turns a wildcard name into a listing, then
 * completes the name in the name field, and only then lets Qt check it and close. The position in
 * the filter box selects the extension used for the completion.
 */
#include "dialogs/controls/file_chooser.h"

#include "base/wildcard.h"
#include "platform/dialog.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/qt_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr int c_hilfe_dateidialog = 1023;
constexpr QSize c_mindestgroesse(780, 480);

// Qt's widths cut off size and date, and its guess at the type says nothing about our files.
void ordne_spalten(QHeaderView& kopf) {
    // The enumerators follow the column order of QFileSystemModel.
    enum { name, groesse, typ, datum };
    kopf.setStretchLastSection(false);
    kopf.setSectionResizeMode(name, QHeaderView::Stretch);
    kopf.setSectionResizeMode(groesse, QHeaderView::ResizeToContents);
    kopf.setSectionResizeMode(datum, QHeaderView::ResizeToContents);
    kopf.hideSection(typ);
}

}  // namespace

Dateiwaehler::Dateiwaehler(const QString& titel, AcceptMode modus, std::vector<Dateifilter> filter,
                           QString standardendung)
    : QFileDialog(aktives_fenster(), titel), m_filter(std::move(filter)), m_standardendung(std::move(standardendung)) {
    // Must come before the findChild calls below: they look for the widgets of Qt's own dialog,
    // which a native one does not have.
    setOptions(DontUseNativeDialog | HideNameFilterDetails);
    setAcceptMode(modus);
    setFileMode(modus == AcceptOpen ? ExistingFile : AnyFile);
    setLabelText(Reject, "Abbruch");

    // vervollstaendigt looks up the chosen position in this list, so it must not stay empty.
    if (m_filter.empty())
        m_filter.push_back({"(*.*)", "*"});
    QStringList eintraege;
    // Qt takes the pattern from the last pair of parentheses and hides that pair here: the
    // fallback entry becomes "(*.*) (*)" and is shown as "(*.*)".
    for (const Dateifilter& eintrag : m_filter)
        eintraege.append(eintrag.beschreibung + " (" + eintrag.muster + u')');
    setNameFilters(eintraege);

    auto* knoepfe = findChild<QDialogButtonBox*>();
    for (QAbstractButton* knopf : knoepfe->buttons())
        knopf->setIcon({});
    connect(knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole), &QPushButton::clicked, this,
            [] { zeige_hilfe(c_hilfe_dateidialog); });
    // Qt offers to open only a name that exists as it is typed.
    if (QPushButton* const oeffnen = knoepfe->button(QDialogButtonBox::Open))
        connect(namensfeld(), &QLineEdit::textChanged, this,
                [oeffnen](const QString& name) { oeffnen->setEnabled(!name.isEmpty()); });
    resize(size().expandedTo(c_mindestgroesse));
    ordne_spalten(*findChild<QTreeView*>("treeView")->header());
}

QLineEdit* Dateiwaehler::namensfeld() const {
    return findChild<QLineEdit*>("fileNameEdit");
}

void Dateiwaehler::waehle_filter(int index) {
    selectNameFilter(nameFilters().at(index));
}

// Several filters have the same pattern, so only the position tells them apart.
int Dateiwaehler::gewaehlter_filter() const {
    return findChild<QComboBox*>("fileTypeCombo")->currentIndex();
}

std::optional<Pfad> Dateiwaehler::erfrage(const Pfad& ordner, const Pfad& vorschlag) {
    // A relative proposal, or one whose folder does not exist, starts in `ordner`; if that is no
    // folder either, the dialog keeps its current directory.
    const Pfad beginn = vorschlag.ist_absolut() && ist_ordner(vorschlag.ordner()) ? vorschlag.ordner() : ordner;
    if (ist_ordner(beginn))
        setDirectory(zu_qt(beginn));
    if (!vorschlag.dateiname().empty())
        selectFile(zu_qt(vorschlag.dateiname()));
    if (exec() != Accepted || selectedFiles().isEmpty())
        return std::nullopt;
    return pfad_von_qt(selectedFiles().front()).absolut();
}

Pfad Dateiwaehler::vervollstaendigt(const Pfad& eingabe) const {
    const QString& filterendung = m_filter.at(gewaehlter_filter()).endung;
    const QString& endung = filterendung.isEmpty() ? m_standardendung : filterendung;
    const bool laden = acceptMode() == AcceptOpen;
    // A folder has to reach Qt unchanged, so that confirming it opens it. When loading, a file
    // that exists exactly as typed wins over one with an added extension.
    if (endung.isEmpty() || ist_ordner(eingabe) || (laden && datei_existiert(eingabe)))
        return eingabe;

    // With the extension "txt", "brief" becomes "brief.txt", while "brief.doc" stays as it is.
    const Pfad mit_endung = eingabe.endung().empty() ? eingabe.mit_endung((u'.' + endung).toStdString()) : eingabe;
    // When saving, the spelling found on disk counts only if no extension was typed and the stem
    // is identical: "Brief" may become "Brief.TXT", but not "brief.TXT".
    const Pfad vorhandene = datei_im_ordner(mit_endung.ordner(), mit_endung.dateiname().utf8());
    // A name to save under keeps the case that was typed.
    return laden || (eingabe.endung().empty() && vorhandene.stamm() == eingabe.stamm()) ? vorhandene : mit_endung;
}

// Until another file type is chosen.
void Dateiwaehler::zeige_passende(const Pfad& maske) {
    const QString muster = zu_qt(maske.dateiname());
    if (ist_ordner(maske.ordner()))
        setDirectory(zu_qt(maske.ordner()));
    // To Qt, "*.*" would leave out names without a dot.
    findChild<QFileSystemModel*>("qt_filesystem_model")->setNameFilters({muster == "*.*" ? "*" : muster});
    namensfeld()->setText(muster);
    namensfeld()->selectAll();
}

void Dateiwaehler::accept() {
    if (const QStringList namen = selectedFiles(); namen.size() == 1) {
        const Pfad eingabe = pfad_von_qt(namen.front());
        // Returning without the base call keeps the dialog open.
        if (!nimmt_masken && wildcard_enthalten(eingabe.dateiname().utf8()))
            return zeige_passende(eingabe);
        // Qt reads the name field again when it accepts, so the completed name must stand there
        // first.
        if (const Pfad datei = vervollstaendigt(eingabe); datei != eingabe)
            namensfeld()->setText(directory().relativeFilePath(zu_qt(datei)));
    }
    QFileDialog::accept();
}

void Dateiwaehler::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1)
        zeige_hilfe(c_hilfe_dateidialog);
    else
        QFileDialog::keyPressEvent(ereignis);
}
