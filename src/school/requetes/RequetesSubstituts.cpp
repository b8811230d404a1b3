/*
 * Works out in which weeks a course is not held, and how a replacement course stands against the
 * normal course it replaces. Weeks travel as domains: NonAssure joins the weeks lost to the
 * requested causes, and the public week questions are thin calls to it or to the history helpers.
 * For replacements, ComparaisonAvecCoursNormal turns two courses into a set of flags,
 * GenreDeSubstitution ranks those flags into one kind, and later filters and searches build on
 * that kind. The last part finds who replaces whom, with a mode number setting how strict the
 * match is. Results are computed afresh from the tables given to the constructor, so they follow
 * the current state of those tables.
 */
#include "school/requetes/RequetesSubstituts.h"

#include "core/systeme/Path.h"
#include "school/classes/PartieDeClasse.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/cours/ModificationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSessionsConseil.h"

using namespace Qt::StringLiterals;

namespace {
// The state decides which domain counts: CoursSurDomaineHorsHistorique reads DomaineCours for a
// placed course and DomainePotentiel for the others.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Weeks 1 to 63 of the domain, in increasing order.
template <class F> void PourChaqueSemaine(TypeDomaine ADomaine, F &&AVisite) {
    // Week 0 is passed over even if the domain holds it, while 63 is visited although
    // AuteurNonAssureSemaine answers false for it.
    for (uint32_t w = 1; w <= 63; ++w)
        if (ADomaine.Contient(w)) AVisite(w);
}
} // namespace

TRequetesSubstituts::TRequetesSubstituts(
    TXiCours &ACours, TXiRelationCoursSubstitut &ASubstituts, TXiRelationCoursRessource &ARelations,
    TXiAnnulationCours &AAnnulations, TXiModificationCours &AModifications,
    TXiRelationConseilCoursMaintenu &ACoursMaintenus, TXiPartieDeClasse &AParties,
    TRequetesRessource &ARessources, TRequetesCoursDeRessource &ACoursDeRessource,
    TRequetesGroupe &AGroupes, TRequetesPlaces &APlaces, TParametresAnnee &AAnnee,
    TRequetesSessionsConseil &ASessions, TRequetesConseils &AConseils,
    TRequetesDatesCycles &ADatesCycles, TRequetesAbsenceRessource &AAbsences)
    : FCours(ACours), FSubstituts(ASubstituts), FRelations(ARelations), FAnnulations(AAnnulations),
      FModifications(AModifications), FCoursMaintenus(ACoursMaintenus), FParties(AParties),
      FRessources(ARessources), FCoursDeRessource(ACoursDeRessource), FGroupes(AGroupes),
      FPlaces(APlaces), FAnnee(AAnnee), FSessions(ASessions), FConseils(AConseils),
      FDatesCycles(ADatesCycles), FAbsences(AAbsences) {}

// A number without a course gives false, so NonAssure files a relation to a missing substitute
// under cacSubstitut, not under cacHistorique.
bool TRequetesSubstituts::EstSubstitutHistorique(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    return c && c->StatutCours == EnseignementHistorique;
}

// Joins the weeks lost to the requested causes, then cuts the union to ADomaine. With AAuPremier
// it returns at the first cause that touches ADomaine, so that result may be partial and serves
// only to tell empty from not empty. For example, with a cancellation on week 5 and a substitute
// on week 6, asking 5 to 6 gives both weeks in full mode and week 5 alone in early mode.
TypeDomaine TRequetesSubstituts::NonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                           TypeCausesAnnulationCours ACauses,
                                           const std::span<const uint32_t> *AAbsencesIgnorees,
                                           bool AAuPremier) {
    // Holds uncut weeks while the causes are gathered, so each return has to intersect with
    // ADomaine.
    TypeDomaine r;
    const auto trouve = [&] { return AAuPremier && !(r * ADomaine).EstVide(); };
    // An empty table has nothing to add, and this is asked for every candidate of a search.
    if (!(ACauses * CausesAnnulationEnregistrees).EstVide() && FAnnulations.NombreArticles() > 0) {
        // A null pointer means the caller named no absences to ignore. An empty list is not the
        // same thing here: it still takes the first of the two calls.
        r.AjouterDomaine(
            AAbsencesIgnorees
                ? FAnnulations.DomaineAnnuleDuCours(ACours, ACauses, *AAbsencesIgnorees)
                : FAnnulations.DomaineAnnuleDuCoursSelonCauses(ACours, ACauses));
        if (trouve()) return r * ADomaine;
    }
    const bool historique = ACauses.Contient(cacHistorique);
    const bool substitut = ACauses.Contient(cacSubstitut);
    if ((historique || substitut) && FSubstituts.NombreArticles() > 0) {
        // One pass serves both causes, since both read the same relations and differ only in the
        // status of the substitute.
        for (const uint32_t n : FSubstituts.RelationsDuCoursNormal(ACours)) {
            const TypeRelationCoursSubstitut *rel = FSubstituts.Get(n);
            if (!rel) continue;
            // A relation falls under exactly one cause: a historic substitute counts if
            // cacHistorique was asked, another one if cacSubstitut was. Asking for cacSubstitut
            // alone therefore leaves out weeks that went to history.
            if (EstSubstitutHistorique(rel->NumeroCoursSubstitut) ? historique : substitut)
                r.AjouterDomaine(rel->Domaine);
        }
        if (trouve()) return r * ADomaine;
    }
    if (ACauses.Contient(cacSessionConseil)) {
        r.AjouterDomaine(FSessions.DomaineAnnulationParSessions(ACours));
        if (trouve()) return r * ADomaine;
    }
    if (ACauses.Contient(cacConseilDeClasse)) {
        r.AjouterDomaine(FConseils.DomaineAnnulationParConseils(ACours, ADomaine));
        if (trouve()) return r * ADomaine;
    }
    if (ACauses.Contient(cacJourFerie)) {
        // Holidays take weeks from normal and historic courses only. A replacement or a council
        // gets none from this cause, even when its place falls on a holiday.
        const TypeCours *c = FCours.Get(ACours);
        if (c && (c->StatutCours == EnseignementNormal || c->StatutCours == EnseignementHistorique))
            r.AjouterDomaine(
                FPlaces.DomaineFerieDePlace(int32_t(FCours.GetPlace(ACours)), c->DomaineCours));
    }
    // The cut is needed here because relation and session weeks were added whole. A relation on
    // weeks 3 to 8 asked for 5 to 6 must answer 5 to 6.
    return r * ADomaine;
}

TypeDomaine TRequetesSubstituts::DomaineCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                                       TypeCausesAnnulationCours ACauses) {
    return NonAssure(ACours, ADomaine, ACauses, nullptr, false);
}

// The address of the parameter is handed on only for the length of the call; NonAssure reads it
// and does not keep it.
TypeDomaine
TRequetesSubstituts::DomaineCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                           TypeCausesAnnulationCours ACauses,
                                           std::span<const uint32_t> AAbsencesIgnorees) {
    return NonAssure(ACours, ADomaine, ACauses, &AAbsencesIgnorees, false);
}

// An empty domain answers false before a table is read. Early mode is enough since just the
// emptiness of the result matters.
bool TRequetesSubstituts::EstCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                            TypeCausesAnnulationCours ACauses) {
    return !ADomaine.EstVide() && !NonAssure(ACours, ADomaine, ACauses, nullptr, true).EstVide();
}

bool TRequetesSubstituts::EstCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                            TypeCausesAnnulationCours ACauses,
                                            std::span<const uint32_t> AAbsencesIgnorees) {
    return !ADomaine.EstVide() &&
           !NonAssure(ACours, ADomaine, ACauses, &AAbsencesIgnorees, true).EstVide();
}

// The lost weeks are a subset of ADomaine, so equality means that none is left. An empty domain
// gives true here, whereas EstCoursNonAssure gives false for it.
bool TRequetesSubstituts::EstCoursNonAssureSurToutLeDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                            TypeCausesAnnulationCours ACauses) {
    return DomaineCoursNonAssure(ACours, ADomaine, ACauses) == ADomaine;
}

// History is recorded in two ways, and both must be joined: relations to historic substitutes and
// cancellations of cause cacHistorique. Leaving one out would make historised weeks look current
// to ChercherCoursNominaux and DomaineCoursHorsHistorique.
TypeDomaine TRequetesSubstituts::DomaineHistorise(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeDomaine r;
    for (const uint32_t n : FSubstituts.RelationsDuCoursNormal(ACours)) {
        const TypeRelationCoursSubstitut *rel = FSubstituts.Get(n);
        if (rel && EstSubstitutHistorique(rel->NumeroCoursSubstitut))
            r.AjouterDomaine(rel->Domaine * ADomaine);
    }
    r.AjouterDomaine(FAnnulations.DomaineAnnulation(ACours, cacHistorique, 0) * ADomaine);
    return r;
}

