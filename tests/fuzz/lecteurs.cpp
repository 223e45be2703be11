// A lean fuzz target for the readers alone, with no window: the same bytes are read as a pupil's
// file, a parameter file, journal lines, a class list to import, the note beside a lock, the
// teacher's code file and the school's configuration. Each reader must answer without a crash
// or a hang, and what it promises holds: a parameter file's lines go back byte for byte, the
// one reader of a journal line agrees with itself, a pupil's history is written back as read.
//
// Built with clang's -fsanitize=fuzzer it runs under libFuzzer; otherwise pilote.cpp feeds it
// mutations of its seed corpus (tests/fuzz/corpus-lecteurs), a bounded number of them.
#include "CodeEnseignant.h"
#include "Conversion.h"
#include "DossierClasse.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "ImportClasse.h"
#include "LigneJournal.h"
#include "ResultatsGardes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QCoreApplication* application = nullptr;
QTemporaryDir* dossier = nullptr;

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "échec : %s\n", quoi);
    std::abort();
}

void fichierDEleve(const QByteArray& octets) {
    const LignesBrutes lignes(octets);
    try {
        enEntier(lignes.taille() >= 2 ? lignes.texte(1) : QString());
    } catch (const ErreurConversion&) {
    }
    const LignesBrutes historique = lignes.aPartirDe(std::min<qsizetype>(2, lignes.taille()));
    QByteArray relu;
    for (const QByteArray& l : historiqueAEcrire(historique, std::nullopt))
        relu += l + "\r\n";
    QByteArray attendu;
    for (qsizetype i = 0; i < historique.taille(); ++i)
        attendu += historique.ligne(i).toByteArray() + "\r\n";
    if (relu != attendu)
        echec("historique non réécrit tel quel");
    texteDeLaVue(historique);
}

void fichierDeParametres(const QByteArray& octets) {
    const ParametresLus lu = lireParametresDe(octets);
    const QByteArray ecrit = contenuParametres(lu.parametres, lu.lignes);
    const LignesBrutes lignes(octets);
    for (qsizetype i = 0; i < std::min<qsizetype>(9, lignes.taille()); ++i)
        if (LignesBrutes(ecrit).ligne(i) != lignes.ligne(i))
            echec("ligne de paramètres non réécrite octet pour octet");
    const Parametres montres = parametresReparables(lu.parametres);
    if (!entreesIllisibles(montres).isEmpty())
        echec("paramètres réparés encore illisibles");
    for (std::size_t i = 1; i <= Parametres::taille(); ++i)
        if (montres[i] != lu.parametres[i] && !entreesIllisibles(lu.parametres).contains(i))
            echec("une ligne lisible des paramètres changée pour le panneau");
    messageEntreesIllisibles(QStringLiteral("Z"), lu.parametres);
}

void lignesDeJournal(const QByteArray& octets) {
    const LignesBrutes lignes(octets);
    for (qsizetype i = 0; i < lignes.taille(); ++i) {
        ChampsDuJournal champs;
        const bool lus = lireChampsDuJournal(lignes.ligne(i), champs);
        const auto enregistrement = lireLigneDuJournal(lignes.ligne(i));
        if (lus != enregistrement.has_value())
            echec("deux lectures d'une ligne du journal");
        if (!enregistrement)
            continue;
        const QByteArray reecrite = ligneDuJournal(*enregistrement);
        const auto relue = lireLigneDuJournal(QByteArrayView(reecrite).chopped(2));
        if (!relue || relue->rangee.nombres != enregistrement->rangee.nombres ||
            relue->rangee.donnees != enregistrement->rangee.donnees)
            echec("ligne du journal réécrite autrement");
    }
}

void listeDeClasse(const QByteArray& octets) {
    try {
        const QVector<EleveImporte> eleves = elevesImportes(decoderTexteImporte(octets));
        for (FormeDuNom forme :
             {FormeDuNom::Prenom, FormeDuNom::PrenomNom, FormeDuNom::PrenomInitiale})
            preparerImport(eleves, forme, {});
    } catch (const Erreur&) {
    }
}

void codeEtEcole(const QByteArray& octets) {
    // Written plainly: the reader, not the save, is under test here.
    const QString chemin = dossier->filePath(QStringLiteral("code-enseignant"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(octets) != octets.size())
        echec("fichier du code non écrit");
    fichier.close();
    try {
        lireEmpreinteDuCode(chemin);
    } catch (const Erreur&) {
    }
    lireConfigurationEcole(QString::fromUtf8(octets));
    // A lock's note: only its first line, cut and cleaned, is ever quoted.
    const QString note = extrait(decouperLignes(QString::fromUtf8(octets.left(512))).value(0), 40);
    for (QChar c : note)
        if (caractereInvisible(c.unicode()))
            echec("note de verrou non nettoyée");
}

// A result kept on the computer: read, written again and read back, it is the same result.
void resultatGarde(const QByteArray& octets) {
    const auto lu = lireEnregistrementGarde(octets);
    if (!lu)
        return;
    const auto relu = lireEnregistrementGarde(enregistrementGarde(lu->attente, lu->classe));
    if (!relu || relu->classe != lu->classe || relu->attente.eleve != lu->attente.eleve ||
        relu->attente.niveau != lu->attente.niveau ||
        relu->attente.niveauLu != lu->attente.niveauLu ||
        relu->attente.lignes != lu->attente.lignes ||
        relu->attente.histoire != lu->attente.histoire || relu->attente.lu != lu->attente.lu ||
        relu->attente.tente != lu->attente.tente)
        echec("résultat gardé relu autrement");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    application = new QCoreApplication(*argc, *argv);
    dossier = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (!application) {
        static int argc = 1;
        static char nom[] = "lecteurs";
        static char* arguments[] = {nom, nullptr};
        static char** argv = arguments;
        LLVMFuzzerInitialize(&argc, &argv);
    }
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    fichierDEleve(octets);
    fichierDeParametres(octets);
    lignesDeJournal(octets);
    listeDeClasse(octets);
    codeEtEcole(octets);
    resultatGarde(octets);
    return 0;
}

extern "C" void terminerCible() {
    delete dossier;
    delete application;
}
