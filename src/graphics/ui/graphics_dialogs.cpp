/*
 * Runs the graphics editor's small modal forms and copies their fields back to the caller once the
 * form is accepted. List rows stand for numbers by position, so they are added in the order of the
 * values they represent. The font sample and the bitmap preview share a sheet that calls its
 * drawing function again at every repaint, so a changed field needs no more than an update() of
 * that sheet.
 */
#include "graphics/ui/graphics_dialogs.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "base/colours.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "layout/font_cache.h"
#include "layout/font_table.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_hilfe_grafikdialoge = 6010;
constexpr int c_laengste_eingabe = 253;
constexpr i32 c_kleinste_schrift = 3;
constexpr i32 c_groesste_schrift = 720;

// dialog_Farbauswahl casts the row to and from t_fuellung, so the order must follow that type: row
// 0 is "Vollton", row 11 "Transparent".
constexpr std::string_view c_musternamen[] = {"Vollton", "80%", "70%", "60%", "50%",         "40%",
                                              "30%",     "20%", "10%", "5%",  "Papierfarbe", "Transparent"};

// Refuses what would make the text too long; a line break counts as two characters.
class Mehrzeilenfeld : public QPlainTextEdit {
public:
    explicit Mehrzeilenfeld(const QString& text) : QPlainTextEdit(text), laenge_(laenge()) {
        setTabChangesFocus(true);
        setLineWrapMode(NoWrap);
        setMinimumWidth(50 * fontMetrics().averageCharWidth());
        moveCursor(QTextCursor::End);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { begrenze(); });
    }

private:
    // The lines "ab" and "cd" give 5 characters with their break, plus 2 blocks less 1, so 6.
    qsizetype laenge() const { return toPlainText().size() + blockCount() - 1; }

    void begrenze() {
        // Deleting changes the text too; without the blocker this would call itself from inside
        // the loop. Characters go backwards from the cursor, so the end of the latest input is
        // lost: 250 characters plus a paste of 10 lose 7 and stop at 253.
        const QSignalBlocker still(this);
        // A text that came in longer is not cut, but cannot grow.
        while (laenge() > std::max<qsizetype>(c_laengste_eingabe, laenge_) && !textCursor().atStart())
            textCursor().deletePreviousChar();
        laenge_ = laenge();
    }

    // Length after the last change. Above the limit it is the ceiling and sinks with the text: 300
    // shortened to 280 cannot grow past 280 again.
    qsizetype laenge_;
};

// A white sheet that `zeichne` fills.
class Blatt : public QFrame {
public:
    Blatt(QSize groesse, std::function<void(TDC&, Rechteck)> zeichne) : zeichne_(std::move(zeichne)) {
        setFrameShape(StyledPanel);
        setMinimumSize(groesse);
    }

private:
    void paintEvent(QPaintEvent* ereignis) override {
        const QRect innen = contentsRect();
        Leinwand bild(innen.width(), innen.height(), devicePixelRatioF());
        zeichne_(bild.dc(), bild.flaeche());
        // The temporary painter ends with this statement, before the base class paints the frame
        // on the same widget.
        QPainter(this).drawImage(innen, bild.qt());
        QFrame::paintEvent(ereignis);
    }

    std::function<void(TDC&, Rechteck)> zeichne_;
};

// The row number is the colour number, which uebernimm_auswahl() relies on when it reads the
// choice back.
TKalumList* farbliste(u8 farbe) {
    auto* liste = new TKalumList(c_anzahl_farben, 16);
    for (int nummer = 0; nummer < c_anzahl_farben; ++nummer)
        liste->AddItemWithBitmap(farbname(nummer), farbmuster(nummer));
    liste->waehle(farbe);
    return liste;
}

template <class Wert>
void uebernimm_auswahl(const TKalumList& liste, Wert& wert) {
    // Without a selected row the caller's value stays.
    if (const auto index = liste.auswahl())
        wert = static_cast<Wert>(*index);
}

class TSchriftDlg : public Formular {
public:
    explicit TSchriftDlg(const t_textschrift& schrift)
        : Formular("Schriftart", c_hilfe_grafikdialoge), vorgabe_(schrift) {
        auto [links, rechts] = inhalt().spalten<2>();
        links.darunter("&Schriftart", familien_);
        // Rows follow g_unikate_fonts(), so schrift() can use the row as an index into it. A font
        // number missing from the table selects no row here.
        for (const t_unikater_font& familie : g_unikate_fonts()) {
            const int index = familien_->AddString(familie.name);
            if (familie.nummer == schrift.fontnummer)
                familien_->waehle(index);
        }
        auto* groessen = rechts.darunter("&Größe", new OffeneCombo(groesse_));
        for (const int groesse : c_schriftgroessen)
            groessen->liste()->AddString(str1(groesse));
        groessen->setze(str1(schrift.groesse));
        fett_ = rechts.kaestchen("&Fett", schrift.stil & c_schriftstil_fett);
        kursiv_ = rechts.kaestchen("&Kursiv", schrift.stil & c_schriftstil_kursiv);

        auto* muster = inhalt().gruppe("Muster").dazu(
            new Blatt({320, 64}, [this](TDC& dc, Rechteck flaeche) { zeichne_muster(dc, flaeche); }));
        const auto erneuere = [muster] { muster->update(); };
        familien_->bei_auswahl(erneuere);
        groessen->bei_aenderung(erneuere);
        fett_->bei_klick(erneuere);
        kursiv_->bei_klick(erneuere);
        bei_ok([this] { return groesse_->lies(c_kleinste_schrift, c_groesste_schrift).has_value(); });
    }

