// A fuzz target for the readers (the pupil's file, the parameter file, a class list to import,
// the note beside another computer's lock) and for the window's "choose, play a row, save" on
// whatever the files hold. An input is the pupil's file, then the bytes 0 1, then the parameter
// file; the same bytes serve as the class list and as the lock's note.
//
// Built with clang's -fsanitize=fuzzer it runs under libFuzzer; otherwise pilote.cpp feeds it
// mutations of the seed corpus (tests/fuzz/corpus), a bounded number of them.
#include "../Outils.h"

#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "ImportClasse.h"
#include "NomEleve.h"
#include "VerrouEleve.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Banc {
    DossierDeTravail dossier;
    Fenetre fenetre;
    FermeBoites boites; // every box the window opens is closed at once
};

QApplication* application = nullptr;
Banc* banc = nullptr;
long sauvegardesVerifiees = 0;

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "échec : %s\n", quoi);
    std::abort();
}

void lecteurs(const QByteArray& eleve, const QByteArray& parametres) {
    ecrireFichier("Eleves/KORALI/Z", eleve);
    ecrireFichier("Eleves/KORALI/Param/Z.param", parametres);
    try {
        const ContenuEleve contenu = lireFichierEleve("Eleves/KORALI/Z");
        // What a save writes back is read back line for line, byte for byte.
        const QByteArray ecrit = contenuSauvegarde(
            contenu.niveau, historiqueAEcrire(contenu.historique, std::nullopt), "fin");
        const LignesBrutes relu(ecrit);
        if (relu.taille() != contenu.historique.taille() + 3)
            echec("nombre de lignes réécrites");
        for (qsizetype i = 0; i < contenu.historique.taille(); ++i)
            if (relu.ligne(i + 2) != contenu.historique.ligne(i))
                echec("ligne d'historique changée");
    } catch (const Erreur&) {
    }
    try {
        lireParametres("Eleves/KORALI/Param/Z.param");
    } catch (const Erreur&) {
    }
}

void importEtVerrou(const QByteArray& octets) {
    // A class list: read, named and previewed against the class, never registered here.
    try {
        const QString texte = decoderTexteImporte(octets);
        const QVector<EleveImporte> eleves = elevesImportes(texte);
        for (FormeDuNom forme : {FormeDuNom::Prenom, FormeDuNom::PrenomInitiale}) {
            const QVector<LigneImport> lignes =
                preparerImport(eleves, forme, {QStringLiteral("Z")});
            avisHomonymes(eleves, forme);
            for (const LigneImport& l : lignes)
                if (l.issue == LigneImport::Inscrit && refusInscription(l.nom, false))
                    echec("nom refusé par « Inscrire » mais inscrit par l'import");
        }
    } catch (const Erreur&) {
    }
    // Another computer's lock with these bytes as its note: the message stays short and clean.
    ecrireFichier(cheminDuVerrou("Eleves/KORALI/", "Y"), "4242\nsuites-numeriques\nposte-12\n");
    ecrireFichier(cheminDeLaNoteDuVerrou("Eleves/KORALI/", "Y"), octets);
    VerrouEleve verrou("Eleves/KORALI/");
    try {
        if (const auto detenteur = verrou.prendre("Y")) {
            const QString message = messagePrisAilleurs("Y", *detenteur);
            if (message.size() > 1000)
                echec("message de réservation démesuré");
            // Only the message's own line breaks: nothing quoted acts on it.
            for (QChar c : message)
                if (c != u'\n' && caractereInvisible(c.unicode()))
                    echec("caractère de contrôle dans le message de réservation");
        }
    } catch (const Erreur&) {
    }
}

void choisirJouerSauver(const QByteArray& eleve) {
    Fenetre& f = banc->fenetre;
    f->Toutdebut();
    QComboBox* liste = f.ui().ComboBox1;
    liste->setCurrentIndex(liste->findText("Z"));
    emit liste->textActivated("Z");
    const bool charge = f->session.eleveCharge == "Z";
    if (charge && f.ui().BitBtn1->isEnabled()) {
        f.ui().BitBtn1->click();
        f.ui().BitBtn8->click();
        if (f->caseNumero(1) && f->partie.suite.size() == f->partie.nbCases) {
            repondreJuste(f);
            f.ui().BitBtn6->click();
        }
    }
    const bool aMarque = f->partie.score > 0 && charge;
    f.ui().MenuItem6->trigger();
    if (!aMarque)
        return;
    ++sauvegardesVerifiees;
    // The save kept every history line as it was read.
    const LignesBrutes avant = LignesBrutes(eleve).aPartirDe(2);
    const LignesBrutes apres = LignesBrutes(lireOctets("Eleves/KORALI/Z")).aPartirDe(2);
    if (apres.taille() != avant.taille() + 1)
        echec("historique perdu par la sauvegarde");
    for (qsizetype i = 0; i < avant.taille(); ++i)
        if (apres.ligne(i) != avant.ligne(i))
            echec("octets d'historique changés par la sauvegarde");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    banc = new Banc;
    QDir().mkpath("Eleves/KORALI/Param");
    QDir().mkpath(dossierDesVerrous("Eleves/KORALI/"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray entree(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const qsizetype separation = entree.indexOf(QByteArray("\x00\x01", 2));
    const QByteArray eleve = separation < 0 ? entree : entree.left(separation);
    const QByteArray parametres = separation < 0 ? QByteArray() : entree.mid(separation + 2);
    lecteurs(eleve, parametres);
    importEtVerrou(entree);
    choisirJouerSauver(eleve);
    return 0;
}

// The window and the application go in that order, before the process ends.
extern "C" void terminerCible() {
    std::printf("%ld sauvegardes vérifiées octet pour octet\n", sauvegardesVerifiees);
    delete banc;
    delete application;
}
