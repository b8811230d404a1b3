#include "verify/cours/VerificateurAlternance.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurAlternance, RS_Numerateur,
              "Numérateur incorrect pour l'alternance numéro ")
TAV_RESSOURCE(VerificateurAlternance, RS_Domaine,
              "Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlternance)
TAV_INITIALISER_VERIFICATEUR(TVerificateurAlternance)

void TVerificateurAlternance::AjouterVerificateurs() {
    TVerificateurAlternance_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurNumerateurAlternance>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDomaineAlternance>());
}

void TVerificateurNumerateurAlternance::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlternance *a = base.XiAlternance->Get(ANumero);
    if (a && a->Numerateur > base.ParametresAnnee->GetNombreSemaines())
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurAlternance_RS_Numerateur) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurNumerateurAlternance::CorrigerArticle(void *ARecord) {
    static_cast<TypeAlternance *>(ARecord)->Numerateur =
        BaseViVur()->ParametresAnnee->GetNombreSemaines();
}

void TVerificateurDomaineAlternance::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlternance *a = base.XiAlternance->Get(ANumero);
    if (!a) return;
    FDomaineAttendu =
        a->Code.isEmpty()
            ? TypeDomaine()
            : base.XiRelationAlternancePeriodeCalendrierCalendrier->DomaineAlternance(ANumero);
    if (a->DomaineAlternance != FDomaineAttendu)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurAlternance_RS_Domaine),
                                        ANumero, a->Code, a->DomaineAlternance.ToString(),
                                        FDomaineAttendu.ToString()),
                                 ANumero);
}

void TVerificateurDomaineAlternance::CorrigerArticle(void *ARecord) {
    static_cast<TypeAlternance *>(ARecord)->DomaineAlternance = FDomaineAttendu;
}
