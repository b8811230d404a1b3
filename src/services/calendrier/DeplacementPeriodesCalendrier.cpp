// Moving the border between two periods of a calendar, removing, uniting and separating
// periods; the calendar's courses, availabilities and calculation weeks follow.

#include "services/calendrier/CouleursPeriodes.h"
#include "services/calendrier/ExceptionsPeriodeCalendrier.h"
#include "services/calendrier/NotificationsCalendrier.h"
#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/DomainesPourCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <algorithm>

// Moves, removes, unites and splits calendar periods, each operation in one transaction that ends
// with recomputed calculation weeks and is followed by notifications. A period may belong to
// several calendars, so when a change concerns only some of them, the others first get a copy and
// their links are moved to it. Moving a border and removing a period list the placed courses
// first, change periods, courses and availabilities, then refuse if a listed course was unplaced
// or is hindered in the weeks gained. Uniting instead tests beforehand that courses are constant
// over the united weeks.
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_ParametresNonValides, "Paramètres non valides")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodeCouranteInexistante,
              "La période courante du calendrier n'existe pas!")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodePrecedenteInexistante,
              "La période precedente du calendrier n'existe pas!")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodeAAgrandirInexistante,
              "La période à agrandir du calendrier n'existe pas!")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodeDisjointe,
              "La période est disjointe, impossible de la supprimer")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_CoursEnSuperposition,
              "Des cours sont en superpositions")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_DoublonsPeriodes,
              "Il y a des doublons dans la liste des périodes de calendrier")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PasConstantCalendrier,
              "Pas constant sur un calendrier")
TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PasConstantTous,
              "Pas constant sur tous les calendriers")

namespace {

// The placed courses a change leaves unplaced or in each other's way refuse it.
void RefuserSiGenants(const TBaseViVur &ABase, const TCardinalDynArray &AGenants) {
    // An empty list lets the operation go on. Otherwise the exception carries the courses
    // concerned, and since callers reach this point before validating their guard, throwing
    // abandons all they changed.
    if (!AGenants.isEmpty())
        throw ESuppPeriodeCoursEnSuperposition::CreateAvecCours(
            ABase,
            ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_CoursEnSuperposition),
            AGenants);
}

// Both bounds are included: 8 and 9 give weeks 8 and 9. Reversed bounds give an empty domain, and
// they are compared while still signed, before the conversion to unsigned.
TypeDomaine Intervalle(int32_t ADe, int32_t AA) {
    TypeDomaine d;
    if (ADe <= AA) d.AjouterIntervalle(uint32_t(ADe), uint32_t(AA));
    return d;
}

// Sorting makes the calendars come in ascending number, so copies and new periods are created in
// the same order whatever the order of the set.
TCardinalDynArray SansCalendrierZero(const TypeEnsembleCardinal &ACalendriers) {
    TCardinalDynArray r;
    for (const uint32_t c : ACalendriers)
        if (c != 0) r.append(c);
    std::sort(r.begin(), r.end());
    return r;
}

// Whatever way the operation ends, the calculation weeks follow the periods the base is left
// with: a refusal rolls the periods back after they were recomputed on the new ones.
template <class F> void AvecDomainesCalculSuivis(TBaseViVur &ABase, F AOperation) {
    // Nothing is recomputed here on success: the operation must do it itself before validating its
    // guard.
    try {
        AOperation();
    } catch (...) {
        // The guard is a local of the operation, so unwinding has already destroyed it and this
        // reads the restored periods. A guard declared outside the operation would still be open
        // at this point.
        DomainesPourCalcul(ABase).MettreAJourDomaineCalculateur();
        throw;
    }
}

} // namespace

