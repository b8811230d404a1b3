/*
 * Names days for the timetable. Weekday names end in StrNomJour, which shifts a day position by
 * the grid's first weekday and reads the locale's names; the date, week and place methods first
 * find a date, then its position. Only cycle grids leave this path and take the name from the
 * cycle's own table.
 */
#include "queries/lieux/RequetesVisuJour.h"

#include "core/socle/Locale.h"
#include "core/texte/Chaine.h"

#include <cstdlib>

QString TRequetesVisuJour::StrNomJour(int32_t AJour, bool ALong, bool AMajuscule) const {
    // Summed in 64 bits, so that an extreme position can't overflow. With a first weekday of 7,
    // position 1 gives 8, which wraps to 1.
    int64_t jour = int64_t(AJour) + int64_t(FGrille.GetPremierJourSemaine());
    if (jour > 7) jour -= 7;
    // A position out of the week would read outside the locale's day names.
    if (jour < 1 || jour > 7) return QString();
    const TParametresLocale &locale = ParametresLocale();
    const QString nom = (ALong ? locale.NomsJoursLongs : locale.NomsJoursCourts)[size_t(jour - 1)];
    return AMajuscule ? PremiereLettreMajuscule(nom) : nom;
}

QString TRequetesVisuJour::StrNomJourOuvre(int32_t ARang, bool ALong, bool AMajuscule) const {
    return StrNomJour(FGrille.JourOuvreDeRang(ARang), ALong, AMajuscule);
}

QString TRequetesVisuJour::StrDatePlace(int32_t AJour, bool ALong, bool AMajuscule) const {
    // The smallest int32_t has no positive counterpart, and std::abs of it would be undefined, so
    // it is replaced by the largest.
    if (FGrille.GetGrillesTavEnCycle() == TMG_CycleHebdomadaire)
        return StrNomJourOuvre(AJour == INT32_MIN ? INT32_MAX : std::abs(AJour), ALong, AMajuscule);
    const TypeJourDeCycle *jour = FJoursDeCycle.Get(FJoursDeCycle.NumeroDIndice(AJour));
    QString r = jour ? jour->NomAffiche : QString();
    // Day 0 without a name gives "J1"; the 64-bit sum keeps the largest day from overflowing.
    if (r.isEmpty()) r = u'J' + QString::number(int64_t(AJour) + 1);
    return AMajuscule ? PremiereLettreMajuscule(r) : r;
}

QString TRequetesVisuJour::StrJourDeDate(TDateTime ADate, bool ALong) const {
    return StrNomJour(FGrille.IndiceJourDeDate(ADate), ALong, false);
}

QString TRequetesVisuJour::StrJourDeSemaine(int32_t AJour, int32_t ASemaine, bool ALong) const {
    return StrJourDeDate(FDatesCycles.DateDuJourDeSemaineOuVoisin(AJour, ASemaine), ALong);
}

QString TRequetesVisuJour::StrJourDePlace(int32_t APlace, int32_t ASemaine, bool ALong) const {
    return StrJourDeDate(FPlaces.DateDePlace(APlace, ASemaine), ALong);
}
