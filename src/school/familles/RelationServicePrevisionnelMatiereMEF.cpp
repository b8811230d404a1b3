/*
 * Keeps the links between forecast services and subject-MEF relations, and answers questions that
 * join the two sides. Two mirrored indexes give the links of a service and those of a relation;
 * the list methods turn those link numbers into relation or service numbers, and MEFsDuService
 * goes one table further, to the levels. The matching tests read the two records and compare their
 * fields without looking at the links. ServiceDeClassePrevPourRelation combines both: it filters a
 * class's services by such a test, then chooses among them by their links.
 */
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienServiceMEF = TypeRelationServicePrevisionnelMatiereMEF;

namespace {
// The relation's side of the comparison is its Etablissement durations. One differing pair is
// enough to fail: 3, 0 and 1.5 against 3, 0 and 1 gives false.
bool MemesDurees(const TypeServicePrevisionnel &AService, const TypeRelationMatiereMEF &ARelation) {
    return AService.DureeClasse.Valeur == ARelation.DureeClasseEtablissement.Valeur &&
           AService.DureeReduite.Valeur == ARelation.DureeReduiteEtablissement.Valeur &&
           AService.DureeDedoublee.Valeur == ARelation.DureeDedoubleeEtablissement.Valeur;
}
} // namespace

// Both tables are kept by reference, so they must outlive this one.
TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF &ARelations, TXiServicePrevisionnel &AServices)
    : TXiClientServeur(u"TXiRelationServicePrevisionnelMatiereMEF"_s), FRelations(ARelations),
      FServices(AServices) {
    // The service comes first, so one index serves two needs: the full pair finds a link, the
    // first field alone finds a service's links.
    FIndexServiceRelation =
        CreerIndex(true, {u"NumeroServicePrev"_s, u"NumeroRelationMatiereMEF"_s});
    // Mirrors the pair to list the links from the relation's side; the index above already refuses
    // a second link for a pair.
    FIndexRelationService =
        CreerIndex(false, {u"NumeroRelationMatiereMEF"_s, u"NumeroServicePrev"_s});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRelationMatiereMEF"_s}, &FRelations, false);
    DeclarerReferencement({u"NumeroServicePrev"_s}, &FServices, false);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::NumeroRelationServiceMatiereMEF(
    uint32_t AService, uint32_t ARelation) const {
    // The 0 merely fills Ident, which the index does not compare. Service and relation have the
    // same integer type, so swapping them would compile and search for the wrong pair.
    const TypeLienServiceMEF cle{0, AService, ARelation};
    return FIndexServiceRelation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::RelationsDeServicePrev(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServiceRelation, &TypeLienServiceMEF::NumeroServicePrev, AService,
                          1);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::RelationsDeRelationMatiereMEF(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationService, &TypeLienServiceMEF::NumeroRelationMatiereMEF,
                          ARelation, 1);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::RelationsMatiereMEFDuService(uint32_t AService) const {
    TCardinalDynArray r;
    // Goes from link numbers to the relation numbers they hold. Get is dereferenced untested
    // because the numbers come from this table's own index.
    for (const uint32_t n : RelationsDeServicePrev(AService))
        r.append(Get(n)->NumeroRelationMatiereMEF);
    return r;
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::ServicesDeRelationMatiereMEF(uint32_t ARelation) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeRelationMatiereMEF(ARelation))
        r.append(Get(n)->NumeroServicePrev);
    return r;
}

TypeEnsembleCardinal
TXiRelationServicePrevisionnelMatiereMEF::MEFsDuService(uint32_t AService) const {
    // A set, so two relations of the same level give that level once.
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsMatiereMEFDuService(AService))
        if (const TypeRelationMatiereMEF *relation = FRelations.Get(n)) r.Add(relation->NumeroMEF);
    return r;
}

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceConformeARelation(uint32_t AService,
                                                                        uint32_t ARelation) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    // The modality is not part of this test, unlike in ServiceCorrespondARelation.
    if (!s || !r || !s->EstPere || s->EstRegroupement) return false;
    return s->NumeroMatiere == r->NumeroMatiere && s->NumeroDiscipline == r->NumeroDiscipline &&
           s->NumeroPonderation == r->NumeroPonderation && MemesDurees(*s, *r);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::ServicesConformesDeRelation(uint32_t ARelation) const {
    TCardinalDynArray r;
    // Starts from the linked services, so one that conforms but has no link to the relation is not
    // listed.
    for (const uint32_t s : ServicesDeRelationMatiereMEF(ARelation))
        if (ServiceConformeARelation(s, ARelation)) r.append(s);
    return r;
}

// The relation comes first here, the reverse of the two tests around it; swapped arguments would
// still compile.
bool TXiRelationServicePrevisionnelMatiereMEF::DureesEgales(uint32_t ARelation,
                                                            uint32_t AService) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    return s && r && MemesDurees(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceCorrespondARelation(
    uint32_t AService, uint32_t ARelation) const {
    const TypeServicePrevisionnel *s = FServices.Get(AService);
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    // EstServiceRacine replaces the EstPere and EstRegroupement tests of ServiceConformeARelation.
    if (!s || !r || !FServices.EstServiceRacine(AService)) return false;
    return s->NumeroMatiere == r->NumeroMatiere && s->ModaliteDElection == r->ModaliteDElection &&
           s->NumeroPonderation == r->NumeroPonderation &&
           s->NumeroDiscipline == r->NumeroDiscipline && MemesDurees(*s, *r);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ServiceDeClassePrevPourRelation(
    uint32_t AClasse, uint32_t ARelation) const {
    const TypeRelationMatiereMEF *relation = FRelations.Get(ARelation);
    if (!relation) return 0;
    TypeEnsembleCardinal candidats;
    for (const uint32_t s : FServices.ServicesDeClassePrev(AClasse))
        if (ServiceCorrespondARelation(s, ARelation)) candidats.Add(s);
    // A link to the mother relation wins over a lower number: with candidates 4 and 7, where 7
    // alone serves the mother, 7 is returned.
    for (const uint32_t s : candidats)
        if (NumeroRelationServiceMatiereMEF(s, relation->NumeroRelationMere) != 0) return s;
    // Reached when no candidate serves the mother. If 4 already serves the level and 7 does not,
    // the answer is 7; if both do, it is 0.
    for (const uint32_t s : candidats)
        if (!MEFsDuService(s).Contains(relation->NumeroMEF)) return s;
    return 0;
}
