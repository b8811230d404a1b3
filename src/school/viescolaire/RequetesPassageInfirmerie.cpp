/*
 * Relates infirmary visits to the timetable and to the school's opening hours. Visits carry
 * date-times while courses are found by place, so the methods convert between the two through
 * FPlaces before comparing. PassageDeEleveSurPlace finds the visit overlapping a place, and
 * UnElevePasseALInfirmerie repeats it over a list of pupils. SituationPassageHorsHoraires
 * classifies a visit against the hours that HorairesOuvertsDuJour works out for its day.
 */
#include "school/viescolaire/RequetesPassageInfirmerie.h"

#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/DemiJournee.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include <algorithm>
#include <cmath>

namespace {
// A TDateTime counts in days, so 0.5 becomes 43200000 ms.
constexpr int64_t MsParJour = 86400000;

// Date-times compared in whole milliseconds, so that a second added or taken away is exact.
int64_t EnMs(TDateTime A) { return std::llround(A * double(MsParJour)); }
// The time of day alone.
int64_t HeureEnMs(TDateTime A) { return EnMs(A - std::floor(A)); }
} // namespace

uint32_t TRequetesPassageInfirmerie::CoursDuPassage(uint32_t APassage) {
    const TypePassageInfirmerie *p = FPassages.Get(APassage);
    if (!p) return 0;
    bool hors = false;
    // PlaceDeHeure answers a place within the day; adding it to the first year place of the same
    // date gives the year place the course lookup expects.
    const int32_t k = FPlaces.PlaceDeHeure(p->HeureDepart, hors);
    if (hors || k < 0) return 0;
    return FCoursDEleve.CoursDeLEleveALaPlace(
        p->NumeroEleve, FPlaces.PremierePlaceAnnuelleDeDate(p->HeureDepart) + k);
}

uint32_t TRequetesPassageInfirmerie::PassageDeEleveSurPlace(uint32_t AEleve, int32_t APlace,
                                                            bool ARegulier) {
    int32_t semaine = 0;
    bool dansCycle = false;
    FPlaces.PlaceCycleDePlaceAnnuelle(APlace, semaine, dansCycle);
    if (!dansCycle || AEleve == 0) return 0;
    // At least 1, so that the modulo below cannot divide by zero. With 10 places a day, year place
    // 23 is place 3 of its day.
    const int32_t ppj = int32_t(std::max(FGrille.GetPlacesParJour(), 1u));
    const int32_t k = int32_t(uint32_t(APlace) % uint32_t(ppj));
    TDateTime debut, fin;
    if (ARegulier) {
        // The end of a regular place is the start of the next one, so k + 1 is asked even for the
        // last place of the day.
        const TDateTime jour = FPlaces.DateDePlaceAnnuelle(APlace);
        debut = jour + FPlaces.HeureDePlace(k, false);
        fin = jour + FPlaces.HeureDePlace(k + 1, false);
    } else {
        debut = FPlaces.DateHeureDePlaceAnnuelle(APlace, false);
        // The last place of the day ends at its own label.
        fin = k + 1 < ppj ? FPlaces.DateHeureDePlaceAnnuelle(APlace + 1, false)
                          : FPlaces.DateHeureDePlaceAnnuelle(APlace, true);
    }
    // A visit found directly at the place's start wins over the others of the day.
    if (const uint32_t n = FPassages.PassageDeEleveA(AEleve, debut)) return n;
    const int64_t seconde = 1000, d = EnMs(debut), f = EnMs(fin);
    for (const uint32_t n : FPassages.PassagesDeEleveLeJour(AEleve, debut)) {
        const TypePassageInfirmerie *p = FPassages.Get(n);
        const int64_t depart = EnMs(p->HeureDepart);
        // Both ends are drawn back by one second so that merely touching the place is no overlap.
        // For a place from 9:00 to 10:00, a visit from 8:30 to 9:00 ends at 8:59:59 and is left
        // out, as is one starting at 10:00. The maximum keeps a visit without length from ending
        // before it starts.
        const int64_t retour = std::max(EnMs(p->HeureRetour) - seconde, depart);
        if (depart <= f - seconde && retour >= d) return n;
    }
    return 0;
}

bool TRequetesPassageInfirmerie::UnElevePasseALInfirmerie(std::span<const uint32_t> AEleves,
                                                          int32_t APlace, bool ARegulier) {
    return std::any_of(AEleves.begin(), AEleves.end(), [&](uint32_t AEleve) {
        return PassageDeEleveSurPlace(AEleve, APlace, ARegulier) != 0;
    });
}

