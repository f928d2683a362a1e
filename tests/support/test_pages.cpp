/*
 * Writes headers, footnotes and areas through the editor's own functions, and turns pages into
 * text that a test can compare. Page beginnings come from the pagination in `g`; printed pages
 * come from a PDF that `drucke_pdf` makes and the external `pdftotext` reads. The functions for
 * headers and footnotes work at the cursor, so it has to be placed first.
 */
#include "support/test_pages.h"

#include <regex>
#include <sstream>

#include "base/character_classes.h"
#include "base/date_time.h"
#include "document/codes.h"
#include "document/fields.h"
#include "document/layout_store.h"
#include "edit/areas.h"
#include "edit/close_document.h"
#include "edit/commands/print.h"
#include "edit/sub_documents.h"
#include "edit/typing.h"
#include "layout/pagination.h"
#include "layout/paper.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

void schreibe_nebentext(t_dokumentenart art, std::string_view text) {
    if (!do_kopf_fusstext_fussnote(art, nullptr, {}, t_show::bildschirm))
        throw std::runtime_error("the text could not be opened");
    std::istringstream absaetze(absatzbytes(text));
    for (std::string zeile; std::getline(absaetze, zeile, c_eo_para);) {
        do_normal_string(zeile);
        // The last piece ends with the stream, so Return comes between paragraphs: "a\nb" types a,
        // Return, b.
        if (!absaetze.eof())
            do_return(t_show::bildschirm);
    }
    erzeuge_evtl_leeren_endabsatz(false);
    ex_datei_schliessen(t_show::bildschirm);
}

void schreibe_fussnote(std::string_view text) {
    const std::string feld = erzeuge_feld(t_system_tbs::fussnote, liefere_systemzeit().str() + "S1#0#");
    // The field goes in before the text is opened, since `schreibe_nebentext` is told the kind of
    // text but not which footnote is meant.
    insert_string_behind_p_pos_in_para(g.cur_para, g.zeichen_pos - 1, feld);
    schreibe_nebentext(t_dokumentenart::fussnote, text);
}

t_bereichs_layout& beginne_bereich_bei(int absatznummer) {
    stelle_cursor(absatznummer);
    erzeuge_neue_bereichs_definition(t_show::nur_formatieren, t_bereichs_art::benutzer);
    return aktueller_bereich();
}

t_absatz_layout& lokales_layout(int absatznummer, t_komponenten komponenten) {
    t_absatz_layout& layout = privates_layout(absatz(absatznummer));
    // Validity and the change marks are set here, before the caller writes the values through the
    // returned reference.
    layout.gueltig.setze(komponenten);
    set_para_changed(absatz(absatznummer));
    Set_file_changed();
    return layout;
}

std::vector<std::string> seitenanfaenge() {
    t_ext ext;
    paginiere_text(ext, t_show::nur_formatieren, false);
    std::vector<std::string> anfaenge;
    for (int seite = 1; seite <= g.seitenanzahl; ++seite) {
        // The position counts bytes including codes, so the text is cut there before the codes are
        // removed. Page 1 is entry 0 of the table.
        std::string rest =
            text_ohne_codes(g.seitentabelle[seite - 1].absatz->text().substr(position_des_seitenumbruchs(seite)));
        rest.erase(std::ranges::find_if(rest, [](char c) { return g_array_zeilen_terminatoren[c]; }), rest.end());
        anfaenge.push_back(rest);
    }
    return anfaenge;
}

Pfad drucke_pdf(const t_druckoptionen& optionen, std::string_view name) {
    const Pfad pdf = testordner() / name;
    g_PrinterObjekt().setze_datei(pdf);
    // Each change of orientation asks for a further file.
    const Dateiantworten weitere_dateien;
    // If the start is refused, nothing is printed, but the path is returned all the same.
    if (drucken_init(optionen, false)) {
        drucke_dokument();
        drucken_endinit();
    }
    return pdf;
}

std::vector<std::string> pdf_seiten(const Pfad& pdf) {
    std::istringstream text(ausgabe_von("pdftotext -raw '" + pdf.utf8() + "' -"));
    std::vector<std::string> seiten;
    // `pdftotext` ends a page with a form feed, so an empty page still gives an entry and page n
    // stays at index n - 1.
    for (std::string seite; std::getline(text, seite, '\f');) {
        std::istringstream woerter(seite);
        std::string& zeile = seiten.emplace_back();
        for (std::string wort; woerter >> wort;)
            zeile += (zeile.empty() ? "" : " ") + wort;
    }
    return seiten;
}

t_pdf_wort finde_im_pdf(const Pfad& pdf, int seite, std::string_view wort) {
    const std::string nummer = std::to_string(seite);
    const std::string html = ausgabe_von("pdftotext -bbox -f " + nummer + " -l " + nummer + " '" + pdf.utf8() + "' -");
    std::smatch treffer;
    // The word becomes part of the pattern unescaped and must fill the whole element: "Zeile" does
    // not find "Zeilen". The first match on the page counts.
    if (!std::regex_search(html, treffer, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + wort + "<")))
        throw std::runtime_error("not on the page: " + wort);
    return {val<double>(treffer.str(1)).value(), val<double>(treffer.str(2)).value()};
}
