// The voice on Windows: the computer's own speech (SAPI) with a French voice it has.
#include "Parole.h"

#include <QTimer>

#include <windows.h>
// The speech interfaces' identifiers are defined here, in the one file that uses them.
#include <initguid.h>
#include <objbase.h>
#include <sapi.h>

namespace {

// French, as SAPI's voices state their language (a hexadecimal language identifier).
constexpr const wchar_t* voixFrancaises = L"Language=40C";
constexpr int attenteEntreRegardsMs = 50;
constexpr ULONG attenteDuSonMs = 4000;

// The engine and its French voice, set up and used in the speech thread only (COM is set up
// there for that thread).
class Moteur : public QObject {
    Q_OBJECT

public:
    ~Moteur() override {
        if (voix_) {
            voix_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
            voix_->Release();
        }
        if (comPret_)
            CoUninitialize();
    }
    void demarrer() {
        comPret_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        if (!comPret_ || FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                                 reinterpret_cast<void**>(&voix_)))) {
            voix_ = nullptr;
            emit connu(false, QStringLiteral("aucun service de synthèse vocale"));
            return;
        }
        ISpObjectToken* francaise = premiereVoixFrancaise();
        if (!francaise) {
            emit connu(false, QStringLiteral("aucune voix française"));
            return;
        }
        voix_->SetVoice(francaise);
        francaise->Release();
        // A sentence of no sound first: a voice that cannot reach a sound output (or an engine
        // that only pretends, as under Wine) never ends it, and counts as none.
        if (FAILED(voix_->Speak(L".", SPF_ASYNC | SPF_IS_NOT_XML, nullptr)) ||
            voix_->WaitUntilDone(attenteDuSonMs) != S_OK) {
            voix_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
            emit connu(false, QStringLiteral("aucune sortie de son sur cet ordinateur"));
            return;
        }
        regard_ = new QTimer(this);
        regard_->setInterval(attenteEntreRegardsMs);
        connect(regard_, &QTimer::timeout, this, &Moteur::regarder);
        emit connu(true, QString());
    }
    void dire(const QString& phrase) {
        ensuite_.clear();
        parler(phrase, SPF_PURGEBEFORESPEAK);
    }
    void direEnsuite(const QString& phrase) {
        if (parle_)
            ensuite_ = phrase;
        else
            parler(phrase, 0);
    }
    void taire() {
        ensuite_.clear();
        if (voix_)
            voix_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        regarder();
    }

signals:
    void connu(bool disponible, const QString& raison);
    void parle(bool oui);

private:
    ISpObjectToken* premiereVoixFrancaise() {
        ISpObjectTokenCategory* categorie = nullptr;
        if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                    IID_ISpObjectTokenCategory,
                                    reinterpret_cast<void**>(&categorie))))
            return nullptr;
        ISpObjectToken* voix = nullptr;
        IEnumSpObjectTokens* liste = nullptr;
        if (SUCCEEDED(categorie->SetId(SPCAT_VOICES, FALSE)) &&
            SUCCEEDED(categorie->EnumTokens(voixFrancaises, nullptr, &liste)) && liste) {
            if (liste->Next(1, &voix, nullptr) != S_OK)
                voix = nullptr;
            liste->Release();
        }
        categorie->Release();
        return voix;
    }
    void parler(const QString& phrase, DWORD options) {
        if (!voix_ || !regard_)
            return;
        const std::wstring texte = phrase.toStdWString();
        if (FAILED(voix_->Speak(texte.c_str(), SPF_ASYNC | SPF_IS_NOT_XML | options, nullptr)))
            return;
        if (!parle_) {
            parle_ = true;
            emit parle(true);
        }
        regard_->start();
    }
    // SAPI speaks on its own: a look now and then tells when the sentence has ended.
    void regarder() {
        if (!voix_ || !parle_ || voix_->WaitUntilDone(0) != S_OK)
            return;
        if (!ensuite_.isEmpty()) {
            parler(std::exchange(ensuite_, QString()), 0);
            return;
        }
        parle_ = false;
        if (regard_)
            regard_->stop();
        emit parle(false);
    }

    bool comPret_ = false;
    ISpVoice* voix_ = nullptr;
    QTimer* regard_ = nullptr;
    bool parle_ = false;
    QString ensuite_; // to say once the sentence being said ends
};

} // namespace

ParoleWindows::ParoleWindows(QObject* parent) : Parole(parent), fil_(new QThread) {
    auto* moteur = new Moteur;
    moteur_ = moteur;
    moteur->moveToThread(fil_);
    connect(fil_, &QThread::finished, moteur, &QObject::deleteLater);
    connect(moteur, &Moteur::connu, this, &ParoleWindows::connu);
    connect(moteur, &Moteur::parle, this, &Parole::parle);
    fil_->setObjectName(QStringLiteral("voix"));
    fil_->start();
    QMetaObject::invokeMethod(moteur, &Moteur::demarrer, Qt::QueuedConnection);
}

ParoleWindows::~ParoleWindows() {
    fil_->quit();
    if (fil_->wait(2000))
        delete fil_;
}

void ParoleWindows::connu(bool disponible, const QString& raison) {
    etat_ = disponible ? Etat::Disponible : Etat::Indisponible;
    raison_ = raison;
    emit etatConnu();
}

void ParoleWindows::dire(const QString& phrase) {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur, phrase] { moteur->dire(phrase); }, Qt::QueuedConnection);
}

void ParoleWindows::direEnsuite(const QString& phrase) {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur, phrase] { moteur->direEnsuite(phrase); }, Qt::QueuedConnection);
}

void ParoleWindows::taire() {
    if (etat_ != Etat::Disponible)
        return;
    auto* moteur = static_cast<Moteur*>(moteur_);
    QMetaObject::invokeMethod(
        moteur, [moteur] { moteur->taire(); }, Qt::QueuedConnection);
}

#include "Parole_windows.moc"
