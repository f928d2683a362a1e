// The arguments that say where formatting and drawing go.
#pragma once

enum class t_show {
    bildschirm = 0,
    nur_formatieren = 1,
    drucker = 2,         // a printer page or the preview: breaks are counted, printing may stop
    seitenposition = 3,  // at g_page_y_zoll: the cells of a table line on the screen
    zeilenbitmap = 7,    // the screen too: its retained image makes every line appear at once
};

constexpr bool auf_bildschirm(t_show anzeige) {
    return anzeige == t_show::bildschirm || anzeige == t_show::zeilenbitmap;
}

// Which way a redraw goes from the cursor paragraph.
enum class t_richtung {
    beide = 0,
    nach_oben = 1,
    nach_unten = 2,
    keine = 3,
    beide_letzte_zelle = 4,  // table lines below are drawn when their last cell is reached
    beide_jede_zelle = 5,    // ... at each of their cells
};

// What formatting a table cell means.
enum class t_formatierattribut {
    ganze_zeile = 0,
    nur_zelle = 1,
    wenn_erste_zelle = 2,  // the whole table line; the other cells report height 0
    wenn_letzte_zelle = 3,
};
