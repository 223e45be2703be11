// Windows' own speech, as the program asks for it: found or not, the answer comes; a voice
// found speaks and ends its sentence, and without one (Wine's engine only pretends) the reason
// is one a teacher can read.
#include "Parole.h"

#include <QSignalSpy>
#include <QTest>

class TestVoixWindows : public QObject {
    Q_OBJECT

private slots:
    void reponseDuMoteur();
};

void TestVoixWindows::reponseDuMoteur() {
    ParoleWindows voix;
    QSignalSpy connue(&voix, &Parole::etatConnu);
    QTRY_VERIFY_WITH_TIMEOUT(voix.etat() != Parole::Etat::Recherche, 20000);
    QCOMPARE(connue.count(), 1);
    if (voix.etat() == Parole::Etat::Disponible) {
        QVERIFY(voix.raison().isEmpty());
        QSignalSpy parle(&voix, &Parole::parle);
        voix.dire(QStringLiteral("Bonjour"));
        QTRY_VERIFY_WITH_TIMEOUT(parle.count() >= 2, 20000); // started, then ended
        return;
    }
    const QStringList raisons{QStringLiteral("aucun service de synthèse vocale"),
                              QStringLiteral("aucune voix française"),
                              QStringLiteral("aucune sortie de son sur cet ordinateur")};
    QVERIFY2(raisons.contains(voix.raison()), qPrintable(voix.raison()));
    voix.dire(QStringLiteral("Bonjour")); // says nothing, blocks nothing
    voix.taire();
}

QTEST_MAIN(TestVoixWindows)
#include "tst_voix_windows.moc"
