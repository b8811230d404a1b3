/*
 * Groups forecast services under father services, both ends of a link being rows of the same
 * service table. Going up is one search in the unique child index; going down is a recursive walk
 * over the father index, with a set of the services already met. The service lists come from the
 * service table and are then filtered here to drop the children, unless the caller wants them.
 */
#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienService = TypeRelationProfesseurPrevisionnel;

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel &AServices)
    : TXiClientServeur(u"TXiRelationProfesseurPrevisionnel"_s), FServices(AServices) {
    FIndexPereFils = CreerIndex(false, {u"NumeroPere"_s, u"NumeroFils"_s});
    // Unique on the child alone, which is what limits a service to one father.
    FIndexFils = CreerIndex(true, {u"NumeroFils"_s});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFils"_s}, &FServices, false);
    DeclarerReferencement({u"NumeroPere"_s}, &FServices, false);
}

uint32_t TXiRelationProfesseurPrevisionnel::RelationDuFils(uint32_t AService) const {
    return NumeroDeChamp(*FIndexFils, &TypeLienService::NumeroFils, AService);
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::RelationsDuPere(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPereFils, &TypeLienService::NumeroPere, APere, 1);
}

uint32_t TXiRelationProfesseurPrevisionnel::PereOuLuiMeme(uint32_t AService) const {
    // Climbs one level and no more: with 3 under 2 and 2 under 1, service 3 gives 2, not 1.
    const TypeLienService *lien = Get(RelationDuFils(AService));
    return lien ? lien->NumeroPere : AService;
}

void TXiRelationProfesseurPrevisionnel::AjouterDescendants(uint32_t APere,
                                                           TypeEnsembleCardinal &AVus,
                                                           TypeEnsembleCardinal *ALiens,
                                                           TypeEnsembleCardinal *AFils) const {
    for (const uint32_t n : RelationsDuPere(APere)) {
        const uint32_t fils = Get(n)->NumeroFils;
        // Recorded before the test on AVus, so the link that closes a cycle is kept too: with 1
        // above 2 and 2 above 1, the walk from 1 collects both links.
        if (ALiens) ALiens->Add(n);
        // Existence matters just when services are collected; the walk that collects links goes on
        // through a missing service.
        if (AFils && !FServices.Get(fils)) continue;
        // Add answers false for a service already met; without this stop a cycle would recurse
        // without end.
        if (!AVus.Add(fils)) continue;
        if (AFils) AFils->Add(fils);
        AjouterDescendants(fils, AVus, ALiens, AFils);
    }
}

TypeEnsembleCardinal
TXiRelationProfesseurPrevisionnel::RelationsDescendantes(uint32_t APere) const {
    TypeEnsembleCardinal vus{APere}, r;
    AjouterDescendants(APere, vus, &r, nullptr);
    return r;
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::FilsDescendants(uint32_t APere) const {
    // Marking the father as met also keeps it out of its own descendants: the same cycle of 1 and
    // 2 gives 2 alone.
    TypeEnsembleCardinal vus{APere}, r;
    AjouterDescendants(APere, vus, nullptr, &r);
    return r;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::SansFils(const TCardinalDynArray &AServices,
                                                              bool AAvecFils) const {
    // Children are wanted, so nothing is filtered; otherwise the remaining services keep their
    // order.
    if (AAvecFils) return AServices;
    TCardinalDynArray r;
    for (const uint32_t n : AServices)
        if (!EstFils(n)) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::ServicesSouhaitesPour(uint32_t AProfesseur,
                                                                           bool AAvecFils) const {
    return SansFils(FServices.ServicesDeProfSouhaite(AProfesseur), AAvecFils);
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::ServicesProposesA(uint32_t AProfesseur,
                                                                       bool AAvecFils) const {
    return SansFils(FServices.ServicesDeProfPropose(AProfesseur), AAvecFils);
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::ServicesProposesDansDiscipline(
    uint32_t ADiscipline, uint32_t AProfesseur, bool AAvecFils) const {
    TCardinalDynArray r;
    for (const uint32_t n : ServicesProposesA(AProfesseur, AAvecFils)) {
        // Relies on the number, taken from the service table itself, still having its row there.
        const TypeProfesseurPrevisionnel &s = *FServices.Get(n);
        if (s.NumeroDiscipline == ADiscipline && s.ProfDeLaDiscipline) r.append(n);
    }
    return r;
}
