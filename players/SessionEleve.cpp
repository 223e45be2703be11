#include "SessionEleve.h"

#include "CheminsEleve.h"
#include "ChoixDeLEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "JournalEleve.h"
#include "NomEleve.h"
#include "VersionsRemplacees.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

void CompteRendu::ajouter(const CompteRendu& autre) {
    recharge = recharge || autre.recharge;
    messages += autre.messages;
    if (autre.echec)
        echec = autre.echec;
}

SessionEleve::SessionEleve(QString dossier, Partie& partie)
    : dossierEleves(std::move(dossier)), dossierParam(dossierDesParametres(dossierEleves)),
      joueur(aucunJoueur), partie_(partie), verrou_(dossierEleves) {}

bool SessionEleve::estInscrit(const QString& nom) const {
    return estEleveInscrit(dossierEleves, nom);
}

const ResultatEnAttente* SessionEleve::enAttentePour(const QString& nom) const {
    for (const ResultatEnAttente& attente : resultatsEnAttente)
        if (attente.eleve == nom)
            return &attente;
    return nullptr;
}

SessionEleve::Choix SessionEleve::charger(const QString& nom) {
    joueur = nom;
    // Until this load succeeds no pupil is in play: a failed load never lets the game or the
    // parameters of the pupil before reach this name's files.
    eleveCharge.clear();
    historiqueLu = {};
    if (!estInscrit(nom)) {
        verrou_.liberer();
        return {};
    }
    if (verrou_.tenu() != nom)
        if (auto detenteur = verrou_.prendre(nom))
            return {Chargement::prisAilleurs, std::move(detenteur)};
    const QString chemin = cheminEleve(dossierEleves, nom);
    empreinteEleve = empreinteDe(chemin);
    ContenuEleve contenu = lireFichierEleve(chemin);
    // A level that a game gave and the disk has not taken yet is the pupil's level.
    const ResultatEnAttente* attente = enAttentePour(nom);
    partie_.niveau = attente ? attente->niveau : contenu.niveau;
    niveauDuFichier_ = contenu.niveau;
    ligne = contenu.historique.estVide()
                ? QString::number(contenu.niveau)
                : contenu.historique.texte(contenu.historique.taille() - 1);
    historiqueLu = std::move(contenu.historique);
    eleveCharge = nom;
    return {Chargement::charge, std::nullopt};
}

SessionEleve::Choix SessionEleve::choisir(const QString& nom, CompteRendu& compteRendu) {
    compteRendu.ajouter(ecrireEnAttente());
    // A result still to record belongs to the pupil who played it, never to the one chosen now.
    if (nom != joueur)
        partie_.oublierResultat();
    return charger(nom);
}

bool SessionEleve::fichierChange() const {
    return eleveEnJeu() && empreinteDe(cheminEleve(dossierEleves, eleveCharge)) != empreinteEleve;
}

void SessionEleve::oublier() {
    joueur = aucunJoueur;
    eleveCharge.clear();
    historiqueLu = {};
    verrou_.liberer();
}

void SessionEleve::chargerParametres(const QString& nom) {
    const QString chemin = cheminParametres(dossierParam, nom);
    if (!estNomDeFichierSimple(nom) || !estFichierOrdinaire(chemin)) {
        empreinteParametres = {};
        parametresLus.clear();
        return;
    }
    empreinteParametres = empreinteDe(chemin);
    ParametresLus lu = lireFichierParametres(chemin);
    partie_.parametres = std::move(lu.parametres);
    parametresLus = std::move(lu.lignes);
}

std::optional<QString> SessionEleve::mettreEnVigueur(Parametres nouveaux) {
    // Only the pupil whose file was read gets a record, and memory keeps the new one only once
    // the file holds it.
    if (!eleveEnJeu())
        throw ErreurFichier(QStringLiteral("Aucun élève n'est chargé : choisissez un joueur."));
    const QString chemin = cheminParametres(dossierParam, eleveCharge);
    const QByteArray contenu = contenuParametres(nouveaux, parametresLus);
    const QString copie =
        remplacerFichierDeLEleve(chemin, contenu, empreinteParametres, dossierEleves, maintenant());
    partie_.parametres = std::move(nouveaux);
    empreinteParametres = empreinteDe(chemin);
    parametresLus = lireParametresDe(contenu).lignes;
    if (copie.isEmpty())
        return std::nullopt;
    return messageVersionGardee(eleveCharge, copie);
}

