#pragma once

#include "school/etablissement/Coefficient.h"
#include "school/requetes/RequetesViVUR.h"

#include <QHash>
#include <bit>
#include <cstdint>

class TXiCoefficientGeneral;
class TXiPeriodeNotation;
class TXiRelationEleveJeuCoefficient;
class TXiService;

// The coefficient of a group service whose children do not share one row.
inline const TypeCoefficient CoefficientNonHomogene = std::bit_cast<double>(0xFFF8000000000001u);

// The general coefficient of a service: by simulation, by coefficient set and class, or by
// class and period, the trimesters and semesters all reading the first trimester's rows.
class TRequetesCoefficient : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoefficient, TRequetesViVUR)
public:
    // The pupils' coefficient sets are taken so that the base makes them first; nothing here
    // reads them.
    TRequetesCoefficient(TXiService &AServices, TXiPeriodeNotation &APeriodes,
                         TXiCoefficientGeneral &ACoefficients,
                         TXiRelationEleveJeuCoefficient &AJeuxEleves);

    // Official periods other than the first trimester share its coefficients.
    bool EstPeriodeAvecCoefficient(uint32_t APeriode) const;
    // The official periods become the first trimester; others, 0 included, are kept, so
    // that period 0 reads no row.
    uint32_t PeriodePourCoefficient(uint32_t APeriode) const;
    // The row for the service, or for the service it is attached to; for a service without
    // class, the row its children agree on (AHomogene false when two differ). Raises
    // EExceptionArticleInexistant for a missing service, attachment or child.
    uint32_t NumeroCoefficientGeneral(uint32_t AService, uint32_t ASimulation, uint32_t AJeu,
                                      uint32_t APeriode, bool &AHomogene) const;
    // The row's coefficient; without row 1, or CoefficientNonHomogene when the children differ.
    TypeCoefficient Coefficient(uint32_t AService, uint32_t ASimulation, uint32_t AJeu,
                                uint32_t APeriode) const;
    // Subject -> coefficient over the class's services, the first service of a subject
    // winning; a nil dictionary or class 0 does nothing.
    void CoefficientsDesMatieresDeClasse(uint32_t AClasse, uint32_t AJeu, uint32_t APeriode,
                                         QHash<uint32_t, TypeCoefficient> *ADictionnaire) const;
    void CoefficientsDesMatieresDeClasse(uint32_t AClasse, uint32_t APeriode,
                                         QHash<uint32_t, TypeCoefficient> *ADictionnaire) const {
        CoefficientsDesMatieresDeClasse(AClasse, 0, APeriode, ADictionnaire);
    }

private:
    TXiService &FServices;
    TXiPeriodeNotation &FPeriodes;
    TXiCoefficientGeneral &FCoefficients;
};