// Lists the normal courses of the calendar, imposed or placed, whose potential weeks contain the
// whole of at least one of the two domains. It must run before the periods and courses change:
// CoursEnSuperposition later finds in this list the courses that have lost their place in between.
TCardinalDynArray TServicePeriodeCalendrier::CoursPlacesDuCalendrierSurDomaines(
    uint32_t ACalendrier, const TypeDomaine &AA, const TypeDomaine &AB) const {
    TBaseViVur &b = *BaseViVur();
    TCardinalDynArray r;
    for (const uint32_t n : b.XiCours->CoursDeCalendrier(ACalendrier)) {
        const TypeCours &c = *b.XiCours->GetArticleExistant(n);
        if (c.StatutCours != EnseignementNormal || (c.Etat != Impose && c.Etat != Pose)) continue;
        // An empty domain is contained in any other, even an empty one, so without this test a
        // course with no potential weeks would be kept when the first domain is empty.
        if (AA.EstVide() && c.DomainePotentiel.EstVide()) continue;
        if (AA <= c.DomainePotentiel || AB <= c.DomainePotentiel) r.append(n);
    }
    return r;
}

// Returns the courses of the list that the change leaves unplaced or hindered. AD1 and AD2 are the
// two periods' weeks before the change, AN1 and AN2 after it. It reads the courses as they stand
// now, so it has to come after their domains were updated.
TCardinalDynArray TServicePeriodeCalendrier::CoursEnSuperposition(std::span<const uint32_t> ACours,
                                                                  const TypeDomaine &AD1,
                                                                  const TypeDomaine &AN1,
                                                                  const TypeDomaine &AD2,
                                                                  const TypeDomaine &AN2) const {
    TBaseViVur &b = *BaseViVur();
    // Only one of the two periods grows. If the first goes from 10-20 to 8-20, the gain is 8-9. If
    // it shrinks to 12-20, its old weeks no longer fit in the new ones, so the gain is read from
    // the second: 1-9 becoming 1-11 gives 10-11.
    const TypeDomaine gagne = AD1 <= AN1 ? AN1 - AD1 : AN2 - AD2;
    TCardinalDynArray r;
    if (gagne.EstVide() || ACours.empty()) return r;
    TDateTime premiere = 0, derniere = 0;
    // The analysis is bounded by the dates of the first and last weeks gained, as nothing outside
    // them is examined below.
    b.RequetesDatesCycles->BornesDuDomaine(gagne, premiere, derniere);
    TypeDateEffet effet;
    effet.InitEntre(premiere, derniere);
    TAnalyseurSuperposition analyseur(b, effet, cAnalyseNormauxTavAnnuel, cAnnulationsModeNormal);
    for (const uint32_t n : ACours) {
        const TypeCours *c = b.XiCours->Get(n);
        if (!c) continue;
        // The course was placed when the list was drawn up, so either of these states means the
        // change took its place away. That alone refuses the change, without looking for an
        // overlap.
        if (c->Etat == EnEchec || c->Etat == APoser) {
            r.append(n);
            continue;
        }
        TypePlaceEtDuree e = b.XiCours->GetPlaceEtDuree(n);
        // The place is narrowed to the weeks gained that the course can use and that its week type
        // covers. With 8-9 gained and a frequency holding only even weeks, week 8 is left. An
        // overlap that already existed in other weeks therefore doesn't refuse the change.
        e.Domaine = gagne * c->DomainePotentiel *
                    b.ParametresAnnee->GetDomaineFrequence(FrequenceDeTypeSemaine(e.Periode));
        // None of the weeks gained is its own: nothing new can stand in its way.
        if (e.Domaine.EstVide()) continue;
        if (analyseur.GenantsExistent(n, e, {rasGenantsCollectifs, rasGenantsSimplesDontNormaux}))
            r.append(n);
    }
    return r;
}

