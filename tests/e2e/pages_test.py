"""Pages in the real window: a header and a footnote, the preview, printing to a file, and a keyboard macro."""
import unittest

from desktop import Journey, wait_until

PROSE = ("Die Arbeit am Text verlangt Geduld und Sorgfalt, denn jedes Wort steht an seinem Platz, nicht mehr, nicht "
         "weniger, und der Leser merkt sofort, wo etwas fehlt oder zu viel ist. ")


class Pages(Journey):
    def printed_pages(self, copies=1, collated=False):
        desktop = self.desktop
        desktop.key("ctrl+d")
        desktop.wait_for_window("^Drucken")
        if copies > 1:
            x, y, width, height = desktop.window_geometry()
            desktop.click(x + 67, y + height - 28)  # "Einstellungen >>"
            desktop.settle()
            x, y, width, height = desktop.window_geometry()
            desktop.click(x + width - 80, y + height - 148, times=3)  # the number of copies
            desktop.type(str(copies))
            if collated:
                desktop.click(x + 306, y + height - 120)
        desktop.key("Return")
        pdf = desktop.texts / "NEU_1.pdf"
        wait_until(lambda: pdf.exists() and b"%%EOF" in pdf.read_bytes(), "the printed file")
        return [page.splitlines() for page in desktop.run("pdftotext", "-raw", pdf, "-").split("\f")[:-1]]

    def write_and_close(self, title, text):
        self.desktop.wait_for_window(title)
        self.desktop.type(text)
        self.desktop.key("ctrl+q")
        self.desktop.wait_for_window(r"NEU_1\.MVK")

    def test_header_and_footnote_are_printed_on_their_pages(self):
        desktop = self.desktop
        desktop.start_morvek(title=r"NEU_1\.MVK")
        desktop.set_clipboard("".join(f"Zeile {n}\n" for n in range(1, 131)))
        desktop.key("ctrl+v")
        desktop.settle()  # the paste takes its text from the other program first
        desktop.key("F8", "alt+y")
        desktop.type("Courier New")
        desktop.settle()
        desktop.key("Return", "ctrl+Home", "alt+o", "b")
        desktop.wait_for_window("Bereichslayout")
        desktop.key("alt+r")
        desktop.wait_for_window("Ränder")
        desktop.key("alt+o")
        desktop.type("1\n")
        desktop.wait_for_window("Bereichslayout")
        desktop.key("Return")
        desktop.wait_for_window(r"NEU_1\.MVK")

        desktop.key("alt+k", "k")
        desktop.wait_for_window(r"KOPF_TEX\.T")
        desktop.key("alt+e", "s", "Home")
        self.write_and_close(r"KOPF_TEX\.T", "Seite ")
        desktop.key("ctrl+End", "Left", "alt+k", "e")
        desktop.wait_for_window("Fußnote")
        desktop.key("Return")
        self.write_and_close(r"FUSS_NOT\.E", " Anmerkung")

        desktop.key("F3")
        desktop.wait_for_window("Seitenansicht")
        desktop.key("Prior", "Escape")
        desktop.wait_for_window(r"NEU_1\.MVK")
        desktop.type("Hier ")

        pages = self.printed_pages()
        self.assertEqual([page[:2] for page in pages],
                         [["Seite 1", "Zeile 1"], ["Seite 2", "Hier Zeile 62"], ["Seite 3", "Zeile 123"]])
        self.assertEqual(pages[2][-2:], ["Zeile 1301", "1 Anmerkung"])

    def test_copies_come_one_page_after_the_other_or_collated(self):
        desktop = self.desktop
        desktop.start_morvek(title=r"NEU_1\.MVK")
        desktop.type("Eins")
        desktop.key("ctrl+Return")
        desktop.type("Zwei")
        self.assertEqual(self.printed_pages(copies=3), [["Eins"]] * 3 + [["Zwei"]] * 3)
        (desktop.texts / "NEU_1.pdf").unlink()
        self.assertEqual(self.printed_pages(copies=3, collated=True), [["Eins"], ["Zwei"]] * 3)

    def cancel_print(self):
        desktop = self.desktop
        desktop.wait_for_window("^Morvek$")  # the progress of some 950 pages
        desktop.key("Escape")
        desktop.settle()
        desktop.key("alt+j")
        desktop.wait_for_window(r"NEU_1\.MVK")
        # The pages written aside go when the print notices the cancel.
        wait_until(lambda: not [path for path in desktop.texts.iterdir() if path.name.startswith(".NEU_1.pdf")],
                   "the pages written aside to go")

    def test_a_cancelled_print_leaves_the_chosen_file_as_it_was_and_the_text_takes_keys_again(self):
        desktop = self.desktop
        desktop.start_morvek(title=r"NEU_1\.MVK")
        desktop.set_clipboard("".join(f"Zeile {n} mit etwas Text, damit die Seite voll wird\n" for n in range(60000)))
        desktop.key("ctrl+v")
        desktop.settle()
        pdf = desktop.texts / "NEU_1.pdf"
        desktop.key("ctrl+d")
        desktop.wait_for_window("^Drucken")
        desktop.key("Return")
        self.cancel_print()
        self.assertFalse(pdf.exists())

        pdf.write_text("alt")
        desktop.key("ctrl+d")
        desktop.wait_for_window("^Drucken")
        desktop.key("Return")
        desktop.wait_for_window("^Drucken$")  # whether to replace the file
        desktop.key("alt+j")
        self.cancel_print()
        self.assertEqual(pdf.read_text(), "alt")

        desktop.key("ctrl+Home")
        desktop.type("Neu ")
        pdf.unlink()
        self.assertEqual(self.printed_pages()[0][0], "Neu Zeile 0 mit etwas Text, damit die Seite voll wird")

    def test_a_macro_runs_until_its_first_bad_line(self):
        desktop = self.desktop
        desktop.config.mkdir(parents=True)
        (desktop.config / "MAKRO.TXT").write_text('Alt+F3\nFETT\n"Hallo"\nNEUER_ABSATZ\nLINIE 33\n"nie"\n')
        desktop.start_morvek(title=r"NEU_1\.MVK")
        desktop.key("alt+F3")
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")
        desktop.wait_for_window(r"NEU_1\.MVK")
        self.assertEqual(self.printed_pages(), [["Hallo"]])
        self.assertIn("Bold", desktop.run("pdffonts", desktop.texts / "NEU_1.pdf"))

    def mark_for_contents(self, text):
        desktop = self.desktop
        desktop.type(text)
        desktop.key("shift+Home", "ctrl+z")
        desktop.wait_for_window("Zeichenlayout")
        desktop.key("alt+z", "Return")
        desktop.wait_for_window(r"NEU_1\.MVK")
        desktop.key("End", "Return")

    def test_contents_made_again_stand_before_the_old_ones_that_the_user_keeps(self):
        desktop = self.desktop
        desktop.start_morvek(title=r"NEU_1\.MVK")
        self.mark_for_contents("Kapitel A")
        desktop.type("Etwas Text.")
        desktop.key("alt+k", "i")
        desktop.settle()
        desktop.key("alt+k", "i")
        desktop.wait_for_window("^Morvek$")
        desktop.key("alt+n")
        desktop.wait_for_window(r"NEU_1\.MVK")
        self.assertEqual(self.printed_pages(), [["Kapitel A 3"], ["Kapitel A 2"], ["Kapitel A", "Etwas Text."]])

    def test_what_is_typed_beside_a_page_break_is_shown_where_it_goes(self):
        desktop = self.desktop
        desktop.texts.mkdir(parents=True)
        text = desktop.texts / "PROSA.TXT"
        text.write_bytes("".join(f"{n}. " + PROSE * 2 + PROSE[:200] + "\r\n" for n in range(1, 51)).encode("cp850"))
        desktop.start_morvek(text, title="^Morvek$")  # the note on the file's format
        desktop.key("Return")
        desktop.wait_for_window("PROSA")
        desktop.key("F9", "alt+s", "g")
        desktop.wait_for_window("Seite")
        desktop.type("3\n")
        desktop.wait_for_window("PROSA")
        desktop.key("Left")
        desktop.type("#Q")
        # That the typed text stands in the caret's line, inside the window, the editing tests check.
        desktop.screenshot("typed.png")
        desktop.key("ctrl+s")
        wait_until(lambda: "#Q" in text.read_bytes().decode("cp850"), "the saved text")
        # Left went to the end of the line above the break, in front of its last blank, as it does without pages.
        paragraphs = text.read_bytes().decode("cp850").split("\r\n")
        self.assertEqual([n for n, paragraph in enumerate(paragraphs, 1) if "#Q" in paragraph], [16])
        self.assertEqual(paragraphs[15].count("sofort, wo#Q etwas fehlt"), 1)


if __name__ == "__main__":
    unittest.main()
