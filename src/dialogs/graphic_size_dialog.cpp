#include "dialogs/graphic_size_dialog.h"

#include "base/arithmetic.h"
#include "dialogs/controls/form.h"
#include "dialogs/layouts/description.h"
#include "document/measures.h"
#include "document/page_geometry.h"
#include "layout/paragraph_format.h"

#include <QMenu>

namespace {

namespace Hilfe {
constexpr int grafikausmasse = 1025;
constexpr int skalieren = 1076;
}  // namespace Hilfe

constexpr i32 c_kleinste_seite = c_ein_zoll / 10;
constexpr i32 c_groesste_seite = 11 * c_ein_zoll;
constexpr i32 c_groesste_vertikalverschiebung = 6 * c_ein_zoll;

// One of the four lengths: its field, what it was at first, and its last valid value.
struct Grafikmass {
    Massfeld* feld;
    i32 minimum;
    i32 maximum;
    i32 anfang;
    i32 wert = anfang;

    void setze(i64 neu) {
        wert = static_cast<i32>(std::clamp<i64>(neu, INT32_MIN, INT32_MAX));
        feld->setze(wert);
    }

    // The length that the graphic came with is accepted whatever it is.
    bool lies() {
        const std::optional<i32> gelesen = feld->lies();
        if (!gelesen)
            return false;
        if (*gelesen != anfang && !teste_wertebereich_zahl_komplex(minimum, maximum, *gelesen))
            return weise_zurueck(feld);
        wert = *gelesen;
        return true;
    }
};

bool erfrage_skalierung(t_bildmasse& bild) {
    Formular dialog("Skalieren", Hilfe::skalieren);
    auto* aufloesung = dialog.inhalt().zeile("&Erstellungsauflösung (dpi)",
                                             new Zahlfeld(bild.aufloesung, Bereichsmeldung::tragen_sie_ein));
    auto* prozent = dialog.inhalt().zeile("&Größe (%)", new Zahlfeld(bild.prozent, Bereichsmeldung::tragen_sie_ein));
    dialog.bei_ok([&] { return aufloesung->lies(75, 1000) && prozent->lies(1, 1000); });
    if (!dialog.ausfuehren())
        return false;
    bild.aufloesung = *aufloesung->zahl();
    bild.prozent = *prozent->zahl();
    return true;
}

i64 skalierte_laenge(i32 pixel, const t_bildmasse& bild) {
    const i64 laenge = runde(static_cast<double>(pixel) * bild.prozent / (bild.aufloesung * 100.0) * c_ein_zoll);
    return std::min<i64>(laenge + 1, c_groesste_seite);
}

class TGrafikausmasse : public Formular {
public:
    TGrafikausmasse(i32 h, i32 b, i32 x, i32 y, t_bildmasse* bild)
        : Formular("Grafikausmaße", Hilfe::grafikausmasse), m_bild(bild) {
        hilfe_knopf()->setText("H&ilfe");
        auto [felder, knoepfe] = inhalt().spalten<2>();
        breite = {felder.zeile("&Breite", new Massfeld(b)), c_kleinste_seite, c_groesste_seite, b};
        hoehe = {felder.zeile("&Höhe", new Massfeld(h)), c_kleinste_seite, c_groesste_seite, h};
        horizontal = {felder.zeile("Hori&zontalverschiebung", new Massfeld(x)), -linker_rand_zoll(), c_groesste_seite,
                      x};
        vertikal = {felder.zeile("&Vertikalverschiebung", new Massfeld(y)), -c_groesste_vertikalverschiebung,
                    c_groesste_vertikalverschiebung, y};
        baue_knoepfe(knoepfe);

        auto [links, rechts] = inhalt().spalten<2>();
        m_ausrichtung = links.text("Ausrichtung: ");
        horizontal.feld->beim_verlassen([this] { m_ausrichtung->clear(); });
        if (bild && bild->ist_bitmap)
            rechts.text(QString("Ausmaße: %1b*%2h in Pixel").arg(bild->breite).arg(bild->hoehe))
                ->setAlignment(Qt::AlignRight);

        bei_ok([this] { return breite.lies() && hoehe.lies() && horizontal.lies() && vertikal.lies(); });
    }

    Grafikmass breite{}, hoehe{}, horizontal{}, vertikal{};

private:
    void baue_knoepfe(Feldraster ort) {
        if (m_bild && m_bild->breite > 0 && m_bild->hoehe > 0) {
            ort.knopf("B-S&kalieren", [this] {
                update_breite();
                hoehe.setze(i64{breite.wert} * m_bild->hoehe / m_bild->breite);
            });
            ort.knopf("H-Skali&eren", [this] {
                update_breite();
                breite.setze(i64{hoehe.wert} * m_bild->breite / m_bild->hoehe);
            });
        }
        auto* menue = new QMenu(this);
        menue->addAction("&Linksbündig", this, [this] { richte_aus(t_formatierung::links); });
        menue->addAction("&Rechtsbündig", this, [this] { richte_aus(t_formatierung::rechts); });
        menue->addAction("&Zentriert", this, [this] { richte_aus(t_formatierung::zentriert); });
        ort.dazu(new QPushButton("&Ausrichtung"))->setMenu(menue);
        if (m_bild && m_bild->ist_bitmap)
            ort.knopf("Bitmap-&Skalieren", [this] { skaliere_bitmap(); });
    }

    void update_breite() {
        breite.lies();
        hoehe.lies();
    }

    void richte_aus(t_formatierung ausrichtung) {
        update_breite();
        const i64 luft = std::max<i64>(0, i64{Ermittle_spaltenbreite_zoll()} - breite.wert);
        horizontal.setze(ausrichtung == t_formatierung::links    ? 0
                         : ausrichtung == t_formatierung::rechts ? luft
                                                                 : (luft + 1) / 2);
        m_ausrichtung->setText("Ausrichtung: " + zu_qt(liefere_ausrichtungstring(ausrichtung)));
    }

    void skaliere_bitmap() {
        update_breite();
        if (erfrage_skalierung(*m_bild)) {
            breite.setze(skalierte_laenge(m_bild->breite, *m_bild));
            hoehe.setze(skalierte_laenge(m_bild->hoehe, *m_bild));
        }
        ok_knopf()->setFocus();
    }

    t_bildmasse* m_bild;
    QLabel* m_ausrichtung;
};

}  // namespace

bool oeffne_grafikfenster(i32& hoehe, i32& breite, i32& horizontal, i32& vertikal, t_bildmasse* bild) {
    TGrafikausmasse dialog(hoehe, breite, horizontal, vertikal, bild);
    if (!dialog.ausfuehren())
        return false;
    hoehe = dialog.hoehe.wert;
    breite = dialog.breite.wert;
    horizontal = dialog.horizontal.wert;
    vertikal = dialog.vertikal.wert;
    return true;
}
