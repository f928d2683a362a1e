/*
 * Loads files of the older format versions, which must arrive converted to the current structures
 * and be saved in the current format. Texts and layouts are compared after the conversion,
 * formulas are measured again, and damaged files are tried byte by byte. Changing the document
 * information is the exception: it leaves the old file in its old format.
 */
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

constexpr AlteVersion c_version_3 = c_alte_versionen[2];

TEST(OlderVersions, LoadConvertedAndSaveAsCurrent) {
    for (const AlteVersion& version : c_alte_versionen) {
        SCOPED_TRACE(version.name);
        const GeladenesDokument dokument(alte_datei(version));
        ASSERT_TRUE(dokument);
        EXPECT_EQ(dokumenttext(), "Grüße {$V:}\n");
        EXPECT_EQ(g.text_layout.folgedokument.view(), "NÄCHSTE.MVK");
        // Title and header text keep their DOS bytes, whereas paragraph text and layout names are
        // converted.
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
        // The version mark stands at offset 22 of the header. The new file must also decode to the
        // same first paragraph.
        EXPECT_EQ(als_text(neu).substr(22, 8), "V 4.5001");
        EXPECT_EQ(dekodiere_dokument(neu).value().absaetze.front().text, absatz(1)->text());
    }
}

TEST(OlderVersions, FormulasAreMeasuredAnewAndKeepTheirTokens) {
    // The formula display has to exist before the file is loaded, because the test measures
    // through g_formelanzeige.
    Init_formeln();
    const std::string tokens = "!.@.E\x84@.Eb@";
    // The stored measures 1, 2 and 3 are deliberately wrong for these tokens; the 12 is the size
    // that the comparison below uses as well.
    const std::string feld = erzeuge_feld(t_system_tbs::formel, make_formel_header({1, 2, 3, 12}) + tokens);
    const GeladenesDokument dokument(alte_datei(c_version_3, {}, feld + "\r"));
    const t_formelfeld formel = lies_formelfeld(absatz(1)->text(), 1).value();
    EXPECT_EQ(formel.tokens, tokens);
    // The stored tokens stay as they are, but are measured as if .E were .T and \x84 the letter ä.
    // The comparison of widths below makes sure that the part with the ä was not measured as
    // empty.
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
    // Both loops of damage run together: byte i inverted in the whole file, and the file cut to
    // its first i bytes. Neither may throw, whether the file loads or not.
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
    // The old field starts with a length byte, here 3. Exactly four bytes are replaced by four, so
    // the file keeps its size and what stands behind the new name remains.
    EXPECT_TRUE(dateiinhalt(datei) == erwartet.replace(166 + 272, 4, "\3Ich"));
}

}  // namespace
