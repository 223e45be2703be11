#include "Partie.h"

#include "EntrainementCible.h"
#include "Erreurs.h"
#include "Verification.h"

#include <algorithm>

ReglagesRangee Partie::reglagesRangee() const {
    return {nbCases, ecart, pourcentVides, typeSuite, minimum, maximum};
}

void Partie::preparer() {
    if (surLaTable())
        leniveau();
    else
        differenciation();
    miseEnPlace(nbCases);
    partiePreparee();
}

void Partie::partiePreparee() {
    resultatEnregistre = 0;
    // The points of the game before belong to it: they are never recorded again.
    score = 0;
    niveauDeLaPartie = niveau;
}

void Partie::leniveau() {
    niveau = niveauJoue(niveau);
    if (const auto n = reglagesDuNiveau(niveau)) {
        appliquer(reglagesRangeeDuNiveau(*n));
        intervalle = n->intervalle;
        return;
    }
    // A level below 1 has no row of its own: the row before is kept, ascending on bounds 0 and
    // 99, when it fits them; else the pupil plays the first level's rows. The level itself stays
    // as read.
    const ReglagesRangee gardee{nbCases, ecart, pourcentVides, Sens::croissant, 0, 99};
    appliquer(nbCases > 0 && !defautDesReglages(gardee)
                  ? gardee
                  : reglagesRangeeDuNiveau(*reglagesDuNiveau(1)));
    intervalle = intervalleParDefaut;
}

void Partie::appliquer(const ReglagesRangee& r) {
    typeSuite = r.typeSuite;
    nbCases = r.nbCases;
    ecart = r.ecart;
    pourcentVides = r.pourcentVides;
    minimum = r.minimum;
    maximum = r.maximum;
}

void Partie::differenciation() {
    // A record entry that is no number stops here, before anything of the record is applied.
    appliquer(reglagesRangeeDesParametres(parametres));
    afficherOperateur = parametres[Entree::operateur];
}

void Partie::miseEnPlace(int n) {
    // Settings with which no sequence can be drawn (a hand-edited record, a typed step) set no
    // game up, and no row is counted.
    if (const auto defaut = defautDesReglages(reglagesRangee())) {
        nbCases = 0;
        rangeeEnPlace = false;
        throw ErreurReglages(QStringLiteral("Impossible de préparer la partie : ") + *defaut);
    }
    hasard_.resemer();
    suite = QVector<int>(std::max(n, 0), 0);
    couleurs = QVector<TColor>(std::max(n, 0), clBlanc);
    rangeeEnPlace = true;
    rangeeComptee = false;
}

void Partie::effacerCases() {
    rangeeEnPlace = false;
    rangeeComptee = false;
    // The pause after a solved row belongs to the row that is gone.
    attente = 0;
}

void Partie::commencer() {
    partieCommencee();
    reinitialiser();
}

void Partie::reinitialiser() {
    rangeesDeLaPartie = 0;
    ciblesSansRangee_.clear();
    libelleType = libelleDuType(typeSuite);
    couleurJauge = 0x00AA10AA;
    score = 0;
    progression = 0;
}

bool Partie::proposer1() {
    if (!rangeeEnPlace || defautDesReglages(reglagesRangee()))
        return false;
    nbVisibles = nbVisiblesPour(pourcentVides, nbCases);
    ++rangeesDeLaPartie;
    if (!proposerRangeeVisee()) {
        viseeDeLaRangee.reset();
        // Drawn as every row is, a worksheet's too.
        poserLaRangee(tirerUneRangee(historiqueDeparts, reglagesRangee(), hasard_));
    }
    positionsVisibles.clear();
    libelleEcart = libelleEcartPour(typeSuite, ecart);
    rangeeComptee = false;
    rangeeJugee = false;
    return true;
}

void Partie::poserLaRangee(const RangeeTiree& t) {
    depart = t.depart;
    suite = t.nombres;
    couleurs = QVector<TColor>(nbCases, clBlanc);
    for (int k = 0; k < nbCases; ++k)
        if (t.donnees.value(k))
            couleurs[k] = couleurDonnee;
}

bool Partie::proposerRangeeVisee() {
    if (!rangeeVisee(rangeesDeLaPartie))
        return false;
    while (!ciblesEntrainement.isEmpty()) {
        const GenreErreur cible = ciblesEntrainement.first();
        if (const auto t = tirerRangeeVisee(historiqueDeparts, reglagesRangee(), cible,
                                            etatEntrainement, hasard_)) {
            decalerHistorique(historiqueDeparts, t->depart);
            poserLaRangee(*t);
            viseeDeLaRangee = cible;
            return true;
        }
        ciblesSansRangee_ << ciblesEntrainement.takeFirst();
    }
    return false;
}

