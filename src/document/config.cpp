/*
 * Loads and saves the program settings as one binary file of fixed size. `konfigurationsfelder`
 * and its helpers describe the layout once for both directions, so the order of their calls is the
 * file format. Loading is all or nothing: if the size, a field or a later range check fails, the
 * defaults replace the entire content. Missing paths are filled in after either outcome, and the
 * result lives in the global `g_config`, which saving writes back.
 */
#include "document/config.h"

#include "base/files.h"
#include "base/retry.h"
#include "document/codecs.h"
#include "document/layout_store.h"
#include "platform/places.h"

t_config g_config;

namespace {

// The fields must add up to exactly this: the last path starts at 9113 and takes 256 bytes.
constexpr std::size_t c_dateigroesse = 9369;
// Matched by index with `dateimasken`, so the order matters and equal endings are no duplicates.
constexpr std::array c_maskenendungen = {".MVK", ".*", ".TBS", ".*", ".GRA", ".CHM", ".WBU", ".INF", ".MVK", ".DBF"};

Pfad konfigurationsdatei() {
    return pfad_private() / "MORVEK.CFG";
}

// Fills places 0 to 2 and 7 to 9; the four between are left as they are.
void Init_floskel(std::array<t_floskeleintrag, 10>& floskeln) {
    floskeln[0] = {"MFG", "Mit freundlichen Grüßen"_t};
    floskeln[1] = {"SGD", "Sehr geehrte Damen und Herren,"};
    floskeln[2] = {"VDV", "Vielen Dank im voraus."};
    for (int i = 0; i < 3; ++i)
        floskeln[7 + i] = {".M" + str1(i), c_floskel_makro + str1(i)};
}

// A stored path that is no absolute one is empty, was too long, or comes from another kind of system.
void ergaenze_pfade(t_config& config) {
    // The text folder has to be settled before the masks below, which are built on it: the first
    // becomes `*.MVK` in that folder.
    if (!config.pfad_temp.ist_absolut())
        config.pfad_temp = pfad_private();
    if (!config.pfad_texte.ist_absolut())
        config.pfad_texte = standardordner("TEXTE");
    if (!config.pfad_datenbank.ist_absolut())
        config.pfad_datenbank = standardordner("DB");
    for (std::size_t i = 0; i < config.dateimasken.size(); ++i)
        if (!config.dateimasken[i].ist_absolut())
            config.dateimasken[i] = config.pfad_texte / (std::string("*") + c_maskenendungen[i]);
}

void pfadfeld(auto& io, Pfad& pfad) {
    // A path too long for its field is written as empty instead of being cut, since a shortened
    // path would point elsewhere. The next load then treats it as missing. The path in memory
    // keeps its full length.
    string_ gespeichert = passt_in_konfiguration(pfad) ? pfad.utf8() : std::string();
    io.text(gespeichert);
    if (io.liest)
        pfad = Pfad(gespeichert);
}

void pfadliste(auto& io, std::vector<Pfad>& liste, std::size_t anzahl, std::size_t plaetze) {
    constexpr std::size_t feld_bytes = 256;
    // Precedes the resize, so that a damaged count is rejected before it is used.
    verlange(anzahl <= plaetze, "number of file names");
    // This also runs when writing, where it cuts the list in memory to the number that is stored.
    liste.resize(anzahl);
    for (Pfad& pfad : liste)
        pfadfeld(io, pfad);
    // Pads to the full number of places, so whatever follows the list keeps its offset.
    io.frei((plaetze - anzahl) * feld_bytes);
    // Done after all fields have passed, as each stored entry occupies a place even if it is
    // empty. This removes the gaps left by paths that were too long.
    std::erase(liste, Pfad());
}

// The comma fold runs from left to right, so the order of the arguments is the order in the file.
void bytefelder(auto& io, auto&... felder) {
    (io.u8(felder), ...);
}

void formelfelder(auto& io, t_formel_desktop& formel) {
    t_matrix& matrix = formel.matrix;
    io.u16(formel.ableitungsgrad);
    io.roh(formel.frei_4);
    bytefelder(io, matrix.ausrichtung, matrix.klammern, matrix.zeilen, matrix.spalten);
    io.roh(matrix.frei);
    bytefelder(io, formel.auto_kursiv, formel.lineal, formel.rollbalken, formel.statuszeile);
    io.u16(formel.zoom);
}

// Each choice takes one byte and arrives unchecked; `pruefe_desktop` tests the ranges later.
void variantenfelder(auto& io, t_chemie_varianten& v) {
    bytefelder(io, v.ring_kanten, v.ring_innenlinien, v.ringart, v.bindungsart, v.steigungsart);
    bytefelder(io, v.bogenart, v.bogen_strichenden);
    bytefelder(io, v.elektronen_symbol[0], v.elektronen_symbol[1], v.elektronen_seiten, v.elektronen_drehung);
    bytefelder(io, v.kreisart, v.kreisgroesse, v.freilinie_strichenden, v.freilinientyp);
    bytefelder(io, v.ring_3d_stiele, v.ring_3d_kanten, v.ring_3d_art, v.reaktionspfeil);
}

void desktopfelder(auto& io, t_desktop& d) {
    bytefelder(io, d.masseinheit, d.dezimaltrenner);
    formelfelder(io, d.formel);

    io.i32(d.chemie.raster_zoll);  // offset 19
    bytefelder(io, d.chemie.raster_zeigen, d.chemie.autoraster);
    variantenfelder(io, d.chemie_varianten);
    io.u16(d.chemie.zoom);
    io.u16(d.chemie_formelgroesse);
    bytefelder(io, d.chemie.lineal, d.chemie.rollbalken);

    io.i32(d.grafik.raster_zoll);  // offset 50
    bytefelder(io, d.grafik.raster_zeigen, d.grafik.autoraster);
    io.u16(d.grafik.zoom);
    bytefelder(io, d.grafik.lineal, d.grafik.rollbalken);
}

void ansichtsfelder(auto& io, t_ansicht& a) {
    io.u16(a.zoom);
    bytefelder(io, a.zoom_seitenbreite, a.trennstellen, a.leerzeichen, a.tabulatoren, a.stichwort_inhalt_marken,
               a.absatz_zeilenenden, a.verweistextlinien, a.feldrahmen, a.umbrueche, a.bereichsgrenzen,
               a.versteckter_text, a.gitternetzlinien);
    io.roh(a.frei_14);
    bytefelder(io, a.funktionsplots, a.graphiken, a.chemieformeln, a.formeln);
    io.roh(a.frei_28);
    bytefelder(io, a.lineal, a.frei_39, a.horizontaler_rollbalken, a.vertikaler_rollbalken);
    io.roh(a.frei_42);
}

void optionsfelder(auto& io, t_config& c) {
    bytefelder(io, c.unterlaengen_unterstreichen, c.controls_3d, c.funktionsleiste, c.formatleiste, c.statuszeile);
    io.roh(c.frei_117);
    bytefelder(io, c.ganzer_bildschirm, c.typographische_anfuehrungszeichen, c.seitenansicht_rahmen, c.frei_123,
               c.monat_als_wort, c.dokumentinfo_erfragen, c.ck_trennung, c.block_nach_einfuegen, c.frei_128,
               c.autosave_nachfragen, c.dokumente_wieder_oeffnen, c.backup);
    io.u16(c.autosave_minuten);
    io.roh(c.frei_134);
}

// The layouts have separate functions for reading and writing, so these two overloads let the
// shared template below call one name. Both must keep the same order. The text layout goes without
// its texts, whose varying length would break the fixed file size.
void layoutfelder(ByteLeser& leser, t_config& c) {
    c.text_layout = lies_text_layout_ohne_texte(leser);
    c.normal_layout = lies_absatz_layout(leser);
}

void layoutfelder(ByteSchreiber& schreiber, const t_config& c) {
    schreibe_text_layout_ohne_texte(schreiber, c.text_layout);
    schreibe_absatz_layout(schreiber, c.normal_layout);
}

// Takes the configuration as non-const in both directions, because reading fills it. The noted
// offsets help to verify a change: 147 + 869 + 256 = 1272 is where the phrases begin.
void konfigurationsfelder(auto& io, t_config& c) {
    desktopfelder(io, c.desktop);
    ansichtsfelder(io, c.ansicht);  // offset 60
    optionsfelder(io, c);           // offset 112
    layoutfelder(io, c);            // offset 147
    for (t_floskeleintrag& floskel : c.floskeln) {
        io.text(floskel.kuerzel);
        io.text(floskel.text);
    }
    for (Pfad& maske : c.dateimasken)  // offset 1672
        pfadfeld(io, maske);

    io.u8(c.frei_4232);
    pfadfeld(io, c.benutzerwoerterbuch);
    bytefelder(io, c.benutzerwoerterbuch_format, c.benutzerwoerterbuch_zeilenbreite);
    bytefelder(io, c.suchen_ignoriere_gross_klein, c.suchen_ganze_woerter, c.ersetzen_alle, c.ersetzen_nachfragen);
    bytefelder(io, c.grosswoerter_ignorieren, c.hauptwoerterbuch, c.trennung_immer_fragen, c.unbekannte_nicht_trennen);
    io.roh(c.frei_4499);

    // Capped for writing; when reading, both initial values are overwritten. The two counts stand
    // together before the first list, so they have to be held here until their list comes.
    std::size_t offene = std::min(c.offene_dokumente.size(), c_max_offene_dokumente);
    std::size_t zuletzt_benutzte = std::min(c.pick_liste.size(), c_max_pick_liste);
    io.u16(offene);
    io.u16(zuletzt_benutzte);
    pfadliste(io, c.offene_dokumente, offene, c_max_offene_dokumente);
    pfadliste(io, c.pick_liste, zuletzt_benutzte, c_max_pick_liste);

    pfadfeld(io, c.pfad_temp);  // offset 8345
    pfadfeld(io, c.pfad_texte);
    io.text(c.frei_8857);
    pfadfeld(io, c.pfad_datenbank);
}

// Both limits belong to the range. The wide type takes the signed and unsigned fields alike.
bool im_bereich(i64 wert, i64 von, i64 bis) {
    return wert >= von && wert <= bis;
}

// Bytes read into enums and indices can hold anything, so each choice with a limited set is
// compared with its highest value. The drawing grid needs at least one point, whereas the
// chemistry grid may be 0.
void pruefe_desktop(const t_desktop& d) {
    verlange(d.masseinheit <= t_masseinheit::ze && (d.dezimaltrenner == ',' || d.dezimaltrenner == '.'));

    const t_matrix& matrix = d.formel.matrix;
    verlange(im_bereich(d.formel.ableitungsgrad, 1, 4) && matrix.ausrichtung <= 2 && matrix.klammern <= 2);
    verlange(im_bereich(matrix.zeilen, 1, 8) && im_bereich(matrix.spalten, 1, 8));

    const t_chemie_varianten& v = d.chemie_varianten;
    verlange(v.ringart <= 9 && v.ring_3d_art <= 5 && v.bindungsart <= 9 && v.steigungsart <= 2 && v.bogenart <= 13);
    verlange(v.bogen_strichenden <= 3 && v.freilinie_strichenden <= 3 && v.freilinientyp <= 2);
    verlange(v.kreisart <= 1 && v.kreisgroesse <= 9);
    verlange(im_bereich(d.chemie_formelgroesse, 1, UINT8_MAX));
    verlange(im_bereich(d.chemie.raster_zoll, 0, c_max_schriftgroesse * c_ein_punkt));
    verlange(im_bereich(d.grafik.raster_zoll, c_ein_punkt, c_ein_zoll));
}

// "Normal" must be a plain paragraph here: a graphic, an area or a cell needs data that the
// configuration does not hold. In the test of the phrases the length 3 is given explicitly,
// because the character set starts with a zero byte that would otherwise end it.
void pruefe_konfiguration(const t_config& c) {
    pruefe_desktop(c.desktop);
    for (const int zoom : {c.ansicht.zoom, c.desktop.formel.zoom, c.desktop.chemie.zoom, c.desktop.grafik.zoom})
        verlange(im_bereich(zoom, 10, 1000), "zoom");

    const t_absatz_layout& normal = c.normal_layout;
    verlange(normal.ist_normal() && !normal.hat_graphik && !normal.beginnt_bereich && !normal.ist_zelle());
    // A phrase is typed into the text as it stands.
    for (const t_floskeleintrag& floskel : c.floskeln)
        verlange(floskel.text.view().find_first_of(std::string_view("\0\r\033", 3)) == std::string_view::npos);
}

// The size is compared first, so a file that is cut off or too long is refused before a field is
// read. A format error anywhere inside ends in the handler, and the partly filled `config` is
// discarded.
std::optional<t_config> dekodiere_konfiguration(const Bytes& bytes) try {
    verlange(bytes.size() == c_dateigroesse);
    ByteLeser leser(bytes);
    t_config config;
    konfigurationsfelder(leser, config);
    pruefe_konfiguration(config);
    return config;
} catch (const Formatfehler&) {
    return std::nullopt;
}

}  // namespace

