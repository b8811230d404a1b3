/*
 * Stores subject coefficients and finds them by any of the five numbers that make up their key.
 * The constructor builds one unique index on the whole key and several others whose leading
 * columns match the lookups below. A lookup fills those columns in a key record and receives row
 * numbers, which CoefficientDeNumero turns into values. The five linked tables are kept by
 * reference and must outlive this one.
 */
#include "school/familles/CoefficientGeneral.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base(TXiClasse &AClasses,
                                                       TXiJeuCoefficient &AJeux,
                                                       TXiMatiere &AMatieres,
                                                       TXiPeriodeNotation &APeriodes,
                                                       TXiSimulation &ASimulations)
    : TXiClientServeur(u"TXiCoefficientGeneral"_s), FClasses(AClasses), FJeux(AJeux),
      FMatieres(AMatieres), FPeriodes(APeriodes), FSimulations(ASimulations) {
    const QString matiere = u"NumeroMatiere"_s, simulation = u"NumeroSimulation"_s,
                  jeu = u"NumeroJeuCoefficient"_s, classe = u"NumeroClasse"_s,
                  periode = u"NumeroPeriodeNotation"_s;
    // One row per full combination: subject 3, simulation 0, set 0, class 5, period 1 can exist
    // once, while the same with class 6 is another row.
    FIndexCle = CreerIndex(true, {matiere, simulation, jeu, classe, periode});
    FIndexMatiereSimulation = CreerIndex(false, {matiere, simulation});
    FIndexSimulationMatiere = CreerIndex(false, {simulation, matiere});
    // The column order of an index is also the order in which its rows are returned, so changing
    // it changes the lists given below.
    FIndexMatiereClasse = CreerIndex(false, {matiere, classe, jeu, simulation, periode});
    FIndexClasseMatiere = CreerIndex(false, {classe, matiere, jeu, simulation});
    FIndexJeuMatiere = CreerIndex(false, {jeu, matiere});
    FIndexPeriodeClasse = CreerIndex(false, {periode, classe});
    FIndexJeuSimulation = CreerIndex(false, {jeu, simulation});
}

void TXiCoefficientGeneral_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // True goes with the columns where 0 stands for none (class, set, simulation), false with the
    // required subject and period.
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, true);
    DeclarerReferencement({u"NumeroJeuCoefficient"_s}, &FJeux, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, true);
}

void TXiCoefficientGeneral::ValeursParDefautDe(TypeCoefficientGeneral &ARecord) const {
    ARecord = {};
    // The same neutral value that CoefficientDeNumero gives for a missing row.
    ARecord.Coefficient = 1;
}

uint32_t TXiCoefficientGeneral::NumeroCoefficientGeneral(uint32_t AMatiere, uint32_t ASimulation,
                                                         uint32_t AJeuCoefficient, uint32_t AClasse,
                                                         uint32_t APeriode) const {
    // Filled by position, so the values must follow the field order of the record. The leading 0
    // (Ident) and the final 0 (Coefficient) are not in the index and do not affect the search.
    const TypeCoefficientGeneral cle{0,        AMatiere, ASimulation, AJeuCoefficient, AClasse,
                                     APeriode, 0};
    return FIndexCle->NumeroDeCle(&cle);
}

uint32_t
TXiCoefficientGeneral::PremierCoefficientDeMatiereEtSimulation(uint32_t AMatiere,
                                                               uint32_t ASimulation) const {
    // Set, class and period stay 0 but are not compared, because this index holds only the subject
    // and the simulation.
    TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroSimulation = ASimulation;
    return FIndexMatiereSimulation->NumeroDeCle(&cle);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDeClasse(uint32_t AClasse) const {
    // The final 1 limits the comparison to the first column of the index, so the rest of the key
    // is left free.
    return NumerosDeChamp(*FIndexClasseMatiere, &TypeCoefficientGeneral::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDeMatiere(uint32_t AMatiere) const {
    // FIndexMatiereSimulation also starts with the subject, but this index returns the rows by
    // class, then set, simulation and period.
    return NumerosDeChamp(*FIndexMatiereClasse, &TypeCoefficientGeneral::NumeroMatiere, AMatiere,
                          1);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDeSimulation(uint32_t ASimulation) const {
    return NumerosDeChamp(*FIndexSimulationMatiere, &TypeCoefficientGeneral::NumeroSimulation,
                          ASimulation, 1);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriodeClasse, &TypeCoefficientGeneral::NumeroPeriodeNotation,
                          APeriode, 1);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDeJeu(uint32_t AJeuCoefficient) const {
    return NumerosDeChamp(*FIndexJeuSimulation, &TypeCoefficientGeneral::NumeroJeuCoefficient,
                          AJeuCoefficient, 1);
}

TCardinalDynArray TXiCoefficientGeneral::CoefficientsDeJeuEtSimulation(uint32_t AJeuCoefficient,
                                                                       uint32_t ASimulation) const {
    TypeCoefficientGeneral cle{};
    cle.NumeroJeuCoefficient = AJeuCoefficient;
    cle.NumeroSimulation = ASimulation;
    // Both columns of the index are compared, so a simulation of 0 selects the rows outside any
    // simulation, not those of all simulations.
    return FIndexJeuSimulation->NumerosDeCle(&cle);
}

TypeCoefficient TXiCoefficientGeneral::CoefficientDeNumero(uint32_t ANumero) const {
    // Only a missing row gives 1; a stored coefficient of 0 is returned as 0.
    return ChampOu(Get(ANumero), &TypeCoefficientGeneral::Coefficient, 1.0);
}
