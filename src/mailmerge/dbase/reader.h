// Reads the records of a dBase II or III file, never writing to it. Records are numbered from 1.
#pragma once

#include "base/files.h"

#include <vector>

struct t_dbf_feld {
    std::string name;
    char typ;
    std::size_t offset;  // in the record
    std::size_t breite;
};

struct t_dbf_kopf {
    i64 saetze = 0;  // only the whole ones that the file really holds
    std::size_t kopflaenge = 0;
    std::size_t satzlaenge = 0;
    std::vector<t_dbf_feld> felder;
};

inline constexpr std::size_t c_dbf_kopfgroesse = 4129;  // room for 128 fields

// From the first c_dbf_kopfgroesse bytes; nothing if it is no dBase file that we can read.
std::optional<t_dbf_kopf> lies_dbf_kopf(Bytesicht anfang, i64 dateigroesse);

bool ist_gueltiger_satz(std::string_view satz);
// The field's value as it is shown, in the Windows code page.
std::string make_field_string(std::string_view satz, const t_dbf_feld& feld);

class DbfDatei {
public:
    static std::optional<DbfDatei> oeffne_dbf(const Pfad& pfad);

    i64 saetze() const { return m_kopf.saetze; }
    const std::vector<t_dbf_feld>& felder() const { return m_kopf.felder; }
    // Valid until the next call. A record that is not there reads as a deleted one.
    std::string_view lies_dbf_satz(i64 nummer);

private:
    DbfDatei() = default;

    file m_datei;
    t_dbf_kopf m_kopf;
    Bytes m_block;  // searching reads many neighbouring records
    i64 m_blocknummer = -1;
};
