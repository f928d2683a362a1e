// A dBase file as the browser sees it: its live records, through the fields that the user chose to show.
#pragma once

#include "mailmerge/dbase/reader.h"

#include <functional>

enum class Suchrichtung { vorwaerts = 1, rueckwaerts = -1 };

class DbaseTabelle {
public:
    // Takes up the field choice that was saved for a file of this name.
    DbaseTabelle(DbfDatei datei, const Pfad& pfad);

    i64 saetze() const { return m_datei.saetze(); }
    std::vector<std::string> alle_felder() const;
    std::vector<std::string> gezeigte_felder() const;
    // Saves the choice as well. Fields are always shown in the order of the file.
    void zeige_nur(std::span<const std::string> namen);

    // Not deleted. A file without fields has live records without values.
    bool ist_live(i64 nummer);
    // The values of the shown fields; none for a deleted record.
    std::vector<std::string> werte(i64 nummer);

    // The first live record from `beginn` on of which a shown field matches; "*" matches every one. `weiter` is told
    // the record now and then, and ends the search by giving false.
    std::optional<i64> suche(std::string_view muster, i64 beginn, Suchrichtung richtung,
                             const std::function<bool(i64)>& weiter = {});

private:
    bool satz_passt(std::string_view satz, std::string_view muster) const;
    void lade_feldauswahl();
    void speichere_feldauswahl() const;

    DbfDatei m_datei;
    Pfad m_auswahldatei;
    std::vector<bool> m_gezeigt;
};