CompteRendu SessionEleve::enregistrer(const QString& nom, const QString& ligneResultat,
                                      const std::optional<QString>& texteVue) {
    CompteRendu compteRendu = ecrireEnAttente();
    // The game's result counts as handled from here on, written or not.
    const bool aEcrire = partie_.resultatAEnregistrer() && joueur != aucunJoueur && eleveEnJeu() &&
                         nom == eleveCharge;
    if (aEcrire)
        compteRendu.ajouter(tenir(ligneResultat, partie_.niveauAEcrire(false), texteVue));
    return compteRendu;
}

CompteRendu SessionEleve::terminerPartie(const QString& date,
                                         const std::optional<QString>& texteVue) {
    const ResultatAEcrire resultat = partie_.resultatDeFin(date);
    const int niveauTenu = partie_.niveau;
    const bool ligneAEcrire =
        partie_.resultatAEnregistrer() && joueur != aucunJoueur && eleveEnJeu();
    if (ligneAEcrire)
        return tenir(resultat.ligne, resultat.niveau, texteVue);
    // The game's line is already written (the parameter panel was opened during the game): the
    // level it earned is kept all the same, in memory and in the file.
    if (eleveEnJeu() && resultat.niveau != niveauTenu)
        return tenir(std::nullopt, resultat.niveau, texteVue);
    return ecrireEnAttente();
}

CompteRendu SessionEleve::tenir(const std::optional<QString>& ligneResultat, int niveauEcrit,
                                const std::optional<QString>& texteVue) {
    // The level reaches memory at once, whether or not the disk takes it now.
    partie_.niveau = niveauEcrit;
    qsizetype i = 0;
    while (i < resultatsEnAttente.size() && resultatsEnAttente[i].eleve != eleveCharge)
        ++i;
    if (i == resultatsEnAttente.size()) {
        ResultatEnAttente nouveau;
        nouveau.eleve = eleveCharge;
        resultatsEnAttente.append(std::move(nouveau));
    }
    ResultatEnAttente& attente = resultatsEnAttente[i];
    attente.niveau = niveauEcrit;
    if (ligneResultat)
        attente.lignes << *ligneResultat;
    // The history as the pupil's file held it at the last load, with the view's edits: kept
    // only when the view changed it. Copied: the next load replaces the bytes read.
    attente.histoire.reset();
    const QList<QByteArray> histoire = historiqueAEcrire(historiqueLu, texteVue);
    if (texteVue && histoire != historiqueAEcrire(historiqueLu, std::nullopt)) {
        attente.histoire.emplace();
        for (const QByteArray& l : histoire)
            attente.histoire->append(QByteArray(l.constData(), l.size()));
    }
    attente.lu = empreinteEleve;
    attente.niveauLu = niveauDuFichier_;
    return ecrireTout(eleveCharge);
}

CompteRendu SessionEleve::ecrireEnAttente() {
    return ecrireTout({});
}

CompteRendu SessionEleve::ecrireTout(const QString& aSignaler) {
    CompteRendu compteRendu;
    for (qsizetype k = 0; k < resultatsEnAttente.size();) {
        ResultatEnAttente& attente = resultatsEnAttente[k];
        QString erreur;
        if (!ecrire(attente, compteRendu, erreur)) {
            // Kept on the computer too, where the account can still write: a stop of the
            // program loses nothing.
            if (!dossierGarde.isEmpty())
                garderSurLOrdinateur(attente, dossierGarde, dossierEleves);
            if (!aSignaler.isEmpty() && attente.eleve == aSignaler)
                compteRendu.echec = messageEchec(attente, erreur);
            ++k;
            continue;
        }
        oublierSurLOrdinateur(attente);
        const QString eleve = attente.eleve;
        resultatsEnAttente.removeAt(k);
        // The pupil in play is read back, with the level and the lines the file now holds.
        if (eleveEnJeu() && eleve == eleveCharge) {
            charger(eleve);
            compteRendu.recharge = true;
        }
    }
    return compteRendu;
}

