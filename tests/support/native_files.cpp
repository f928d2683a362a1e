/*
 * Builds files as strings of fixed-size records, each zeroed and then filled at numeric offsets.
 * The small builders make one record each; blockdatei(), musterdatei() and the functions for older
 * versions join them in file order. Nothing checks the whole: counts in the header and in the
 * layouts, and lengths in front of texts and blocks, must be kept in step with what is appended.
 */
#include "support/native_files.h"

#include "base/font_numbers.h"
#include "base/strings.h"
#include "document/graphic_header.h"
#include "files/scrambling.h"
#include "graphics/pictures/run_length.h"
#include "support/environment.h"
#include "support/test_document.h"

Satz& Satz::roh(std::size_t offset, std::string_view bytes) {
    // The record keeps its size as long as the bytes end within it; beyond that the string would
    // grow and shift all that follows. An offset past the end throws.
    m_bytes.replace(offset, bytes.size(), bytes);
    return *this;
}

Satz& Satz::text(std::size_t offset, std::string_view text) {
    // "V 4.5001" at 21 puts 8 into byte 21 and the characters into 22 to 29. The length has one
    // byte, so 255 is the most.
    return byte(offset, static_cast<int>(text.size())).roh(offset + 1, text);
}

Satz& Satz::zahl(std::size_t offset, i64 wert, int breite) {
    // Lowest byte first: 2126, which is 0x084E, becomes 4E 08. Higher bytes that do not fit the
    // width are dropped, and at() throws past the end of the record.
    for (int i = 0; i < breite; ++i)
        m_bytes.at(offset + i) = static_cast<char>(wert >> 8 * i);
    return *this;
}

namespace {

Satz layout_satz(int basiert_auf, int absaetze) {
    // Named and local layouts share this record of 256 bytes. The number of paragraphs is stored
    // twice, at 46 and 50, and 28 tells whether there is a base.
    Satz satz(256);
    satz.wort(26, basiert_auf).lang(28, basiert_auf != 0).lang(46, absaetze).lang(50, absaetze);
    return satz.byte(229, 1).lang(232, c_times).wort(236, 10).byte(240, 16);
}

}  // namespace

Satz header_satz(int basislayouts, int gemeinsame, int verweise, std::string_view version) {
    return Satz(174)
        .roh(0, " MORVEK\r\n")
        .text(21, version)
        .wort(32, basislayouts)
        .wort(34, gemeinsame)
        .wort(40, verweise);
}

Satz bereichs_satz() {
    // Offsets 0, 49 and 61 stay zero for the callers to fill; 49 takes the length of a text that
    // follows the record.
    Satz satz(80);
    satz.byte(4, 1).byte(7, 1).lang(15, 2126).lang(19, 4252).lang(23, 2126).lang(27, 150);
    return satz.byte(33, 1).wort(39, 1).byte(75, 1).wort(76, 1);
}

Satz textlayout_satz() {
    Satz satz(869);
    satz.lang(516, 10000).lang(520, 10630).lang(524, 10630).lang(528, 10630).lang(536, 5315);
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and "e"
    // is one.
    satz.text(544, "Gr\x81\xE1"
                   "e")
        .text(624, "Meier")
        .text(704, "Test")
        .text(725, "1.2.1997");
    // The area record is embedded: 757 + 80 is 837, within the 869 bytes.
    return satz.roh(757, bereichs_satz().wort(0, 1));
}

Satz basislayout_satz(std::string_view name, int nummer, int basiert_auf, int absaetze) {
    // The name and its length byte have bytes 0 to 25. A name over 25 characters would overwrite
    // the base at 26, which is already set.
    Satz satz = layout_satz(basiert_auf, absaetze).text(0, name).byte(33, 1).wort(38, nummer).wort(40, nummer);
    return nummer == 1 ? satz.wort(62, 0x7FFF).wort(230, 0xFFFF) : satz;
}

Satz lokaler_satz(int nummer, int basiert_auf, int absaetze) {
    // The number stands at 21, where a named layout may still have part of its name.
    return layout_satz(basiert_auf, absaetze).lang(21, nummer);
}

std::string absatz_satz(Satz kopf, std::string_view text) {
    return kopf + Satz(2).wort(0, static_cast<int>(text.size())) + text;
}

Satz kopf_fuer_basislayout(int nummer) {
    // Byte 0 set means that the number is that of a named layout. musterdatei() leaves it zero to
    // name a shared one.
    return Satz(8).byte(0, 1).wort(1, nummer);
}

std::string blockdatei(std::string_view text) {
    // "Normal" is given two paragraphs: the text, and an empty last one without even a paragraph
    // end.
    return header_satz(1, 0, 0) + textlayout_satz() + basislayout_satz("Normal", 1, 0, 2) +
           absatz_satz(kopf_fuer_basislayout(1), text + '\r') + absatz_satz(kopf_fuer_basislayout(1), "");
}

