/*
 * Resolves a paragraph's layout from its kind and index, and gives a paragraph a layout of its own
 * before that is changed. The index means nothing without the kind, so both are set together.
 */
#include "files/stored_document.h"

#include "document/config.h"
#include "document/paragraph.h"

bool t_gespeicherter_absatz::hat_absatzende() const {
    return text.ends_with(c_eo_para);
}

const t_absatz_layout& t_gespeichertes_dokument::layout_von(const t_gespeicherter_absatz& absatz) const {
    if (absatz.layoutart == t_layoutart::basis)
        return basislayouts[absatz.layout];
    return (absatz.layoutart == t_layoutart::gemeinsam ? gemeinsame_layouts : lokale_layouts)[absatz.layout];
}

// A shared layout is copied whole; a base layout is only referred to, by its `kettennummer`. The
// reference returned lasts until the next call that appends a local layout, since the vector may
// then move.
t_absatz_layout& t_gespeichertes_dokument::lokales_layout_von(t_gespeicherter_absatz& absatz) {
    if (absatz.layoutart != t_layoutart::lokal) {
        t_absatz_layout lokal;
        if (absatz.layoutart == t_layoutart::gemeinsam)
            lokal = layout_von(absatz);
        else
            lokal.basiert_auf_number = layout_von(absatz).kettennummer;
        lokal.nummer = ++letzte_layoutnummer;
        absatz.layoutart = t_layoutart::lokal;
        absatz.layout = lokale_layouts.size();
        lokale_layouts.push_back(lokal);
    }
    return lokale_layouts[absatz.layout];
}

bool t_gespeichertes_dokument::ist_graphik() const {
    return absaetze.size() == 1 && absaetze.front().text.empty() && layout_von(absaetze.front()).hat_graphik;
}

bool t_gespeichertes_dokument::enthaelt_absatzende() const {
    // Only a block's last paragraph lacks its CR, so the first one answers for the whole block.
    return absaetze.front().hat_absatzende();
}

t_gespeichertes_dokument leeres_gespeichertes_dokument() {
    t_absatz_layout normal = g_config.normal_layout;
    normal.name = c_normal;
    normal.ist_basislayout = true;
    normal.kettennummer = 1;
    normal.basiert_auf_number = 0;
    setze_wenn_normal_alles_auf_gueltig(normal);

    t_gespeichertes_dokument dokument;
    dokument.basislayouts.push_back(normal);
    return dokument;
}
