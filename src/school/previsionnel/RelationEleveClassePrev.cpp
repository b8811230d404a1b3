/*
 * Records where each pupil stands in each allocation simulation: the class given, if any, and
 * whether the row is locked. Lookups fill a key row and search one of four indexes, chosen by
 * which of simulation, pupil and class are known. They yield row numbers, which other methods turn
 * into pupils, classes or counts. A missing row and a row with class 0 are different states: the
 * first pupil is not in the simulation, the second is in it but unplaced.
 */
#include "school/previsionnel/RelationEleveClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiRelationEleveClassePrev_Base::TXiRelationEleveClassePrev_Base(
    TXiClassePrev &AClasses, TXiEleve &AEleves, TXiSimulationRepartitionEleve &ASimulations)
    : TXiClientServeur(u"TXiRelationEleveClassePrev"_s), FClasses(AClasses), FEleves(AEleves),
      FSimulations(ASimulations) {
    // Unique, so a pupil has at most one row per simulation, which is why counting rows in a
    // simulation also counts pupils.
    FIndexSimulationEleve = CreerIndex(true, {u"NumeroSimulation"_s, u"NumeroEleve"_s});
    FIndexSimulationClasse = CreerIndex(false, {u"NumeroSimulation"_s, u"NumeroClassePrev"_s});
    FIndexClasse = CreerIndex(false, {u"NumeroClassePrev"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    // The three indexes proposed each start with a different referenced field: simulation, class
    // and pupil. The simulation and class index is left out, its first field being covered
    // already.
    Referencements().ProposerIndex(*FIndexSimulationEleve);
    Referencements().ProposerIndex(*FIndexClasse);
    Referencements().ProposerIndex(*FIndexEleve);
}

void TXiRelationEleveClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Only the class is declared with true; it is also the one reference that may be 0, for a
    // pupil not yet placed.
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClasses, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiRelationEleveClassePrev::RelationDEleveDansSimulation(uint32_t ASimulation,
                                                                  uint32_t AEleve) const {
    // Keys are filled by position, and the pupil comes before the class in the row. Fields outside
    // the searched index are fillers.
    const TypeRelationEleveClassePrev cle{0, ASimulation, AEleve, 0, false};
    return FIndexSimulationEleve->NumeroDeCle(&cle);
}

// Returns 0 both for a pupil without a row and for one whose row has no class.
// RelationDEleveDansSimulation tells the two apart.
uint32_t TXiRelationEleveClassePrev::ClassePrevDEleve(uint32_t ASimulation, uint32_t AEleve) const {
    return ChampOu(Get(RelationDEleveDansSimulation(ASimulation, AEleve)),
                   &TypeRelationEleveClassePrev::NumeroClassePrev);
}

bool TXiRelationEleveClassePrev::EstVerrouille(uint32_t ASimulation, uint32_t AEleve) const {
    return ChampOu(Get(RelationDEleveDansSimulation(ASimulation, AEleve)),
                   &TypeRelationEleveClassePrev::Verrou);
}

TCardinalDynArray TXiRelationEleveClassePrev::RelationsDeSimulation(uint32_t ASimulation) const {
    const TypeRelationEleveClassePrev cle{0, ASimulation, 0, 0, false};
    // The 1 restricts the match to the first field, the simulation; otherwise the pupil 0 in the
    // key would count too. Rows come by ascending pupil, which gives ElevesDeSimulation its order.
    return FIndexSimulationEleve->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationEleveClassePrev::RelationsDEleve(uint32_t AEleve) const {
    const TypeRelationEleveClassePrev cle{0, 0, AEleve, 0, false};
    // Needs its own index, because the pupil is only the second field of the unique one. Rows come
    // from all simulations.
    return FIndexEleve->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveClassePrev::RelationsDeClassePrev(uint32_t AClasse) const {
    const TypeRelationEleveClassePrev cle{0, 0, 0, AClasse, false};
    // Covers all simulations; RelationsDeClassePrevDansSimulation narrows the search to one.
    return FIndexClasse->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiRelationEleveClassePrev::RelationsDeClassePrevDansSimulation(uint32_t ASimulation,
                                                                uint32_t AClasse) const {
    const TypeRelationEleveClassePrev cle{0, ASimulation, 0, AClasse, false};
    return FIndexSimulationClasse->NumerosDeCle(&cle);
}

int32_t TXiRelationEleveClassePrev::NombreElevesDeClassePrev(uint32_t ASimulation,
                                                             uint32_t AClasse) const {
    const TypeRelationEleveClassePrev cle{0, ASimulation, 0, AClasse, false};
    // Counts in the index without building a list. Class 0 gives the number of pupils still
    // unplaced in the simulation.
    return FIndexSimulationClasse->NombreDeCle(&cle);
}

// Keeps the order and length of the list received. Each number must belong to an existing row,
// since the row is read without a check.
TCardinalDynArray TXiRelationEleveClassePrev::ElevesDe(const TCardinalDynArray &ARelations) const {
    TCardinalDynArray eleves;
    eleves.reserve(ARelations.size());
    for (const uint32_t n : ARelations) eleves.append(Get(n)->NumeroEleve);
    return eleves;
}

TCardinalDynArray TXiRelationEleveClassePrev::ElevesDeSimulation(uint32_t ASimulation) const {
    return ElevesDe(RelationsDeSimulation(ASimulation));
}

TCardinalDynArray
TXiRelationEleveClassePrev::ElevesDeClassePrevDansSimulation(uint32_t ASimulation,
                                                             uint32_t AClasse) const {
    TCardinalDynArray eleves = ElevesDe(RelationsDeClassePrevDansSimulation(ASimulation, AClasse));
    // The index searched here does not include the pupil, so ascending order has to be made
    // explicitly.
    std::sort(eleves.begin(), eleves.end());
    return eleves;
}

// Follows the caller's order of classes, without a final sort or removal of repeats: a class
// listed twice gives its pupils twice.
TCardinalDynArray TXiRelationEleveClassePrev::ElevesDeClassesPrev(
    uint32_t ASimulation, const TCardinalDynArray &AClasses, bool AVerrouillesSeulement) const {
    TCardinalDynArray eleves;
    for (const uint32_t classe : AClasses)
        for (const uint32_t n : RelationsDeClassePrevDansSimulation(ASimulation, classe))
            if (const auto *r = Get(n); !AVerrouillesSeulement || r->Verrou)
                eleves.append(r->NumeroEleve);
    return eleves;
}

int32_t TXiRelationEleveClassePrev::NombreElevesDeMEF(uint32_t ASimulation, uint32_t AClasse,
                                                      uint32_t AMEF) const {
    int32_t nombre = 0;
    for (const uint32_t e : ElevesDe(RelationsDeClassePrevDansSimulation(ASimulation, AClasse)))
        if (FEleves.GetNumeroMEF(e, IA_Previsionnelle) == AMEF) ++nombre;
    return nombre;
}

TCardinalDynArray
TXiRelationEleveClassePrev::RelationsDElevesDansSimulation(uint32_t ASimulation,
                                                           const TCardinalDynArray &AEleves) const {
    TCardinalDynArray relations;
    // Row number 0 means no row. The result follows the order of AEleves and keeps repeats.
    for (const uint32_t e : AEleves)
        if (const uint32_t n = RelationDEleveDansSimulation(ASimulation, e)) relations.append(n);
    return relations;
}

TCardinalDynArray
TXiRelationEleveClassePrev::ElevesSansRelation(uint32_t ASimulation,
                                               const TCardinalDynArray &AEleves) const {
    TCardinalDynArray eleves;
    for (const uint32_t e : AEleves)
        if (!RelationDEleveDansSimulation(ASimulation, e)) eleves.append(e);
    TrierSansDoublons(eleves);
    return eleves;
}

TCardinalDynArray
TXiRelationEleveClassePrev::ClassesPrevDEleves(uint32_t ASimulation,
                                               const TCardinalDynArray &AEleves) const {
    TCardinalDynArray classes;
    for (const uint32_t e : AEleves)
        if (const uint32_t c = ClassePrevDEleve(ASimulation, e)) classes.append(c);
    TrierSansDoublons(classes);
    return classes;
}
