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
    const LignesBrutes lignes(lireFichier(chemin));
    ContenuEleve contenu;
    contenu.niveau = enEntier(lignes.taille() >= 2 ? lignes.texte(1) : QString());
    contenu.historique = lignes.aPartirDe(2);
    return contenu;
}

qsizetype premiereLigneVue(const LignesBrutes& historique) {
    return std::max<qsizetype>(0, historique.taille() - lignesVueMax);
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
    QString texte;
    const qsizetype premiere = premiereLigneVue(historique);
    for (qsizetype i = premiere; i < historique.taille(); ++i) {
        if (i > premiere)
            texte += u'\n';
        texte += commeAffichee(historique.ligne(i));
    }
    return texte;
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
    const qsizetype premiere = premiereLigneVue(lu);
    // The lines the view shows, as it gives them back: one read line may give several.
    QList<QStringList> rendues;
    for (qsizetype i = premiere; i < lu.taille(); ++i)
        rendues.append(ligneCommeLaVueLaRend(lu.ligne(i)).split(u'\n'));
    const QStringList vue = texteVue.isEmpty() ? QStringList{} : texteVue.split(u'\n');
    // The view as the load left it: every line as read (a lone empty line included).
    QStringList toutesRendues;
    for (const QStringList& r : rendues)
        toutesRendues += r;
    if (toutesRendues.join(u'\n') == texteVue)
        return historiqueAEcrire(lu, std::nullopt);

    // The read lines the view still shows unchanged at its start, then at its end; what lies
    // between was edited and is taken from the view.
    auto rendueA = [&](qsizetype ligneLue, qsizetype position) {
        const QStringList& r = rendues[ligneLue];
        if (position < 0 || position + r.size() > vue.size())
            return false;
        for (qsizetype k = 0; k < r.size(); ++k)
            if (vue[position + k] != r[k])
                return false;
        return true;
    };
    qsizetype debutLu = 0, debutVue = 0;
    while (debutLu < rendues.size() && rendueA(debutLu, debutVue))
        debutVue += rendues[debutLu++].size();
    qsizetype finLu = rendues.size(), finVue = vue.size();
    while (finLu > debutLu && finVue - rendues[finLu - 1].size() >= debutVue &&
           rendueA(finLu - 1, finVue - rendues[finLu - 1].size()))
        finVue -= rendues[--finLu].size();

    lignes.reserve(premiere + rendues.size() + 1);
    for (qsizetype i = 0; i < premiere + debutLu; ++i)
        lignes.append(lue(i));
    // A line shown cut keeps its tail when edited: where the edited lines stand one for one
    // against the lines read, the "…" the view ends a cut line with stands for the rest of it.
    qsizetype renduesEditees = 0;
    for (qsizetype i = debutLu; i < finLu; ++i)
        renduesEditees += rendues[i].size();
    const bool uneAUne = renduesEditees == finVue - debutVue;
    qsizetype k = debutVue;
    for (qsizetype i = debutLu; uneAUne && i < finLu; ++i) {
        const QString entiere = QString::fromUtf8(lu.ligne(premiere + i));
        for (qsizetype r = 0; r < rendues[i].size(); ++r, ++k) {
            QString ligne = vue[k];
            const bool derniere = r + 1 == rendues[i].size();
            if (derniere && entiere.size() > largeurVueMax && ligne.endsWith(u'…')) {
                ligne.chop(1);
                ligne += entiere.mid(largeurVueMax);
            }
            lignes.append(ligne.toUtf8());
        }
    }
    for (; k < finVue; ++k)
        lignes.append(vue[k].toUtf8());
    for (qsizetype i = premiere + finLu; i < lu.taille(); ++i)
        lignes.append(lue(i));
    return lignes;
}
