// Native files of all versions, plain text, and Word and Write documents. What loads is printed, which lays out and
// draws every page with its headers, footnotes and embedded objects, and is then used as a user would.
#include "edit/sub_documents.h"
#include "files/writer.h"
#include "seeds.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"
#include "support/test_document.h"
#include "support/test_pages.h"

std::vector<std::string> saat() {
    std::vector<std::string> dateien{musterdatei(), blockdatei("Ein Block"),
                                     "Gr\x81\xE1"
                                     "e\r\nvon DOS\r\n",
                                     "Gr\xFC\xDF"
                                     "e von Windows\r\n\x0C"
                                     "Seite 2"};
    for (const AlteVersion& version : c_alte_versionen)
        dateien.push_back(alte_datei(version));
    {
        // Its second page is landscape: a job of its own, whose file is asked for.
        starte_qt_ohne_bildschirm();
        static const Testumgebung umgebung;
        Init_nebentexte();
        const Testdokument dokument("hoch\nquer\n");
        beginne_bereich_bei(2).querformat = true;
        dateien.emplace_back(als_text(dokument_als_bytes()));
    }
    for (const bool write : {false, true}) {
        // A header whose text and tables each fill one page, all of them empty but the text's.
        Satz kopf(128);
        kopf.wort(0, 0xBE31).wort(4, 0xAB00).lang(14, 128 + 5);
        for (const std::size_t tabelle : {18, 20, 22, 24, 26, 28})
            kopf.wort(tabelle, 2);
        kopf.wort(write ? 96 : 106, 2);
        dateien.push_back(std::string(kopf) + std::string("Hallo").append(123, '\0') + std::string(128, '\0'));
    }
    return dateien;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t groesse) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    // Headers and footnotes are laid out in documents of their own, as in the program.
    Init_nebentexte();
    {
        const GeladenesDokument dokument({daten, groesse});
        if (!dokument)
            return 0;
        drucke_pdf();
    }
    benutze_datei({daten, groesse});
    testboxen().hole();
    return 0;
}
