/*
 * Answers questions about a class from the school's tables: its official periods, the default
 * dates of the orientation phases, the responsible persons of its pupils, its services with or
 * without marks, and the rank of its level. The notation kind of the class drives the first two,
 * through one table of periods per kind and one set of rules per kind for the dates. Council dates
 * follow a chain: the date entered for the class, the next day, then the first open day of the
 * year from there. Nothing found is told by 0, false or an empty list, except for the orientation
 * dates, which mostly fall back on a date of the year.
 */
#include "school/requetes/RequetesClasse.h"

#include "core/systeme/InformationApplication.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDevoir.h"
#include "school/requetes/RequetesEleve.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>

namespace {

// The official periods of a notation kind, in slot order; the last one closes the year.
std::span<const TypePeriodeNotationOfficielle> PeriodesDeGenre(TypeGenreNotation AGenre) {
    // These arrays are static because the function returns a span on them, which would dangle on
    // local ones.
    static constexpr TypePeriodeNotationOfficielle trimestres[] = {
        PremierTrimestre, SecondTrimestre, TroisiemeTrimestre};
    static constexpr TypePeriodeNotationOfficielle semestres[] = {PremierSemestre, SecondSemestre};
    static constexpr TypePeriodeNotationOfficielle annee[] = {PeriodeContinue};
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return trimestres;
    case TypeGenreNotation::Semestrielle: return semestres;
    // The yearly kind and any unlisted one get the single continuous period. The span is therefore
    // never empty, and callers may take its last element without a test.
    default: return annee;
    }
}

} // namespace

TCardinalDynArray TRequetesClasse::PeriodesOfficiellesDeClasse(uint32_t AClasse) const {
    TCardinalDynArray r;
    if (!FClasses.Existe(AClasse)) return r;
    // A period without a number is skipped, so the list can be shorter than the kind suggests, but
    // it keeps the order of the periods.
    for (const TypePeriodeNotationOfficielle p :
         PeriodesDeGenre(FClasses.GetGenreNotation(AClasse)))
        if (const uint32_t n = FPeriodes.NumeroPeriodeOfficielle(p)) r.append(n);
    return r;
}

bool TRequetesClasse::EstPeriodeDeClasse(uint32_t APeriode, uint32_t AClasse) const {
    return APeriode != 0 && PeriodesOfficiellesDeClasse(AClasse).contains(APeriode);
}

TCardinalDynArray TRequetesClasse::ClassesSansPeriode(uint32_t APeriode,
                                                      std::span<const uint32_t> AClasses) const {
    TCardinalDynArray r;
    // A period that is not official belongs to no class by definition; without this exit every
    // class would be reported. Below, a class that does not exist is listed, as it has no periods.
    if (!FPeriodes.EstPeriodeOfficielle(APeriode)) return r;
    for (const uint32_t classe : AClasses)
        if (!EstPeriodeDeClasse(APeriode, classe)) r.append(classe);
    return r;
}

// The last entry of the kind's table: the third term, the second semester or the continuous
// period. The result can be 0 for an existing class too, when that period has no number.
uint32_t TRequetesClasse::DernierePeriodeDeClasse(uint32_t AClasse) const {
    if (!FClasses.Existe(AClasse)) return 0;
    return FPeriodes.NumeroPeriodeOfficielle(
        PeriodesDeGenre(FClasses.GetGenreNotation(AClasse)).back());
}

uint32_t TRequetesClasse::DernierePeriodeDeEleve(uint32_t AEleve) const {
    return DernierePeriodeDeClasse(FRequetesEleve.ClasseDeEleveSurAnnee(AEleve));
}

uint32_t TRequetesClasse::MentionDeFinDAnnee(uint32_t AEleve) const {
    const uint32_t periode = DernierePeriodeDeEleve(AEleve);
    // Without a final period there is nothing to look up, and 0 stands for no mention.
    return periode ? FPeriodesEleves.MentionDeElevePourPeriode(AEleve, periode) : 0;
}

