// The window that the formula, graphics and chemistry editors derive from:
// menus and tool bars built from tables, a canvas between rulers and scroll
// bars, a status line, and the modal run. The two drawing editors derive from
// `ZeichenFenster` (drawing_window.h), which adds more.
#pragma once

#include "layout/gdi.h"
#include "platform/integers.h"
#include "platform/keys.h"

#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class Leinwand;
class LeinwandWidget;
class QEventLoop;
class QLabel;
class QScrollBar;
class QToolBar;
class TRuler;

// One menu item. `{}` is a separator.
struct t_editorbefehl {
    int nummer = 0;
    // The text behind a tab is only shown; the keys are `tasten`.
    QString text{};
    // As "Ctrl+C; Ctrl+Ins".
    QString tasten{};
    std::function<void()> aktion{};
    // Absent: always enabled.
    std::function<bool()> erlaubt{};
    // Absent: no check mark. A tool bar button is shown pressed while this holds.
    std::function<bool()> abgehakt{};
    QIcon symbol{};
};

struct t_editormenue {
    QString titel;
    std::vector<t_editorbefehl> befehle;
};

struct t_maus {
    // In canvas pixels.
    Punkt punkt;
    // The buttons that are down after the event.
    bool links = false;
    bool rechts = false;
    bool shift = false;
};

class EditorFenster : public QMainWindow {
public:
    // Scroll bars run from 0 to this; a line is 1, a page 10.
    static constexpr int rollbereich = 100;
    // In the command list of a tool bar.
    static constexpr int trenner = 0;

    // Shows the window maximised and application-modal, and returns when it has
    // been closed.
    void ausfuehren();

    // Runs a command as its menu item would; nothing happens while it is not
    // allowed.
    void fuehre_aus(int befehl);
    QAction* aktion(int befehl) const;
    // The widget that takes keys and mouse, and its image.
    LeinwandWidget& flaeche() const { return *flaeche_; }
    Leinwand& leinwand() const;

protected:
    EditorFenster(const QString& titel, const QIcon& symbol, int zoom);
    ~EditorFenster() override;

    // Set-up, for the derived constructor.
    void baue_menues(const std::vector<t_editormenue>& menues);
    // A row of buttons for commands of the menus, each with its `symbol`. Every
    // call starts a new row.
    QToolBar* baue_leiste(const std::vector<int>& befehle, QSize symbolgroesse = {24, 24});
    // Fields as wide as these texts, numbered from 0.
    void baue_statuszeile(const QStringList& muster);
    // A menu item that inverts `einstellung`, shows it as a check mark and then
    // calls `danach`.
    static t_editorbefehl schalter(int nummer, const QString& text, const QString& tasten, bool& einstellung,
                                   std::function<void()> danach = {});

    // The editor's own drawing object, at the editor's zoom; the rulers follow
    // it.
    TGdi& gdi() { return gdi_; }
    const TGdi& gdi() const { return gdi_; }
    // Asks with the zoom dialog. On OK `zoom` and `gdi()` have the new value and
    // the canvas is redrawn.
    bool frage_zoom(u16& zoom);

    void zeige_dekoration(bool lineale, bool rollbalken, bool statuszeile = true);
    // The value in internal units at the ruler's first pixel.
    void setze_lineal(Qt::Orientation richtung, i32 ursprung_zoll);
    // Does not call `gerollt`.
    void setze_rollposition(Qt::Orientation richtung, int position);
    void setze_status(int feld, const QString& text);
    // "Zoom: 100%" in field 0 and "Formelgröße: 12 Pt" in field 1.
    void zeige_zoom_und_groesse(int zoom, int groesse);

    // Has `Paint` called once, when the current event has been handled.
    void neu_zeichnen();
    // Enablers, check marks and overlays. Done after every command, key and mouse
    // button by itself.
    void aktualisiere();

    // Draws everything into the canvas image, which has been cleared to white;
    // `gdi()` is bound to `dc` and is also `GDI` during the call.
    virtual void Paint(TDC& dc) = 0;
    // Handles, rubber shapes and the like, over the image, in canvas pixels. Must
    // not change any state.
    virtual void zeichne_overlays(TDC&) const {}
    // Writes the result back. False keeps the window open.
    virtual bool CanClose() = 0;
    // The window is on the screen and has its size.
    virtual void geoeffnet() {}
    // The user moved a scroll bar or turned the wheel.
    virtual void gerollt(Qt::Orientation, int /*position*/) {}

    // Input to the canvas. A double click comes in place of the second press.
    virtual void EvLButtonDown(const t_maus&) {}
    virtual void EvLButtonUp(const t_maus&) {}
    virtual void EvLButtonDblClk(const t_maus& maus) { EvLButtonDown(maus); }
    virtual void EvRButtonDown(const t_maus&) {}
    virtual void EvRButtonUp(const t_maus&) {}
    virtual void EvMouseMove(const t_maus&) {}
    // Keys that are no command's and type no text.
    virtual void EvKeyDown(t_log_taste) {}
    virtual void EvChar(std::string_view /*text*/) {}
    virtual void EvSetFocus() {}
    virtual void EvKillFocus() {}

    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    struct Befehl {
        t_editorbefehl zeile;
        QAction* aktion;
    };

    void verteile_maus(const QMouseEvent& ereignis);
    void rolle_mit_rad(const QWheelEvent& ereignis);
    bool verteile_taste(const QKeyEvent& ereignis);
    void zeichne_jetzt();
    void nach_erstem_zeichnen();
    QScrollBar& rollbalken(Qt::Orientation richtung) const;

    TGdi gdi_;
    LeinwandWidget* flaeche_;
    TRuler* lineal_oben_;
    TRuler* lineal_links_;
    QScrollBar* rollbalken_unten_;
    QScrollBar* rollbalken_rechts_;
    std::vector<QLabel*> statusfelder_;
    std::map<int, Befehl> befehle_;
    QEventLoop* schleife_ = nullptr;
    int radrest_ = 0;
    bool bild_veraltet_ = false;
    bool war_zu_sehen_ = false;
    bool geschlossen_ = false;
};
