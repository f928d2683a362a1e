// The progress dialog of long operations: one text and a cancel button. Each
// operation has its own, asks `Weiter` between its steps, and keeps the main
// frame locked until it ends. The window only appears once the work has lasted
// a moment, and never without a GUI.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TAbbruchDialog_ZQ {
public:
    // Locks the frame and withdraws the current document's permission to paint.
    TAbbruchDialog_ZQ();
    // The same, followed by `oeffne_abbruchdialog`.
    explicit TAbbruchDialog_ZQ(std::string_view text, std::string_view name = {});
    ~TAbbruchDialog_ZQ();
    TAbbruchDialog_ZQ(const TAbbruchDialog_ZQ&) = delete;
    TAbbruchDialog_ZQ& operator=(const TAbbruchDialog_ZQ&) = delete;

    // `text` is the template; its first "@" shows the last part of the path
    // `name` (code page 1252).
    void oeffne_abbruchdialog(std::string_view text, std::string_view name = {});
    // Puts another parameter into the template; `nur_name` cuts a path to its
    // last part.
    void trage_neuen_dateinamen_ein(std::string_view name, bool nur_name);

    // Lets waiting events through (by time, so it is cheap to call often). False
    // once cancelled.
    bool Weiter();
    // The cancel button: asks for confirmation.
    void CmCancel();
    // Ends the dialog and gives the frame back. The destructor does so too.
    void CmRegularEnd();

    const std::string& text() const;

    // Sees every `Weiter` of every dialog; lets a driver without a window follow
    // or cancel the work.
    static inline std::function<void(TAbbruchDialog_ZQ&)> beobachter;

private:
    struct Zustand;
    std::unique_ptr<Zustand> zustand_;
};
