/*
 * Moves the school year to new first and last dates and brings the rest of the base along, in one
 * transaction. Changer refuses impossible dates, saves what it needs of the old year, writes the
 * new dates, then carries courses, availabilities, periods and dated data over. Two tests steer
 * it: whether old and new years share no day, and whether the grid runs in cycles and the first
 * date moved. Either makes it a new year, adapted afresh; otherwise the weeks are shifted.
 * TVerrous holds back the costly course upkeep meanwhile, and AffecterPremiereDateEtDerniere wraps
 * it all to log failures.
 */
#include "services/annee/ChangementDatesAnnee.h"

#include "services/annee/RedatageAnnee.h"
#include "services/annee/RoutinesAnneeScolaire.h"
#include "services/annee/UtilitaireAnneeScolaire.h"
#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServiceJourFerie.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/contrats/ServiceParametresAnnee.h"
#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/etablissement/ServiceInformationBase.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/lots/TraitementBase.h"
#include "verify/contrats/ServiceDisponibilite.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/TransactionBase.h"

#include "core/dates/Calendrier.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The three refusals Changer can raise on the dates themselves, before it writes anything.
TAV_RESSOURCE(ChangementDatesAnnee, RS_DebutApresFin,
              "Date de début d'année postérieure à la date de fin d'année")
TAV_RESSOURCE(ChangementDatesAnnee, RS_PlageTropGrande,
              "Plage de dates pour l'année scolaire trop grande")
TAV_RESSOURCE(ChangementDatesAnnee, RS_TropDeSemaines,
              "Nombre de semaines ou cycles trop grand pour l'année scolaire")

