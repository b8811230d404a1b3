/*
 * Joins the session, council, course, relation and convocation tables to answer questions about
 * council sessions and to propose dates for a new one. Most answers start from a session, walk its
 * councils and reach each council's course through NumeroCours. The hindering test alone keeps
 * state: the overload with placements computes it and stores it in FCache, and
 * CoursQuiGenentLaSession and DomaineAnnulationParSessions both go through it. A stored answer is
 * not checked again, so ViderCache has to run after a change in the data it was drawn from.
 */
#include "school/requetes/RequetesSessionsConseil.h"

#include "core/dates/DateHeure.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/types/Conseil.h"

#include <algorithm>
#include <cmath>

TRequetesSessionsConseil::TRequetesSessionsConseil(
    TXiSessionConseil &ASessions, TXiConseilDeClasse &AConseils, TXiCours &ACours,
    TXiCoursGenantSession &ACoursGenants, TXiRelationCoursRessource &ARelations,
    TXiConvocationConseil &AConvocations, TParametresGrille &AGrille, TParametresAnnee &AAnnee,
    TRequetesViVUR &ACoursDeRessource, TRequetesPlaces &APlaces,
    TRequetesPlacesSessionConseil &APlacesSession, TRequetesDatesCycles &ADatesCycles,
    TRequetesDomaineSessionConseil &ADomaineSession, TRequetesConseils &AConseilsRequetes)
    : FSessions(ASessions), FConseils(AConseils), FCours(ACours), FCoursGenants(ACoursGenants),
      FRelations(ARelations), FConvocations(AConvocations), FGrille(AGrille), FAnnee(AAnnee),
      FCoursDeRessource(ACoursDeRessource), FPlaces(APlaces), FPlacesSession(APlacesSession),
      FDatesCycles(ADatesCycles), FDomaineSession(ADomaineSession),
      FConseilsRequetes(AConseilsRequetes), FCache(std::make_unique<TCacheCoursGenantSession>()) {}

namespace {
// Counts a course placed by hand (Impose) as placed too. UnConseilEstPose does not use it, because
// it looks for Pose alone.
bool EstPose(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
} // namespace

bool TRequetesSessionsConseil::EstCoursGenantSession(uint32_t ACours, uint32_t ASession,
                                                     TypeListePlaceEtDuree &APlacements) {
    // Emptied before the father test, so that a father course returns false with no placement left
    // over from an earlier call.
    APlacements.Clear();
    if (FCours.EstCoursPere(ACours)) return false;
    // The cache keeps only the yes or no, so the placements are computed before the lookup. A
    // caller can therefore receive placements together with a false answer: the course falls
    // within the session day, but none of its resources is concerned.
    APlacements = FPlacesSession.PlacesDansLaSession(ASession, FCours.GetPlaceEtDuree(ACours));
    bool genant = false;
    if (FCache->Chercher(ASession, ACours, genant)) return genant;
    if (APlacements.Count() > 0) {
        TypeDomaine domaine;
        // Gathers the weeks of all placements, so that a resource tied to the course only in other
        // weeks does not make it hinder.
        for (const TypePlaceEtDuree &p : APlacements) domaine.AjouterDomaine(p.Domaine);
        TypeEnsemblesRessources ressources;
        FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, domaine, ressources);
        for (const TypeGenreRessource g :
             {TypeGenreRessource::Professeur, TypeGenreRessource::Salle,
              TypeGenreRessource::Personnel}) {
            for (const uint32_t r : ressources[g])
                if (RessourceConcerneeParSession(ASession, g, r)) {
                    genant = true;
                    break;
                }
            if (genant) break;
        }
    }
    FCache->Stocker(ASession, ACours, genant);
    return genant;
}

bool TRequetesSessionsConseil::EstCoursGenantSession(uint32_t ACours, uint32_t ASession) {
    if (FCours.EstCoursPere(ACours)) return false;
    // Without the placements, a cached answer needs no walk of the session's weeks.
    bool genant = false;
    if (FCache->Chercher(ASession, ACours, genant)) return genant;
    TypeListePlaceEtDuree placements;
    return EstCoursGenantSession(ACours, ASession, placements);
}

bool TRequetesSessionsConseil::RessourceConcerneeParSession(uint32_t ASession,
                                                            TypeGenreRessource AGenre,
                                                            uint32_t ANumero) {
    // The test relies on the order of TypeGenreRessource: a genre after Materiel returns false
    // before any council is read.
    if (uint8_t(AGenre) > uint8_t(TypeGenreRessource::Materiel)) return false;
    for (const uint32_t conseil : FConseils.ConseilsDeLaSession(ASession))
        if (FConseilsRequetes.RessourcesDuConseilDeGenre(conseil, AGenre, false).Contains(ANumero))
            return true;
    return false;
}

