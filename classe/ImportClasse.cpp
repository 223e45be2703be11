#include "ImportClasse.h"

#include "CheminsEleve.h"
#include "EnFrancais.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"
#include "Systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>

namespace {

// Spellings that differ only by spacing become one name. No line break survives inside a field
// either, which identite needs.
QString normaliser(const QString& texte) {
    return texte.simplified();
}

// The fields of a CSV line, quotes handled.
QStringList champsCsv(const QString& ligne, QChar separateur) {
    QStringList champs;
    QString courant;
    // Inside quotes the separator is plain text and a doubled quote stands for one. A quote left
    // open runs to the end of this line only, since the lines are cut beforehand.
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

// Form used to compare headers: NFD splits « é » into e and a combining accent, which is dropped,
// so « PRÉNOM » becomes « prenom ».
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

// « nom » must match whole or be followed by « d » as a next word's start, as in « Nom d'usage »;
// a bare prefix test would also catch « Nombre d'absences ».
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
    // One foreign character in 100 passes (100 <= 100), two in 199 do not (200 > 199), and a text
    // under 100 characters tolerates none. An empty text passes.
    return etrangers * 100 <= texte.size();
}

// Windows-1252 read by its table, the same on every system (Qt knows the named encodings only
// with ICU, which the Windows build has not): Latin-1, but for 0x80-0x9F (€, œ, Œ, curly
// quotes...); the five bytes it leaves undefined keep their Latin-1 value, as ICU does.
QString depuisWindows1252(const QByteArray& octets) {
    static constexpr char16_t de80a9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString texte = QString::fromLatin1(octets);
    for (QChar& c : texte)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(de80a9F[c.unicode() - 0x80]);
    return texte;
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
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texte = utf8(octets);
        if (utf8.hasError())
            texte = depuisWindows1252(octets);
    }
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    if (!ressembleAUnTexte(texte))
        throw ErreurFichier(QStringLiteral(
            "Ce fichier n'est pas un fichier de texte : ouvrez une liste de noms (un par ligne) "
            "ou l'export de la base élèves enregistré en CSV."));
    return texte;
}

// Reads a register when the first non-blank line names both columns, else a plain list. Under the
// header « Nom;Prénom », the row « Durand;Léa » gives prenom Léa, nom Durand and duRegistre true;
// in a plain list the whole line, separators included, goes into prenom.
QVector<EleveImporte> elevesImportes(const QString& texte) {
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
        // Split with the wrong separator, « Nom;Prénom » stays one field, which can give one
        // column at most, so the next separator is tried.
        if (prenom < 0 || nom < 0)
            continue;
        QVector<EleveImporte> eleves;
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QStringList champs = champsCsv(lignes[i], separateur);
            // value() gives an empty string for a row shorter than the header. A row with no first
            // name is left out, while one with no last name is kept.
            const QString p = normaliser(champs.value(prenom));
            if (!p.isEmpty())
                eleves.append({p, normaliser(champs.value(nom)), true});
        }
        // A header with no usable row ends here with an empty list; going on would make a pupil of
        // the header itself.
        return eleves;
    }
    QVector<EleveImporte> eleves;
    for (const QString& l : lignes)
        eleves.append({normaliser(l), QString(), false});
    return eleves;
}

QString nomDansLaClasse(const EleveImporte& e, FormeDuNom forme) {
    if (!e.duRegistre || e.nom.isEmpty())
        return e.prenom;
    switch (forme) {
    case FormeDuNom::Prenom:
        return e.prenom;
    case FormeDuNom::PrenomNom:
        return e.prenom + u' ' + e.nom;
    case FormeDuNom::PrenomInitiale:
        // Windows drops a dot at the end of a file name (« Léa M. » would be « Léa M »'s file,
        // its parameters apart): there the initial goes without it.
        return e.prenom + u' ' + e.nom.left(1).toUpper() +
               (systeme::nomsDeWindowsSeulement() ? QString() : QStringLiteral("."));
    }
    return e.prenom;
}

QStringList nomsImportes(const QString& texte, FormeDuNom forme) {
    QStringList noms;
    for (const EleveImporte& e : elevesImportes(texte))
        noms << nomDansLaClasse(e, forme);
    return noms;
}

namespace {

// Two lines of the list are one pupil when they say the same (a list pasted twice).
QString identite(const EleveImporte& e) {
    // The line break keeps the two parts apart: « Jean Paul » + « Martin » must differ from « Jean
    // » + « Paul Martin ».
    return e.prenom + u'\n' + e.nom;
}

} // namespace

