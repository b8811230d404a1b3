/*
 * Answers questions about class councils: who takes part, which are placed, when they take place
 * and what clashes with them. Teachers, rooms and classes are reached through the relations of the
 * council's course, while pupils, guardians and staff are reached through convocations. Two kinds
 * of place are in use: those of the ordinary timetable grid and those counted from the start of a
 * session. FPlacesSession turns the first into the second, which must happen before a placement is
 * compared with a council. Zero stands for no council, no person or no date.
 */
#include "school/requetes/RequetesConseils.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Locale.h"
#include "school/classes/Classe.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/HoraireSession.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/Responsable.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <optional>

TRequetesConseils::TRequetesConseils(
    TXiConseilDeClasse &AConseils, TXiSessionConseil &ASessions, TXiHoraireSession &AHoraires,
    TXiCours &ACours, TXiClasse &AClasses, TXiPartieDeClasse &AParties,
    TXiIndisponibiliteParticipantConseil &AIndisponibilites,
    TXiRelationClassePP &AProfesseursPrincipaux, TXiRelationClasseResponsable &ADelegues,
    TXiRelationCoursRessource &ARelations, TXiRelationPeriodeNotationClasse &APeriodesClasses,
    TXiConvocationConseil &AConvocations, TXiProfesseur &AProfesseurs, TXiPersonnel &APersonnels,
    TXiResponsable &AResponsables, TParametresGrille &AGrille, TParametresAnnee &AAnnee,
    TRequetesDomaineSessionConseil &ADomaineSession, TRequetesPlacesSessionConseil &APlacesSession,
    TRequetesCours &ARequetesCours, TRequetesCoursDeRessource &ACoursDeRessource,
    TRequetesEleve &AEleves, TRequetesEffectif &AEffectifs, TRequetesRessource &ARessources,
    TRequetesDatesCycles &ADatesCycles)
    : FConseils(AConseils), FSessions(ASessions), FHoraires(AHoraires), FCours(ACours),
      FClasses(AClasses), FParties(AParties), FIndisponibilites(AIndisponibilites),
      FProfesseursPrincipaux(AProfesseursPrincipaux), FDelegues(ADelegues), FRelations(ARelations),
      FPeriodesClasses(APeriodesClasses), FConvocations(AConvocations), FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels), FResponsables(AResponsables), FGrille(AGrille), FAnnee(AAnnee),
      FDomaineSession(ADomaineSession), FPlacesSession(APlacesSession),
      FRequetesCours(ARequetesCours), FCoursDeRessource(ACoursDeRessource), FEleves(AEleves),
      FEffectifs(AEffectifs), FRessources(ARessources), FDatesCycles(ADatesCycles) {}

namespace {
// The two states in which the Place of a council's course is meaningful. The council overlap
// tests, the council dates and the teacher's duration total all depend on this check before they
// use a council.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
TypeListeCardinal EnListe(const TCardinalDynArray &ANumeros) {
    return TypeListeCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}
TypeListeCardinal EnListe(const TypeEnsembleCardinal &ANumeros) {
    return EnListe(ANumeros.Items());
}
// The span does not own the numbers. The array must outlive it, so a result that is needed beyond
// one statement has to be held in a local first, as DomaineAnnulationParConseils does.
std::span<const uint32_t> EnSpan(const TCardinalDynArray &ANumeros) {
    return std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size()));
}
// The resources whose courses can hinder a council.
bool GenreGenantConseil(TypeGenreRessource AGenre) {
    // Relations of other kinds, such as classes, are passed over by DomainesAnnulationParConseils
    // and CoursGeneSession. A new kind added here must also be handled by
    // ConseilsEtRelationsDeRessourceDansSession, which finds the councils of the hindering
    // resource.
    return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Salle ||
           AGenre == TypeGenreRessource::Personnel;
}
} // namespace

// Chooses the kinds of convocation under which a person has to be searched. A staff member for
// whom PresidentConseil answers false is searched as other staff alone; the rest get the full set
// that belongs to their participant kind.
TypeGenresConvocationConseil
TRequetesConseils::GenresConvocationDuParticipant(TypeParticipantConseil AGenre,
                                                  uint32_t ANumero) const {
    if (AGenre == PC_Personnel && !FPersonnels.PresidentConseil(ANumero))
        return {GCC_AutrePersonnel};
    return GenresConvocationDeParticipant(AGenre);
}

// Returns 0 both when the course holds no council and when its council belongs to another session,
// so callers can use the result directly as a condition.
uint32_t TRequetesConseils::ConseilDuCoursDansSession(uint32_t ACours, uint32_t ASession) const {
    const uint32_t conseil = FConseils.ConseilDuCours(ACours);
    const TypeConseilDeClasse *k = FConseils.Get(conseil);
    return k && k->NumeroSession == ASession ? conseil : 0;
}

// Fills both lists by one of two paths. For staff the councils come from convocations and
// ARelations stays empty; for other kinds each kept relation adds one entry to both lists, so the
// entry at index i of ARelations is the relation that led to the council at index i of AConseils.
void TRequetesConseils::ConseilsEtRelationsDeRessourceDansSession(
    uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ASession, TypeListeCardinal &AConseils,
    TypeListeCardinal &ARelations, bool AIndispensablesSeuls) const {
    // The output lists are emptied first, so whatever the caller left in them does not mix with
    // the new result.
    AConseils.Clear();
    ARelations.Clear();
    if (AGenre == TypeGenreRessource::Personnel) {
        for (const uint32_t c : ConseilsOuConvoqueDansSession(
                 ASession, GenresConvocationDuParticipant(PC_Personnel, ANumero), ANumero,
                 AIndispensablesSeuls))
            AConseils.Append(c);
        // Staff convocations have no course relation to report, so the relation walk below is
        // skipped for them.
        return;
    }
    for (const uint32_t n : FRelations.RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource &relation = *FRelations.GetArticleExistant(n);
        // The obligation flag is read from the relation here, whereas the staff path reads it from
        // the convocation. Both paths apply the same filter to different records.
        if (AIndispensablesSeuls && !relation.RessourceObligatoire) continue;
        // The resource also has relations to ordinary courses. Dropping those by status first
        // means that the council lookup is done for council courses alone.
        if (FCours.GetArticleExistant(relation.NumeroCours)->StatutCours != ConseilDeClasse)
            continue;
        if (const uint32_t c = ConseilDuCoursDansSession(relation.NumeroCours, ASession)) {
            AConseils.Append(c);
            ARelations.Append(n);
        }
    }
}

TypeListeCardinal
TRequetesConseils::ConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                  uint32_t ANumero,
                                                  bool AIndispensablesSeuls) const {
    TypeListeCardinal conseils, relations;
    ConseilsEtRelationsDeRessourceDansSession(ANumero, AGenre, ASession, conseils, relations,
                                              AIndispensablesSeuls);
    return conseils;
}

// Shares the search with ConseilsDeRessourceDansSession but keeps the other list. For staff the
// answer is empty, because their councils are found through convocations.
TypeListeCardinal TRequetesConseils::RelationsDeRessourceDansConseilsDeSession(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero) const {
    TypeListeCardinal conseils, relations;
    ConseilsEtRelationsDeRessourceDansSession(ANumero, AGenre, ASession, conseils, relations,
                                              false);
    return relations;
}

