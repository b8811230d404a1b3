// Postponing what some resources had at chosen places of one date to another date, and
// undoing such a postponement.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"

#include "queries/cours/RequetesVisuEtiquetteCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEtiquetteCours.h"
#include "school/requetes/RequetesGAEV.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace {

// The answer of a list without courses: the other list decides.
constexpr int64_t DecalageIndifferent = std::numeric_limits<int64_t>::min();

// A week of zero or less gives an empty domain. The test also guards the cast, since a negative
// number turned into uint32_t would name a huge week.
TypeDomaine DomaineSemaine(int32_t ASemaine) {
    TypeDomaine d;
    if (ASemaine > 0) d.AjouterCycle(uint32_t(ASemaine));
    return d;
}

bool MemeJour(TDateTime A, TDateTime B) { return std::floor(A) == std::floor(B); }

// The courses of the resources on day AJour of ASemaine, ascending: those lying wholly on the
// places APlaces and those only partly on them.
void CoursSurPlacesDuJour(TBaseViVur &ABase, std::span<const uint32_t> ARessources,
                          TypeGenreRessource AGenre, int32_t ASemaine, int32_t AJour,
                          const std::set<uint32_t> &APlaces, TCardinalDynArray &AEntiers,
                          TCardinalDynArray &APartiels) {
    // Emptied before the early return, so that a week, a day or a grid that cannot be used yields
    // two empty lists and not leftovers of the caller.
    AEntiers.clear();
    APartiels.clear();
    const uint32_t parJour = ABase.ParametresGrille->GetPlacesParJour();
    const uint32_t parCycle = ABase.ParametresGrille->GetPlacesParCycle();
    // The day is found below by dividing by parJour, so an empty grid has to leave here.
    if (ASemaine <= 0 || AJour < 0 || parJour == 0) return;
    // The set counts a course shared by two of the resources once, and its order gives the
    // ascending lists.
    std::set<uint32_t> trouves;
    for (const uint32_t r : ARessources)
        for (const uint32_t c :
             ABase.RequetesCoursDeRessource
                 ->CoursDeRessource(TypeDateEffet::MakeIgnore, AGenre, r, DomaineSemaine(ASemaine),
                                    TypeEnsembleStatut::Plein(), {}, false, false)
                 .Items())
            trouves.insert(c);
    for (const uint32_t c : trouves) {
        const TypeCours *cours = ABase.XiCours->Get(c);
        // A course whose stored place lies beyond the cycle has no day in the grid. One of zero
        // duration would pass the test dedans == Duree with nothing counted and be listed as
        // wholly inside.
        if (!cours || cours->Place >= parCycle || cours->Duree == 0) continue;
        const uint32_t place = ABase.XiCours->GetPlace(c);
        // Places are numbered through the whole cycle: with 10 places a day, place 23 belongs to
        // day 2.
        if (place / parJour != uint32_t(AJour)) continue;
        // Counts how many of the course's places are selected. A course at 23 lasting 3 with {23,
        // 24} selected gives 2 and is partial; with {23, 24, 25} it gives 3 and is whole; with
        // none selected it enters neither list.
        uint32_t dedans = 0;
        for (uint32_t p = place; p < place + cours->Duree; ++p) dedans += APlaces.count(p);
        if (dedans == cours->Duree)
            AEntiers.append(c);
        else if (dedans > 0)
            APartiels.append(c);
    }
}