// Gives each listed calendar its own copy of the period and redirects that calendar's links to it,
// so that the original can then change without affecting them. The numbers returned follow the
// order of ACalendriers.
TCardinalDynArray
TServicePeriodeCalendrier::CopierDansAutresCalendriers(uint32_t APeriode,
                                                       const TypePeriodeCalendrier &ARecord,
                                                       std::span<const uint32_t> ACalendriers) {
    TBaseViVur &b = *BaseViVur();
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
    const uint32_t vide = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    TCardinalDynArray copies;
    for (const uint32_t j : ACalendriers) {
        // The link through the predefined empty alternation is deleted rather than moved. This has
        // to precede the reading of the remaining links, which would otherwise include it. Zero
        // means there is no such link.
        const uint32_t simple =
            tableLiens.NumeroRelationAlternancePeriodeCalendrier(vide, APeriode, j);
        if (simple != 0) liens->Supprimer(simple);
        TypePeriodeCalendrier copie = ARecord;
        copie.OrigineCreation = OCPC_Utilisateur;
        // The original still bears its label at this point, so the copy gets a suffix: "Trimestre"
        // gives "Trimestre1". _TraitementPeriodeCalendrier puts the plain label back once the
        // original has been dealt with.
        copie.Libelle = ARecord.Libelle + QLatin1Char('1');
        uint32_t numero = 0;
        service->CreerSurModele(copie, j, numero);
        const TCardinalDynArray deJ = tableLiens.RelationsDePeriodeEtCalendrier(APeriode, j);
        if (!deJ.isEmpty())
            liens->ModifierPeriodeCalendrierTableau(deJ, numero, OOT_ContinuerSiErreur);
        copies.append(numero);
    }
    return copies;
}

// Gives the period its new weeks in ACalendrier alone. The calendars sharing it are moved to
// copies made from ARecord, which must hold the period as it was before the change, so they keep
// the old weeks.
void TServicePeriodeCalendrier::_TraitementPeriodeCalendrier(uint32_t APeriode,
                                                             const TypePeriodeCalendrier &ARecord,
                                                             uint32_t ACalendrier,
                                                             const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TCardinalDynArray autres = SansCalendrierZero(tableLiens.CalendriersDePeriode(APeriode));
    // The calendar being changed keeps the original period, and with it the period's number.
    autres.removeAll(ACalendrier);
    const TCardinalDynArray copies = CopierDansAutresCalendriers(APeriode, ARecord, autres);
    if (tableLiens.NombrePeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppSans) ==
        1) {
        // A period that is the only one its calendar counts is detached instead of resized, and
        // the calendar is left without it. This can happen when SupprimerPeriodeCalendrier has
        // just detached one of two periods. Neither the label nor the weeks are then modified.
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)
            ->DetacherPeriodeCalendrierDuCalendrier(APeriode, ACalendrier);
        return;
    }
    const auto service = DonnerService<IServicePeriodeCalendrier>(b);
    // The label to write is the one received by the lambda, which may differ from ARecord.Libelle
    // if that one is refused. The lambda can run several times, so it must leave nothing behind
    // when it fails.
    ExecuterAvecLibelleLibre(ARecord.Libelle, [&](const QString &ALibelle) {
        // Both in one level, so that a refused pair leaves the label as it was for the next try.
        TGardeTransaction garde(OuvrirTransaction(false));
        service->ModifierLibelle(APeriode, ALibelle);
        service->ModifierDomaineAvecModificationAlternances(APeriode, ADomaine);
        garde.Valider();
        return APeriode;
    });
    for (const uint32_t copie : copies) service->ModifierLibelle(copie, ARecord.Libelle);
}