TypeEnsembleCardinal TRequetesSessionsConseil::CoursQuiGenentLaSession(uint32_t ASession) {
    TypeEnsembleCardinal r;
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementHistorique};
    // Candidates are narrowed by status and by the session's weeks first. The placements are not
    // needed here, so a course already in the cache costs no new computation.
    for (const uint32_t c :
         FCours.CoursDesStatutsSurDomaine(statuts, FDomaineSession.DomaineDeLaSession(ASession)))
        if (EstCoursGenantSession(c, ASession)) r.Add(c);
    return r;
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnulationParSessions(uint32_t ACours) {
    TypeDomaine r;
    for (const uint32_t n : FCoursGenants.CoursGenantsDuCours(ACours)) {
        const TypeCoursGenantSession &ligne = *FCoursGenants.GetArticleExistant(n);
        if (ligne.Priorite != pcgAnnule) continue;
        TypeListePlaceEtDuree placements;
        // The row alone is not enough: the course must still hinder the session, otherwise its
        // placements are ignored. Weeks from several sessions add up, so week 10 for one session
        // and week 12 for another give both.
        if (EstCoursGenantSession(ACours, ligne.NumeroSession, placements))
            for (const TypePlaceEtDuree &p : placements) r.AjouterDomaine(p.Domaine);
    }
    return r;
}

TypeEnsembleCardinal
TRequetesSessionsConseil::EnsembleCoursConseilsDeLaSession(uint32_t ASession) const {
    TypeEnsembleCardinal r;
    for (const uint32_t conseil : FConseils.ConseilsDeLaSession(ASession))
        if (const TypeConseilDeClasse *k = FConseils.Get(conseil)) r.Add(k->NumeroCours);
    return r;
}

TypeEnsembleCardinal TRequetesSessionsConseil::EnsembleCoursConseilsDesSessions(
    std::span<const uint32_t> ASessions) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : ASessions) r.Add(EnsembleCoursConseilsDeLaSession(s));
    return r;
}

bool TRequetesSessionsConseil::UnConseilEstPose(std::span<const uint32_t> ASessions) const {
    // Existe comes first because the number is taken from the council row and may name no course.
    for (const uint32_t c : EnsembleCoursConseilsDesSessions(ASessions))
        if (FCours.Existe(c) && FCours.GetEtat(c) == Pose) return true;
    return false;
}

TypeListeCardinal
TRequetesSessionsConseil::CoursConseilsPlacesDeRessource(TypeGenreRessource AGenre,
                                                         uint32_t ANumero, TypeDomaine ADomaine) {
    TypeListeCardinal r;
    const bool parConvocation =
        AGenre == TypeGenreRessource::Eleve || AGenre == TypeGenreRessource::Personnel;
    for (const uint32_t session : FDomaineSession.SessionsSurDomaine(ADomaine))
        for (const uint32_t c : EnsembleCoursConseilsDeLaSession(session)) {
            if (!EstPose(FCours.GetEtat(c))) continue;
            bool garde = false;
            if (!parConvocation) {
                // Relations are tested over ADomaine itself, whereas the convocation branch below
                // depends on the weeks only through the choice of sessions.
                garde =
                    !FRelations.RelationsDuCoursEtRessourceSurDomaine(c, AGenre, ANumero, ADomaine)
                         .isEmpty();
            } else if (const uint32_t k = FConseils.ConseilDuCours(c)) {
                for (const uint32_t n : FConvocations.ConvocationsDuConseilDeGenres(
                         k, GenresConvocationDeGenreRessource(AGenre), false))
                    if (FConvocations.Get(n)->NumeroConvoque == ANumero) {
                        garde = true;
                        break;
                    }
            }
            if (garde) r.Append(c);
        }
    return r;
}

TypeEnsembleDateTime TRequetesSessionsConseil::JoursDeLaSession(uint32_t ASession) {
    TypeEnsembleDateTime r;
    const TypeSessionConseil *s = FSessions.Get(ASession);
    if (!s) return r;
    // Times are dropped so that steps of one day reach the last date. From 100.5 to 102.25 the
    // walk would stop after 101.5 and lose the last day; from 100 to 102 it visits 100, 101 and
    // 102.
    const TDateTime debut = std::trunc(s->DateDebut), fin = std::trunc(s->DateFin);
    const int32_t n = FDatesCycles.NombreJoursOuvresEntreDates(debut, fin);
    // The count and the day test may disagree on a day; DateFin bounds the walk.
    int32_t ajoutes = 0;
    for (TDateTime d = debut; ajoutes < n && d <= fin; d += 1)
        if (FDatesCycles.EstJourOuvre(d)) {
            r.Add(d);
            ++ajoutes;
        }
    return r;
}