namespace {

// The longest year: 364 days, the first and last included.
constexpr double JoursAnneeMax = 364;
// The highest week number accepted, itself included. It also bounds the loops of
// FrequencesDecalees, which run from 1 to 62 whatever the real length of the year.
constexpr int32_t CyclesMax = 62;

// The marker values of the minimum effective date that are no date.
bool EstMarqueDateEffet(double ADate) { return ADate == -1 || ADate == -2 || ADate == -3; }

// Compaction, the making-room cancellations, the co-teaching upkeep and the violations held
// while courses move; given back once, on every path.
class TVerrous {
public:
    // Either service may be absent from the base; its pointer is then null, and each use in this
    // class is guarded by a test.
    explicit TVerrous(TBaseViVur &ABase) : FBase(ABase) {
        TrouverService(ABase, FCours);
        TrouverService(ABase, FSubstituts);
        if (FCours) FCours->BloquerCompactage();
        if (FSubstituts) {
            FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
            FSubstituts->VerrouillerMaintienDeCoursCoEnseignement();
        }
        // Read before the switch-off below, so that Liberer can put back the state found and does
        // not turn on violations that were off.
        FViolationsActives = ABase.ParametresCalculateur->GetViolationsActives();
        if (FCours) BasculerViolations(FBase, cDesactiverViolations);
    }
    // A copy would release the same locks a second time.
    TVerrous(const TVerrous &) = delete;
    TVerrous &operator=(const TVerrous &) = delete;
    ~TVerrous() {
        // The failing path: the rollback that follows undoes whatever this changes.
        try {
            // On the normal path Changer has already called Liberer and this returns at once. An
            // exception must not leave a destructor during unwinding, hence the catch.
            Liberer();
        } catch (const Exception &) {}
    }
    void Liberer() {
        if (FLibere) return;
        // Set before the work, so a later call, the destructor's included, does nothing.
        FLibere = true;
        if (FCours) {
            if (FViolationsActives) BasculerViolations(FBase, cActiverViolations);
            FCours->DebloquerCompactage();
            // Makes up for the compaction held back since the constructor, once over all the
            // courses instead of after each move, and so has to come after the unblocking.
            FCours->CompacterTousLesCours(true);
        }
        if (FSubstituts) {
            // Released in the reverse order of the constructor's locking.
            FSubstituts->DeverrouillerMaintienDeCoursCoEnseignement();
            FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
        }
    }

private:
    TBaseViVur &FBase;
    TPtr<IServiceCours> FCours;
    TPtr<IServiceSubstitut> FSubstituts;
    bool FViolationsActives = false;
    bool FLibere = false;
};

// The frequency domains after a shift of ADecalage weeks: every week not closed for the
// whole-week frequency; the fortnights moved with the weeks, closed weeks left out, and the
// weeks that neither holds any more (those gained at either end) taking the fortnight
// opposite to the nearest open week before them (after them, at the start).
TypeDomainesFrequences FrequencesDecalees(const TypeDomainesFrequences &AAnciennes,
                                          TypeDomaine AFermees, int32_t ADecalage) {
    constexpr size_t h = size_t(TypeFrequencePlace::H), qz1 = size_t(TypeFrequencePlace::QZ1),
                     qz2 = size_t(TypeFrequencePlace::QZ2);
    TypeDomainesFrequences r{};
    r[h] = DomainePlein - AFermees;
    // Old week c becomes week c - ADecalage. With a shift of 2, week 5 becomes 3 while weeks 1 and
    // 2 drop out; with a shift of -1, week 1 becomes 2, week 62 drops out and the new week 1 is
    // left for completer.
    for (const size_t f : {qz1, qz2}) {
        for (int32_t c = 1; c <= CyclesMax; ++c)
            if (AAnciennes[f].Contient(uint32_t(c)) && c - ADecalage >= 1 &&
                c - ADecalage <= CyclesMax)
                r[f].AjouterCycle(uint32_t(c - ADecalage));
        r[f] = r[f] - AFermees;
    }
    // With no fortnight at all there is nothing to alternate from, so the weeks stay out of both.
    if (r[qz1].EstVide() && r[qz2].EstVide()) return r;
    // 0: neither fortnight yet.
    const auto quinzaine = [&](int32_t c) -> size_t {
        // Returning 0 for none works as long as neither QZ1 nor QZ2 has index 0. A week held by
        // both counts as QZ1.
        return r[qz1].Contient(uint32_t(c)) ? qz1 : r[qz2].Contient(uint32_t(c)) ? qz2 : 0;
    };
    // Walks in either direction, stopping one step past AFin: at 63 going up, at 0 going down.
    // Closed weeks are skipped without breaking the alternation: with week 1 in QZ1, week 2 in QZ2
    // and week 3 closed, an unheld week 4 takes QZ1 and week 5 takes QZ2.
    const auto completer = [&](int32_t ADebut, int32_t AFin, int32_t APas) {
        size_t voisine = 0;
        for (int32_t c = ADebut; c != AFin + APas; c += APas) {
            if (AFermees.Contient(uint32_t(c))) continue;
            if (const size_t q = quinzaine(c)) {
                voisine = q;
                continue;
            }
            if (!voisine) continue;
            voisine = voisine == qz1 ? qz2 : qz1;
            r[voisine].AjouterCycle(uint32_t(c));
        }
    };
    // The upward pass fills all open weeks after the first one held; those before it have no
    // neighbour yet and wait for the downward pass. If week 3 is the first held, in QZ1, the
    // second pass gives week 2 to QZ2 and week 1 to QZ1.
    completer(1, CyclesMax, 1);
    completer(CyclesMax, 1, -1);
    return r;
}

// The calendars by rank, with the number of periods each holds, the whole year left out.
QList<std::pair<uint32_t, int32_t>> PeriodesParCalendrier(TBaseViVur &ABase) {
    TCardinalDynArray calendriers = ABase.XiCalendrier->TousLesNumeros();
    // The rank order carries through to Changer, which reapplies the alternations calendar by
    // calendar in the order of this list.
    std::sort(calendriers.begin(), calendriers.end(), [&](uint32_t A, uint32_t B) {
        return ABase.XiCalendrier->GetRang(A) < ABase.XiCalendrier->GetRang(B);
    });
    QList<std::pair<uint32_t, int32_t>> r;
    for (const uint32_t c : calendriers)
        r.append(
            {c, ABase.XiRelationAlternancePeriodeCalendrierCalendrier->NombrePeriodesDuCalendrier(
                    c, TypeModePeriodePredefinie::mppSans)});
    return r;
}

} // namespace

void TServiceChangementDatesAnnee::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceChangementDatesAnnee::IID));
}

// The transaction is a local of Changer, so unwinding has ended it before the handler below runs.
// The caller receives the original exception, whatever its type, whether or not the journal entry
// could be made.
void TServiceChangementDatesAnnee::AffecterPremiereDateEtDerniere(
    const TypeDateEffet &ADateEffet, TDateTime APremiereDate, TDateTime ADerniereDate,
    bool AForcerAnneeScolaire, bool APourConstructionBaseExemple, bool ASupprimerCoursDeDomaineVide,
    bool ASansNotificationInformation, TypePartiesAvecDatesDEleveDynArray &AElevesEnErreur) {
    AElevesEnErreur.clear();
    try {
        Changer(ADateEffet, APremiereDate, ADerniereDate, AForcerAnneeScolaire,
                APourConstructionBaseExemple, ASupprimerCoursDeDomaineVide,
                ASansNotificationInformation);
    } catch (...) {
        // Recorded after the rollback, so that the entry stays; a journal that cannot record
        // it does not hide why the change failed.
        TPtr<IServiceInformationBase> journal;
        if (TrouverService(*BaseXi(), journal)) {
            try {
                uint32_t numero = 0;
                journal->CreerEnErreur(IBO_ModificationAnneeScolaire, numero);
            } catch (const Exception &) {}
        }
        throw;
    }
}

