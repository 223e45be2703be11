#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

// One pupil on one computer at a time: a window takes the pupil it loads with a lock file in
// the folder of the locks (dossierDesVerrous; QLockFile: created exclusively, holding the
// process, the program and the computer), and a note beside it naming the account and the
// time, for the message another window shows.
class VerrouEleve {
public:
    // Who holds a pupil, as the message says it.
    struct Detenteur {
        QString ordinateur;
        QString compte;
        QDateTime depuis;
        bool surCetOrdinateur = false;
    };

    // A lock left by another computer is taken over after this time: longer than any school
    // day's session, so a pupil still playing is never taken.
    static constexpr int heuresAvantReprise = 12;

    explicit VerrouEleve(QString dossierEleves);
    ~VerrouEleve();

    // Takes the pupil for this window; none when it is taken, or who holds it. A lock left by
    // a program that crashed on this computer, or older than heuresAvantReprise, is taken over.
    std::optional<Detenteur> prendre(const QString& nom);
    // Takes the pupil whatever holds it (the teacher confirmed that the other computer is no
    // longer playing).
    void reprendre(const QString& nom);
    // Lets the pupil go; nothing when none is held.
    void liberer();
    QString tenu() const { return nom_; }

    QString cheminDuVerrou(const QString& nom) const;
    QString cheminDeLaNote(const QString& nom) const;

private:
    QString dossier_;
    QString nom_;
    std::unique_ptr<QLockFile> verrou_;
};

// The message that says who holds the pupil.
QString messagePrisAilleurs(const QString& nom, const VerrouEleve::Detenteur& detenteur);