// Collects into a set, so a person convened to the same council under two kinds, for example as
// president and as other staff, yields that council once.
TypeEnsembleCardinal TRequetesConseils::ConseilsOuConvoqueDansSession(
    uint32_t ASession, TypeGenresConvocationConseil AGenres, uint32_t APersonne,
    bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    for (const TypeGenreConvocationConseil g : GenresConvocationConseil) {
        if (!AGenres.Contient(g)) continue;
        for (const uint32_t n : FConvocations.ConvocationsDe(g, APersonne)) {
            const TypeConvocationConseil *convocation = FConvocations.Get(n);
            if (!convocation || (AIndispensablesSeuls && !convocation->EstObligatoire)) continue;
            // Convocations are stored per person and not per session, so the session is checked
            // through the council that the convocation names.
            if (FConseils.GetNumeroSession(convocation->NumeroConseil) == ASession)
                r.Add(convocation->NumeroConseil);
        }
    }
    return r;
}

// Two conditions must hold: the placement has to reach the hours of the session, and its domain
// has to share something with the session's domain. The cheap arithmetic test runs first, so the
// domain is not computed for placements that end too early in the day.
bool TRequetesConseils::SessionConcerneeParPlace(const TypePlaceEtDuree &APlacement,
                                                 uint32_t ASession) {
    return PlaceAtteintSession(APlacement, ASession) &&
           !(FDomaineSession.DomaineDeLaSession(ASession) * APlacement.Domaine).EstVide();
}

bool TRequetesConseils::PlaceAtteintSession(const TypePlaceEtDuree &APlacement,
                                            uint32_t ASession) const {
    const TypeSessionConseil *session = FSessions.Get(ASession);
    const uint32_t placesParJour = uint32_t(FGrille.GetPlacesParJour());
    // A grid with no places per day would make the modulo below divide by zero, so it is treated
    // like an unknown session: nothing reaches it.
    if (!session || placesParJour == 0) return false;
    // The position within the day plus the duration must go past the place where the session
    // begins. With 10 places per day and a session starting at place 8, a course at place 27 sits
    // at 7: with duration 1 it gives 8 > 8, which is false, and with duration 2 it gives 9 > 8,
    // which is true. The 64-bit sum keeps a large duration from wrapping round.
    return uint64_t(APlacement.Place % placesParJour) + APlacement.Duree >
           session->PlaceRelativeATav;
}

// APlacement must already be expressed in places of the council's session, because it is compared
// directly with the place of the council's course. Grid placements go through PlacesDansLaSession
// first.
bool TRequetesConseils::ChevaucheConseil(const TypePlaceEtDuree &APlacement,
                                         uint32_t AConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    return k && CoursPlaceChevauche(k->NumeroCours, APlacement);
}

// Works out on which part of ADomaine a course is cancelled by councils. For each session it
// narrows the domain, walks the course's hindering resources, converts the placement to session
// places and tests it against the councils of each resource. ADomaines receives the union and
// AParConseil the share of each council.
void TRequetesConseils::DomainesAnnulationParConseils(uint32_t ACours, TypeDomaine ADomaine,
                                                      MappingCardinalDomaine &AParConseil,
                                                      TypeDomaine &ADomaines,
                                                      std::span<const uint32_t> ASessions) {
    // Both results are emptied before the early return, so an unknown course or a council course
    // gives empty answers and not leftovers from an earlier call.
    ADomaines.Vider();
    AParConseil.Clear();
    const TypeCours *cours = FCours.Get(ACours);
    // Councils do not cancel one another through this path: a course that is itself a council is
    // left out.
    if (!cours || cours->StatutCours == ConseilDeClasse) return;
    const TypePlaceEtDuree placeCours = FCours.GetPlaceEtDuree(ACours);
    for (const uint32_t s : ASessions) {
        // A fresh copy is needed for each session, because the relation loop overwrites p.Domaine.
        // Reusing the copy would let the domain narrowed for one session limit the next one.
        TypePlaceEtDuree p = placeCours;
        if (!PlaceAtteintSession(p, s)) continue;
        // Intersects what the session covers, where the course takes place and what the caller
        // asked about. An empty result means that no relation needs to be looked at for this
        // session.
        const TypeDomaine domaineSession =
            FDomaineSession.DomaineDeLaSession(s) * p.Domaine * ADomaine;
        if (domaineSession.EstVide()) continue;
        for (const uint32_t n : FRelations.RelationsDuCoursSurDomaine(ACours, domaineSession)) {
            const TypeRelationCoursRessource &relation = *FRelations.GetArticleExistant(n);
            if (!GenreGenantConseil(relation.GenreRessource)) continue;
            // The resource may take part in the course on a part of its domain only, so the
            // placement is cut down to the part where that resource is really present.
            p.Domaine = domaineSession * relation.DomaineRelation;
            const TypeListePlaceEtDuree placements = FPlacesSession.PlacesDansLaSession(s, p);
            // Testing for an empty conversion here avoids searching the councils of a resource
            // that has no place in the session.
            if (placements.Count() == 0) continue;
            // Only indispensable participations cancel a course.
            for (const uint32_t c : ConseilsDeRessourceDansSession(s, relation.GenreRessource,
                                                                   relation.NumeroRessource, true))
                for (const TypePlaceEtDuree &r : placements) {
                    if (!ChevaucheConseil(r, c)) continue;
                    ADomaines.AjouterDomaine(r.Domaine);
                    // The domain is added to what the council already has, since the same council
                    // can be met again through another resource or another placement. Assigning
                    // r.Domaine alone would keep just the last share.
                    AParConseil.SetValue(c, AParConseil.GetValue(c) + r.Domaine);
                }
        }
    }
}

// Runs the full computation and drops the detail per council, for callers that need just the total
// domain.
TypeDomaine
TRequetesConseils::DomaineAnnulationParConseilsDesSessions(uint32_t ACours, TypeDomaine ADomaine,
                                                           std::span<const uint32_t> ASessions) {
    MappingCardinalDomaine parConseil;
    TypeDomaine r;
    DomainesAnnulationParConseils(ACours, ADomaine, parConseil, r, ASessions);
    return r;
}

TypeDomaine TRequetesConseils::DomaineAnnulationParConseils(uint32_t ACours, TypeDomaine ADomaine) {
    // The array is kept in a local because the span passed below points into it.
    const TCardinalDynArray sessions = FSessions.ToutesLesSessions().Items();
    return DomaineAnnulationParConseilsDesSessions(ACours, ADomaine, EnSpan(sessions));
}

// Searches through course relations and across sessions, unlike ConseilsDeRessourceDansSession.
// The set removes the duplicates that arise when several relations of the resource lead to the
// same council.
TypeEnsembleCardinal
TRequetesConseils::ConseilsDeRessourceParRelations(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FRelations.RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource *relation = FRelations.Get(n);
        if (!relation || (AIndispensablesSeuls && !relation->RessourceObligatoire)) continue;
        if (FCours.GetStatutCours(relation->NumeroCours) == ConseilDeClasse)
            r.Add(FConseils.ConseilDuCours(relation->NumeroCours));
    }
    return r;
}

// Covers councils of all sessions. Teachers and rooms go through relations, where AEnPresident has
// no effect; pupils, guardians and staff go through convocations. Other kinds, classes included,
// give an empty set; ConseilsDeLaClasse is the query for a class.
TypeEnsembleCardinal TRequetesConseils::ConseilsDeRessource(TypeGenreRessource AGenre,
                                                            uint32_t ANumero,
                                                            bool AIndispensablesSeuls,
                                                            bool AEnPresident) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Salle:
        return ConseilsDeRessourceParRelations(AGenre, ANumero, AIndispensablesSeuls);
    case TypeGenreRessource::Eleve:
    case TypeGenreRessource::Responsable:
    case TypeGenreRessource::Personnel: {
        // One single kind of convocation is searched. Asking for the president role replaces the
        // usual kind and does not add to it, so the result then leaves out councils that the
        // person attends in another capacity.
        const TypeGenreConvocationConseil genre =
            AEnPresident ? GCC_President : GenreConvocationDeGenreRessource(AGenre);
        TypeEnsembleCardinal r;
        for (const uint32_t n : FConvocations.ConvocationsDe(genre, ANumero)) {
            const TypeConvocationConseil *convocation = FConvocations.Get(n);
            if (convocation && (!AIndispensablesSeuls || convocation->EstObligatoire))
                r.Add(convocation->NumeroConseil);
        }
        return r;
    }
    default: return {};
    }
}

