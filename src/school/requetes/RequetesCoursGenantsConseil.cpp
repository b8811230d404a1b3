/*
 * Finds the courses that compete with a class council for its participants' time, and counts the
 * session places they take. CoursGenantsDuConseil and CoursGenantsDeParticipant turn a session and
 * a date into weeks through SemainesDeSession, gather candidate courses, then pass them one by one
 * through EstCoursGenantSurSemaines, which holds the common filter. PlacesGeneesDeParticipant
 * follows that path day by day and hands the courses found to PlacesGeneesDeCours for the count.
 * The class keeps no results between calls: its fields are references to tables and other query
 * objects, which must outlive it.
 */
#include "school/requetes/RequetesCoursGenantsConseil.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesSessionsConseil.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"

using G = TypeGenreRessource;

namespace {
// Every kind of course but the councils themselves; fathers answer through their children.
constexpr TypeEnsembleStatut StatutsGenants{EnseignementNormal, EnseignementRemplacement,
                                            EnseignementHistorique};
constexpr TypeParentesCours SansPeres{CoursPere};
} // namespace

TRequetesCoursGenantsConseil::TRequetesCoursGenantsConseil(
    TXiRelationCoursRessource &ARelations, TXiConseilDeClasse &AConseils, TXiCours &ACours,
    TXiCoursGenantSession &ACoursGenants, TXiSessionConseil &ASessions,
    TXiIndisponibiliteParticipantConseil &AIndisponibilites, TParametresAnnee &AAnnee,
    TRequetesCoursDEleve &ACoursDEleve, TRequetesCoursDeRessource &ACoursDeRessource,
    TRequetesDomaineSessionConseil &ADomainesSession, TRequetesPlacesSessionConseil &APlacesSession,
    TRequetesSubstituts &ASubstituts, TRequetesDatesCycles &ADatesCycles,
    TRequetesSessionsConseil &ASessionsConseil, TRequetesConseils &ARequetesConseils)
    : FRelations(ARelations), FConseils(AConseils), FCours(ACours), FCoursGenants(ACoursGenants),
      FSessions(ASessions), FIndisponibilites(AIndisponibilites), FAnnee(AAnnee),
      FCoursDEleve(ACoursDEleve), FCoursDeRessource(ACoursDeRessource),
      FDomainesSession(ADomainesSession), FPlacesSession(APlacesSession), FSubstituts(ASubstituts),
      FDatesCycles(ADatesCycles), FSessionsConseil(ASessionsConseil),
      FRequetesConseils(ARequetesConseils) {}

bool TRequetesCoursGenantsConseil::SemainesDeSession(uint32_t ASession, TDateTime ADate,
                                                     TypeDomaine &ASemaines) {
    // Cleared before the session is looked up, so that a false return leaves an empty domain and
    // not the caller's former weeks.
    ASemaines = {};
    if (!FSessions.Get(ASession)) return false;
    // A date gives the week that holds it, or an empty domain when it lies outside the year's
    // table of weeks. With an empty domain no course passes the weeks test of
    // EstCoursGenantSurSemaines.
    ASemaines = ADate != 0 ? FDatesCycles.DomaineEntreDates(ADate, ADate)
                           : FDomainesSession.DomaineDeLaSession(ASession);
    return true;
}

TypePrioriteCoursGenant TRequetesCoursGenantsConseil::PrioriteCoursGenant(uint32_t ACours,
                                                                          uint32_t ASession) const {
    // The lookup takes two steps: the pair session and course gives a row number, and that number
    // gives the row, or null when there is none. A missing row therefore counts as obligatory,
    // which keeps the course among the hindering ones when AExclurePriorite is set.
    const TypeCoursGenantSession *r =
        FCoursGenants.Get(FCoursGenants.CoursGenantDe(ASession, ACours));
    return r ? r->Priorite : pcgObligatoire;
}

bool TRequetesCoursGenantsConseil::CoursNonAssureSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                            TypeCausesAnnulationCours ACauses) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c || c->StatutCours == ConseilDeClasse) return false;
    // The weeks not held are compared with all the weeks the course shares with ADomaine, so one
    // week still held is enough for false. For a course in weeks 3 to 6 and a domain of 5 to 8,
    // both weeks 5 and 6 must be lost.
    return FSubstituts.DomaineCoursNonAssure(ACours, ADomaine, ACauses) ==
           c->DomaineCours * ADomaine;
}

bool TRequetesCoursGenantsConseil::EstCoursGenant(uint32_t ACours, uint32_t ASession,
                                                  TDateTime ADate, bool APlacesSeuls,
                                                  bool AExclurePriorite,
                                                  TypeCausesAnnulationCours ACauses) {
    TypeDomaine semaines;
    if (!SemainesDeSession(ASession, ADate, semaines)) return false;
    return EstCoursGenantSurSemaines(ACours, ASession, ADate, semaines, APlacesSeuls,
                                     AExclurePriorite, ACauses);
}

