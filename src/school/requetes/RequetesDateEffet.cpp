/*
 * Places effective dates on the weeks of the school year and rounds spans to those weeks. The
 * calendar itself comes from TRequetesDatesCycles, so the answers follow its table; a bound of 0.0
 * stands for an open side and is left alone by both rounding methods.
 */
#include "school/requetes/RequetesDateEffet.h"

#include "core/dates/DateHeure.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"

#include <cmath>

namespace {

TDateTime JourEntier(TDateTime ADate) { return std::floor(ADate); }

} // namespace

bool TRequetesDateEffet::CouvreToutLAnnee(const TypeDateEffet &ADateEffet) const {
    // A start of 0.0 passes the first test by itself, being below the year's first date, while an
    // end of 0.0 needs its own case.
    return ADateEffet.DebutDateEffet <= FAnnee.GetPremiereDate() &&
           (ADateEffet.FinDateEffet == 0.0 || ADateEffet.FinDateEffet >= FAnnee.GetDerniereDate());
}

int32_t TRequetesDateEffet::SemaineOuApres(TDateTime ADate) const {
    bool dansAnnee = false;
    const int32_t semaine = FDatesCycles.SemaineDeDateDansAnnee(ADate, dansAnnee);
    // SemaineDeDateDansAnnee brings a late date back to the last week, so going past the year has
    // to be detected here. Whole days are compared: an hour on the last day is still within the
    // year.
    if (!dansAnnee && JourEntier(ADate) > JourEntier(FAnnee.GetDerniereDate()))
        return FDatesCycles.NombreSemaines() + 1;
    return semaine;
}

int32_t TRequetesDateEffet::SemaineCourante() const {
    const TDateTime maintenant = Maintenant();
    if (maintenant < FAnnee.GetPremiereDate()) return 1;
    return SemaineOuApres(maintenant);
}

int32_t TRequetesDateEffet::SemaineEffetCourante() const {
    const TDateTime maintenant = Maintenant();
    // Answered before adapting, because AdapterDateEffet would take such a date as one of week 1
    // and usually push it to week 2.
    if (maintenant < FAnnee.GetPremiereDate()) return 1;
    const TypeDateEffet adaptee =
        AdapterDateEffet(TypeDateEffet::MakeApres(maintenant, OptionsDizudo.date_effet.AvecOubli));
    return SemaineOuApres(adaptee.DebutDateEffet);
}

TypeDateEffet TRequetesDateEffet::AdapterDateEffet(const TypeDateEffet &ADateEffet) const {
    TypeDateEffet r = ADateEffet;
    if (r.DebutDateEffet != 0.0) {
        bool dansAnnee = false;
        const int32_t semaine = FDatesCycles.SemaineDeDateDansAnnee(r.DebutDateEffet, dansAnnee);
        const TDateTime premier = FDatesCycles.PremierJourSemaine(semaine);
        // With weeks starting on Monday the 8th and the 15th, a start on the 8th at 00:00 stays,
        // whereas the 8th at 10:00 or the 10th moves to the 15th.
        if (r.DebutDateEffet == JourEntier(premier))
            r.DebutDateEffet = JourEntier(r.DebutDateEffet);
        else
            r.DebutDateEffet = FDatesCycles.PremierJourSemaine(semaine + 1);
    }
    if (r.FinDateEffet != 0.0) {
        bool dansAnnee = false;
        const int32_t semaine = FDatesCycles.SemaineDeDateDansAnnee(r.FinDateEffet, dansAnnee);
        r.FinDateEffet = FDatesCycles.PremierJourSemaine(semaine) + 1.0;
    }
    return r;
}

TypeDateEffet
TRequetesDateEffet::DateEffetEnSemainesEntieres(const TypeDateEffet &ADateEffet) const {
    TypeDateEffet r = ADateEffet;
    bool dansAnnee = false;
    if (r.DebutDateEffet != 0.0)
        r.DebutDateEffet = FDatesCycles.PremierJourSemaine(
            FDatesCycles.SemaineDeDateDansAnnee(r.DebutDateEffet, dansAnnee));
    if (r.FinDateEffet != 0.0)
        r.FinDateEffet = FDatesCycles.PremierJourSemaine(
                             FDatesCycles.SemaineDeDateDansAnnee(r.FinDateEffet, dansAnnee)) +
                         1.0;
    return r;
}

TypeDateEffet TRequetesDateEffet::DateEffetDePlace(int32_t APlace, int32_t ASemaine) const {
    const TDateTime date = FPlaces.DateDePlace(APlace, ASemaine);
    return TypeDateEffet::MakeEntre(date, date);
}

TypeDateEffet TRequetesDateEffet::DateEffetDeDomaine(TypeDomaine ADomaine) const {
    TDateTime premiere = 0.0, derniere = 0.0;
    FDatesCycles.BornesDuDomaine(ADomaine, premiere, derniere);
    return TypeDateEffet::MakeEntre(premiere, derniere);
}

TypeDateEffet TRequetesDateEffet::DateEffetDePlaceEtDomaine(int32_t APlace,
                                                            TypeDomaine ADomaine) const {
    // A single week allows the exact date of the slot; several weeks have no common date.
    if (ADomaine.NombreCycles() < 2)
        return DateEffetDePlace(APlace, int32_t(ADomaine.PremierCycle()));
    return DateEffetDeDomaine(ADomaine);
}