void TRequetesPassageInfirmerie::CoursEtDureeRestante(uint32_t AEleve, int32_t APlace,
                                                      int32_t &ANombrePlaces, uint32_t &ACours,
                                                      int32_t &ASemaine) {
    // Set before the early returns, so a caller always gets a count of 1 and course 0 when nothing
    // is found.
    ANombrePlaces = 1;
    ACours = 0;
    bool dansCycle = false;
    const int32_t place = FPlaces.PlaceCycleDePlaceAnnuelle(APlace, ASemaine, dansCycle);
    if (!dansCycle || AEleve == 0) return;
    ACours = FCoursDEleve.CoursDeLEleveALaPlace(AEleve, APlace);
    if (!ACours) return;
    // Both are cycle places, unlike APlace, which is a year place. A course at place 12 lasting 4,
    // seen from place 14, has a distance of 2 and 2 places left.
    const int64_t distance = int64_t(place) - int64_t(FCours.GetPlace(ACours));
    const int64_t duree = FCours.GetDuree(ACours);
    // The count then stays at 1, while ACours keeps the course found.
    if (duree <= distance) return;
    // A damaged row may hold a duration far beyond the day: callers walk what is answered.
    const int64_t ppj = std::max(FGrille.GetPlacesParJour(), 1u);
    // With 10 places a day, cycle place 18 is place 8 of its day and leaves 2, so a course with 4
    // places to go answers 2.
    const int64_t resteDuJour = ppj - int64_t(uint32_t(place) % uint32_t(ppj));
    ANombrePlaces = int32_t(std::min(duree - distance, resteDuJour));
}

TypeIntervalDateTime TRequetesPassageInfirmerie::HorairesOuvertsDuJour(TDateTime ADate) {
    TypeIntervalDateTime r = FPlaces.HorairesDeLaJournee();
    int32_t semaine = -1, jour = -1;
    // A date without a cycle week keeps the full hours, since free half-days are looked up by the
    // cycle day obtained here.
    if (!FDatesCycles.SemaineDeDate(ADate, 2, semaine, jour)) return r;
    // Free half-days count as open hours when absences may fall on them.
    if (FAbsences.AbsencesSurDemiJourneesLibres()) return r;
    // The length of the morning, used as an offset from the opening: a free morning delays the
    // opening by that much.
    const TDateTime matin = FGrille.DureeDePlaces(FGrille.GetPlaceDemiJourneeAbsence());
    if (FJoursDeCycle.EstDemiJourneeLibre(TypeDemiJournee::Matin, jour)) r.DateDebut += matin;
    if (FJoursDeCycle.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, jour))
        r.DateFin = r.DateDebut + matin;
    return r;
}

bool TRequetesPassageInfirmerie::SituationPassageHorsHoraires(uint32_t APassage,
                                                              uint8_t &ASituation,
                                                              TDateTime *ADuree) {
    ASituation = 0;
    if (ADuree) *ADuree = 0;
    TDateTime jour = 0, depart = 0, retour = 0;
    // A visit whose times cannot be obtained answers false with situation 0, just like a visit
    // within the hours.
    if (!FPassages.HorairesDuPassage(APassage, jour, depart, retour)) return false;
    const TypeIntervalDateTime horaires = HorairesOuvertsDuJour(jour);
    const int64_t ouverture = HeureEnMs(horaires.DateDebut);
    // Not reduced to a time of day, unlike the opening: a closing at midnight, 1.0, stays 86400000
    // ms instead of wrapping to 0.
    const int64_t fermeture = EnMs(horaires.DateFin);
    const int64_t d = HeureEnMs(depart), f = HeureEnMs(retour);
    // The order decides the overlapping cases. With hours from 8:00 to 18:00, a visit from 7:50 to
    // 18:10 gets 3, not 4, and one ending exactly at 8:00 counts as wholly before.
    if (f <= ouverture)
        ASituation = 1;
    else if (d >= fermeture)
        ASituation = 2;
    else if (d < ouverture)
        ASituation = 3;
    else if (f > fermeture)
        ASituation = 4;
    if (ADuree && ASituation != 1 && ASituation != 2) {
        const int64_t minute = 60000;
        // The visit is clipped to the hours and the integer division drops the seconds: 7:50 to
        // 8:20 with an 8:00 opening gives 20 minutes, stored as 20 / 1440 of a day.
        const int64_t minutes = (std::min(f, fermeture) - std::max(d, ouverture)) / minute;
        *ADuree = std::max<int64_t>(minutes, 0) / 1440.0;
    }
    return ASituation != 0;
}
