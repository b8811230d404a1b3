/*
 * Declares the marks that tie a programme element to a service and a grading period. The base
 * class holds the three linked tables and the indexes, and the derived class adds const lookups
 * that return row numbers, not rows. The linked tables are held by reference and must outlive this
 * one.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/enseignements/Service.h"
#include "school/notation/PeriodeNotation.h"

#include <cstdint>

// A programme element a teaching service marked as worked on the report card of a grading
// period.
struct TypeEltPgmTravailleBulletin {
    uint32_t Ident;
    uint32_t NumeroService;          // 0 = none
    uint32_t NumeroPeriodeNotation;  // required
    uint32_t NumeroElementProgramme; // required
};
// The indexes and references name their columns as strings that match the fields listed here;
// renaming a field means changing both.
TAV_INFO_TYPE_ENREGISTREMENT(TypeEltPgmTravailleBulletin, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(NumeroElementProgramme))

class TXiEltPgmTravailleBulletin_Base : public TXiClientServeur<TypeEltPgmTravailleBulletin> {
    TAV_CLASSE_XI(TXiEltPgmTravailleBulletin_Base, TXiClientServeur_)
public:
    TXiEltPgmTravailleBulletin_Base(TXiElementProgramme &AElements, TXiPeriodeNotation &APeriodes,
                                    TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiElementProgramme &FElements;
    TXiPeriodeNotation &FPeriodes;
    TXiService &FServices;
    // Service, period, element: unique.
    TIndexComparaison<TypeEltPgmTravailleBulletin> *FIndexServicePeriodeElement;
    // The composite key starts with the service, so it can't be searched by element alone.
    TIndexComparaison<TypeEltPgmTravailleBulletin> *FIndexElement;
    TIndexComparaison<TypeEltPgmTravailleBulletin> *FIndexPeriode;
};

class TXiEltPgmTravailleBulletin : public TXiEltPgmTravailleBulletin_Base {
    TAV_CLASSE_XI(TXiEltPgmTravailleBulletin, TXiEltPgmTravailleBulletin_Base)
public:
    using TXiEltPgmTravailleBulletin_Base::TXiEltPgmTravailleBulletin_Base;

    // 0 when none.
    uint32_t NumeroDeCle(uint32_t AService, uint32_t APeriode, uint32_t AElement) const;
    // Covers marks of different services and periods, including those without a service.
    TCardinalDynArray DeElementProgramme(uint32_t AElement) const;
    TCardinalDynArray DePeriodeNotation(uint32_t APeriode) const;
    // By period, then element.
    TCardinalDynArray DeService(uint32_t AService) const;
    // The marks of the service for the period, by element.
    TCardinalDynArray DeServiceEtPeriode(uint32_t AService, uint32_t APeriode) const;
};