// Returns convocation numbers and not council numbers. A convocation is kept when its council
// belongs to a session not yet finished on ADate and, if a filter is given, when the council is in
// AConseils.
TypeEnsembleCardinal
TRequetesConseils::ConvocationsAVenir(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                      TDateTime ADate, std::span<const uint32_t> AConseils) const {
    const TypeEnsembleCardinal sessions(FSessions.SessionsNonTermineesAu(ADate));
    // An empty list and a list that starts with 0 both mean no filter. The emptiness test has to
    // come first, because reading element 0 of an empty span is undefined.
    const bool filtrer = !AConseils.empty() && AConseils[0] != 0;
    // Built once as a set so that each convocation is checked by a lookup and not by a walk
    // through AConseils.
    const TypeEnsembleCardinal gardes(filtrer ? AConseils : std::span<const uint32_t>());
    TypeEnsembleCardinal r;
    for (const uint32_t n : FConvocations.ConvocationsDe(AGenre, APersonne)) {
        const uint32_t conseil = FConvocations.Get(n)->NumeroConseil;
        if (sessions.Contains(FConseils.GetNumeroSession(conseil)) &&
            (!filtrer || gardes.Contains(conseil)))
            r.Add(n);
    }
    return r;
}

// Gives the courses that carry the councils. A council without a course has course number 0 and is
// left out, so callers do not receive a number that names nothing.
TypeListeCardinal TRequetesConseils::CoursConseilsDeRessourceDansSession(uint32_t ASession,
                                                                         TypeGenreRessource AGenre,
                                                                         uint32_t ANumero) const {
    TypeListeCardinal r;
    for (const uint32_t k : ConseilsDeRessourceDansSession(ASession, AGenre, ANumero, false))
        if (const uint32_t c = FConseils.GetNumeroCours(k)) r.Append(c);
    return r;
}

// Same result as the query by resource, but for a single kind of convocation. This lets a caller
// separate, for instance, the councils a staff member presides from those attended as other staff.
TypeListeCardinal TRequetesConseils::CoursConseilsDuConvoqueDansSession(
    uint32_t ASession, TypeGenreConvocationConseil AGenre, uint32_t APersonne) const {
    TypeListeCardinal r;
    for (const uint32_t k : ConseilsOuConvoqueDansSession(ASession, {AGenre}, APersonne, false))
        if (const uint32_t c = FConseils.GetNumeroCours(k)) r.Append(c);
    return r;
}

TypeListeCardinal
TRequetesConseils::ConseilsDuProfesseurDansPeriode(uint32_t APeriode, uint32_t AProfesseur,
                                                   bool AIndispensablesSeuls) const {
    // A period of 0 means no restriction, and the sessions of the whole base are then searched.
    const TCardinalDynArray sessions = APeriode ? FSessions.SessionsDeLaPeriodeNotation(APeriode)
                                                : FSessions.ToutesLesSessions().Items();
    TypeListeCardinal r;
    for (const uint32_t s : sessions)
        r.Append(ConseilsDeRessourceDansSession(s, TypeGenreRessource::Professeur, AProfesseur,
                                                AIndispensablesSeuls));
    return r;
}

int32_t TRequetesConseils::NombreConseilsDuProfesseur(uint32_t APeriode, uint32_t AProfesseur,
                                                      bool AIndispensablesSeuls) const {
    return ConseilsDuProfesseurDansPeriode(APeriode, AProfesseur, AIndispensablesSeuls).Count();
}

// Adds up durations in places, counting placed councils alone. With two placed councils of 2 and 3
// places and an unplaced one of 4, the result is 5, while NombreConseilsDuProfesseur still counts
// the unplaced one.
int32_t TRequetesConseils::DureeConseilsDuProfesseur(uint32_t APeriode, uint32_t AProfesseur,
                                                     bool AIndispensablesSeuls) const {
    int32_t r = 0;
    for (const uint32_t k :
         ConseilsDuProfesseurDansPeriode(APeriode, AProfesseur, AIndispensablesSeuls))
        if (const TypeCours *cours = FCours.Get(FConseils.GetNumeroCours(k));
            cours && EstPlace(cours->Etat))
            r += int32_t(cours->Duree);
    return r;
}

// Tells whether a teacher has a class of the council in one of their own courses. The teacher's
// placed courses are fetched once, then each class of the council is tested against them until one
// match is found.
bool TRequetesConseils::EnseigneDansLeConseil(uint32_t AProfesseur, uint32_t AConseil,
                                              TypeDomaine ADomaine, bool AAvecRemplacements) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return false;
    // The membership test receives the date interval of the council's session, so the link between
    // class and course is judged for those dates.
    const TypeDateEffet dateEffet = FSessions.GetIntervalleDates(k->NumeroSession);
    // Replacement teaching counts only on request. Without it, a teacher who merely stands in for
    // a colleague is not found by this search.
    TypeEnsembleStatut statuts{EnseignementNormal};
    if (AAvecRemplacements) statuts.Inclure(EnseignementRemplacement);
    const TCardinalDynArray cours = FRelations.CoursPlacesDeRessource(
        TypeGenreRessource::Professeur, AProfesseur, statuts, ADomaine, {CoursPere}, false);
    for (const uint32_t classe : FRelations.RessourcesDuCours(
             k->NumeroCours, TypeGenreRessource::Classe, ADomaine, false, true))
        for (const uint32_t t : cours)
            if (FCoursDeRessource.EstRessourceDuCoursEtendu(
                    dateEffet, TypeGenreRessource::Classe, classe, t, ADomaine, false, false, true))
                return true;
    return false;
}

// Teachers are read from the relations of the council's course, the other participants from the
// council's convocations. A participant kind can cover several convocation kinds, and the set
// keeps a person convened under two of them from appearing twice.
TypeEnsembleCardinal TRequetesConseils::ParticipantsDuConseil(uint32_t AConseil,
                                                              TypeParticipantConseil AGenre,
                                                              bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    if (AGenre == PC_Professeur) {
        // The span points into the temporary array returned by RessourcesDuCours. That array lives
        // until the end of the statement, so Add can still read it.
        r.Add(EnSpan(FRelations.RessourcesDuCours(FConseils.GetNumeroCours(AConseil),
                                                  TypeGenreRessource::Professeur, DomainePlein,
                                                  AIndispensablesSeuls, true)));
        return r;
    }
    const TypeGenresConvocationConseil genres = GenresConvocationDeParticipant(AGenre);
    for (const TypeGenreConvocationConseil g : GenresConvocationConseil)
        if (genres.Contient(g))
            for (const uint32_t n :
                 FConvocations.ConvoquesDuConseil(AConseil, g, AIndispensablesSeuls))
                r.Add(n);
    return r;
}

// Merges the participants of several councils into one set; a person who sits on three of them is
// counted once.
TypeEnsembleCardinal TRequetesConseils::ParticipantsDesConseils(std::span<const uint32_t> AConseils,
                                                                TypeParticipantConseil AGenre,
                                                                bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    for (const uint32_t k : AConseils)
        r.Add(ParticipantsDuConseil(k, AGenre, AIndispensablesSeuls));
    return r;
}

