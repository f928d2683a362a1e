// What the commands call of serial letters, the address manager and the dBase browser.
#pragma once

enum class t_brief_import { serienbrief, datenimport };

// Asks for a data file, then prints the current document once for each record or enters the records as customers.
void ex_drucke_serienbrief_oder_importiere_db(t_brief_import art);

// The address manager needs these three in this order, under the lock of KUNDEN.DAT. False means that the user
// declined a conversion or a rebuild, or has been told why it is impossible.
bool Konvertiere_datenbasis();
bool Serv_init_k_db();
void Oeffne_addr();

void Oeffne_dbase();