TypeDomaine TRequetesSubstituts::DomaineHistoriseTotal(uint32_t ACours) const {
    return DomaineHistorise(ACours, DomainePlein);
}

// Only a normal course has its history taken off. With weeks 1 to 10 and a historic substitute on
// 3 to 4, the answer is 1 to 2 and 5 to 10. Courses of another status return their weeks whole,
// and a missing course returns an empty domain.
TypeDomaine TRequetesSubstituts::DomaineCoursHorsHistorique(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return {};
    if (c->StatutCours != EnseignementNormal) return c->DomaineCours;
    return c->DomaineCours - DomaineHistorise(ACours, c->DomaineCours);
}

// Historised weeks are added back to the course's own, so a request on them is accepted even where
// DomaineCours lacks them. A father course is refused whatever the weeks, and an empty domain
// passes the inclusion test.
bool TRequetesSubstituts::EstCoursAnnulable(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c || (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementHistorique))
        return false;
    return ADomaine <= c->DomaineCours + DomaineHistorise(ACours, ADomaine) &&
           c->Parente != CoursPere;
}

// The list is emptied here and not in the recursive helper, which would otherwise wipe what
// earlier branches had found. The list of visited courses also lives for one search only.
void TRequetesSubstituts::ChercherCoursNominaux(TypeListeCardinalDomaine &ANominaux,
                                                uint32_t ACours, TypeDomaine ADomaine) const {
    ANominaux.Clear();
    TCardinalDynArray vus;
    AjouterNominaux(ANominaux, ACours, ADomaine, vus);
}

// Finds the courses that stand for ACours in the given weeks. A normal or historic course answers
// for itself while it has weeks in the request; failing that, the normal one hands over to its
// historic substitutes and the historic one climbs to its normal courses. A replacement answers
// with the normal courses it replaces. ACours must exist.
void TRequetesSubstituts::AjouterNominaux(TypeListeCardinalDomaine &ANominaux, uint32_t ACours,
                                          TypeDomaine ADomaine, TCardinalDynArray &AVus) const {
    // A damaged file may hold a cycle of history substitutes: each course is entered once.
    if (AVus.contains(ACours)) return;
    AVus.append(ACours);
    const TypeCours &c = FCours.GetExistant(ACours);
    switch (c.StatutCours) {
    case EnseignementNormal: {
        // A father is listed with no weeks: the caller learns its number, and
        // CoursNormalEtSubstituts then looks for no substitutes.
        if (c.Parente == CoursPere) {
            ANominaux.Append({ACours, TypeDomaine()});
            return;
        }
        // Weeks that are both current and requested. With weeks 1 to 10 and 3 to 4 historised,
        // asking 4 to 6 leaves 5 to 6, while asking 3 to 4 leaves nothing and falls through to the
        // historic substitutes.
        const TypeDomaine n =
            (c.DomaineCours - DomaineHistorise(ACours, c.DomaineCours)) * ADomaine;
        if (!n.EstVide()) {
            ANominaux.Append({ACours, n});
            return;
        }
        // Reached when no current week is left in the request. The weeks come from the historic
        // course itself, not from the relation, and the list stays as it was when no such course
        // runs then.
        for (const uint32_t r : FSubstituts.RelationsDuCoursNormal(ACours)) {
            const uint32_t s = FSubstituts.GetExistant(r).NumeroCoursSubstitut;
            const TypeCours *sc = FCours.Get(s);
            if (sc && sc->StatutCours == EnseignementHistorique &&
                !(sc->DomaineCours * ADomaine).EstVide())
                ANominaux.Append({s, sc->DomaineCours * ADomaine});
        }
        return;
    }
    case EnseignementHistorique: {
        const TypeDomaine n = c.DomaineCours * ADomaine;
        if (!n.EstVide()) {
            ANominaux.Append({ACours, n});
            return;
        }
        // The historic course does not run in the requested weeks, so the search restarts from the
        // courses it stood in for. AVus is passed along so that the climb ends even if relations
        // loop.
        for (const uint32_t r : FSubstituts.RelationsDuCoursSubstitut(ACours))
            AjouterNominaux(ANominaux, FSubstituts.GetExistant(r).NumeroCoursNormal, ADomaine,
                            AVus);
        return;
    }
    case EnseignementRemplacement: {
        for (const uint32_t r : FSubstituts.RelationsDuCoursSubstitut(ACours)) {
            const TypeRelationCoursSubstitut &rel = FSubstituts.GetExistant(r);
            const TypeDomaine d = rel.Domaine * ADomaine;
            // When the relation misses the request, its full weeks are given in place of an empty
            // domain. A relation on week 10 asked for week 12 yields week 10, so a course moved to
            // another week still leads back to the weeks it left.
            ANominaux.Append({rel.NumeroCoursNormal, d.EstVide() ? rel.Domaine : d});
        }
        // A replacement with no relation stands for itself, here even with an empty domain if it
        // does not run in the request.
        if (ANominaux.Count() == 0) ANominaux.Append({ACours, c.DomaineCours * ADomaine});
        return;
    }
    // A council leaves the switch to reach the exception below; the other statuses have returned
    // by then.
    case ConseilDeClasse: break;
    }
    throw EArgumentException(u"ChercherCoursNominaux pour non-cours"_s);
}

// Keeps the weeks whose date at the course's place lies between the bounds, both included.
// Reversed bounds or a missing course give an empty domain.
TypeDomaine TRequetesSubstituts::SemainesDuCoursEntreDates(uint32_t ACours, TDateTime ADebut,
                                                           TDateTime AFin) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return {};
    const int32_t place = int32_t(FCours.GetPlace(ACours));
    TypeDomaine r;
    PourChaqueSemaine(c->DomaineCours, [&](uint32_t w) {
        const TDateTime d = FPlaces.DateDePlace(place, int32_t(w));
        if (ADebut <= d && d <= AFin) r.AjouterCycle(w);
    });
    return r;
}

// Dates come from the cancelled course, since the cancellation holds weeks only. The intersection
// then drops the weeks in which the course was held.
TypeDomaine TRequetesSubstituts::SemainesAnnulationEntreDates(uint32_t AAnnulation,
                                                              TDateTime ADebut, TDateTime AFin) {
    const TypeAnnulationCours *a = FAnnulations.Get(AAnnulation);
    if (!a) return {};
    return SemainesDuCoursEntreDates(a->NumeroCours, ADebut, AFin) * a->DomaineAnnulation;
}

TypeDomaine TRequetesSubstituts::DomaineCoursNonAssureEntreDates(
    uint32_t ACours, TDateTime ADebut, TDateTime AFin, TypeCausesAnnulationCours ACauses) {
    return DomaineCoursNonAssure(ACours, SemainesDuCoursEntreDates(ACours, ADebut, AFin), ACauses);
}

// Fills up to three associations, each skipped when its pointer is null. Entries are added to what
// the caller already has, nothing being cleared. ACauses filters the cancellations alone;
// replacements and substitutes are gathered whatever it holds.
void TRequetesSubstituts::CollecterNonAssuresEntreDates(TAssociationCardinalDomaine *ARemplacements,
                                                        TAssociationCardinalDomaine *AAnnulations,
                                                        TAssociationCardinalDomaine *ASubstituts,
                                                        TypeCausesAnnulationCours ACauses,
                                                        TDateTime ADebut, TDateTime AFin) {
    if (ARemplacements)
        for (const uint32_t n : FCours) {
            const TypeCours *c = FCours.Get(n);
            if (c && c->StatutCours == EnseignementRemplacement)
                ARemplacements->AjouterDomaine(n, SemainesDuCoursEntreDates(n, ADebut, AFin));
        }
    if (ASubstituts)
        for (const uint32_t n : FCours) {
            const TypeCours *c = FCours.Get(n);
            if (!c || c->Parente == CoursPere ||
                (c->StatutCours != EnseignementNormal && c->StatutCours != EnseignementHistorique))
                continue;
            // Read before the week computation so that courses without relations, which can give
            // nothing here, skip the date work.
            const auto relations = FSubstituts.RelationsDuCoursNormal(n);
            if (relations.isEmpty()) continue;
            // Weeks of the period lost to substitutes other than historic ones; the relations
            // below are matched against them.
            const TypeDomaine w = DomaineCoursNonAssureEntreDates(n, ADebut, AFin, {cacSubstitut});
            if (w.EstVide()) continue;
            for (const uint32_t r : relations) {
                const TypeRelationCoursSubstitut *rel = FSubstituts.Get(r);
                if (!rel || rel->Domaine.EstDisjoint(w)) continue;
                const TypeCours *s = FCours.Get(rel->NumeroCoursSubstitut);
                if (!s || s->StatutCours == EnseignementHistorique) continue;
                // A relation of one week gives the substitute's own weeks, because the lesson may
                // have moved: relation on week 10, substitute on week 12, and week 12 is recorded.
                // A relation of two weeks or more gives its part inside the period, so 10 to 14
                // with the period covering 12 to 20 gives 12 to 14.
                ASubstituts->AjouterDomaine(rel->NumeroCoursSubstitut,
                                            rel->Domaine.NombreCycles() < 2 ? s->DomaineCours
                                                                            : rel->Domaine * w);
            }
        }
    if (AAnnulations)
        for (const uint32_t n : FAnnulations) {
            const TypeAnnulationCours *a = FAnnulations.Get(n);
            // A cause numbered 16 or more is turned away before the set is asked about it.
            if (a && a->GenreCauseAnnulation < 16 && ACauses.Contient(a->GenreCauseAnnulation))
                AAnnulations->AjouterDomaine(n, SemainesAnnulationEntreDates(n, ADebut, AFin));
        }
}

