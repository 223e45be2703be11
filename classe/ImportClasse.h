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
#include <optional>

// A file's text: the encoding its byte-order mark names (UTF-8, UTF-16, UTF-32), else UTF-8
// when its bytes are, else Windows-1252, the encoding of registers exported on Windows. Throws
// ErreurFichier for a file that is no text (a picture, a spreadsheet's own format).
QString decoderTexteImporte(const QByteArray& octets);

// How a pupil of a register is named in the class.
enum class FormeDuNom {
    Prenom,         // "Léa"
    PrenomNom,      // "Léa Martin"
    PrenomInitiale, // "Léa M." ("Léa M" on Windows, which drops a final dot)
};

// A pupil of a list: the first and last names of a register's line, or a line of a plain list
// as it stands (duRegistre false: the form of the name does not apply to it).
struct EleveImporte {
    QString prenom;
    QString nom;
    bool duRegistre = false;
};

// The pupils of a text: a register's CSV when its first line names a first-name and a last-name
// column (in any order), else one name a line. Spaces at the ends are dropped and runs of spaces
// become one; empty lines give nothing.
QVector<EleveImporte> elevesImportes(const QString& texte);
// The pupil's name in the class under a form.
QString nomDansLaClasse(const EleveImporte& eleve, FormeDuNom forme);
QStringList nomsImportes(const QString& texte, FormeDuNom forme);
QString nomDeLaForme(FormeDuNom forme); // "Prénom N."

// What registering a name would do.
struct LigneImport {
    // Ressemble: the name looks like a pupil's of the class, or of a line above, apostrophes,
    // case, accents and spaces aside: most likely the same child typed otherwise. Registered
    // only when the teacher says so.
    enum Issue { Inscrit, DejaInscrit, Refuse, Ressemble };
    QString nom;
    Issue issue = Inscrit;
    QString raison;     // for a pupil not registered, in words; for one registered, what a
                        // Windows computer of the class could not take (or nothing)
    QString ressembleA; // the name it looks like
};

// The preview: each pupil with what would happen, by the same rule as "Inscrire". inscrits: the
// pupils of the class. Of several different pupils of the list that the form gives one name,
// the first is registered; a name that looks like another is not, unless the teacher says so.
QVector<LigneImport> preparerImport(const QVector<EleveImporte>& eleves, FormeDuNom forme,
                                    const QStringList& inscrits);

// A name the form gives to several different pupils of the list.
struct Homonymes {
    QString nom;
    int eleves = 0;
    bool operator==(const Homonymes&) const = default;
};
QVector<Homonymes> homonymes(const QVector<EleveImporte>& eleves, FormeDuNom forme);
// The shortest form that gives every pupil of the list a name of their own; none when even the
// full name does not.
std::optional<FormeDuNom> formeQuiSepare(const QVector<EleveImporte>& eleves);
// The warning for the teacher when the form gives one name to different pupils, naming a form
// that separates them; empty when it does not.
QString avisHomonymes(const QVector<EleveImporte>& eleves, FormeDuNom forme);

// Registers a pupil: the pupil's file with the first level, then the parameter file with the
// defaults. "Inscrire" and the registration of a whole class both come here. A file of that
// name that appeared since the name was checked is never replaced: ErreurDejaInscrit. Throws
// ErreurFichier for any other failure.
class ErreurDejaInscrit : public ErreurFichier {
public:
    explicit ErreurDejaInscrit(const QString& texte) : ErreurFichier(texte, EEXIST) {}
};
// Registration never replaces a file: a parameter file already there (a teacher's settings, a
// file restored from a backup) is kept; it, and a journal or a choice to read aloud left under
// the name, are said in the lines returned, for the teacher to read.
QStringList inscrireNouvelEleve(const QString& dossierEleves, const QString& dossierParam,
                                const QString& nom, const QString& premierNiveau);