CompteRendu SessionEleve::reprendreLesResultatsGardes() {
    if (dossierGarde.isEmpty())
        return {};
    QStringList repris;
    for (ResultatEnAttente& garde : resultatsGardesPour(dossierGarde, dossierEleves)) {
        const bool dejaTenu =
            std::any_of(resultatsEnAttente.cbegin(), resultatsEnAttente.cend(),
                        [&](const ResultatEnAttente& a) { return a.garde == garde.garde; });
        if (!dejaTenu) {
            repris << garde.garde;
            resultatsEnAttente.append(std::move(garde));
        }
    }
    CompteRendu compteRendu = ecrireEnAttente();
    QStringList ecrits;
    for (const QString& chemin : repris)
        if (!QFileInfo::exists(chemin))
            ecrits << chemin;
    QStringList eleves;
    for (const ResultatEnAttente& a : resultatsEnAttente)
        if (repris.contains(a.garde) && !eleves.contains(a.eleve))
            eleves << a.eleve;
    if (!ecrits.isEmpty())
        compteRendu.messages << QStringLiteral("Des résultats que cet ordinateur gardait (le "
                                               "programme s'était arrêté avant de pouvoir les "
                                               "écrire) sont maintenant enregistrés dans les "
                                               "fichiers des élèves.");
    if (!eleves.isEmpty()) {
        QStringList noms;
        for (const QString& e : eleves)
            noms << QStringLiteral("« %1 »").arg(extrait(e));
        compteRendu.messages << QStringLiteral("Cet ordinateur garde encore des résultats qui "
                                               "n'ont pas pu être enregistrés : %1. Le "
                                               "programme les écrira dès que possible. "
                                               "Préviens ton enseignant.")
                                    .arg(noms.join(QStringLiteral(", ")));
    }
    return compteRendu;
}

QByteArray SessionEleve::contenuAEcrire(const ResultatEnAttente& attente,
                                        const EmpreinteFichier& actuelle, const QString& chemin,
                                        CompteRendu& compteRendu) const {
    // The file as the load saw it: the view's edits are written with the lines held.
    if (attente.histoire && actuelle == attente.lu)
        return contenuSauvegarde(attente.niveau, *attente.histoire, attente.lignes);
    // Otherwise the lines are added to the file as it is now: nothing that another computer or
    // a teacher wrote there since is pushed out. A file that cannot be read is not replaced:
    // the result stays held.
    const ContenuEleve actuel = lireFichierEleve(chemin);
    if (attente.histoire)
        compteRendu.messages << QStringLiteral(
                                    "Le fichier de « %1 » a changé ailleurs depuis son "
                                    "chargement : les changements faits ici dans son historique "
                                    "n'y sont pas écrits ; ses nouveaux résultats y sont ajoutés.")
                                    .arg(extrait(attente.eleve));
    return contenuAvecLeResultat(actuel, attente);
}

