#include "Parole.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Where speech-dispatcher listens and writes its process number, as its client library finds
// them.
QString dossierDuService() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + QStringLiteral("/.cache");
    return runtime + QStringLiteral("/speech-dispatcher/");
}

QString prisePourLeService() {
    const QString adresse = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (adresse.startsWith(QStringLiteral("unix_socket:")))
        return adresse.mid(12);
    return dossierDuService() + QStringLiteral("speechd.sock");
}

// A speech service already answers on this account (a screen reader's, another program's).
bool serviceEnMarche() {
    if (qEnvironmentVariable("SPEECHD_ADDRESS").startsWith(QStringLiteral("inet_socket")))
        return true; // someone else's, on the network
    const QByteArray chemin = QFile::encodeName(prisePourLeService());
    sockaddr_un adresse{};
    if (chemin.size() >= qsizetype(sizeof adresse.sun_path))
        return true; // never ours to stop
    adresse.sun_family = AF_UNIX;
    std::copy(chemin.begin(), chemin.end(), adresse.sun_path);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0)
        return true;
    const bool repond =
        ::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(prise);
    return repond;
}

// The speech service's process, when it is running under this account.
qint64 processusDuService() {
    QFile fichier(dossierDuService() + QStringLiteral("pid/speech-dispatcher.pid"));
    if (!fichier.open(QIODevice::ReadOnly))
        return 0;
    const qint64 pid = fichier.readAll().trimmed().toLongLong();
    QFile ligne(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (pid <= 1 || !ligne.open(QIODevice::ReadOnly) ||
        !ligne.readAll().contains("speech-dispatcher"))
        return 0;
    return pid;
}

// The engine and its French voice, set up and used in the speech thread only.
class Moteur : public QObject {
    Q_OBJECT

public:
    void demarrer() {
        const QStringList moteurs = QTextToSpeech::availableEngines();
        if (moteurs.isEmpty()) {
            emit connu(false, QStringLiteral("aucun service de synthèse vocale"));
            return;
        }
        const bool speechd = moteurs.contains(QStringLiteral("speechd"));
        const bool dejaLa = !speechd || serviceEnMarche();
        tts_ = new QTextToSpeech(speechd ? QStringLiteral("speechd") : moteurs.first(), this);
        // The service this program started is this program's to stop.
        if (!dejaLa)
            emit serviceLance(processusDuService());
        if (tts_->state() == QTextToSpeech::Error) {
            emit connu(false, ParoleQt::raisonSansReponse);
            return;
        }
        const QLocale france(QLocale::French, QLocale::France);
        QLocale choisie;
        bool francaise = false;
        for (const QLocale& l : tts_->availableLocales())
            if (l.language() == QLocale::French && (!francaise || l == france)) {
                choisie = l;
                francaise = true;
            }
        if (francaise)
            tts_->setLocale(choisie);
        if (!francaise || tts_->availableVoices().isEmpty()) {
            emit connu(false, QStringLiteral("aucune voix française"));
            return;
        }
        connect(tts_, &QTextToSpeech::stateChanged, this, &Moteur::etatChange);
        // A sentence of no sound opens the audio output: it ends at once where sound can come
        // out, and never ends where none can (the service then stops answering).
        essai_ = true;
        emit essaiDuSon();
        tts_->say(QStringLiteral("."));
    }
    void dire(const QString& phrase) {
        if (!tts_ || essai_)
            return;
        ensuite_.clear();
        tts_->stop();
        tts_->say(phrase);
    }
    void direEnsuite(const QString& phrase) {
        if (!tts_ || essai_)
            return;
        if (tts_->state() == QTextToSpeech::Speaking)
            ensuite_ = phrase;
        else
            tts_->say(phrase);
    }
    void taire() {
        ensuite_.clear();
        if (tts_ && !essai_)
            tts_->stop();
    }

signals:
    void connu(bool disponible, const QString& raison);
    void parle(bool oui);
    void essaiDuSon();
    void serviceLance(qint64 pid);

private:
    void etatChange(QTextToSpeech::State etat) {
        if (essai_) {
            if (etat == QTextToSpeech::Speaking)
                return;
            essai_ = false;
            if (etat == QTextToSpeech::Ready)
                emit connu(true, QString());
            else
                emit connu(false, ParoleQt::raisonSansSon);
            return;
        }
        emit parle(etat == QTextToSpeech::Speaking);
        if (etat == QTextToSpeech::Ready && !ensuite_.isEmpty())
            tts_->say(std::exchange(ensuite_, QString()));
    }

    QTextToSpeech* tts_ = nullptr;
    bool essai_ = false; // the silent sentence is out: nothing else is said before it ends
    QString ensuite_;    // to say once the sentence being said ends
};

} // namespace