std::string musterdatei() {
    // Header text and footnote are complete files of their own, embedded later behind records that
    // hold their sizes.
    const std::string kopftext = blockdatei("Kopf");
    const std::string fussnote = blockdatei("Anmerkung");
    const Satz gemeinsam = Satz(8).wort(1, 1);

    std::string datei = header_satz(3, 1, 2).lang(36, 3) + textlayout_satz();
    // The last argument is the number of paragraphs using the layout: two for "Normal" at the very
    // end, one for "Titel", none for "Zentriert". A paragraph added below must be counted here
    // too. "Titel" is based on 3, a layout that comes after it.
    datei += basislayout_satz("Normal", 1, 0, 2);
    datei += basislayout_satz("Titel", 2, 3, 1).wort(230, 2).wort(236, 18);
    datei += basislayout_satz("Zentriert", 3, 1, 0).wort(62, 64).byte(125, 2);
    datei += lokaler_satz(1, 1, 2)
                 .wort(40, 1)
                 .wort(62, 2048 | 2)
                 .lang(70, 4252)
                 .wort(130, 1)
                 .lang(132, 21600)
                 .byte(136, 1)
                 .byte(137, '.');
    // Two reference records of ten bytes, as many as the header announces.
    datei += Satz(10) + Satz(10).lang(0, 1).lang(4, 3).byte(9, 1);

    datei += absatz_satz(kopf_fuer_basislayout(2), absatzbytes("Grüße{13}"));
    datei += absatz_satz(gemeinsam, absatzbytes("a{B1}b{b}{E13}c{E27}d{e}{13}"));
    datei += absatz_satz(gemeinsam, absatzbytes("{V1}Ziel{v}{13}"));
    datei +=
        absatz_satz(Satz(8).byte(5, 1).wort(6, 1), absatzbytes("Text{$F:" + c_musterfussnote + "S1#1#} {$t:2}{13}"));
    // A local layout follows its paragraph directly, and after it come the area with its header
    // text and then the footnote, in this order.
    datei += lokaler_satz(2, 1, 1).byte(110, 1).lang(111, 1);
    datei += bereichs_satz().wort(0, 2).wort(49, static_cast<int>(kopftext.size())).lang(61, 1) + kopftext;
    // The key has 16 characters, so with its length byte it fills 0 to 16, and the size of the
    // footnote's file follows at 17.
    datei += Satz(21).text(0, c_musterfussnote).lang(17, static_cast<i64>(fussnote.size())) + fussnote;
    // The head announces two graphic blocks at offset 3. They come after the local layout, each
    // behind a length of four bytes: 202 and 3.
    datei += absatz_satz(Satz(8).wort(3, 2), "\r");
    datei += lokaler_satz(3, 1, 1).byte(81, 1).lang(86, 5400).lang(94, 10800).lang(98, 1);
    datei += Satz(4).lang(0, 202) + Satz(202).lang(13, 77).byte(126, 5) + Satz(4).lang(0, 3) + "xyz";
    return datei + absatz_satz(kopf_fuer_basislayout(1), "Ende\r") + absatz_satz(kopf_fuer_basislayout(1), "\r");
}

namespace {

Satz altes_layout(const AlteVersion& version, int basiert_auf) {
    Satz satz(256);
    satz.wort(26, basiert_auf).lang(28, 0xDEADBEEF).byte(229, 1);
    // Short character layouts have the font in a single byte and take four bytes less, so the
    // value 2 stands at 251 instead of 255.
    if (version.kurze_zeichenlayouts)
        return satz.byte(232, 1).byte(233, 11).byte(234, 1).byte(251, 2);
    return satz.lang(232, substituiere_alte_fontnummer(1)).wort(236, 10).byte(238, 1).byte(255, 2);
}

}  // namespace

