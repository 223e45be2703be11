#pragma once

// Shared helpers of the window tests: a fresh working directory, a window with a seeded
// generator and a probe in place of ending the program, ticks sent to the timers, and modal
// boxes closed as a user would.

#include "OutilsFichiers.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// Closes every modal box that opens while it lives, recording its text; clicks the button
// whose text is given, or the default one.
class FermeBoites : public QObject {
public:
    explicit FermeBoites(QString bouton = {}) : bouton_(std::move(bouton)) {
        minuteur_.setInterval(0);
        connect(&minuteur_, &QTimer::timeout, this, &FermeBoites::fermer);
        minuteur_.start();
    }
    QStringList textes;

private:
    void fermer() {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        auto* boite = qobject_cast<QMessageBox*>(modale);
        if (!boite) {
            modale->close();
            return;
        }
        textes << boite->text();
        QAbstractButton* cible = boite->defaultButton();
        for (QAbstractButton* b : boite->buttons())
            if (!bouton_.isEmpty() && b->text() == bouton_)
                cible = b;
        if (!cible)
            cible = boite->buttons().value(0);
        cible->click();
    }
    QString bouton_;
    QTimer minuteur_;
};

// A voice that only writes down what it is asked to say: the window tests never start the
// computer's speech service.
class ParoleNotee : public Parole {
public:
    Etat etatVoulu = Etat::Disponible;
    QString raisonVoulue;
    QStringList dites;
    QStringList ditesEnsuite; // those of dites that wait for the sentence before to end
    Etat etat() const override { return etatVoulu; }
    QString raison() const override { return raisonVoulue; }
    void dire(const QString& phrase) override { dites << phrase; }
    void direEnsuite(const QString& phrase) override {
        dites << phrase;
        ditesEnsuite << phrase;
    }
    void taire() override {}
};

// A window as the program builds it, with a fixed seed and a probe in place of ending.
struct Fenetre {
    // Finished: each screen dressed at once, as the first handler or a screen's first showing
    // would; as the program: only the first screen, the rest as the window is used.
    enum class Demarrage { fini, commeLeProgramme };
    explicit Fenetre(Demarrage demarrage = Demarrage::fini) {
        f = std::make_unique<TForm1>();
        auto voix = std::make_unique<ParoleNotee>();
        parole = voix.get();
        f->parole = std::move(voix);
        f->hasard.changerSource([] { return 20261215u; });
        f->terminer = [this] { ++finDemandee; };
        f->maintenant = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)); };
        f->fichierCode = QString(); // whatever this computer's school set, no code here
        // The account's folder of the test's own, never the home of whoever runs it.
        f->session.dossierGarde = QDir::current().absoluteFilePath("compte/Resultats-en-attente/");
        // The tests call the handlers themselves, on screens they may not have shown.
        if (demarrage == Demarrage::fini)
            f->terminerLeDemarrage();
    }
    TForm1* operator->() { return f.get(); }
    Ui::TForm1& ui() { return f->ui(); }
    std::unique_ptr<TForm1> f;
    ParoleNotee* parole = nullptr; // what the window said aloud
    int finDemandee = 0;
};

// A row of n boxes, as "Jouer" lays one out: the game sets its row up, then the window makes
// the boxes.
inline void rangeeEnPlace(Fenetre& f, int n) {
    f->partie.nbCases = n;
    f->partie.miseEnPlace(n);
    f->creerCases(n);
}

// One tick of a running timer, as the event loop would deliver it.
inline void tic(QTimer* minuteur) {
    QVERIFY2(minuteur->isActive(), qPrintable(minuteur->objectName() + " n'est pas actif"));
    QTimerEvent evenement(minuteur->timerId());
    QCoreApplication::sendEvent(minuteur, &evenement);
}

// Types text into a widget key by key, accented letters included.
inline void taper(QWidget* cible, const QString& texte) {
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A registered pupil: the player file and, when given, the parameter file.
inline void inscrireEleve(const QString& nom,
                          const QByteArray& fichier = "*_*\r\n1\r\nTes résultats :\r\n",
                          const QByteArray& parametres = {}) {
    ecrireOctets("Eleves/KORALI/" + nom, fichier);
    if (!parametres.isEmpty())
        ecrireOctets("Eleves/KORALI/Param/" + nom + ".param", parametres);
}

// Picks a pupil in the list as a user would.
inline void choisir(Fenetre& f, const QString& nom) {
    QComboBox* liste = f.ui().ComboBox1;
    f->Toutdebut();
    const int index = liste->findText(nom);
    QVERIFY2(index >= 0, qPrintable(nom));
    liste->setCurrentIndex(index);
    emit liste->textActivated(nom);
}

// A pupil registered, then chosen once the pause that follows start-up has ended.
inline void inscrireEtChoisir(Fenetre& f, const QString& nom, const QByteArray& fichier,
                              const QByteArray& parametres) {
    inscrireEleve(nom, fichier, parametres);
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, nom);
}

// The right answers typed into every box the pupil can fill.
inline void repondreJuste(Fenetre& f) {
    for (int k = 1; k <= f->partie.nbCases; ++k) {
        QLineEdit* boite = f->caseNumero(k);
        if (!boite->isReadOnly())
            boite->setText(QString::number(f->partie.suite[k - 1]));
    }
}

// Points scored as a pupil scores them: each row answered right and checked, then the pause
// of praise let run until the next row is on screen.
inline void marquerDesPoints(Fenetre& f, int points) {
    for (int i = 0; i < points; ++i) {
        repondreJuste(f);
        f.ui().BitBtn6->click();
        while (f->Timer4->isActive())
            tic(f->Timer4);
    }
}

// The control that has the keyboard, a key pressed there, and the boxes the pupil can type in.
inline QWidget* focus(Fenetre& f) {
    return f->focusWidget();
}

inline void touche(Fenetre& f, Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focus(f), t, m);
}

inline QList<QLineEdit*> casesASaisir(Fenetre& f) {
    QList<QLineEdit*> liste;
    for (QLineEdit* boite : f->casesDeLaRangee())
        if (!boite->isReadOnly())
            liste << boite;
    return liste;
}

// Ticks the game clock up to the tick before the end.
inline void avancerJusquAvantLaFin(Fenetre& f) {
    while (f->partie.progression < 99)
        tic(f->Timer2);
}

inline QStringList lignesDuFichier(const QString& chemin) {
    return QString::fromUtf8(lireOctets(chemin)).split("\r\n", Qt::SkipEmptyParts);
}