// Moves a date to the first open day on or after it and drops its time of day. The result may lie
// one day past the end of the year: with a last day of 200, a date of 199 gives 201 if days 199
// and 200 are closed.
void TRequetesClasse::AjusterAuJourOuvre(TDateTime &ADate) const {
    const TDateTime premiere = std::trunc(FAnnee.GetPremiereDate());
    // The exclusive end of the year, which also bounds the search: without it, a year ending on
    // closed days would keep the loop running beyond the calendar.
    const TDateTime apres = std::trunc(FAnnee.GetDerniereDate()) + 1;
    TDateTime jour = std::trunc(ADate);
    // A day outside the year, on either side, becomes the day after its end, without a search.
    if (jour < premiere || jour >= apres) {
        ADate = apres;
        return;
    }
    while (jour < apres && !FDatesCycles.EstJourOuvre(jour)) jour += 1;
    ADate = jour;
}

bool TRequetesClasse::DateConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode,
                                  TDateTime &ADate) const {
    const TDateTime conseil =
        FPeriodesClasses.DateConseilSaisieDe(AClasse, FPeriodes.NumeroPeriodeOfficielle(APeriode));
    // 0 means that no council date was entered. ADate is then left as it was, so callers must look
    // at the result before using it.
    if (conseil == 0) return false;
    // The day after the council, then the next open one: after a Friday council this gives Monday,
    // if Saturday and Sunday are closed.
    ADate = conseil + 1;
    AjusterAuJourOuvre(ADate);
    return true;
}

TDateTime TRequetesClasse::ConseilOuFin(uint32_t AClasse,
                                        TypePeriodeNotationOfficielle APeriode) const {
    TDateTime date = 0;
    // Only the council's date is moved to an open day; the end of the period is returned as it is.
    return DateConseil(AClasse, APeriode, date) ? date : FAnnee.GetDateFinPeriodeNotation(APeriode);
}

// Chooses by notation kind, then by phase. Family requests follow the bounds of the periods, while
// the opinion and the decision follow a council when its date was entered. A class that does not
// exist gets the first day of the year.
TDateTime TRequetesClasse::DateSaisieOrientationParDefaut(uint32_t AClasse,
                                                          TypeDateSaisieOrientation APhase) const {
    const TDateTime premiere = FAnnee.GetPremiereDate(), derniere = FAnnee.GetDerniereDate();
    const auto fin = [this](TypePeriodeNotationOfficielle APeriode) {
        return FAnnee.GetDateFinPeriodeNotation(APeriode);
    };
    if (!FClasses.Existe(AClasse)) return premiere;
    switch (FClasses.GetGenreNotation(AClasse)) {
    case TypeGenreNotation::Trimestrielle:
        switch (APhase) {
        case DSO_Debut1iereDemandeFamille: return fin(PremierTrimestre);
        case DSO_Fin1iereDemandeFamille:
        // The end of the first request and the start of the second are one and the same date, so
        // the two phases follow each other without a gap.
        case DSO_Debut2iemeDemandeFamille: return fin(SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille: return fin(TroisiemeTrimestre);
        case DSO_Avis: return ConseilOuFin(AClasse, SecondTrimestre);
        case DSO_Decision: return ConseilOuFin(AClasse, TroisiemeTrimestre);
        }
        break;
    case TypeGenreNotation::Semestrielle:
        switch (APhase) {
        case DSO_Debut1iereDemandeFamille: return premiere;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille: return fin(PremierSemestre);
        case DSO_Fin2iemeDemandeFamille: return fin(SecondSemestre);
        case DSO_Avis: {
            TDateTime date = 0;
            // Without a council date the opinion falls on the day before the semester ends, and
            // not on its last day as ConseilOuFin would give.
            return DateConseil(AClasse, PremierSemestre, date) ? date : fin(PremierSemestre) - 1;
        }
        case DSO_Decision: return ConseilOuFin(AClasse, SecondSemestre);
        }
        break;
    case TypeGenreNotation::Annuelle:
        switch (APhase) {
        case DSO_Debut1iereDemandeFamille:
        case DSO_Fin1iereDemandeFamille:
        // With a single yearly period there is no first request and no opinion: 0 says that the
        // phase has no date, unlike the first day of the year returned elsewhere.
        case DSO_Avis: return 0;
        case DSO_Debut2iemeDemandeFamille: return premiere;
        case DSO_Fin2iemeDemandeFamille: return derniere;
        case DSO_Decision: {
            TDateTime date = 0;
            return DateConseil(AClasse, PeriodeContinue, date) ? date : derniere;
        }
        }
        break;
    default: break;
    }
    // Reached by a notation kind or a phase that has no case above.
    return premiere;
}

TypeEnsembleCardinal TRequetesClasse::ResponsablesDesElevesDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    if (AClasse == 0) return r;
    // The whole year is searched, so pupils who were in the class for only part of it count too.
    for (const uint32_t eleve : FRequetesEleve.ElevesDeClasseEntreDates(
             AClasse, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(), false)) {
        const TCardinalDynArray responsables = FResponsables.ResponsablesDEleve(eleve);
        // The set keeps a person once, even with several children in the class. The span only
        // points into the local array, which must outlive the call.
        r.Add(std::span<const uint32_t>(responsables.constData(), size_t(responsables.size())));
    }
    return r;
}

