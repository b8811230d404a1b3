#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/Stage.h"
#include "school/types/ListeIntervalDateTime.h"

#include <cstdint>

using TypeEnsembleGenreNatureStage = TEnsembleDe<TypeGenreNatureStage, GNS_Stage, GNS_Offre>;

// One period of an internship or of an internship offer.
struct TypeDatesStage {
    uint32_t Ident;
    TypeGenreNatureStage GenreNatureStage;
    uint32_t NumeroNatureStage; // in TXiStage or TXiOffreDeStage, by GenreNatureStage
    TDateTime DateDebut;        // first day
    TDateTime DateFin;          // last day
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDatesStage, TAV_CHAMP(Ident), TAV_CHAMP(GenreNatureStage),
                             TAV_CHAMP(NumeroNatureStage), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

class TXiDatesStage_Base : public TXiClientServeur<TypeDatesStage> {
    TAV_CLASSE_XI(TXiDatesStage_Base, TXiClientServeur_)
public:
    // The offers and internships are reached through the nature's genre association.
    TXiDatesStage_Base(TXiOffreDeStage &AOffres, TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    TXiOffreDeStage &FOffres;
    TXiStage &FStages;
    using TIndex = TIndexComparaison<TypeDatesStage>;
    TIndex *FIndexDebut, *FIndexNatureDebut, *FIndexGenreDebut, *FIndexNatureFinDecroissante;
};

class TXiDatesStage : public TXiDatesStage_Base {
    TAV_CLASSE_XI(TXiDatesStage, TXiDatesStage_Base)
public:
    using TXiDatesStage_Base::TXiDatesStage_Base;

    // The latest end first.
    TCardinalDynArray NumerosDatesDeNatureStage(uint32_t ANumero,
                                                TypeGenreNatureStage AGenre) const;
    TCardinalDynArray NumerosDatesDeStage(uint32_t AStage) const;
    TCardinalDynArray NumerosDatesDOffre(uint32_t AOffre) const;
    // By start, then end.
    TypeListeIntervalDatetime IntervallesDeNatureStage(TypeGenreNatureStage AGenre,
                                                       uint32_t ANumero) const;
    TypeListeIntervalDatetime IntervallesDeStage(uint32_t AStage) const;
    // The internship's periods ending on a later day than ADate, the latest end first.
    TCardinalDynArray DatesDeStageApres(uint32_t AStage, TDateTime ADate) const;
    // The period with the latest end / earliest start; 0 when none.
    uint32_t DerniereDateDeStage(uint32_t AStage) const;
    uint32_t PremiereDateDeStage(uint32_t AStage) const;
    // The periods of those genres starting at or after ADebut and on or before AFin's day,
    // by start.
    TCardinalDynArray DatesCommencantEntre(TypeEnsembleGenreNatureStage AGenres, TDateTime ADebut,
                                           TDateTime AFin) const;
    // The internships of those periods, ascending without repeats.
    TCardinalDynArray StagesCommencantEntre(TDateTime ADebut, TDateTime AFin) const;
};
