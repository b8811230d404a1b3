#include "services/eleves/ServiceRelationRessourceJourDemiPension.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"

#include "data/tables/coeur/ResultatsBase.h"

void TServiceRelationRessourceJourDemiPension::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationRessourceJourDemiPension::IID));
}

void TServiceRelationRessourceJourDemiPension::Creer(uint32_t ANumeroRessource,
                                                     TypeGenreRessource AGenreRessource,
                                                     uint32_t ANumeroJourDeCycle,
                                                     uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    ANumeroCree = 0;
    const TXiJourDeCycle &jours = *base.XiJourDeCycle;
    const int32_t indice = jours.IndiceDeNumero(ANumeroJourDeCycle);
    if (indice < 0 || !jours.ConcerneParDemiPension(indice))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    TXiRelationRessourceJourDemiPension &liens = *base.XiRelationRessourceJourDemiPension;
    TypeRelationRessourceJourDemiPension r = liens.Defaut();
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroJourDeCycle = ANumeroJourDeCycle;
    ANumeroCree = liens.Creer(r);
}

TPtr<IResultat> TServiceRelationRessourceJourDemiPension::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceJourDemiPension &liens = *base.XiRelationRessourceJourDemiPension;
    const auto supprimer = [&] {
        return ParcourirTableau(
            [&](uint32_t ARelation) {
                VerifierArticleSupprimable(&liens, ARelation);
                liens.Supprimer({ARelation});
            },
            ATableauRelations, AOption, CreerResultatSuppressionTableauPartielle(false), &liens);
    };
    if (AOption != OOT_AnnulerSiErreur) return supprimer();
    TGardeTransaction transaction(base);
    TPtr<IResultat> resultat = supprimer();
    transaction.Valider();
    return resultat;
}
