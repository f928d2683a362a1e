/*
 * Fills lists and combo boxes with code-page texts, which become Qt strings on the way in and are
 * turned back on the way out, and draws list lines with its own delegates. A plain list has a
 * delegate that only raises the line height; setting tab stops swaps in one that draws columns.
 * The open combo ties a field and a list together in both directions: a changed text selects the
 * matching entry, and a selected entry replaces the text. A shared flag marks an update in
 * progress, so that neither direction sets off the other.
 */
#include "dialogs/controls/lists.h"

#include "base/colours.h"
#include "dialogs/completion.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int c_bildgroesse = 16;

// Shared by the line delegate and the list's size hint, so that the lines asked for and the lines
// drawn agree. A font 13 pixels high gives max(13, 16) + 4 = 20, one of 18 pixels gives 22.
int zeilenhoehe(const QFontMetrics& metrik) {
    return std::max(metrik.height(), c_bildgroesse) + 4;
}

int zeichenbreite(const QFontMetrics& metrik) {
    return metrik.horizontalAdvance(u'0');
}

// Gives the lines some air; the dots of capital umlauts would be cut off otherwise.
class Zeilenzeichner : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& zeile, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(zeile, index).expandedTo({0, zeilenhoehe(zeile.fontMetrics)});
    }
};

// Draws the tab-separated parts of a line in columns.
class Spaltenzeichner : public Zeilenzeichner {
public:
    Spaltenzeichner(QObject* besitzer, std::vector<int> positionen)
        : Zeilenzeichner(besitzer), m_positionen(std::move(positionen)) {}

