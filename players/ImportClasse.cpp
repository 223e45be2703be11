/*
 * Turns a file of names into pupils of a class. The bytes go through decoderTexteImporte, the text
 * through nomsImportes, and preparerImport then judges each name against the class and the rest of
 * the list without writing anything. Files are created by inscrireNouvelEleve, one pupil per call,
 * and it checks again for an existing pupil because the class may have changed since the list was
 * judged.
 */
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
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>

namespace {

// Trims the ends and reduces inner runs of spaces to one, so that names differing in spacing alone
// compare as equal.
QString normaliser(const QString& texte) {
    return texte.simplified();
}

// The fields of a CSV line, quotes handled.
QStringList champsCsv(const QString& ligne, QChar separateur) {
    // For example, "Petit;""Jo""";Marie split at the semicolon gives Petit;"Jo" and Marie. A quote
    // left open takes in the rest of the line, separators included.
    QStringList champs;
    QString courant;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (entreGuillemets) {
            // Inside quotes, a doubled quote stands for one; the second is skipped so that it does
            // not close the field.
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
    // The last field has no separator after it, so it is added here; an empty line gives one empty
    // field.
    champs << courant;
    return champs;
}

// The decomposed form splits an accented letter into the letter and its mark, and the mark is
// dropped: "Prénom" becomes "prenom".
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

// The accepted headings are spelled out because the bare prefix "nom" would also take a column
// such as "Nombre d'absences".
bool colonneNom(const QString& entete) {
    const QString e = sansAccents(entete);
    return e == QStringLiteral("nom") || e.startsWith(QStringLiteral("nom d")) ||
           e == QStringLiteral("nom de famille") || e == QStringLiteral("nom eleve") ||
           e == QStringLiteral("nom de l'eleve");
}

// "=", "+", "@": what a spreadsheet takes for a formula, never the start of a name.
bool ressembleAUneFormule(const QString& nom) {
    return nom.startsWith(u'=') || nom.startsWith(u'+') || nom.startsWith(u'@');
}

// The text before the first space: "Marie" for "Marie D.", while a hyphenated "Jean-Pierre" stays
// whole.
QString premierPrenom(const QString& nom) {
    return nom.section(u' ', 0, 0);
}

} // namespace

namespace {

// A character no list of names holds: a control character (but the line breaks and tabs of a
// text file), a format character that turns text around, a lone surrogate.
bool caractereEtranger(QChar c) {
    if (c == u'\n' || c == u'\r' || c == u'\t')
        return false;
    const auto categorie = c.category();
    return categorie == QChar::Other_Control || categorie == QChar::Other_Surrogate;
}

// A text file, as a person makes one: no NUL, and control characters a rare accident at most.
bool ressembleAUnTexte(const QString& texte) {
    qsizetype etrangers = 0;
    for (QChar c : texte) {
        if (c.isNull())
            return false;
        etrangers += caractereEtranger(c);
    }
    // One in a hundred at most: 250 characters may hold 2 strange ones (200 <= 250) but not 3 (300
    // > 250). Under 100 characters a single one is refused, and an empty text passes.
    return etrangers * 100 <= texte.size();
}

} // namespace

QString decoderTexteImporte(const QByteArray& octets) {
    QString texte;
    // A byte-order mark says the encoding (UTF-8, UTF-16, UTF-32); without one, UTF-8 when the
    // bytes are, else Windows-1252, the encoding of registers exported on Windows.
    if (const auto marque = QStringConverter::encodingForData(octets)) {
        QStringDecoder decodeur(*marque, QStringDecoder::Flag::Stateless);
        texte = decodeur(octets);
    } else {
        // Stateless makes a sequence cut short at the end count as an error, instead of being held
        // back for a further call; hasError below needs this to notice it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texte = utf8(octets);
        if (utf8.hasError()) {
            QStringDecoder windows("windows-1252");
            // Qt may lack a decoder for this name, depending on how it was built; Latin-1 then
            // stands in, with the same codes for the accented letters from À to ÿ.
            texte = windows.isValid() ? windows(octets) : QString::fromLatin1(octets);
        }
    }
    // A mark left at the start would stick, unseen, to the first name or heading and spoil its
    // comparison.
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    if (!ressembleAUnTexte(texte))
        throw ErreurFichier(QStringLiteral(
            "Ce fichier n'est pas un fichier de texte : ouvrez une liste de noms (un par ligne) "
            "ou l'export de la base élèves enregistré en CSV."));
    return texte;
}

// Tries the first line as a header, with semicolons and then commas; without both columns, every
// line that is not blank is taken whole as a name. The form applies to exports alone. Duplicates
// are kept, since preparerImport reports them.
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
            // The first column that fits each heading is used; later ones of the same kind are
            // passed over.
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
            // value gives an empty string for a row shorter than the header, where an index would
            // be out of range.
            const QString p = normaliser(champs.value(prenom));
            const QString n = normaliser(champs.value(nom));
            // A row without a first name is dropped, even when it has a last name.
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
                // "Marie" and "dupont" give "Marie D."; without a last name, the first name stands
                // alone.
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

// Gives one line per name, in the order of the list. The comparison is exact, capitals and accents
// included, so names should come in already normalised.
QVector<LigneImport> preparerImport(const QStringList& noms, const QStringList& inscrits) {
    QVector<LigneImport> lignes;
    lignes.reserve(noms.size());
    // Sets, not lists: a class of thousands is checked name by name in one pass.
    const QSet<QString> dansLaClasse(inscrits.cbegin(), inscrits.cend());
    QSet<QString> deja = dansLaClasse;
    for (const QString& nom : noms) {
        LigneImport ligne;
        ligne.nom = nom;
        // This comes before the refusals, so a name already in the class is reported as such
        // whatever its form. dansLaClasse stays unchanged to tell a registered name from one
        // repeated in the list.
        if (deja.contains(nom)) {
            ligne.issue = LigneImport::DejaInscrit;
            ligne.raison = dansLaClasse.contains(nom) ? QStringLiteral("déjà inscrit")
                                                      : QStringLiteral("deux fois dans la liste");
        } else if (ressembleAUneFormule(nom)) {
            ligne.issue = LigneImport::Refuse;
            ligne.raison = QStringLiteral("commence par « %1 », comme une formule de tableur : "
                                          "ce n'est pas un nom")
                               .arg(nom.left(1));
        } else if (const auto refus = refusInscription(nom, false)) {
            ligne.issue = LigneImport::Refuse;
            ligne.raison = !refus->message.isEmpty()
                               ? refus->message
                               : QStringLiteral("nom refusé : vide, « / », « \\ », « . » ou "
                                                "« .. »");
        } else {
            // An accepted name alone is remembered: a refused name that comes twice gets its
            // refusal both times.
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
    // A separate pass, because a later name can make a twin of an earlier one. With "Marie D." in
    // the class and "Marie L." in the list, "Marie" counts 2 and the line is marked.
    for (LigneImport& l : lignes)
        l.jumeau = l.issue == LigneImport::Inscrit && prenoms.value(premierPrenom(l.nom)) > 1;
    return lignes;
}

QStringList jumeaux(const QVector<LigneImport>& lignes) {
    // Counted in one pass, said in the order the first names come.
    QHash<QString, int> combien;
    QStringList ordre;
    for (const LigneImport& l : lignes) {
        if (!l.jumeau)
            continue;
        const QString p = premierPrenom(l.nom);
        // The count is read before it is raised, so each first name enters ordre once, at its
        // first marked line.
        if (combien[p]++ == 0)
            ordre << p;
    }
    QStringList dits;
    for (const QString& p : ordre)
        dits << QStringLiteral("%1 (%2 élèves de la liste, avec ceux de la classe)")
                    .arg(p)
                    .arg(combien.value(p));
    return dits;
}

void inscrireNouvelEleve(const QString& dossierEleves, const QString& dossierParam,
                         const QString& nom, const QString& premierNiveau) {
    // A pupil registered meanwhile (another computer, another window) keeps every file.
    try {
        // The pupil's file is created first and acts as the claim on the name: if it exists
        // already, the exception leaves before the parameter file is touched.
        creerFichierNeuf(cheminEleve(dossierEleves, nom),
                         assemblerLignes(lignesNouvelEleve(premierNiveau)));
    } catch (const ErreurFichier& e) {
        // An existing file alone becomes ErreurDejaInscrit; any other failure, such as a full
        // disk, goes on unchanged through the rethrow below.
        if (e.code() == EEXIST)
            throw ErreurDejaInscrit(
                QStringLiteral("« %1 » est déjà inscrit : ses fichiers sont gardés tels quels.")
                    .arg(extrait(nom)));
        throw;
    }
    // mkpath also succeeds when the folder is already there, so this holds for the first pupil and
    // the following ones.
    QDir().mkpath(dossierParam);
    ecrireParametres(cheminParametres(dossierParam, nom), parametresParDefaut(),
                     dossierDesTemporaires(dossierEleves));
}
