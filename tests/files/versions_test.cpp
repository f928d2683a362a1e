#include <gmock/gmock.h>

#include "base/font_numbers.h"
#include "document/fields.h"
#include "document/graphic_header.h"
#include "files/document_list.h"
#include "files/native_format.h"
#include "files/scrambling.h"
#include "files/writer.h"
#include "formula/formula.h"
#include "layout/embedded.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"
#include "support/test_document.h"

namespace {

struct Version {
    std::string_view name;
    std::size_t header;
    bool kurze_zeichenlayouts;
};

constexpr Version c_version_3{"V 3.0000", 166, true};

Satz altes_layout(const Version& version, int basiert_auf) {
    Satz satz(256);
    satz.wort(26, basiert_auf).lang(28, 0xDEADBEEF).byte(229, 1);
    if (version.kurze_zeichenlayouts)
        return satz.byte(232, 1).byte(233, 11).byte(234, 1).byte(251, 2);
    return satz.lang(232, substituiere_alte_fontnummer(1)).wort(236, 10).byte(238, 1).byte(255, 2);
}

// The left margin is 10000; the older versions count it into the positions of tabs and graphics.
std::string alte_datei(const Version& version, std::string_view kennwort = {},
                       const std::string& absatztext = absatzbytes("Gr{129}{225}e {$V:}{13}")) {
    const int rand = version.kurze_zeichenlayouts ? 10000 : 0;
    const auto verschluesselt = [&](std::string_view text) {
        Bytes bytes(text.begin(), text.end());
        if (!kennwort.empty())
            crypt_para(bytes, ermittle_kryptsumme(kennwort));
        return std::string(als_text(bytes));
    };
    Satz header = header_satz(2, 0, 0, version.name);
    if (!kennwort.empty())
        header.text(84, crypt_string(kennwort));

    std::string datei(std::string_view(header).substr(0, version.header));
    datei += Satz(502)
                 .text(80, "N\x8E"
                           "CHSTE.MVK")
                 .lang(164, 10000)
                 .lang(184, 5315)
                 .text(192, "B\x84r")
                 .text(352, "Zoo")
                 .roh(418, bereichs_satz().byte(74, version.kurze_zeichenlayouts).wort(49, 6).lang(61, 0x1234));
    datei += "K\x94pf\r\n";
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
    datei += absatz_satz(kopf_fuer_basislayout(2), verschluesselt(absatztext));
    datei += absatz_satz(Satz(8).wort(3, 1), verschluesselt("\r"));
    datei += altes_layout(version, 1).byte(81, 1).lang(86, 900).lang(90, rand).lang(94, 5000 + rand);
    datei += version.kurze_zeichenlayouts ? Satz(2).wort(0, 202) : Satz(4).lang(0, 202);
    return datei + verschluesselt(Satz(202).byte(126, 5));
}

TEST(OlderVersions, LoadConvertedAndSaveAsCurrent) {
    for (const Version& version :
         {Version{"V 1.0041", 82, true}, {"V 1.0042", 84, true}, c_version_3, {"V 4.0004", 174, false}}) {
        SCOPED_TRACE(version.name);
        const GeladenesDokument dokument(alte_datei(version));
        ASSERT_TRUE(dokument);
        EXPECT_EQ(dokumenttext(), "Grüße {$V:}\n");
        EXPECT_EQ(g.text_layout.folgedokument.view(), "NÄCHSTE.MVK");
        EXPECT_EQ(g.text_layout.info.titel.view(), "B\x84r");
        EXPECT_FALSE(g.text_layout.bereich.querformat);
        EXPECT_EQ(als_text(g.text_layout.bereich.texte[1].value()), "K\x94pf\r\n");

        const t_absatz_layout layout = ermittle_komplettes_absatzlayout(*absatz(1)->absatzlayout);
        EXPECT_EQ(layout.name.view(), "Größer"_t);
        EXPECT_EQ(layout.tabs[0].position_zoll, 2000);
        EXPECT_EQ(layout.rahmen, Rahmen::trennkasten);
        EXPECT_EQ(layout.schattierung, t_schattierung::mittel);
        EXPECT_EQ(layout.zeichen.font, substituiere_alte_fontnummer(1));
        EXPECT_EQ(layout.zeichen.groesse, 10);
        EXPECT_EQ(layout.zeichen.stil, Stil::fett);
        EXPECT_EQ(layout.zeichen.farbe, c_farbe_standard);
        EXPECT_EQ(absatz(2)->absatzlayout->graphik.rechts, 5000);
        EXPECT_TRUE(lies_grafikkopf(absatz(2)->absatzlayout->graphik.kette));

        const Bytes neu = dokument_als_bytes();
        EXPECT_EQ(als_text(neu).substr(22, 8), "V 4.5001");
        EXPECT_EQ(dekodiere_dokument(neu).value().absaetze.front().text, absatz(1)->text());
    }
}

TEST(OlderVersions, FormulasAreMeasuredAnewAndKeepTheirTokens) {
    Init_formeln();
    const std::string tokens = "!.@.E\x84@.Eb@";
    const std::string feld = erzeuge_feld(t_system_tbs::formel, make_formel_header({1, 2, 3, 12}) + tokens);
    const GeladenesDokument dokument(alte_datei(c_version_3, {}, feld + "\r"));
    const t_formelfeld formel = lies_formelfeld(absatz(1)->text(), 1).value();
    EXPECT_EQ(formel.tokens, tokens);
    EXPECT_EQ(formel.masse, g_formelanzeige->messe("!.@.Tä@.Tb@"_t, 12).masse);
    EXPECT_GT(formel.masse.breite, g_formelanzeige->messe(".Tb@", 12).masse.breite);
}

TEST(OlderVersions, Version3HasAPassword) {
    const GeladenesDokument dokument(alte_datei(c_version_3, "ALT"));
    EXPECT_EQ(g.kennwort, "ALT");
    EXPECT_EQ(dokumenttext(), "Grüße {$V:}\n");
}

TEST(OlderVersions, DamagedFilesAreNeverFatal) {
    const std::string muster = alte_datei(c_version_3);
    for (std::size_t i = 1; i < muster.size(); ++i) {
        std::string datei = muster;
        datei[i] = static_cast<char>(~datei[i]);
        ASSERT_NO_THROW(benutze_datei(als_bytes(datei))) << "changed at " << i;
        ASSERT_NO_THROW(benutze_datei(als_bytes(muster).first(i))) << "cut at " << i;
    }
}

TEST(OlderVersions, InformationIsChangedInItsOldPlace) {
    std::string erwartet = alte_datei(c_version_3);
    const Pfad datei = testdatei("ALT.MVK", erwartet);
    t_dateidokument info = lies_dokumenteninfo(datei).value();
    EXPECT_EQ(info.thema.view(), "Zoo");
    info.autor = "Ich";
    ASSERT_TRUE(schreibe_dokumenteninfo(datei, info));
    EXPECT_TRUE(dateiinhalt(datei) == erwartet.replace(166 + 272, 4, "\3Ich"));
}

}  // namespace