// Keeps the record with the smallest author date among the cancellations and replacements covering
// the week. The three outputs are reset first, and a zero ADate on return means that nothing was
// found, whatever the other two hold.
bool TRequetesSubstituts::AuteurNonAssureSemaine(uint32_t ACours, uint32_t ASemaine,
                                                 TDateTime &ADate, TypeIndividuAuteur &AAuteur,
                                                 TypeCauseAnnulationCours &ACause) const {
    ADate = 0;
    AAuteur = TypeIndividuAuteur();
    ACause = cacAbsence;
    // Accepts weeks 1 to 62, one fewer than PourChaqueSemaine visits, so week 63 answers false
    // with reset outputs.
    if (ASemaine < 1 || ASemaine > 62) return false;
    const auto retenir = [&](double ADateAuteur, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                             TypeCauseAnnulationCours ACauseVue) {
        // On equal dates the first record seen stays. Cancellations are visited before
        // substitutes, so a cancellation and a replacement both dated 120 give the author of the
        // cancellation.
        if (ADate != 0 && ADate <= ADateAuteur) return;
        ADate = ADateAuteur;
        AAuteur = TypeIndividuAuteur(AGenre, ANumero);
        ACause = ACauseVue;
    };
    for (const uint32_t n : FAnnulations.AnnulationsDuCours(ACours)) {
        const TypeAnnulationCours *a = FAnnulations.Get(n);
        if (a && a->DomaineAnnulation.Contient(ASemaine))
            retenir(a->DateAuteur, a->GenreAuteur, a->NumeroAuteur, a->GenreCauseAnnulation);
    }
    for (const uint32_t n : FSubstituts.RelationsDuCoursNormal(ACours)) {
        const TypeRelationCoursSubstitut *rel = FSubstituts.Get(n);
        // Historic substitutes are left out by the status test, so moving a lesson to history does
        // not supply an author.
        if (rel && rel->Domaine.Contient(ASemaine) &&
            FCours.GetStatutCours(rel->NumeroCoursSubstitut) == EnseignementRemplacement &&
            FCours.Existe(rel->NumeroCoursSubstitut))
            retenir(rel->DateAuteur, rel->GenreAuteur, rel->NumeroAuteur, cacSubstitut);
    }
    return ADate != 0;
}

// Latest of the course's own modification date and the date found for each week. A week
// contributes its earliest record: with the course at 100 and week 5 holding cancellations dated
// 120 and 130, the result is 120, not 130.
TDateTime TRequetesSubstituts::DateDerniereModification(uint32_t ACours,
                                                        TypeDomaine ADomaine) const {
    TDateTime r = FModifications.DateModificationDuCours(ACours);
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        TDateTime d;
        TypeIndividuAuteur auteur;
        TypeCauseAnnulationCours cause;
        if (AuteurNonAssureSemaine(ACours, w, d, auteur, cause) && d > r) r = d;
    });
    return r;
}

// True if absences alone cover the whole domain; weeks cancelled for another cause do not help. An
// empty domain gives true.
bool TRequetesSubstituts::EstAnnuleParAbsenceToutesSemaines(uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    return ADomaine <= FAnnulations.DomaineAnnuleDuCoursSelonCauses(ACours, {cacAbsence});
}

// Tells whether the resource has a disturbed course in the domain, setting aside weeks that are
// holidays or history. It stops at the first course found.
bool TRequetesSubstituts::RessourceAvecCoursNonAssures(const TypeGenreRessourceEtNumero &ARessource,
                                                       TypeDomaine ADomaine) {
    const TypeCausesAnnulationCours horsFeriesEtHistoire =
        ToutesCausesAnnulation - TypeCausesAnnulationCours{cacJourFerie, cacHistorique};
    for (const uint32_t n : FRelations.RelationsDeRessource(ARessource.Numero, ARessource.Genre)) {
        const TypeRelationCoursRessource *rel = FRelations.Get(n);
        if (!rel || rel->DomaineRelation.EstDisjoint(ADomaine)) continue;
        const TypeCours *c = FCours.Get(rel->NumeroCours);
        if (!c || c->Parente == CoursPere) continue;
        // Holidays and history are removed before the other causes are tested, so that a
        // cancellation falling on a holiday does not count. Asking weeks 7 to 8 with 7 a holiday
        // leaves 8, and only a cause acting on week 8 is then seen.
        const TypeDomaine reste = ADomaine - DomaineCoursNonAssure(rel->NumeroCours, ADomaine,
                                                                   {cacJourFerie, cacHistorique});
        if (reste.EstVide()) continue;
        // A replacement counts by its mere presence in the remaining weeks; other courses need a
        // lost week there.
        if (c->StatutCours == EnseignementRemplacement ||
            EstCoursNonAssure(rel->NumeroCours, reste, horsFeriesEtHistoire))
            return true;
    }
    return false;
}

TCardinalDynArray TRequetesSubstituts::CoursSurDomaineHorsHistorique(
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues, TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    for (const uint32_t n : FCours) {
        const TypeCours *c = FCours.Get(n);
        if (!c || !AStatuts.Contient(c->StatutCours) || AParentesExclues.Contient(c->Parente))
            continue;
        // Only the history inside ADomaine is computed, which suffices because the final test
        // looks at no other week.
        const TypeDomaine h = DomaineHistorise(n, ADomaine);
        // A course that is not placed is judged on the weeks it could take.
        const TypeDomaine base = EstPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
        // If history holds more weeks than the base, the base is kept whole. History on 3 to 4
        // against a base of week 4 compares 2 with 1, so week 4 stays and the course is listed
        // when that week is asked. With a base of 1 to 10 the same history is subtracted, and
        // asking 3 to 4 leaves the course out.
        const TypeDomaine d = h.NombreCycles() > base.NombreCycles() ? base : base - h;
        if (!d.EstDisjoint(ADomaine)) r.append(n);
    }
    return r;
}

// --- replacement courses against their normal course ---

TypeEnsemblesRessources TRequetesSubstituts::RessourcesDuCours(uint32_t ACours,
                                                               TypeDomaine ADomaine) const {
    TypeEnsemblesRessources r;
    // The comparisons read both sides through this call with the same options, so that a
    // difference in the sets comes from the courses and not from the way they were read.
    FRelations.EnsemblesRessourcesDuCoursAvecOptions(ACours, ADomaine, false, false, r);
    return r;
}

namespace {
// Teachers once the common ones are set aside, on each side.
std::pair<int32_t, int32_t> ProfesseursPropres(const TypeEnsembleCardinal &A,
                                               const TypeEnsembleCardinal &B) {
    // Sets {4, 7} and {4, 9} share one teacher and give (1, 1), a one for one change; {4, 7} and
    // {4} give (1, 0), a teacher removed.
    const int32_t communs = (A * B).Count();
    return {A.Count() - communs, B.Count() - communs};
}
} // namespace

