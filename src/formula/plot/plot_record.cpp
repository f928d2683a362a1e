/*
 * Converts between a plot's parameters and the record that is the second block of its graphic
 * chain. felder fixes the order of the stored fields. Records of the shorter, older length get
 * their numbers from the six-byte form instead, and saving always writes the newer length.
 */
#include "formula/plot/plot_record.h"

#include "base/date_time.h"

namespace {

constexpr std::size_t c_satzlaenge = 1142;
constexpr std::size_t c_alte_satzlaenge = 1078;

// In their stored order.
std::array<double*, 8> zahlen(xt_parameter& p) {
    // Axis limits are stored upper before lower, the domain lower before upper. Both number forms
    // use this order, so changing it would misread existing records.
    return {&p.definitionsbereich.von, &p.definitionsbereich.bis, &p.x.schrittweite, &p.y.schrittweite,
            &p.y.grenzen.bis,          &p.y.grenzen.von,          &p.x.grenzen.bis,  &p.x.grenzen.von};
}

void passe_parameter_von_real6_nach_double_an(xt_parameter& parameter) {
    ByteLeser leser(parameter.alte_zahlen);
    for (double* const zahl : zahlen(parameter))
        *zahl = pascal_real_to_c_real(leser);
}

}  // namespace

// Up to the reserved bytes, which are fewer in an old record.
void felder(auto& io, xt_parameter& parameter) {
    io.u8(parameter.parameterform);
    io.text(parameter.f_von_x);
    io.text(parameter.x_von_t);
    io.text(parameter.y_von_t);
    io.i16(parameter.funktionswerte);
    io.roh(parameter.alte_zahlen);
    io.u8(parameter.x.nachkomma);
    io.u8(parameter.y.nachkomma);
    io.u8(parameter.mit_raster);
    for (double* const zahl : zahlen(parameter))
        io.f64(*zahl);
    io.u8(parameter.ohne_gleichung);
    io.u8(parameter.gleiche_skalierung);
}

std::optional<xt_parameter> lade_plot(const t_graphikkette& kette) {
    if (kette.size() < 2 || (kette[1].size() != c_satzlaenge && kette[1].size() != c_alte_satzlaenge))
        return std::nullopt;
    auto parameter = dekodiere<xt_parameter>(kette[1]);
    // Only after decoding, which fills alte_zahlen; its 48 bytes are eight numbers of six bytes,
    // and they replace those read as doubles.
    if (kette[1].size() == c_alte_satzlaenge)
        passe_parameter_von_real6_nach_double_an(parameter);
    return parameter;
}

t_graphikkette speichere_plot(const xt_parameter& parameter) {
    t_systemgrafik_header kopf;
    kopf.zeitstempel = liefere_systemzeit_packed();
    kopf.art = t_art_der_graphik::funktionsplot;
    Bytes satz = kodiere(parameter);
    // Pads the record to 1142 bytes, since lade_plot tells records apart by their length.
    satz.resize(c_satzlaenge);
    return {kodiere(kopf), satz};
}
