#pragma once

#include "school/types/CorrespondanceDatesCycles.h"

#include "core/dates/DateHeure.h"

#include <cstdint>

class TBaseViVur;

// The rows holding a year place or a date of their own follow a change of the year's dates:
// each is read from its table and changed only through its service, inside the caller's
// transaction. A row that falls outside the new year is deleted, one inside is moved. The
// rows of a service the base lacks stay as they are.
class TRedatageAnnee {
public:
    // Read after the new dates were written. AJours: the old year's day table, from
    // AAncienDebut1 (the first day of the old week 1); AJourParJour: the rows move day by day
    // through it rather than by whole weeks.
    TRedatageAnnee(TBaseViVur &ABase, TDateTime AAncienDebut1, TDateTime AAncienneD,
                   bool AJourParJour, const TypeCycleEtIndiceParDate &AJours);

    // The pupils' absences, the resources' absences, the latenesses, punishments, exemptions
    // and observations.
    void RedaterLignes();
    // The council sessions and the internship sessions and internships; AAncienneP dates the
    // internships' change.
    void RedaterSessionsEtStages(TDateTime AAncienneP);

    void RedaterAbsencesEleves();
    void RedaterRetards();
    void RedaterPunitions();
    void RedaterObservations();
    void RedaterDispenses();
    void RedaterSessionsConseil();
    // Every meeting session outside the new dates, in one deletion that goes on past a refusal.
    void RedaterSessionsRencontre();
    void RedaterAbsencesRessources();
    void RedaterStages(TDateTime AAncienneP);
    // The work to do: deleted outside the new dates, or moved day by day; left as it is when
    // the base lacks either of its services.
    void RedaterTravauxAFaire();

    int64_t Decalage() const { return FDecalage; }
    int64_t PremierePlace() const { return FPremierePlace; }
    int64_t DernierePlace() const { return FDernierePlace; }

    // The new place of an old one moved day by day; false when its day has no counterpart
    // in the new year, or it falls on a public holiday. ANouvelle stays unchanged when the
    // week and position exist but hold no day.
    bool DeplacerPlace(uint32_t APlace, int64_t &ANouvelle, bool &ASansJour) const;

private:
    bool DansAnnee(int64_t APlace) const {
        return APlace >= FPremierePlace && APlace <= FDernierePlace;
    }
    bool DeplacerDate(TDateTime ADate, TDateTime &ANouvelle) const;

    TBaseViVur &FBase;
    TDateTime FAncienDebut1;
    TDateTime FAncienneD;
    bool FJourParJour;
    const TypeCycleEtIndiceParDate &FJours;
    TDateTime FDebut1 = 0, FP = 0, FD = 0;
    int64_t FPlacesParJour = 0;
    int64_t FDecalage = 0;
    int64_t FPremierePlace = 0;
    int64_t FDernierePlace = -1;
};
