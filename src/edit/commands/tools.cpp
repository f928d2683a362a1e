/*
 * Opens the statistics, address and system windows; only the address management has conditions to
 * meet first, namely an existing folder, a free data file, a successful conversion and a started
 * database.
 */
#include "edit/commands/tools.h"

#include "base/locks.h"
#include "base/messages/editing.h"
#include "dialogs/command_dialogs.h"
#include "dialogs/input_dialogs.h"
#include "document/config.h"
#include "document/statistics.h"
#include "mailmerge/mailmerge.h"
#include "platform/file_system.h"

void Ex_erstelle_dokumentenstatistik() {
    const t_statistik summe = ermittle_statistik();
    statistik_fenster(summe.wortzeichen, summe.andere_zeichen, summe.woerter, summe.saetze, summe.absaetze);
}

void Ex_adressverwaltung() {
    const Pfad ordner = g_config.pfad_datenbank;
    // Declared outside the chain of conditions so that it lives until the function returns,
    // through the conversion and the call of `Oeffne_addr`.
    Dateisperre sperre;
    if (!ist_ordner(ordner))
        gib_fehler_aus(Meldung::adresspfad_fehlt, ordner);
    else if (!zq_teste_und_sperre_datei_dauerhaft(sperre, ordner / "KUNDEN.DAT"))
        gib_fehler_aus(Meldung::adressdaten_in_bearbeitung, ordner);
    else if (Konvertiere_datenbasis() && Serv_init_k_db())
        Oeffne_addr();
}

void Ex_system_info() {
    oeffne_syteminfofenster();
}
