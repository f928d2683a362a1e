// What is done with the records of a data file: a letter is printed, or a customer entered, for each of them.
#pragma once

#include "mailmerge/data_file.h"
#include "platform/path.h"

class Kundendatenbank;

// From a text file or a document. Nothing, after a message, if it cannot be used or holds no record.
std::optional<t_steuerdaten> lies_steuerdatei(const Pfad& datei);

// Prints the current document once for each record, into a print that `drucken_init` has begun.
void drucke_serienbriefe(const t_steuerdaten& daten);

// Every customer gets a new number. An unknown field name is reported, and nothing is entered.
void importiere_datensaetze(const t_steuerdaten& daten, Kundendatenbank& datenbank);