// Sets up the base layout and the phrases. The paths are not completed here; that takes
// `ergaenze_pfade`.
t_config::t_config() {
    belege_basis_layout(normal_layout, c_normal);
    Init_floskel(floskeln);
}

// Counts bytes of UTF-8, not characters, so an umlaut uses two.
bool passt_in_konfiguration(const Pfad& pfad) {
    return pfad.utf8().size() <= string_::kapazitaet;
}

void lies_konfiguration() {
    const std::optional<Bytes> bytes = lies_datei_falls_moeglich(konfigurationsdatei(), c_dateigroesse + 1);
    // A file that could not be read becomes an empty one, fails the size check and so leads to the
    // defaults as well.
    g_config = dekodiere_konfiguration(bytes.value_or(Bytes())).value_or(t_config());
    ergaenze_pfade(g_config);
}

void schreibe_konfiguration() {
    ByteSchreiber schreiber;
    konfigurationsfelder(schreiber, g_config);
    // Needs a name: a temporary would be gone before the write below begins.
    const FolgeEinerAblehnung folge("Die Einstellungen werden nicht gesichert."_t);
    // The outcome is not passed on, and the settings in memory stay in force either way.
    std::ignore = schreibe_datei_sicher(konfigurationsdatei(), schreiber.bytes);
}