TypeEnsembleCardinal
TRequetesConseils::ParticipantsDuConseilDeGenre(uint32_t AConseil, TypeGenreRessource AGenre,
                                                bool AIndispensablesSeuls) const {
    return ParticipantsDuConseil(AConseil, GenreParticipantDeGenreRessource(AGenre),
                                 AIndispensablesSeuls);
}

TypeEnsembleCardinal
TRequetesConseils::ParticipantsDesConseilsDeGenre(std::span<const uint32_t> AConseils,
                                                  TypeGenreRessource AGenre,
                                                  bool AIndispensablesSeuls) const {
    return ParticipantsDesConseils(AConseils, GenreParticipantDeGenreRessource(AGenre),
                                   AIndispensablesSeuls);
}

// Common entry point for people, classes and rooms. AIndispensablesSeuls acts on the people alone:
// classes and rooms are returned in full whatever its value. Kinds not listed give an empty list.
TypeListeCardinal TRequetesConseils::RessourcesDuConseilDeGenre(uint32_t AConseil,
                                                                TypeGenreRessource AGenre,
                                                                bool AIndispensablesSeuls) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Eleve:
    case TypeGenreRessource::Responsable:
    case TypeGenreRessource::Personnel:
        return EnListe(ParticipantsDuConseilDeGenre(AConseil, AGenre, AIndispensablesSeuls));
    case TypeGenreRessource::Classe: return ClassesDuConseil(AConseil);
    case TypeGenreRessource::Salle: return SallesDuConseil(AConseil);
    default: return {};
    }
}

// Fills the sets of the four kinds of people. Classes and rooms are not participants and are
// supplied by RessourcesDuConseilParGenre instead.
TypeEnsemblesRessources
TRequetesConseils::ParticipantsDesConseilsParGenre(std::span<const uint32_t> AConseils,
                                                   bool AIndispensablesSeuls) const {
    TypeEnsemblesRessources r;
    for (const TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Eleve,
          TypeGenreRessource::Responsable, TypeGenreRessource::Personnel})
        r[g] = ParticipantsDesConseilsDeGenre(AConseils, g, AIndispensablesSeuls);
    return r;
}

TypeEnsemblesRessources
TRequetesConseils::RessourcesDuConseilParGenre(uint32_t AConseil, bool AIndispensablesSeuls) const {
    TypeEnsemblesRessources r;
    for (const TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle,
          TypeGenreRessource::Eleve, TypeGenreRessource::Responsable,
          TypeGenreRessource::Personnel})
        for (const uint32_t n : RessourcesDuConseilDeGenre(AConseil, g, AIndispensablesSeuls))
            r[g].Add(n);
    return r;
}

// The classes are not stored on the council; they are the class resources of its course, taken
// over the full domain.
TypeListeCardinal TRequetesConseils::ClassesDuConseil(uint32_t AConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return {};
    return EnListe(FRelations.RessourcesDuCours(k->NumeroCours, TypeGenreRessource::Classe,
                                                DomainePlein, false, true));
}

TypeListeCardinal TRequetesConseils::SallesDuConseil(uint32_t AConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return {};
    return EnListe(FRelations.RessourcesDuCours(k->NumeroCours, TypeGenreRessource::Salle,
                                                DomainePlein, false, true));
}

TypeEnsembleCardinal TRequetesConseils::ClassesDeLaSession(uint32_t ASession) const {
    TypeEnsembleCardinal r;
    for (const uint32_t k : FConseils.ConseilsDeLaSession(ASession))
        for (const uint32_t c : ClassesDuConseil(k)) r.Add(c);
    return r;
}

// Filters guardians by two different rules. With a session, a guardian must be convened to one of
// its councils. With ASession at 0, being linked to a class as delegate or having a convocation
// anywhere is enough.
TypeEnsembleCardinal TRequetesConseils::ResponsablesConvoques(uint32_t ASession,
                                                              bool ATousLesResponsables) const {
    const TCardinalDynArray candidats = ATousLesResponsables ? FResponsables.TousLesNumeros()
                                                             : FResponsables.ResponsablesExtraits();
    TypeEnsembleCardinal r;
    for (const uint32_t n : candidats) {
        const bool garde =
            ASession
                ? !ConseilsOuConvoqueDansSession(ASession, {GCC_Responsable}, n, false).IsEmpty()
                : !FDelegues.RelationsDuResponsable(n).isEmpty() ||
                      !FConvocations.ConvocationsDe(GCC_Responsable, n).isEmpty();
        if (garde) r.Add(n);
    }
    return r;
}

// Returns the person named by the first president convocation that can be read, and its number in
// AConvocation. Both are 0 when the council has none, so a caller need not preset AConvocation.
uint32_t TRequetesConseils::PremierConvoqueDuConseilAvecConvocation(uint32_t AConseil,
                                                                    uint32_t &AConvocation) const {
    for (const uint32_t n : FConvocations.ConvocationsDuConseilDeGenre(AConseil, GCC_President))
        if (const TypeConvocationConseil *convocation = FConvocations.Get(n)) {
            AConvocation = n;
            return convocation->NumeroConvoque;
        }
    AConvocation = 0;
    return 0;
}

uint32_t TRequetesConseils::PremierConvoqueDuConseil(uint32_t AConseil) const {
    uint32_t convocation;
    return PremierConvoqueDuConseilAvecConvocation(AConseil, convocation);
}

// Looks for this person's own president convocation, so it also recognises a president who is not
// the first one listed. PremierConvoqueDuConseil would miss that case.
bool TRequetesConseils::EstPresidentDuConseilAvecConvocation(uint32_t APersonne, uint32_t AConseil,
                                                             uint32_t &AConvocation) const {
    AConvocation = FConvocations.ConvocationDe(GCC_President, APersonne, AConseil);
    const TypeConvocationConseil *convocation = FConvocations.Get(AConvocation);
    return convocation && convocation->GenreConvoque == GCC_President;
}

bool TRequetesConseils::EstPresidentDuConseil(uint32_t APersonne, uint32_t AConseil) const {
    uint32_t convocation;
    return EstPresidentDuConseilAvecConvocation(APersonne, AConseil, convocation);
}

// Walks the councils and compares their first president, so the cost grows with the number of
// councils and a second president of a council is not recognised here.
bool TRequetesConseils::PresideUnConseil(uint32_t APersonne) const {
    // A council without president answers 0, which names nobody.
    if (APersonne == 0) return false;
    for (const uint32_t k : FConseils.TousLesNumeros())
        if (PremierConvoqueDuConseil(k) == APersonne) return true;
    return false;
}

TypeListeCardinal TRequetesConseils::ConseilsPresidesDansSession(uint32_t ASession,
                                                                 uint32_t APersonne) const {
    TypeListeCardinal r;
    for (const uint32_t k : FConseils.ConseilsDeLaSession(ASession))
        if (PremierConvoqueDuConseil(k) == APersonne) r.Append(k);
    return r;
}

// Being main teacher of one class of the course is enough, which matters for councils that bring
// several classes together.
bool TRequetesConseils::EstProfesseurPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours) const {
    for (const uint32_t k : FRelations.RessourcesDuCours(ACours, TypeGenreRessource::Classe,
                                                         DomainePlein, false, true))
        if (FProfesseursPrincipaux.EstProfesseurPrincipalDeClasse(AProfesseur, k)) return true;
    return false;
}

