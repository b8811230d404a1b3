/*
 * Finds correspondence-book observations by turning dates into year places and asking the
 * observation table for that range. The single-day queries go through ObservationsDeLEleveEntre
 * with the same date as both bounds, so its school-year check covers them too.
 */
#include "school/viescolaire/RequetesObservationIndividuEleve.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/GenreObservationVS.h"
#include "school/viescolaire/ObservationIndividuEleve.h"

TypeEnsembleCardinal
TRequetesObservationIndividuEleve::ObservationsDeLEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
    // Checked before any place is computed: no year place is asked for outside the year.
    if (!FAnnee.EstDansAnnee(ADebut) || !FAnnee.EstDansAnnee(AFin)) return {};
    const int32_t premiere = FPlaces.PremierePlaceAnnuelleDeDate(ADebut);
    const int32_t derniere = FPlaces.DernierePlaceAnnuelleDeDate(AFin);
    // Negative or reversed bounds must be turned away before the casts below: -1 would become
    // 4294967295 as an unsigned place.
    if (premiere < 0 || derniere < premiere) return {};
    return FObservations.ObservationsDeEleveDuGenre(AEleve, OVS_DefautCarnet, uint32_t(premiere),
                                                    uint32_t(derniere));
}

uint32_t TRequetesObservationIndividuEleve::ObservationDeLEleveA(uint32_t AEleve,
                                                                 TDateTime ADate) const {
    const TypeEnsembleCardinal r = ObservationsDeLEleveEntre(AEleve, ADate, ADate);
    return r.IsEmpty() ? 0 : r.GetVal(0);
}

TypeEnsembleCardinal
TRequetesObservationIndividuEleve::ObservationsDesElevesA(std::span<const uint32_t> AEleves,
                                                          TDateTime ADate) const {
    TypeEnsembleCardinal r;
    // At most one observation per pupil is gathered, the first of the day; 0 means none and is not
    // added.
    for (const uint32_t eleve : AEleves)
        if (const uint32_t n = ObservationDeLEleveA(eleve, ADate)) r.Add(n);
    return r;
}
