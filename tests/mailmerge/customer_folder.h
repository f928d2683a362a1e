// An empty customer database in the test's folder, configured as the program's own.
#pragma once

#include "document/config.h"
#include "mailmerge/customers/database.h"
#include "mailmerge/customers/maintenance.h"
#include "support/environment.h"
#include "support/test_document.h"

#include <gtest/gtest.h>

class Kundenordner : public testing::Test {
protected:
    // The member ordner has its initialiser further down, but it is set before this body runs.
    Kundenordner() {
        g_config.pfad_datenbank = ordner;
        g_config.dateimaske(t_dateipfad_typ::serienbrief) = ordner / "*.INF";
        Serv_init_k_db(ordner);
    }

    // In an empty database the numbers follow the list: {"A", "B"} gives 1 and 2. Each customer is
    // stored before the next record is asked for, since a new number depends on those already
    // there.
    void trage_ein(std::initializer_list<std::string_view> namen) const {
        Kundendatenbank datenbank(ordner);
        for (const std::string_view name : namen) {
            t_kundenstamm kunde = datenbank.serv_liefere_neuen_kundendatensatz();
            kunde.name = name;
            datenbank.serv_trage_neuen_kunden_in_k_db_ein(kunde);
        }
    }

    // As the files have them now, in the order of the index.
    std::vector<t_kundenstamm> kunden(std::string_view muster = "*",
                                      t_suchvektor_kunde vektor = t_suchvektor_kunde::name) const {
        Kundendatenbank datenbank(ordner);
        // Pattern and index have to be set before the search starts; vektor also decides the order
        // of the result.
        datenbank.serv_definiere_suchkriterium_in_k_db(muster, vektor);
        std::vector<t_kundenstamm> gefundene;
        while (const std::optional<t_kunde> kunde = datenbank.serv_suche_naechsten_datensatz_in_k_db())
            gefundene.push_back(kunde->daten);
        return gefundene;
    }

    // "name/number" of each.
    std::vector<std::string> namen(std::string_view muster = "*") const {
        // Sorted by name, because kunden() is called with its default index.
        std::vector<std::string> texte;
        for (const t_kundenstamm& kunde : kunden(muster))
            texte.push_back(kunde.name + "/" + kunde.nummer);
        return texte;
    }

    Testdokument dokument;
    const Pfad ordner = testordner();
};
