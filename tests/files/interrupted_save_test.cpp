// A save that is cut short by SIGKILL, at any moment, leaves the document and its backup each as they were before or
// after it, whole and readable, and the next save or load clears away what it left. A full disk is covered by the save
// tests that set a file-size limit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "base/file_kinds.h"
#include "base/files.h"
#include "files/native_format.h"
#include "files/writer.h"
#include "platform/file_system.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

// Some hundred kilobytes, so that a save takes long enough to be caught in the middle.
Bytes grosses_dokument(char buchstabe) {
    std::string text;
    for (int absatz = 0; absatz < 3000; ++absatz)
        text += std::string(40 + absatz % 60, buchstabe) + " {B1}fett{b} Ende\n";
    const Testdokument dokument(text);
    return dokument_als_bytes();
}

// The child saves the two contents in turn, as fast as it can, until it is killed.
[[noreturn]] void speichere_immer_wieder(const Pfad& datei, const Bytes& a, const Bytes& b) {
    try {
        for (int runde = 0;; ++runde)
            EXPECT_TRUE(schreibe_datei_sicher(datei, runde % 2 ? a : b, Sicherung::mit_backup));
    } catch (...) {
    }
    _exit(1);
}

int temporaere_dateien(const Pfad& ordner) {
    return std::ranges::count_if(liste_ordner(ordner), [](const Ordnereintrag& eintrag) {
        return eintrag.pfad.dateiname().utf8().starts_with(".morvek-");
    });
}

TEST(InterruptedSave, LeavesTheOldOrTheNewFileWholeAndLoadableAndNoLeftoverAfterTheNextSaveOrLoad) {
    const Bytes a = grosses_dokument('a');
    const Bytes b = grosses_dokument('b');
    ASSERT_NE(a, b);
    const Pfad datei = testdatei("GROSS.MVK", a);
    const Pfad backup = backup_name(datei);
    std::minstd_rand zufall(1);
    int liegengeblieben = 0;
    for (int versuch = 0; versuch < 25; ++versuch) {
        SCOPED_TRACE(versuch);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0)
            speichere_immer_wieder(datei, a, b);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + zufall() % 40000));
        ASSERT_EQ(kill(kind, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        for (const Pfad& ganz : {datei, backup}) {
            if (ganz == backup && !datei_existiert(backup))
                continue;  // killed before the first backup
            const Bytes inhalt = lies_datei(ganz).value();
            ASSERT_TRUE(inhalt == a || inhalt == b) << ganz.utf8() << ": " << inhalt.size() << " bytes";
            ASSERT_TRUE(dekodiere_dokument(inhalt));
        }
        liegengeblieben += temporaere_dateien(datei.ordner());
        if (versuch % 2)
            entferne_reste_abgebrochener_sicherungen(datei);  // as loading does
        else
            EXPECT_TRUE(schreibe_datei_sicher(datei, a, Sicherung::mit_backup));
        ASSERT_EQ(temporaere_dateien(datei.ordner()), 0);
    }
    EXPECT_GT(liegengeblieben, 0);  // or the kills came at the wrong moments to show anything
}

}  // namespace
