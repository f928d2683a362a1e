// Measures a word processor from outside, through the X server.
//
//     probe text      waits until the middle of the screen shows a page of text; prints the monotonic clock in seconds
//     probe keys N    types N letters; prints the median time from a key to changed pixels in milliseconds

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double sekunden() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Bildschirm {
public:
    Bildschirm() {
        int fehlerbasis = 0;
        if (!m_x || !XDamageQueryExtension(m_x, &m_ereignisbasis, &fehlerbasis))
            std::exit(2);
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows vanish while we ask about them
        XDamageCreate(m_x, DefaultRootWindow(m_x), XDamageReportRawRectangles);
        XSync(m_x, False);
    }

    // False if nothing wider than a blinking caret changes within that time.
    bool warte_auf_aenderung(int ms) {
        constexpr int caretbreite = 3;
        for (;;) {
            pollfd verbindung{ConnectionNumber(m_x), POLLIN, 0};
            if (!XPending(m_x) && poll(&verbindung, 1, ms) == 0)
                return false;
            XEvent ereignis;
            XNextEvent(m_x, &ereignis);
            if (ereignis.type == m_ereignisbasis + XDamageNotify &&
                reinterpret_cast<XDamageNotifyEvent&>(ereignis).area.width > caretbreite)
                return true;
        }
    }

    void warte_auf_ruhe(int ms) {
        const double spaetestens = sekunden() + 1;
        while (warte_auf_aenderung(ms) && sekunden() < spaetestens) {
        }
    }

    // Mostly white, with dark pixels in many separate bands of rows.
    bool zeigt_text() {
        constexpr int seite = 400;
        XImage* bild = XGetImage(m_x, DefaultRootWindow(m_x), 300, 300, seite, seite, AllPlanes, ZPixmap);
        int weisse = 0;
        int zeilen = 0;
        bool in_zeile = false;
        for (int y = 0; y < seite; ++y) {
            int dunkle = 0;
            for (int x = 0; x < seite; ++x) {
                const unsigned long gruen = XGetPixel(bild, x, y) >> 8 & 0xFF;
                weisse += gruen == 0xFF;
                dunkle += gruen < 0x80;
            }
            zeilen += dunkle > 20 && !in_zeile;
            in_zeile = dunkle > 20;
        }
        XDestroyImage(bild);
        return weisse > seite * seite / 2 && zeilen >= 10;
    }

    // Answers a box that stands between the start and the text, as the one on a text file's format does.
    void bestaetige_box() {
        Window fokus = None;
        Window besitzer = None;
        int danach = 0;
        XGetInputFocus(m_x, &fokus, &danach);
        if (fokus > PointerRoot && fokus != m_bestaetigt && XGetTransientForHint(m_x, fokus, &besitzer)) {
            m_bestaetigt = fokus;
            tippe(XK_Return);
        }
    }

    void tippe(KeySym zeichen) {
        const KeyCode taste = XKeysymToKeycode(m_x, zeichen);
        XTestFakeKeyEvent(m_x, taste, True, CurrentTime);
        XTestFakeKeyEvent(m_x, taste, False, CurrentTime);
        XFlush(m_x);
    }

private:
    Display* m_x = XOpenDisplay(nullptr);
    int m_ereignisbasis = 0;
    Window m_bestaetigt = None;
};

double text_erscheint(Bildschirm& bildschirm) {
    const double spaetestens = sekunden() + 120;
    while (!bildschirm.zeigt_text()) {
        if (sekunden() > spaetestens)
            std::exit(1);
        bildschirm.bestaetige_box();
        bildschirm.warte_auf_aenderung(20);
        bildschirm.warte_auf_ruhe(0);
    }
    return sekunden();
}

double taste_bis_pixel(Bildschirm& bildschirm, int anzahl) {
    const std::string text = "der schnelle braune fuchs springt ";
    std::vector<double> zeiten;
    for (int i = 0; i < anzahl; ++i) {
        bildschirm.warte_auf_ruhe(60);
        const double anfang = sekunden();
        bildschirm.tippe(text[i % text.size()]);
        if (!bildschirm.warte_auf_aenderung(5000))
            std::exit(1);
        zeiten.push_back((sekunden() - anfang) * 1000);
    }
    std::ranges::sort(zeiten);
    return zeiten[zeiten.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Bildschirm bildschirm;
    std::printf("%.6f\n", argc > 2 ? taste_bis_pixel(bildschirm, std::atoi(argv[2])) : text_erscheint(bildschirm));
}