void Partie::entrainerAvec(std::optional<QVector<ChanceDeLaCase>> chances) {
    chancesEntrainement = std::move(chances);
    etatEntrainement =
        chancesEntrainement ? etatDeLEntrainement(*chancesEntrainement) : EtatEntrainement();
    ciblesEntrainement = etatEntrainement.cibles;
}

void Partie::jugerPourLEntrainement(const RangeeVerifiee& rangee) {
    if (std::exchange(rangeeJugee, true) || !chancesEntrainement)
        return;
    // The day matters only to the overview, which reads it from the journal.
    ajouterLesChances(*chancesEntrainement, rangee, QDate());
    etatEntrainement = etatDeLEntrainement(*chancesEntrainement);
    ciblesEntrainement = etatEntrainement.cibles;
    ciblesEntrainement.removeIf([&](GenreErreur g) { return ciblesSansRangee_.contains(g); });
}

bool Partie::estDonnee(int k) const {
    return k >= 1 && k <= couleurs.size() && couleurs[k - 1] == couleurDonnee;
}

QVector<bool> Partie::casesDonnees() const {
    QVector<bool> donnees;
    for (int k = 1; k <= nbCases; ++k)
        donnees << estDonnee(k);
    return donnees;
}

int Partie::caseVideSuivante(const QVector<QString>& textes, int k) const {
    const int n = int(textes.size());
    for (int pas = 1; pas <= n; ++pas) {
        const int suivante = (k - 1 + pas) % n + 1;
        if (!estDonnee(suivante) && textes[suivante - 1].isEmpty())
            return suivante;
    }
    return 0;
}

QString Partie::texteDeLaCase(int k) const {
    return estDonnee(k) && k <= suite.size() ? QString::number(suite[k - 1]) : QString();
}

void Partie::effacerCase(int k) {
    if (k >= 1 && k <= couleurs.size() && !estDonnee(k))
        couleurs[k - 1] = clBlanc;
}

Verdict Partie::verifier(const QVector<QString>& reponses) {
    Verdict verdict;
    if (!rangeeEnPlace || nbCases == 0)
        return verdict;
    RangeeVerifiee rangee;
    rangee.ecart = ecart;
    rangee.sens = typeSuite;
    rangee.visee = viseeDeLaRangee;
    int justes = 0;
    for (int k = 1; k <= nbCases && k <= suite.size(); ++k) {
        const QString texte = reponses.value(k - 1);
        const bool juste = caseJuste(texte, suite[k - 1]);
        justes += juste;
        verdict.justes << juste;
        if (!estDonnee(k))
            couleurs[k - 1] = juste ? clJuste : clFaux;
        rangee.nombres << suite[k - 1];
        rangee.donnees << estDonnee(k);
        rangee.reponses << texte;
    }
    const bool toutJuste = justes == nbCases;
    // A solved row is coloured again at every press during its pause, but scores one point
    // and goes into the journal once.
    if (rangeeComptee) {
        if (toutJuste)
            attente = 0;
        return verdict;
    }
    verdict.aNoter = rangee;
    jugerPourLEntrainement(rangee);
    if (!toutJuste)
        return verdict;
    rangeeComptee = true;
    ++score;
    attente = 0;
    verdict.point = true;
    return verdict;
}

bool Partie::ticPause() {
    ++attente;
    return attente >= ticsDePause;
}

bool Partie::tic() {
    if (progression < ticsParPartie)
        ++progression;
    return progression == ticsParPartie;
}

ResultatAEcrire Partie::resultatDeFin(const QString& date) const {
    // The line names the level played; the level the points give reaches the file.
    const QString ligne = score >= pointsPourUnNiveau && !surLaTable()
                              ? ligneParametres(date, detailPartie(), score)
                              : ligneCourte(niveauDeLaPartie, score);
    return {ligne,
            std::max(niveau, niveauApresPartie(niveauDeLaPartie, score, surLaTable(), true))};
}

int Partie::niveauAEcrire(bool jusquALaFin) const {
    return niveauApresPartie(niveau, score, surLaTable(), jusquALaFin);
}

QString Partie::ligneDetaillee(const QString& date) const {
    if (ligneSansNiveau(parametres))
        return ligneParametres(date, detailPartie(), score);
    return ligneNiveau(date, niveau, detailPartie(), score);
}

DetailPartie Partie::detailPartie() const {
    return {libelleType, libelleEcart, parametres[Entree::borneBasse],
            parametres[Entree::borneHaute]};
}

QString Partie::modeDeJeu() const {
    return surLaTable() ? QString::number(niveau) : QStringLiteral("paramètres");
}

bool Partie::resultatAEnregistrer() {
    const bool aEcrire = score != 0 && resultatEnregistre != 1;
    resultatEnregistre = 1;
    return aEcrire;
}

bool Partie::baisserNiveau() {
    if (!aUnNiveauEnDessous())
        return false;
    --niveau;
    return true;
}
