/*
 * Classifies formula tokens and converts between them and their contents. liefere_tokenform gives
 * a token its kind and operand count, from a pattern or from the table of fixed texts. Characters
 * exist in older forms and in the current one of attribute, font letter and code;
 * konvertiere_zeichen_in_neue_form brings them to the latter, and
 * ermittle_formelzeichen_aus_string relies on that. Matrix and derivative tokens carry their
 * counts as letters, with one function to build and one to read them.
 */
#include "formula/tokens.h"

#include "base/character_classes.h"
#include "base/font_numbers.h"

namespace {

// Counts are stored as the letters A, B, C ...
constexpr int c_zaehlbasis = 64;
constexpr int c_max_ableitungsgrad = 26;

constexpr char c_normal = '.', c_fett = '*', c_kursiv = '/', c_fett_kursiv = '&';
constexpr char c_font_times = 'T', c_font_symbol = 'Y', c_font_mathe = 'A', c_font_mathe_1 = '1';

// Times is absent because both directions of the conversion fall back to it.
constexpr std::pair<char, i32> c_fontbuchstaben[] = {
    {c_font_symbol, c_symbol}, {c_font_mathe, c_mathe}, {c_font_mathe_1, c_mathe_1}};

using enum t_tokenart;
// t_stack::aus_text counts on the number of operands given here, so changing it makes stored
// formulas with that token unreadable.
constexpr std::pair<std::string_view, t_tokenform> c_feste_token[] = {
    {"!.", {verkettung, 2}},
    {"Nil", {leerstelle}},
    {"nil", {unsichtbare_leerstelle}},
    {"frc", {bruch, 2}},
    {"sr", {wurzel, 1}},
    {"srn", {n_te_wurzel, 2, 0b01}},
    {"sum", {grenzsymbol, 3, 0b011}},
    {"pro", {grenzsymbol, 3, 0b011}},
    {"int", {grenzsymbol, 3, 0b011}},
    {"ink", {grenzsymbol, 3, 0b011}},
    {"!^", {exponent, 2, 0b10}},
    {"!_", {index, 2, 0b10}},
    {"!^_", {exponent_und_index, 3, 0b110}},
    {"![", {vorgestellte_indizes, 3, 0b011}},
    {"!__", {unterhalb, 2, 0b10}},
    {"!^^", {oberhalb, 2, 0b10}},
    {"!_{", {klammer_unterhalb, 2, 0b10}},
    {"!^{", {klammer_oberhalb, 2, 0b01}},
    {"()", {klammerpaar, 1}},
    {"[]", {klammerpaar, 1}},
    {"{}", {klammerpaar, 1}},
    {"||", {klammerpaar, 1}},
    {"!{", {klammer_links, 1}},
    {"!}", {klammer_rechts, 1}},
    {"!|", {klammer_rechts, 1}},
    {"box", {rahmen, 1}},
    {"->", {vektor, 1}},
    {"!~", {tilde, 1}},
    {"^^", {dach, 1}},
    {"--", {strecke, 1}},
    {"-|", {strecke_mit_enden, 1}},
    {"!_U", {unterstrichen, 1}},
};

t_token token_aus(std::initializer_list<char> zeichen) {
    return std::string_view(zeichen.begin(), zeichen.end());
}

bool ist_buchstabe(t_token token) {
    // Tested before the table, so a fixed token must not be a single character, nor have two with
    // '*' in front or three with one of the four attributes in front.
    return token.size() == 1 || (token.size() == 2 && token[0] == c_fett) ||
           (token.size() == 3 && IN_(token[0], c_normal, c_fett, c_kursiv, c_fett_kursiv));
}

bool ist_anzahl(char zeichen, int hoechstens) {
    // '@', which would be a count of 0, is refused.
    return zeichen > c_zaehlbasis && zeichen <= c_zaehlbasis + hoechstens;
}

// The old formula font had the French quotation marks here, which only Times can show.
bool ist_altes_anfuehrungszeichen(char c) {
    // Needs char to be unsigned, as do the other codes above 127 in this file.
    return c == 250 || c == 251;
}

t_token aus_alter_formelschrift(char attribut, char font, char c) {
    constexpr char kongruent_in_symbol = 64, kongruent_in_mathe = 176;
    const char neu = mathe_ez_to_symbol(c);
    return neu == kongruent_in_symbol ? token_aus({attribut, c_font_mathe, kongruent_in_mathe})
                                      : token_aus({attribut, font, neu});
}

t_token aus_einzelzeichen(char attribut, char c) {
    // The limit is tested first, so the table is indexed with codes up to 126 only. Higher codes
    // go to the symbol font, except the quotation marks.
    const bool times = (c <= 126 && !g_array_ascii_formel_operatoren[c]) || ist_altes_anfuehrungszeichen(c);
    return aus_alter_formelschrift(attribut, times ? c_font_times : c_font_symbol, c);
}

t_token aus_schrift_m(char attribut, char c) {
    // The two strings pair up by position, 'D' with 'c' and 'W' with 'k'. This must precede the
    // test for capitals, which would keep the letter.
    if (const auto stelle = std::string_view("DEFGHIJLPW").find(c); stelle != std::string_view::npos)
        return token_aus({attribut, c_font_mathe, "cdefghijpk"[stelle]});
    if (c >= 'A' && c <= 'Z')
        return token_aus({attribut, c_font_mathe, c});
    return c == 127 ? token_aus({attribut, c_font_times, c}) : aus_einzelzeichen(attribut, c);
}

t_token aus_schrift_s(char attribut, char c) {
    constexpr std::pair<char, char> umgesetzt[] = {{225, 176}, {230, 221}, {236, 247}, {238, 233}, {240, 61}, {242, 60},
                                                   {243, 62},  {244, 255}, {245, 63},  {254, 63},  {252, 177}};
    if (c < 128)
        return aus_alter_formelschrift(attribut, c_font_mathe, c);
    const auto paar = std::ranges::find(umgesetzt, c, &std::pair<char, char>::first);
    // Codes that the list does not hold are passed on as they are.
    return aus_alter_formelschrift(attribut, ist_altes_anfuehrungszeichen(c) ? c_font_times : c_font_symbol,
                                   paar == std::end(umgesetzt) ? c : paar->second);
}

}  // namespace

