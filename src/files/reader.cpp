/*
 * Chooses the decoder for a file by its format and builds a new current document from the result.
 * A native file brings its own fonts, while imported and plain texts get a base font set on their
 * first basis layout. Damaged input comes back as nothing, before any window exists.
 */
#include "files/reader.h"

#include "document/document.h"
#include "files/building.h"
#include "files/native_format.h"
#include "files/plain_text.h"
#include "files/word/import.h"
#include "layout/new_document.h"

namespace {

void setze_grundschrift(t_absatz_layout& normal, i32 font, i16 groesse) {
    normal.zeichen.font = font;
    normal.zeichen.groesse = groesse;
}

}  // namespace

std::optional<t_gespeichertes_dokument> dekodiere_datei(Bytesicht datei, t_dateiformate format, t_block_datei art) {
    if (format == t_dateiformate::morvek)
        return dekodiere_dokument(
            datei, art == t_block_datei::block ? std::optional(g.text_layout.linker_rand) : std::nullopt);

    std::optional<t_gespeichertes_dokument> inhalt =
        ist_word_oder_write(format) ? import_word(datei) : dekodiere_klartext(datei, format);
    if (inhalt) {
        setze_grundschrift(inhalt->basislayouts.front(), format == t_dateiformate::write ? c_helvetica : c_courier,
                           format == t_dateiformate::word_dos ? 12 : 10);
    }
    return inhalt;
}

void oeffne_dokument(t_gespeichertes_dokument inhalt, const Pfad& name, t_dateiformate format, t_show show) {
    oeffne_MDI_window_mit_prolog(show, name);
    // A Word or Write import continues as a native document with name_erfragen set; other formats
    // stay as they are. Both fields are set between prolog and epilog.
    g.name_erfragen = ist_word_oder_write(format);
    g.dateiformat = g.name_erfragen ? t_dateiformate::morvek : format;
    baue_dokument_auf(std::move(inhalt));
    init_globals_epilog(show);
}
