"""The layout and option dialogs in the real window, by keyboard alone."""
import unittest

from desktop import Journey, wait_until


class Dialogs(Journey):
    def confirm(self):
        self.open("Return", "MORVEK")

    def field(self, key):
        """The text of the field that the key leads to."""
        self.desktop.set_clipboard("-")
        self.desktop.key(key, "ctrl+a", "ctrl+c")
        return wait_until(lambda: (text := self.desktop.clipboard()) != "-" and text, "the field's text")

    def quit(self, morvek):
        self.desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)

    def test_a_paragraph_layout_and_a_table_character_survive_saving(self):
        desktop = self.desktop
        morvek = desktop.start_morvek()
        self.open("alt+e t", "Zeichentabelle")
        desktop.type("§")
        shot = str(desktop.root / "table.png")
        desktop.screenshot(shot, window=True)
        # The enlarged character in the preview at the window's right, drawn at its place in the window.
        ink = desktop.run("convert", shot, "-gravity", "NorthEast", "-crop", "180x200+30+30", "+repage",
                          "-threshold", "50%", "-format", "%[fx:1-mean]", "info:")
        self.assertGreater(float(ink), 0.05)
        desktop.key("Right", "Right")
        self.confirm()
        self.open("ctrl+a", "Absatzlayout")
        desktop.type("1 zoll")
        desktop.key("alt+v")
        desktop.type("432")
        self.confirm()
        self.open("ctrl+s", "Datei speichern")
        desktop.type("Brief")
        self.open("Return", "Dokumenteninformation")
        self.confirm()
        self.quit(morvek)

        letter = desktop.texts / "Brief.MVK"
        self.assertIn("©\r".encode("cp1252"), letter.read_bytes())
        desktop.start_morvek(letter)
        self.open("ctrl+a", "Absatzlayout")
        self.assertEqual((self.field("alt+o"), self.field("alt+v")), ("2,54 cm", "432 pt"))

    def save_as(self, name):
        self.open("ctrl+s", "Datei speichern")
        self.desktop.type(name)
        self.open("Return", "Dokumenteninformation")
        self.confirm()

    def choose_style(self):
        """Gives the paragraph the first style of the list, which "Normal" follows."""
        self.open("ctrl+o", "Auswahl Absatzlayout")
        self.desktop.key("Home")
        self.confirm()

    def test_a_style_is_made_renamed_and_taken_into_another_document(self):
        desktop = self.desktop
        morvek = desktop.start_morvek()
        desktop.type("Ein Absatz")
        self.open("ctrl+p", "Erzeuge Absatzlayout")
        self.open("alt+k", "Neuer Layoutname")
        desktop.type("Brief")
        self.open("Return", "Erzeuge Absatzlayout")
        self.open("alt+a", "Absatzlayout")
        desktop.key("alt+b")
        self.open("alt+z", "Zeichenlayout")
        desktop.key("alt+f")
        self.open("Return", "Absatzlayout: Brief")
        self.open("Return", "Erzeuge Absatzlayout")
        self.open("alt+u", "Neuer Layoutname")
        desktop.key("ctrl+a")
        desktop.type("Bericht")
        self.open("Return", "Erzeuge Absatzlayout")
        self.confirm()
        self.choose_style()
        self.save_as("Quelle")

        self.open("ctrl+n", "NEU_")
        desktop.type("Noch ein Absatz")
        self.open("alt+o l l", "Absatzlayout")
        desktop.type("Quelle")
        self.confirm()
        self.choose_style()
        self.save_as("Ziel")
        self.quit(morvek)

        for name in "Quelle", "Ziel":
            stored = (desktop.texts / f"{name}.MVK").read_bytes()
            self.assertIn(b"Bericht", stored)
            self.assertNotIn(b"Brief", stored)

    def test_options_survive_a_restart(self):
        morvek = self.desktop.start_morvek()
        self.open("alt+x k d", "Dateioptionen")
        self.desktop.key("alt+z")
        self.desktop.type("42")
        self.confirm()
        self.quit(morvek)

        self.desktop.start_morvek()
        self.open("alt+x k d", "Dateioptionen")
        self.assertEqual(self.field("alt+z"), "42")
        self.open("alt+h", "Hilfe")

    def test_a_customer_is_entered_while_a_second_program_is_kept_out(self):
        desktop = self.desktop
        desktop.start_morvek()
        self.open("alt+x a", "^Morvek$")  # nobody is entered yet
        self.open("Return", "Adressenverwaltung")
        desktop.key("alt+f")
        desktop.settle()
        desktop.key("alt+n")
        desktop.type("Müller")
        desktop.key("alt+e")

        folder = desktop.texts.parent / "DB"
        sizes = {"KUNDEN.DAT": 460, "KND_NR.IDX": 19, "KND_GR.IDX": 11, "KND_FA.IDX": 95, "KND_PLZ.IDX": 33}
        wait_until(lambda: all((folder / name).stat().st_size == size for name, size in sizes.items()), "the files")

        desktop.start_morvek()
        self.open("alt+x a", "^Morvek$")
        self.confirm()


if __name__ == "__main__":
    unittest.main()