// Moves the start of a period of the calendar, the period holding the week just before the old
// start giving or taking the weeks in between. With 1-9 and 10-20, moving the start from 10 to 8
// gives 1-7 and 8-20, and moving it to 12 gives 1-11 and 12-20.
void TServicePeriodeCalendrier::ModifierPeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                          uint32_t ANumeroCalendrier,
                                                          int32_t AAncienCycleDeDebut,
                                                          int32_t ANouveauCycleDeDebut,
                                                          bool AForcerSuppressionSubstituts) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t p = ANumeroPeriodeCalendrier, k = ANumeroCalendrier;
    const int32_t ancien = AAncienCycleDeDebut, nouveau = ANouveauCycleDeDebut;
    // A start outside the cycles would shift by a negative or out-of-range count.
    if (k == 0 || p == 0 || !tableLiens.EstPeriodeDuCalendrier(p, k) || nouveau < 1 || ancien < 2 ||
        ancien > 62 ||
        nouveau > b.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H).DernierCycle())
        throw Exception(
            ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_ParametresNonValides));
    // An unchanged start ends here, without transaction or notification.
    if (ancien == nouveau) return;
    VerifierArticleModifiable(&periodes, p);
    AvecDomainesCalculSuivis(b, [&] {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        if (!periodes.Existe(p))
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_PeriodeCouranteInexistante));
        // The neighbour is found by its week, so it need not be passed in. Finding the same period
        // again means that the old start given is not where one of its intervals begins. Zero
        // means no period of the calendar holds that week.
        const uint32_t q = tableLiens.PeriodeDuCalendrierContenantCycle(k, uint32_t(ancien - 1));
        if (q == 0 || q == p)
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_PeriodePrecedenteInexistante));
        // These are copies taken before any writing. The old weeks serve later to update the
        // courses and to work out the gain, when the table already holds the new ones.
        const TypePeriodeCalendrier rp = periodes.GetExistant(p), rq = periodes.GetExistant(q);
        const TypeDomaine dp = rp.DomainePeriode, dq = rq.DomainePeriode;
        TypeDomaine np, nq;
        if (nouveau < ancien) {
            const TypeDomaine s = Intervalle(nouveau, ancien - 1);
            np = dp + s;
            nq = dq - s;
        } else {
            const TypeDomaine s = Intervalle(ancien, nouveau - 1);
            np = dp - s;
            nq = dq + s;
        }
        // A border moved past the other end of a period would leave it without weeks.
        if (np.EstVide() || nq.EstVide())
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_ParametresNonValides));
        // Drawn up before the periods change, while the courses still have their old places and
        // potential weeks.
        const TCardinalDynArray cours = CoursPlacesDuCalendrierSurDomaines(k, dp, dq);
        _TraitementPeriodeCalendrier(p, rp, k, np);
        _TraitementPeriodeCalendrier(q, rq, k, nq);
        DonnerService<IServiceCours>(b)->MajDomainesTousCoursSurModificationPeriode(
            k, dp, np, dq, nq, AForcerSuppressionSubstituts, CMP_DeplacerBorneSeparatrice);
        const bool versLaDroite = ancien <= nouveau;
        DonnerService<IServiceDisponibilite>(b)->MAJDomainesDisposRessourcesSurModificationPeriode(
            k, versLaDroite, uint32_t(dp.PremierCycle()),
            uint32_t(versLaDroite ? nouveau - ancien - 1 : ancien - nouveau));
        DomainesPourCalcul(b).MettreAJourDomaineCalculateur();
        // This comes last because it judges the courses after their update. A refusal leaves the
        // guard unvalidated, so periods, copies, courses and availabilities go back together.
        RefuserSiGenants(b, CoursEnSuperposition(cours, dp, np, dq, nq));
        garde.Valider();
    });
    // Reached only if the operation succeeded, since an exception passes over it. The inhibition,
    // local to the operation, has ended by then.
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, k, NCOC_Modifier);
}

