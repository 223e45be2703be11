#pragma once

#include "Erreurs.h"

#include <cerrno>

// Registering a whole class from a list: names pasted one a line, a text file, or the CSV export
// of the school's pupil register (semicolons or commas, UTF-8 or Windows-1252, a header naming
// the last-name and first-name columns).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A file's text: the encoding its byte-order mark names (UTF-8, UTF-16, UTF-32), else UTF-8
// when its bytes are, else Windows-1252, the encoding of registers exported on Windows. Throws
// ErreurFichier for a file that is no text (a picture, a spreadsheet's own format).
QString decoderTexteImporte(const QByteArray& octets);

// How a pupil of a register is named in the class.
enum class FormeDuNom {
    Prenom,         // "Léa"
    PrenomNom,      // "Léa Martin"
    PrenomInitiale, // "Léa M."
};

// The names of a text: a register's CSV when its first line names a first-name and a last-name
// column (in any order), else one name a line. Spaces at the ends are dropped and runs of spaces
// become one; empty lines give nothing.
QStringList nomsImportes(const QString& texte, FormeDuNom forme);

// What registering a name would do.
struct LigneImport {
    enum Issue { Inscrit, DejaInscrit, Refuse };
    QString nom;
    Issue issue = Inscrit;
    QString raison;      // for a refusal, in words
    bool jumeau = false; // another pupil (of the list or the class) has the same first name
};

// The preview: each name with what would happen, by the same rule as "Inscrire". inscrits: the
// pupils of the class.
QVector<LigneImport> preparerImport(const QStringList& noms, const QStringList& inscrits);
// "Léa (2 élèves)" for each first name given to more than one pupil; empty when none.
QStringList jumeaux(const QVector<LigneImport>& lignes);

// Registers a pupil: the pupil's file with the first level, then the parameter file with the
// defaults. "Inscrire" and the registration of a whole class both come here. A file of that
// name that appeared since the name was checked is never replaced: ErreurDejaInscrit. Throws
// ErreurFichier for any other failure.
class ErreurDejaInscrit : public ErreurFichier {
public:
    explicit ErreurDejaInscrit(const QString& texte) : ErreurFichier(texte, EEXIST) {}
};
void inscrireNouvelEleve(const QString& dossierEleves, const QString& dossierParam,
                         const QString& nom, const QString& premierNiveau);
