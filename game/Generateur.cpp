/*
 * Draws from a Mersenne Twister; changing its seed source reseeds at once, so later draws follow
 * the new source.
 */
#include "Generateur.h"

#include <QDateTime>
#include <cassert>

namespace {

std::uint32_t grainePendule() {
    // Keeps the low 32 bits of the milliseconds.
    return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

Generateur::Generateur() : source_(grainePendule), moteur_(grainePendule()) {}

void Generateur::resemer() {
    moteur_.seed(source_());
}

void Generateur::changerSource(SourceGraine source) {
    source_ = std::move(source);
    resemer();
}

int Generateur::tirer(int n) {
    assert(n >= 1);
    return std::uniform_int_distribution<int>(0, n - 1)(moteur_);
}