// Detaches the period from this calendar and gives its weeks to the previous or next one. Removing
// 10-20 between 1-9 and 21-30 gives 1-20 if the previous one grows, or 10-30 if the next one does.
// Both the period removed and the one enlarged must not be closed.
void TServicePeriodeCalendrier::SupprimerPeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                           uint32_t ANumeroCalendrier,
                                                           bool AAgrandirPrecedente,
                                                           bool AForcerSuppressionSubstituts) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t p = ANumeroPeriodeCalendrier, k = ANumeroCalendrier;
    AvecDomainesCalculSuivis(b, [&] {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        if (k == 0 || p == 0 || !tableLiens.EstPeriodeDuCalendrier(p, k))
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_ParametresNonValides));
        if (!periodes.Existe(p))
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_PeriodeCouranteInexistante));
        VerifierArticleSupprimable(&periodes, p);
        const TypeDomaine d = periodes.DomaineDePeriode(p);
        if (periodes.EstCloturee(p))
            throw EExceptionPeriodeCalendrierCloturee::CreateNumPeriode(b, p);
        // The first period always gives its weeks to the next one.
        const bool precedente = AAgrandirPrecedente && d.PremierCycle() != 1;
        // This is the week touching the removed period on the side that grows: for 10-20 it is 9
        // or 21. It identifies the neighbour, then serves as the reference week for the
        // availabilities.
        const int32_t c = precedente ? d.PremierCycle() - 1 : d.DernierCycle() + 1;
        const uint32_t q =
            c >= 1 && c <= 62 ? tableLiens.PeriodeDuCalendrierContenantCycle(k, uint32_t(c)) : 0;
        // The rest relies on a single interval: one adjoining week designates the neighbour, and
        // last minus first plus one counts the weeks, 11 for 10-20. With a gap inside, that count
        // would include weeks of other periods.
        if (DecouperEnIntervalles(d).size() != 1)
            throw EExceptionMauvaisParametrePeriodeCalendrier(
                ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_PeriodeDisjointe));
        if (q == 0 || q == p)
            throw EExceptionMauvaisParametrePeriodeCalendrier(ChargerChaineRessourceTraduite(
                ServiceVuz_PeriodeCalendrier_RS_PeriodeAAgrandirInexistante));
        const TypePeriodeCalendrier rq = periodes.GetExistant(q);
        const TypeDomaine dq = rq.DomainePeriode;
        if (rq.EstCloturee) throw EExceptionPeriodeCalendrierCloturee::CreateNumPeriode(b, q);
        const TCardinalDynArray cours = CoursPlacesDuCalendrierSurDomaines(k, d, dq);
        // Detaching comes before the neighbour is enlarged, because _TraitementPeriodeCalendrier
        // counts the periods the calendar still has to decide whether the neighbour is resized or
        // detached as well.
        DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b)
            ->DetacherPeriodeCalendrierDuCalendrier(p, k);
        _TraitementPeriodeCalendrier(q, rq, k, d + dq);
        const auto serviceCours = DonnerService<IServiceCours>(b);
        serviceCours->MajDomainesTousCoursSurModificationPeriode(k, d, TypeDomaine(), dq, d + dq,
                                                                 AForcerSuppressionSubstituts,
                                                                 CMP_DeplacerBorneSeparatrice);
        DonnerService<IServiceDisponibilite>(b)->MAJDomainesDisposRessourcesSurModificationPeriode(
            k, precedente, uint32_t(c), uint32_t(d.DernierCycle() - d.PremierCycle() + 1));
        serviceCours->AppliquerAlternancesAutomatiques(dq, k, true);
        DomainesPourCalcul(b).MettreAJourDomaineCalculateur();
        // The removed period ends with an empty domain, which cannot contain its old weeks. The
        // gain is therefore read from the neighbour and equals the weeks of the removed period.
        RefuserSiGenants(b, CoursEnSuperposition(cours, d, TypeDomaine(), dq, d + dq));
        garde.Valider();
    });
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendrier(b, k, NCOC_Modifier);
}