t_tokenform liefere_tokenform(t_token token) {
    if (ist_buchstabe(token))
        return {zeichen};
    for (const auto& [text, form] : c_feste_token)
        if (token == text)
            return form;
    if (token.size() == 2 && token[0] == 'T' && ist_anzahl(token[1], c_max_ableitungsgrad))
        return {ableitung, 1};
    if (token.size() == 3 && IN_(token[0], 'L', 'R', 'Z') && ist_anzahl(token[1], c_max_matrixgroesse) &&
        ist_anzahl(token[2], c_max_matrixgroesse)) {
        // "ZBC" means 2 columns and 3 rows, so 6 operands.
        const t_matrixform form = liefere_matrixform(token);
        return {matrix, static_cast<u8>(form.spalten * form.zeilen)};
    }
    return {};
}

std::vector<t_token> mit_leerstellen(std::vector<t_token> tokens) {
    // Only the last token gets placeholders, so the others must already have their operands; the
    // list must not be empty.
    tokens.resize(tokens.size() + liefere_tokenform(tokens.back()).operanden, c_leerstelle);
    return tokens;
}

t_token konvertiere_zeichen_in_neue_form(t_token token) {
    if (!ist_buchstabe(token))
        return token;
    if (token.size() == 1)
        return aus_einzelzeichen(g_array_ist_kursivbuchstabe_mathe[token[0]] ? c_kursiv : c_normal, token[0]);
    if (token.size() == 2)
        return aus_einzelzeichen(c_fett, token[1]);
    // Font letters E, M and S are the older ones. Converting them yields T, Y or A, so a second
    // conversion changes nothing.
    switch (token[1]) {
    case 'E':
        return token_aus({token[0], c_font_times, zq_oem_to_ansi_morvek(token[2])});
    case 'M':
        return aus_schrift_m(token[0], token[2]);
    case 'S':
        return aus_schrift_s(token[0], token[2]);
    default:
        return token;
    }
}

t_formelzeichen ermittle_formelzeichen_aus_string(t_token token) {
    token = konvertiere_zeichen_in_neue_form(token);
    // Reads three characters, so the token must be a character; other tokens pass the conversion
    // unchanged.
    t_formelzeichen ergebnis{token[2], c_times, IN_(token[0], c_fett, c_fett_kursiv),
                             IN_(token[0], c_kursiv, c_fett_kursiv)};
    for (const auto& [buchstabe, font] : c_fontbuchstaben)
        if (buchstabe == token[1])
            ergebnis.font = font;
    return ergebnis;
}

t_token erzeuge_string_aus_formelzeichen(const t_formelzeichen& formelzeichen) {
    // Indexed by bold, then italic: both set gives '&'.
    constexpr char attribute[2][2] = {{c_normal, c_kursiv}, {c_fett, c_fett_kursiv}};
    char fontbuchstabe = c_font_times;
    for (const auto& [buchstabe, font] : c_fontbuchstaben)
        if (font == formelzeichen.font)
            fontbuchstabe = buchstabe;
    return token_aus({attribute[formelzeichen.fett][formelzeichen.kursiv], fontbuchstabe, formelzeichen.zeichen});
}

t_matrixform liefere_matrixform(t_token token) {
    return {static_cast<t_matrixausrichtung>(token[0]), token[1] - c_zaehlbasis, token[2] - c_zaehlbasis};
}

t_token f_op_matrix(const t_matrixform& form) {
    // Columns come before rows. Counts have to lie from 1 to c_max_matrixgroesse, or
    // liefere_tokenform does not recognise the token.
    return token_aus({static_cast<char>(form.ausrichtung), static_cast<char>(c_zaehlbasis + form.spalten),
                      static_cast<char>(c_zaehlbasis + form.zeilen)});
}

int liefere_ableitungsgrad(t_token token) {
    // "TC" gives 67 - 64 = 3.
    return token[1] - c_zaehlbasis;
}

t_token f_op_ableitung_t(int grad) {
    // The degree must lie from 1 to 26, 'A' to 'Z', as liefere_tokenform accepts no other.
    return token_aus({'T', static_cast<char>(c_zaehlbasis + grad)});
}
