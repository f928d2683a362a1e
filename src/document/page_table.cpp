/*
 * Sets the numbers with which pagination or printing starts an area; numbers that the area
 * continues are left as they are, except for the page at the document start.
 */
#include "document/page_table.h"

#include "document/cursor.h"
#include "document/open_documents.h"

void trage_startwerte_fuer_ext_ein(t_ext& ext, bool dokumentanfang) {
    if (dokumentanfang)
        Give_first_para();
    const t_bereichs_layout& bereich = aktueller_bereich();
    if (dokumentanfang)
        ext.seite = bereich.seiten_fortlaufend ? static_cast<u16>(ext.seite + 1) : bereich.startseite;
    if (!bereich.fussnoten_fortlaufend)
        ext.fussnote = bereich.fussnoten_start;
    if (!bereich.zaehler_fortlaufend) {
        constexpr i32 erste_unternummer[] = {11, 111, 1011, 10011};
        // A start of 3 with the second style gives 300111.
        ext.zaehler =
            bereich.zaehler_start * c_zaehler_teiler + erste_unternummer[static_cast<int>(bereich.zaehlerstil)];
    }
}

const std::vector<t_page_info>& sichtbare_seitentabelle() {
    return hauptdokument().seitentabelle;
}