void TRequetesSessionsConseil::ConseilsHorsDates(TDateTime ADebut, TDateTime AFin,
                                                 uint32_t ASession, bool AUneListe,
                                                 TCardinalDynArray &AHorsDates,
                                                 TCardinalDynArray &AImposes) {
    AHorsDates.clear();
    AImposes.clear();
    for (const uint32_t conseil : FConseils.ConseilsDeLaSession(ASession)) {
        const TypeConseilDeClasse &k = *FConseils.GetArticleExistant(conseil);
        const TypeCours &cours = *FCours.GetArticleExistant(k.NumeroCours);
        const TypeSessionConseil &session = *FSessions.GetArticleExistant(k.NumeroSession);
        if (!EstPose(cours.Etat) || session.DureeParJour == 0) continue;
        // Each session day takes DureeParJour places, so the whole quotient is the number of
        // working days to count from DateDebut: place 25 with 10 places a day gives 2. The test
        // above keeps a DureeParJour of 0 away from this division.
        const TDateTime jour = FDatesCycles.DateApresJoursOuvres(
            session.DateDebut, int32_t(cours.Place / session.DureeParJour));
        if (!(jour < ADebut) && !(jour > AFin)) continue;
        if (!AUneListe && cours.Etat == Impose)
            AImposes.append(conseil);
        else
            AHorsDates.append(conseil);
    }
}

TCardinalDynArray TRequetesSessionsConseil::SessionsParDateFinDecroissante() const {
    TCardinalDynArray r = FSessions.ToutesLesSessions().Items();
    // A stable sort leaves sessions with the same DateFin in table order, so SessionParDefaut does
    // not depend on how the sort treats ties.
    std::stable_sort(r.begin(), r.end(), [&](uint32_t A, uint32_t B) {
        return FSessions.Get(A)->DateFin > FSessions.Get(B)->DateFin;
    });
    return r;
}

uint32_t TRequetesSessionsConseil::SessionParDefaut() {
    const TDateTime aujourdhui = std::trunc(Maintenant());
    uint32_t r = 0;
    for (const uint32_t s : SessionsParDateFinDecroissante()) {
        // The latest session is taken whatever its date, which covers the case where all have
        // ended. Each following one replaces it until one ended before today. With today at 100,
        // ends at 130, 120 and 90 give the session ending at 120; ends at 90 and 80 give the one
        // ending at 90.
        if (r == 0) {
            r = s;
            continue;
        }
        if (FSessions.Get(s)->DateFin < aujourdhui) break;
        r = s;
    }
    return r;
}

bool TRequetesSessionsConseil::ChevaucheAutreSession(uint32_t ASession, TDateTime ADebut,
                                                     TDateTime AFin) const {
    for (const uint32_t s : FSessions.ToutesLesSessions()) {
        if (s == ASession) continue;
        const TypeSessionConseil &r = *FSessions.Get(s);
        // Two closed intervals meet when each starts no later than the other ends. A session from
        // 10 to 14 meets 14 to 18, but not 15 to 18.
        if (r.DateDebut <= AFin && r.DateFin >= ADebut) return true;
    }
    return false;
}

TypeIntervalDateTime TRequetesSessionsConseil::IntervalleParDefautNouvelleSession() {
    const TDateTime aujourdhui = std::trunc(Maintenant());
    const bool dansAnnee = FAnnee.EstDansAnnee(aujourdhui);
    // Outside the school year the proposal falls back on week 1. Inside it the next week is taken,
    // capped at the last: in week 20 of 40 it is week 21, in week 40 it stays 40.
    int32_t semaine = 1;
    if (dansAnnee)
        semaine =
            std::min(FDatesCycles.SemaineDeLaDate(aujourdhui) + 1, FDatesCycles.NombreSemaines());
    TDateTime premiere =
        FDatesCycles.DateValideProche(FDatesCycles.PremierJourSemaine(semaine), false);
    TDateTime derniere =
        FDatesCycles.DateValideProche(FDatesCycles.DernierJourSemaine(semaine), false);
    // The two dates are moved separately, so the last one is raised to the first if it came out
    // earlier.
    derniere = std::max(derniere, premiere);
    if (dansAnnee && premiere < aujourdhui) premiere = aujourdhui;
    return {premiere, derniere};
}

void TRequetesSessionsConseil::InitialiserNouvelleSession(TypeSessionConseil &ASession) {
    // The default row overwrites the whole record, so it has to come before the fields set below.
    ASession = FSessions.Defaut();
    const TypeIntervalDateTime intervalle = IntervalleParDefautNouvelleSession();
    const uint32_t pps = uint32_t(FGrille.GetPlacesParSequence());
    ASession.DateDebut = intervalle.DateDebut;
    ASession.DateFin = intervalle.DateFin;
    ASession.PlaceRelativeATav = uint32_t(FGrille.GetPlacesParJour());
    ASession.PlacesParSequence = pps;
    // The day holds two sequences and a council lasts one. With 4 places per sequence,
    // DureeParJour and PlacesDansSession are 8 and DureeParDefaut is 4.
    ASession.DureeParJour = 2 * pps;
    ASession.PlacesDansSession = 2 * pps;
    ASession.DureeParDefaut = pps;
    ASession.NumeroPeriodeNotation = 0;
    ASession.NbMaxConseils = 0;
    ASession.ProfsObligatoiresSurAjoutConseil = OSC_Indispensable;
    ASession.NbMaxConseilParProfesseur = 0;
}