// Merges the periods into the first of them in domain order, which keeps its number and takes the
// union of the weeks. Only the calendars that have all these periods are merged. The number
// returned is 0 for an empty list.
void TServicePeriodeCalendrier::ReunionPeriodeCalendrier(
    std::span<const uint32_t> ATableauPeriodesCalendrier,
    uint32_t &ANumeroPeriodeCalendrierReunie) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    ANumeroPeriodeCalendrierReunie = 0;
    TCardinalDynArray communs;
    AvecDomainesCalculSuivis(b, [&] {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        TCardinalDynArray s;
        // Unknown numbers and repeats are left out, so a list shorter than the request reveals
        // either: 4, 7, 7 leaves two entries out of three and is refused below.
        for (const uint32_t p : ATableauPeriodesCalendrier)
            if (periodes.Existe(p) && !s.contains(p)) s.append(p);
        // The sort decides which period survives. Being stable, it keeps the order of the request
        // between periods with equal domains.
        std::stable_sort(s.begin(), s.end(), [&](uint32_t A, uint32_t B) {
            return TypeDomaine::Comparer(periodes.DomaineDePeriode(A),
                                         periodes.DomaineDePeriode(B)) < 0;
        });
        if (!s.isEmpty()) ANumeroPeriodeCalendrierReunie = s.first();
        if (s.size() < qsizetype(ATableauPeriodesCalendrier.size()))
            throw EExceptionMauvaisParametrePeriodeCalendrier(
                ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_DoublonsPeriodes));
        // This return leaves only the lambda: an empty request changes no period, but the
        // notifications after it are still sent, with no calendar in the list.
        if (s.isEmpty()) {
            garde.Valider();
            return;
        }
        const uint32_t r = s.first();
        TypeDomaine u;
        for (const uint32_t p : s) u = u + periodes.DomaineDePeriode(p);
        for (int32_t rang = 1; rang <= b.XiCalendrier->NombreArticles(); ++rang) {
            const uint32_t k = b.XiCalendrier->NumeroParRang(rang);
            if (std::all_of(s.begin(), s.end(),
                            [&](uint32_t P) { return tableLiens.EstPeriodeDuCalendrier(P, k); }))
                communs.append(k);
        }
        std::sort(communs.begin(), communs.end());
        const bool tous = communs.size() == b.XiCalendrier->NombreArticles();
        TRequetesCours &requetes = *b.RequetesCours;
        const TCardinalDynArray tousLesCours = b.XiCours->TousLesNumeros();
        // When every calendar has all the periods, one test with 0 as calendar number replaces the
        // test of each calendar, and no copy is needed because no calendar is left out.
        if (tous) {
            if (requetes.CoursNonConstantsSurDomaine(tousLesCours, u, 0))
                throw EExceptionCoursPasConstantSurLeDomaine(ChargerChaineRessourceTraduite(
                    ServiceVuz_PeriodeCalendrier_RS_PasConstantTous));
        } else {
            for (const uint32_t k : communs)
                if (requetes.CoursNonConstantsSurDomaine(tousLesCours, u, k))
                    throw EExceptionCoursPasConstantSurLeDomaine(ChargerChaineRessourceTraduite(
                        ServiceVuz_PeriodeCalendrier_RS_PasConstantCalendrier));
            // A calendar may use the surviving period without having all the others. It gets a
            // copy with the old weeks, made before the original is widened, otherwise the union
            // would extend its period too.
            TCardinalDynArray autres = SansCalendrierZero(tableLiens.CalendriersDePeriode(r));
            for (const uint32_t k : communs) autres.removeAll(k);
            CopierDansAutresCalendriers(r, periodes.GetExistant(r), autres);
        }
        const auto service = DonnerService<IServicePeriodeCalendrier>(b);
        const auto liens = DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
        const auto serviceCours = DonnerService<IServiceCours>(b);
        for (const uint32_t k : communs) {
            // The alternations are reassigned to the surviving period while the others are still
            // attached to the calendar. Detaching those first would come before their links had
            // been taken over.
            liens->ReaffecterLesAlternancesPourReunionPeriodes(s, r, k);
            service->ModifierDomaineAvecModificationAlternances(r, u);
            for (const uint32_t p : s)
                if (p != r && periodes.Existe(p))
                    liens->DetacherPeriodeCalendrierDuCalendrier(p, k);
            serviceCours->AppliquerAlternancesAutomatiques(u, k, true);
        }
        DomainesPourCalcul(b).MettreAJourDomaineCalculateur();
        garde.Valider();
    });
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendriers(b, communs, NCOC_Modifier);
}

