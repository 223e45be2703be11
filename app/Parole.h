#pragma once

// The voice that reads the game aloud. Speaking never blocks the game: the engine lives in a
// thread of its own, each sentence interrupts the one before, and a computer without a voice
// only says why, once, where the choice is shown.

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

class Parole : public QObject {
    Q_OBJECT

public:
    enum class Etat { Recherche, Disponible, Indisponible };
    virtual Etat etat() const = 0;
    // Why no voice can speak, in French, for the choice's caption; empty when one can.
    virtual QString raison() const = 0;
    // Says the sentence, at once; what was being said stops.
    virtual void dire(const QString& phrase) = 0;
    // Says the sentence once the one being said has ended (at once when none is): the praise is
    // heard whole before the next row. A sentence said with dire() first replaces it.
    virtual void direEnsuite(const QString& phrase) = 0;
    virtual void taire() = 0;

signals:
    void etatConnu();     // the engine was found, or not
    void parle(bool oui); // speech started, or ended (for the measures and the tests)

protected:
    using QObject::QObject;
};

#ifndef Q_OS_WIN
// Qt's text-to-speech with the computer's speech service (speech-dispatcher) and its French
// voice.
class ParoleQt : public Parole {
    Q_OBJECT

public:
    // How long the service may take to answer at all, and its first, silent sentence to end
    // where sound can come out (ms).
    struct Delais {
        int service = 15000;
        int son = 4000;
    };
    static const QString raisonSansSon;
    static const QString raisonSansReponse;
    explicit ParoleQt(QObject* parent = nullptr) : ParoleQt(Delais{}, parent) {}
    explicit ParoleQt(Delais delais, QObject* parent = nullptr);
    ~ParoleQt() override;
    Etat etat() const override { return etat_; }
    QString raison() const override { return raison_; }
    void dire(const QString& phrase) override;
    void direEnsuite(const QString& phrase) override;
    void taire() override;

private:
    void connu(bool disponible, const QString& raison);
    void connuDuMoteur(bool disponible, const QString& raison);
    // The speech service this program started, when it is still the one running (0: none).
    qint64 serviceDeCeProgramme() const;
    void arreterLeServiceBloque();
    void arreterLeServiceLance();
    QThread* fil_; // left to the end of the program when the service never answers
    QTimer* delai_;
    QTimer* delaiDuSon_;
    bool serviceLance_ = false; // no service answered before this program asked for one
    qint64 pidDuService_ = 0;   // that service's process, once known
    bool essaiEnCours_ = false; // the silent sentence is out and has not ended
    QObject* moteur_ = nullptr; // lives in fil_
    Etat etat_ = Etat::Recherche;
    QString raison_;
};
using ParoleDuSysteme = ParoleQt;
#else
// Windows' own speech (SAPI) and a French voice of the computer's, in a thread of its own.
class ParoleWindows : public Parole {
    Q_OBJECT

public:
    explicit ParoleWindows(QObject* parent = nullptr);
    ~ParoleWindows() override;
    Etat etat() const override { return etat_; }
    QString raison() const override { return raison_; }
    void dire(const QString& phrase) override;
    void direEnsuite(const QString& phrase) override;
    void taire() override;

private:
    void connu(bool disponible, const QString& raison);
    QThread* fil_;
    QObject* moteur_ = nullptr; // lives in fil_
    Etat etat_ = Etat::Recherche;
    QString raison_;
};
using ParoleDuSysteme = ParoleWindows;
#endif