bool TRequetesCoursGenantsConseil::EstCoursGenantSurSemaines(
    uint32_t ACours, uint32_t ASession, TDateTime ADate, const TypeDomaine &ASemaines,
    bool APlacesSeuls, bool AExclurePriorite, TypeCausesAnnulationCours ACauses) {
    // The tests are joined by "and", with those that read the course itself ahead of the
    // substitution and placement queries. The weeks must be known to meet before
    // CoursNonAssureSurDomaine is asked, because its comparison of domains says little about a
    // course with no week in common.
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return false;
    if (APlacesSeuls && c->Etat != Impose && c->Etat != Pose) return false;
    if (AExclurePriorite && PrioriteCoursGenant(ACours, ASession) != pcgObligatoire) return false;
    if ((c->DomaineCours * ASemaines).EstVide()) return false;
    // An empty ACauses means that cancellations are ignored: a cancelled course then still
    // hinders.
    if (!ACauses.EstVide() && CoursNonAssureSurDomaine(ACours, ASemaines, ACauses)) return false;
    // Weeks alone decide when there is no date. With one, the course must also fall on that very
    // day within the session, since ASemaines covers the whole week around it.
    return ADate == 0 || FPlacesSession.EstCoursALaDateDansSession(ACours, ASession, ADate);
}

TypeEnsembleCardinal
TRequetesCoursGenantsConseil::CoursGenantsDuConseil(uint32_t AConseil, TDateTime ADate,
                                                    bool AExclurePriorite, bool APlacesSeuls,
                                                    TypeCausesAnnulationCours ACauses) {
    TypeEnsembleCardinal r;
    const TypeConseilDeClasse *conseil = FConseils.Get(AConseil);
    if (!conseil) return r;
    const uint32_t session = conseil->NumeroSession;
    TypeDomaine semaines;
    if (!SemainesDeSession(session, ADate, semaines)) return r;
    // Not tested for null: SemainesDeSession has just returned true, which it does for an existing
    // session alone.
    const TypeSessionConseil *s = FSessions.Get(session);
    const TypeDateEffet periode = TypeDateEffet::MakeEntre(s->DateDebut, s->DateFin);

    const uint32_t conseils[] = {AConseil};
    // Rooms are added by hand to the participants grouped by genre, so that a course occupying the
    // council's room hinders it even when it involves none of its people.
    TypeEnsemblesRessources participants =
        FRequetesConseils.ParticipantsDesConseilsParGenre(conseils, false);
    for (const uint32_t salle : FRequetesConseils.SallesDuConseil(AConseil).Items())
        participants[G::Salle].Add(salle);

    TypeEnsembleCardinal cours;
    for (const G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle,
                          G::Personnel, G::Materiel})
        for (const uint32_t ressource : participants[genre].Items()) {
            FCoursDeRessource.CoursDeRessource(cours, periode, genre, ressource, semaines,
                                               StatutsGenants, SansPeres, false, false);
            // Two participants can lead to the same course, for example a teacher and the class
            // being taught. A course already kept is skipped, which saves running the whole filter
            // on it again.
            for (const uint32_t c : cours.Items())
                if (!r.Contains(c) &&
                    EstCoursGenantSurSemaines(c, session, ADate, semaines, APlacesSeuls,
                                              AExclurePriorite, ACauses))
                    r.Add(c);
        }
    return r;
}

TypeEnsembleCardinal TRequetesCoursGenantsConseil::CoursGenantsDeParticipant(
    uint32_t ASession, TypeParticipantConseil AGenre, uint32_t ANumero, TDateTime ADate,
    bool AExclurePriorite, bool APlacesSeuls, TypeCausesAnnulationCours ACauses) {
    TypeEnsembleCardinal r;
    // The courses are sought in the date's weeks; a date of 0 tests them over the session's.
    TypeDomaine semainesGenantes;
    if (!SemainesDeSession(ASession, ADate, semainesGenantes)) return r;
    const TypeDomaine semaines =
        ADate != 0 ? semainesGenantes : FDatesCycles.DomaineEntreDates(ADate, ADate);
    TCardinalDynArray cours;
    switch (AGenre) {
    // Pupils go through their own query, which takes the wanted states directly: placed or imposed
    // courses when APlacesSeuls is set, otherwise all states. The teacher and staff query takes no
    // states, so for them the later filter does that work.
    case PC_Eleve: {
        const TypeEtatsCours etats =
            APlacesSeuls ? TypeEtatsCours{Impose, Pose} : TypeEtatsCours::Plein();
        FCoursDEleve.CoursDEleveSurDomaine(cours, ANumero, semaines, StatutsGenants, SansPeres,
                                           etats, GAEV_SansImportance);
        break;
    }
    case PC_Professeur:
    case PC_Personnel:
        cours = FRelations.CoursDeRessource(GenreRessourceDeParticipantConseil(AGenre), ANumero,
                                            StatutsGenants, semaines, SansPeres, false);
        break;
    case PC_Responsable: break;
    }
    for (const uint32_t c : cours)
        if (EstCoursGenantSurSemaines(c, ASession, ADate, semainesGenantes, APlacesSeuls,
                                      AExclurePriorite, ACauses))
            r.Add(c);
    return r;
}

