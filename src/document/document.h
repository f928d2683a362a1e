// The state of one open document. All code works on the current one, `g`;
// open_documents.h holds the others and switches between them.
#pragma once

#include "base/file_kinds.h"
#include "document/block.h"
#include "document/layout_store.h"
#include "document/page_table.h"
#include "document/paragraph.h"
#include "document/references.h"
#include "document/text_layout.h"
#include "document/view_settings.h"
#include "platform/path.h"

#include <map>
#include <memory>

class Dokumentfenster;
class TGdi;

// The frame of the activated graphic: x from the paper's edge, y from the
// window's top.
struct t_maus_in_graphik {
    i32 links = 0;
    i32 rechts = 0;
    i32 oben = 0;
    i32 unten = 0;
};

struct t_fussnoten_parameter {
    std::string zeitstempel;  // 16 characters that identify the footnote's text
    int spalte = 1;
    std::string marke;  // at most 8 characters
    bool automatisch = true;
};

struct t_dokument {
    // The cursor. It always stands on a character.
    t_para* cur_para = nullptr;
    i32 cur_absatznummer = 0;
    int zeichen_pos = 0;
    int cur_zeile = 1;
    t_bereichs_layout* cur_p_static_section = nullptr;  // the area in effect there

    t_block block;
    t_block undo_block;              // its end is where undo returns to; after a paste it marks what was pasted
    t_block gesicherter_block;       // the block before it was dropped, for extending it again
    bool graphik_aktiviert = false;  // the graphic of the cursor paragraph is selected
    t_maus_in_graphik graphik_maus;

    // The contents.
    t_para* erster_absatz = nullptr;
    t_para* letzter_absatz = nullptr;
    i32 absatzanzahl = 0;
    int bereichsanzahl = 1;
    i64 b1_total_in_ram = 0;  // nominal: 24 a paragraph, 256 a layout, 80 an area,
                              // texts in blocks of 8
    t_text_layout text_layout;
    t_absatzlayout_kette basislayouts;        // "Normal", then the others by name
    t_absatzlayout_kette gemeinsame_layouts;  // local layouts with two links or more
    i32 letzte_layoutnummer = 0;
    std::vector<t_verweis> verweistabelle;
    std::map<std::string, Bytes, std::less<>> fussnotentabelle;

    // The pages. Page n is entry n - 1.
    std::vector<t_page_info> seitentabelle;
    i32 seitenanzahl = 0;
    i32 aktuelle_seite = 0;
    bool paginierung_gueltig = false;
    t_ext paginiert_ab;  // the numbering that the pages start from, and end with
    t_ext paginiert_bis;

    // The file.
    Pfad dateiname;
    t_dateiformate dateiformat = t_dateiformate::morvek;
    int zeilenbreite = 60;  // for the text formats with line breaks
    // Read from a DOS text that held box characters whose Windows codes are „ or ‘: a DOS text keeps them.
    bool dos_kastenzeichen = false;
    bool name_erfragen = false;  // the next save must ask for a name
    // Made by "Neu" in this run and not saved since: its "NEU_" name is no file of the user's. A file loaded under
    // such a name is the user's like any other.
    bool neu_angelegt = false;
    Bytes wie_angelegt;  // its stored image as "Neu" made it
    std::string kennwort;
    bool kennwort_status = false;  // the password has been changed since the last save
    bool geaendert = false;
    int aenderung_stunde = 0;  // of the first unsaved change
    int aenderung_minute = 0;

    t_dokumentenart dokumentenart = t_dokumentenart::hauptdokument;
    int vater_slot = 0;              // the document that opened this one
    t_fussnoten_parameter fussnote;  // the footnote whose text this document is

    // The window.
    Dokumentfenster* fenster = nullptr;  // null for a document that is only formatted
    std::shared_ptr<TGdi> gdi;
    t_ansicht ansicht;
    bool einblenden = true;  // formatting marks are shown
    bool fenster_bereit = false;
    bool darf_zeichnen = true;
    bool neu_zeichnen_noetig = false;  // a redraw was due while drawing was not allowed
    i32 fenster_breite_zoll = 0;
    i32 fenster_oben_zoll = 0;
    i32 fenster_mitte_zoll = 0;
    i32 fenster_unten_zoll = 0;
    i32 x_base_zoll = 0;    // horizontal scroll offset
    i32 absatz_y_zoll = 0;  // where the cursor paragraph starts in the window
    int rollpunkt_prozent = 50;
    i32 caret_x_zoll = 0;
    i32 caret_oben_zoll = 0;
    i32 caret_unten_zoll = 0;
    i32 merk_x_zoll = 0;  // kept for moving up and down
    bool merk_x_uebernehmen = false;
};

extern t_dokument g;
