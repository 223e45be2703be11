#pragma once

#include "Erreurs.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// The error box: the error's text, with the choice of going on or ending the program.
// Returns true when the user goes on; otherwise calls terminer.
bool afficherErreur(QWidget* parent, const QString& texte, const std::function<void()>& terminer);

// Runs a handler and catches whatever it throws before it can reach Qt's own code (which is
// built without exception cleanup). The handler stops at the failing step and keeps what it had
// already changed. Returns true when the handler ran to its end.
template <typename F>
bool garde(QWidget* parent, const std::function<void()>& terminer, F&& gestionnaire) {
    QString texte;
    try {
        gestionnaire();
        return true;
    } catch (const Erreur& e) {
        texte = e.texte();
    } catch (const std::exception& e) {
        texte = QString::fromLocal8Bit(e.what());
    } catch (...) {
        texte = QStringLiteral("Erreur inconnue.");
    }
    afficherErreur(parent, texte, terminer);
    return false;
}

// A slot for connect(): runs a handler of the object (a window with a protege() of its own, which
// knows how the program ends) through the guard.
template <typename Objet> auto gardee(Objet* objet, void (Objet::*gestionnaire)()) {
    return [objet, gestionnaire] { objet->protege([&] { (objet->*gestionnaire)(); }); };
}