bool SessionEleve::ecrire(ResultatEnAttente& attente, CompteRendu& compteRendu, QString& erreur) {
    try {
        // A pupil no longer in play here is written only while no other window plays it.
        std::optional<VerrouEleve> verrouDuMoment;
        if (attente.eleve != verrou_.tenu()) {
            verrouDuMoment.emplace(dossierEleves);
            if (const auto detenteur = verrouDuMoment->prendre(attente.eleve)) {
                erreur = messagePrisAilleurs(attente.eleve, *detenteur);
                return false;
            }
        }
        const QString chemin = cheminEleve(dossierEleves, attente.eleve);
        const EmpreinteFichier actuelle = empreinteDe(chemin);
        // A pupil taken out of the class (or renamed) meanwhile is not made again by a result.
        if (!actuelle.existe) {
            erreur = QStringLiteral("« %1 » n'est plus dans la classe (retiré ou renommé entre-"
                                    "temps) : son résultat n'est écrit dans aucun autre "
                                    "fichier. Remettez l'élève dans la classe pour qu'il y soit "
                                    "écrit.")
                         .arg(extrait(attente.eleve));
            return false;
        }
        // A try that went through before the program stopped is not made twice.
        if (attente.tente && dejaEcrit(attente, lireFichierEleve(chemin)))
            return true;
        CompteRendu ditCetteFois;
        const QByteArray contenu = contenuAEcrire(attente, actuelle, chemin, ditCetteFois);
        // What this try writes is noted first where the result is kept, so that a stop right
        // after the write is known at the next start.
        if (!attente.garde.isEmpty()) {
            attente.tente = empreinteDeLaTentative(contenu);
            garderSurLOrdinateur(attente, dossierGarde, dossierEleves);
        }
        const QString copie =
            remplacerFichierDeLEleve(chemin, contenu, actuelle, dossierEleves, maintenant());
        compteRendu.messages += ditCetteFois.messages;
        if (!copie.isEmpty())
            compteRendu.messages << messageVersionGardee(attente.eleve, copie);
        return true;
    } catch (const Erreur& e) {
        erreur = e.texte();
        return false;
    }
}

namespace {

QString ceQuiEstGarde(const ResultatEnAttente& attente) {
    QString texte = QStringLiteral("Niveau à enregistrer : %1").arg(attente.niveau);
    for (const QString& l : attente.lignes)
        texte += u'\n' + l;
    return texte;
}

} // namespace

QString SessionEleve::messageEchec(const ResultatEnAttente& attente, const QString& erreur) const {
    const QString ou =
        attente.garde.isEmpty()
            ? QString()
            : QStringLiteral(" (il le garde aussi sur cet ordinateur, dans « %1 », au cas où le "
                             "programme s'arrêterait avant)")
                  .arg(QDir::toNativeSeparators(QFileInfo(attente.garde).absolutePath()));
    return QStringLiteral("Le résultat de « %1 » n'a pas pu être enregistré.\n%2\n\n"
                          "Le programme le garde et l'écrira dès que possible%4 ; tu peux "
                          "continuer à jouer. Préviens ton enseignant.\n%3")
        .arg(extrait(attente.eleve), erreur, ceQuiEstGarde(attente), ou);
}

QString SessionEleve::messageResultatsPerdus() const {
    QString texte = QStringLiteral("Ces résultats n'ont pas encore pu être enregistrés :");
    for (const ResultatEnAttente& attente : resultatsEnAttente)
        texte +=
            QStringLiteral("\n\n« %1 »\n").arg(extrait(attente.eleve)) + ceQuiEstGarde(attente);
    const bool tousGardes =
        std::all_of(resultatsEnAttente.cbegin(), resultatsEnAttente.cend(),
                    [](const ResultatEnAttente& a) { return !a.garde.isEmpty(); });
    if (tousGardes && !resultatsEnAttente.isEmpty())
        texte += QStringLiteral("\n\nCet ordinateur les garde, dans « %1 » : le programme les "
                                "écrira au prochain lancement dans cette classe qui le pourra. "
                                "Préviens ton enseignant.")
                     .arg(QDir::toNativeSeparators(
                         QFileInfo(resultatsEnAttente.first().garde).absolutePath()));
    else
        texte += QStringLiteral("\n\nSi le programme s'arrête maintenant, ils seront perdus. "
                                "Préviens ton enseignant.");
    return texte;
}

std::optional<QVector<ChanceDeLaCase>> SessionEleve::chancesDeLEntrainement() const {
    if (eleveCharge.isEmpty() || !entrainementCible(dossierEleves, eleveCharge))
        return std::nullopt;
    try {
        const EntrainementLu lu = lireEntrainement(cheminDuJournal(dossierEleves, eleveCharge));
        if (entrainementEnPause(lu.parties))
            return std::nullopt; // a game of plain rows, then aimed rows again
        return lu.chances;
    } catch (const Erreur&) {
        return std::nullopt; // rows drawn as usual: the game never waits on the journal
    }
}
