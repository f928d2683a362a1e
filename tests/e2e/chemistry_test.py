"""The chemistry editor in the real window, and a reaction's way into the document, its file and a PDF."""
import unittest

from desktop import Journey, wait_until

EDITOR = "chemische Formeln"
# Where the canvas starts in the editor's window, and the grid step of a 10-point formula, in pixels.
CANVAS = (22, 108)
STEP = 1500 / 113


class Chemistry(Journey):
    def point(self, x, y):
        left, top, *_ = self.desktop.window_geometry()
        return round(left + CANVAS[0] + x * STEP), round(top + CANVAS[1] + y * STEP)

    def save_everything(self, name):
        path = self.desktop.home / name
        self.open("Escape ctrl+a alt+d u", "^(?!MORVEK)")
        self.desktop.type(str(path))
        self.open("Return", EDITOR)
        wait_until(path.exists, name)
        return path.read_bytes()

    def test_a_reaction_survives_the_document_and_prints(self):
        desktop = self.desktop
        morvek = desktop.start_morvek(title="NEU_1")
        self.open("alt+e c", EDITOR)

        self.open("ctrl+F1", "Ringauswahl")
        self.open("alt+e", "Elektronenauswahl")
        self.open("alt+1 alt+3 alt+5 Return", "Ringauswahl")
        self.open("Return", EDITOR)
        desktop.click(*self.point(6, 8), times=2)
        benzene = self.save_everything("RING.CHM")
        self.assertEqual(len(benzene), 293, "a double click places one ring")
        self.assertEqual(benzene[-7:-2], bytes((6, 0, 8, 0, 0b101010)))

        self.open("ctrl+F2", "Bindungsauswahl")
        self.open("alt+0 Return", EDITOR)
        desktop.move(*self.point(8, 5))
        desktop.settle()
        desktop.key(*["shift+Right"] * 3)
        desktop.type("OH")
        desktop.key("ctrl+minus")
        desktop.key("F7")
        desktop.drag(*self.point(17, 6), *self.point(23, 6))
        desktop.move(*self.point(19, 4))
        desktop.type("H2O")
        self.open("ctrl+F2", "Bindungsauswahl")
        self.open("alt+5 Return", EDITOR)
        desktop.drag(*self.point(12, 10), *self.point(14, 11))
        desktop.key("F6")
        desktop.click(*self.point(20, 10))
        drawn = self.save_everything("A.CHM")
        for x in (8, 10, 12):
            self.assertIn(bytes((x, 0, 5, 0, 0, 0, 0)), drawn, "single bonds, end to end")
        self.assertIn(bytes((12, 0, 10, 0, 1, 5, 0)), drawn, "a wide wedge")
        self.assertIn(b"O\x80H\x80B\x00", drawn, "a charge in the formula font")
        self.assertIn(b"H\x802\x81O\x80", drawn)
        self.assertIn(b"H \x1e\x00", drawn, "electron pairs round a hydrogen")

        self.open("ctrl+q", "NEU_1")
        self.open("ctrl+s", "[Ss]peichern")
        desktop.type("REAKTION\n")
        desktop.wait_for_window("Dokumenteninformation")
        self.open("Return", r"REAKTION\.MVK")
        desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)

        morvek = desktop.start_morvek(desktop.texts / "REAKTION.MVK")
        desktop.click(400, 400, times=2)
        desktop.wait_for_window(EDITOR)
        self.assertEqual(self.save_everything("B.CHM")[260:], drawn[260:])
        self.open("ctrl+q", "REAKTION")

        self.open("ctrl+d", "^Drucken")
        self.open("Return", "REAKTION")
        pdf = desktop.texts / "REAKTION.pdf"
        printed = wait_until(lambda: (text := desktop.run("pdftotext", "-q", "-raw", pdf, "-", check=False)) and
                             "H2O" in text and text, "the printed label")
        self.assertIn("OH\u2296", printed, "the charge reads as the sign that it shows")
        # The editor wrote the formula back as it was, so the program ends without asking.
        desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)


if __name__ == "__main__":
    unittest.main()
