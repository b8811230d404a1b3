#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/Coefficient.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/Simulation.h"

#include <cstdint>

// The general coefficient of a subject, per simulation, coefficient set, class and grading
// period (0 for none of the simulation, set and class).
struct TypeCoefficientGeneral {
    uint32_t Ident;
    uint32_t NumeroMatiere; // required
    uint32_t NumeroSimulation;
    uint32_t NumeroJeuCoefficient;
    uint32_t NumeroClasse;
    uint32_t NumeroPeriodeNotation; // required
    TypeCoefficient Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoefficientGeneral, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroJeuCoefficient),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(Coefficient))

class TXiCoefficientGeneral_Base : public TXiClientServeur<TypeCoefficientGeneral> {
    TAV_CLASSE_XI(TXiCoefficientGeneral_Base, TXiClientServeur_)
public:
    TXiCoefficientGeneral_Base(TXiClasse &AClasses, TXiJeuCoefficient &AJeux, TXiMatiere &AMatieres,
                               TXiPeriodeNotation &APeriodes, TXiSimulation &ASimulations);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiJeuCoefficient &FJeux;
    TXiMatiere &FMatieres;
    TXiPeriodeNotation &FPeriodes;
    TXiSimulation &FSimulations;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexCle; // unique
    TIndexComparaison<TypeCoefficientGeneral> *FIndexMatiereSimulation;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexSimulationMatiere;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexMatiereClasse;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexClasseMatiere;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexJeuMatiere;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexPeriodeClasse;
    TIndexComparaison<TypeCoefficientGeneral> *FIndexJeuSimulation;
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
    TAV_CLASSE_XI(TXiCoefficientGeneral, TXiCoefficientGeneral_Base)
public:
    using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

    void ValeursParDefautDe(TypeCoefficientGeneral &ARecord) const override;

    uint32_t NumeroCoefficientGeneral(uint32_t AMatiere, uint32_t ASimulation,
                                      uint32_t AJeuCoefficient, uint32_t AClasse,
                                      uint32_t APeriode) const;
    // The first row of the subject and simulation whatever its set, class and period; 0 when
    // none.
    uint32_t PremierCoefficientDeMatiereEtSimulation(uint32_t AMatiere, uint32_t ASimulation) const;
    // In the order of the index each one reads.
    TCardinalDynArray CoefficientsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray CoefficientsDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray CoefficientsDeSimulation(uint32_t ASimulation) const;
    TCardinalDynArray CoefficientsDePeriode(uint32_t APeriode) const;
    // Set 0: the rows outside any set.
    TCardinalDynArray CoefficientsDeJeu(uint32_t AJeuCoefficient) const;
    TCardinalDynArray CoefficientsDeJeuEtSimulation(uint32_t AJeuCoefficient,
                                                    uint32_t ASimulation) const;
    // The neutral coefficient 1 for a missing row.
    TypeCoefficient CoefficientDeNumero(uint32_t ANumero) const;
    // The same under the name its later readers use.
    TypeCoefficient CoefficientDeLigne(uint32_t ANumero) const {
        return CoefficientDeNumero(ANumero);
    }
};