// Describes a replacement against its normal course as a set of flags, which GenreDeSubstitution
// and the inclusion tests below read. Without a normal course the set holds csSansCoursNormal
// alone, so a test requiring other flags fails. Otherwise both courses must exist.
TypeComparaisonSubstitut
TRequetesSubstituts::ComparaisonAvecCoursNormal(uint32_t ARemplacement,
                                                TypeDomaine ADomaine) const {
    using enum TypeGenreRessource;
    const uint32_t normal = FSubstituts.CoursNormalDuSubstitut(ARemplacement);
    if (normal == 0) return {csSansCoursNormal};
    const TypeCours &n = FCours.GetExistant(normal);
    const TypeCours &r = FCours.GetExistant(ARemplacement);
    const TypeEnsemblesRessources b = RessourcesDuCours(ARemplacement, ADomaine);
    // The normal course is read on the weeks of the relation, not on ADomaine: the replacement may
    // run in week 12 for a lesson of week 10, and the resources to compare are those of week 10.
    const TypeEnsemblesRessources a =
        RessourcesDuCours(normal, FSubstituts.DomaineDuSubstitut(ARemplacement));
    TypeComparaisonSubstitut c;
    if (r.Duree == n.Duree) c.Inclure(csMemeDuree);
    // Both ends are inclusive: place 10 with duration 2 covers 10 to 11.
    const uint32_t r1 = r.Place, r2 = r1 + r.Duree - 1;
    const uint32_t m1 = FCours.GetPlace(normal), m2 = m1 + n.Duree - 1;
    // At most one branch applies. Against a normal course on 10 to 13, a replacement on 11 to 12
    // is csDansLaPlace and one on 9 to 14 is csEnglobePlace. One on 12 to 15 overlaps without
    // either, and gets no place flag.
    if (r1 == m1 && r2 == m2) {
        c.Inclure(csMemePlace);
        c.Inclure(csDansLaPlace);
    } else if (r1 >= m1 && r2 <= m2) {
        c.Inclure(csDansLaPlace);
    } else if (r1 <= m1 && r2 >= m2) {
        c.Inclure(csEnglobePlace);
    }
    if (r.DomaineCours <= n.DomaineCours) c.Inclure(csDansLeDomaine);
    if (r.NumeroMatiere == n.NumeroMatiere) c.Inclure(csMemeMatiere);
    // Empty sets are equal too, so two courses without classes or parts count as having the same
    // classes. Groups are not compared here. If teachers, rooms, staff and equipment are equal as
    // well, the finer flags are set at once and the loop below is skipped.
    if (b[Classe] == a[Classe] && b[PartieDivision] == a[PartieDivision]) {
        c = c + TypeComparaisonSubstitut{csMemesClasses, csClassesIncluses, csClasseCommune};
        if (b[Professeur] == a[Professeur] && b[Salle] == a[Salle] &&
            b[Personnel] == a[Personnel] && b[Materiel] == a[Materiel])
            c = c + TypeComparaisonSubstitut{
                        csMemesRessources,  csProfesseursInclus, csMemesProfesseurs,
                        csMemesSalles,      csSallesIncluses,    csMemesPersonnels,
                        csPersonnelsInclus, csMemesMateriels,    csMaterielsInclus};
    }
    // A replacement without class, part or group gets no class flag from this step. One with a
    // group alone does get csClassesIncluses, as its empty class and part sets are included in
    // those of the normal course.
    if (!c.Contient(csMemesClasses) &&
        b[Classe].Count() + b[PartieDivision].Count() + b[Groupe].Count() > 0) {
        if (b[Classe] <= a[Classe] && b[PartieDivision] <= a[PartieDivision])
            c = c + TypeComparaisonSubstitut{csClassesIncluses, csClasseCommune};
        else if (a[Classe].Intersects(b[Classe]) || a[PartieDivision].Intersects(b[PartieDivision]))
            c.Inclure(csClasseCommune);
    }
    if (!c.Contient(csMemesRessources)) {
        struct Paire {
            TypeGenreRessource Genre;
            TypeElementComparaisonSubstitut Memes, Inclus;
        };
        for (const Paire &p : {Paire{Professeur, csMemesProfesseurs, csProfesseursInclus},
                               Paire{Salle, csMemesSalles, csSallesIncluses},
                               Paire{Personnel, csMemesPersonnels, csPersonnelsInclus},
                               Paire{Materiel, csMemesMateriels, csMaterielsInclus}}) {
            // Equality sets both flags, even between two empty sets. A smaller set that is not
            // empty sets the inclusion alone, and an emptied one sets neither: a replacement that
            // lost its only room does not have csSallesIncluses.
            if (b[p.Genre] == a[p.Genre]) {
                c.Inclure(p.Memes);
                c.Inclure(p.Inclus);
            } else if (b[p.Genre].Count() > 0 && b[p.Genre] <= a[p.Genre]) {
                c.Inclure(p.Inclus);
            }
        }
        if (b[Professeur].Count() != a[Professeur].Count()) c.Inclure(csNombreProfesseursDifferent);
        // Set for a plain swap, such as teachers {4, 7} becoming {4, 9}: the counts are equal and
        // one teacher is left on each side once 4 is set aside.
        if (!c.Contient(csNombreProfesseursDifferent) &&
            ProfesseursPropres(a[Professeur], b[Professeur]) == std::pair<int32_t, int32_t>(1, 1))
            c.Inclure(csUnProfesseurChange);
    }
    return c;
}

// The first matching rule wins, so the order runs from narrow kinds to broad ones. Moving the
// csClassesIncluses test up would swallow cases meant for the rules above it.
TypeGenreSubstitution TRequetesSubstituts::GenreDeSubstitution(TypeComparaisonSubstitut C) {
    if (C.Contient(csSansCoursNormal)) return gsSansCoursNormal;
    if (TypeComparaisonSubstitut{csDansLaPlace, csDansLeDomaine, csMemesRessources,
                                 csMemeMatiere} <= C)
        return C.Contient(csMemePlace) ? gsIdentique : gsDansLaPlace;
    // Reached with equal resources and subject when the place or the weeks go beyond the normal
    // course. The same place in a week outside its domain is therefore gsDeplace too.
    if (TypeComparaisonSubstitut{csMemesRessources, csMemeMatiere} <= C)
        return C.Contient(csMemeDuree) ? gsDeplace : gsDeplaceRedimensionne;
    if (TypeComparaisonSubstitut{csMemePlace, csMemeDuree, csDansLeDomaine, csMemesRessources,
                                 csMemesClasses, csMemesProfesseurs, csMemesSalles,
                                 csMemesPersonnels, csMemesMateriels} <= C &&
        !C.Contient(csMemeMatiere))
        return gsChangementMatiere;
    // Needs the inclusion flag of each genre, and an emptied genre has none. If the only room is
    // dropped and the rest kept, csSallesIncluses is missing and the result is
    // gsClassesInclusesMemePlace.
    if (TypeComparaisonSubstitut{csMemePlace, csDansLaPlace, csMemeDuree, csDansLeDomaine,
                                 csProfesseursInclus, csClassesIncluses, csSallesIncluses,
                                 csPersonnelsInclus, csMaterielsInclus} <= C)
        return gsRessourcesReduites;
    if (C.Contient(csClassesIncluses))
        return C.Contient(csMemePlace) ? gsClassesInclusesMemePlace : gsClassesInclusesAutrePlace;
    return gsAutre;
}

// The status is tested first, so a course that is not a replacement gives false without a
// comparison. ACours must exist.
bool TRequetesSubstituts::EstRemplacementDesGenres(uint32_t ACours, TypeDomaine ADomaine,
                                                   TypeGenresSubstitution AGenres) const {
    if (FCours.GetExistant(ACours).StatutCours != EnseignementRemplacement) return false;
    return AGenres.Contient(GenreDeSubstitution(ComparaisonAvecCoursNormal(ACours, ADomaine)));
}

// The kind gsDansLaPlace stands for a replacement that is shorter than the normal course and
// inside it; one that fills the same place is gsIdentique and gives false here.
bool TRequetesSubstituts::EstRemplacementDansLaPlace(uint32_t ACours, TypeDomaine ADomaine) const {
    return EstRemplacementDesGenres(ACours, ADomaine, {gsDansLaPlace});
}

// Requires a fixed list of flags, less those the caller waives. Staff and weeks are not in the
// list, so a replacement that differs in those alone still counts as identical. Waiving applies to
// rooms and equipment through AGenresIgnores; other genres named there change nothing.
bool TRequetesSubstituts::EstRemplacementIdentique(uint32_t ACours, TypeDomaine ADomaine,
                                                   TypeGenresRessource AGenresIgnores,
                                                   TypeComparaisonSubstitut ANonRequises) const {
    if (FCours.GetStatutCours(ACours) != EnseignementRemplacement || !FCours.Existe(ACours))
        return false;
    TypeComparaisonSubstitut requises =
        TypeComparaisonSubstitut{csMemePlace,        csMemeDuree,   csMemesClasses,  csMemeMatiere,
                                 csMemesProfesseurs, csMemesSalles, csMemesMateriels} -
        ANonRequises;
    if (AGenresIgnores.Contient(TypeGenreRessource::Salle)) requises.Exclure(csMemesSalles);
    if (AGenresIgnores.Contient(TypeGenreRessource::Materiel)) requises.Exclure(csMemesMateriels);
    return requises <= ComparaisonAvecCoursNormal(ACours, ADomaine);
}

// Accepts a replacement that asks nothing beyond the normal course in place, weeks, subject,
// classes, teachers and rooms. There is no status test: a course without a normal one fails
// because its comparison holds csSansCoursNormal alone.
bool TRequetesSubstituts::EstRemplacementInclus(uint32_t ACours, TypeDomaine ADomaine) const {
    return TypeComparaisonSubstitut{csDansLaPlace, csDansLeDomaine,   csProfesseursInclus,
                                    csMemeMatiere, csClassesIncluses, csSallesIncluses} <=
           ComparaisonAvecCoursNormal(ACours, ADomaine);
}