// Counts distinct identities under each name, not lines. Léa Durand twice and Léa Martin once give
// « Léa » for 2 pupils with Prenom, and nothing with PrenomInitiale, where « Léa D. » and « Léa M.
// » have one identity each.
QVector<Homonymes> homonymes(const QVector<EleveImporte>& eleves, FormeDuNom forme) {
    QHash<QString, QSet<QString>> pupilles;
    QStringList ordre;
    for (const EleveImporte& e : eleves) {
        const QString nom = nomDansLaClasse(e, forme);
        auto& qui = pupilles[nom];
        // An empty set means the name was just met for the first time; ordre keeps the order of
        // the list, which a QHash does not.
        if (qui.isEmpty())
            ordre << nom;
        qui.insert(identite(e));
    }
    QVector<Homonymes> doubles;
    for (const QString& nom : ordre)
        if (const int n = int(pupilles.value(nom).size()); n > 1)
            doubles.append({nom, n});
    return doubles;
}

// Tries the shortest form first. Even the full name can fail: « Jean Paul » + « Martin » and «
// Jean » + « Paul Martin » both read « Jean Paul Martin », hence nullopt.
std::optional<FormeDuNom> formeQuiSepare(const QVector<EleveImporte>& eleves) {
    for (const FormeDuNom forme :
         {FormeDuNom::Prenom, FormeDuNom::PrenomInitiale, FormeDuNom::PrenomNom})
        if (homonymes(eleves, forme).isEmpty())
            return forme;
    return std::nullopt;
}

QString nomDeLaForme(FormeDuNom forme) {
    switch (forme) {
    case FormeDuNom::Prenom:
        return QStringLiteral("Prénom");
    case FormeDuNom::PrenomNom:
        return QStringLiteral("Prénom Nom");
    case FormeDuNom::PrenomInitiale:
        return systeme::nomsDeWindowsSeulement() ? QStringLiteral("Prénom N")
                                                 : QStringLiteral("Prénom N.");
    }
    return {};
}

QString avisHomonymes(const QVector<EleveImporte>& eleves, FormeDuNom forme) {
    const QVector<Homonymes> doubles = homonymes(eleves, forme);
    if (doubles.isEmpty())
        return {};
    QStringList dits;
    for (const Homonymes& h : doubles)
        dits << QStringLiteral("%1 pour « %2 »")
                    .arg(compte(h.eleves, QStringLiteral("élève"), QStringLiteral("élèves")),
                         h.nom);
    QString avis =
        QStringLiteral("Attention : avec la forme « %1 », des élèves différents de la liste "
                       "auraient le même nom (%2) ; un seul de chaque nom serait inscrit.")
            .arg(nomDeLaForme(forme), dits.join(QStringLiteral(", ")));
    const auto separe = formeQuiSepare(eleves);
    if (separe)
        avis +=
            QStringLiteral(" Choisissez « %1 » pour les distinguer.").arg(nomDeLaForme(*separe));
    else
        avis += QStringLiteral(" Même « Prénom Nom » ne les distingue pas : ajoutez une lettre "
                               "ou un chiffre au nom de l'un d'eux dans la liste.");
    return avis;
}

