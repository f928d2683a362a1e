"""The main road in the real window: start, type, format, save, open."""
import unittest

from desktop import BUILD, Journey, wait_until

# Places in the maximised window, from its top left corner. The ruler shows 0 cm at 25 pixels, and 76 pixels a centimetre.
RULER_TOP, RULER_BOTTOM = 121, 131
SIZE_LIST = (571, 76)
ITALIC = (639, 76)


def centimetre(value):
    return 25 + round(76 * value)


def length(internal_units):
    return internal_units.to_bytes(4, "little", signed=True)


class Writing(Journey):
    def save_as(self, name):
        desktop = self.desktop
        desktop.key("ctrl+s")
        desktop.wait_for_window("[Ss]peichern")
        desktop.type(name + "\n")
        desktop.wait_for_window("Dokumenteninformation")
        desktop.key("Return")
        desktop.wait_for_window(name + r"\.MVK")
        return (desktop.texts / f"{name}.MVK").read_bytes()

    def copy_everything(self):
        self.desktop.set_clipboard("-")
        self.desktop.key("F8", "ctrl+c", "ctrl+Home")
        wait_until(lambda: self.desktop.clipboard() not in ("", "-"), "the copied text")
        return self.desktop.clipboard().rstrip("\n")

    def test_first_start_and_exit_leave_only_the_configuration(self):
        desktop = self.desktop
        morvek = desktop.start_morvek(title=r"NEU_1\.MVK")
        clipboard_file, = desktop.root.rglob("$CLIP.MVK")
        desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)
        self.assertFalse(clipboard_file.parent.exists())
        self.assertEqual((desktop.config / "MORVEK.CFG").stat().st_size, 9369)

    def test_phrase_expands_and_is_taken_back(self):
        self.desktop.start_morvek(title="NEU_1")
        self.desktop.type("> mfg")
        self.desktop.key("ctrl+r")
        self.desktop.type("| mfg")
        self.assertEqual(self.copy_everything(), "> | Mit freundlichen Grüßen")

    def test_bold_is_saved_and_the_open_document_is_locked(self):
        desktop = self.desktop
        desktop.start_morvek(title="NEU_1")
        desktop.type("abc")
        desktop.key("Left", "shift+Left", "ctrl+f", "End")
        self.assertIn(bytes.fromhex("61 1B 42 31 1B 62 1B 62 21 1B 63 0D"), self.save_as("BRIEF"))
        self.assertTrue((desktop.texts / "###BRIEF.MV$").exists())

        second = desktop.start(BUILD / "bin/morvek", desktop.texts / "BRIEF")
        desktop.wait_for_window("^Morvek$")
        desktop.key("Return")
        desktop.wait_for_window("NEU_1")
        desktop.key("ctrl+b")
        self.assertEqual(second.wait(60), 0)

    def test_fast_typing_arrives_complete_and_in_order(self):
        self.desktop.start_morvek(title="NEU_1")
        text = "".join(f"{n:02} Äpfel, Größe, süß.\n" for n in range(23))[:500]
        self.desktop.type(text, delay=0)
        self.assertEqual(self.copy_everything(), text)

    def test_ruler_and_format_bar_change_the_saved_layout(self):
        desktop = self.desktop
        desktop.start_morvek(title="NEU_1")
        _, top, _, _ = desktop.window_geometry()
        desktop.type("abc")
        desktop.drag(centimetre(0), top + RULER_BOTTOM, centimetre(2), top + RULER_BOTTOM)
        desktop.drag(centimetre(2), top + RULER_TOP, centimetre(3), top + RULER_TOP)
        desktop.click(centimetre(5), top + RULER_BOTTOM)
        desktop.settle()
        desktop.drag(centimetre(5), top + RULER_BOTTOM, centimetre(7), top + RULER_BOTTOM)

        desktop.key("shift+Home", "alt+y")
        desktop.type("Arial\n")
        desktop.click(SIZE_LIST[0], top + SIZE_LIST[1])
        desktop.settle()
        desktop.key("Down", "Down", "Return")
        desktop.click(ITALIC[0], top + ITALIC[1])
        desktop.key("End")

        stored = self.save_as("LINEAL")
        self.assertIn(length(3 * 4252) + length(2 * 4252), stored)
        self.assertIn(length(7 * 4252), stored)
        self.assertNotIn(length(5 * 4252), stored)
        for code in (b"\x1bT", b"\x1bE\x0c\x00\x1b", b"\x1bI1\x1b"):
            self.assertIn(code, stored)

    def test_a_click_into_the_text_closes_an_open_format_list_and_lands(self):
        desktop = self.desktop
        desktop.start_morvek(title="NEU_1")
        _, top, _, _ = desktop.window_geometry()
        desktop.type("Hallo Welt")
        desktop.key("alt+j")
        desktop.settle()
        desktop.click(90, top + 150)  # between the two words
        desktop.settle()
        desktop.type("X")
        self.assertEqual(self.copy_everything(), "Hallo XWelt")

    def test_six_tiled_documents_take_their_own_input(self):
        desktop = self.desktop
        desktop.start_morvek(title="NEU_1")
        desktop.key(*["ctrl+n"] * 5)
        desktop.wait_for_window("NEU_6")
        desktop.key("alt+f", "n")
        desktop.settle()
        places = [(x, y) for y in (350, 720) for x in (200, 630, 1060)]
        for number, place in enumerate(places):
            desktop.click(*place)
            desktop.type(f"Fenster {number}")
        for number, place in enumerate(places):
            desktop.click(*place)
            self.assertEqual(self.copy_everything(), f"Fenster {number}")


if __name__ == "__main__":
    unittest.main()
