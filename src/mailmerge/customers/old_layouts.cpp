/*
 * Recognises a customer file in one of two old record layouts and converts its occupied records to
 * the present customer structure. Tables describe where each layout keeps its texts, and the same
 * code reads both. Recognition comes first and tests the length bytes of all records, so the
 * conversion can then step through whole records without checking sizes again. What comes out is
 * in memory only; writing the new files is left to the caller.
 */
#include "mailmerge/customers/old_layouts.h"

#include "base/messages/mailmerge.h"
#include "base/string_editing.h"

namespace {

// The offset is that of the length byte, and the characters follow it. A text thus takes its
// capacity plus 1 byte: in the smaller layout the first name at 17 with 30 characters ends where
// the name begins, at 17 + 31 = 48.
struct t_alter_text {
    std::size_t offset;
    std::size_t kapazitaet;
};

// Several old texts are joined with blanks.
struct t_altes_feld {
    // Names the present field by its message, through which uebertrage looks it up.
    t_meldung ziel;
    std::vector<t_alter_text> teile;
};

struct t_altes_layout {
    std::size_t satzgroesse;
    std::size_t belegt_offset;
    std::vector<t_altes_feld> felder;
    // Not carried over; their length bytes only help passt to tell the layouts apart.
    std::vector<t_alter_text> unbenutzte_texte;
};

const t_altes_layout c_layout_460{460,
                                  459,
                                  {
                                      {Meldung::kundenfeld_nummer, {{0, 16}}},
                                      {Meldung::kundenfeld_vorname, {{17, 30}}},
                                      {Meldung::kundenfeld_name, {{48, 30}}},
                                      {Meldung::kundenfeld_zusatz, {{79, 30}}},
                                      {Meldung::kundenfeld_strasse, {{110, 30}, {141, 20}}},
                                      {Meldung::kundenfeld_ort, {{162, 30}}},
                                      {Meldung::kundenfeld_telefon, {{193, 30}, {224, 30}}},
                                      {Meldung::kundenfeld_fax, {{255, 30}}},
                                      {Meldung::kundenfeld_anrede1, {{286, 10}}},
                                      {Meldung::kundenfeld_anrede2, {{297, 50}}},
                                      {Meldung::kundenfeld_sonstiges1, {{348, 50}}},
                                      {Meldung::kundenfeld_sonstiges2, {{399, 50}}},
                                      {Meldung::kundenfeld_gruppe, {{450, 8}}},
                                  }};

const t_altes_layout c_layout_510{510,
                                  497,
                                  {
                                      {Meldung::kundenfeld_nummer, {{0, 16}}},
                                      {Meldung::kundenfeld_gruppe, {{17, 8}}},
                                      {Meldung::kundenfeld_vorname, {{26, 30}}},
                                      {Meldung::kundenfeld_name, {{57, 30}}},
                                      {Meldung::kundenfeld_zusatz, {{88, 30}}},
                                      {Meldung::kundenfeld_strasse, {{119, 30}, {150, 10}}},
                                      {Meldung::kundenfeld_ort, {{161, 30}}},
                                      {Meldung::kundenfeld_telefon, {{192, 30}, {223, 30}, {254, 30}}},
                                      {Meldung::kundenfeld_fax, {{285, 30}}},
                                      {Meldung::kundenfeld_anrede1, {{322, 10}}},
                                      {Meldung::kundenfeld_anrede2, {{333, 50}}},
                                      {Meldung::kundenfeld_sonstiges1, {{390, 30}}},
                                      {Meldung::kundenfeld_sonstiges2, {{421, 30}}},
                                  },
                                  {{316, 5}, {384, 5}, {452, 30}, {483, 5}, {491, 5}, {498, 5}}};

// Whether every record of the file has each of its texts within its field.
bool passt(Bytesicht datei, const t_altes_layout& layout) {
    // Whole records also keep the subscripts below within the file, as every offset is smaller
    // than the record size.
    if (datei.size() % layout.satzgroesse != 0)
        return false;
    const auto passt_in_satz = [&](std::size_t beginn, const t_alter_text& text) {
        return datei[beginn + text.offset] <= text.kapazitaet;
    };
    // Free records are tested like occupied ones, so a single length byte out of range anywhere
    // rules the layout out.
    for (std::size_t beginn = 0; beginn < datei.size(); beginn += layout.satzgroesse) {
        for (const t_altes_feld& feld : layout.felder)
            for (const t_alter_text& teil : feld.teile)
                if (!passt_in_satz(beginn, teil))
                    return false;
        for (const t_alter_text& text : layout.unbenutzte_texte)
            if (!passt_in_satz(beginn, text))
                return false;
    }
    return true;
}

// Where both sizes fit, the older layout is tried first. A file that fits neither is damaged, not old.
const t_altes_layout* erkenne_layout(Bytesicht datei) {
    // The test for an empty file must come first: front() needs a byte, and passt would accept a
    // file without records.
    if (datei.empty() || datei.front() == c_kundenformat)
        return nullptr;
    // A size can suit both: 23460 bytes are 51 records of 460 or 46 of 510. Then the length bytes
    // decide.
    for (const t_altes_layout* layout : {&c_layout_460, &c_layout_510})
        if (passt(datei, *layout))
            return layout;
    return nullptr;
}

void uebertrage(Bytesicht satz, const t_altes_feld& feld, t_kundenstamm& kunde) {
    // The result is dereferenced at once, so each `ziel` in the tables must be a field that
    // finde_kundenfeld knows.
    const t_kundenfeld& ziel = *finde_kundenfeld(txt(feld.ziel));
    ByteLeser leser(satz);
    std::string text;
    for (const t_alter_text& teil : feld.teile) {
        leser.gehe_zu(teil.offset);
        // The first text is told by its address, which works because `teil` is a reference into
        // the vector. A blank goes before each later text even if one is empty: "12", "" and "34"
        // give "12", two blanks and "34".
        text.append(&teil == &feld.teile.front() ? "" : " ").append(lies_gekappten_text(leser, teil.kapazitaet));
    }
    // Only joining can make a text longer than its old parts: a street of 30 and 20 characters
    // grows to 30 + 1 + 20 = 51. It is cut to the new field's capacity before it is tidied and
    // stored.
    if (feld.teile.size() > 1) {
        text.resize(std::min(text.size(), ziel.kapazitaet));
        entferne_schlabber(text);
    }
    ziel.setze(kunde, text);
}

}  // namespace

std::optional<t_alte_kundendatei> lies_alte_kundendatei(Bytesicht datei) {
    const t_altes_layout* const layout = erkenne_layout(datei);
    if (!layout)
        return std::nullopt;
    // The first member counts all records, free ones included, while `kunden` receives the
    // occupied ones. With 10 records of which 3 are free, the count is 10 and 7 customers follow.
    t_alte_kundendatei alte{datei.size() / layout->satzgroesse, {}};
    std::vector<t_kundenstamm>& kunden = alte.kunden;
    for (ByteLeser leser(datei); !leser.am_ende();) {
        const Bytesicht satz = leser.nimm(layout->satzgroesse);
        // Leaving out free records moves later customers to lower places, so old indexes no longer
        // fit the result.
        if (satz[layout->belegt_offset] == 0)
            continue;
        // The reference holds only until the next emplace_back, which may move the customers; each
        // record is therefore filled completely before the next is added.
        t_kundenstamm& kunde = kunden.emplace_back();
        for (const t_altes_feld& feld : layout->felder)
            uebertrage(satz, feld, kunde);
    }
    return alte;
}