// Common base of the questions about substitutes. Historic ones are dropped whatever the options,
// while permanences and shortened lessons are dropped on request.
TCardinalDynArray TRequetesSubstituts::SubstitutsFiltres(uint32_t ANormal, TypeDomaine ADomaine,
                                                         TypeOptionsSubstituts AOptions) const {
    TCardinalDynArray r;
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(ANormal, ADomaine, true)) {
        const TypeCours *c = FCours.Get(s);
        if (!c || c->StatutCours == EnseignementHistorique) continue;
        if (AOptions.Contient(osHorsPermanences) && c->EstPermanence) continue;
        if (AOptions.Contient(osHorsDansLaPlace) && EstRemplacementDansLaPlace(s, ADomaine))
            continue;
        r.append(s);
    }
    return r;
}

// Adds whole durations without looking at overlaps: substitutes of 2 and 3 places give 5 even if
// they run at the same time.
uint32_t TRequetesSubstituts::DureeDesSubstituts(uint32_t ANormal, TypeDomaine ADomaine,
                                                 TypeOptionsSubstituts AOptions) const {
    uint32_t r = 0;
    for (const uint32_t s : SubstitutsFiltres(ANormal, ADomaine, AOptions)) r += FCours.GetDuree(s);
    return r;
}

// The answer depends on the options: with osHorsPermanences, a course replaced by a permanence
// alone counts as having no substitute.
bool TRequetesSubstituts::EstSansSubstitut(uint32_t ANormal, TypeDomaine ADomaine,
                                           TypeOptionsSubstituts AOptions) const {
    return SubstitutsFiltres(ANormal, ADomaine, AOptions).isEmpty();
}

// Applies ATest to the substitutes present at APlace, leaving aside lessons merely shortened in
// place. With ATous one failure gives false; without it one success is enough. If no substitute is
// examined the answer is false in both modes.
template <class T>
bool TRequetesSubstituts::EstRemplaceSelon(uint32_t ANormal, TypeDomaine ADomaine, bool ATous,
                                           uint32_t APlace, T &&ATest) const {
    bool r = false;
    for (const uint32_t s : SubstitutsFiltres(ANormal, ADomaine, {osHorsDansLaPlace})) {
        const TypeCours &c = FCours.GetExistant(s);
        // The end is exclusive: a substitute at place 10 with duration 2 matches 10 and 11, not
        // 12. ToutePlace skips the test.
        if (APlace != ToutePlace && (APlace < c.Place || APlace >= c.Place + c.Duree)) continue;
        if (ATest(s, c))
            r = true;
        else if (ATous)
            return false;
    }
    return r;
}

bool TRequetesSubstituts::EstRemplaceParPermanence(uint32_t ANormal, TypeDomaine ADomaine,
                                                   bool ATous, uint32_t APlace) const {
    return EstRemplaceSelon(ANormal, ADomaine, ATous, APlace,
                            [](uint32_t, const TypeCours &C) { return C.EstPermanence; });
}

// Looks for the same classes with no teacher from outside, while some resource differs. Excluding
// csMemesRessources leaves out a lesson that was only moved.
bool TRequetesSubstituts::EstRemplaceAvecMemesClasses(uint32_t ANormal, TypeDomaine ADomaine,
                                                      bool ATous, uint32_t APlace) const {
    return EstRemplaceSelon(ANormal, ADomaine, ATous, APlace, [&](uint32_t S, const TypeCours &) {
        const TypeComparaisonSubstitut c = ComparaisonAvecCoursNormal(S, ADomaine);
        return TypeComparaisonSubstitut{csMemesClasses, csProfesseursInclus} <= c &&
               !c.Contient(csMemesRessources);
    });
}

// Compared with EstRemplaceAvecMemesClasses, the subject must stay the same but part of the
// classes is enough.
bool TRequetesSubstituts::EstRemplaceParMemeMatiere(uint32_t ANormal, TypeDomaine ADomaine,
                                                    bool ATous, uint32_t APlace) const {
    return EstRemplaceSelon(ANormal, ADomaine, ATous, APlace, [&](uint32_t S, const TypeCours &) {
        const TypeComparaisonSubstitut c = ComparaisonAvecCoursNormal(S, ADomaine);
        return TypeComparaisonSubstitut{csMemeMatiere, csClassesIncluses, csProfesseursInclus} <=
                   c &&
               !c.Contient(csMemesRessources);
    });
}

// Lists the nominal course first, then its current substitutes; CoursLiesParSubstitution relies on
// this list. If several nominal courses are found, only the first is followed. A missing ACours
// returns before ANominales is reset, so the caller must not read it then without having set it.
TCardinalDynArray TRequetesSubstituts::CoursNormalEtSubstituts(uint32_t ACours,
                                                               TypeDomaine ADomaine,
                                                               TypeDomaine &ANominales) const {
    TCardinalDynArray r;
    if (!FCours.Existe(ACours)) return r;
    ANominales = TypeDomaine();
    TypeListeCardinalDomaine nominaux;
    ChercherCoursNominaux(nominaux, ACours, ADomaine);
    if (nominaux.Count() == 0) return r;
    const TypeCardinalDomaine premier = nominaux.GetVal(0);
    r.append(premier.Numero);
    ANominales = premier.Domaine;
    // An empty domain comes from a father course, among others, and leaves the nominal course
    // alone in the list.
    if (!premier.Domaine.EstVide())
        for (const uint32_t s :
             FSubstituts.CoursSubstitutsDe(premier.Numero, premier.Domaine, true))
            if (!EstSubstitutHistorique(s)) r.append(s);
    return r;
}

// Keeps the courses that need showing together: a replacement stays if it goes outside its normal
// course or runs on weeks other than those of its relation. With a normal course and one
// replacement inside it, only the normal course remains, and the result is emptied since a link
// needs two.
TCardinalDynArray TRequetesSubstituts::CoursLiesParSubstitution(uint32_t ACours,
                                                                TypeDomaine ADomaine) const {
    TypeDomaine nominales;
    const TCardinalDynArray l = CoursNormalEtSubstituts(ACours, ADomaine, nominales);
    TCardinalDynArray r;
    if (l.size() <= 1) return r;
    for (const uint32_t c : l)
        if (FCours.GetStatutCours(c) != EnseignementRemplacement ||
            EstSubstitutHorsCoursNormal(c) || EstSubstitutHorsDomaineRelation(c))
            r.append(c);
    if (r.size() < 2) r.clear();
    return r;
}

// One normal course that contains the substitute, in weeks and in place, is enough for false. True
// needs at least one existing normal course and none that contains it, so a substitute without
// relations gives false.
bool TRequetesSubstituts::EstSubstitutHorsCoursNormal(uint32_t ASubstitut) const {
    const TypeCours *s = FCours.Get(ASubstitut);
    if (!s) return false;
    bool r = false;
    for (const uint32_t n : FSubstituts.CoursNormauxDuSubstitut(ASubstitut)) {
        const TypeCours *m = FCours.Get(n);
        if (!m) continue;
        const uint32_t place = FCours.GetPlace(n);
        // Ends are compared exclusively. Against place 10 with duration 3, ending at 13, a
        // substitute at 11 with duration 2 ends at 13 and fits, while duration 3 ends at 14 and
        // does not.
        if (s->DomaineCours <= m->DomaineCours && s->Place >= place &&
            s->Place + s->Duree <= place + m->Duree)
            return false;
        r = true;
    }
    return r;
}

bool TRequetesSubstituts::ASubstitutHorsCours(uint32_t ANormal, TypeDomaine ADomaine) const {
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(ANormal, ADomaine, true))
        if (EstSubstitutHorsCoursNormal(s)) return true;
    return false;
}

// True if relations exist and none covers exactly the substitute's own weeks, as when a lesson of
// week 10 is held in week 12. A substitute without relations gives false.
bool TRequetesSubstituts::EstSubstitutHorsDomaineRelation(uint32_t ASubstitut) const {
    const TypeCours &s = FCours.GetExistant(ASubstitut);
    bool r = false;
    for (const uint32_t n : FSubstituts.RelationsDuCoursSubstitut(ASubstitut)) {
        if (FSubstituts.GetDomaine(n) == s.DomaineCours) return false;
        r = true;
    }
    return r;
}

// Gathers what the substitutes bring that the normal course did not have in the weeks they
// replace. ASubstitut picks one substitute; -1 takes them all, and the signed 64-bit type keeps
// that value apart from each 32-bit course number. Lessons shortened in place are left out.
TypeEnsemblesRessources
TRequetesSubstituts::RessourcesAjouteesParSubstituts(uint32_t ANormal, TypeDomaine ADomaine,
                                                     int64_t ASubstitut) const {
    using enum TypeGenreRessource;
    TypeEnsemblesRessources e;
    if (!FCours.Existe(ANormal)) return e;
    const TypeGenresRessource genres{Professeur, Groupe,    Classe,  PartieDivision,
                                     Salle,      Personnel, Materiel};
    for (const uint32_t s : SubstitutsFiltres(ANormal, ADomaine, {osHorsDansLaPlace})) {
        if (ASubstitut != -1 && int64_t(s) != ASubstitut) continue;
        TypeEnsemblesRessources x;
        // The normal course is read on the replaced weeks and the substitute on its own, since the
        // two may differ for a moved lesson.
        FRelations.EnsemblesRessourcesDuCoursParGenre(
            ANormal, FSubstituts.DomaineDuSubstitut(s) * ADomaine, x);
        TypeEnsemblesRessources y = RessourcesDuCours(s, FCours.GetExistant(s).DomaineCours);
        // The subtraction is done for one substitute at a time, against the weeks it replaces,
        // before joining the total.
        EnleverEnsemblesParGenre(y, x, genres);
        AjouterEnsemblesParGenre(e, y, genres);
    }
    return e;
}