// Unknown councils, and councils whose course no longer exists, answer false before the relations
// are searched.
bool TRequetesConseils::EstProfesseurPrincipalDuConseil(uint32_t AProfesseur,
                                                        uint32_t AConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k || !FCours.Existe(k->NumeroCours)) return false;
    return EstProfesseurPrincipalDuCours(AProfesseur, k->NumeroCours);
}

TypeEnsembleCardinal
TRequetesConseils::ProfesseursPrincipauxDesConseils(std::span<const uint32_t> AConseils) const {
    TypeEnsembleCardinal r;
    for (const uint32_t k : AConseils)
        r.Add(FProfesseursPrincipaux.ProfesseursPrincipauxDeClasses(FRelations.RessourcesDuCours(
            FConseils.GetNumeroCours(k), TypeGenreRessource::Classe, DomainePlein, false, true)));
    return r;
}

// Reduces many yes/no answers to a three-way state, as for a tick box. All obligatory gives true
// with ATous true; none obligatory, or nothing to judge, gives false with ATous false; a mixture
// gives true with ATous false. Elements for which AObligatoire returns no value are ignored.
template <class F>
bool TRequetesConseils::EtatObligation(std::span<const uint32_t> AElements, F &&AObligatoire,
                                       bool &ATous) {
    bool etat = false, premier = true;
    ATous = false;
    for (const uint32_t n : AElements) {
        const std::optional<bool> f = AObligatoire(n);
        // An element without an answer must not become the first reference value. With no value,
        // true, true the result is still all obligatory.
        if (!f) continue;
        if (premier) {
            ATous = *f;
            premier = false;
        } else if (ATous != *f) {
            // Two answers differ, so the state is mixed and later elements cannot change it. With
            // false then true, ATous was false and the answers differ; with true then false, ATous
            // is reset here. Both orders return true with ATous false.
            ATous = false;
            return true;
        }
        // Reached while the answers agree, so the last value seen is also the common value of
        // those judged so far.
        etat = *f;
    }
    return etat;
}

bool TRequetesConseils::EtatObligationProfesseursDuConseil(uint32_t AConseil,
                                                           std::span<const uint32_t> AProfesseurs,
                                                           bool &ATous) const {
    // Set before the early return so that an unknown council gives the same answer as an empty
    // selection.
    ATous = false;
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return false;
    const uint32_t cours = k->NumeroCours;
    return EtatObligation(
        AProfesseurs,
        [&](uint32_t AProfesseur) -> std::optional<bool> {
            const TCardinalDynArray relations = FRelations.RelationsDuCoursEtRessource(
                cours, TypeGenreRessource::Professeur, AProfesseur);
            // A teacher with no relation to the council's course, or with several, has no single
            // flag to report and is left out of the summary.
            if (relations.size() != 1) return std::nullopt;
            return FRelations.GetArticleExistant(relations[0])->RessourceObligatoire;
        },
        ATous);
}

// Counterpart for people reached through convocations. Unlike the teacher version it has an answer
// for each person: someone not convened to this council counts as not obligatory and can turn the
// state into a mixture.
bool TRequetesConseils::EtatObligationConvoquesDuConseil(uint32_t ASession, uint32_t AConseil,
                                                         TypeParticipantConseil AGenre,
                                                         std::span<const uint32_t> APersonnes,
                                                         bool &ATous) const {
    ATous = false;
    if (!FConseils.Existe(AConseil)) return false;
    return EtatObligation(
        APersonnes,
        [&](uint32_t APersonne) -> std::optional<bool> {
            // The obligation is obtained indirectly, by listing the person's indispensable
            // councils in the session and looking for this one. A council that belongs to a
            // session other than ASession therefore reads as not obligatory.
            return ConseilsOuConvoqueDansSession(
                       ASession, GenresConvocationDuParticipant(AGenre, APersonne), APersonne, true)
                .Contains(AConseil);
        },
        ATous);
}

// Returns the places where the participant is unavailable and reports, through the output values,
// how many there are and how many places their councils take up in total and as indispensable. The
// durations are summed whether or not the councils are placed.
TypeEnsembleCardinal TRequetesConseils::OccupationDuParticipant(
    uint32_t ASession, uint32_t ANumero, TypeParticipantConseil AGenre,
    int32_t &ANombreIndisponibles, uint32_t &ATotal, uint32_t &ATotalIndispensable) const {
    ANombreIndisponibles = 0;
    ATotal = ATotalIndispensable = 0;
    // The outputs are already zero at this point, so a missing session reports no occupation at
    // all.
    if (ASession == 0) return {};
    TypeEnsembleCardinal r =
        FIndisponibilites.PlacesIndisponibles(ASession, ANumero, AGenre, ANombreIndisponibles);
    // A participant kind handled by neither branch leaves both lists empty, and the two totals are
    // then 0.
    TypeListeCardinal tous, indispensables;
    if (AGenre == PC_Professeur) {
        tous = ConseilsDeRessourceDansSession(ASession, TypeGenreRessource::Professeur, ANumero,
                                              false);
        indispensables =
            ConseilsDeRessourceDansSession(ASession, TypeGenreRessource::Professeur, ANumero, true);
    } else if (AGenre == PC_Eleve || AGenre == PC_Responsable || AGenre == PC_Personnel) {
        // The convened as indispensable, as for the teachers: without them the share of a
        // pupil's, guardian's or staff member's indispensable places would always read 0.
        const TypeGenresConvocationConseil genres = GenresConvocationDuParticipant(AGenre, ANumero);
        tous = EnListe(ConseilsOuConvoqueDansSession(ASession, genres, ANumero, false));
        indispensables = EnListe(ConseilsOuConvoqueDansSession(ASession, genres, ANumero, true));
    }
    ATotal = DureeDesConseils(EnSpan(tous.Items()));
    ATotalIndispensable = DureeDesConseils(EnSpan(indispensables.Items()));
    return r;
}

// Each council must have an existing course, since the course record is read without a test.
// Durations are added even for unplaced councils, in contrast to DureeConseilsDuProfesseur.
uint32_t TRequetesConseils::DureeDesConseils(std::span<const uint32_t> AConseils) const {
    uint32_t r = 0;
    for (const uint32_t k : AConseils)
        r += FCours.GetArticleExistant(FConseils.GetNumeroCours(k))->Duree;
    return r;
}

// Finds the class name that comes first in the local alphabetical order, ignoring case. AExiste is
// needed because an empty string alone could not tell a class with an empty name from a council
// without classes.
QString TRequetesConseils::NomPremiereClasse(uint32_t AConseil, bool &AExiste) const {
    AExiste = false;
    QString r;
    for (const uint32_t k : ClassesDuConseil(AConseil)) {
        const TypeClasse *classe = FClasses.Get(k);
        if (!classe) continue;
        // The first class found is taken without comparison, since r is still empty and would sort
        // before real names.
        if (!AExiste || ComparerTexteLocale(classe->Nom, r, OptionComparaisonSansCasse) < 0)
            r = classe->Nom;
        AExiste = true;
    }
    return r;
}

// Orders councils by the name of their first president, then by the name of their first class. A
// council that has the item compared comes before one that lacks it, so councils without president
// go to the end. The result is 0 when both criteria tie.
int32_t TRequetesConseils::ComparerCoursConseils(uint32_t ACours1, uint32_t ACours2) const {
    const uint32_t k1 = FConseils.ConseilDuCours(ACours1), k2 = FConseils.ConseilDuCours(ACours2);
    const TypePersonnel *p1 = FPersonnels.Get(PremierConvoqueDuConseil(k1));
    const TypePersonnel *p2 = FPersonnels.Get(PremierConvoqueDuConseil(k2));
    int32_t r = 0;
    // When neither president is found in the staff table, r stays 0 and the class names decide.
    // The same happens for two councils with the same president, which keeps that person's
    // councils grouped and sorted by class.
    if (p1 && p2)
        r = ComparerTexteLocale(p1->Nom, p2->Nom, OptionComparaisonSansCasse);
    else if (p1 || p2)
        r = p1 ? -1 : 1;
    if (r != 0) return r;
    bool a1, a2;
    const QString n1 = NomPremiereClasse(k1, a1), n2 = NomPremiereClasse(k2, a2);
    if (a1 && a2) return ComparerTexteLocale(n1, n2, OptionComparaisonSansCasse);
    // Only one of the two councils has a class here, and it goes first, following the same rule as
    // for presidents.
    if (a1 != a2) return a1 ? -1 : 1;
    return 0;
}

