/*
 * Moves chains between the editors and files or the clipboard, packed as a container that is tied
 * to the kind of drawing. Both ways out first run pruefe_speicherbar(), which reports a chain that
 * is too large; the unpacking of the result with value() relies on that. Both ways in return
 * nothing alike for missing data and for a container that cannot be unpacked. Pictures for other
 * programs are made by running the caller's drawing function on a device scaled in himetric.
 */
#include "graphics/exchange.h"

#include "base/files.h"
#include "base/locks.h"
#include "base/messages/base.h"
#include "base/messages/graphics.h"
#include "dialogs/file_dialog.h"
#include "graphics/drawing_context.h"
#include "platform/clipboard.h"
#include "platform/picture_device.h"

namespace {

// A tenth of an inch.
constexpr i32 c_ablagerand_zoll = 1080;

t_ablageformat ablageformat(t_zeichnungsart art) {
    return art == t_zeichnungsart::chemie ? t_ablageformat::chemie : t_ablageformat::grafik;
}

Pfad frage_nach_datei(t_zeichnungsart art, t_laden_speichern richtung) {
    const bool chemie = art == t_zeichnungsart::chemie;
    t_dateidaten daten;
    show_ls_pic(daten, richtung, chemie ? t_ls_modus::chemie : t_ls_modus::grafik,
                chemie ? t_dateipfad_typ::chemie : t_dateipfad_typ::grafik);
    return daten.name;
}

}  // namespace

void qy_save_grafik_in_datei(const t_graphikkette& kette, t_zeichnungsart art) {
    if (kette.empty()) {
        gib_fehler_aus(Meldung::keine_grafik_zum_speichern);
        return;
    }
    if (!pruefe_speicherbar(kette))
        return;
    const Pfad datei = frage_nach_datei(art, t_laden_speichern::speichern);
    if (datei.empty())
        return;
    const Bytes inhalt = packe_container(kette, art).value();
    // A negative result of zq_diskfree() skips the check. With 5000 bytes to write and 4000 free,
    // the message gets 1000.
    if (const i64 frei = zq_diskfree(datei); frei >= 0 && frei <= std::ssize(inhalt)) {
        gib_fehler_aus(Meldung::medium_voll, std::ssize(inhalt) - frei);
        return;
    }
    // Held until the function returns, and so during the whole write.
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(datei);
    std::ignore = schreibe_datei_sicher(datei, inhalt);  // the drawing stays as it is either way
}

bool pruefe_speicherbar(const t_graphikkette& kette) {
    if (ist_speicherbar(kette))
        return true;
    gib_fehler_aus(Meldung::grafik_zu_gross);
    return false;
}

Pfad frage_nach_zeichnungsdatei(t_zeichnungsart art) {
    return frage_nach_datei(art, t_laden_speichern::laden);
}

std::optional<t_graphikkette> qy_load_unsere_grafik(const Pfad& datei, t_zeichnungsart art) {
    const auto inhalt = lies_datei_falls_moeglich(datei);
    return inhalt ? entpacke_container(*inhalt, art) : std::nullopt;
}

bool qy_save_grafik_in_clipp(const t_graphikkette& kette, t_zeichnungsart art, const t_ausdehnung& ausdehnung,
                             const std::function<void(Zeichenkontext&)>& zeichne) {
    if (!pruefe_speicherbar(kette))
        return false;
    // Opened only after the size check, so a refused chain leaves the old contents alone, and kept
    // open until the pictures have been added too.
    const OffeneZwischenablage ablage;
    lege_in_zwischenablage(ablageformat(art), packe_container(kette, art).value());
    // Sorted before widening, because a margin on reversed corners would shrink the box. Extents
    // from 2000 to 5000 become 920 to 6080; the context's offset then puts 920 at the picture's
    // edge.
    const t_ausdehnung bild = ausdehnung.geordnet().erweitert(c_ablagerand_zoll);
    lege_zeichnung_in_zwischenablage(bild.breite(), bild.hoehe(), [&](TGdi& gdi) {
        Zeichenkontext kontext(gdi, bild.anfang());
        zeichne(kontext);
    });
    return true;
}

// Looks only for the format; qy_load_clipboard() can still return nothing.
bool zeichnung_in_zwischenablage(t_zeichnungsart art) {
    return zwischenablage_enthaelt(ablageformat(art));
}

std::optional<t_graphikkette> qy_load_clipboard(t_zeichnungsart art) {
    const auto inhalt = lies_aus_zwischenablage(ablageformat(art));
    return inhalt ? entpacke_container(*inhalt, art) : std::nullopt;
}

void lege_zeichnung_in_zwischenablage(i32 breite_zoll, i32 hoehe_zoll, const std::function<void(TGdi&)>& zeichne) {
    TGdi gdi;
    gdi.scale_to_himetric();
    const GdiWechsel eigenes(gdi);
    // Runs twice, once for SVG and once for PNG, each time with another device context, which must
    // be bound before zeichne is called. So zeichne has to give the same picture on each run.
    const Zeichnung zeichnung = [&](TDC& dc) {
        gdi.mache_dc_fuer_zq_gdi_bekannt(dc);
        zeichne(gdi);
    };
    const Punkt groesse = gdi.geraet(breite_zoll, hoehe_zoll);
    // A size that comes to no pixels returns before the clipboard is opened here.
    if (groesse.x <= 0 || groesse.y <= 0)
        return;
    const OffeneZwischenablage ablage;
    lege_in_zwischenablage(t_ablageformat::svg, als_bytes(zeichne_als_svg(groesse.x, groesse.y, zeichnung)));
    lege_in_zwischenablage(t_ablageformat::png, zeichne_als_bild(groesse.x, groesse.y, zeichnung).als_png());
}
