"""Editing through the menus in the real window: replacing, sorting, numbering and tables."""
import unittest

from desktop import Journey, wait_until


class Editing(Journey):
    def setUp(self):
        super().setUp()
        self.desktop.start_morvek(title=r"NEU_1\.MVK")

    def answer(self, key="Return"):
        self.desktop.key(key)
        self.desktop.wait_for_window(r"NEU_1\.MVK")
        self.desktop.settle()

    def text(self):
        """The whole document as plain text, through the clipboard."""
        desktop = self.desktop
        desktop.set_clipboard("-")
        desktop.key("F8", "ctrl+c", "ctrl+Home")
        wait_until(lambda: desktop.clipboard() not in ("", "-"), "the copied text")
        return desktop.clipboard().rstrip("\n")

    def number_everything(self, *keys):
        """Runs the numbering dialog on the whole text, pressing the keys there, and gives the text."""
        self.desktop.key("F8")
        self.open("alt+a n", "Numerieren")
        if keys:
            self.desktop.key(*keys)
        self.answer()
        return self.text()

    def test_replacing_all_keeps_a_question_mark_of_the_replacement(self):
        desktop = self.desktop
        desktop.type("Maus Haus")
        self.open("ctrl+e", "Suchen und Ersetzen")
        desktop.type("?aus")
        desktop.key("alt+d")
        desktop.type("Wie?")
        desktop.key("alt+a")
        # The cursor stood behind the hits, so the search goes round once.
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")
        desktop.settle()
        desktop.wait_for_window("^Morvek$")
        self.answer()
        self.assertEqual(self.text(), "Wie? Wie?")

    def test_paragraphs_are_sorted_numbered_and_unnumbered(self):
        desktop = self.desktop
        desktop.type("Öl\nAst\nOfen")
        desktop.key("shift+ctrl+Home")
        self.open("alt+a o", "Sortieren")
        self.answer()
        self.assertEqual(self.text(), "Ast\nOfen\nÖl")

        self.assertEqual(self.number_everything(), "1.\tAst\n2.\tOfen\n3.\tÖl")
        self.assertEqual(self.number_everything("alt+n"), "Ast\nOfen\nÖl")

    def test_a_table_is_filled_with_tab_and_grows_with_return(self):
        desktop = self.desktop
        desktop.type("Tabelle")
        self.open("alt+t z", "Spaltenanzahl")
        desktop.type("3")
        self.answer()
        desktop.type("Zeta\t3\tx\nAlpha\t1\ty")
        # As text, each cell is a paragraph and the empty closing cell ends the row.
        self.assertEqual(self.text(), "Tabelle\nZeta\n3\nx\n\nAlpha\n1\ny")


if __name__ == "__main__":
    unittest.main()
