"""A new user's whole road: a report of several pages with every kind of content, checked, saved, printed and merged."""
import os
import pathlib
import re
import subprocess
import unittest

from desktop import Journey, wait_until

DOCUMENT = r"BERICHT\.MVK"
SENTENCES = ("Die Donaudampfschifffahrtsgesellschaft untersucht die Wasserbeschaffenheit des Flusses. "
             "Die Messergebnisse der Versuchsreihe werden mit den Grenzwerten der Trinkwasserverordnung verglichen, "
             "und die Laboruntersuchungen bestätigen die Abwasserbehandlung der Kläranlage. ")
# Where the chemistry editor's canvas starts in its window, and the grid step of a 10-point formula, in pixels.
CHEMISTRY_CANVAS = (22, 108)
CHEMISTRY_STEP = 1500 / 113


class Report(Journey):
    def look(self, name):
        """Keeps a picture of the active window where MORVEK_SCREENSHOTS names a folder."""
        if folder := os.environ.get("MORVEK_SCREENSHOTS"):
            self.desktop.screenshot(str(pathlib.Path(folder) / f"report_{name}.png"), window=True)

    def open(self, keys, title):
        try:
            super().open(keys, title)
        except AssertionError:
            self.look("failed")
            raise

    def back(self, keys, name=None, then=()):
        """Leaves a dialog or an editor with the keys, back to the report, and presses the further keys there."""
        if name:
            self.look(name)
        self.open(keys, self.title)
        if then:
            self.desktop.key(*then.split())

    def heading(self, text):
        """A paragraph of the style "Titel", chosen in the format bar, and a "Normal" one behind it."""
        desktop = self.desktop
        desktop.type(text)
        desktop.key("alt+v", "ctrl+a")
        desktop.type("Titel\n")
        desktop.settle()
        desktop.key("End")
        desktop.type("\n")
        desktop.key("alt+n")

    def make_heading_style(self):
        desktop = self.desktop
        self.open("ctrl+p", "Erzeuge Absatzlayout")
        self.open("alt+k", "Neuer Layoutname")
        desktop.type("Titel")
        self.open("Return", "Erzeuge Absatzlayout")
        self.open("alt+a", "Absatzlayout")
        self.open("alt+z", "Zeichenlayout")
        desktop.key("alt+f", "alt+g", "ctrl+a")
        desktop.type("14")
        desktop.key("alt+z")  # into the table of contents
        self.look("style_characters")
        self.open("Return", "Absatzlayout")
        desktop.key("alt+h")
        desktop.type("6")
        self.open("Return", "Erzeuge Absatzlayout")
        self.back("Return", "style")

    def write_text(self):
        desktop = self.desktop
        self.heading("Einleitung")
        desktop.set_clipboard(SENTENCES * 4 + "\n")
        desktop.key("ctrl+v")
        desktop.type("Der Satz des Pythagoras ")
        self.open("alt+e m", "Formeleditor")
        desktop.key("BackSpace")
        desktop.type("a+b=c")
        self.back("ctrl+q", "formula", then="Right")
        desktop.type(" gilt auch hier.")
        self.open("alt+k e", "Fußnote")
        self.open("Return", r"FUSS_NOT\.E")
        desktop.type(" Gemessen im Sommer 2026.")
        self.back("ctrl+q", "footnote", then="End")
        desktop.type("\n")

        self.heading("Messwerte")
        self.open("alt+t z", "Spaltenanzahl")
        desktop.type("3")
        self.back("Return", "table_columns")
        desktop.type("Stoff\tWert\tGrenze\nNitrat\t12,5\t50\nPhosphat\t0,3\t6,7")
        desktop.key("ctrl+End")  # out of the table
        desktop.set_clipboard(SENTENCES * 8 + "\n")
        desktop.key("ctrl+v")

    def add_figures(self):
        desktop = self.desktop
        self.heading("Reaktion und Zeichnung")
        self.open("alt+e c", "chemische Formeln")
        self.open("ctrl+F1", "Ringauswahl")
        self.open("alt+e", "Elektronenauswahl")
        self.open("alt+1 alt+3 alt+5 Return", "Ringauswahl")
        self.open("Return", "chemische Formeln")
        left, top, *_ = desktop.window_geometry()

        def point(x, y):
            return (round(left + CHEMISTRY_CANVAS[0] + x * CHEMISTRY_STEP),
                    round(top + CHEMISTRY_CANVAS[1] + y * CHEMISTRY_STEP))

        # Two rings, and the reaction arrow between them with its label above.
        desktop.click(*point(6, 7), times=2)
        desktop.click(*point(20, 7), times=2)
        desktop.key("F7")
        desktop.drag(*point(10, 5), *point(15, 5))
        desktop.move(*point(11, 3))
        desktop.type("H2O")
        self.back("ctrl+q", "chemistry", then="ctrl+End")
        self.open("alt+e v", "Grafikeditor")
        desktop.key("F5")
        left, top, *_ = desktop.window_geometry()
        desktop.drag(left + 60, top + 120, left + 200, top + 200)
        desktop.key("F7")
        desktop.click(left + 80, top + 150)
        desktop.wait_for_window("Texteingabe")
        desktop.type("Probenahme")
        desktop.key("Tab", "Return")
        desktop.wait_for_window("Grafikeditor")
        self.back("ctrl+q", "drawing", then="ctrl+End")
        self.open("alt+e o", "Funktionsplot")
        self.open("alt+e", "Explizite Form")
        desktop.key("ctrl+a")
        desktop.type("x*sin(x)")
        self.open("Return", "Funktionsplot")
        self.back("Return", "plot", then="ctrl+End")
        picture = desktop.home / "FOTO.BMP"
        picture.write_bytes(subprocess.check_output("ppmpat -g2 -color rgb:20/60/c0,rgb:f0/f0/f0 120 80 | ppmtobmp",
                                                    shell=True, stderr=subprocess.DEVNULL))
        self.open("alt+e g", "^Grafik")
        self.look("picture_file")
        desktop.type(str(picture))
        self.open("Return", "Bitmapvorschau")
        self.back("Return", "picture", then="ctrl+End")
        desktop.set_clipboard(SENTENCES * 10 + "\n")
        desktop.key("ctrl+v")

    def add_directories(self):
        desktop = self.desktop
        desktop.type("Die Ergebnise folgen. Stichwort Kläranlage")  # with a slip, the proofreading's first question
        desktop.key("ctrl+shift+Left")
        self.open("ctrl+z", "Zeichenlayout")
        desktop.key("alt+w")
        self.back("Return", then="End")
        desktop.type("\n")
        desktop.key("ctrl+Home")
        self.open("alt+k i", self.title)
        self.look("contents")
        # Made again, they replace the old ones after a question.
        self.open("alt+k i", "^Morvek$")
        self.look("contents_again")
        self.open("Return", self.title)
        desktop.key("ctrl+End")
        self.open("alt+k s", self.title)
        self.look("index")

    def answer_until_back(self, key, name, first=None):
        """Answers each question of a check with the key, the first one with the text given, and the closing
        message with Return."""
        desktop = self.desktop
        for question in range(40):
            desktop.settle()
            title = desktop.active_title()
            if "BERICHT" in title or "NEU_1" in title:
                return
            if question == 0:
                self.look(name)
            if question == 0 and first:
                desktop.type(first)
                desktop.key("Return")
            else:
                desktop.key("Return" if title == "Morvek" else key)
        self.fail(f"{name} did not end")

    def check(self):
        desktop = self.desktop
        desktop.key("F8")
        self.open("alt+k t", "Trenn")
        self.look("hyphenation_options")
        desktop.key("alt+u", "Return")
        self.answer_until_back("Escape", "hyphenation")
        desktop.key("ctrl+Home")
        self.open("alt+k n", "Korrekturlesen")
        self.look("proofreading_options")
        desktop.key("Return")
        self.answer_until_back("alt+i", "proofreading", first="Ergebnisse")

    def save_and_reopen(self):
        desktop = self.desktop
        self.open("ctrl+s", "Datei speichern")
        desktop.type("BERICHT")
        self.open("Return", "Dokumenteninformation")
        self.look("document_information")
        self.open("Return", DOCUMENT)
        file = desktop.texts / "BERICHT.MVK"
        wait_until(file.exists, "the saved report")
        desktop.key("ctrl+b")
        self.morvek.wait(60)
        self.title = DOCUMENT
        self.morvek = desktop.start_morvek(file, title=DOCUMENT)

    def preview_and_print(self):
        desktop = self.desktop
        self.open("F3", "Seitenansicht")
        self.look("preview")
        desktop.key("Next")
        desktop.settle()
        self.look("preview_next")
        self.back("Escape")
        self.open("ctrl+d", "^Drucken")
        self.look("print")
        self.back("Return")
        pdf = desktop.texts / "BERICHT.pdf"
        wait_until(lambda: pdf.exists() and b"%%EOF" in pdf.read_bytes(), "the printed file")
        if folder := os.environ.get("MORVEK_SCREENSHOTS"):
            desktop.run("pdftoppm", "-r", "60", "-png", pdf, pathlib.Path(folder) / "report_page")
        images = desktop.run("pdfimages", "-list", pdf).splitlines()[2:]
        return desktop.run("pdftotext", "-layout", pdf, "-").split("\f")[:-1], images

    def merge_letter(self):
        desktop = self.desktop
        addresses = desktop.texts / "ADRESSEN.TXT"
        addresses.write_text("Name;Ort\nMüller;Ulm\nSchmidt;Bonn\n", encoding="cp1252")
        self.title = r"NEU_1\.MVK"
        self.open("ctrl+n", self.title)
        desktop.type("Liebe Familie ")
        for field, then in ("Name", " in "), ("Ort", ","):
            self.open("alt+e k", "Serienbrief-Feld")
            desktop.type(field)
            self.back("Return", "letter_field", then="End")
            desktop.type(then)
        self.open("alt+d f", "Auswahl Steuerdatei")
        desktop.type(f"{addresses}\n")
        desktop.wait_for_window("^Drucken")
        self.back("Return")
        pdf = desktop.texts / "NEU_1.pdf"
        wait_until(lambda: pdf.exists() and b"%%EOF" in pdf.read_bytes(), "the letters")
        return desktop.run("pdftotext", "-raw", pdf, "-").split("\f")[:-1]

    def test_a_report_is_written_checked_saved_printed_and_merged(self):
        desktop = self.desktop
        self.title = r"NEU_1\.MVK"
        self.morvek = desktop.start_morvek(title=self.title)
        # The header's zone starts one point high, as the README says.
        self.open("alt+o b", "Bereichslayout")
        self.open("alt+r", "Ränder")
        desktop.key("alt+o")
        desktop.type("1,5")
        self.look("margins")
        self.open("Return", "Bereichslayout")
        self.look("area")
        self.back("Return")
        self.open("alt+k k", r"KOPF_TEX\.T")
        desktop.type("Messbericht Donau, Seite ")
        desktop.key("alt+e", "s")
        self.back("ctrl+q", "header")
        self.make_heading_style()
        self.write_text()
        self.add_figures()
        self.add_directories()
        self.check()
        self.look("written")
        self.save_and_reopen()
        pages, images = self.preview_and_print()
        self.assertGreaterEqual(len(pages), 3)
        for number, page in enumerate(pages, 1):
            self.assertIn(f"Messbericht Donau, Seite {number}", page)
        everything = "\n".join(pages)
        for text in ("Einleitung", "Messwerte", "Phosphat", "Gemessen im Sommer 2026.", "f(x) = x*sin(x)", "H2O",
                     "Probenahme", "Die Ergebnisse folgen."):
            self.assertIn(text, everything)
        self.assertNotIn("Ergebnise", everything)
        self.assertEqual([line.split()[2:5] for line in images], [["image", "120", "80"]], "the picture, once")
        # The words broken at line ends are the text's own, cut where the hyphenation put soft hyphens.
        breaks = re.findall(r"(\w+)-\n\s*(\w+)", everything)
        self.assertGreater(len(breaks), 5)
        self.assertLessEqual({first + rest for first, rest in breaks}, set(re.findall(r"\w+", SENTENCES)))
        keyword = next(number for number, page in enumerate(pages, 1) if "Stichwort Kläranlage" in page)
        self.assertRegex(pages[-1], rf"(?m)^\s*Kläranlage\s+{keyword}\s*$")
        contents = pages[0].split()
        for heading, page in ("Einleitung", "2"), ("Messwerte", "2"):
            self.assertEqual(contents[contents.index(heading) + 1], page)

        self.assertEqual(self.merge_letter(), ["Liebe Familie Müller in Ulm,\n", "Liebe Familie Schmidt in Bonn,\n"])


if __name__ == "__main__":
    unittest.main()
