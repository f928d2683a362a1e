"""A formula typed in the real window and its way into the file, and a function plot entered by the keyboard alone."""
import unittest

from desktop import Journey, wait_until

EDITOR = "Formeleditor"


class Formula(Journey):
    def save_as(self, name):
        self.open("ctrl+s", "[Ss]peichern")
        self.desktop.type(name + "\n")
        self.desktop.wait_for_window("Dokumenteninformation")
        self.open("Return", name + r"\.MVK")
        return (self.desktop.texts / (name + ".MVK")).read_bytes()

    def test_a_typed_formula_is_stored_and_looking_at_it_changes_nothing(self):
        desktop = self.desktop
        morvek = desktop.start_morvek(title="NEU_1")
        desktop.type("Es gilt ")
        self.open("alt+e m", EDITOR)
        desktop.key("BackSpace")
        desktop.type("a+b")
        self.open("ctrl+q", "NEU_1")
        self.assertIn(b"!.@/Ta@!.@.Y+@/Tb@", self.save_as("FORMEL"))

        desktop.key("Home", *["Right"] * len("Es gilt "))
        self.open("alt+e e", EDITOR)
        desktop.key("Left", "Right")
        self.open("ctrl+q", "FORMEL")
        # Nothing has changed, so the program ends without asking.
        desktop.key("ctrl+b")
        self.assertEqual(morvek.wait(60), 0)

    def test_a_plot_is_entered_through_its_mnemonics_and_prints(self):
        desktop = self.desktop
        desktop.start_morvek(title="NEU_1")
        self.open("alt+e o", "Funktionsplot")
        self.open("alt+e", "Explizite Form")
        desktop.key("ctrl+a")
        desktop.type("x*sin(x)")
        for field, value in (("alt+d", "-3"), ("alt+x", "3"), ("alt+w", "-2"), ("Tab", "2"), ("alt+n", "1")):
            desktop.key(field, "ctrl+a")
            desktop.type(value)
        self.open("Return", "Funktionsplot")
        self.open("Return", "NEU_1")
        saved = self.save_as("PLOT")
        self.assertIn(b"x*sin(x)", saved)

        self.open("ctrl+d", "^Drucken")
        self.open("Return", "PLOT")
        pdf = desktop.texts / "PLOT.pdf"
        # The x labels have the one decimal that was typed into their field.
        printed = wait_until(lambda: desktop.run("pdftotext", "-q", "-raw", pdf, "-", check=False), "the printed plot")
        self.assertIn("f(x) = x*sin(x)", printed)
        self.assertIn("-1.0", printed)


if __name__ == "__main__":
    unittest.main()