const QString ParoleQt::raisonSansSon = QStringLiteral("aucune sortie de son sur cet ordinateur");
const QString ParoleQt::raisonSansReponse =
    QStringLiteral("le service de synthèse vocale ne répond pas");

ParoleQt::ParoleQt(Delais delais, QObject* parent)
    : Parole(parent), fil_(new QThread), delai_(new QTimer(this)), delaiDuSon_(new QTimer(this)) {
    auto* moteur = new Moteur;
    moteur_ = moteur;
    moteur->moveToThread(fil_);
    connect(fil_, &QThread::finished, moteur, &QObject::deleteLater);
    connect(moteur, &Moteur::connu, this, &ParoleQt::connuDuMoteur);
    connect(moteur, &Moteur::parle, this, &Parole::parle);
    connect(moteur, &Moteur::serviceLance, this, [this](qint64 pid) {
        serviceLance_ = true;
        pidDuService_ = pid;
    });
    connect(moteur, &Moteur::essaiDuSon, this, [this] {
        essaiEnCours_ = true;
        delaiDuSon_->start();
    });
    fil_->setObjectName(QStringLiteral("voix"));
    fil_->start();
    // Finding the engine takes a moment (the service may have to start): never in the window's
    // thread. A service that does not answer at all counts as no voice, said once; should it
    // answer later, the voice is used from then on.
    QMetaObject::invokeMethod(moteur, &Moteur::demarrer, Qt::QueuedConnection);
    delai_->setSingleShot(true);
    delai_->setInterval(delais.service);
    connect(delai_, &QTimer::timeout, this, [this] {
        // A service that took its silent sentence answers: whether sound comes out is for the
        // sentence to tell.
        if (etat_ == Etat::Recherche && !essaiEnCours_)
            connu(false, raisonSansReponse);
    });
    delai_->start();
    delaiDuSon_->setSingleShot(true);
    delaiDuSon_->setInterval(delais.son);
    connect(delaiDuSon_, &QTimer::timeout, this, [this] {
        if (!essaiEnCours_)
            return;
        essaiEnCours_ = false;
        connu(false, raisonSansSon); // the true reason, even after the service's time ran out
        arreterLeServiceBloque();
    });
}

qint64 ParoleQt::serviceDeCeProgramme() const {
    // Another program's service, or one started after ours ended, is never touched.
    const qint64 enMarche = processusDuService();
    if (!serviceLance_ || enMarche == 0)
        return 0;
    return pidDuService_ == 0 || pidDuService_ == enMarche ? enMarche : 0;
}

void ParoleQt::arreterLeServiceBloque() {
    // A service with no audio output waits for it for ever and no longer stops when asked
    // (SIGTERM is ignored): the one this program started goes, and the speech thread, waiting
    // on it, is freed.
    if (const qint64 pid = serviceDeCeProgramme())
        ::kill(pid_t(pid), SIGKILL);
    serviceLance_ = false;
}

void ParoleQt::arreterLeServiceLance() {
    // Asked to stop, then stopped: one stuck on its audio output ignores the request.
    const qint64 pid = serviceDeCeProgramme();
    serviceLance_ = false;
    if (pid == 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    for (int attente = 0; attente < 40 && processusDuService() == pid; ++attente)
        QThread::msleep(25);
    if (processusDuService() == pid)
        ::kill(pid_t(pid), SIGKILL);
}

ParoleQt::~ParoleQt() {
    // What this program started ends with it, whatever its state: the engine first lets go of
    // the service (a thread caught in a service that does not answer is freed as it goes).
    taire();
    fil_->quit();
    bool fini = fil_->wait(essaiEnCours_ || etat_ == Etat::Recherche ? 0 : 2000);
    arreterLeServiceLance();
    fini = fini || fil_->wait(2000);
    // A thread still caught in a service that never answered is left to the end of the
    // program rather than making the window wait for it.
    if (fini)
        delete fil_;
}

void ParoleQt::connu(bool disponible, const QString& raison) {
    etat_ = disponible ? Etat::Disponible : Etat::Indisponible;
    raison_ = raison;
    emit etatConnu();
}

void ParoleQt::connuDuMoteur(bool disponible, const QString& raison) {
    essaiEnCours_ = false;
    delaiDuSon_->stop();
    connu(disponible, raison);
}

void ParoleQt::dire(const QString& phrase) {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur, phrase] { moteur->dire(phrase); }, Qt::QueuedConnection);
}

void ParoleQt::direEnsuite(const QString& phrase) {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur, phrase] { moteur->direEnsuite(phrase); }, Qt::QueuedConnection);
}

void ParoleQt::taire() {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur] { moteur->taire(); }, Qt::QueuedConnection);
}

#include "Parole.moc"
