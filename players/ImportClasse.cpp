#include "ImportClasse.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace {

// Windows-1252's characters from 0x80 to 0x9F (the rest is Latin-1); 0 where it has none.
constexpr char16_t cp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString normaliser(const QString& texte) {
    return texte.simplified();
}

// The fields of a CSV line, quotes handled.
QStringList champsCsv(const QString& ligne, QChar separateur) {
    QStringList champs;
    QString courant;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (entreGuillemets) {
            if (c == u'"' && i + 1 < ligne.size() && ligne[i + 1] == u'"') {
                courant += u'"';
                ++i;
            } else if (c == u'"') {
                entreGuillemets = false;
            } else {
                courant += c;
            }
        } else if (c == u'"') {
            entreGuillemets = true;
        } else if (c == separateur) {
            champs << courant;
            courant.clear();
        } else {
            courant += c;
        }
    }
    champs << courant;
    return champs;
}

QString sansAccents(const QString& texte) {
    QString simple;
    for (QChar c : texte.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            simple += c;
    return simple.toLower().simplified();
}

bool colonnePrenom(const QString& entete) {
    return sansAccents(entete).startsWith(QStringLiteral("prenom"));
}

bool colonneNom(const QString& entete) {
    const QString e = sansAccents(entete);
    return e == QStringLiteral("nom") || e.startsWith(QStringLiteral("nom d")) ||
           e == QStringLiteral("nom de famille") || e == QStringLiteral("nom eleve") ||
           e == QStringLiteral("nom de l'eleve");
}

QString premierPrenom(const QString& nom) {
    return nom.section(u' ', 0, 0);
}

} // namespace

QString decoderTexteImporte(const QByteArray& octets) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(octets);
    if (!utf8.hasError()) {
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte;
    }
    texte.clear();
    texte.reserve(octets.size());
    for (char octet : octets) {
        const auto c = static_cast<unsigned char>(octet);
        texte += (c >= 0x80 && c < 0xA0 && cp1252[c - 0x80]) ? QChar(cp1252[c - 0x80]) : QChar(c);
    }
    return texte;
}

QStringList nomsImportes(const QString& texte, FormeDuNom forme) {
    QStringList lignes;
    for (const QString& l : decouperLignes(texte))
        if (!l.trimmed().isEmpty())
            lignes << l;
    if (lignes.isEmpty())
        return {};
    // A register's export: a header with a first-name and a last-name column.
    for (const QChar separateur : {u';', u','}) {
        const QStringList entete = champsCsv(lignes.first(), separateur);
        qsizetype prenom = -1, nom = -1;
        for (qsizetype i = 0; i < entete.size(); ++i) {
            if (prenom < 0 && colonnePrenom(entete[i]))
                prenom = i;
            else if (nom < 0 && colonneNom(entete[i]))
                nom = i;
        }
        if (prenom < 0 || nom < 0)
            continue;
        QStringList noms;
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList champs = champsCsv(lignes[i], separateur);
            const QString p = normaliser(champs.value(prenom));
            const QString n = normaliser(champs.value(nom));
            if (p.isEmpty())
                continue;
            switch (forme) {
            case FormeDuNom::Prenom:
                noms << p;
                break;
            case FormeDuNom::PrenomNom:
                noms << (n.isEmpty() ? p : p + u' ' + n);
                break;
            case FormeDuNom::PrenomInitiale:
                noms << (n.isEmpty() ? p : p + u' ' + n.left(1).toUpper() + u'.');
                break;
            }
        }
        return noms;
    }
    QStringList noms;
    for (const QString& l : lignes)
        noms << normaliser(l);
    return noms;
}

QVector<LigneImport> preparerImport(const QStringList& noms, const QStringList& inscrits) {
    QVector<LigneImport> lignes;
    QStringList deja = inscrits;
    for (const QString& nom : noms) {
        LigneImport ligne;
        ligne.nom = nom;
        if (deja.contains(nom)) {
            ligne.issue = LigneImport::DejaInscrit;
            ligne.raison = inscrits.contains(nom) ? QStringLiteral("déjà inscrit")
                                                  : QStringLiteral("deux fois dans la liste");
        } else if (const auto refus = refusInscription(nom, false)) {
            ligne.issue = LigneImport::Refuse;
            ligne.raison = !refus->message.isEmpty()
                               ? refus->message
                               : QStringLiteral("nom refusé : vide, « / », « \\ », « . » ou "
                                                "« .. »");
        } else {
            deja << nom;
        }
        lignes << ligne;
    }
    // Twins: a first name that more than one pupil will have in the class.
    QHash<QString, int> prenoms;
    for (const QString& nom : inscrits)
        ++prenoms[premierPrenom(nom)];
    for (const LigneImport& l : lignes)
        if (l.issue == LigneImport::Inscrit)
            ++prenoms[premierPrenom(l.nom)];
    for (LigneImport& l : lignes)
        l.jumeau = l.issue == LigneImport::Inscrit && prenoms.value(premierPrenom(l.nom)) > 1;
    return lignes;
}

QStringList jumeaux(const QVector<LigneImport>& lignes) {
    QStringList vus;
    QStringList dits;
    for (const LigneImport& l : lignes) {
        const QString p = premierPrenom(l.nom);
        if (l.jumeau && !vus.contains(p)) {
            vus << p;
            int combien = 0;
            for (const LigneImport& autre : lignes)
                combien += autre.jumeau && premierPrenom(autre.nom) == p;
            dits << QStringLiteral("%1 (%2 élèves de la liste, avec ceux de la classe)")
                        .arg(p)
                        .arg(combien);
        }
    }
    return dits;
}

void inscrireNouvelEleve(const QString& dossierEleves, const QString& dossierParam,
                         const QString& nom, const QString& premierNiveau) {
    // A pupil registered meanwhile (another computer, another window) keeps every file.
    try {
        creerFichierNeuf(cheminEleve(dossierEleves, nom),
                         assemblerLignes(lignesNouvelEleve(premierNiveau)));
    } catch (const ErreurFichier& e) {
        if (e.code() == EEXIST)
            throw ErreurDejaInscrit(
                QStringLiteral("« %1 » est déjà inscrit : ses fichiers sont gardés tels quels.")
                    .arg(extrait(nom)));
        throw;
    }
    QDir().mkpath(dossierParam);
    ecrireParametres(cheminParametres(dossierParam, nom), parametresParDefaut(),
                     dossierDesTemporaires(dossierEleves));
}
