/*
 * Shows the topics of MORVEK.HLP in one window with a searchable list, the text and a way back.
 * The public functions that open it go through oeffne_fenster, which reuses the window or builds a
 * new one for another owner. The window reads all topics when it is built, so a changed file shows
 * only in the next one. Within it, list, links and buttons lead to zeige, which keeps the history,
 * the text and the marked list row in step.
 */
#include "platform/help.h"

#include <QBoxLayout>
#include <QCollator>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include "platform/dialog.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "platform/qt_text.h"

namespace {

using Themen = std::map<int, QString>;  // Markdown by context number

// Form feeds separate the topics; the first line of each is its number and the rest its Markdown.
// "12\n# Drucken\n..." is stored under 12 as "# Drucken\n...". Of two topics with one number the
// later wins, and without a file the map is empty.
Themen lies_themen() {
    const Pfad hilfe = datei_im_ordner(pfad_morvek(), "MORVEK.HLP");
    QFile datei(zu_qt(hilfe));
    Themen themen;
    // A pipe of that name would hold the program until somebody writes to it.
    if (ist_normale_datei(hilfe) && datei.open(QIODevice::ReadOnly))
        for (const QString& thema : QString::fromUtf8(datei.readAll()).split(u'\f', Qt::SkipEmptyParts))
            themen[thema.section(u'\n', 0, 0).toInt()] = thema.section(u'\n', 1);
    return themen;
}

// What the viewer shows of each topic, to search in: words set in bold or as a link are found together with their
// neighbours, and the marks of the source are found nowhere.
Themen als_klartext(const Themen& themen) {
    Themen klartexte;
    for (const auto& [kontext, text] : themen) {
        QTextDocument dokument;
        dokument.setMarkdown(text);
        // Runs of white space shrink to one blank, as they do in the search text, so a phrase is
        // found across a line break.
        klartexte[kontext] = dokument.toPlainText().simplified();
    }
    return klartexte;
}

// Markdown comes out cramped by default.
void lockere_auf(QTextDocument& dokument) {
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        QTextCursor stelle(block);
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            // The first heading needs no space above it, since the document has its own margin.
            format.setTopMargin(block == dokument.begin() ? 0 : 16);
            format.setBottomMargin(8);
            stelle.setBlockFormat(format);
        }
    }
    for (QTextFrame* rahmen : dokument.rootFrame()->childFrames())
        if (auto* tabelle = qobject_cast<QTextTable*>(rahmen)) {
            QTextTableFormat format = tabelle->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            format.setBorderBrush(QColor(Qt::lightGray));
            tabelle->setFormat(format);
        }
}

class Hilfefenster final : public QDialog {
public:
    explicit Hilfefenster(QWidget* besitzer) : QDialog(besitzer) {
        setWindowTitle("Morvek-Hilfe");
        // Closing destroys the window, which also sets l_fenster to null.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(960, 620);
        // Has to come before baue_auf, which measures the titles in the list to set its width.
        fuelle_liste();
        baue_auf();
        connect(m_suche, &QLineEdit::textChanged, this, [this] { fuelle_liste(); });
        connect(m_suche, &QLineEdit::returnPressed, this, [this] { m_liste->setCurrentRow(0); });
        connect(m_liste, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* eintrag) {
            if (eintrag)
                zeige(eintrag->data(Qt::UserRole).toInt());
        });
        // Links in the topics have a context number as their target. Anything else converts to 0
        // and leads to the contents, unless there is a topic 0.
        connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) { zeige(ziel.path().toInt()); });
    }

    void zeige(int kontext) {
        if (!m_themen.contains(kontext))
            kontext = c_hilfe_inhalt;
        // The last entry is the topic on show. The test avoids repeats and lets the back button
        // call this method without adding its topic again.
        if (m_verlauf.empty() || m_verlauf.back() != kontext)
            m_verlauf.push_back(kontext);
        m_zurueck->setEnabled(m_verlauf.size() > 1);
        // Fails only if even the contents are missing, as with an absent or empty file.
        const auto thema = m_themen.find(kontext);
        m_text->setMarkdown(thema != m_themen.end() ? thema->second
                                                    : "Die Hilfedatei MORVEK.HLP wurde nicht gefunden.");
        // setMarkdown builds the document anew, so the spacing must be set again for each topic.
        lockere_auf(*m_text->document());
        markiere(kontext);
    }

