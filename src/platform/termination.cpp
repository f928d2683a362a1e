/*
 * Turns termination signals and the end of the desktop session into calls of the caller's
 * functions. The signal handler only writes a byte to a socket pair, whose other end a
 * QSocketNotifier watches from the event loop; the session's end arrives as a commitDataRequest
 * and then as a quit event, which a filter on the application takes. Both functions need qApp to
 * exist, and it owns the objects they create.
 */
#include "platform/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace {

constexpr std::array c_signale{SIGTERM, SIGHUP};
std::array<bool, c_signale.size()> l_abgefangen{};
int l_schreibende = -1;

void bei_signal(int /*signal*/) {
    // The default action returns before anything else, so a second signal ends the process even
    // when the event loop hangs.
    for (std::size_t i = 0; i < c_signale.size(); ++i)
        if (l_abgefangen[i])
            std::signal(c_signale[i], SIG_DFL);
    const char zeichen = 1;
    std::ignore = ::write(l_schreibende, &zeichen, 1);
}

// The session manager's last word arrives as a request to quit, which would close the windows as the user does.
class Sitzungsende final : public QObject {
public:
    explicit Sitzungsende(std::function<void()> beenden) : QObject(qApp), m_beenden(std::move(beenden)) {}

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ziel != qApp || ereignis->type() != QEvent::Quit)
            return false;
        m_beenden();
        // True swallows the event, so Qt does not go on to close the windows itself.
        return true;
    }

private:
    std::function<void()> m_beenden;
};

}  // namespace

void bei_beendigungssignal(std::function<void()> beenden) {
    std::array<int, 2> enden{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, enden.data()) != 0)
        return;
    // Must be set before the handlers are installed below, since a signal may arrive at once.
    l_schreibende = enden[1];
    auto* melder = new QSocketNotifier(enden[0], QSocketNotifier::Read, qApp);
    QObject::connect(melder, &QSocketNotifier::activated, melder, [melder, beenden = std::move(beenden)] {
        // The byte is never read, so the socket stays readable and an enabled notifier would fire
        // again and again.
        melder->setEnabled(false);
        beenden();
    });
    for (std::size_t i = 0; i < c_signale.size(); ++i) {
        struct sigaction bisher {};
        l_abgefangen[i] = ::sigaction(c_signale[i], nullptr, &bisher) == 0 && bisher.sa_handler != SIG_IGN;
        if (l_abgefangen[i])
            std::signal(c_signale[i], bei_signal);
    }
}

void bei_sitzungsende(std::function<bool(bool darf_fragen)> sitzung_endet, std::function<void()> beenden) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [sitzung_endet = std::move(sitzung_endet)](QSessionManager& sitzung) {
                         const bool darf_fragen = sitzung.allowsInteraction();
                         if (!sitzung_endet(darf_fragen))
                             sitzung.cancel();
                         if (darf_fragen)
                             sitzung.release();
                     });
    qApp->installEventFilter(new Sitzungsende(std::move(beenden)));
}
