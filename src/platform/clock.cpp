/*
 * Supplies wall-clock and interval time, each from a function that can be put in place of the
 * system's. Takt measures with the replaceable interval clock too, so a replaced one also drives
 * the loops that use it.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

std::function<Uhrzeit()> l_ersatzuhr;
std::function<i64()> l_ersatzstoppuhr;

template <typename Uhr>
i64 millisekunden_auf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now().time_since_epoch()).count();
}

}  // namespace

Uhrzeit jetzt() {
    if (l_ersatzuhr)
        return l_ersatzuhr();
    const i64 ms = millisekunden_auf<std::chrono::system_clock>();
    Uhrzeit zeit = ortszeit(ms / 1000);
    // 1234567 ms are 1234 s and 567 ms, which gives 56 hundredths.
    zeit.hundertstel = static_cast<int>(ms % 1000 / 10);
    return zeit;
}

Uhrzeit ortszeit(i64 sekunden_seit_1970) {
    const std::time_t sekunden = sekunden_seit_1970;
    std::tm zeit{};
    localtime_r(&sekunden, &zeit);
    return {zeit.tm_year + 1900, zeit.tm_mon + 1, zeit.tm_mday, zeit.tm_hour, zeit.tm_min, zeit.tm_sec};
}

void ersetze_uhr(std::function<Uhrzeit()> uhr) {
    l_ersatzuhr = std::move(uhr);
}

i64 millisekunden() {
    if (l_ersatzstoppuhr)
        return l_ersatzstoppuhr();
    return millisekunden_auf<std::chrono::steady_clock>();
}

void ersetze_stoppuhr(std::function<i64()> uhr) {
    l_ersatzstoppuhr = std::move(uhr);
}

void asm_delay(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Takt::faellig() {
    const i64 zeit = millisekunden();
    if (zeit - m_zuletzt < m_abstand)
        return false;
    // Counted from this call, not from the planned time: at 100 ms, a first call after 250 ms is
    // true once and the next is due at 350.
    m_zuletzt = zeit;
    return true;
}