// Splits a period made of several intervals into one period per interval, in each calendar using
// it. The original keeps the first interval. The array returned lists only the new periods,
// grouped by calendar in ascending number, then in interval order.
void TServicePeriodeCalendrier::Desunir(uint32_t ANumeroPeriodeCalendrier,
                                        TCardinalDynArray &ATableauNouvellesPeriodesCalendrier) {
    TBaseViVur &b = *BaseViVur();
    TXiPeriodeCalendrier &periodes = *b.XiPeriodeCalendrier;
    auto &tableLiens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t p = ANumeroPeriodeCalendrier;
    ATableauNouvellesPeriodesCalendrier.clear();
    TCardinalDynArray calendriers;
    AvecDomainesCalculSuivis(b, [&] {
        TGardeTransaction garde(OuvrirTransaction(false));
        const TInhibitionNotificationsCalendrier inhibition(b);
        // An unknown period is treated like one in a single piece: nothing is split and the array
        // returned stays empty, without an exception.
        const TDomaineDynArray plages = periodes.Existe(p)
                                            ? DecouperEnIntervalles(periodes.DomaineDePeriode(p))
                                            : TDomaineDynArray();
        if (plages.size() >= 2) {
            const TypePeriodeCalendrier rp = periodes.GetExistant(p);
            const auto service = DonnerService<IServicePeriodeCalendrier>(b);
            const auto liens =
                DonnerService<IServiceRelationAlternancePeriodeCalendrierCalendrier>(b);
            calendriers = SansCalendrierZero(tableLiens.CalendriersDePeriode(p));
            for (const uint32_t k : calendriers) {
                TCardinalDynArray nouvelles;
                // Letters start again at A for each calendar. A period "Semestre" with three
                // intervals in two calendars gives "SemestreA" and "SemestreB" in each, four new
                // periods in all.
                QChar lettre = QLatin1Char('A');
                for (qsizetype i = 1; i < plages.size(); ++i) {
                    TypePeriodeCalendrier n = periodes.Defaut();
                    n.OrigineCreation = OCPC_Utilisateur;
                    n.Libelle = rp.Libelle + lettre;
                    n.DomainePeriode = plages[i];
                    // The last two characters keep the distinguishing letter: "SemestreA" is
                    // abbreviated to "eA".
                    n.Abreviation = n.Libelle.right(2);
                    n.LibelleRacine = rp.LibelleRacine;
                    n.Couleur = CouleurProposeePourPeriode(b, k, 0, plages[i]);
                    n.EstCloturee = false;
                    uint32_t numero = 0;
                    service->ForcerCreerSurModele(n, k, numero);
                    nouvelles.append(numero);
                    lettre = QChar(lettre.unicode() + 1);
                }
                // Each calendar's turn writes the same first interval. The intervals and the
                // record were read before the loop, so shortening the period here does not affect
                // the following turns.
                service->ModifierDomaine(p, plages.first());
                // Each new period receives the alternations that the original has in this
                // calendar, with the same creation origin.
                for (const uint32_t l : tableLiens.RelationsDePeriodeEtCalendrier(p, k)) {
                    const TypeRelationAlternancePeriodeCalendrierCalendrier lien =
                        tableLiens.GetExistant(l);
                    for (const uint32_t n : nouvelles) {
                        // A link that already exists for this alternation, period and calendar is
                        // kept, so none is created twice.
                        if (tableLiens.NumeroRelationAlternancePeriodeCalendrier(
                                lien.NumeroAlternance, n, k) != 0)
                            continue;
                        uint32_t cree = 0;
                        liens->Creer(lien.OrigineCreation, lien.NumeroAlternance, n, k, cree);
                    }
                }
                ATableauNouvellesPeriodesCalendrier.append(nouvelles);
            }
        }
        // Recomputed even when nothing was split, as the guard is validated in both cases.
        DomainesPourCalcul(b).MettreAJourDomaineCalculateur();
        garde.Valider();
    });
    NotifierApresModificationPeriodes(b);
    NotifierModificationCalendriers(b, calendriers, NCOC_Modifier);
}