TypeListeCardinal TRequetesConseils::TrierCoursConseils(std::span<const uint32_t> ACours) const {
    // The sort works on a copy, so the caller's sequence keeps its order.
    TypeListeCardinal r(ACours);
    r.SortInPlace(
        [this](const uint32_t &A, const uint32_t &B) { return ComparerCoursConseils(A, B); });
    return r;
}

// A council whose course cannot be found is reported as APoser. ConseilsNonPlacesDuParticipant
// therefore lists it among the unplaced councils of a person, whereas
// CoursConseilsDeLaSessionSelonEtat skips it.
TypeEtatCours TRequetesConseils::EtatDuConseil(uint32_t AConseil) const {
    const TypeCours *cours = FCours.Get(FConseils.GetNumeroCours(AConseil));
    return cours ? cours->Etat : APoser;
}

// Base query for the lists and counts by state below. It returns course numbers, not council
// numbers, and a council is skipped when its course does not exist or, on request, when it is not
// marked as extracted.
TypeListeCardinal TRequetesConseils::CoursConseilsDeLaSessionSelonEtat(uint32_t ASession,
                                                                       TypeEtatsCours AEtats,
                                                                       bool AExtraitsSeuls) const {
    TypeListeCardinal r;
    for (const uint32_t k : FConseils.ConseilsDeLaSession(ASession)) {
        const TypeConseilDeClasse *conseil = FConseils.Get(k);
        if (!conseil || (AExtraitsSeuls && !conseil->EstExtrait)) continue;
        const TypeCours *cours = FCours.Get(conseil->NumeroCours);
        if (cours && AEtats.Contient(cours->Etat)) r.Append(conseil->NumeroCours);
    }
    return r;
}

// Unplaced covers two states: placement was tried and failed, or is still to be done.
// CoursConseilsEnEchecDeLaSession gives the first group alone.
TypeListeCardinal TRequetesConseils::CoursConseilsNonPlacesDeLaSession(uint32_t ASession,
                                                                       bool AExtraitsSeuls) const {
    return CoursConseilsDeLaSessionSelonEtat(ASession, {EnEchec, APoser}, AExtraitsSeuls);
}

TypeListeCardinal TRequetesConseils::CoursConseilsEnEchecDeLaSession(uint32_t ASession,
                                                                     bool AExtraitsSeuls) const {
    return CoursConseilsDeLaSessionSelonEtat(ASession, {EnEchec}, AExtraitsSeuls);
}

int32_t TRequetesConseils::NombreConseilsDeLaSessionSelonEtat(uint32_t ASession,
                                                              TypeEtatsCours AEtats,
                                                              bool AExtraitsSeuls) const {
    return CoursConseilsDeLaSessionSelonEtat(ASession, AEtats, AExtraitsSeuls).Count();
}

// The states named here must stay the same as those of EstPlace, so that this count agrees with
// the councils that have a date and can overlap.
int32_t TRequetesConseils::NombreConseilsPlacesDeLaSession(uint32_t ASession,
                                                           bool AExtraitsSeuls) const {
    return NombreConseilsDeLaSessionSelonEtat(ASession, {Impose, Pose}, AExtraitsSeuls);
}

TypeListeCardinal TRequetesConseils::CoursConseilsDeLaSession(uint32_t ASession) const {
    TypeListeCardinal r;
    for (const uint32_t k : FConseils.ConseilsDeLaSession(ASession))
        if (const uint32_t c = FConseils.GetNumeroCours(k)) r.Append(c);
    return r;
}

uint32_t TRequetesConseils::SessionDuCoursConseil(uint32_t ACours) const {
    return FConseils.GetNumeroSession(FConseils.ConseilDuCours(ACours));
}

uint32_t TRequetesConseils::ConseilDeSessionEtCours(uint32_t ASession, uint32_t ACours) const {
    // A course holds one council at most.
    return ConseilDuCoursDansSession(ACours, ASession);
}

// Goes from the class to its council courses, then to their councils. The existence check drops a
// course whose council number is 0 or no longer valid.
TypeEnsembleCardinal TRequetesConseils::ConseilsDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    for (const uint32_t c : FRelations.CoursDeRessource(TypeGenreRessource::Classe, AClasse,
                                                        {ConseilDeClasse}, DomainePlein, {}, false))
        if (const uint32_t k = FConseils.ConseilDuCours(c); FConseils.Existe(k)) r.Add(k);
    return r;
}

// Councils not yet placed are kept as long as EstConseilPasse does not count their session as
// over, so the list can contain councils without a date.
TypeListeCardinal TRequetesConseils::ConseilsAVenirDeLaClasse(uint32_t AClasse) {
    TypeListeCardinal r;
    for (const uint32_t k : ConseilsDeLaClasse(AClasse))
        if (!EstConseilPasse(k)) r.Append(k);
    return r;
}

// Returns a council when exactly one of the class's councils falls in a session of the period,
// otherwise 0. As ConseilsDeLaClasse returns a set, several relations to the same council are not
// mistaken for two councils.
uint32_t TRequetesConseils::ConseilDeLaClassePourPeriode(uint32_t APeriode,
                                                         uint32_t AClasse) const {
    const TCardinalDynArray sessions = FSessions.SessionsDeLaPeriodeNotation(APeriode);
    uint32_t trouve = 0;
    for (const uint32_t k : ConseilsDeLaClasse(AClasse)) {
        const TypeConseilDeClasse *conseil = FConseils.Get(k);
        if (!conseil || !sessions.contains(conseil->NumeroSession)) continue;
        // Two councils in the period: the class's council is ambiguous.
        if (trouve) return 0;
        trouve = k;
    }
    return trouve;
}

uint32_t TRequetesConseils::PeriodeNotationDuConseil(uint32_t AConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    return k ? FSessions.GetNumeroPeriodeNotation(k->NumeroSession) : 0;
}

// Common gate for the date functions. The two pointers may be used only when the result is true:
// an unknown council leaves them untouched, and other failures may leave one of them null.
bool TRequetesConseils::JourEtCoursDuConseil(uint32_t AConseil, const TypeCours *&ACours,
                                             const TypeSessionConseil *&ASession) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return false;
    ACours = FCours.Get(k->NumeroCours);
    ASession = FSessions.Get(k->NumeroSession);
    // DureeParJour comes from the base file unchecked.
    return ACours && EstPlace(ACours->Etat) && ASession && ASession->DureeParJour != 0;
}

// The council's place counts from the start of the session, so dividing it by the places per day
// gives the number of open days after DateDebut. With 6 places per day, place 14 gives 14 / 6 = 2,
// hence the second open day after the first. Returns 0 if the council is not placed.
TDateTime TRequetesConseils::DateDuConseil(uint32_t AConseil) {
    const TypeCours *cours;
    const TypeSessionConseil *session;
    if (!JourEtCoursDuConseil(AConseil, cours, session)) return 0;
    return FDatesCycles.DateApresJoursOuvres(session->DateDebut,
                                             int32_t(cours->Place / session->DureeParJour));
}

