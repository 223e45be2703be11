#pragma once

#include "Couleurs.h"

#include <QPixmap>
#include <QSize>
#include <optional>

// The score gauge: background and frame, the time bar for p ticks out of 100, and, when given,
// the score centred in Times 48 bold. Drawn at the screen's pixel ratio, in logical pixels.
QPixmap dessinerJauge(QSize taille, qreal ratioPixels, TColor fond, int p,
                      std::optional<int> score);