// The shift that brings the earliest course where the selection's first place lands (the
// plain shift when the selection starts the day); false when a course would leave the
// target day once shifted.
bool CalculerDecalageReport(TBaseViVur &ABase, const TCardinalDynArray &ACours, int64_t ADecalage,
                            uint32_t APremierePlace, int32_t AJourSource, int32_t AJourCible,
                            int64_t &AResultat) {
    // Set first, so a list with no existing course returns true with this marker, which the
    // caller's std::max then discards in favour of the other list's shift.
    AResultat = DecalageIndifferent;
    const int64_t parJour = ABase.ParametresGrille->GetPlacesParJour();
    int64_t plusPetite = std::numeric_limits<int64_t>::max();
    for (const uint32_t c : ACours)
        if (ABase.XiCours->Existe(c))
            plusPetite = std::min<int64_t>(plusPetite, ABase.XiCours->GetPlace(c));
    if (plusPetite == std::numeric_limits<int64_t>::max()) return true;
    const int64_t f = APremierePlace;
    // Both shifted branches amount to ADecalage + f - plusPetite. With 10 places a day, source day
    // 1, f = 13 and ADecalage = 10, an earliest course at 15 gives 10 - 2 = 8 and one at 12 gives
    // 10 + 1 = 11; each lands on 23, where place 13 would land.
    if (f - int64_t(AJourSource) * parJour < 1)
        AResultat = ADecalage;
    else if (plusPetite > f)
        AResultat = ADecalage - (plusPetite - f);
    else
        AResultat = ADecalage + (f - plusPetite);
    for (const uint32_t c : ACours) {
        const TypeCours *cours = ABase.XiCours->Get(c);
        if (!cours) continue;
        const int64_t debut = int64_t(ABase.XiCours->GetPlace(c)) + AResultat;
        const int64_t fin = debut + int64_t(cours->Duree) - 1;
        // The negative test must stand beside the division: integer division rounds toward zero,
        // so -3 / 10 is 0 and would pass for day 0. The last place is tested as well as the first,
        // because a long course can start on the target day and end on the next.
        if (debut < 0 || debut / parJour != AJourCible || fin / parJour != AJourCible) return false;
    }
    return true;
}

// The manual cancellations among them lose the weeks; the others are left.
void EnleverDomaineAnnulationsManuelles(TBaseViVur &ABase, const TCardinalDynArray &AAnnulations,
                                        TypeDomaine ADomaine) {
    // Obtained at the first cancellation that really has to change, so a list without manual
    // cancellations on these weeks asks for no service.
    TPtr<IServiceAnnulationCoursDirect> service;
    for (const uint32_t a : AAnnulations) {
        const TypeAnnulationCours *annulation = ABase.XiAnnulationCours->Get(a);
        if (!annulation || annulation->GenreCauseAnnulation != cacManuelle ||
            (annulation->DomaineAnnulation * ADomaine).EstVide())
            continue;
        if (!service) service = DonnerService<IServiceAnnulationCoursDirect>(ABase);
        service->ModifierDomaine(a, ADomaine, TypeDomaine());
    }
}

// The cancellations of the course, and of its children for a father.
TCardinalDynArray AnnulationsAvecFils(TBaseViVur &ABase, uint32_t ACours) {
    // Copied into a local list that the children's cancellations can extend. The descent is one
    // level deep, and a course that is not a CoursPere brings its own cancellations alone.
    TCardinalDynArray r = ABase.XiAnnulationCours->AnnulationsDuCours(ACours);
    const TypeCours *cours = ABase.XiCours->Get(ACours);
    if (cours && cours->Parente == CoursPere)
        for (const uint32_t f : ABase.XiCours->CoursFilsDe(ACours))
            r.append(ABase.XiAnnulationCours->AnnulationsDuCours(f));
    return r;
}

// Looks at the course's own cancellations, not those of its children. The cause must be
// cacManuelle and its weeks must contain ASemaine.
bool AAnnulationManuelleSur(TBaseViVur &ABase, uint32_t ACours, int32_t ASemaine) {
    for (const uint32_t a : ABase.XiAnnulationCours->AnnulationsDuCours(ACours)) {
        const TypeAnnulationCours *annulation = ABase.XiAnnulationCours->Get(a);
        if (annulation && annulation->GenreCauseAnnulation == cacManuelle &&
            annulation->DomaineAnnulation.Contient(uint32_t(ASemaine)))
            return true;
    }
    return false;
}

// removeIf keeps the order of what stays, so a list sorted before the call is still sorted after
// it.
void RetirerCours(TCardinalDynArray &AListe, const TCardinalDynArray &AEnleves) {
    AListe.removeIf([&](uint32_t c) { return AEnleves.contains(c); });
}

} // namespace

