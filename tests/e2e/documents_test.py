"""The desktop's clipboard and proofreading in the real window."""
import unittest

from desktop import Journey, wait_until


class Documents(Journey):
    def save_as(self, name, key="ctrl+s"):
        desktop = self.desktop
        desktop.key(key)
        desktop.wait_for_window("Datei speichern")
        desktop.type(name + "\n")
        desktop.wait_for_window("Dokument")
        desktop.key("Return")
        file = desktop.texts / (name + ".MVK")
        wait_until(file.exists, name)
        desktop.wait_for_window("MORVEK")
        return file.read_bytes()

    def test_text_travels_through_the_desktop_clipboard(self):
        desktop = self.desktop
        desktop.start_morvek()
        desktop.set_clipboard("Café Öl\nzweite Zeile")
        desktop.settle()
        desktop.key("ctrl+v")
        desktop.type(" €")
        desktop.key("shift+Home", "ctrl+c")
        wait_until(lambda: desktop.clipboard() == "zweite Zeile €", "the copied line")
        desktop.key("End")
        self.assertIn("Café Öl\r".encode("cp1252"), self.save_as("ABLAGE"))

    def test_a_header_typed_into_a_new_document_is_saved_after_a_question(self):
        desktop = self.desktop
        desktop.start_morvek(title=r"NEU_1\.MVK")
        self.open("alt+k k", r"KOPF_TEX\.T")
        desktop.type("Wichtiger Kopftext")
        self.open("ctrl+q", "^Morvek$")  # the header area is too small for it
        self.open("Return", r"NEU_1\.MVK")
        self.open("ctrl+q", "^Morvek$")
        self.assertIn(b"Wichtiger Kopftext", self.save_as("KOPF", "alt+j"))
        desktop.wait_for_window("^MORVEK IV$")

    def test_proofreading_corrects_a_word(self):
        desktop = self.desktop
        desktop.start_morvek()
        desktop.type("Das Fenstr ist offen.\n")
        desktop.key("alt+k", "n")
        desktop.wait_for_window("Korrekturlesen")
        options = desktop.run("xdotool", "getactivewindow")
        desktop.key("Return")
        # The question has the same title as the options.
        wait_until(lambda: desktop.run("xdotool", "getactivewindow", check=False) != options, "the options to close")
        desktop.wait_for_window("Korrekturlesen")
        desktop.key("alt+w")
        desktop.settle()
        desktop.key("alt+v", "space", "Return")
        desktop.wait_for_window("MORVEK")
        self.assertIn(b"Das Fenster ist offen.\r", self.save_as("KORREKT"))

    def test_a_password_protects_the_file_and_a_damaged_file_changes_nothing(self):
        desktop = self.desktop
        desktop.start_morvek()
        desktop.type("Grüße aus dem Labor\n")
        desktop.key("ctrl+s")
        desktop.wait_for_window("Datei speichern")
        desktop.type("GEHEIM\n")
        desktop.wait_for_window("Dokumenteninformation")
        desktop.settle()
        self.open("alt+k", "Kennwort für \"GEHEIM.MVK\"")
        desktop.type("Sesam\n")
        desktop.wait_for_window("Wiederholen")
        desktop.type("Sesam\n")
        desktop.wait_for_window("Dokumenteninformation")
        desktop.key("Return")
        file = desktop.texts / "GEHEIM.MVK"
        wait_until(file.exists, "the saved file")
        desktop.wait_for_window("MORVEK")
        stored = file.read_bytes()
        for secret in (b"Labor", b"SESAM", b"Sesam"):
            self.assertNotIn(secret, stored)
        (desktop.texts / "KAPUTT.MVK").write_bytes(stored[:-3])

        desktop.key("ctrl+q")
        desktop.wait_for_window("^MORVEK IV$")
        self.open("ctrl+l", "Datei laden")
        desktop.type("GEHEIM.MVK\n")
        desktop.wait_for_window("Kennwort für")
        desktop.type("Sesam\n")
        desktop.wait_for_window("GEHEIM.MVK\\]")

        self.open("ctrl+l", "Datei laden")
        desktop.type("KAPUTT.MVK\n")
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")
        desktop.wait_for_window("GEHEIM.MVK\\]")
        # Unchanged, so it closes without a question.
        desktop.key("ctrl+q")
        desktop.wait_for_window("^MORVEK IV$")
        self.assertEqual(file.read_bytes(), stored)


if __name__ == "__main__":
    unittest.main()