// No option is given, so shortened lessons and permanences count as well; historic substitutes do
// not.
bool TRequetesSubstituts::ASubstitutAvecRessources(uint32_t ANormal, TypeDomaine ADomaine) const {
    for (const uint32_t s : SubstitutsFiltres(ANormal, ADomaine, {}))
        if (!FRelations.RelationsDuCours(s).isEmpty()) return true;
    return false;
}

TCardinalDynArray TRequetesSubstituts::ProfesseursRemplaces(uint32_t ARemplacement,
                                                            TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    const uint32_t normal = FSubstituts.CoursNormalDuSubstitut(ARemplacement);
    if (normal == 0) return r;
    const TCardinalDynArray q = FRelations.RessourcesDuCours(
        ARemplacement, TypeGenreRessource::Professeur, ADomaine, false, true);
    // Passing the list through a set gives each teacher once. If the normal course has {4, 7} and
    // the replacement {4, 9}, the result is 7. A replacement without a normal course has returned
    // an empty list above.
    for (const uint32_t p : TypeEnsembleCardinal(FRelations.RessourcesDuCours(
             normal, TypeGenreRessource::Professeur, FSubstituts.DomaineDuSubstitut(ARemplacement),
             false, true)))
        if (!q.contains(p)) r.append(p);
    return r;
}

// Looks for relation rows and accepts a missing course, which gives false.
// EstRemplacementSansNormal asks for the normal course number instead and needs ACours to exist.
bool TRequetesSubstituts::EstRemplacementOrphelin(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    return c && c->StatutCours == EnseignementRemplacement &&
           FSubstituts.RelationsDuCoursSubstitut(ACours).isEmpty();
}

bool TRequetesSubstituts::EstRemplacementSansNormal(uint32_t ACours) const {
    return FCours.GetExistant(ACours).StatutCours == EnseignementRemplacement &&
           FSubstituts.CoursNormalDuSubstitut(ACours) == 0;
}

bool TRequetesSubstituts::ContientRemplacementVerrouSouple(std::span<const uint32_t> ACours) const {
    for (const uint32_t n : ACours) {
        const TypeCours *c = FCours.Get(n);
        if (c && c->StatutCours == EnseignementRemplacement && c->VerrouSouple) return true;
    }
    return false;
}

// A replacement is judged by its normal course, over the full domain, so its own resources play no
// part.
bool TRequetesSubstituts::EstCoursEnCoEnseignement(uint32_t ACours) const {
    const uint32_t cours = FCours.GetStatutCours(ACours) == EnseignementRemplacement
                               ? FSubstituts.CoursNormalDuSubstitut(ACours)
                               : ACours;
    return FRelations.EstRessourcePartageeEnCoEnseignement(cours, DomainePlein);
}

TCardinalDynArray TRequetesSubstituts::SubstitutsMaintenusEnConseil(uint32_t ACours,
                                                                    uint32_t ASemaine) const {
    // Accepts either side: a normal course is used as it is, and another course leads to the
    // normal one it replaces.
    const uint32_t normal =
        FCours.GetStatutCours(ACours) == EnseignementNormal && FCours.Existe(ACours)
            ? ACours
            : FSubstituts.CoursNormalDuSubstitut(ACours);
    TCardinalDynArray r;
    // Weeks above 63 are turned away before they reach AjouterCycle.
    if (normal == 0 || ASemaine > 63) return r;
    TypeDomaine semaine;
    semaine.AjouterCycle(ASemaine);
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(normal, semaine, true))
        if (FCoursMaintenus.EstCoursMaintenu(s)) r.append(s);
    return r;
}

uint32_t TRequetesSubstituts::DureeSubstitutsMaintenusEnConseil(uint32_t ACours,
                                                                uint32_t ASemaine) const {
    uint32_t r = 0;
    for (const uint32_t s : SubstitutsMaintenusEnConseil(ACours, ASemaine))
        if (const TypeCours *c = FCours.Get(s)) r += c->Duree;
    return r;
}

// True when the class council is the one reason the lesson disappears in that week. Weeks outside
// 1 to 62 give false.
bool TRequetesSubstituts::EstSupprimeParConseil(uint32_t ACours, uint32_t ASemaine) {
    if (ASemaine < 1 || ASemaine > 62) return false;
    TypeDomaine semaine;
    semaine.AjouterCycle(ASemaine);
    // A recorded cancellation on the same week takes precedence: the lesson would be lost without
    // the council, so the answer is false.
    if (!EstCoursNonAssure(ACours, semaine, {cacConseilDeClasse}) ||
        EstCoursNonAssure(ACours, semaine, CausesAnnulationEnregistrees))
        return false;
    // A substitute that is not maintained gives false. With no substitute the loop is skipped and
    // the lesson counts as removed.
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(ACours, semaine, true))
        if (!FCoursMaintenus.EstCoursMaintenu(s)) return false;
    return true;
}

// Searches replacements first, then cancellations, and stops at the first hit. Without
// ATousGenres, plain absences and the shortened or reduced lessons they cause are passed over, so
// that only other disturbances give true.
bool TRequetesSubstituts::ExisteCoursNonAssures(TypeDomaine ADomaine, bool ATousGenres) const {
    for (const uint32_t n : FCours) {
        const TypeCours *c = FCours.Get(n);
        if (!c || c->StatutCours != EnseignementRemplacement ||
            c->DomaineCours.EstDisjoint(ADomaine))
            continue;
        if (ATousGenres) return true;
        if (!EstRemplacementDesGenres(n, ADomaine, {gsDansLaPlace, gsRessourcesReduites}))
            return true;
        const uint32_t normal = FSubstituts.CoursNormalDuSubstitut(n);
        // The normal course exists as a number here, because a replacement without one has the
        // kind gsSansCoursNormal and has already returned true. The reduced lesson is passed over
        // only if absences cover its weeks within ADomaine.
        if (!EstAnnuleParAbsenceToutesSemaines(normal, c->DomaineCours * ADomaine)) return true;
    }
    for (const uint32_t n : FAnnulations.AnnulationsSurDomaine(ADomaine, false)) {
        const TypeAnnulationCours *a = FAnnulations.Get(n);
        if (!a || a->GenreCauseAnnulation == cacHistorique) continue;
        // Weeks moved to history are taken off before the test, so a cancellation that lives on
        // historised weeks alone does not count.
        if ((a->DomaineAnnulation * ADomaine * DomaineCoursHorsHistorique(a->NumeroCours))
                .EstVide())
            continue;
        if (ATousGenres || a->GenreCauseAnnulation != cacAbsence) return true;
    }
    return false;
}

// Tells whether changing the weeks of the periods would leave a substitution outside them.
// ANouveaux must follow the order of the local table: SemaineAB, SemaineA, SemaineB.
bool TRequetesSubstituts::SubstitutionsHorsDomainesPeriodes(
    const std::array<TypeDomaine, 3> &ANouveaux) {
    TypeDomainesFrequences anciens;
    FAnnee.GetDomainesFrequences(anciens);
    const TypeGenrePeriode periodes[3] = {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineA,
                                          TypeGenrePeriode::SemaineB};
    for (const uint32_t n : FSubstituts) {
        const TypeRelationCoursSubstitut *rel = FSubstituts.Get(n);
        if (!rel) continue;
        const TypeCours *m = FCours.Get(rel->NumeroCoursNormal);
        const TypeCours *s = FCours.Get(rel->NumeroCoursSubstitut);
        if (!m || !s || s->StatutCours == EnseignementHistorique) continue;
        for (int k = 0; k < 3; ++k) {
            // Only a period whose weeks change can matter, and only for a placed normal course of
            // that period.
            if (anciens[k] == ANouveaux[k] || !EstPlace(m->Etat) || m->Periode != periodes[k])
                continue;
            // Weeks of the relation that the new period would no longer cover. A relation on 3 to
            // 4 with 4 to 10 remaining gives week 3.
            const TypeDomaine w = rel->Domaine - (ANouveaux[k] * m->DomainePotentiel);
            // A shortened or reduced lesson is tolerated when absences cover the weeks left out,
            // as the normal course is already cancelled there.
            if (EstRemplacementDesGenres(rel->NumeroCoursSubstitut, w,
                                         {gsDansLaPlace, gsRessourcesReduites}) &&
                w <= FAnnulations.DomaineAnnulePourAbsences(rel->NumeroCoursNormal))
                continue;
            if (!w.EstVide()) return true;
        }
    }
    return false;
}

