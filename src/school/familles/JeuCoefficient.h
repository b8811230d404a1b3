#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/notation/PeriodeNotation.h"

#include <QString>
#include <cstdint>

// A named set of coefficients of a class for a grading period.
struct TypeJeuCoefficient {
    uint32_t Ident;
    uint32_t NumeroClasse;          // required
    uint32_t NumeroPeriodeNotation; // required
    QString Libelle;                // unique for the class and period
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeJeuCoefficient, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(Libelle))

class TXiJeuCoefficient_Base : public TXiClientServeur<TypeJeuCoefficient> {
    TAV_CLASSE_XI(TXiJeuCoefficient_Base, TXiClientServeur_)
public:
    TXiJeuCoefficient_Base(TXiClasse &AClasses, TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeJeuCoefficient> *FIndexClassePeriodeLibelle;
    TIndexComparaison<TypeJeuCoefficient> *FIndexPeriode;
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
    TAV_CLASSE_XI(TXiJeuCoefficient, TXiJeuCoefficient_Base)
public:
    using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;

    uint32_t NumeroDeJeu(uint32_t AClasse, uint32_t APeriode, const QString &ALibelle) const;
    // In index order.
    TCardinalDynArray JeuxDeClasse(uint32_t AClasse) const;
    TCardinalDynArray JeuxDePeriode(uint32_t APeriode) const;
    uint32_t GetNumeroPeriodeNotation(uint32_t ANumero) const;
    // The period 0, or one in no official slot, stands for the first trimester.
    TCardinalDynArray JeuxDeClasseEtPeriode(uint32_t AClasse, uint32_t APeriode) const;
};
