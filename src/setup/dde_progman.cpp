/*
 * Builds bracketed commands for the Program Manager, sends them through a DdeServer and sorts the
 * errors into expected ones, shown by name, and general ones. Commands and requests both connect
 * first if needed and then pass their result through the same reporting. Answers to requests are
 * kept in one string that the next successful request replaces. Quoting of arguments and reading
 * them back are counterparts and must change together.
 */
#include "setup/dde_progman.h"

#include <charconv>
#include <utility>

#include "base/characters.h"
#include "base/files.h"
#include "base/string_editing.h"
#include "base/strings.h"
#include "platform/boxes.h"

namespace {

using enum t_ddefehler;

// Name and description of each code from 0x4000 on.
constexpr std::pair<std::string_view, std::string_view> c_fehlertexte[] = {
    {"ADVACKTIMEOUT", "An advise transaction has timed out."},
    {"BUSY", "The server was too busy to answer."},
    {"DATAACKTIMEOUT", "A request for data has timed out."},
    {"DLL_NOT_INITIALIZED", "The conversation has not been initialized."},
    {"DLL_USAGE", "This kind of client may not make this transaction."},
    {"EXECACKTIMEOUT", "An execute transaction has timed out."},
    {"INVALIDPARAMETER", "A parameter was not valid."},
    {},
    {"MEMORY_ERROR", ""},
    {"NOTPROCESSED", ""},
    {"NO_CONV_ESTABLISHED", ""},
    {"POKEACKTIMEOUT", ""},
    {"POSTMSG_FAILED", ""},
    {"REENTRANCY", ""},
    {"SERVER_DIED", ""},
    {"SYS_ERROR", ""},
    {"UNADVACKTIMEOUT", ""},
};

// `fehler` must lie from 0x4000 to 0x4010, which melde's callers see to, since it picks the table
// entry. 0x400A takes entry 10, NO_CONV_ESTABLISHED, and its hexadecimal form fills the four
// digits exactly.
void DMLErr(t_ddefehler fehler) {
    const int code = static_cast<int>(fehler);
    const auto& [name, beschreibung] = c_fehlertexte[code - static_cast<int>(advise_timeout)];
    std::string ziffern(4, '0');
    std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), code, 16);
    std::string text = "DMLERR_" + name + " 0x" + grosschreiben(ziffern) + "  ddeml.h";
    if (!beschreibung.empty())
        text += "\n" + beschreibung;
    boxen().zeige_box("DDEML Error", text, t_erwarte_fehlerantworten::ok);
}

// True for success. A failure that the call is not expected to have is a general error.
bool melde(t_ddefehler fehler, bool erwartet) {
    if (fehler == keiner)
        return true;
    if (erwartet)
        DMLErr(fehler);
    else
        boxen().zeige_box("General Error", "Unknown case.", t_erwarte_fehlerantworten::ok);
    return false;
}

// The range also lets through codes that t_ddefehler does not name, such as 0x4001. The empty
// table entry belongs to wenig_speicher, which is left out here and when connecting, and so is
// never shown.
bool melde_transaktion(t_ddefehler fehler) {
    return melde(fehler, fehler >= advise_timeout && fehler <= unadvise_timeout &&
                             !IN_(fehler, falsche_benutzung, wenig_speicher, systemfehler));
}

}  // namespace

std::string dde_argument(std::string_view text) {
    // Inner quotation marks are doubled before the outer ones are added, or those would be doubled
    // too: a"b becomes "a""b".
    std::string inhalt(text);
    subst_c_durch_string(inhalt, '"', "\"\"");
    return '"' + inhalt + '"';
}

std::string dde_argument(const Pfad& pfad) {
    return dde_argument(pfad.utf8());
}

std::string dde_argument(int zahl) {
    return str1(zahl);
}

std::vector<std::string> lies_dde_argumente(std::string_view& text, char ende) {
    // There is one argument from the start, so front() is valid even for an empty text.
    std::vector<std::string> argumente(1);
    bool zitiert = false;
    for (; !text.empty() && (zitiert || text[0] != ende); text.remove_prefix(1)) {
        if (zitiert && text.starts_with("\"\"")) {
            argumente.back() += '"';
            // Removes the first mark of the pair, and the loop the second. Thus "a ""b""", 3 gives
            // the arguments a "b" and 3.
            text.remove_prefix(1);
        } else if (text[0] == '"') {
            zitiert = !zitiert;
        } else if (!zitiert && text[0] == ',') {
            argumente.emplace_back();
        } else if (zitiert || text[0] != ' ' || !argumente.back().empty()) {
            // Outside quotation marks, spaces are dropped only before an argument begins; later
            // ones are kept.
            argumente.back() += text[0];
        }
    }
    return argumente;
}

bool DdeProgMan::DdeConnect() {
    if (!m_verbunden) {
        const t_ddefehler fehler = m_server.verbinde();
        // Only success is remembered, so after a failure the next call tries to connect again.
        m_verbunden = melde(fehler, IN_(fehler, nicht_initialisiert, falsche_benutzung, ungueltiger_parameter,
                                        keine_verbindung, systemfehler));
    }
    return m_verbunden;
}

bool DdeProgMan::ShowGroup(std::string_view name, int anzeige) {
    // A number out of range returns false before anything is sent.
    return anzeige >= 1 && anzeige <= 8 && FreeForm("[ShowGroup(" + dde_argument(name) + ", " + str1(anzeige) + ")]");
}

bool DdeProgMan::FreeForm(std::string_view befehle) {
    if (!DdeConnect())
        return false;
    const t_ddefehler fehler = m_server.fuehre_aus(befehle);
    // A Program Manager that ends does not acknowledge.
    return (fehler == execute_timeout && IN_(befehle, "[ExitProgman(0)]", "[ExitProgman(1)]")) ||
           melde_transaktion(fehler);
}

bool DdeProgMan::erfrage(std::string_view thema) {
    std::string antwort;
    if (!DdeConnect() || !melde_transaktion(m_server.erfrage(thema, antwort)))
        return false;
    // After a failed request the previous answer stays.
    m_ergebnis = std::move(antwort);
    return true;
}

bool DdeProgMan::RequestGroup(std::string_view name) {
    // An unknown name is found by comparing whole lines, without a request that would fail;
    // ergebnis() then holds the list of groups. `name` must not point into ergebnis(), which is
    // overwritten before `name` is used.
    return RequestGroups() && std::ranges::count(teile_in_zeilen(m_ergebnis), name) > 0 && erfrage(name);
}

bool DdeProgMan::RequestItems(std::string_view name) {
    if (!RequestGroup(name))
        return false;
    // The lines are taken out first, because m_ergebnis is then rebuilt from the first argument of
    // each item. A group without items leaves it empty and still counts as success.
    const std::vector<std::string> zeilen = teile_in_zeilen(std::exchange(m_ergebnis, {}));
    for (std::size_t i = 1; i < zeilen.size(); ++i) {  // the first line describes the group itself
        std::string_view zeile = zeilen[i];
        m_ergebnis += lies_dde_argumente(zeile, ',').front() + "\r\n";
    }
    return true;
}
