#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DateEffet.h"

#include <cstdint>

class TParametresAnnee;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesPlaces;

// Effective dates against the school year and its weeks. Weeks are the year's cycles, 1 to
// NombreSemaines; the week of a date is the one holding it once brought into the year.
class TRequetesDateEffet : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDateEffet, TRequetesViVUR)
public:
    TRequetesDateEffet(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                       TRequetesDatesCycles &ADatesCycles, TRequetesPlaces &APlaces)
        : FAnnee(AAnnee), FGrille(AGrille), FDatesCycles(ADatesCycles), FPlaces(APlaces) {}

    bool CouvreToutLAnnee(const TypeDateEffet &ADateEffet) const;
    // 1 before the year, NombreSemaines + 1 after it; now is Maintenant().
    int32_t SemaineCourante() const;
    // The first week a change made now takes effect in, with the AvecOubli of the runtime
    // options' date_effet group.
    int32_t SemaineEffetCourante() const;
    // Spans that leave the current week alone: a start within a week moves to the next
    // week's first day, unless it is that first day at 00:00; an end becomes the day after
    // its week's first day. The flags are kept.
    TypeDateEffet AdapterDateEffet(const TypeDateEffet &ADateEffet) const;
    // A start at its week's first day, an end the day after its week's first day.
    TypeDateEffet DateEffetEnSemainesEntieres(const TypeDateEffet &ADateEffet) const;
    // The slot's date, twice.
    TypeDateEffet DateEffetDePlace(int32_t APlace, int32_t ASemaine) const;
    // The first and last dates the weeks cover.
    TypeDateEffet DateEffetDeDomaine(TypeDomaine ADomaine) const;
    // One slot's date under two weeks, else the domain's span.
    TypeDateEffet DateEffetDePlaceEtDomaine(int32_t APlace, TypeDomaine ADomaine) const;

private:
    // The week of a date brought into the year, or NombreSemaines + 1 after it.
    int32_t SemaineOuApres(TDateTime ADate) const;

    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesPlaces &FPlaces;
};
