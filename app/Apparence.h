#pragma once

// The look of the window's controls without style sheets: a style sheet on a control (or a
// window) restyles it through Qt's style sheet engine, which cost the start of the program a
// good part of its time and memory.

#include <QProxyStyle>

class QWidget;

// The frame a child can see around the focused button (or box to tick), in the window's own
// dark red on a light background; a box to tick large enough for a small hand.
class StyleAuClavier : public QProxyStyle {
public:
    StyleAuClavier();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* controle) const override;
    int pixelMetric(PixelMetric mesure, const QStyleOption* option,
                    const QWidget* controle) const override;
};

// Gives that style to every button and box to tick of a window or message box (once they are
// all there: a message box's, before it opens).
void cadreDeFocus(QWidget* fenetre);

// A control's font and colours as the form declares them in its "apparence" property, in the
// words of a style sheet: "font: bold 21px "Times New Roman"; color: #800000;
// background-color: #FCEEED;", put into the control's font and palette.
void appliquerApparence(QWidget* controle);
// The style sheet a control still needs for its look: a list box or a text area with a
// background of its own, whose frame and scroll bars the style sheet draws flat; empty for the
// others.
QString feuilleDApparence(const QWidget* controle);
