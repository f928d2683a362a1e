// Checking, rebuilding and converting the files of a customer database. The old data file is kept as KUNDEN.BAK, and is
// replaced only when everything else has been written.
#pragma once

#include "platform/path.h"

// Creates missing files, and offers a rebuild if the files do not fit together. False if they cannot be used.
bool Serv_init_k_db(const Pfad& ordner);

// Makes new indexes from every whole record, so deleted customers come back.
bool serv_reindiziere_k_db(const Pfad& ordner);

// Offers to convert a database of an earlier version. False if it remains in the old layout.
bool Konvertiere_datenbasis(const Pfad& ordner);
