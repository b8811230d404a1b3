/*
 * Keeps texts in one process-wide table under increasing numbers, behind a single mutex. The first
 * access that needs the table creates it and registers the class's finalizer; once finalized, the
 * table is not made again and such accesses raise. Empty texts and number 0 return before the
 * lock, so they still work then.
 */
#include "core/diagnostics/TamponEvaluationsDebogueur.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QMutex>

TAV_RESSOURCE(TamponEvaluationsDebogueur, RS_TamponDetruit,
              "Le tampon d'évaluations a déjà été détruit.")
TAV_RESSOURCE(TamponEvaluationsDebogueur, RS_ElementIntrouvable, "Élément introuvable")

namespace {

struct TTampon {
    QHash<int32_t, QString> Textes;
    int32_t Suivant = 1;
};

QMutex GVerrou;
TTampon *GTampon = nullptr;
bool GDetruit = false;

// Under the lock.
TTampon &Tampon() {
    if (GDetruit)
        throw Exception(
            ChargerChaineRessourceTraduite(TamponEvaluationsDebogueur_RS_TamponDetruit));
    if (!GTampon) {
        GTampon = new TTampon;
        TClasseFinalisable::EnregistrerClasse<TTamponEvaluationsDebogueur>();
    }
    return *GTampon;
}

} // namespace

int32_t TTamponEvaluationsDebogueur::AjouterEvaluation(const QString &ATexte) {
    if (ATexte.isEmpty()) return 0;
    const QMutexLocker verrou(&GVerrou);
    TTampon &t = Tampon();
    t.Textes.insert(t.Suivant, ATexte);
    return t.Suivant++;
}

QString TTamponEvaluationsDebogueur::GetEvaluation(int32_t ANumero) {
    if (ANumero == 0) return {};
    const QMutexLocker verrou(&GVerrou);
    const TTampon &t = Tampon();
    const auto it = t.Textes.constFind(ANumero);
    if (it == t.Textes.constEnd())
        throw EListError(
            ChargerChaineRessourceTraduite(TamponEvaluationsDebogueur_RS_ElementIntrouvable));
    return it.value();
}

int32_t TTamponEvaluationsDebogueur::TailleEvaluation(int32_t ANumero) {
    // GetEvaluation returns a copy and releases the lock before the counting. For l'eau the result
    // is 5 + 1 + 2 = 8; number 0 gives 2.
    const QString t = GetEvaluation(ANumero);
    return int32_t(t.size() + t.count(u'\'') + 2);
}

void TTamponEvaluationsDebogueur::Finaliser() {
    const QMutexLocker verrou(&GVerrou);
    delete std::exchange(GTampon, nullptr);
    // Set even when no table was ever made, so that a late access cannot create one after
    // finalization.
    GDetruit = true;
}