// The order matters throughout: old dates, correspondence and frequencies are saved before the
// parameters change, since the later steps compare or convert from them. Failure is reported by
// exception, and the guard is validated in the last statement.
void TServiceChangementDatesAnnee::Changer(const TypeDateEffet &ADateEffet, TDateTime APremiereDate,
                                           TDateTime ADerniereDate, bool AForcerAnneeScolaire,
                                           bool APourConstructionBaseExemple,
                                           bool ASupprimerCoursDeDomaineVide,
                                           bool ASansNotificationInformation) {
    TBaseViVur &b = *BaseViVur();
    // Declared before the locks, and therefore destroyed after them: on failure TVerrous releases
    // while the transaction is still open, and what it changes is undone with the rest.
    TGardeTransaction transaction(*BaseXi());
    TRequetesDatesCycles &dates = *b.RequetesDatesCycles;
    const TDateTime P = APremiereDate, D = ADerniereDate;
    // Equal dates pass: a year of one day is accepted.
    if (P > D)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ChangementDatesAnnee_RS_DebutApresFin));
    // A last date 363 days after the first is accepted, which makes 364 days with both ends; 364
    // days after is refused.
    if (D >= P + JoursAnneeMax)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ChangementDatesAnnee_RS_PlageTropGrande));
    const auto nouvelle = std::make_unique<TypeCorrespondanceDatesCycles>();
    dates.CalculerCorrespondance(P, D, *nouvelle);
    // The correspondence bounds its count to the last week it holds: the week of the last
    // date is read from its day table, which covers the longest year.
    if (nouvelle->CycleEtIndiceParDate[size_t(std::trunc(D) - std::trunc(nouvelle->PremiereDate))]
            .Cycle > CyclesMax)
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ChangementDatesAnnee_RS_TropDeSemaines));

    TParametresAnnee &annee = *b.ParametresAnnee;
    // Copied by value, because annee is the live parameters object and gives the new dates after
    // the change.
    const TDateTime ancienneP = annee.GetPremiereDate(), ancienneD = annee.GetDerniereDate();
    const auto ancienne = std::make_unique<TypeCorrespondanceDatesCycles>();
    dates.CalculerCorrespondance(ancienneP, ancienneD, *ancienne);
    TypeDomainesFrequences anciennesFrequences;
    annee.GetDomainesFrequences(anciennesFrequences);
    // Counted from the old year's first week: a new start in old week 3 gives 3 - 1 = 2, and
    // FrequencesDecalees then turns old week 3 into week 1. An earlier start gives a negative
    // shift.
    const int32_t decalageSemaines = dates.NumeroSemaineDepuis(P, ancienne->PremiereDate) - 1;
    // One common day is enough for the years not to be disjoint: a new year starting on the old
    // last day still counts as overlapping.
    const bool disjoint = P > ancienneD || ancienneP > D;
    const TypeModeGrillesTav mode = b.ParametresGrille->GetGrillesTavEnCycle();
    // Moving the last date alone leaves this false, as the cycles are counted from the first one.
    const bool decalageCycles =
        (mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries) && P != ancienneP;
    const bool coursARecaler =
        decalageCycles &&
        b.XiCours->NombreCoursDesStatuts({EnseignementNormal, EnseignementHistorique}) > 0;
    const bool nouvelleAnnee = disjoint || decalageCycles;
    // The old last date as a week number in the old numbering, needed by the shifting calls once
    // the parameters hold the new year.
    const int32_t ancienDernierCycle = dates.NumeroSemaineDepuis(ancienneD, ancienne->PremiereDate);

    TVerrous verrous(b);
    // Worked out before the holidays are checked for the new dates, as VerifierPourAnnee below
    // takes it as the former state; it stays empty when the year is merely shifted.
    const TypeDomaine anciensCyclesFeries =
        nouvelleAnnee ? b.RequetesDomaines->DomaineSemainesNonOuvrees(ancienneP, ancienneD)
                      : TypeDomaine();
    const auto parametres = DonnerService<IServiceParametresAnnee>(b);
    parametres->ModifierPremiereEtDerniereDate(P, D);
    // Compares what the parameters now hold with the saved dates. When nothing moved, the holiday
    // check, the invalidations and the redating of the work to do are skipped, but the remaining
    // steps still run.
    const bool datesChangees =
        annee.GetPremiereDate() != ancienneP || annee.GetDerniereDate() != ancienneD;
    if (datesChangees) {
        TPtr<IServiceJourFerie> feries;
        if (TrouverService(b, feries))
            feries->VerifierPourAnnee(ADateEffet, nouvelleAnnee, ASupprimerCoursDeDomaineVide,
                                      anciensCyclesFeries);
        // Done after the holiday check and before the closed weeks are read again below, so that
        // those reads reflect the new dates and holidays.
        dates.Invalider();
        b.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }

    // Given the old bounds and the old day table explicitly, since the parameters already hold the
    // new ones by now.
    TRedatageAnnee redatage(b, ancienne->PremiereDate, ancienneD, coursARecaler,
                            ancienne->CycleEtIndiceParDate);
    if (!APourConstructionBaseExemple) {
        redatage.RedaterSessionsEtStages(ancienneP);
        // Counted before the periods are updated; the counts are compared after it to find the
        // calendars that gained or lost some.
        const auto periodesAvant = PeriodesParCalendrier(b);
        TypeDomainesFrequences frequences;
        annee.GetDomainesFrequences(frequences);
        TPtr<IServiceDisponibilite> disponibilites;
        TrouverService(b, disponibilites);
        TPtr<IServicePeriodeCalendrier> periodes;
        TrouverService(b, periodes);
        // A new year has no usable week-to-week shift, so courses, availabilities and periods are
        // adapted from the old and new week counts and the current frequencies. The fortnight pass
        // comes last and receives both the old and the new domains.
        if (nouvelleAnnee) {
            AdapterCoursANouvelleAnnee(b, true, false, false, false, false, false, true,
                                       uint32_t(nouvelle->NombreCycles),
                                       uint32_t(ancienne->NombreCycles), frequences,
                                       ASupprimerCoursDeDomaineVide, true, false);
            if (disponibilites)
                disponibilites->MAJDisposRessourcesSurChangementAnneeScolaire(
                    true, {}, DomaineCalculBase(b), nouvelle->NombreCycles, ancienne->NombreCycles,
                    frequences);
            if (periodes)
                periodes->MettreAJourSurChangementAnneeScolaire(
                    true, {}, uint32_t(nouvelle->NombreCycles), uint32_t(ancienne->NombreCycles),
                    annee.GetPremiereDate(), annee.GetDerniereDate(), frequences);
            TraiterCoursSurChangementQuinzaines(ADateEffet, b, anciennesFrequences, frequences,
                                                ASupprimerCoursDeDomaineVide);
        } else {
            const TypeDomaine fermees = b.RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
            const TypeDomainesFrequences decalees =
                FrequencesDecalees(anciennesFrequences, fermees, decalageSemaines);
            // Just the domains that really differ are written, so an unchanged one triggers no
            // modification through the service.
            for (const TypeFrequencePlace f :
                 {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
                if (decalees[size_t(f)] != frequences[size_t(f)])
                    parametres->ModifierDomainesFrequences(ADateEffet, f, decalees[size_t(f)],
                                                           false);
            DecalerCoursSurModificationDates(b, ancienne->PremiereDate, ancienneD,
                                             ASupprimerCoursDeDomaineVide);
            if (disponibilites)
                disponibilites->MAJDisposRessourcesSurModifAnneeScolaireEnCours(
                    decalageSemaines, fermees, anciennesFrequences);
            // The periods held wholly in one fortnight or in closed weeks, listed before they
            // move, have their courses checked after.
            TypeDomainesFrequences apres;
            // Read again because the loop above may have rewritten the domains; frequences dates
            // from before it.
            annee.GetDomainesFrequences(apres);
            TCardinalDynArray aVerifier;
            for (const uint32_t p : b.XiPeriodeCalendrier->TousLesNumeros()) {
                // Here <= means inclusion. A period of weeks 3 and 5 is listed if QZ1 holds both;
                // one of weeks 3 and 4 split between QZ1 and QZ2 is not, unless both weeks are
                // closed.
                const TypeDomaine d = b.XiPeriodeCalendrier->GetExistant(p).DomainePeriode;
                if (d <= apres[size_t(TypeFrequencePlace::QZ1)] ||
                    d <= apres[size_t(TypeFrequencePlace::QZ2)] || d <= fermees)
                    aVerifier.append(p);
            }
            if (periodes)
                periodes->MettreAJourSurModificationAnneeScolaireEnCours(ancienne->PremiereDate,
                                                                         ancienDernierCycle);
            // The update may have removed some of the periods listed, and their numbers must not
            // be passed on.
            aVerifier.removeIf([&](uint32_t p) { return !b.XiPeriodeCalendrier->Existe(p); });
            TraiterCoursDesPeriodes(ADateEffet, b, aVerifier, ASupprimerCoursDeDomaineVide);
        }
        TPtr<IServiceCours> cours;
        // A calendar going from 3 periods to 2 has its alternations applied again; one that still
        // has 3 is left alone, even if their dates moved. Calendars deleted in between are passed
        // over.
        if (TrouverService(b, cours))
            for (const auto &[calendrier, nombre] : periodesAvant)
                if (b.XiCalendrier->Existe(calendrier) &&
                    b.XiRelationAlternancePeriodeCalendrierCalendrier->NombrePeriodesDuCalendrier(
                        calendrier, TypeModePeriodePredefinie::mppSans) != nombre)
                    cours->AppliquerAlternancesAutomatiques(DomainePlein, calendrier, true);

        // This test comes before the cycle one, because both can be true. With no day in common,
        // substitutions, cancellations, memos and the locked cycles have nothing to refer to and
        // are cleared. With an overlap, dated data is shifted, unless the cycles moved, in which
        // case the replacement courses are deleted.
        if (disjoint) {
            DonnerService<IServiceParametresConfiguration>(b)->ModifierDomaineVerrouillageCycles(
                TypeDomaine());
            SupprimerSubstitutionsAnnulationsEtMemos(b);
        } else {
            if (decalageCycles)
                SupprimerCoursDeRemplacement(b);
            else
                DecalerDonneesDateesSurModificationDates(b, ancienne->PremiereDate,
                                                         uint32_t(ancienDernierCycle));
            DonnerService<IServiceParametresConfiguration>(b)
                ->MAJCyclesCloturesSiClotureAutomatique();
        }
        // Comes after courses and periods have taken their new places, whereas sessions and work
        // placements were redated before them.
        redatage.RedaterLignes();
    }
    // Outside the block above, so it also applies when a sample base is being built.
    if (datesChangees) redatage.RedaterTravauxAFaire();
    if (decalageCycles) {
        TPtr<IServiceAbsenceRessourceFeries> absences;
        if (TrouverService(b, absences)) absences->CreerLesAnnulationsCoursManquantesDues();
    }
    // The report-card half-days of every absence follow its new places.
    TPtr<IServiceAbsenceEleveDatesAnnee> absencesEleves;
    if (TrouverService(b, absencesEleves))
        absencesEleves->RecalculerDJBulletinDesAbsences(
            b.ParametresAbsenceEleve->GetDemiJourneeBruteBulletin(), false, OOT_ContinuerSiErreur);
    // The label follows the calendar year of the first date: from September 2024 to September 2025
    // it is rewritten, from one day of September 2024 to another it is not, unless the caller
    // forces it.
    if (AForcerAnneeScolaire ||
        TMethodesCalendrier::Annee(ancienneP) != TMethodesCalendrier::Annee(P))
        parametres->ModifierAnneeScolaire(annee.LibelleAnnee(QString()));
    // Called here and not left to the destructor, so that an error during the release reaches the
    // caller, and so that the final compaction belongs to the transaction.
    verrous.Liberer();

    TParametresConfiguration &configuration = *b.ParametresConfiguration;
    const double minimum = configuration.GetDateEffetMinimum();
    // The three marker values are left as they are. A real date outside the new year, whose two
    // bounds are themselves allowed, is replaced by the marker -1.
    if (!EstMarqueDateEffet(minimum) &&
        (minimum < dates.DateDebutAnnee() || minimum > dates.DateFinAnnee()))
        DonnerService<IServiceParametresConfiguration>(b)->ModifierDateEffetMinimum(-1, false);
    if (ASansNotificationInformation) {
        uint32_t numero = 0;
        DonnerService<IServiceInformationBase>(b)->Creer(IBO_ModificationAnneeScolaire, numero);
    }
    if (!APourConstructionBaseExemple) NotifierApresChamboulementBase(b);
    // Has to stay last: an exception in any step above leaves before this point, and the base goes
    // back to the old year.
    transaction.Valider();
}
