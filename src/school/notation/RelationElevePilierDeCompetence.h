/*
 * Declares the record for a pupil's result on a pillar and the table class that indexes and
 * queries it. The base class keeps the linked tables and the indexes; the derived class offers
 * lookups returning row numbers, accessors that read one field of a row, and a few queries that
 * combine both. Results on pillar elements store the row number of a record from this table, which
 * is how the two levels of detail are joined.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"

#include <QString>
#include <cstdint>

// A pupil's result on a pillar at a level, for a service and a grading period (0 for either
// means the whole level); the finer results on its elements, competences and sub-items
// refer to it.
struct TypeRelationElevePilierDeCompetence {
    uint32_t Ident;
    uint32_t NumeroEleve;              // required
    uint32_t NumeroPilierDeCompetence; // required
    uint32_t NumeroPalier;             // required
    // Part of the unique key, 0 included, as is NumeroPeriodeNotation.
    uint32_t NumeroService;            // 0 = no service
    uint32_t NumeroNiveauDAcquisition; // 0 = not positioned
    uint32_t NumeroPeriodeNotation;    // 0 = no period
    QString Observation;
    TDateTime Date;
};
// Describes the record's fields under the names the constructor uses to build the indexes and
// declare the references. Those names are plain strings there, so the compiler will not notice if
// a renamed field leaves them behind.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationElevePilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroPilierDeCompetence),
                             TAV_CHAMP(NumeroPalier), TAV_CHAMP(NumeroService),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(Observation), TAV_CHAMP_DATE(Date))

class TXiRelationElevePilierDeCompetence_Base
    : public TXiClientServeur<TypeRelationElevePilierDeCompetence> {
    // Holds what the lookups rely on: references to the linked tables and the index pointers,
    // which are set in the constructor and stay null-free for the derived class.
    TAV_CLASSE_XI(TXiRelationElevePilierDeCompetence_Base, TXiClientServeur_)
public:
    TXiRelationElevePilierDeCompetence_Base(TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux,
                                            TXiPalier &APaliers, TXiPeriodeNotation &APeriodes,
                                            TXiPilierDeCompetence &APiliers, TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    // These six tables are held by reference and must outlive this object. FPiliers and FServices
    // are also queried directly, by ServicesLVEDEleveDePalier.
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPalier &FPaliers;
    TXiPeriodeNotation &FPeriodes;
    TXiPilierDeCompetence &FPiliers;
    TXiService &FServices;
    // Pupil, pillar, level, service, period: unique.
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexEleve;
    // Pillar, level, pupil, period.
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexPilier;
    // Not unique, like the other indexes below: many results can share a service, a level or a
    // period.
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexService;
    // Pupil, level, service, period.
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexElevePalier;
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexNiveau;
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexPalier;
    TIndexComparaison<TypeRelationElevePilierDeCompetence> *FIndexPeriode;
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
    // Adds no data of its own; its const methods work on the indexes and tables of the base, whose
    // constructor it inherits.
    TAV_CLASSE_XI(TXiRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence_Base)
public:
    using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

    // Exact search on the whole unique key, so at most one row can match. Service and period take
    // 0 for a result that has none.
    uint32_t RelationElevePilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                 uint32_t AService, uint32_t APeriode) const;
    // Means the row stored without a period, not a row of any period: with (12, 3, 2, 7, 0) and
    // (12, 3, 2, 7, 4) in the table, it asks for the first.
    uint32_t RelationElevePilierSansPeriode(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                            uint32_t AService) const {
        return RelationElevePilier(AEleve, APilier, APalier, AService, 0);
    }
    // By level, service, period.
    TCardinalDynArray RelationsElevePilierDEleve(uint32_t AEleve) const;
    // ANiveau is a level of acquisition, the grade given, while APalier in the next method is the
    // level the pillar is assessed at.
    TCardinalDynArray RelationsElevePilierDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray RelationsElevePilierDePalier(uint32_t APalier) const;
    TCardinalDynArray RelationsElevePilierDePeriode(uint32_t APeriode) const;
    TCardinalDynArray RelationsElevePilierDePilier(uint32_t APilier) const;
    TCardinalDynArray RelationsElevePilierDeService(uint32_t AService) const;
    // Every service and period.
    TCardinalDynArray RelationsElevePilierDEleveEtPilierEtPalier(uint32_t AEleve, uint32_t APilier,
                                                                 uint32_t APalier) const;
    // Covers every level, service and period, so one pupil and pillar can give several rows.
    TCardinalDynArray RelationsElevePilierDEleveEtPilier(uint32_t AEleve, uint32_t APilier) const;
    // Every pupil.
    TCardinalDynArray RelationsElevePilierDePilierEtPalier(uint32_t APilier,
                                                           uint32_t APalier) const;

    // ANumero in the accessors below is a row number of this table, as the lookups return it.
    uint32_t NiveauDeRelationElevePilier(uint32_t ANumero) const;
    uint32_t PalierDeRelationElevePilier(uint32_t ANumero) const;
    TDateTime DateDeRelationElevePilier(uint32_t ANumero) const;
    uint32_t PilierDeRelationElevePilier(uint32_t ANumero) const;
    uint32_t ServiceDeRelationElevePilier(uint32_t ANumero) const;
    uint32_t PeriodeDeRelationElevePilier(uint32_t ANumero) const;
    // (pillar, the pillar, the level); all zero when absent.
    TypeReferentielEtendu ReferentielDeRelationElevePilier(uint32_t ANumero) const;
    // A level, or an observation.
    bool EstRelationElevePilierRenseignee(uint32_t ANumero) const;

    // Pillars for which the pupil has at least one row, each once, whether or not that row has
    // been filled in.
    TypeEnsembleCardinal PiliersDEleve(uint32_t AEleve) const;
    // Unlike the set-returning queries around it, this one gives an array in the order of
    // RelationsElevePilierDEleve.
    TCardinalDynArray RelationsElevePilierDEleveEtNiveau(uint32_t AEleve, uint32_t ANiveau) const;
    // Empty when either is 0.
    TypeEnsembleCardinal RelationsElevePilierDEleveEtPalier(uint32_t AEleve,
                                                            uint32_t APalier) const;
    // For a modern-language pillar, the services of the pupil's results at the level that
    // carry a class service and no period; empty otherwise.
    TypeEnsembleCardinal ServicesLVEDEleveDePalier(uint32_t AEleve, uint32_t APalier,
                                                   uint32_t APilier) const;
    // Builds the whole set just to test whether it is empty; a caller that also needs the services
    // can call ServicesLVEDEleveDePalier once and test its result.
    bool AServicesLVE(uint32_t AEleve, uint32_t APalier, uint32_t APilier) const {
        return !ServicesLVEDEleveDePalier(AEleve, APalier, APilier).IsEmpty();
    }
};
