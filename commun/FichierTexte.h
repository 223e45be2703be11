#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The program's text files: UTF-8 without a byte-order mark, CR LF after every line written.
// When reading, a line ends at CR LF, at LF or at a lone CR; a break after the last line gives
// no empty line, and a last line without a break is kept.
QStringList decouperLignes(const QString& texte);
QByteArray assemblerLignes(const QStringList& lignes);

// The lines of a file's bytes, kept as bytes: nothing is decoded, so whatever a line holds (text
// from an old editor that is not UTF-8 included) can be written back exactly as it was read.
class LignesBrutes {
public:
    LignesBrutes() = default;
    explicit LignesBrutes(QByteArray octets);

    qsizetype taille() const { return etendues_.size(); }
    bool estVide() const { return etendues_.isEmpty(); }
    QByteArrayView ligne(qsizetype i) const;
    QString texte(qsizetype i) const { return QString::fromUtf8(ligne(i)); }
    // The lines from the given one on, sharing the same bytes.
    LignesBrutes aPartirDe(qsizetype premiere) const;
    QStringList textes() const;

private:
    struct Etendue {
        qsizetype debut;
        qsizetype taille;
    };
    QByteArray octets_;
    QList<Etendue> etendues_;
};

// What a load saw of a file, to tell at the save whether someone changed it in between (a
// teacher's editor, another computer that took the pupil over): its size, the time of its last
// change, and a digest of its bytes. The bytes count because a network share may answer a look
// at a file with the size and time it kept from a moment ago, while it reads the file afresh.
struct EmpreinteFichier {
    bool existe = false;
    qint64 taille = 0;
    QDateTime modification;
    QByteArray condense;
    bool operator==(const EmpreinteFichier&) const = default;
};
EmpreinteFichier empreinteDe(const QString& chemin);

// The pupils' folder, relative to the working directory (CheminsEleve.h names every other path
// of the class from it).
inline const QString dossierElevesDeLaClasse = QStringLiteral("Eleves/KORALI/");

// Whether the path's last name is a link itself: a symbolic link, or on Windows a junction or
// any other reparse point.
bool estLien(const QString& chemin);

// The first link (estLien) met along the path, the path itself included; none when there is
// none. Every folder the path names is looked at, so a linked folder is found too, but for the
// class folder the program works in (its working directory) and the folders above it: that
// path is the administrator's choice (a class on a share, a bigger disk), and is followed.
// Inside it ("Eleves", "Eleves/KORALI" and below), every account of the class can write, so
// a link there may be anybody's: never followed.
std::optional<QString> lienSurLeChemin(const QString& chemin);

// The same steps as QDir::mkpath, QFile::remove and QFile::rename, but never through a link on
// the way (lienSurLeChemin): where a link lies, nothing is made, removed or moved, and false is
// returned. A link that is itself the file removed or replaced is taken away, never what it
// leads to.
bool creerDossiers(const QString& dossier);
bool retirerFichier(const QString& chemin);
bool renommerFichier(const QString& source, const QString& cible);

// Whether a regular file lies at this path, with no symbolic link on the way: not a directory,
// nor a FIFO, a device or a socket.
bool estFichierOrdinaire(const QString& chemin);

// Whether a failure is one a network share gets over in a moment (EIO, EAGAIN, a timeout, a
// lost connection): file operations are tried again for about a second and a half before they
// report it.
bool estPassagere(int code);

// Makes the folder (and those above it) and checks it can be listed, trying again for a short,
// bounded time; empty when it is ready, else a French message naming the whole folder.
QString preparerDossier(const QString& dossier);

// The reason of a failed file operation (an errno value), in French, with what to do.
QString raisonDeLEchec(int code);

// Reads the whole file; throws ErreurFichier when it cannot be opened or read, or when a
// symbolic link lies on the way.
QByteArray lireFichier(const QString& chemin);
// The bytes of the file from the offset given to its end; none when the file is shorter than
// that. The same links refused and failures thrown as lireFichier.
std::optional<QByteArray> lireFichierDepuis(const QString& chemin, qint64 depuis);
QStringList lireLignes(const QString& chemin);

// Replaces the file as a whole: the new content is written beside it and put in its place, so
// a failed write leaves the old file intact. Never writes through a symbolic link, the folders
// on the way included. Throws ErreurFichier on any failure.
void ecrireLignes(const QString& chemin, const QStringList& lignes);
void ecrireFichier(const QString& chemin, const QByteArray& octets);
// The same, the new content written in a folder of temporary files and renamed into place: no
// file ever appears beside the one saved, so a folder where every file counts (the pupils')
// holds only whole files, even after a crash in the middle of a save. Where that folder cannot
// be used, or lies on another file system, the folder beside the file (dossierTemporaireVoisin)
// serves; where neither can, the error names the folder that blocks.
void ecrireFichier(const QString& chemin, const QByteArray& octets,
                   const QString& dossierTemporaire);

// The folder of the program's beside a file, where a save prepares the new content when the
// program's folder of temporary files cannot be used or lies on another file system: a folder,
// never taken for a pupil. ".temporaires/" in the file's folder.
QString dossierTemporaireVoisin(const QString& chemin);
// The same for the files of a folder: "<folder>/.temporaires/".
QString dossierTemporaireDans(const QString& dossier);
inline const QString nomDuDossierTemporaireVoisin = QStringLiteral(".temporaires");

// Removes from the folder the regular files whose name is a leftover's and that were last
// changed before the given moment: what saves cut short left there. Links and folders are left
// alone.
int retirerLesRestes(const QString& dossier, bool (*estUnReste)(QStringView nom),
                     const QDateTime& avant);

// Creates a file that does not exist yet, with this content; never replaces one. Throws
// ErreurFichier, with the code EEXIST when a file (or anything) already has that name.
void creerFichierNeuf(const QString& chemin, const QByteArray& octets);