QVector<LigneImport> preparerImport(const QVector<EleveImporte>& eleves, FormeDuNom forme,
                                    const QStringList& inscrits) {
    QVector<LigneImport> lignes;
    lignes.reserve(eleves.size());
    // Sets, not lists: a class of thousands is checked name by name in one pass.
    const QSet<QString> dansLaClasse(inscrits.cbegin(), inscrits.cend());
    QHash<QString, QString> pris;          // name -> the pupil of the list who takes it
    QHash<QString, QString> ressemblances; // look-alike key -> the name of the class
    for (const QString& nom : inscrits)
        ressemblances.insert(cleDeRessemblance(nom), nom);
    QHash<QString, QString> ressemblancesDeLaListe; // the same for the names of lines above
    for (const EleveImporte& e : eleves) {
        LigneImport ligne;
        ligne.nom = nomDansLaClasse(e, forme);
        const QString& nom = ligne.nom;
        if (dansLaClasse.contains(nom)) {
            ligne.issue = LigneImport::DejaInscrit;
            ligne.raison = QStringLiteral("déjà dans la classe");
        } else if (pris.contains(nom)) {
            ligne.issue = LigneImport::DejaInscrit;
            ligne.raison =
                pris.value(nom) == identite(e)
                    ? QStringLiteral("deux fois dans la liste")
                    : QStringLiteral("pas d'inscription : même nom qu'un autre élève de la "
                                     "liste");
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
            const QString cle = cleDeRessemblance(nom);
            pris.insert(nom, identite(e));
            if (const auto classe = ressemblances.constFind(cle); classe != ressemblances.cend()) {
                ligne.issue = LigneImport::Ressemble;
                ligne.ressembleA = *classe;
                ligne.raison = QStringLiteral("ressemble à « %1 », déjà dans la classe : pas "
                                              "d'inscription sans votre accord")
                                   .arg(*classe);
            } else if (const auto liste = ressemblancesDeLaListe.constFind(cle);
                       liste != ressemblancesDeLaListe.cend()) {
                ligne.issue = LigneImport::Ressemble;
                ligne.ressembleA = *liste;
                ligne.raison = QStringLiteral("ressemble à « %1 », plus haut dans la liste : pas "
                                              "d'inscription sans votre accord")
                                   .arg(*liste);
            } else {
                ressemblancesDeLaListe.insert(cle, nom);
                // Registered, and said: a Windows computer of the class could not take it.
                if (!systeme::nomsDeWindowsSeulement())
                    if (const auto raison = raisonHorsWindows(nom))
                        ligne.raison = QStringLiteral("ce nom ne pourra pas aller sur un "
                                                      "ordinateur Windows : %1")
                                           .arg(*raison);
            }
        }
        lignes << ligne;
    }
    return lignes;
}

// The pupil's file comes first because its existence is what makes the name taken: a second
// registration stops there, before the parameters are touched. The list returned holds notices
// about files already found under this name, and is empty when there are none.
QStringList inscrireNouvelEleve(const QString& dossierEleves, const QString& dossierParam,
                                const QString& nom, const QString& premierNiveau) {
    // A pupil registered meanwhile (another computer, another window) keeps every file.
    try {
        creerFichierNeuf(cheminEleve(dossierEleves, nom),
                         assemblerLignes(lignesNouvelEleve(premierNiveau)));
    } catch (const ErreurFichier& e) {
        if (e.code() == EEXIST)
            throw ErreurDejaInscrit(
                QStringLiteral("« %1 » est déjà dans la classe : ses fichiers sont gardés tels "
                               "quels.")
                    .arg(extrait(nom)));
        throw;
    }
    QStringList dit;
    creerDossiers(dossierParam);
    try {
        creerFichierNeuf(cheminParametres(dossierParam, nom),
                         contenuParametres(parametresParDefaut()));
    } catch (const ErreurFichier& e) {
        // Parameters already there are no failure: they are kept and a notice is added. Another
        // error takes back the pupil's file and is passed on.
        if (e.code() != EEXIST) {
            // No pupil half registered: the file just made (ours alone) goes, and the reason
            // is said.
            retirerFichier(cheminEleve(dossierEleves, nom));
            throw;
        }
        dit << QStringLiteral("« %1 » avait déjà des paramètres individuels (Param) : ils sont "
                              "gardés tels quels ; vérifiez-les dans « Paramètres individuels ».")
                   .arg(extrait(nom));
    }
    const PlacesDesFichiers places = placesDansLaClasse(dossierEleves, nom);
    // exists() follows links and is false when the target is gone; isSymLink() lets a broken link
    // under this name be reported too.
    if (QFileInfo::exists(places.journal) || QFileInfo(places.journal).isSymLink())
        dit << QStringLiteral("Un journal des rangées au nom de « %1 » existait déjà : le suivi "
                              "de la classe le compte pour ce nouvel élève. S'il était à un autre "
                              "élève, déplacez-le (%2).")
                   .arg(extrait(nom), QDir::toNativeSeparators(places.journal));
    // These files are only looked for and reported, neither created nor changed.
    for (const auto& [choix, chemin] :
         {std::pair{QStringLiteral("Lire à voix haute"), places.voix},
          std::pair{QStringLiteral("Entraînement ciblé"), places.entrainement}})
        if (QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink())
            dit << QStringLiteral("Un choix « %1 » au nom de « %2 » existait déjà : il "
                                  "s'applique à ce nouvel élève. Changez-le dans le suivi s'il ne "
                                  "convient pas (%3).")
                       .arg(choix, extrait(nom), QDir::toNativeSeparators(chemin));
    return dit;
}