TypeEnsembleCardinal TRequetesCoursGenantsConseil::CoursGenesMaintenus(uint32_t ASession) {
    TypeEnsembleCardinal r;
    TypeDomaine semaines;
    if (!SemainesDeSession(ASession, 0, semaines)) return r;
    // A course cancelled by the councils themselves still hinders them.
    const TypeCausesAnnulationCours causes = ToutesCausesAnnulation - CausesAnnulationConseil;
    // The list comes from the session queries and is only reduced here. The weeks are those of the
    // whole session, so a course lost in some of them but held in another one stays in the answer.
    for (const uint32_t c : FSessionsConseil.CoursQuiGenentLaSession(ASession).Items())
        if (!CoursNonAssureSurDomaine(c, semaines, causes)) r.Add(c);
    return r;
}

void TRequetesCoursGenantsConseil::PlacesGeneesDeParticipant(uint32_t ASession, uint32_t ANumero,
                                                             TypeParticipantConseil AGenre,
                                                             int32_t &APlaces,
                                                             int32_t &ADejaIndisponibles) {
    // Both counts are set before the first return, so the caller reads zeros for another genre of
    // participant or an unknown session.
    APlaces = 0;
    ADejaIndisponibles = 0;
    if (AGenre != PC_Professeur && AGenre != PC_Eleve) return;
    if (!FSessions.Get(ASession)) return;
    int32_t longueurs;
    const TypeEnsembleCardinal indisponibles =
        FIndisponibilites.PlacesIndisponibles(ASession, ANumero, AGenre, longueurs);
    const bool professeur = AGenre == PC_Professeur;
    // The sum runs over days and courses, so a course met on two days of the session counts twice,
    // and two courses on the same slot both add their places. Teachers are filtered on priority
    // and placement while the list is built; for pupils both flags are false and
    // PlacesGeneesDeCours rejects optional and unplaced courses itself. No cause is passed, as
    // cancellations are tested there too.
    for (const TDateTime jour : FSessionsConseil.JoursDeLaSession(ASession).Items())
        for (const uint32_t c :
             CoursGenantsDeParticipant(ASession, AGenre, ANumero, jour, professeur, professeur, {})
                 .Items()) {
            int32_t places, deja;
            PlacesGeneesDeCours(ASession, c, jour, indisponibles, places, deja);
            APlaces += places;
            ADejaIndisponibles += deja;
        }
}

void TRequetesCoursGenantsConseil::PlacesGeneesDeCours(uint32_t ASession, uint32_t ACours,
                                                       TDateTime ADate,
                                                       const TypeEnsembleCardinal &AIndisponibles,
                                                       int32_t &APlaces,
                                                       int32_t &ADejaIndisponibles) {
    // Each return below leaves both counts at zero, because APlaces is filled after the last test.
    APlaces = 0;
    ADejaIndisponibles = 0;
    const TypeCours *c = FCours.Get(ACours);
    if (!c || ASession == 0 || c->Parente == CoursPere || c->StatutCours == ConseilDeClasse ||
        c->Etat == EnEchec || c->Etat == APoser)
        return;
    if (PrioriteCoursGenant(ACours, ASession) != pcgObligatoire) return;
    uint32_t premiere, nombre;
    if (!FPlacesSession.PlaceDuCoursALaDate(ASession, ACours, ADate, premiere, nombre)) return;
    const TypeDomaine semaine = FDatesCycles.DomaineEntreDates(ADate, ADate);
    if ((c->DomaineCours * semaine).EstVide()) return;
    // The cancellation test concerns normal teaching alone and the week of ADate alone: a
    // replacement or historical course that reached this point is counted without it.
    if (c->StatutCours == EnseignementNormal &&
        FSubstituts.EstCoursNonAssure(ACours, semaine, ToutesCausesAnnulation))
        return;
    // The course covers consecutive session places from premiere. With premiere 12 and nombre 3
    // these are 12, 13 and 14; if AIndisponibles holds 13 and 14, APlaces is 3 and
    // ADejaIndisponibles is 2.
    APlaces = int32_t(nombre);
    for (uint32_t i = 0; i < nombre; ++i)
        if (AIndisponibles.Contains(premiere + i)) ++ADejaIndisponibles;
}