// Works in two stages. First it reads: it picks the source courses, fixes one shift for them and
// lists the target courses to cancel; the refusals for dates, conditions or places leave from here
// with nothing written. Then one transaction cancels, moves, cuts and labels. An answer with no
// code at all means that nothing was selected or that a label is lacking; CODE_REFUS_OK marks a
// postponement carried through.
TypeRefus TServiceSubstitutDirect::ReporterDesCours(
    std::span<const uint32_t> ARessources, TypeGenreRessource AGenreRessource,
    std::span<const uint32_t> APlacesSelections, TypeReportGAEV ATypeReportGAEV,
    TDateTime ADateAnnulation, TDateTime ADateReport, int32_t ADeltaReport,
    bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer, TypeReportCours ATypeReport,
    bool ADupliquerCours) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcReport, b);
    TypeRefus resultat;
    const uint32_t parJour = b.ParametresGrille->GetPlacesParJour();
    const uint32_t parCycle = b.ParametresGrille->GetPlacesParCycle();
    // An ordered set: its first and last elements bound the selection, and both serve later as the
    // window for cutting.
    const std::set<uint32_t> places(APlacesSelections.begin(), APlacesSelections.end());
    if (places.empty() || parJour == 0) return resultat;
    const TypeCycleEtIndice source = b.RequetesDatesCycles->SemaineEtJourDeDate(ADateAnnulation);
    const TypeCycleEtIndice cible = b.RequetesDatesCycles->SemaineEtJourDeDate(ADateReport);
    // A date off the year or on a day off has no place to take courses from or to.
    if (source.Indice < 0 || cible.Indice < 0 || source.Cycle <= 0 || cible.Cycle <= 0)
        return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    const int32_t a = source.Cycle, r = cible.Cycle;
    const TypeDomaine semaineA = DomaineSemaine(a), semaineR = DomaineSemaine(r);

    // Whole courses are moved in each mode. Partial ones follow ATypeReport: moved whole with
    // cReporterEntierement, moved then cut with cTronquerEtReporter, and left where they are with
    // another value.
    TCardinalDynArray entiers, partiels;
    CoursSurPlacesDuJour(b, ARessources, AGenreRessource, a, source.Indice, places, entiers,
                         partiels);
    TCardinalDynArray aDeplacer = entiers, aTronquer;
    if (ATypeReport == cReporterEntierement)
        aDeplacer.append(partiels);
    else if (ATypeReport == cTronquerEtReporter)
        aTronquer = partiels;
    // Two ascending lists put end to end are not ascending: {10, 40} followed by {25} has to be
    // sorted again.
    std::sort(aDeplacer.begin(), aDeplacer.end());

    TCardinalDynArray gaev;
    // The question arises just for a move to another week; within one week gaev stays empty and
    // these courses are treated like the others.
    if (a != r) {
        for (const TCardinalDynArray *liste : {&aDeplacer, &aTronquer})
            for (const uint32_t c : *liste)
                if (b.RequetesGAEV->EstCoursEntierementGaev(c, true)) gaev.append(c);
        if (!gaev.isEmpty()) {
            // The caller has not yet chosen what to do with such courses, so it gets a refusal and
            // can call again with a choice.
            if (ATypeReportGAEV == cReportGAEVinconnu)
                return TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES};
            // With this choice they leave both move lists but stay in gaev, which the transaction
            // cancels in the source week. With another choice gaev is emptied and they are moved
            // with the rest.
            if (ATypeReportGAEV == cAnnulerGAEVaReporter) {
                RetirerCours(aDeplacer, gaev);
                RetirerCours(aTronquer, gaev);
            } else
                gaev.clear();
        }
    }
    // A course already not held in the source week has nothing to postpone and is dropped below.
    // cacJourFerie is taken out of the causes, so a public holiday alone does not drop a course.
    TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
    causes.Exclure(cacJourFerie);
    const auto nonAssure = [&](uint32_t c) {
        return b.RequetesSubstituts->EstCoursNonAssure(c, semaineA, causes);
    };
    aDeplacer.removeIf(nonAssure);
    aTronquer.removeIf(nonAssure);

    // The shift in 64 bits: a wrapped place never reaches the grid.
    const int64_t decalage =
        int64_t(ADeltaReport) + int64_t(cible.Indice - source.Indice) * int64_t(parJour);
    // With 10 places a day, source day 1, target day 3 and ADeltaReport = 2, decalage is 2 + 2 *
    // 10 = 22.
    const uint32_t premiere = *places.begin(), derniere = *places.rbegin();
    int64_t decalageEntiers = 0, decalageTronques = 0;
    // The two lists are measured apart, and a course of either one that would leave the target day
    // refuses the whole postponement before a write.
    if (!CalculerDecalageReport(b, aDeplacer, decalage, premiere, source.Indice, cible.Indice,
                                decalageEntiers) ||
        !CalculerDecalageReport(b, aTronquer, decalage, premiere, source.Indice, cible.Indice,
                                decalageTronques))
        return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};
    // DecalageIndifferent is the smallest int64_t, so a list without courses gives way to the
    // other's shift. If both are without courses, the plain shift is kept: it is still needed to
    // find the target courses to cancel.
    int64_t s = std::max(decalageEntiers, decalageTronques);
    if (s == DecalageIndifferent) s = decalage;
    // The move takes the shift as int32_t; a value beyond that range is refused and not wrapped by
    // the cast.
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
        return TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE};

    TCardinalDynArray aAnnuler;
    if (AAnnulerCoursCibles) {
        // The selection as it lands: {13, 14} with s = 10 becomes {23, 24}. A place that would
        // fall outside the cycle is dropped before the conversion to unsigned.
        std::set<uint32_t> decalees;
        for (const uint32_t p : places)
            if (int64_t(p) + s >= 0 && int64_t(p) + s < int64_t(parCycle))
                decalees.insert(uint32_t(int64_t(p) + s));
        TCardinalDynArray ciblesEntieres, ciblesPartielles;
        CoursSurPlacesDuJour(b, ARessources, AGenreRessource, r, cible.Indice, decalees,
                             ciblesEntieres, ciblesPartielles);
        // One shared place is enough to be in the way, so the partly covered courses join the
        // whole ones.
        ciblesEntieres.append(ciblesPartielles);
        std::sort(ciblesEntieres.begin(), ciblesEntieres.end());
        const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
        // Placed by an earlier postponement from the same date.
        const auto dejaReporte = [&](uint32_t t) {
            // Cancelling such a course would undo a postponement made before from the same day. It
            // is known by its link: the normal course's place, in the first week of the link,
            // falls on ADateAnnulation.
            if (b.XiCours->GetExistant(t).StatutCours != EnseignementRemplacement) return false;
            for (const uint32_t l : liens.RelationsDuCoursSubstitut(t)) {
                const TypeRelationCoursSubstitut *lien = liens.Get(l);
                if (!lien || lien->Domaine.EstVide() || !b.XiCours->Existe(lien->NumeroCoursNormal))
                    continue;
                if (MemeJour(b.RequetesPlaces->DateDePlace(
                                 int32_t(b.XiCours->GetPlace(lien->NumeroCoursNormal)),
                                 lien->Domaine.PremierCycle()),
                             ADateAnnulation))
                    return true;
            }
            return false;
        };
        // A course that lands on itself.
        const auto seRetrouve = [&](uint32_t t) {
            // Without this test the move would cancel the very course it places. The moved course
            // u counts when it is t itself or a historical substitute of t, and when its shifted
            // place is t's: u at 13 with s = 10 meets t at 23. For u == t this needs s = 0, the
            // same slot in another week.
            const int64_t placeCible = b.XiCours->GetPlace(t);
            for (const uint32_t u : aDeplacer) {
                if (u != t && !(b.XiCours->GetExistant(u).StatutCours == EnseignementHistorique &&
                                liens.CoursNormalDuSubstitut(u) == t))
                    continue;
                if (placeCible == int64_t(b.XiCours->GetPlace(u)) + s) return true;
            }
            return false;
        };
        for (const uint32_t t : ciblesEntieres)
            if (!dejaReporte(t) && !seRetrouve(t)) aAnnuler.append(t);
    }

    try {
        // Declared inside the try block, so on an exception the guard is destroyed before a
        // handler runs. Leaving the block without Valider abandons the writes.
        TGardeTransaction transaction(OuvrirTransaction());
        if (!gaev.isEmpty())
            AnnulerOuSupprimer(gaev, semaineA, cacManuelle, 0, true, OOT_AnnulerSiErreur);
        const TCardinalDynArray deplaces = DeplacerCoursSolidairement(
            aDeplacer, aAnnuler, semaineA, semaineR, int32_t(s), true, AForcer, ADupliquerCours);
        TCardinalDynArray tronques;
        if (!aTronquer.isEmpty()) {
            // These courses are moved whole and cut where they land. They go in a separate call
            // from aDeplacer, so that the returned list holds just the courses to cut.
            const TCardinalDynArray reportes =
                DeplacerCoursSolidairement(aTronquer, aAnnuler, semaineA, semaineR, int32_t(s),
                                           true, AForcer, ADupliquerCours);
            // The window is the selection after the shift. For a selection 13 to 15 and s = 10 it
            // is 23 to 25; a course of 5 places from 12 lands on 22 to 26, loses place 22, then
            // place 26, and keeps 23 to 25.
            const int64_t debutFenetre = int64_t(premiere) + s;
            const int64_t finFenetre = int64_t(derniere) + s;
            for (uint32_t courant : reportes) {
                if (!courant || !b.XiCours->Existe(courant)) continue;
                // A copy, not a reference: TrouerCours changes the course, while the duration and
                // period read here still serve for the second cut.
                const TypeCours c = b.XiCours->GetExistant(courant);
                const int64_t debut = b.XiCours->GetPlace(courant);
                const int64_t fin = debut + int64_t(c.Duree) - 1;
                uint32_t avant = 0, apres = 0;
                if (debut < debutFenetre) {
                    TrouerCours(courant,
                                TypePlaceEtDuree::Create(uint32_t(debut),
                                                         uint32_t(debutFenetre - debut), c.Periode,
                                                         semaineR),
                                avant, apres);
                    // The part behind the hole is the one that reaches into the window, so the
                    // second cut must work on it. It ends where the uncut course ended, which is
                    // why fin stays valid.
                    courant = apres;
                }
                if (courant && fin > finFenetre) {
                    TrouerCours(courant,
                                TypePlaceEtDuree::Create(uint32_t(finFenetre + 1),
                                                         uint32_t(fin - finFenetre), c.Periode,
                                                         semaineR),
                                avant, apres);
                    // This time the hole is at the end and the part to keep stands before it. A
                    // zero means no part is left, and nothing is recorded.
                    courant = avant;
                }
                if (courant) tronques.append(courant);
            }
            // What lay outside the selection stays held on the source day.
            for (const uint32_t c : aTronquer)
                if (b.XiCours->Existe(c))
                    CreerPartiesHorsAbsence(true, c, premiere, derniere, uint32_t(a));
        }
        // A duplication leaves the source courses held, so neither side is labelled as postponed.
        if (!ADupliquerCours && (!aDeplacer.isEmpty() || !aTronquer.isEmpty())) {
            const TXiEtiquetteCours &etiquettes = *b.XiEtiquetteCours;
            const uint32_t reporte = etiquettes.NumeroDeOrigine(OCEC_Pre_Reporte);
            const uint32_t report = etiquettes.NumeroDeOrigine(OCEC_Pre_Report);
            const uint32_t annule = etiquettes.NumeroDeOrigine(OCEC_Pre_Annule);
            // Without its labels the postponement would not show: nothing of it stays.
            if (!reporte || !report || !annule) return TypeRefus();
            const TPtr<IServiceRelationCoursEtiquette> service =
                DonnerService<IServiceRelationCoursEtiquette>(b);
            // A source is labelled when it still exists and still has week a in its domain after
            // the move; one that lost the week has nothing there to carry a label.
            TCardinalDynArray sources;
            for (const TCardinalDynArray *liste : {&aDeplacer, &aTronquer})
                for (const uint32_t c : *liste)
                    if (const TypeCours *cours = b.XiCours->Get(c);
                        cours && cours->DomaineCours.Contient(uint32_t(a)))
                        sources.append(c);
            // The cast below gives both pointers one type: deplaces is const and tronques is not,
            // and the braced list of the loop needs a single element type.
            TCardinalDynArray resultants;
            for (const TCardinalDynArray *liste :
                 {&deplaces, static_cast<const TCardinalDynArray *>(&tronques)})
                for (const uint32_t c : *liste)
                    if (c && b.XiCours->Existe(c)) resultants.append(c);
            // Each label is set in its own week: the sources and the cancelled courses in the
            // source week a, the resulting courses in the target week r.
            if (!sources.isEmpty()) service->ChangerEtiquetteDesCours(sources, reporte, a);
            if (!gaev.isEmpty()) service->ChangerEtiquetteDesCours(gaev, annule, a);
            if (!resultants.isEmpty()) service->ChangerEtiquetteDesCours(resultants, report, r);
        }
        resultat.Inclure(CODE_REFUS_OK);
        transaction.Valider();
    } catch (const EErreurDeplacerSolidairementPoseSubstituts &) {
        // Handed on unchanged so that the caller keeps its details. This handler has to come
        // before the general one, because the first handler that matches takes the exception.
        throw;
    } catch (const std::exception &) {
        resultat.Inclure(CODE_REFUS_ANORMAL);
    }
    return resultat;
}