// --- replacing resources ---

bool TRequetesSubstituts::PartagentUneClasse(const TypeEnsemblesRessources &AN,
                                             const TypeEnsemblesRessources &AR) const {
    using enum TypeGenreRessource;
    // Direct matches come first; the loop below then lets a part in AN meet its whole class in AR.
    // The reverse is not tried, so the normal course must be passed first.
    if (AN[Classe].Intersects(AR[Classe]) || AN[PartieDivision].Intersects(AR[PartieDivision]))
        return true;
    for (int32_t i = 0; i < AN[PartieDivision].Count(); ++i)
        if (AR[Classe].Contains(FParties.GetNumeroClasse(AN[PartieDivision].GetVal(i))))
            return true;
    return false;
}

// Tells whether the teacher takes over in the replacement. In modes 0, 1 and 2 a teacher new to
// the course counts; mode 1 also accepts a teacher of the normal course when the replacement
// leaves its place or weeks, and mode 2 demands a swap of exactly one teacher.
bool TRequetesSubstituts::EstRemplacantDuCours(uint32_t AProfesseur, uint32_t ARemplacement,
                                               TypeDomaine ADomaine, uint8_t AMode) const {
    using enum TypeGenreRessource;
    const TypeCours &r = FCours.GetExistant(ARemplacement);
    const TypeDomaine d = r.DomaineCours * ADomaine;
    if (!FCoursDeRessource.EstRessourceDuCours(Professeur, AProfesseur, ARemplacement, d, false))
        return false;
    const uint32_t normal = FSubstituts.CoursNormalDuSubstitut(ARemplacement);
    if (normal == 0 || !FCours.Existe(normal)) return false;
    const TypeEnsemblesRessources a =
        RessourcesDuCours(normal, FSubstituts.DomaineDuSubstitut(ARemplacement));
    const TypeEnsemblesRessources b = RessourcesDuCours(ARemplacement, ADomaine);
    // Equal counts with one own teacher in the replacement mean one on the normal side too.
    // Teachers {4, 7} against {4, 9} pass, while {4} against {4, 9} fail on the count.
    if (AMode == 2 && (a[Professeur].Count() != b[Professeur].Count() ||
                       ProfesseursPropres(a[Professeur], b[Professeur]).second != 1))
        return false;
    // A shared class is required only if the normal course has classes or parts; one with neither
    // skips this test.
    if (a[Classe].Count() + a[PartieDivision].Count() > 0 && !PartagentUneClasse(a, b))
        return false;
    if (!a[Professeur].Contains(AProfesseur)) return true;
    return AMode == 1 && EstSubstitutHorsCoursNormal(ARemplacement) &&
           b[Professeur].Contains(AProfesseur);
}

TCardinalDynArray TRequetesSubstituts::CoursRemplacesParProfesseur(uint32_t AProfesseur,
                                                                   TypeDomaine ADomaine,
                                                                   uint8_t AMode) const {
    TCardinalDynArray r;
    for (const uint32_t c :
         FRelations.CoursDeRessource(TypeGenreRessource::Professeur, AProfesseur,
                                     {EnseignementRemplacement}, ADomaine, {}, false))
        if (EstRemplacantDuCours(AProfesseur, c, ADomaine, AMode)) r.append(c);
    return r;
}

void TRequetesSubstituts::SemainesDeRemplacementDuProfesseur(
    uint32_t AProfesseur, TDateTime ADebut, TDateTime AFin, uint8_t AMode, bool AAbsencesSeulement,
    TAssociationCardinalDomaine &AAssociation) {
    // Reversed dates leave the association untouched; so does a period without replacements, since
    // entries are only added.
    if (AFin < ADebut) return;
    const TypeDomaine d = FDatesCycles.DomaineEntreDates(ADebut, AFin);
    for (const uint32_t r : CoursRemplacesParProfesseur(AProfesseur, d, AMode)) {
        const TypeCours &c = FCours.GetExistant(r);
        const uint32_t normal = FSubstituts.CoursNormalDuSubstitut(r);
        // Cuts the weeks to those in which the teacher really takes part, as a resource may be in
        // a course for some of its weeks.
        TypeDomaine w = c.DomaineCours * d *
                        FRelations.DomaineDeRessourceDansCours(TypeGenreRessource::Professeur,
                                                               AProfesseur, r, d);
        if (AAbsencesSeulement && !w.EstVide()) {
            const TypeDomaine s = FSubstituts.DomaineDuSubstitut(r);
            const TypeDomaine ab = FAnnulations.DomaineAnnulePourAbsences(normal);
            // If the replacement shares weeks with its relation, those weeks can be compared with
            // the absences directly. If it was moved elsewhere they cannot, so the replaced weeks
            // decide for all: relation and absence on week 10 with the lesson held in week 12 keep
            // week 12, and no absence on week 10 drops it.
            if (!c.DomaineCours.EstDisjoint(s))
                w = w * ab;
            else if (s.EstDisjoint(ab))
                w = TypeDomaine();
        }
        PourChaqueSemaine(w, [&](uint32_t s) {
            const TDateTime date = FPlaces.DateDePlace(int32_t(c.Place), int32_t(s));
            // The domain works by whole weeks, so the date is tested again: a week touched by the
            // period may have this place outside it.
            if (ADebut <= date && date <= AFin) AAssociation.AjouterCycle(r, s);
        });
    }
}

// Collects replacing teachers or staff over the substitutes of a course, with the mode numbers of
// EstRemplacantDuCours. The two lists are emptied first, while ACouples may be null and is only
// added to. A missing or father course leaves the lists empty, as does a genre other than
// Professeur and Personnel.
void TRequetesSubstituts::RemplacantsDuCoursSelonMode(uint32_t ACours, TypeDomaine ADomaine,
                                                      uint8_t AMode, TypeGenreRessource AGenre,
                                                      TMultiAssociationCardinalCardinal *ACouples,
                                                      TCardinalDynArray &ARessources,
                                                      TCardinalDynArray &AMatieres) const {
    using enum TypeGenreRessource;
    ARessources.clear();
    AMatieres.clear();
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || cours->Parente == CoursPere) return;
    // Sets are filled first and copied at the end, so a teacher found in two substitutes appears
    // once.
    TypeEnsembleCardinal ressources, matieres;
    const TypeEnsemblesRessources a = RessourcesDuCours(ACours, ADomaine);
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(ACours, ADomaine, true)) {
        const TypeCours *sc = FCours.Get(s);
        if (!sc) continue;
        const TypeEnsemblesRessources b = RessourcesDuCours(s, sc->DomaineCours);
        if (AMode == 2) {
            // In mode 2 an ordinary substitute must swap exactly one teacher, while a permanence
            // is kept only if it has no teacher. Substitutes in state Impose are then skipped as
            // well.
            if (!sc->EstPermanence) {
                if (a[Professeur].Count() != b[Professeur].Count() ||
                    ProfesseursPropres(a[Professeur], b[Professeur]).second != 1)
                    continue;
            } else if (b[Professeur].Count() > 0) {
                continue;
            }
            if (sc->Etat == Impose) continue;
        }
        // Classes are matched with classes and parts with parts; the step from part to class made
        // by PartagentUneClasse is not taken here.
        if (a[Classe].Count() + a[PartieDivision].Count() > 0 && !a[Classe].Intersects(b[Classe]) &&
            !a[PartieDivision].Intersects(b[PartieDivision]))
            continue;
        // The pair with teacher 0 records a permanence that has no teacher, which would otherwise
        // leave no trace in the results.
        if (AMode == 2 && b[Professeur].Count() == 0 && sc->EstPermanence && ACouples)
            ACouples->SetAssociation(0, s, true);
        if (AGenre == Professeur) {
            for (int32_t i = 0; i < b[Professeur].Count(); ++i) {
                const uint32_t t = b[Professeur].GetVal(i);
                // A teacher already in the normal course counts in mode 1 alone, and only if the
                // substitute goes outside that course.
                if (a[Professeur].Contains(t) && (AMode != 1 || !EstSubstitutHorsCoursNormal(s)))
                    continue;
                ressources.Add(t);
                matieres.Add(FCoursDeRessource.MatiereDuProfesseurDansCours(t, s));
                if (ACouples) ACouples->SetAssociation(t, s, true);
            }
        } else if (AGenre == Personnel) {
            // Staff must be new to the course in each mode, and they add neither a subject nor a
            // pair.
            for (int32_t i = 0; i < b[Personnel].Count(); ++i)
                if (!a[Personnel].Contains(b[Personnel].GetVal(i)))
                    ressources.Add(b[Personnel].GetVal(i));
        }
    }
    for (int32_t i = 0; i < ressources.Count(); ++i) ARessources.append(ressources.GetVal(i));
    for (int32_t i = 0; i < matieres.Count(); ++i) AMatieres.append(matieres.GetVal(i));
}

