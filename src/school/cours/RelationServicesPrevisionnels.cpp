/*
 * Reads the links between father and child services in both directions: from a child to its father
 * through the child index, and from a father to its children through the father-child index.
 * Searches for descendants go through AjouterFils, whose callers hand it a visited set that
 * already holds the starting father. The queries on durations and manual creation first ask
 * EstPereSimple, then fetch each child from FServices, since a link holds only numbers.
 */
#include "school/cours/RelationServicesPrevisionnels.h"

#include "data/tables/index/ParcoursIndex.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienServices = TypeRelationServicesPrevisionnels;

TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(
    TXiServicePrevisionnel &AServices)
    : TXiClientServeur(u"TXiRelationServicesPrevisionnels"_s), FServices(AServices) {
    // Several links may share a father, so this index admits duplicates. The child index is
    // unique, which lets RelationDuFils answer with a single number.
    FIndexPereFils = CreerIndex(false, {u"NumeroServicePere"_s, u"NumeroServiceFils"_s});
    FIndexFils = CreerIndex(true, {u"NumeroServiceFils"_s});
}

void TXiRelationServicesPrevisionnels_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroServicePere"_s}, &FServices, false);
    DeclarerReferencement({u"NumeroServiceFils"_s}, &FServices, false);
}

uint32_t TXiRelationServicesPrevisionnels::RelationDuFils(uint32_t AService) const {
    return NumeroDeChamp(*FIndexFils, &TypeLienServices::NumeroServiceFils, AService);
}

TCardinalDynArray TXiRelationServicesPrevisionnels::RelationsDuPere(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPereFils, &TypeLienServices::NumeroServicePere, APere, 1);
}

uint32_t TXiRelationServicesPrevisionnels::PereDuService(uint32_t AService) const {
    return ChampOu(Get(RelationDuFils(AService)), &TypeLienServices::NumeroServicePere);
}

void TXiRelationServicesPrevisionnels::AjouterFils(uint32_t APere, bool ARecursif,
                                                   bool AParRelations, TypeEnsembleCardinal &AVus,
                                                   TypeEnsembleCardinal &AFils) const {
    // A service enters AVus before its own children are read, and that is what ends a cycle. With
    // links 1 to 2, 2 to 3 and 3 to 1, a walk from 1 adds 2, then 3, then refuses 1, giving 2 and
    // 3.
    const auto ajouter = [&](uint32_t AService) {
        if (!AVus.Add(AService)) return;
        AFils.Add(AService);
        if (ARecursif) AjouterFils(AService, true, AParRelations, AVus, AFils);
    };
    if (AParRelations) {
        for (const uint32_t n : RelationsDuPere(APere)) ajouter(Get(n)->NumeroServiceFils);
        return;
    }
    TypeLienServices cle{};
    cle.NumeroServicePere = APere;
    TParcoursIndex p;
    p.InitSurCle(*FIndexPereFils, &cle, 1);
    while (p.Suivant()) {
        const TypeLienServices &lien = *Get(p.Numero);
        // Only the father is set in the key, so this test ends the walk where another father's
        // links begin in the index.
        if (lien.NumeroServicePere != APere) break;
        ajouter(lien.NumeroServiceFils);
    }
}

TypeEnsembleCardinal TXiRelationServicesPrevisionnels::ServicesFils(uint32_t APere,
                                                                    bool ARecursif) const {
    TypeEnsembleCardinal vus{APere}, r;
    AjouterFils(APere, ARecursif, false, vus, r);
    return r;
}

TCardinalDynArray TXiRelationServicesPrevisionnels::ServicesFilsParRelations(uint32_t APere,
                                                                             bool ARecursif) const {
    TypeEnsembleCardinal vus{APere}, r;
    AjouterFils(APere, ARecursif, true, vus, r);
    return r.Items();
}

bool TXiRelationServicesPrevisionnels::EstPereSimple(uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    return s && s->EstPere && !s->EstRegroupement;
}

TypeDuree TXiRelationServicesPrevisionnels::DureeDesFils(uint32_t APere,
                                                         TypeGenreDureePrev AGenre) const {
    TypeDuree r{};
    if (!EstPereSimple(APere)) return r;
    for (const uint32_t fils : ServicesFils(APere, false)) {
        const TypeServicePrevisionnel *s = FServices.Get(fils);
        // Children that are fathers themselves are left out of the sum, and so are links whose
        // service has no row. Direct children of 2 and 1.5 plus a child father of 3 give 3.5.
        if (s && !s->EstPere) r.Valeur += FServices.DureeDeGenre(AGenre, fils).Valeur;
    }
    return r;
}

bool TXiRelationServicesPrevisionnels::PremierFilsAvecDuree(uint32_t APere,
                                                            TypeGenreDureePrev AGenre,
                                                            uint32_t &AFils) const {
    // Cleared before the first exit, so the caller reads 0 whenever the answer is false.
    AFils = 0;
    if (!EstPereSimple(APere)) return false;
    for (const uint32_t fils : ServicesFils(APere, false)) {
        const TypeServicePrevisionnel *s = FServices.Get(fils);
        if (!s || s->CreationManuelle) continue;
        if (FServices.DureeDeGenre(AGenre, fils).Valeur > 0) {
            AFils = fils;
            return true;
        }
    }
    return false;
}

bool TXiRelationServicesPrevisionnels::FilsTousAutomatiques(uint32_t APere) const {
    if (!EstPereSimple(APere)) return false;
    for (const uint32_t n : RelationsDuPere(APere)) {
        const TypeServicePrevisionnel *s = FServices.Get(Get(n)->NumeroServiceFils);
        if (s && s->CreationManuelle) return false;
    }
    // A simple father without children also ends here and answers true, whereas a service that is
    // no simple father has already answered false.
    return true;
}