TDateTime TRequetesConseils::DateHeureDuConseil(uint32_t AConseil, bool AFin) {
    const TypeCours *cours;
    const TypeSessionConseil *session;
    if (!JourEtCoursDuConseil(AConseil, cours, session)) return 0;
    // For the end, the last occupied place is needed and not the one after it. Place 14 with
    // duration 3 ends on place 16; with 6 places per day that is 16 % 6 = 4, whose closing time is
    // used. The test on Duree avoids stepping back before the start when the duration is 0.
    const uint64_t place =
        AFin && cours->Duree ? uint64_t(cours->Place) + cours->Duree - 1 : cours->Place;
    // The day comes from the first place for the start as well as for the end, so both moments
    // refer to the day on which the council begins.
    const uint32_t jour = cours->Place / session->DureeParJour;
    return FDatesCycles.DateApresJoursOuvres(session->DateDebut, int32_t(jour)) +
           FHoraires.GetHoraire(FConseils.GetNumeroSession(AConseil),
                                uint32_t(place % session->DureeParJour), AFin ? H_Fin : H_Debut);
}

bool TRequetesConseils::EstConseilPasse(uint32_t AConseil) {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    const TypeSessionConseil *session = k ? FSessions.Get(k->NumeroSession) : nullptr;
    // A council that is unknown or has no session counts as past, which keeps it out of
    // ConseilsAVenirDeLaClasse.
    if (!session) return true;
    const TDateTime maintenant = Maintenant();
    if (session->DateFin <= std::trunc(maintenant)) return true;
    const TDateTime debut = DateHeureDuConseil(AConseil, false);
    // An unplaced council has a start of 0. Without the first test it would look older than the
    // present moment and be declared past, although it still has to be placed.
    return debut > 0 && maintenant > debut;
}

TDateTime TRequetesConseils::DateConseilDeLaClassePourPeriode(uint32_t APeriode, uint32_t AClasse) {
    const uint32_t k = ConseilDeLaClassePourPeriode(APeriode, AClasse);
    return k ? DateDuConseil(k) : 0;
}

// Prefers the date worked out from the placed council and falls back on the date entered for the
// class and period. The publication check applies to the worked-out date.
TDateTime TRequetesConseils::DateConseilDeLaClasse(uint32_t APeriode, uint32_t AClasse,
                                                   bool APublieSeulement) {
    const uint32_t k = ConseilDeLaClassePourPeriode(APeriode, AClasse);
    const TDateTime d = k ? DateDuConseil(k) : 0;
    // A date of 0 covers three cases: no council in the period, several of them, or one that is
    // not placed yet.
    if (d == 0) {
        return FPeriodesClasses.DateConseilSaisieDe(AClasse, APeriode);
    }
    if (!APublieSeulement) return d;
    const TDateTime publication =
        FSessions.GetDatePublicationDorvane(FConseils.GetNumeroSession(k));
    // The publication date is compared with today at midnight, so a date published today is
    // already visible. A publication date of 0 does not hold the council's date back either.
    return publication > std::trunc(Maintenant()) ? 0 : d;
}

// Takes the earliest closing date among the classes of the council, ignoring classes without one.
// With 0, 45200 and 45190 the result passes from 0 to 45200 and then to 45190. It stays 0 when no
// class has a date.
TDateTime TRequetesConseils::DateClotureDuConseil(uint32_t AConseil) const {
    const uint32_t periode = PeriodeNotationDuConseil(AConseil);
    TDateTime r = 0;
    for (const uint32_t k : ClassesDuConseil(AConseil)) {
        const TDateTime d = FPeriodesClasses.DateNoteClotureDe(periode, k);
        if (r == 0)
            r = d;
        else if (d != 0)
            r = std::min(r, d);
    }
    return r;
}

// Both bounds are included. Dates are compared as whole days, without the council's hour. An
// unplaced council has date 0 and so falls outside a range that begins after 0.
TypeEnsembleCardinal TRequetesConseils::ConseilsEntreDates(TDateTime APremiere,
                                                           TDateTime ADerniere) {
    TypeEnsembleCardinal r;
    for (const uint32_t k : FConseils.TousLesNumeros()) {
        const TDateTime d = DateDuConseil(k);
        if (APremiere <= d && d <= ADerniere) r.Add(k);
    }
    return r;
}

TypeListeCardinal
TRequetesConseils::SessionsConcerneesParPlace(const TypePlaceEtDuree &APlacement) {
    TypeListeCardinal r;
    for (const uint32_t s : FSessions.ToutesLesSessions())
        if (SessionConcerneeParPlace(APlacement, s)) r.Append(s);
    return r;
}

// Overlap of two half-open ranges. A council at place 14 with duration 2 holds places 14 and 15: a
// placement at 12 with duration 2 ends at 14 and does not touch it, while one at 15 with duration
// 1 does. An unplaced council overlaps nothing. The sums are made in 64 bits so they cannot wrap.
bool TRequetesConseils::CoursPlaceChevauche(uint32_t ACours,
                                            const TypePlaceEtDuree &APlacement) const {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || !EstPlace(cours->Etat)) return false;
    return uint64_t(APlacement.Place) + APlacement.Duree > cours->Place &&
           APlacement.Place < uint64_t(cours->Place) + cours->Duree;
}

// Takes a placement of the ordinary grid. One such placement can become several in the session, so
// each council is tested against all of them, and the set keeps a council hit twice from being
// listed twice.
TypeEnsembleCardinal TRequetesConseils::ConseilsDeRessourceChevauchantPlace(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
    const TypePlaceEtDuree &APlacement, bool AIndispensablesSeuls) {
    TypeEnsembleCardinal r;
    if (!SessionConcerneeParPlace(APlacement, ASession)) return r;
    const TypeListePlaceEtDuree placements =
        FPlacesSession.PlacesDansLaSession(ASession, APlacement);
    for (const uint32_t c :
         ConseilsDeRessourceDansSession(ASession, AGenre, ANumero, AIndispensablesSeuls))
        for (const TypePlaceEtDuree &p : placements)
            if (ChevaucheConseil(p, c)) r.Add(c);
    return r;
}

// Variant for a placement already given in places of this session; it is compared as it stands.
// Passing a grid placement here would compare numbers counted from different origins.
TypeEnsembleCardinal TRequetesConseils::ConseilsDeRessourceChevauchantPlaceDeSession(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
    const TypePlaceEtDuree &APlacement, bool AIndispensablesSeuls) const {
    TypeEnsembleCardinal r;
    for (const uint32_t c :
         ConseilsDeRessourceDansSession(ASession, AGenre, ANumero, AIndispensablesSeuls))
        if (ChevaucheConseil(APlacement, c)) r.Add(c);
    return r;
}

TypeEnsembleCardinal TRequetesConseils::ConseilsDeRessourceChevauchantPlaceToutesSessions(
    TypeGenreRessource AGenre, uint32_t ANumero, const TypePlaceEtDuree &APlacement,
    bool AIndispensablesSeuls) {
    TypeEnsembleCardinal r;
    for (const uint32_t s : SessionsConcerneesParPlace(APlacement))
        r.Add(ConseilsDeRessourceChevauchantPlace(s, AGenre, ANumero, APlacement,
                                                  AIndispensablesSeuls));
    return r;
}

