#include "Parole.h"

#include <QLocale>
#include <QTextToSpeech>

namespace {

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
        tts_ = new QTextToSpeech(moteurs.contains(QStringLiteral("speechd"))
                                     ? QStringLiteral("speechd")
                                     : moteurs.first(),
                                 this);
        if (tts_->state() == QTextToSpeech::Error) {
            emit connu(false, QStringLiteral("le service de synthèse vocale ne répond pas"));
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
        connect(tts_, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State s) { emit parle(s == QTextToSpeech::Speaking); });
        emit connu(true, QString());
    }
    void dire(const QString& phrase) {
        if (!tts_)
            return;
        tts_->stop();
        tts_->say(phrase);
    }
    void taire() {
        if (tts_)
            tts_->stop();
    }

signals:
    void connu(bool disponible, const QString& raison);
    void parle(bool oui);

private:
    QTextToSpeech* tts_ = nullptr;
};

} // namespace

ParoleQt::ParoleQt(QObject* parent) : Parole(parent), fil_(new QThread), delai_(new QTimer(this)) {
    auto* moteur = new Moteur;
    moteur_ = moteur;
    moteur->moveToThread(fil_);
    connect(fil_, &QThread::finished, moteur, &QObject::deleteLater);
    connect(moteur, &Moteur::connu, this, &ParoleQt::connu);
    connect(moteur, &Moteur::parle, this, &Parole::parle);
    fil_->setObjectName(QStringLiteral("voix"));
    fil_->start();
    // Finding the engine takes a moment (the service may have to start): never in the window's
    // thread. A service that does not answer at all counts as no voice, said once; should it
    // answer later, the voice is used from then on.
    QMetaObject::invokeMethod(moteur, &Moteur::demarrer, Qt::QueuedConnection);
    delai_->setSingleShot(true);
    delai_->setInterval(delaiDuService);
    connect(delai_, &QTimer::timeout, this, [this] {
        if (etat_ == Etat::Recherche)
            connu(false, QStringLiteral("le service de synthèse vocale ne répond pas"));
    });
    delai_->start();
}

ParoleQt::~ParoleQt() {
    taire();
    fil_->quit();
    // A thread still caught in a service that never answered is left to the end of the
    // program rather than making the window wait for it.
    if (fil_->wait(2000))
        delete fil_;
}

void ParoleQt::connu(bool disponible, const QString& raison) {
    etat_ = disponible ? Etat::Disponible : Etat::Indisponible;
    raison_ = raison;
    emit etatConnu();
}

void ParoleQt::dire(const QString& phrase) {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur, phrase] { moteur->dire(phrase); }, Qt::QueuedConnection);
}

void ParoleQt::taire() {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur] { moteur->taire(); }, Qt::QueuedConnection);
}

#include "Parole.moc"
