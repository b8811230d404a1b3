#pragma once

#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"
#include "school/types/DemiJournee.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/JoursSemaine.h"

#include <cstdint>

class TParametresGrille;

// The weekly schedule of an internship. Times lie on fictitious dates: those of weekday j
// (0 to 6) on day j + 1 of January of year 1.

// The fictitious date of weekday AJour at that time of day.
TDateTime DateFictiveHoraireStage(TypeJourSemaine AJour, TDateTime AHeure);

struct TypeHoraireDemijourneeStage {
    bool EstTravaillee;
    TypeIntervalDateTime HorairesDemiJournee;

    static TypeHoraireDemijourneeStage Create(bool AEstTravaillee, TDateTime ADebut,
                                              TDateTime AFin);
    bool EstEgal(const TypeHoraireDemijourneeStage &AAutre) const { return *this == AAutre; }
    friend bool operator==(const TypeHoraireDemijourneeStage &,
                           const TypeHoraireDemijourneeStage &) = default;
    // Both bounds lie in year 1.
    bool EstInitialise() const;
    // Both bounds keep their time of day and move to the fictitious date of AJour.
    void CorrigeEnDateTime(TypeJourSemaine AJour);
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeHoraireDemijourneeStage, TAV_CHAMP(EstTravaillee),
                             TAV_CHAMP(HorairesDemiJournee))

struct TypeHoraireJournalierStage {
    TypeHoraireDemijourneeStage Horaires[2]; // by TypeDemiJournee

    void Create(TypeDemiJournee ADemiJournee, bool AEstTravaillee, TDateTime ADebut,
                TDateTime AFin);
    TypeHoraireDemijourneeStage &DemiJournee(TypeDemiJournee A) { return Horaires[int(A)]; }
    const TypeHoraireDemijourneeStage &DemiJournee(TypeDemiJournee A) const {
        return Horaires[int(A)];
    }
    bool EstEgal(const TypeHoraireJournalierStage &AAutre) const { return *this == AAutre; }
    friend bool operator==(const TypeHoraireJournalierStage &A,
                           const TypeHoraireJournalierStage &B) {
        return A.Horaires[0] == B.Horaires[0] && A.Horaires[1] == B.Horaires[1];
    }
    bool EstInitialise() const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeHoraireJournalierStage,
                             TAV_CHAMP_INDEXE(Horaires, TypeDemiJournee))

struct TypeHoraireHebdomadaireStage {
    TypeHoraireJournalierStage Horaires[7]; // by weekday, 0 to 6

    // 08:00-12:00 and 14:00-17:00 every day, worked on the grid's working days, or every
    // day without a grid.
    void Initialiser(TParametresGrille *AGrille);
    // Every half-day onto its own weekday's fictitious date.
    void CorrigeEnDateTime();
    bool EstEgal(const TypeHoraireHebdomadaireStage &AAutre) const { return *this == AAutre; }
    friend bool operator==(const TypeHoraireHebdomadaireStage &A,
                           const TypeHoraireHebdomadaireStage &B);
    // Days 0 to 5; the seventh is not looked at.
    bool EstInitialise() const;
    bool EstTravaillee(TypeJourSemaine AJour, TypeDemiJournee ADemiJournee) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeHoraireHebdomadaireStage, TAV_CHAMP(Horaires))