// Yes/no form of ConseilsDeRessourceChevauchantPlace that stops at the first overlap. It does not
// call SessionConcerneeParPlace; it relies on the conversion giving no placement when there is
// nothing to test.
bool TRequetesConseils::RessourceEnConflitDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                      uint32_t ANumero,
                                                      const TypePlaceEtDuree &APlacement,
                                                      bool AIndispensablesSeuls) {
    const TypeListePlaceEtDuree placements =
        FPlacesSession.PlacesDansLaSession(ASession, APlacement);
    if (placements.Count() == 0) return false;
    for (const uint32_t c :
         ConseilsDeRessourceDansSession(ASession, AGenre, ANumero, AIndispensablesSeuls))
        for (const TypePlaceEtDuree &p : placements)
            if (ChevaucheConseil(p, c)) return true;
    return false;
}

// The sessions are filtered first, so conversion and council search run just for those that the
// placement can reach.
bool TRequetesConseils::RessourceEnConflitAvecConseil(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypePlaceEtDuree &APlacement,
                                                      bool AIndispensablesSeuls) {
    for (const uint32_t s : SessionsConcerneesParPlace(APlacement))
        if (RessourceEnConflitDansSession(s, AGenre, ANumero, APlacement, AIndispensablesSeuls))
            return true;
    return false;
}

// Tells whether an ordinary course stands in the way of a session, that is, whether one of its
// teachers, rooms or staff is indispensable at an overlapping council. It answers yes at the first
// conflict, while DomainesAnnulationParConseils goes on to measure the domain affected.
bool TRequetesConseils::CoursGeneSession(uint32_t ACours, uint32_t ASession) {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || cours->StatutCours == ConseilDeClasse || !FSessions.Existe(ASession))
        return false;
    const TypeDomaine domaineSession = FDomaineSession.DomaineDeLaSession(ASession);
    TypePlaceEtDuree p = FCours.GetPlaceEtDuree(ACours);
    const TypeDomaine domaineCours = cours->DomaineCours;
    for (const uint32_t n : FRelations.RelationsDuCoursSurDomaine(ACours, domaineSession)) {
        const TypeRelationCoursRessource &relation = *FRelations.GetArticleExistant(n);
        if (!GenreGenantConseil(relation.GenreRessource)) continue;
        // The domain is set again for each relation from the course's full domain, so the limits
        // of one resource do not carry over to the next.
        p.Domaine = domaineCours * relation.DomaineRelation;
        if (RessourceEnConflitDansSession(ASession, relation.GenreRessource,
                                          relation.NumeroRessource, p, true))
            return true;
    }
    return false;
}

// Looks for another placed council of the same session to which the person is convened under this
// kind and which overlaps APlacement. The placement is in session places, which is why councils of
// other sessions are not compared. An AConseilIgnore of 0 is used to exclude nothing.
bool TRequetesConseils::ConvoqueAilleursSurPlage(uint32_t APersonne,
                                                 TypeGenreConvocationConseil AGenre,
                                                 const TypePlaceEtDuree &APlacement,
                                                 uint32_t ASession, bool AIndispensablesSeuls,
                                                 uint32_t AConseilIgnore) const {
    for (const uint32_t n : FConvocations.ConvocationsDe(AGenre, APersonne)) {
        TypeConvocationConseil convocation;
        FConvocations.LireExistant(n, convocation);
        if (AIndispensablesSeuls && !convocation.EstObligatoire) continue;
        if (convocation.NumeroConseil == AConseilIgnore) continue;
        const TypeConseilDeClasse *k = FConseils.Get(convocation.NumeroConseil);
        if (k && k->NumeroSession == ASession && CoursPlaceChevauche(k->NumeroCours, APlacement))
            return true;
    }
    return false;
}

// Uses the council's own slot as the range to test. A council that is unknown or not placed has no
// slot and so gives no conflict.
bool TRequetesConseils::ConvoqueEnConflitPourConseil(uint32_t APersonne,
                                                     TypeGenreConvocationConseil AGenre,
                                                     uint32_t AConseil, bool AIndispensablesSeuls,
                                                     bool AIgnorerLeConseil) const {
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k) return false;
    const TypeCours *cours = FCours.Get(k->NumeroCours);
    if (!cours || !EstPlace(cours->Etat)) return false;
    // The domain is not filled in, because the overlap test reads just the place and the duration.
    TypePlaceEtDuree p;
    p.Place = cours->Place;
    p.Duree = cours->Duree;
    // If the person is already convened to this council, its own slot would overlap itself and be
    // reported as a conflict. AIgnorerLeConseil prevents that by naming the council as the one to
    // skip.
    return ConvoqueAilleursSurPlage(APersonne, AGenre, p, k->NumeroSession, AIndispensablesSeuls,
                                    AIgnorerLeConseil ? AConseil : 0);
}

// A staff member can preside one council and attend another as other staff, so both kinds of
// convocation are tested; a conflict in either is enough.
bool TRequetesConseils::PersonnelEnConflitPourConseil(uint32_t APersonnel, uint32_t AConseil,
                                                      bool AIndispensablesSeuls,
                                                      bool AIgnorerLeConseil) const {
    if (!FPersonnels.Existe(APersonnel)) return false;
    return ConvoqueEnConflitPourConseil(APersonnel, GCC_President, AConseil, AIndispensablesSeuls,
                                        AIgnorerLeConseil) ||
           ConvoqueEnConflitPourConseil(APersonnel, GCC_AutrePersonnel, AConseil,
                                        AIndispensablesSeuls, AIgnorerLeConseil);
}

TypeListeCardinal TRequetesConseils::ConseilsNonPlacesDuParticipant(uint32_t ASession,
                                                                    TypeParticipantConseil AGenre,
                                                                    uint32_t ANumero,
                                                                    bool AExtraitsSeuls) const {
    TypeListeCardinal r;
    // Number 0 stands for no particular person: the unplaced councils of the whole session are
    // returned and AGenre is not read.
    if (ANumero == 0) {
        for (const uint32_t c : CoursConseilsNonPlacesDeLaSession(ASession, AExtraitsSeuls))
            r.Append(FConseils.ConseilDuCours(c));
        return r;
    }
    TypeListeCardinal candidats;
    if (AGenre == PC_Professeur)
        candidats = ConseilsDeRessourceDansSession(ASession, TypeGenreRessource::Professeur,
                                                   ANumero, false);
    else if (AGenre == PC_Eleve || AGenre == PC_Responsable || AGenre == PC_Personnel)
        candidats = EnListe(ConseilsOuConvoqueDansSession(
            ASession, GenresConvocationDuParticipant(AGenre, ANumero), ANumero, false));
    for (const uint32_t k : candidats)
        if (const TypeEtatCours e = EtatDuConseil(k); e == EnEchec || e == APoser) r.Append(k);
    return r;
}

// Joins the unplaced councils of several resources in a set, so a council shared by two of them
// appears once. An empty selection means the whole session and not an empty answer.
TypeEnsembleCardinal TRequetesConseils::ConseilsNonPlacesDesRessources(
    uint32_t ASession, std::span<const TypeGenreRessourceEtNumero> ARessources,
    bool AExtraitsSeuls) const {
    TypeEnsembleCardinal r;
    if (ARessources.empty()) {
        // The participant kind passed here has no influence, since the number 0 makes the called
        // method list the whole session.
        for (const uint32_t k :
             ConseilsNonPlacesDuParticipant(ASession, PC_Professeur, 0, AExtraitsSeuls))
            r.Add(k);
        return r;
    }
    for (const TypeGenreRessourceEtNumero &ressource : ARessources)
        for (const uint32_t k : ConseilsNonPlacesDuParticipant(
                 ASession, GenreParticipantDeGenreRessource(ressource.Genre), ressource.Numero,
                 AExtraitsSeuls))
            r.Add(k);
    return r;
}
