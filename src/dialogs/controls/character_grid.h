// The characters 32 to 255 of a font in seven rows, of which one is selected by mouse or keyboard.
#pragma once

#include <QWidget>

#include <functional>

class Schrift;

class Zeichenraster : public QWidget {
public:
    Zeichenraster();

    std::function<void()> bei_auswahl;
    std::function<void()> bei_doppelklick;
    // "@" separates the tokens of a formula, so there it stands for a blank.
    bool klammeraffe_als_blank = false;

    void setze_schrift(const Schrift& schrift);
    char code() const { return static_cast<char>(m_code); }
    // The selected character as it is shown and inserted.
    char zeichen() const { return zeichen_fuer(m_code); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;

private:
    char zeichen_fuer(int code) const;
    void markiere_aktives_zeichen(int code);
    bool markiere_getipptes(const QString& text);

    const Schrift* m_schrift = nullptr;
    int m_code = 'A';
};
