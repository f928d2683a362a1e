"""What reaches the screen bit by bit must be what drawing the whole window anew gives."""
import re
import unittest

from desktop import Desktop

TEXT = "".join(f"{n} Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. " * (1 + n % 4) + "\r\n"
               for n in range(150))
WHEEL_UP, WHEEL_DOWN = 4, 5


def open_text(desktop, zoom):
    file = desktop.home / "deich.txt"
    file.write_bytes(TEXT.encode("cp1252"))
    desktop.start_morvek(file, title="^Morvek$")  # the note on the file's format
    desktop.key("Return")
    desktop.wait_for_window("MORVEK")
    desktop.settle()
    desktop.key("alt+o", "m")
    desktop.wait_for_window("Vergrößerung")
    desktop.type(f"{zoom}\n")
    desktop.wait_for_window("MORVEK")


def width_of_difference(desktop, first, second, part="1230x820+0+0"):
    """Without the scroll bar and the status line, whose thumb and clock move on."""
    box = desktop.run("convert", "-quiet", first, second, "-compose", "difference", "-composite", "-crop",
                      part, "+repage", "-threshold", "0", "-bordercolor", "black", "-border", "1",
                      "-format", "%@", "info:")
    return int(re.match(r"\d+", box)[0])


class Display(unittest.TestCase):
    def test_scrolling_typing_and_marking_leave_no_remains(self):
        for zoom, scale in (50, 1), (100, 1), (400, 1), (100, 1.5), (100, 2):
            with self.subTest(zoom=zoom, scale=scale), Desktop(QT_SCALE_FACTOR=str(scale)) as desktop:
                open_text(desktop, zoom)
                desktop.key("Next", "Next", "ctrl+Next", *["Down"] * 6, *["Up"] * 5)
                desktop.type("So viel mehr, dass der Absatz eine Zeile mehr bekommt, wie lang auch immer er war. ")
                desktop.key("Home", "ctrl+Prior", *["Up"] * 4, "Right", "shift+Down", "shift+Down", "shift+Up")
                desktop.screenshot("stepwise.png")
                desktop.click(600, 600, WHEEL_DOWN)
                desktop.click(600, 600, WHEEL_UP)
                desktop.screenshot("anew.png")
                caret_width = 2 * scale + 1
                self.assertLessEqual(width_of_difference(desktop, "stepwise.png", "anew.png"), caret_width)

    def test_a_dialog_opens_over_the_view_that_the_wheel_left(self):
        with Desktop() as desktop:
            open_text(desktop, 100)
            desktop.click(600, 600, WHEEL_DOWN)
            desktop.screenshot("scrolled.png")
            desktop.key("alt+s", "g")
            desktop.wait_for_window("Gehe zu Seite")
            desktop.screenshot("behind.png")
            desktop.key("Escape")
            desktop.wait_for_window("MORVEK")
            # The text above the dialog.
            self.assertEqual(width_of_difference(desktop, "scrolled.png", "behind.png", "1230x180+0+150"), 0)


if __name__ == "__main__":
    unittest.main()
