/*
 * Creates and deletes the rows that tie a component to a group, each write in its own transaction.
 * The array deletion applies the single deletion number by number, so rows commit one at a time
 * and there is no common rollback.
 */
#include "services/groupes/ServiceRelationGroupeComposante.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/cours/RelationGroupeComposante.h"

#include "data/tables/coeur/ExceptionsXi.h"

void TServiceRelationGroupeComposante::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationGroupeComposante::IID));
}

void TServiceRelationGroupeComposante::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                             TypeGenreRessource AGenreComposante,
                                             uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationGroupeComposante &t = *base.XiRelationGroupeComposante;
    // Starting from the table's default row leaves the fields not set here at their defaults.
    TypeRelationGroupeComposante r = t.Defaut();
    r.NumeroGroupe = ANumeroGroupe;
    r.NumeroComposante = ANumeroComposante;
    r.GenreComposante = AGenreComposante;
    TGardeTransaction transaction(base);
    ANumeroCree = t.Creer(r);
    transaction.Valider();
}

void TServiceRelationGroupeComposante::Supprimer(uint32_t ANumeroRelationGroupeComposante) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationGroupeComposante &t = *base.XiRelationGroupeComposante;
    // Checked before the transaction opens, so an unknown number throws with nothing to roll back.
    if (!t.Existe(ANumeroRelationGroupeComposante))
        throw EExceptionArticleInexistant(&t, ANumeroRelationGroupeComposante);
    TGardeTransaction transaction(base);
    t.Supprimer({ANumeroRelationGroupeComposante});
    transaction.Valider();
}

TPtr<IResultat> TServiceRelationGroupeComposante::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsGroupeComposante,
    TypeOptionOperationTableau AOption) {
    // The lambda is the single deletion, so each number gets the same existence check and its own
    // commit; AOption decides whether the loop goes on after a failure.
    return ParcourirTableau([&](uint32_t ARelation) { Supprimer(ARelation); },
                            ATableauRelationsGroupeComposante, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationGroupeComposante);
}