bool TRequetesClasse::ClasseAProfesseurPrincipal(uint32_t AClasse) const {
    return AClasse != 0 && !FProfesseursPrincipaux.RelationsDeClasse(AClasse).isEmpty();
}

bool TRequetesClasse::ServicesDeClasseTousSansNotes(uint32_t AClasse) const {
    if (AClasse == 0) return false;
    const TCardinalDynArray services = FServices.ServicesDeLaClasse(AClasse, true);
    // all_of is true on an empty list, so the first test is needed for a class without services to
    // answer false.
    return !services.isEmpty() && std::all_of(services.begin(), services.end(), [this](uint32_t s) {
        return FServices.EstSansNotes(s);
    });
}

// Looks for the services whose state is the opposite of ASansNotes. AServices receives them all,
// and the result only those that meet a further condition. With ASansNotes true, a service with
// marks and homework goes into AServices alone, and one without homework goes into both.
TypeEnsembleCardinal
TRequetesClasse::ServicesNotesDeClasses(std::span<const uint32_t> AClasses, bool ASansNotes,
                                        TypeEnsembleCardinal &AServices) const {
    TypeEnsembleCardinal r;
    AServices.Clear();
    for (const uint32_t classe : AClasses) {
        if (classe == 0) continue;
        for (uint32_t service : FServices.ServicesDeLaClasse(classe, true)) {
            // This test bears on the class's own service, before it may be replaced by the
            // group's: a service with others attached to it is left out.
            if (!FServices.ServicesRattaches(service, false).IsEmpty()) continue;
            // A class share of a group service is judged on the group's service.
            if (FServices.NumeroClasse(service) != 0 && FServices.NumeroGroupe(service) != 0)
                if (const uint32_t pere = FServices.NumeroServicePrincipal(service)) service = pere;
            // From here on, service may be the group's. Shares of one group in several classes
            // then lead to the same number, which the sets hold once.
            const bool sansNotes = FServices.EstSansNotes(service);
            if (ASansNotes == sansNotes) continue;
            AServices.Add(service);
            // With ASansNotes true the service must have no homework; with false its subject must
            // be neither AP nor EPI.
            if (ASansNotes ? FDevoirs.ServiceSansDevoirs(service)
                           : !FMatieres.EstAP(FServices.NumeroMatiere(service)) &&
                                 !FMatieres.EstEPI(FServices.NumeroMatiere(service)))
                r.Add(service);
        }
    }
    return r;
}

// Returns 0 when the class has no known level, or when the country gives that level no rank.
uint32_t TRequetesClasse::RangDeNiveauDeClasse(uint32_t AClasse) const {
    const TypeNiveau *niveau = FNiveaux.Get(FClasses.GetNumeroNiveau(AClasse));
    if (!niveau) return 0;
    const uint32_t origine = uint32_t(niveau->OrigineCreation);
    // Without the application-information service the French rules apply.
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(FClasses);
    switch (information ? information->PaysDistribution() : FRANCE) {
    // The rank is the enumeration's own value, so the order and the numbers of the OCN_Pre_
    // constants between these two bounds matter here.
    case FRANCE: return origine >= OCN_Pre_6EME && origine <= OCN_Pre_TERMINALE ? origine : 0;
    case ITALIE:
        // Only five levels have a rank, written out one by one, counting down to 1 for
        // OCN_Pre_1ERE; OCN_Pre_6EME and OCN_Pre_TERMINALE, ranked under the French rules, give 0.
        switch (niveau->OrigineCreation) {
        case OCN_Pre_5EME: return 5;
        case OCN_Pre_4EME: return 4;
        case OCN_Pre_3EME: return 3;
        case OCN_Pre_2ND: return 2;
        case OCN_Pre_1ERE: return 1;
        default: return 0;
        }
    default: return 0;
    }
}
