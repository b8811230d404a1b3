#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiDispense;
class TXiCours;
class TXiMatiere;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TRequetesDatesCycles;

// What an exemption covers of a pupil's courses over [PlaceDebut, PlaceFin]; the afternoon
// places are NombrePlaces less NombrePlacesMatin.
struct TypeBilanDispense {
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    uint32_t NombrePlaces = 0;
    uint32_t NombrePlacesMatin = 0;
    friend bool operator==(const TypeBilanDispense &, const TypeBilanDispense &) = default;
};

// Whether a pupil is exempted from a course, and what his exemptions cover. A row of the
// reserved subject exempts from every subject. No cache.
class TRequetesDispense : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDispense, TRequetesViVUR)
public:
    TRequetesDispense(TXiDispense &ADispenses, TXiCours &ACours, TXiMatiere &AMatieres,
                      TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                      TRequetesCoursDEleve &ACoursDEleve, TRequetesPlaces &APlaces,
                      TRequetesSubstituts &ASubstituts, TRequetesDatesCycles &ADatesCycles);

    // The first row of the pupil covering the course's whole slot in the week of the date
    // (brought into the year), of its subject for him or the reserved one; 0 when none.
    uint32_t DispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate,
                                    bool &AExacte) const;
    bool EstEleveDispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) const;
    // Only the course's first place in the week is tested. 0 for a week starting before the
    // year.
    uint32_t DispenseDuCoursSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) const;
    bool ExisteDispenseCours(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) const;
    // Recorded for exactly one occurrence of the course, with its subject for the pupil.
    bool EstDispenseExacte(uint32_t ADispense, uint32_t ACours) const;
    bool EstDispenseDUnCours(uint32_t ADispense) const;
    void BilanDispense(TypeBilanDispense &ABilan, uint32_t ADispense, uint32_t APlace1,
                       uint32_t APlace2) const;
    void BilanDispensesEleve(TypeBilanDispense &ABilan, uint32_t AEleve, uint32_t APlace1,
                             uint32_t APlace2) const;
    // The pupil's rows meeting the days; empty when a date lies before the year.
    void DispensesEntreDates(TCardinalDynArray &ADispenses, uint32_t AEleve, TDateTime ADebut,
                             TDateTime AFin) const;
    // Every row beginning or ending in the days, ascending: one spanning them is left out.
    void DispensesDeLaPeriode(TCardinalDynArray &ADispenses, TDateTime ADebut,
                              TDateTime AFin) const;

private:
    uint32_t MatiereDuCours(uint32_t ACours, uint32_t AEleve, int32_t ASemaine) const;
    bool EstNonAssure(uint32_t ACours, int32_t ASemaine) const;
    int32_t SemaineDeDate(TDateTime ADate) const;

    TXiDispense &FDispenses;
    TXiCours &FCours;
    TXiMatiere &FMatieres;
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesPlaces &FPlaces;
    TRequetesSubstituts &FSubstituts;
    TRequetesDatesCycles &FDatesCycles;
};
