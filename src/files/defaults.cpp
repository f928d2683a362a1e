/*
 * Copies a layout into the defaults in g_config once the user has agreed.
 */
#include "files/defaults.h"

#include "base/messages/files.h"
#include "document/config.h"

void text_standard(const t_text_layout& layout) {
    if (!frage_ja_nein(Meldung::als_standard_textlayout))
        return;
    t_text_layout standard = layout;
    // The area part keeps its present default, which bereich_standard sets on its own.
    standard.bereich = g_config.text_layout.bereich;
    g_config.text_layout = std::move(standard);
}

void bereich_standard(const t_bereichs_layout& bereich) {
    if (!frage_ja_nein(Meldung::als_standard_bereichslayout))
        return;
    g_config.text_layout.bereich = bereich;
    g_config.text_layout.bereich.texte = {};  // the configuration file has no room for them
}
