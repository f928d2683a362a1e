"""The graphics editor in the real window: drawing, saving, importing, and the way into the document and back."""
import struct
import subprocess
import unittest

from desktop import Journey, wait_until

# Where the editor's canvas starts in its window: below menu, tool bar and ruler.
CANVAS = (22, 80)


class Graphics(Journey):
    def enter_file(self, path, title):
        self.desktop.type(str(path))
        self.open("Return", title)

    def drag(self, x1, y1, x2, y2):
        left, top, *_ = self.desktop.window_geometry()
        x, y = left + CANVAS[0], top + CANVAS[1]
        self.desktop.drag(x + x1, y + y1, x + x2, y + y2)

    def draw_a_rectangle_in_a_new_drawing(self):
        morvek = self.desktop.start_morvek()
        self.open("alt+e v", "Grafikeditor")
        self.desktop.key("F5")
        self.drag(40, 40, 150, 115)
        return morvek

    def save_drawing(self, name):
        path = self.desktop.home / name
        self.open("ctrl+s", "^Grafik")
        self.enter_file(path, "Grafikeditor")
        wait_until(path.exists, name)
        return path.read_bytes()

    def test_a_drawing_survives_the_document_and_a_failed_import(self):
        desktop = self.desktop
        document = desktop.home / "BILD.MVK"
        morvek = self.draw_a_rectangle_in_a_new_drawing()
        first = self.save_drawing("A.GRA")
        self.assertEqual((len(first), first[:10]), (296, b"\x07008010~\x02\x00"))
        self.assertEqual(struct.unpack_from("<4i", first, 273), (4251, 17004, 4251, 12753))

        self.open("ctrl+q", "NEU_1")
        self.open("ctrl+s", "^Datei")
        self.enter_file(document, "Dokumenteninformation")
        self.open("Return", "BILD.MVK")
        desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)

        desktop.start_morvek(document)
        desktop.settle()
        desktop.click(400, 300, times=2)
        desktop.wait_for_window("Grafikeditor")
        picture = desktop.home / "BUNT.PCX"
        picture.write_bytes(subprocess.check_output("ppmmake red 9 9 | ppmtopcx -quiet -24bit", shell=True))
        self.open("alt+d g", "^Grafik")
        self.enter_file(picture, "^Morvek$")
        self.open("Return", "Grafikeditor")
        self.assertEqual(self.save_drawing("B.GRA")[260:], first[260:])

    def test_a_plot_of_nothing_empties_the_drawing_and_a_metafile_of_text_alone_is_taken(self):
        desktop = self.desktop
        empty_plot = desktop.home / "LEER.PLT"
        empty_plot.write_bytes(b"IN;SP1;PU0,0;")
        self.draw_a_rectangle_in_a_new_drawing()
        self.open("alt+d g", "^Grafik")
        self.enter_file(empty_plot, "Grafikeditor")
        # With nothing left to save, saving is not offered.
        desktop.key("ctrl+s")
        desktop.settle()
        self.assertRegex(desktop.active_title(), "Grafikeditor$")

        # A font of the symbol character set, selected, and "a" and a dot in it: no window extent, no shape.
        face = b"Formel".ljust(32, b"\0")
        font = struct.pack("<IH9h", 28, 0x02FB, -40, 0, 0, 0, 400, 0, 0x0200, 0, 0) + face
        records = font + struct.pack("<IHH", 4, 0x012D, 0) + struct.pack("<IHH2sHH", 7, 0x0521, 2, b"a\xd7", 20, 10)
        records += struct.pack("<IH", 3, 0)
        metafile = desktop.home / "TEXT.WMF"
        metafile.write_bytes(struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(records) // 2, 1, 28, 0) + records)
        self.open("alt+d g", "^Grafik")
        self.enter_file(metafile, "Bitmapvorschau")
        self.open("Return", "MORVEK")

    def test_a_metafile_of_one_wide_line_is_inserted_as_large_as_its_pen_draws_it(self):
        desktop = self.desktop
        records = struct.pack("<IH5H", 8, 0x02FA, 0, 400, 0, 0, 0) + struct.pack("<IHH", 4, 0x012D, 0)
        records += struct.pack("<IHhh", 5, 0x0214, 0, 0) + struct.pack("<IHhh", 5, 0x0213, 0, 2000)
        records += struct.pack("<IH", 3, 0)
        metafile = desktop.home / "LINIE.WMF"
        metafile.write_bytes(struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(records) // 2, 1, 8, 0) + records)
        document = desktop.home / "LINIE.MVK"
        desktop.start_morvek()
        self.open("alt+e g", "^Grafik")
        self.enter_file(metafile, "Bitmapvorschau")
        self.open("Return", "NEU_1")
        self.open("ctrl+s", "^Datei")
        self.enter_file(document, "Dokumenteninformation")
        self.open("Return", "LINIE.MVK")
        # The picture's size in the graphic header: the line and its round ends, 400 units wide.
        wait_until(document.exists, "the document")
        self.assertIn(struct.pack("<ii", 2400, 400), document.read_bytes())

    def test_a_plot_joins_a_drawing_that_was_to_be_kept_and_replaces_one_that_was_not(self):
        desktop = self.desktop
        plot = desktop.home / "LINIEN.PLT"
        plot.write_bytes(b"IN;PU0,0;PD100,0,100,100;")
        self.draw_a_rectangle_in_a_new_drawing()
        rectangle = self.save_drawing("A.GRA")
        drawings = []
        for keep in ("alt+j", "alt+n"):
            self.open("ctrl+l", "^Morvek$")
            self.open(keep, "^Grafik")
            self.enter_file(plot, "^Morvek$")  # two objects imported
            self.open("Return", "Grafikeditor")
            drawings.append(self.save_drawing(f"{keep[-1].upper()}.GRA"))
        kept, replaced = drawings
        # From the first object on: the rectangle followed by the two lines, and then the two lines alone. The
        # rectangle's node now points to a next one (its pointer is stored as 1 after type, payload and members).
        followed = bytearray(rectangle[260:])
        followed[9] = 1
        self.assertEqual(kept[260:], bytes(followed) + replaced[260:])


if __name__ == "__main__":
    unittest.main()
