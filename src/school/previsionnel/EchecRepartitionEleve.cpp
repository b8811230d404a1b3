/*
 * Records why a simulation failed to place pupils, and retrieves those rows by simulation, pupil
 * or class. One composite index on simulation, pupil and class answers three depths of search,
 * depending on how many leading fields are compared. The other two indexes cover searches by class
 * or by pupil across simulations. The reasons for a pupil are gathered by merging his rows.
 */
#include "school/previsionnel/EchecRepartitionEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEchecRepartitionEleve_Base::TXiEchecRepartitionEleve_Base(
    TXiClassePrev &AClasses, TXiEleve &AEleves, TXiSimulationRepartitionEleve &ASimulations)
    : TXiClientServeur(u"TXiEchecRepartitionEleve"_s), FClasses(AClasses), FEleves(AEleves),
      FSimulations(ASimulations) {
    // The field order matters: the queries compare one, two or all three fields from the left.
    FIndexSimulationEleveClasse =
        CreerIndex(true, {u"NumeroSimulation"_s, u"NumeroEleve"_s, u"NumeroClassePrev"_s});
    // Class and pupil do not lead the composite index, so each needs its own. The simulation does
    // lead it and has none.
    FIndexClasse = CreerIndex(false, {u"NumeroClassePrev"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    Referencements().ProposerIndex(*FIndexSimulationEleveClasse);
    Referencements().ProposerIndex(*FIndexClasse);
    Referencements().ProposerIndex(*FIndexEleve);
}

void TXiEchecRepartitionEleve_Base::DeclarerReferencements() {
    // The inherited declarations come first, then the three tables a row points to.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClasses, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiEchecRepartitionEleve::NumeroEchec(uint32_t ASimulation, uint32_t AEleve,
                                               uint32_t AClasse) const {
    // All three fields are compared, so class 0 finds the row of a failure that concerns no class,
    // not a row of any class.
    const TypeEchecRepartitionEleve cle{0, ASimulation, AEleve, AClasse, {}};
    return FIndexSimulationEleveClasse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEchecRepartitionEleve::EchecsDeClassePrev(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasse, &TypeEchecRepartitionEleve::NumeroClassePrev, AClasse);
}

TCardinalDynArray TXiEchecRepartitionEleve::EchecsDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeEchecRepartitionEleve::NumeroEleve, AEleve);
}

TCardinalDynArray TXiEchecRepartitionEleve::EchecsDeSimulation(uint32_t ASimulation) const {
    // The final 1 limits the comparison to the simulation; pupil and class then only order the
    // result.
    return NumerosDeChamp(*FIndexSimulationEleveClasse,
                          &TypeEchecRepartitionEleve::NumeroSimulation, ASimulation, 1);
}

TCardinalDynArray TXiEchecRepartitionEleve::EchecsDeEleveDansSimulation(uint32_t ASimulation,
                                                                        uint32_t AEleve) const {
    const TypeEchecRepartitionEleve cle{0, ASimulation, AEleve, 0, {}};
    // Two fields compared, so the 0 given as class is ignored and every class of the pupil is
    // returned.
    return FIndexSimulationEleveClasse->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiEchecRepartitionEleve::EchecsDeElevesDansSimulation(uint32_t ASimulation,
                                                       const TCardinalDynArray &AEleves) const {
    TCardinalDynArray echecs;
    // Rows are added without sorting or removing repeats: pupils {8, 5, 8} give the rows of 8,
    // those of 5, then those of 8 again.
    for (const uint32_t e : AEleves) echecs.append(EchecsDeEleveDansSimulation(ASimulation, e));
    return echecs;
}

TypeRaisonsEchecRepartitionEleve
TXiEchecRepartitionEleve::RaisonsEchecEleve(uint32_t ASimulation, uint32_t AEleve) const {
    TypeRaisonsEchecRepartitionEleve raisons;
    for (const uint32_t n : EchecsDeEleveDansSimulation(ASimulation, AEleve))
        raisons = raisons + Get(n)->RaisonsEchec;
    return raisons;
}