// Mode 0 keeps newcomers; mode 1 adds teachers who follow their own lesson to another place or
// week. For staff the two give the same list.
TCardinalDynArray TRequetesSubstituts::RessourcesRemplacantes(uint32_t ACours, TypeDomaine ADomaine,
                                                              TypeGenreRessource AGenre,
                                                              bool ANouveauxSeulement) const {
    TCardinalDynArray r, matieres;
    RemplacantsDuCoursSelonMode(ACours, ADomaine, ANouveauxSeulement ? 0 : 1, AGenre, nullptr, r,
                                matieres);
    return r;
}

TCardinalDynArray TRequetesSubstituts::RemplacantsStricts(uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    TCardinalDynArray r, matieres;
    RemplacantsDuCoursSelonMode(ACours, ADomaine, 2, TypeGenreRessource::Professeur, nullptr, r,
                                matieres);
    return r;
}

bool TRequetesSubstituts::ARemplacant(uint32_t ACours, TypeDomaine ADomaine,
                                      bool ANouveauxSeulement) const {
    return !RessourcesRemplacantes(ACours, ADomaine, TypeGenreRessource::Professeur,
                                   ANouveauxSeulement)
                .isEmpty();
}

// Calls AVisite for the replacements that hold the resource, touch the places and change something
// beyond what EstRemplacementInclus accepts. The second argument tells whether the course has more
// than one resource, counted over the genres. AVisite returns false to stop the walk. Both places
// are inclusive, and a reversed range visits nothing.
template <class F>
void TRequetesSubstituts::PourRemplacementsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TypeDomaine ADomaine,
                                                       uint32_t APremierePlace,
                                                       uint32_t ADernierePlace, F &&AVisite) const {
    if (APremierePlace > ADernierePlace) return;
    for (const uint32_t c : FRelations.CoursDeRessource(AGenre, ANumero, {EnseignementRemplacement},
                                                        ADomaine, {CoursPere}, false)) {
        const TypeCours *r = FCours.Get(c);
        if (!r) continue;
        const TypeDomaine d = r->DomaineCours * ADomaine;
        // The overlap test uses inclusive ends: for places 10 to 12, a replacement at 9 with
        // duration 2 ends at 10 and is kept, while one at 8 ends at 9 and is not.
        if (d.EstVide() || r->Place > ADernierePlace || r->Place + r->Duree - 1 < APremierePlace ||
            EstRemplacementInclus(c, d))
            continue;
        const TypeEnsemblesRessources e = RessourcesDuCours(c, d);
        // The resource is checked again in the weeks common to the course and the request, since
        // it may be present in other weeks only.
        if (e[AGenre].Contains(ANumero) && !AVisite(c, NombreTotalDansEnsemblesParGenre(e) > 1))
            return;
    }
}

bool TRequetesSubstituts::RessourceDansRemplacement(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeDomaine ADomaine, uint32_t APremierePlace,
                                                    uint32_t ADernierePlace,
                                                    bool &AAvecAutres) const {
    AAvecAutres = false;
    bool r = false;
    PourRemplacementsDeRessource(AGenre, ANumero, ADomaine, APremierePlace, ADernierePlace,
                                 [&](uint32_t, bool AAutres) {
                                     r = true;
                                     AAvecAutres = AAutres;
                                     // The walk goes on past replacements where the resource is
                                     // alone and stops at the first shared one. AAvecAutres thus
                                     // ends true if one of them is shared, wherever it comes in
                                     // the list.
                                     return !AAutres;
                                 });
    return r;
}

void TRequetesSubstituts::RemplacementsDeRessource(TCardinalDynArray &ATous,
                                                   TypeGenreRessource AGenre, uint32_t ANumero,
                                                   TypeDomaine ADomaine, uint32_t APremierePlace,
                                                   uint32_t ADernierePlace,
                                                   TCardinalDynArray &APartages) const {
    ATous.clear();
    APartages.clear();
    PourRemplacementsDeRessource(AGenre, ANumero, ADomaine, APremierePlace, ADernierePlace,
                                 [&](uint32_t ACours, bool AAutres) {
                                     ATous.append(ACours);
                                     if (AAutres) APartages.append(ACours);
                                     return true;
                                 });
}

// Tells whether a replacement that is not one of the course's own occupies its classes at the same
// place in the domain.
bool TRequetesSubstituts::EstClasseOccupeeParRemplacement(uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    using enum TypeGenreRessource;
    if (!FCours.Existe(ACours)) return false;
    TypeEnsemblesRessources e = RessourcesDuCours(ACours, ADomaine);
    // The class of each part is added so that a replacement for the whole class is found as well.
    // The reverse is not done: a course of the whole class does not look at replacements of its
    // parts.
    for (int32_t i = 0; i < e[PartieDivision].Count(); ++i)
        e[Classe].Add(FParties.GetNumeroClasse(e[PartieDivision].GetVal(i)));
    TCardinalDynArray l;
    for (const TypeGenreRessource g : {Classe, PartieDivision})
        for (int32_t i = 0; i < e[g].Count(); ++i)
            l.append(FRelations.CoursDeRessource(g, e[g].GetVal(i), {EnseignementRemplacement},
                                                 ADomaine, {}, false));
    if (l.isEmpty()) return false;
    const TypePlaceEtDuree p = FCours.GetPlaceEtDuree(ACours);
    // The course's own substitutes stand in for it and so are no conflict.
    const TCardinalDynArray propres = FSubstituts.SubstitutsDuCours(ACours);
    for (const uint32_t c : l) {
        const TypeCours *r = FCours.Get(c);
        if (!r || propres.contains(c)) continue;
        // Inclusive overlap: a course on 10 to 11 meets a replacement starting at 11, not one
        // starting at 12. A replacement listed twice, through a class and a part, does no harm
        // since one hit decides.
        if (r->Place <= p.Place + p.Duree - 1 && r->Place + r->Duree - 1 >= p.Place) return true;
    }
    return false;
}

// Gathers the reasons a course is not held, seen from one resource. Several can apply together, as
// when the teacher is absent and a session also falls in the domain. Two passes over the
// cancellations are needed, because the second judges the other absences against the resource's
// own.
TypeMotifsNonAssure TRequetesSubstituts::MotifsNonAssurePourRessource(uint32_t ACours,
                                                                      TypeGenreRessource AGenre,
                                                                      uint32_t ANumero,
                                                                      TypeDomaine ADomaine) {
    using enum TypeGenreRessource;
    TypeMotifsNonAssure m;
    for (const uint32_t n : FSubstituts.RelationsDuCoursNormalSurDomaine(ACours, ADomaine))
        m.Inclure(
            EstRemplacementDansLaPlace(FSubstituts.GetExistant(n).NumeroCoursSubstitut, ADomaine)
                ? mnaRemplacementDansLaPlace
                : mnaAutreCause);
    const TCardinalDynArray lignes = FAnnulations.AnnulationsDuCours(ACours);
    uint32_t a0 = 0;
    for (const uint32_t n : lignes) {
        const TypeAnnulationCours *a = FAnnulations.Get(n);
        if (a && a->GenreCauseAnnulation == cacAbsence &&
            !a->DomaineAnnulation.EstDisjoint(ADomaine) &&
            FAbsences.EstAbsenceDeRessource(a->NumeroCauseAnnulation, AGenre, ANumero, true)) {
            m.Inclure(mnaAbsenceRessource);
            // Kept as the reference for the accompaniment test below; it stays 0 when the resource
            // has no absence in the domain.
            a0 = a->NumeroCauseAnnulation;
            break;
        }
    }
    for (const uint32_t n : lignes) {
        const TypeAnnulationCours *a = FAnnulations.Get(n);
        if (!a || a->DomaineAnnulation.EstDisjoint(ADomaine)) continue;
        if (a->GenreCauseAnnulation != cacAbsence) {
            m.Inclure(mnaAutreCause);
        } else if (!FAbsences.EstAbsenceDeRessource(a->NumeroCauseAnnulation, AGenre, ANumero,
                                                    true)) {
            // Accompaniment is considered for teachers, groups, classes and parts, and needs an
            // absence of the resource itself. For a room, or with a0 at 0, someone else's absence
            // is mnaAutreAbsence.
            const bool accompagnable = AGenre == Professeur || AGenre == Groupe ||
                                       AGenre == Classe || AGenre == PartieDivision;
            m.Inclure(accompagnable && a0 != 0 &&
                              FAbsences.EstAbsenceAccompagnatrice(a->NumeroCauseAnnulation, a0)
                          ? mnaAccompagnement
                          : mnaAutreAbsence);
        }
    }
    // NonAssure computes council and session weeks from their own query objects, not from
    // cancellation lines, so the loops above cannot see them.
    if (EstCoursNonAssure(ACours, ADomaine, CausesAnnulationConseil)) m.Inclure(mnaAutreCause);
    return m;
}
