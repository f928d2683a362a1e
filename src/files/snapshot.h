// Takes the current document, or a stretch of it, out by value.
#pragma once

#include "base/file_kinds.h"
#include "files/stored_document.h"

struct t_para;

struct t_ausschnitt {
    t_para* erster = nullptr;
    int von = 1;  // a character's position, or 1
    t_para* letzter = nullptr;
    int bis = 0;  // of the last character taken; 0 if none of `letzter` is
};

// Of the last character in front of the paragraph end; 0 if there is none.
int letzte_zeichenposition(const t_para* p);

t_ausschnitt ganzer_text();
t_ausschnitt markierter_block();
// With its paragraph end; it must not be the last.
t_ausschnitt ganzer_absatz(t_para* absatz);

t_gespeichertes_dokument erfasse_dokument();
// These take only the layouts that are needed, and neither references nor the password.
t_gespeichertes_dokument erfasse_block(const t_ausschnitt& ausschnitt);
t_gespeichertes_dokument erfasse_aktivierte_graphik();

// What stands for a paragraph end in plain text.
enum class t_absatzende {
    zeilenende,
    tabellenzeile,  // a tab between the cells of a table line, a line end behind the last one
};

std::string als_klartext(const t_ausschnitt& ausschnitt, t_dateiformate format, int zeilenbreite = 0,
                         t_absatzende absatzende = t_absatzende::zeilenende);
