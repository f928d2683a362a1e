// The dialogs for the margins of the document and for the settings of an area. They change their arguments only at OK.
#pragma once

struct t_bereichs_layout;
struct t_text_layout;

// Shows the margins as they lie on the pages of the cursor's area.
bool zeichne_seitenlayout(t_text_layout& layout);

bool fuehre_bereichsdialog_durch(t_bereichs_layout& bereich, const t_text_layout& text);

// The part of the area dialog that places the header and footer zones.
bool zeichne_bereichsraender(t_bereichs_layout& bereich, const t_text_layout& text);
