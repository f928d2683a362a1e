/*
 * Turns clock readings into stamps, display strings and minute counts. Both stamp functions draw
 * on one reader that remembers the last time it gave out and steps on by a hundredth when the
 * clock has not moved, so they share one rising sequence. The display functions read the clock
 * directly and leave that state alone.
 */
#include "base/date_time.h"

#include <unordered_set>

namespace {

i32 hundertstel_seit_mitternacht(const Uhrzeit& zeit) {
    return ((zeit.stunde * 60 + zeit.minute) * 60 + zeit.sekunde) * 100 + zeit.hundertstel;
}

// The clock's reading, or the one behind the last that was handed out if the clock has not got beyond that.
Uhrzeit lies_systemzeit_eindeutig() {
    static Uhrzeit letzte;
    const auto schluessel = [](const Uhrzeit& zeit) {
        return std::tuple(zeit.jahr, zeit.monat, zeit.tag, hundertstel_seit_mitternacht(zeit));
    };
    // The date is compared before the time of day, so a clock that was set back also falls through
    // to the step below.
    if (const Uhrzeit zeit = jetzt(); schluessel(zeit) > schluessel(letzte))
        return letzte = zeit;
    // Counting in hundredths carries through the fields: after 9:59:59.99 comes 3600000, which
    // splits into 10:00:00.00.
    const i32 naechste = hundertstel_seit_mitternacht(letzte) + 1;
    letzte.hundertstel = naechste % 100;
    letzte.sekunde = naechste / 100 % 60;
    letzte.minute = naechste / 6000 % 60;
    letzte.stunde = naechste / 360000;
    return letzte;
}

}  // namespace

string_16 liefere_systemzeit() {
    const Uhrzeit zeit = lies_systemzeit_eindeutig();
    return str_l(zeit.tag, 2) + str_l(zeit.monat, 2) + str_l(zeit.jahr, 4) + str_l(zeit.stunde, 2) +
           str_l(zeit.minute, 2) + str_l(zeit.sekunde, 2) + str_l(zeit.hundertstel, 2);
}

i32 liefere_systemzeit_packed() {
    static std::unordered_set<u32> vergeben;
    const Uhrzeit zeit = lies_systemzeit_eindeutig();
    // Five bits hold the half seconds, 0 to 29, so seconds 10 and 11 both pack as 5 and the set
    // below must catch the repeat.
    u32 stempel = static_cast<u32>(zeit.hundertstel) << 25 | zeit.monat << 21 | zeit.tag << 16 | zeit.stunde << 11 |
                  zeit.minute << 5 | zeit.sekunde / 2;
    // Dropping the odd second lets two readings pack alike. The step is odd, so it reaches every value.
    constexpr u32 schritt = 0x10001;
    while (!vergeben.insert(stempel).second)
        stempel += schritt;
    return static_cast<i32>(stempel);
}

std::string Liefere_zeitstring() {
    const Uhrzeit zeit = jetzt();
    return str_l(zeit.stunde, 2) + ":" + str_l(zeit.minute, 2);
}

std::string liefere_datumstring(bool langform, const Uhrzeit& zeit) {
    static constexpr std::string_view c_monate[] = {"Januar",    "Februar", "März"_t,   "April",
                                                    "Mai",       "Juni",    "Juli",     "August",
                                                    "September", "Oktober", "November", "Dezember"};
    constexpr char festes_leerzeichen = 2;
    if (!langform)
        return str1(zeit.tag) + "." + str1(zeit.monat) + "." + str1(zeit.jahr);
    // The month indexes the table unchecked and must be 1 to 12.
    return str1(zeit.tag) + "." + festes_leerzeichen + c_monate[zeit.monat - 1] + festes_leerzeichen + str1(zeit.jahr);
}

i32 Current_time_100() {
    return hundertstel_seit_mitternacht(jetzt());
}

i32 Current_time_sec() {
    return Current_time_100() / 100;
}

int diff_zeit_in_min(int stunde1, int minute1, int stunde2, int minute2) {
    // From 23:50 to 0:10 gives -1420, and the 1440 minutes of a day make it 20; equal times give
    // 0.
    const int minuten = (stunde2 - stunde1) * 60 + minute2 - minute1;
    return minuten < 0 ? minuten + 24 * 60 : minuten;
}