    // The sample calls this while the size is still being typed, so it must cope with unfinished
    // input: "1" gives 3, "900" gives 720, and an unreadable entry gives the size the dialog
    // started with.
    t_textschrift schrift() const {
        const auto familie = familien_->auswahl();
        const i32 groesse =
            std::clamp(groesse_->zahl().value_or(vorgabe_.groesse), c_kleinste_schrift, c_groesste_schrift);
        return {familie ? g_unikate_fonts()[*familie].nummer : vorgabe_.fontnummer, static_cast<i16>(groesse),
                static_cast<u8>((fett_->an() ? c_schriftstil_fett : 0) | (kursiv_->an() ? c_schriftstil_kursiv : 0))};
    }

private:
    void zeichne_muster(TDC& dc, Rechteck flaeche) const {
        constexpr std::string_view text = "AaBbYyZz";
        const t_textschrift wahl = schrift();
        TGdi gdi;
        gdi.mache_dc_fuer_zq_gdi_bekannt(dc);
        gdi.definiere_font(wahl.fontnummer, wahl.groesse, wahl.stil);
        // Half the spare width and height centre the text. One wider than the sheet starts at a
        // negative x and is cut equally on both sides.
        gdi.textout_zoll((gdi.X_zoll(flaeche.breite()) - gdi.textwidth_zoll(text)) / 2,
                         (gdi.Y_zoll(flaeche.hoehe()) - gdi.textheight_zoll()) / 2 + gdi.versal_basis_zoll(), text);
    }

    t_textschrift vorgabe_;
    TKalumList* familien_ = new TKalumList(10, 30);
    Zahlfeld* groesse_ = new Zahlfeld;
    Kaestchen* fett_;
    Kaestchen* kursiv_;
};

}  // namespace

bool dialog_Texteeingabe(std::string& text) {
    Formular dialog("Texteingabe", c_hilfe_grafikdialoge);
    const auto* feld = dialog.inhalt().dazu(new Mehrzeilenfeld(zu_qt(text)));
    if (!dialog.ausfuehren())
        return false;
    text = von_qt(feld->toPlainText()).substr(0, t_text_datum::hoechstlaenge);
    return true;
}

bool dialog_Farbauswahl(t_fuellung& muster, u8& strichfarbe, u8& fuellfarbe) {
    Formular dialog("Farbauswahl", c_hilfe_grafikdialoge);
    auto [links, mitte, rechts] = dialog.inhalt().spalten<3>();
    const auto* stifte = links.darunter("&Stiftfarbe", farbliste(strichfarbe));
    const auto* fuellungen = mitte.darunter("&Füllfarbe", farbliste(fuellfarbe));
    auto* raster = rechts.darunter("&Rasterwert", new TKalumList(c_anzahl_farben, 14));
    for (const std::string_view name : c_musternamen)
        raster->AddString(name);
    raster->waehle(static_cast<int>(muster));
    if (!dialog.ausfuehren())
        return false;
    uebernimm_auswahl(*stifte, strichfarbe);
    uebernimm_auswahl(*fuellungen, fuellfarbe);
    uebernimm_auswahl(*raster, muster);
    return true;
}

bool dialog_Schriftauswahl(t_textschrift& schrift) {
    TSchriftDlg dialog(schrift);
    if (!dialog.ausfuehren())
        return false;
    schrift = dialog.schrift();
    return true;
}

bool dialog_Rasterwert(i32& raster_zoll) {
    Formular dialog("Rasterwerteingabe", Formular::ohne_hilfe);
    auto* feld = dialog.inhalt().zeile("Wert:", new Massfeld(raster_zoll));
    // The value is stored during the OK check itself; an entry that lies() does not accept leaves
    // raster_zoll as it was.
    dialog.bei_ok([&] {
        const auto wert = feld->lies(c_kleinstes_raster_zoll, c_groesstes_raster_zoll);
        raster_zoll = wert.value_or(raster_zoll);
        return wert.has_value();
    });
    return dialog.ausfuehren();
}

bool dialog_Vorschau(const t_bild& bild) {
    Formular dialog("Bitmapvorschau", Formular::ohne_hilfe);
    dialog.inhalt().dazu(new Blatt({520, 420}, [&bild](TDC& dc, Rechteck flaeche) {
        // Only the ratio of the sides counts, and their sign is dropped: 1000 by -500 on a sheet
        // of 500 by 400 becomes 500 by 250, drawn to 499 and 249. The lower bound of 1 keeps a
        // very narrow picture from collapsing.
        const QSize groesse = QSize(std::abs(bild.satz.breite), std::abs(bild.satz.hoehe))
                                  .scaled(flaeche.breite(), flaeche.hoehe(), Qt::KeepAspectRatio);
        zeichne_bild(bild, dc, {0, 0, std::max(1, groesse.width() - 1), std::max(1, groesse.height() - 1)});
    }));
    return dialog.ausfuehren();
}
