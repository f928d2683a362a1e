"""Saving in the real window never takes a file of the user's away: not one with a new document's name, not the file
beside a ".bak" document, and not more than what a killed save left. What it saves opens again."""
import os
import unittest

from desktop import Journey, wait_until

SHOTS = os.environ.get("MORVEK_SHOTS")


class Saving(Journey):
    def shot(self, name):
        if SHOTS:
            self.desktop.screenshot(os.path.join(SHOTS, name + ".png"))

    def load(self, name):
        desktop = self.desktop
        desktop.key("ctrl+l")
        desktop.wait_for_window("Datei laden")
        desktop.type(name + "\n")
        desktop.wait_for_window(name.replace(".", "\\.") + "\\]")
        desktop.settle()

    def saved(self, file, before):
        wait_until(lambda: file.exists() and file.read_bytes() != before, f"{file.name} to be saved")
        self.desktop.settle()
        return file.read_bytes()

    def test_files_of_the_user_stay_whatever_their_names(self):
        desktop = self.desktop
        texts = desktop.texts
        desktop.start_morvek()
        desktop.type("Angebot für Herrn Bär\n")
        desktop.key("ctrl+s")
        desktop.wait_for_window("Datei speichern")
        desktop.type("VORLAGE\n")
        desktop.wait_for_window("Dokumenteninformation")
        desktop.key("Return")
        document = self.saved(texts / "VORLAGE.MVK", b"")
        desktop.wait_for_window("VORLAGE")
        desktop.key("ctrl+q")
        desktop.wait_for_window("^MORVEK IV$")

        offer, offer_backup = texts / "Neu_Angebot.mvk", texts / "Neu_Angebot.BAK"
        offer.write_bytes(document)
        offer_backup.write_bytes(b"alte Sicherung")
        self.load("Neu_Angebot.mvk")
        desktop.type("Neu: ")
        desktop.key("ctrl+s")
        changed = self.saved(offer, document)
        self.assertEqual(offer_backup.read_bytes(), document)
        self.shot("saved-in-place")

        desktop.type("Zweite Fassung: ")
        desktop.key("alt+d", "u")
        desktop.wait_for_window("Datei speichern")
        desktop.type("ANGEBOT2\n")
        self.saved(texts / "ANGEBOT2.MVK", b"")
        desktop.wait_for_window("ANGEBOT2\\.MVK\\]")
        self.shot("saved-under-another-name")
        self.assertEqual(offer.read_bytes(), changed)
        self.assertEqual(offer_backup.read_bytes(), document)
        desktop.key("ctrl+q")
        desktop.wait_for_window("^MORVEK IV$")

        note = texts / "notiz.bak"
        note.write_bytes(document)
        leftover = texts / ".morvek-notiz.bak~03k9x0qa7m2bz"
        others = [texts / ".morvek-notizen.bak~03k9x0qa7m2bz", texts / ".morvek-notiz.bak~kopie"]  # not its own
        for file in (leftover, *others):
            file.write_bytes(document)
        self.load("notiz.bak")
        self.assertFalse(leftover.exists())
        self.assertTrue(all(file.exists() for file in others))
        desktop.type("Notiz: ")
        desktop.key("ctrl+s")
        self.saved(note, document)
        self.shot("bak-document-saved")
        self.assertEqual(sorted(path.name for path in texts.iterdir() if path.name.lower().startswith("notiz")),
                         ["notiz.bak"])
        self.assertTrue(all(file.exists() for file in others))

    def open_text(self, name):
        desktop = self.desktop
        desktop.key("ctrl+l")
        desktop.wait_for_window("Datei laden")
        desktop.type(name + "\n")
        desktop.wait_for_window("^Morvek$")  # the note on the file's format
        desktop.key("Return")
        desktop.wait_for_window(name.replace(".", "\\.") + "\\]")
        desktop.settle()

    def test_an_emptied_text_file_opens_again(self):
        desktop = self.desktop
        desktop.start_morvek()
        note = desktop.texts / "LEER.TXT"
        note.write_bytes(b"\x1a")  # an empty DOS text
        self.open_text("LEER.TXT")
        desktop.type("x")
        desktop.key("BackSpace", "ctrl+s")
        self.assertEqual(self.saved(note, b"\x1a"), b"\r\n")
        desktop.key("ctrl+q")
        desktop.wait_for_window("NEU_1\\.MVK\\]")
        self.open_text("LEER.TXT")
        self.shot("emptied-text-opened-again")


if __name__ == "__main__":
    unittest.main()
