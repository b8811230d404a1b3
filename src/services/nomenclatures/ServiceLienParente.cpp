/*
 * Adds to the shared reference-list service the creation from a long label and the deletion of a
 * kinship link. The deletion goes through two other services to set the references to 0 before it
 * removes the row.
 */
#include "services/nomenclatures/ServiceLienParente.h"

#include "services/contrats/ServicesResponsables.h"
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"
#include "school/familles/RelationEleveResponsable.h"

#include "data/base/ServicesBase.h"

void TServiceLienParente::DefinirProxies() {
    PublierNomenclature("ALienParente", "ANumeroLienParente");
}

void TServiceLienParente::Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = CreerLibelles(ALibelleLong);
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
    TBaseViVur &base = *BaseViVur();
    // Checked before the transaction opens and before any reference is looked up.
    base.XiLienParente->VerifierExistence(ANumeroLienParente);
    TGardeTransaction transaction(base);
    const TCardinalDynArray importes =
        base.XiRelationEleveGEPResponsableGEP->LiensDeLienParente(ANumeroLienParente);
    // The new link number is 0, meaning no link; the numbers were listed first, while the rows
    // still pointed to the link being deleted.
    DonnerService<IServiceRelationEleveGEPResponsableGEP>(base)->ModifierLienParenteTableau(
        std::span<const uint32_t>(importes.constData(), size_t(importes.size())), 0,
        OOT_AnnulerSiErreur);
    const TCardinalDynArray scolaires =
        base.XiRelationEleveResponsable->RelationsDeLienParente(ANumeroLienParente);
    DonnerService<IServiceRelationEleveResponsable>(base)->ModifierLienParenteTableau(
        std::span<const uint32_t>(scolaires.constData(), size_t(scolaires.size())), 0,
        OOT_AnnulerSiErreur);
    // Comes after both clearings, so that no listed row still refers to the link.
    base.XiLienParente->Supprimer({ANumeroLienParente});
    // Reached only if both clearings and the deletion returned without throwing.
    transaction.Valider();
}
