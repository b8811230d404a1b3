/*
 * Creates situations from two labels and deletes them with their links. For a deletion, the
 * lookups by situation give the dependent rows, and the services of those tables delete or clear
 * them. The situation's own row goes last, once nothing found by the lookups refers to it.
 */
#include "services/nomenclatures/ServiceSituation.h"

#include "verify/contrats/ServiceResponsable.h"

#include "services/contrats/ServiceResponsableGEP.h"
#include "services/nomenclatures/ServiceRelationProfessionSituation.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Responsable.h"
#include "school/familles/ResponsableGEP.h"
#include "school/stages/RelationProfessionSituation.h"

#include "data/base/ServicesBase.h"

void TServiceSituation::DefinirProxies() { PublierNomenclature("ASituation", "ANumeroSituation"); }

void TServiceSituation::Creer(const QString &ALibelleLong, const QString &ALibelleCourt,
                              uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // Long label first, then short: both are strings, so an exchange would compile.
    ANumeroCree = CreerLibelles(ALibelleLong, ALibelleCourt);
}

void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
    TBaseViVur &base = *BaseViVur();
    base.XiSituation->VerifierExistence(ANumeroSituation);
    TGardeTransaction transaction(base);
    DonnerService<IServiceRelationProfessionSituation>(base)->SupprimerTableau(
        base.XiRelationProfessionSituation->RelationsDeSituation(ANumeroSituation),
        OOT_AnnulerSiErreur);
    // The 0 clears the situation and keeps the guardian, whereas the pairs above are deleted
    // outright.
    DonnerService<IServiceResponsable>(base)->ModifierSituationTableau(
        base.XiResponsable->ResponsablesDeSituation(ANumeroSituation), 0, OOT_AnnulerSiErreur);
    DonnerService<IServiceResponsableGEP>(base)->ModifierSituationTableau(
        base.XiResponsableGEP->ResponsablesDeSituation(ANumeroSituation), 0, OOT_AnnulerSiErreur);
    base.XiSituation->Supprimer({ANumeroSituation});
    // Reached when no step has thrown; until then the changes above can still be rolled back.
    transaction.Valider();
}
