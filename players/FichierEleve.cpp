#include "FichierEleve.h"

#include "Conversion.h"

QStringList lignesNouvelEleve(const QString& premierNiveau) {
    return {marqueurEleve, premierNiveau, enteteHistorique};
}

QByteArray contenuSauvegarde(int niveau, const QList<QByteArray>& historique,
                             const QStringList& resultats) {
    QByteArray octets;
    qsizetype taille = 32;
    for (const QString& r : resultats)
        taille += r.size() * 3 + 2;
    for (const QByteArray& l : historique)
        taille += l.size() + 2;
    octets.reserve(taille);
    octets += marqueurEleve.toUtf8() + "\r\n";
    octets += QByteArray::number(niveau) + "\r\n";
    for (const QByteArray& l : historique) {
        octets += l;
        octets += "\r\n";
    }
    for (const QString& r : resultats)
        octets += r.toUtf8() + "\r\n";
    return octets;
}

ContenuEleve lireFichierEleve(const QString& chemin) {
    return lireContenuEleve(lireFichier(chemin));
}

ContenuEleve lireContenuEleve(QByteArray octets) {
    const LignesBrutes lignes(std::move(octets));
    ContenuEleve contenu;
    contenu.niveau = enEntier(lignes.taille() >= 2 ? lignes.texte(1) : QString());
    contenu.historique = lignes.aPartirDe(2);
    return contenu;
}

LignesDeLaVue lignesDeLaVue(const LignesBrutes& historique) {
    const qsizetype n = historique.taille();
    if (n <= lignesVueMax)
        return {n, n};
    return {lignesDeTeteVue, n - (lignesVueMax - lignesDeTeteVue)};
}

QString ligneDesLignesCachees(qsizetype cachees) {
    return QStringLiteral("[… %1 lignes ne sont pas montrées ici ; le fichier les garde "
                          "toutes. …]")
        .arg(cachees);
}

namespace {

QString commeAffichee(QByteArrayView ligne) {
    const QString texte = QString::fromUtf8(ligne);
    if (texte.size() <= largeurVueMax)
        return texte;
    return texte.left(largeurVueMax) + QStringLiteral("…");
}

} // namespace

QString texteDeLaVue(const LignesBrutes& historique) {
    const LignesDeLaVue vue = lignesDeLaVue(historique);
    QStringList lignes;
    for (qsizetype i = 0; i < vue.tete; ++i)
        lignes << commeAffichee(historique.ligne(i));
    if (vue.cachees() > 0)
        lignes << ligneDesLignesCachees(vue.cachees());
    for (qsizetype i = vue.queue; i < historique.taille(); ++i)
        lignes << commeAffichee(historique.ligne(i));
    return lignes.join(u'\n');
}

