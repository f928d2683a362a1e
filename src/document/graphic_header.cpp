#include "document/graphic_header.h"

#include "base/date_time.h"

t_systemgrafik_header neuer_grafikkopf(t_art_der_graphik art) {
    t_systemgrafik_header kopf;
    kopf.zeitstempel = liefere_systemzeit_packed();
    kopf.art = art;
    kopf.version = t_systemgrafik_header::aktuelle_version;
    return kopf;
}

std::optional<t_systemgrafik_header> lies_grafikkopf(const t_graphikkette& kette) try {
    if (kette.empty())
        return std::nullopt;
    return dekodiere<t_systemgrafik_header>(kette.front());
} catch (const Formatfehler&) {
    return std::nullopt;
}

void erneuere_zeitstempel(t_graphikkette& kette) {
    constexpr std::ptrdiff_t position = 13;
    if (lies_grafikkopf(kette))
        std::ranges::copy(kodiere(liefere_systemzeit_packed()), kette.front().begin() + position);
}
