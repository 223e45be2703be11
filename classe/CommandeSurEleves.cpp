#include "CommandeSurEleves.h"

#include "Erreurs.h"
#include "VerrouEleve.h"

QStringList agirSurLesElevesLibres(const QString& dossierEleves, const QStringList& noms,
                                   const std::function<QString(const QString& nom)>& agir) {
    QStringList rapport;
    for (const QString& nom : noms) {
        try {
            VerrouEleve verrou(dossierEleves);
            if (const auto detenteur = verrou.prendre(nom)) {
                rapport << messagePrisAilleurs(nom, *detenteur).section(u'\n', 0, 0);
                continue;
            }
            if (const QString dit = agir(nom); !dit.isEmpty())
                rapport << dit;
        } catch (const Erreur& e) {
            rapport << QStringLiteral("« %1 » : %2").arg(extrait(nom), e.texte());
        }
    }
    return rapport;
}