std::string alte_datei(const AlteVersion& version, std::string_view kennwort, std::string_view absatztext,
                       const std::vector<std::string>& graphik) {
    const std::string absatz = absatztext.empty() ? absatzbytes("Gr{129}{225}e {$V:}{13}") : std::string(absatztext);
    const int rand = version.kurze_zeichenlayouts ? 10000 : 0;
    const auto verschluesselt = [&](std::string_view text) {
        Bytes bytes(text.begin(), text.end());
        // Without a password the text passes unchanged. Lengths of graphic blocks are taken before
        // this step, so crypt_para() has to keep the size.
        if (!kennwort.empty())
            crypt_para(bytes, ermittle_kryptsumme(kennwort));
        return std::string(als_text(bytes));
    };
    Satz header = header_satz(2, 0, 0, version.name);
    // Headers of 82 and 84 bytes end before this offset, so only the versions with 166 or 174
    // bytes keep the password in the file.
    if (!kennwort.empty())
        header.text(84, crypt_string(kennwort));

    std::string datei(std::string_view(header).substr(0, version.header));
    // The shorter text layout of these versions has its area record at 418, ending at 498 of 502.
    // Its length of 6 is that of the header text appended next, which stays unencrypted.
    datei += Satz(502)
                 .text(80, "N\x8E"
                           "CHSTE.MVK")
                 .lang(164, 10000)
                 .lang(184, 5315)
                 .text(192, "B\x84r")
                 .text(352, "Zoo")
                 .roh(418, bereichs_satz().byte(74, version.kurze_zeichenlayouts).wort(49, 6).lang(61, 0x1234));
    datei += "K\x94pf\r\n";
    // The base 77 names no layout, as the file has only two, so the first one must be readable
    // without following it.
    datei += altes_layout(version, 77).text(0, "Normal").wort(38, 1).wort(40, 1);
    datei += altes_layout(version, 1)
                 .text(0, "Gr\x94\xE1"
                          "er")
                 .wort(38, 2)
                 .wort(40, 2)
                 .wort(62, 1024 | 2048)
                 .byte(129, 4)
                 .wort(130, 1)
                 .lang(132, 2000 + rand);
    datei += absatz_satz(kopf_fuer_basislayout(2), verschluesselt(absatz));
    const bool nur_kopf = graphik.empty();
    const std::vector<std::string> bloecke =
        nur_kopf ? std::vector<std::string>{std::string(Satz(202).byte(126, 5))} : graphik;
    datei += absatz_satz(Satz(8).wort(3, static_cast<int>(bloecke.size())), verschluesselt("\r"));
    // Left and right edge move by the same margin, which keeps the width: 10000 to 53200 with the
    // margin counted in, 0 to 43200 without.
    datei += altes_layout(version, 1)
                 .byte(81, 1)
                 .lang(86, nur_kopf ? 900 : 21600)
                 .lang(90, rand)
                 .lang(94, (nur_kopf ? 5000 : 43200) + rand);
    for (const std::string& block : bloecke) {
        const auto laenge = static_cast<i64>(block.size());
        // The length has two bytes in the three older versions, which limits a block to 65535
        // bytes, and four in the last.
        datei += version.kurze_zeichenlayouts ? Satz(2).wort(0, static_cast<int>(laenge)) : Satz(4).lang(0, laenge);
        datei += verschluesselt(block);
    }
    return datei;
}

std::string alter_grafikbaustein(const AlteVersion& version, const std::vector<std::string>& graphik) {
    // The copy is made while the temporary record still exists; a view kept beyond this statement
    // would dangle.
    std::string datei(std::string_view(header_satz(1, 0, 0, version.name)).substr(0, version.header));
    datei += Satz(502).roh(418, bereichs_satz());
    datei += altes_layout(version, 0).text(0, "Normal").wort(38, 1).wort(40, 1);
    // The paragraph has no text at all, not even a paragraph end, and no margin is added to the
    // frame below.
    datei += absatz_satz(Satz(8).wort(3, static_cast<int>(graphik.size())), "");
    datei += altes_layout(version, 1).byte(81, 1).lang(86, 21600).lang(94, 43200);
    for (const std::string& block : graphik) {
        const auto laenge = static_cast<i64>(block.size());
        datei += version.kurze_zeichenlayouts ? Satz(2).wort(0, static_cast<int>(laenge)) : Satz(4).lang(0, laenge);
        datei += block;
    }
    return datei;
}

std::string grafikkopf(t_art_der_graphik art, u8 version, u8 formelgroesse, std::string_view verknuepft) {
    return std::string(als_text(kodiere(t_systemgrafik_header{
        .dateiname = verknuepft, .art = art, .formelgroesse = formelgroesse, .version = version})));
}

std::vector<std::string> altes_bild() {
    Bytes satz = hex("00 02000000 01000000 02000000 10000000 0400");
    // Pads the 19 bytes given with zeros to 875; the planes then follow, and the whole is packed
    // as one. The graphic header in front stays unpacked.
    satz.resize(875);
    satz[787] = 2;
    const Bytes ebenen = hex("8000 0040 8000 8000");
    satz.insert(satz.end(), ebenen.begin(), ebenen.end());
    return {grafikkopf(t_art_der_graphik::bild, 4), std::string(als_text(packe_lauflaengen(satz)))};
}

std::string kleines_woerterbuch() {
    Satz tabellen(10678);
    // Everything from 256 up to 10672 starts as FF, so a four-byte entry not set below reads as
    // all ones, distinct from the valid offset 0.
    tabellen.roh(256, std::string(10416, '\xFF'));
    for (char c = 'A'; c <= 'Z'; ++c)
        tabellen.byte(c, c - 'A' + 1);
    const auto spalte = [](char c) { return 4 * (c - 'A'); };
    // Both tables have rows of 31 entries of four bytes. "ZU" is at 256 + 31 * 100 + 80 = 3436 and
    // points to byte 15 of the entries at the end. The first table ends at 4100, where the second
    // begins; its entry for "T" in row 2 points to their start.
    tabellen.lang(256 + 31 * spalte('Z') + spalte('U'), 15).lang(4100 + 2 * 31 * 4 + spalte('T'), 0);

    std::string silben = "\2ZU\2TA\3TAT";
    // The syllables before take 10 bytes and the filler 128, which puts "TEN" at 138, an offset
    // above 127.
    silben += '\x7F' + std::string(127, 'X') + "\3TEN\3ZUM";  // at 138 and 142
    return tabellen.wort(10674, static_cast<int>(silben.size())) + silben +
           als_text(hex("00 0F 01  F8 00 02  00 05 C0 8A 00  00 04 00 03  FD 80 8E"));
}
