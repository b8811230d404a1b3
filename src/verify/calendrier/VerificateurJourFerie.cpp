#include "verify/calendrier/VerificateurJourFerie.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurJourFerie, RS_Debut, "DateDebut incorrect pour le JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_Fin, "DateFin incorrect pour le JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_DebutFin,
              "DateDebut > DateFin incorrect pour le JourFerie numéro ")

namespace {

// The last day a holiday may touch is the first date plus this many days.
constexpr double KJoursAnnee = 364;

bool HorsAnnee(const TBaseViVur &ABase, TDateTime ADate) {
    const TDateTime premiere = ABase.ParametresAnnee->GetPremiereDate();
    return ADate < premiere || ADate > premiere + KJoursAnnee;
}

void Signaler(TVerificationArticle &AVerification, TPtr<IErreur> &AErreur,
              const TChaineRessource &ATexte, uint32_t ANumero) {
    AVerification.GenerationErreurStandard(
        AErreur, TexteVerificateur(ATexte) + QString::number(ANumero), ANumero);
}

} // namespace

void TVerificateurJourFerie::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurJourFerie::AjouterVerificateurs() {
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDateDebutDeJourFerie>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDateFinDeJourFerie>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDateDebutEtFinDeJourFerie>());
}

void TVerificateurDateDebutDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    if (j && HorsAnnee(*BaseViVur(), j->DateDebut))
        Signaler(*this, AErreur, VerificateurJourFerie_RS_Debut, ANumero);
}

void TVerificateurDateFinDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    if (j && HorsAnnee(*BaseViVur(), j->DateFin))
        Signaler(*this, AErreur, VerificateurJourFerie_RS_Fin, ANumero);
}

void TVerificateurDateDebutEtFinDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    if (j && j->DateDebut > j->DateFin)
        Signaler(*this, AErreur, VerificateurJourFerie_RS_DebutFin, ANumero);
}