private:
    void baue_auf() {
        m_suche->setPlaceholderText("Suchen");
        m_suche->setClearButtonEnabled(true);
        // The browser would otherwise try to load the number as a document; anchorClicked is
        // emitted all the same.
        m_text->setOpenLinks(false);
        m_text->document()->setDocumentMargin(16);
        m_text->setFocus();

        auto* links = new QWidget;
        auto* suchspalte = new QVBoxLayout(links);
        suchspalte->setContentsMargins({});
        suchspalte->addWidget(m_suche);
        suchspalte->addWidget(m_liste);
        auto* teiler = new QSplitter;
        teiler->addWidget(links);
        teiler->addWidget(m_text);
        // Wide enough for the longest title, so that the list needs no scrolling sideways.
        m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_liste->setTextElideMode(Qt::ElideRight);
        const int listenbreite = m_liste->sizeHintForColumn(0) + m_liste->verticalScrollBar()->sizeHint().width() +
                                 2 * m_liste->frameWidth() + 8;
        teiler->setSizes({std::max(260, listenbreite), 640});

        auto* knoepfe = new QHBoxLayout;
        const auto knopf = [&](const QString& text, auto aktion) {
            auto* neu = new QPushButton(text);
            // In a dialog, Return would otherwise press a button while the user is typing in the
            // search field.
            neu->setAutoDefault(false);
            connect(neu, &QPushButton::clicked, this, aktion);
            knoepfe->addWidget(neu);
            return neu;
        };
        knopf("&Inhalt", [this] { zeige(c_hilfe_inhalt); });
        // From 1, 5, 9 it removes 9 and shows 5, leaving 1, 5. The button is disabled while there
        // is only one entry, so back() always finds one.
        m_zurueck = knopf("&Zurück", [this] {
            m_verlauf.pop_back();
            zeige(m_verlauf.back());
        });
        knoepfe->addStretch();
        knopf("&Schließen", [this] { close(); });

        auto* alles = new QVBoxLayout(this);
        alles->addWidget(teiler, 1);
        alles->addLayout(knoepfe);
    }

    void fuelle_liste() {
        std::vector<std::pair<QString, int>> treffer;
        // An empty search text is contained in every topic and so lists them all.
        const QString gesucht = m_suche->text().simplified();
        for (const auto& [kontext, text] : m_themen)
            if (m_klartexte.at(kontext).contains(gesucht, Qt::CaseInsensitive))
                treffer.emplace_back(text.section(u'\n', 0, 0).mid(2), kontext);
        std::ranges::sort(treffer, QCollator(), &std::pair<QString, int>::first);
        // Refilling the list while the user types must not change the topic on show.
        const QSignalBlocker still(m_liste);
        m_liste->clear();
        for (const auto& [titel, kontext] : treffer)
            (new QListWidgetItem(titel, m_liste))->setData(Qt::UserRole, kontext);
    }

    void markiere(int kontext) {
        // Without this, selecting the row would call zeige a second time.
        const QSignalBlocker still(m_liste);
        for (int zeile = 0; zeile < m_liste->count(); ++zeile)
            if (m_liste->item(zeile)->data(Qt::UserRole) == kontext)
                m_liste->setCurrentRow(zeile);
    }

    Themen m_themen = lies_themen();
    // Built from m_themen, so it must be declared after it. It has the same keys, on which at() in
    // fuelle_liste relies.
    Themen m_klartexte = als_klartext(m_themen);
    std::vector<int> m_verlauf;
    // The widgets start without a parent; baue_auf puts them into layouts and the splitter,
    // through which the dialog comes to own and delete them.
    QLineEdit* m_suche = new QLineEdit;
    QListWidget* m_liste = new QListWidget;
    QTextBrowser* m_text = new QTextBrowser;
    QPushButton* m_zurueck = nullptr;
};

QPointer<Hilfefenster> l_fenster;

// A modal window blocks all but its own children, so the viewer belongs to whoever asks.
void oeffne_fenster(int kontext) {
    QWidget* besitzer = aktives_fenster();
    // A closed window may still exist for a moment, as its deletion waits for the event loop; it
    // must not be shown again. A new window starts with an empty history.
    if (l_fenster && (l_fenster->parentWidget() != besitzer || !l_fenster->isVisible()))
        schliesse_hilfe();
    if (!l_fenster)
        l_fenster = new Hilfefenster(besitzer);
    l_fenster->zeige(kontext);
    l_fenster->show();
    l_fenster->raise();
    l_fenster->activateWindow();
}

}  // namespace

void zeige_hilfe(int kontext) {
    oeffne_fenster(kontext);
}

void zeige_hilfe_inhalt() {
    oeffne_fenster(c_hilfe_inhalt);
}

void schliesse_hilfe() {
    // Does nothing if no window is open; otherwise the pointer clears itself.
    delete l_fenster;
}

bool hat_hilfethema(int kontext) {
    // Reads the file afresh at each call and needs no open window.
    return lies_themen().contains(kontext);
}
