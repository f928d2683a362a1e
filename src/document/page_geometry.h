// Paper, margins and the header and footer zones of an area, turned for
// landscape. Values that leave no room for text are replaced by small ones.
// Without an argument the current area is meant.
#pragma once

#include "base/units.h"
#include "document/cursor.h"

// The paper of the current printer, portrait.
struct t_printer {
    i32 papierhoehe_zoll = c_a4_hoehe_zoll;
    i32 papierbreite_zoll = c_a4_breite_zoll;

    bool operator==(const t_printer&) const = default;
};
extern t_printer g_printer;

// The area of the page that is being paginated or printed.
extern t_bereichs_layout* g_page_section;

i32 papierbreite_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 papierhoehe_zoll(const t_bereichs_layout& b = aktueller_bereich());

i32 linker_rand_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 rechter_rand_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 oberer_rand_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 unterer_rand_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 bundsteg_zoll(const t_bereichs_layout& b = aktueller_bereich());

i32 kopftext_anfang_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 kopftext_hoehe_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 fusstext_ende_zoll(const t_bereichs_layout& b = aktueller_bereich());
i32 fusstext_hoehe_zoll(const t_bereichs_layout& b = aktueller_bereich());

// Stores the four zone values as the functions above give them.
void mache_kopf_fusstexte_passend(t_bereichs_layout& b);

// The margins of `g_page_section`, widened to hold its header and footer.
i32 F_oberer_rand_zoll();
i32 F_unterer_rand_zoll();

// Converts the margins of `tl` from the stored form to the one shown for area
// `b` (`hin`) or back. For a landscape area the gutter becomes 0.
void vertausche_raender_fuer_querdruck(bool hin, const t_bereichs_layout& b, t_text_layout& tl);