QString ligneCommeLaVueLaRend(QByteArrayView ligne) {
    QString texte = commeAffichee(ligne);
    for (QChar& c : texte) {
        switch (c.unicode()) {
        case 0xFDD0: // the view's marks of a frame's beginning and end
        case 0xFDD1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return texte;
}

QList<QByteArray> historiqueAEcrire(const LignesBrutes& lu,
                                    const std::optional<QString>& texteVueModifie) {
    // The lines as read share the bytes of the read file: nothing is copied twice.
    auto lue = [&](qsizetype i) {
        const QByteArrayView l = lu.ligne(i);
        return QByteArray::fromRawData(l.data(), l.size());
    };
    QList<QByteArray> lignes;
    if (!texteVueModifie) {
        lignes.reserve(lu.taille());
        for (qsizetype i = 0; i < lu.taille(); ++i)
            lignes.append(lue(i));
        return lignes;
    }
    const QString& texteVue = *texteVueModifie;
    // What the view shows, part by part: a read line (one read line may give several lines of
    // the view), or the line that stands for the lines it leaves out.
    const LignesDeLaVue parties = lignesDeLaVue(lu);
    const QString ligneCachees = ligneDesLignesCachees(parties.cachees());
    struct Partie {
        qsizetype lue; // -1: the lines left out
        QStringList rendue;
    };
    QList<Partie> montrees;
    for (qsizetype i = 0; i < lu.taille(); ++i) {
        if (i == parties.tete && parties.cachees() > 0) {
            montrees.append({-1, {ligneCachees}});
            i = parties.queue - 1;
            continue;
        }
        montrees.append({i, ligneCommeLaVueLaRend(lu.ligne(i)).split(u'\n')});
    }
    const QStringList vue = texteVue.isEmpty() ? QStringList{} : texteVue.split(u'\n');
    // The view as the load left it: every line as read (a lone empty line included).
    QStringList toutesRendues;
    for (const Partie& m : montrees)
        toutesRendues += m.rendue;
    if (toutesRendues.join(u'\n') == texteVue)
        return historiqueAEcrire(lu, std::nullopt);

    // The parts the view still shows unchanged at its start, then at its end; what lies between
    // was edited and is taken from the view. The lines left out are never the view's to change:
    // they stay in the file, where the view said they were.
    auto rendueA = [&](qsizetype partie, qsizetype position) {
        const QStringList& r = montrees[partie].rendue;
        if (position < 0 || position + r.size() > vue.size())
            return false;
        for (qsizetype k = 0; k < r.size(); ++k)
            if (vue[position + k] != r[k])
                return false;
        return true;
    };
    auto ecrirePartie = [&](const Partie& m) {
        if (m.lue >= 0) {
            lignes.append(lue(m.lue));
            return;
        }
        for (qsizetype i = parties.tete; i < parties.queue; ++i)
            lignes.append(lue(i));
    };
    qsizetype debut = 0, debutVue = 0;
    while (debut < montrees.size() && rendueA(debut, debutVue))
        debutVue += montrees[debut++].rendue.size();
    qsizetype fin = montrees.size(), finVue = vue.size();
    while (fin > debut && finVue - montrees[fin - 1].rendue.size() >= debutVue &&
           rendueA(fin - 1, finVue - montrees[fin - 1].rendue.size()))
        finVue -= montrees[--fin].rendue.size();

    lignes.reserve(lu.taille() + 1);
    for (qsizetype i = 0; i < debut; ++i)
        ecrirePartie(montrees[i]);
    // A line shown cut keeps its tail when edited: where the edited lines stand one for one
    // against the parts shown, the "…" the view ends a cut line with stands for the rest of it.
    qsizetype renduesEditees = 0;
    bool cacheesEditees = false;
    for (qsizetype i = debut; i < fin; ++i) {
        renduesEditees += montrees[i].rendue.size();
        cacheesEditees = cacheesEditees || montrees[i].lue < 0;
    }
    const bool uneAUne = renduesEditees == finVue - debutVue;
    qsizetype k = debutVue;
    for (qsizetype i = debut; uneAUne && i < fin; ++i) {
        if (montrees[i].lue < 0) {
            ecrirePartie(montrees[i]); // whatever the view made of its line
            ++k;
            continue;
        }
        const QString entiere = QString::fromUtf8(lu.ligne(montrees[i].lue));
        for (qsizetype r = 0; r < montrees[i].rendue.size(); ++r, ++k) {
            QString ligne = vue[k];
            const bool derniere = r + 1 == montrees[i].rendue.size();
            if (derniere && entiere.size() > largeurVueMax && ligne.endsWith(u'…')) {
                ligne.chop(1);
                ligne += entiere.mid(largeurVueMax);
            }
            lignes.append(ligne.toUtf8());
        }
    }
    // Otherwise the edited lines as the view has them; the lines left out where their line
    // still stands, or before the edited lines when it is gone.
    const bool ligneGardee = vue.mid(k, finVue - k).contains(ligneCachees);
    if (cacheesEditees && !uneAUne && !ligneGardee)
        ecrirePartie({-1, {}});
    for (; k < finVue; ++k) {
        if (cacheesEditees && vue[k] == ligneCachees)
            ecrirePartie({-1, {}});
        else
            lignes.append(vue[k].toUtf8());
    }
    for (qsizetype i = fin; i < montrees.size(); ++i)
        ecrirePartie(montrees[i]);
    return lignes;
}
