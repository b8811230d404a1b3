/*
 * Creates, re-points and deletes the rows that tie a guardian to a meeting. The methods fetch the
 * table from the base at each call and keep no state of their own here. Deleting a list comes down
 * to deleting its rows one at a time, so the existence check is made for each row.
 */
#include "services/rencontres/ServiceRelationRencontreResponsable.h"

#include "services/rencontres/DescriptionRencontres.h"

#include "school/agenda/RelationRencontreResponsable.h"
#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationRencontreResponsable::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationRencontreResponsable>();
    // Linking goes by parameter name, so these strings must follow the interface. The entry ending
    // in Elements covers the numbers inside the array parameter.
    LierNumerosParNom(
        *info,
        {{"ANumeroRencontre", b.XiRencontre},
         {"ANumeroResponsable", b.XiResponsable},
         {"ANumeroCree", b.XiRelationRencontreResponsable},
         {"ANumeroRelationRencontreResponsable", b.XiRelationRencontreResponsable},
         {"ATableauRelationsRencontreResponsable.Elements", b.XiRelationRencontreResponsable}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationRencontreResponsable::Creer(uint32_t ANumeroRencontre,
                                                 uint32_t ANumeroResponsable,
                                                 uint32_t &ANumeroCree) {
    TXiRelationRencontreResponsable &liens = *BaseViVur()->XiRelationRencontreResponsable;
    // The braces initialise the fields that are not assigned below.
    TypeRelationRencontreResponsable r{};
    r.NumeroRencontre = ANumeroRencontre;
    r.NumeroResponsable = ANumeroResponsable;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationRencontreResponsable::ModifierResponsable(
    uint32_t ANumeroRelationRencontreResponsable, uint32_t ANumeroResponsable) {
    TBaseViVur &base = *BaseViVur();
    // Checked before the write, so an unknown guardian leaves the row with its former one.
    base.XiResponsable->VerifierExistence(ANumeroResponsable, true);
    ModifierArticle(
        *base.XiRelationRencontreResponsable, ANumeroRelationRencontreResponsable,
        [&](TypeRelationRencontreResponsable &R) { R.NumeroResponsable = ANumeroResponsable; });
}

void TServiceRelationRencontreResponsable::Supprimer(uint32_t ANumeroRelationRencontreResponsable) {
    TXiRelationRencontreResponsable &liens = *BaseViVur()->XiRelationRencontreResponsable;
    // Existence is the one check made here before deleting; the subject rows of meetings go
    // through a protection check instead.
    liens.VerifierExistence(ANumeroRelationRencontreResponsable);
    liens.Supprimer(TCardinalDynArray{ANumeroRelationRencontreResponsable});
}

TPtr<IResultat> TServiceRelationRencontreResponsable::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRencontreResponsable,
    TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            // Reuses Supprimer, so a number without a row is refused there.
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauRelationsRencontreResponsable, AOption,
        BaseViVur()->XiRelationRencontreResponsable);
}