// Starts from the source day's courses, follows their links to the substitutes that carry the
// postponement, takes the source week from those substitutes and lifts the manual cancellations.
// Refusals are recorded under the position of the course in the ascending list of that day, not
// under its number.
TypeRefusMultiple TServiceSubstitutDirect::AnnulerReportEntreDeuxDates(
    std::span<const uint32_t> ARessources, TypeGenreRessource AGenreRessource,
    TDateTime ADateSourceReporte, TDateTime ADateCibleReport, bool AConserverLesAnnulations) {
    TBaseViVur &b = *BaseViVur();
    TypeRefusMultiple resultat;
    const TypeCycleEtIndice source = b.RequetesDatesCycles->SemaineEtJourDeDate(ADateSourceReporte);
    const TypeCycleEtIndice cible = b.RequetesDatesCycles->SemaineEtJourDeDate(ADateCibleReport);
    const int32_t ws = source.Cycle, wc = cible.Cycle;
    // A date without a week gives an empty domain here, and CoursSurPlacesDuJour then finds no
    // course, so such dates end in the refusal for nothing undone.
    const TypeDomaine semaineS = DomaineSemaine(ws), semaineC = DomaineSemaine(wc);
    // Every place of the day: the whole day's courses, wholly or partly.
    std::set<uint32_t> jour;
    const uint32_t parJour = b.ParametresGrille->GetPlacesParJour();
    const auto placesDuJour = [&](int32_t AJour) {
        // The set is shared by the calls and therefore emptied each time. Day 2 with 10 places a
        // day fills it with 20 to 29; a negative day leaves it empty.
        jour.clear();
        if (AJour < 0) return;
        for (uint32_t p = 0; p < parJour; ++p) jour.insert(uint32_t(AJour) * parJour + p);
    };
    const auto coursDuJour = [&](int32_t ASemaine, int32_t AJour) {
        placesDuJour(AJour);
        TCardinalDynArray entiers, partiels;
        CoursSurPlacesDuJour(b, ARessources, AGenreRessource, ASemaine, AJour, jour, entiers,
                             partiels);
        // With the whole day selected, a course is partial when it runs past the day's last place.
        // It still belongs to the day, hence the joining and the new sort.
        entiers.append(partiels);
        std::sort(entiers.begin(), entiers.end());
        return entiers;
    };
    const TCardinalDynArray cours = coursDuJour(ws, source.Indice);

    try {
        TGardeTransaction transaction(OuvrirTransaction());
        const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
        const TXiEtiquetteCours &etiquettes = *b.XiEtiquetteCours;
        const QString maintenu = etiquettes.RaisonDeOrigine(OCEC_Pre_Maintenu);
        const auto surLaDate = [&](uint32_t ACours, int32_t ASemaine, TDateTime ADate) {
            return MemeJour(
                b.RequetesPlaces->DateDePlace(int32_t(b.XiCours->GetPlace(ACours)), ASemaine),
                ADate);
        };
        bool defait = false;
        for (qsizetype i = 0; i < cours.size(); ++i) {
            const uint32_t c = cours[i];
            const uint32_t position = uint32_t(i);
            // Such a course was cancelled in the source week, not moved, so lifting that
            // cancellation is the whole undoing and its links are not followed.
            if (b.RequetesGAEV->EstCoursEntierementGaev(c, false) &&
                AAnnulationManuelleSur(b, c, ws)) {
                EnleverDomaineAnnulationsManuelles(b, b.XiAnnulationCours->AnnulationsDuCours(c),
                                                   semaineS);
                AjouterRefus(resultat, CODE_REFUS_OK, position);
                defait = true;
                continue;
            }
            // These flags belong to one course, which can have several links: CODE_REFUS_OK is
            // recorded for the first link undone, and the refusal for a missing course at most
            // once and not after a success.
            bool traite = false, inexistant = false;
            for (const uint32_t l :
                 liens.RelationsDuCoursNormalSurDomaine(c, semaineS + semaineC)) {
                const TypeRelationCoursSubstitut *lien = liens.Get(l);
                if (!lien) continue;
                const uint32_t s = lien->NumeroCoursSubstitut;
                const TypeCours *substitut = b.XiCours->Get(s);
                if (!substitut) continue;
                const uint32_t etiquette =
                    b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(s, uint32_t(wc));
                const TypeOrigineCreationEtiquetteCours origine =
                    b.RequetesEtiquetteCours->OrigineEtiquetteDeCoursEtCycle(s, uint32_t(wc));
                // A label of another origin in the target week shows that the substitute comes
                // from something else than a postponement. A substitute without a label goes on to
                // the tests below.
                if (etiquette && origine != OCEC_Pre_Report) continue;
                // The label is right but the course does not stand on the date asked for: this is
                // a postponement to another day and is left alone.
                if (etiquette && !surLaDate(s, wc, ADateCibleReport)) {
                    if (!traite && !inexistant) {
                        AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, position);
                        inexistant = true;
                    }
                    continue;
                }
                // A course kept on its own day is no postponement.
                if (!etiquette && !maintenu.isEmpty() && b.RequetesVisuEtiquetteCours &&
                    b.RequetesVisuEtiquetteCours->StrRaison(s, semaineS, {}, false) == maintenu &&
                    !surLaDate(s, ws, ADateSourceReporte))
                    continue;
                // Copied now, because the link can disappear with the substitute in the lines
                // below.
                const TypeDomaine semainesLien = lien->Domaine;
                // A historical substitute is not touched. Another one is deleted if its link
                // covers no week beyond the source week; otherwise it gives up that week alone: a
                // link on {12, 13} with source week 12 leaves {13}.
                if (substitut->StatutCours != EnseignementHistorique) {
                    if (semainesLien <= semaineS)
                        SupprimerSubstitut(s, 0, false);
                    else
                        ModifierDomaineSubstitut(s, semainesLien - semaineS);
                }
                DonnerService<IServiceMemoCours>(b)->CorrigerDomainesPourCours(c);
                // Runs after the substitute has given way, and covers the children too, so that a
                // father and its parts are held again together.
                EnleverDomaineAnnulationsManuelles(b, AnnulationsAvecFils(b, c), semaineS);
                if (!traite) AjouterRefus(resultat, CODE_REFUS_OK, position);
                traite = true;
                defait = true;
            }
        }
        // Returning here skips Valider, and the caller learns that there was no postponement
        // between these dates.
        if (!defait) {
            AjouterRefus(resultat, CODE_REFUS_COURS_INEXISTANT, 0);
            return resultat;
        }
        // The courses cancelled to make room for the postponement come back.
        if (!AConserverLesAnnulations)
            for (const uint32_t c : coursDuJour(wc, cible.Indice))
                EnleverDomaineAnnulationsManuelles(b, AnnulationsAvecFils(b, c), semaineC);
        transaction.Valider();
    } catch (...) {
        // The failure is recorded at position 0, whichever course was being handled.
        AjouterRefus(resultat, CODE_REFUS_ANORMAL, 0);
    }
    return resultat;
}