    // Lets the style draw the line without its text and then draws the parts over it, each cut off
    // with an ellipsis where its column ends. The last part may run to the right edge.
    void paint(QPainter* maler, const QStyleOptionViewItem& vorgabe, const QModelIndex& index) const override {
        QStyleOptionViewItem zeile = vorgabe;
        initStyleOption(&zeile, index);
        const QStyle* const stil = zeile.widget->style();
        const QRect bereich =
            stil->subElementRect(QStyle::SE_ItemViewItemText, &zeile, zeile.widget).adjusted(3, 0, -3, 0);
        // Takes the text out of the option, or the style would draw it too, tabs and all. The text
        // rectangle above is asked for first, while the text is still there.
        const QStringList teile = std::exchange(zeile.text, {}).split(u'\t');
        stil->drawControl(QStyle::CE_ItemViewItem, &zeile, maler, zeile.widget);

        maler->save();
        maler->setPen(
            zeile.palette.color(zeile.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // Left edge of a column. With the positions {10, 20} and a digit 7 pixels wide, part 1
        // starts 70 pixels from the left and part 2 at 140; part 0 ends at 68, which keeps a gap.
        // Columns past the last position start at the right edge.
        const auto beginn = [&](std::size_t spalte) {
            if (spalte > m_positionen.size())
                return bereich.right();
            return spalte == 0 ? bereich.left()
                               : bereich.left() + m_positionen[spalte - 1] * zeichenbreite(zeile.fontMetrics);
        };
        for (qsizetype i = 0; i < teile.size(); ++i) {
            QRect zelle = bereich;
            zelle.setLeft(beginn(i));
            if (i + 1 < teile.size())
                zelle.setRight(beginn(i + 1) - 2);
            maler->drawText(zelle, Qt::AlignVCenter | Qt::TextSingleLine,
                            zeile.fontMetrics.elidedText(teile[i], Qt::ElideRight, zelle.width()));
        }
        maler->restore();
    }

private:
    std::vector<int> m_positionen;
};

}  // namespace

// Painted at twice the size at which lists show it: 32 by 32 pixels with a grey frame of 2, which
// comes out as a frame of 1 around the colour. The painter is a temporary, so painting has ended
// before the icon takes the pixmap.
QIcon farbmuster(int farbnummer) {
    constexpr int feinheit = 2;
    QPixmap bild(feinheit * c_bildgroesse, feinheit * c_bildgroesse);
    bild.fill(Qt::gray);
    QPainter(&bild).fillRect(bild.rect().adjusted(feinheit, feinheit, -feinheit, -feinheit),
                             QColor::fromRgb(ermittle_farbe_aus_zahl(farbnummer)));
    QIcon muster(bild);
    muster.addPixmap(bild, QIcon::Selected);  // not tinted by the highlight
    return muster;
}

TKalumList::TKalumList(int zeilen, int zeichen) : m_zeilen(zeilen), m_zeichen(zeichen) {
    setItemDelegate(new Zeilenzeichner(this));
    setIconSize({c_bildgroesse, c_bildgroesse});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The view does not own its delegate. The one it had stays a child of the list and is deleted with
// it.
void TKalumList::SetTabsStops(std::vector<int> positionen) {
    setItemDelegate(new Spaltenzeichner(this, std::move(positionen)));
}

int TKalumList::AddItemWithBitmap(std::string_view text, const QIcon& bild) {
    auto* zeile = new QListWidgetItem(zu_qt(text));
    if (!bild.isNull())
        zeile->setIcon(bild);
    addItem(zeile);
    // Asked of the list instead of derived from the count, so it also holds if the list sorts its
    // lines.
    return row(zeile);
}

// An index outside the list gives an empty string, just as an empty line does.
std::string TKalumList::eintrag(int index) const {
    const QListWidgetItem* const zeile = item(index);
    return zeile ? von_qt(zeile->text()) : std::string();
}

std::optional<int> TKalumList::finde(std::string_view text) const {
    const QString gesucht = zu_qt(text);
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(gesucht, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// Goes by the selection, not by the current row, because a list can have a current row with
// nothing selected.
std::optional<int> TKalumList::auswahl() const {
    const QModelIndexList gewaehlte = selectedIndexes();
    if (gewaehlte.isEmpty())
        return std::nullopt;
    return gewaehlte.front().row();
}

// Selecting from code raises the same signal as a click, so actions set with `bei_auswahl` run for
// both. An invalid index clears the current row as well as the selection.
void TKalumList::waehle(int index) {
    if (item(index))
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

void TKalumList::bei_auswahl(std::function<void()> aktion) {
    connect(this, &QListWidget::itemSelectionChanged, this, std::move(aktion));
}

void TKalumList::bei_doppelklick(std::function<void()> aktion) {
    connect(this, &QListWidget::itemDoubleClicked, this, [aktion = std::move(aktion)] { aktion(); });
}

QSize TKalumList::sizeHint() const {
    const int rand = 2 * frameWidth();
    return {m_zeichen * zeichenbreite(fontMetrics()) + verticalScrollBar()->sizeHint().width() + rand,
            m_zeilen * zeilenhoehe(fontMetrics()) + rand};
}

// Lets a list of few lines shrink to the size it asks for, even where Qt's own minimum is larger.
QSize TKalumList::minimumSizeHint() const {
    return QListWidget::minimumSizeHint().boundedTo(sizeHint());
}

// The edit field has to be set first, since the completer works on it. Without NoInsert, Enter
// would add the typed text to the list; without a completer, Qt does not finish words while the
// user types.
TKalumCombo* TKalumCombo::mit_eingabe(int hoechstlaenge) {
    setLineEdit(new Textfeld({}, hoechstlaenge));
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    return this;
}

int TKalumCombo::AddItemWithBitmap(std::string_view text, const QIcon& bild) {
    addItem(bild, zu_qt(text));
    return count() - 1;
}

std::string TKalumCombo::wert() const {
    return von_qt(currentText());
}

// The index is set before the text: index -1 empties the edit field, and the unmatched text must
// go in after that. Without an edit field the last call does nothing, so an unknown text leaves no
// entry selected. The match ignores case, and the field then shows the entry's own spelling.
void TKalumCombo::setze(std::string_view text) {
    const int index = findText(zu_qt(text), Qt::MatchFixedString);
    setCurrentIndex(index);
    setEditText(index >= 0 ? itemText(index) : zu_qt(text));
}

void TKalumCombo::bei_wahl(std::function<void()> aktion) {
    connect(this, &QComboBox::activated, this, [aktion = std::move(aktion)] { aktion(); });
}

std::string own_complete_comboeintrag(QComboBox& combo) {
    // The current index outlives typing, so the text alone tells whether an entry is selected.
    int index = combo.findText(combo.currentText(), Qt::MatchFixedString);
    // `passender_eintrag` is asked only if no entry equals the text apart from case. If it finds
    // none either, or the list is empty, the index is negative and the typed text is returned as
    // it is.
    if (index < 0 && combo.count() > 0) {
        std::vector<std::string> eintraege;
        for (int i = 0; i < combo.count(); ++i)
            eintraege.push_back(von_qt(combo.itemText(i)));
        index = static_cast<int>(passender_eintrag(eintraege, von_qt(combo.currentText())));
    }
    if (index >= 0) {
        combo.setCurrentIndex(index);
        combo.setEditText(combo.itemText(index));
    }
    return von_qt(combo.currentText());
}

OffeneCombo::OffeneCombo(Textfeld* feld, int zeilen, int zeichen)
    : m_feld(feld), m_liste(new TKalumList(zeilen, zeichen)) {
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->setSpacing(2);
    // Adding them to the layout makes this widget the parent of field and list, which are deleted
    // with it.
    aufbau->addWidget(m_feld);
    aufbau->addWidget(m_liste);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);  // a label's mnemonic passes over a widget without a policy
    setFocusProxy(m_feld);

    m_feld->setze_breite(zeichen);
    m_feld->installEventFilter(this);
    // Focus stays in the field while the user clicks in the list; the keys that move through the
    // list arrive by way of `eventFilter`.
    m_liste->setFocusPolicy(Qt::NoFocus);

    connect(m_feld, &QLineEdit::textChanged, this, [this] { folge_dem_text(); });
    // The action is looked up at each call, so it can be set after construction or not at all.
    m_feld->bei_eingabe([this] {
        if (m_bei_aenderung)
            m_bei_aenderung();
    });
    m_liste->bei_auswahl([this] { uebernimm_auswahl(); });
}

void OffeneCombo::setze(std::string_view text) {
    m_feld->setze(text);
    // Needed although `textChanged` leads here too: that signal is not sent if the text stays the
    // same, for instance when the list was filled only after the text had been set.
    folge_dem_text();
}

// Spaces around the text are ignored, and a text without an entry clears the selection. The flag
// stops `uebernimm_auswahl` from answering: otherwise typing "ab" where the list has "AB" would
// replace the text and select all of it under the user's hands.
void OffeneCombo::folge_dem_text() {
    if (m_gleicht_ab)
        return;
    const QScopedValueRollback abgleich(m_gleicht_ab, true);
    m_liste->waehle(m_liste->finde(von_qt(m_feld->text().trimmed())).value_or(-1));
}

// Does nothing when the selection was merely cleared, so typed text without an entry survives.
void OffeneCombo::uebernimm_auswahl() {
    const std::optional<int> index = m_liste->auswahl();
    if (m_gleicht_ab || !index)
        return;
    const QScopedValueRollback abgleich(m_gleicht_ab, true);
    m_feld->setText(m_liste->item(*index)->text());
    // `setText` resets the modified mark, so it is set again afterwards; a choice from the list
    // counts as input by the user.
    m_feld->setModified(true);
    m_feld->selectAll();
    m_feld->setFocus();
    if (m_bei_aenderung)
        m_bei_aenderung();
}

// Sends the up, down and page keys from the field to the list, whose new selection then changes
// the text. Returning true keeps them from the field; the other keys edit the text as usual.
bool OffeneCombo::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp || taste == Qt::Key_PageDown) {
            QApplication::sendEvent(m_liste, ereignis);
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}
