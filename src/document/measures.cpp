/*
 * Turns lengths into text and range errors into a message box; the box shows the same limits in
 * each unit, so the user can type any of them.
 */
#include "document/measures.h"

#include "base/messages.h"
#include "document/config.h"

std::string formatiere_masseinheit(i32 wert_zoll, t_masseinheit einheit) {
    return formatiere_masseinheit(wert_zoll, einheit, g_config.desktop.dezimaltrenner);
}

std::string fehlertext_fuer_grenzen(i32 von_zoll, i32 bis_zoll) {
    // So that the limit is still accepted when it is typed as shown, rounded to a hundredth of an inch.
    constexpr i32 rundungsreserve_zoll = 54;
    // An upper limit of 1000 is shown as 946; one below 54 is shown as 0.
    const i32 oben_zoll = std::max(bis_zoll - rundungsreserve_zoll, 0);
    std::string text;
    for (const t_masseinheit einheit : {t_masseinheit::pt, t_masseinheit::cm, t_masseinheit::zoll, t_masseinheit::ze})
        text += "\n" + formatiere_masseinheit(von_zoll, einheit) + " ... " + formatiere_masseinheit(oben_zoll, einheit);
    return text;
}

bool teste_wertebereich_zahl_komplex(i32 von_zoll, i32 bis_zoll, i32 wert_zoll) {
    // With the limits the wrong way round, only `von_zoll` itself is accepted.
    bis_zoll = std::max(bis_zoll, von_zoll);
    if (wert_zoll >= von_zoll && wert_zoll <= bis_zoll)
        return true;
    gib_fehler_aus("Wertebereich nur zwischen\n" + fehlertext_fuer_grenzen(von_zoll, bis_zoll));
    return false;
}
