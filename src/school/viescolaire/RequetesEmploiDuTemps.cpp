/*
 * Works out which occurrences of a course (the course in one week) are held, and derives from them
 * validity, durations, neighbouring sessions and services. DomaineDuCoursAssure carries much of
 * this: it narrows a set of weeks to the course's own and removes the cancelled ones. Annual
 * places are split into a week and a place in the week before being compared with a course's slot.
 * The search for a neighbouring session goes through CoursCorrespondants, which validates the
 * reference occurrence and gathers the matching ones, then SeanceVoisine keeps the nearest.
 */
#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesGAEV.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"
#include "school/viescolaire/RequetesDispense.h"

#include <algorithm>
#include <cmath>

using enum TypeGenreRessource;

namespace {

// The origins a subject may have for an entry: for kind 4 the user's own subjects only.
bool OrigineAutorisee(TypeOrigineCreationMatiere AOrigine, int32_t AGenreUtilisation) {
    // The other kinds refuse only the empty origin.
    if (AGenreUtilisation != 4) return AOrigine != OCMa_Vide;
    switch (AOrigine) {
    case OCMa_Utilisateur:
    case OCMa_Util_Comportement:
    case OCMa_Util_Religion:
    case OCMa_Util_DirIzirorar:
    case OCMa_Util_Primaire: return true;
    default: return false;
    }
}

} // namespace

TRequetesEmploiDuTemps::TRequetesEmploiDuTemps(
    TXiCours &ACours, TXiRelationCoursRessource &ARelations, TXiPartieDeClasse &AParties,
    TXiService &AServices, TXiMatiere &AMatieres, TXiRelationGroupeComposante &ACompositions,
    TRequetesCoursDeRessource &ACoursDeRessource, TRequetesPlaces &APlaces,
    TRequetesSubstituts &ASubstituts, TRequetesCours &ARequetesCours,
    TRequetesCoursDEleve &ACoursDEleve, TRequetesDispense &ADispenses, TRequetesGAEV &AGaev,
    TParametresGrille &AGrille, TRequetesDatesCycles &ADatesCycles)
    : FCours(ACours), FRelations(ARelations), FParties(AParties), FServices(AServices),
      FMatieres(AMatieres), FCompositions(ACompositions), FCoursDeRessource(ACoursDeRessource),
      FPlaces(APlaces), FSubstituts(ASubstituts), FRequetesCours(ARequetesCours),
      FCoursDEleve(ACoursDEleve), FDispenses(ADispenses), FGaev(AGaev), FGrille(AGrille),
      FDatesCycles(ADatesCycles) {}

// An unknown course answers false, so a caller that gets true may dereference the course. A parent
// course is refused, whereas its children can pass.
bool TRequetesEmploiDuTemps::EstCoursPlaceEnseigne(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    return c && (c->Etat == Impose || c->Etat == Pose) && c->StatutCours != ConseilDeClasse &&
           c->Parente != CoursPere;
}

// Valid means that no obstacle bit is set; ObstaclesDeSeance tells which rules failed.
bool TRequetesEmploiDuTemps::EstSeanceValide(uint32_t ACours, int32_t ASemaine,
                                             int32_t AGenreUtilisation, bool AVerifierSemaine) {
    return ObstaclesDeSeance(ACours, ASemaine, AGenreUtilisation, AVerifierSemaine) == 0;
}

// Gathers the obstacles as bits instead of stopping at the first, so a caller can report them
// together. An unknown course is the exception: nothing else could be read, so its bit comes back
// alone. The kind of use changes the rules on the subject, the teachers, the audience and the
// sharing.
uint16_t TRequetesEmploiDuTemps::ObstaclesDeSeance(uint32_t ACours, int32_t ASemaine,
                                                   int32_t AGenreUtilisation,
                                                   bool AVerifierSemaine) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return ObstacleCoursInexistant;
    uint16_t r = 0;
    if (!EstCoursPlaceEnseigne(ACours)) r |= ObstacleCoursNonEnseigne;
    const TypeMatiere *matiere = FMatieres.Get(c->NumeroMatiere);
    if (!matiere || !OrigineAutorisee(matiere->OrigineCreation, AGenreUtilisation))
        r |= ObstacleMatiere;

    // The resources are asked for the week in question, since a teacher or a class may be attached
    // to the course in some weeks only.
    TypeEnsemblesRessources ressources;
    FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, DomaineDeSemaine(ASemaine), ressources);
    const TypeEnsembleCardinal &professeurs = ressources[Professeur];
    const bool permanence = c->EstPermanence;
    // Kinds 2 and 4 need a teacher in every case. Kind 1 does without one when the course is a
    // permanence or has staff attached. Kind 3 raises nothing here.
    if (professeurs.Count() == 0 &&
        (AGenreUtilisation == 2 || AGenreUtilisation == 4 ||
         (AGenreUtilisation == 1 && !permanence && ressources[Personnel].Count() == 0)))
        r |= ObstacleSansProfesseur;
    const bool sansPublic = ressources[Classe].Count() == 0 && ressources[Groupe].Count() == 0 &&
                            ressources[PartieDivision].Count() == 0;
    // Only a permanence looked at under kind 1 may go without a class, a group and a part.
    if (sansPublic && !(AGenreUtilisation == 1 && permanence)) r |= ObstacleSansPublic;
    // The bit is set for a cancelled week and also for a week that is not among the course's own.
    // The max keeps a negative week from becoming a huge unsigned number.
    if (AVerifierSemaine && !DomaineDuCoursAssure(ACours, DomainePlein, CausesFerieEtHistorique)
                                 .Contient(uint32_t(std::max(ASemaine, 0))))
        r |= ObstacleSemaineNonAssuree;

    // Several teachers sharing one occurrence need a way to share it, unless they teach it
    // together.
    const bool normalOuHistorique =
        c->StatutCours == EnseignementNormal || c->StatutCours == EnseignementHistorique;
    // Shared in co-teaching is judged in that week: the teachers must be there together.
    const bool coEnseignement =
        ASemaine >= 1
            ? FRelations.EstRessourcePartageeEnCoEnseignement(ACours, DomaineDeSemaine(ASemaine))
            : c->CoEnseignement;
    // Child courses, co-taught courses and the other statuses skip both sharing rules below.
    if (normalOuHistorique && c->Parente != CoursFils && !coEnseignement) {
        // Example: a normal course with two teachers and no mode of sharing gets the bit under
        // kinds 1, 2 and 4. The same course with the history status gets it under kind 4 but not
        // under 1 or 2.
        if (AGenreUtilisation != 3 && professeurs.Count() >= 2 &&
            c->ModeRepartition == TypeModeRepartition::Aucun &&
            !(c->StatutCours == EnseignementHistorique &&
              (AGenreUtilisation == 1 || AGenreUtilisation == 2)))
            r |= ObstacleRepartition;
        if (AGenreUtilisation == 3 && !FGaev.EstCoursEntierementGaev(ACours, false)) {
            // Copies, because the loop adds to them the classes and parts found inside the groups.
            TypeEnsembleCardinal classes = ressources[Classe], parties = ressources[PartieDivision];
            for (const uint32_t g : ressources[Groupe]) {
                classes.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(Classe, g));
                parties.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(PartieDivision, g));
            }
            const int32_t groupes = ressources[Groupe].Count();
            // One class alone passes (1 + 0), and so does one group made of one class (1 + 1). A
            // group of two classes fails on the class count, a part fails wherever it comes from,
            // and a course with no audience fails because the sum is 0.
            const bool unPublic = parties.Count() == 0 && classes.Count() <= 1 && groupes <= 1 &&
                                  classes.Count() + groupes > 0;
            if (!unPublic) r |= ObstacleGaev;
        }
    }
    return r;
}

// On domains, * keeps the common weeks and - removes weeks. Asked for weeks 1 to 10, a course
// living in weeks 5 to 20 and cancelled in week 7 gives 5, 6, 8, 9 and 10. An unknown course gives
// the empty domain.
TypeDomaine TRequetesEmploiDuTemps::DomaineDuCoursAssure(uint32_t ACours, TypeDomaine ADomaine,
                                                         TypeCausesAnnulationCours ACauses) {
    const TypeCours *c = FCours.Get(ACours);
    if (!c || ADomaine.EstVide()) return {};
    const TypeDomaine d = ADomaine * c->DomaineCours;
    // An empty set of causes means that cancellations do not count, so the weeks come back without
    // the substitutes being asked.
    if (d.EstVide() || ACauses.EstVide()) return d;
    return d - FSubstituts.DomaineCoursNonAssure(ACours, d, ACauses);
}

// Gives the first and last places of the course within the week, both included. On false the two
// outputs are left as they were.
bool TRequetesEmploiDuTemps::PlagesDuCours(uint32_t ACours, int32_t &APremiere,
                                           int32_t &ADerniere) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return false;
    APremiere = int32_t(FCours.GetPlace(ACours));
    // A course at place 10 that lasts 4 places ends at place 13.
    ADerniere = APremiere + int32_t(c->Duree) - 1;
    return true;
}

// Gives the weeks in which the held course meets the span of annual places, both ends included.
// The two end weeks need a comparison of places; the weeks strictly between them lie wholly in the
// span.
TypeDomaine TRequetesEmploiDuTemps::SemainesDuCoursEntrePlaces(uint32_t ACours, int32_t APlace1,
                                                               int32_t APlace2,
                                                               TypeCausesAnnulationCours ACauses) {
    int32_t debut = 0, fin = 0;
    if (APlace2 < APlace1 || !PlagesDuCours(ACours, debut, fin)) return {};
    int32_t semaine1 = 0, semaine2 = 0;
    bool trouve = false;
    // An annual place also encodes its week, while the course's slot is a place within the week.
    // Each end is therefore split, so that place1 and place2 can be compared with debut and fin.
    const int32_t place1 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace1, semaine1, trouve);
    const int32_t place2 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace2, semaine2, trouve);
    const TypeDomaine candidates = FDatesCycles.DomaineEntreDates(
        FPlaces.DateDePlaceAnnuelle(APlace1), FPlaces.DateDePlaceAnnuelle(APlace2));
    const TypeDomaine tenues = DomaineDuCoursAssure(ACours, candidates, ACauses);
    TypeDomaine r;
    // The loop stays within weeks 1 to 62 even when the split gives a week outside them.
    for (int32_t w = std::max(semaine1, 1); w <= semaine2 && w <= 62; ++w) {
        if (!tenues.Contient(uint32_t(w))) continue;
        // Stays true for a week between the two ends, which no branch below touches.
        bool rencontre = true;
        // Both ends fall in this week, so the slots must overlap: a span of 10 to 20 meets a
        // course on 18 to 21, since 21 >= 10 and 18 <= 20. In a longer span the first week looks
        // only at the course's end and the last week only at its start.
        if (semaine1 == semaine2)
            rencontre = fin >= place1 && debut <= place2;
        else if (w == semaine1)
            rencontre = fin >= place1;
        else if (w == semaine2)
            rencontre = debut <= place2;
        if (rencontre) r.AjouterCycle(uint32_t(w));
    }
    return r;
}

// Counts the places the course occupies inside the span, week by week, and converts the total at
// the end. ADomaine limits the weeks further, and cancelled weeks are already gone through
// SemainesDuCoursEntrePlaces.
double TRequetesEmploiDuTemps::DureeDuCoursEntrePlaces(uint32_t AEleve, uint32_t ACours,
                                                       TypeDomaine ADomaine, int32_t APlace1,
                                                       int32_t APlace2, bool ASansDispenses,
                                                       bool AVerifierEleve) {
    int32_t debut = 0, fin = 0;
    // Pupil 0 gives 0 even when AVerifierEleve is false.
    if (AEleve == 0 || ADomaine.EstVide() || APlace2 < APlace1 ||
        !PlagesDuCours(ACours, debut, fin))
        return 0;
    const TypeDomaine semaines =
        SemainesDuCoursEntrePlaces(ACours, APlace1, APlace2, CausesNonAssureParDefaut) * ADomaine;
    if (semaines.EstVide()) return 0;
    int32_t semaine1 = 0, semaine2 = 0;
    bool trouve = false;
    const int32_t place1 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace1, semaine1, trouve);
    const int32_t place2 = FPlaces.PlaceCycleDePlaceAnnuelle(APlace2, semaine2, trouve);
    int32_t places = 0;
    // The test on w also ends the loop at once should the first week be 0.
    for (int32_t w = semaines.PremierCycle(); w > 0 && w <= semaines.DernierCycle(); ++w) {
        if (!semaines.Contient(uint32_t(w))) continue;
        // This check can be left out when ADomaine already holds only the pupil's own weeks, as in
        // DureeDesCoursDeLEleve.
        if (AVerifierEleve &&
            !FCoursDEleve.EleveDansCoursSemaine(AEleve, ACours, w, GAEV_SansImportance))
            continue;
        // An exemption found for the week drops the whole occurrence, not only the places it
        // covers.
        if (ASansDispenses && FDispenses.ExisteDispenseCours(AEleve, ACours, w)) continue;
        // Only the end weeks are clipped. With a course on 10 to 13 and a span starting at place
        // 12 of its first week, places 12 and 13 remain, so 2 are counted.
        const int32_t premiere = w == semaine1 ? std::max(debut, place1) : debut;
        const int32_t derniere = w == semaine2 ? std::min(fin, place2) : fin;
        if (derniere >= premiere) places += derniere - premiere + 1;
    }
    return FGrille.DureeDePlaces(places);
}

// Adds up the held time of the pupil's courses in the span. Courses of a status other than the
// three listed here do not count.
double TRequetesEmploiDuTemps::DureeDesCoursDeLEleve(uint32_t AEleve, int32_t APlace1,
                                                     int32_t APlace2, bool ASansDispenses) {
    if (AEleve == 0 || APlace2 < APlace1) return 0;
    MappingCardinalDomaine cours;
    FCoursDEleve.CoursEtSemainesDElevePendantPlages(
        cours, AEleve, APlace1, APlace2,
        {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, {},
        GAEV_SansImportance, false);
    double r = 0;
    // The weeks in the pair were found for this pupil, so the last argument skips a second check
    // of his presence.
    for (const auto &paire : cours.Paires())
        r += DureeDuCoursEntrePlaces(AEleve, paire.Cle, paire.Valeur, APlace1, APlace2,
                                     ASansDispenses, false);
    return r;
}

// Maps each course of the resource to the weeks in which it is really attached to it. Unplaced
// courses are left out, and so are courses with no week left, so a key in the result has at least
// one week.
MappingCardinalDomaine TRequetesEmploiDuTemps::DomainesDesCoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
    TypeCausesAnnulationCours ACauses) {
    MappingCardinalDomaine r;
    for (const uint32_t n : FCoursDeRessource.RelationsDeRessource(
             TypeDateEffet::MakeAnnuel, AGenre, ANumero, AStatuts, ADomaine, false, false, false)) {
        const TypeRelationCoursRessource *relation = FRelations.Get(n);
        const TypeCours *c = relation ? FCours.Get(relation->NumeroCours) : nullptr;
        if (!c || (c->Etat != Impose && c->Etat != Pose)) continue;
        // A week must belong to the relation, to the request and to the course at once.
        TypeDomaine semaines = relation->DomaineRelation * ADomaine * c->DomaineCours;
        if (!semaines.EstVide() && !ACauses.EstVide())
            semaines = semaines -
                       FSubstituts.DomaineCoursNonAssure(relation->NumeroCours, semaines, ACauses);
        if (semaines.EstVide()) continue;
        // Several relations may tie the resource to the same course, so their weeks are joined:
        // weeks 1 to 5 from one and 10 to 12 from another end up under one key.
        r.SetValue(relation->NumeroCours, r.GetValue(relation->NumeroCours) + semaines);
    }
    return r;
}

TypeEnsembleCardinal TRequetesEmploiDuTemps::CoursDeRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
    TypeCausesAnnulationCours ACauses) {
    TypeEnsembleCardinal r;
    // Courses without a remaining week have no entry in the map, so its keys are the answer.
    for (const uint32_t c :
         DomainesDesCoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, ACauses).Keys())
        r.Add(c);
    return r;
}

// Adds up the length of the service's courses as a fraction of a day, keeping normal and history
// courses apart. The service must be a subject service for one class or one group; naming both or
// neither gives 0.
double TRequetesEmploiDuTemps::VolumeHoraireDuService(uint32_t AService, bool ATousLesCours) {
    const TypeService *service = FServices.Get(AService);
    if (!service || !service->EstServiceMatiere() ||
        (service->NumeroClasse != 0 && service->NumeroGroupe != 0))
        return 0;
    const TypeGenreRessource genre = service->NumeroClasse != 0 ? Classe : Groupe;
    const uint32_t ressource =
        service->NumeroClasse != 0 ? service->NumeroClasse : service->NumeroGroupe;
    if (ressource == 0) return 0;
    // Read once here, as each course's teachers are checked against it below.
    const TypeEnsembleCardinal professeursDuService = FServices.ProfesseursDuService(AService);
    int32_t minutes[2] = {0, 0}; // normal, history
    bool avecNormal = false;
    for (const uint32_t n :
         CoursDeRessourceSurDomaine(genre, ressource, {EnseignementNormal, EnseignementHistorique},
                                    DomainePlein, CausesFerieEtHistorique)) {
        const TypeCours *c = FCours.Get(n);
        // Passing this test also proves that c is not null for the reads that follow.
        if (!EstCoursPlaceEnseigne(n)) continue;
        // The subject the course has for that resource over its held weeks; a course reaching
        // the resource only through a part or a group answers with its own.
        uint32_t matiere = FCoursDeRessource.MatiereDeRessourceDansCours(
            TypeDateEffet::MakeAnnuel, n, genre, ressource,
            DomaineDuCoursAssure(n, DomainePlein, CausesFerieEtHistorique));
        // 0 means that no subject was found for the resource itself.
        if (!matiere) matiere = c->NumeroMatiere;
        if (matiere != service->NumeroMatiere) continue;
        // By default a course counts only when all its teachers belong to the service. One without
        // a teacher passes the loop, having none to contradict it.
        if (!ATousLesCours) {
            const TypeEnsembleCardinal professeurs =
                FRelations.EnsembleRessourcesDuCoursDeGenre(n, Professeur);
            bool dansLeService = true;
            for (const uint32_t p : professeurs)
                dansLeService = dansLeService && professeursDuService.Contains(p);
            if (!dansLeService) continue;
            // A co-taught service also wants two teachers in the course, which shuts out a course
            // given by one of them alone. EPI subjects are exempt from this.
            if (service->EstEnCoEnseignement && professeurs.Count() < 2 &&
                !FMatieres.EstEPI(c->NumeroMatiere))
                continue;
        }
        // Whole minutes, so that a half of an odd number of minutes rounds down.
        int32_t m = int32_t(std::lround(FRequetesCours.DureeDuCours(n) * 24 * 60));
        // The length is in days, hence the factor 24 * 60 above. A course that is not SemaineAB
        // counts for half: 55 minutes give 27.
        if (c->Periode != TypeGenrePeriode::SemaineAB) m /= 2;
        const bool normal = c->StatutCours == EnseignementNormal;
        avecNormal = avecNormal || normal;
        minutes[normal ? 0 : 1] += m;
    }
    // The two totals are never added: one normal course is enough for the history total to be
    // ignored. The division brings the minutes back to a fraction of a day.
    return (avecNormal ? minutes[0] : minutes[1]) / (24.0 * 60.0);
}

// Also hands back the annual place, which orders occurrences across weeks where the place in the
// week could not.
TDateTime TRequetesEmploiDuTemps::DateDeSeance(uint32_t ACours, int32_t ASemaine,
                                               int32_t &APlaceAnnuelle) {
    APlaceAnnuelle = FPlaces.PlaceAnnuelleDePlace(int32_t(FCours.GetPlace(ACours)), ASemaine);
    return FPlaces.DateDePlaceAnnuelle(APlaceAnnuelle);
}

// Compares the audience of a candidate occurrence with that of the reference. AElevesRef is read
// only for ElevesCommuns, so the caller has to fill it for that mode alone; the other two modes
// look only at classes, groups and parts.
bool TRequetesEmploiDuTemps::AudiencesCorrespondent(TypeComparaisonAudiences AComparaison,
                                                    const TypeEnsemblesRessources &ARef,
                                                    const TypeEnsembleCardinal &AElevesRef,
                                                    uint32_t ACours,
                                                    const TypeEnsemblesRessources &ARessources,
                                                    TDateTime ADate) {
    const auto memes = [&] {
        return ARef[Groupe] == ARessources[Groupe] && ARef[Classe] == ARessources[Classe] &&
               ARef[PartieDivision] == ARessources[PartieDivision];
    };
    const auto sansPublic = [](const TypeEnsemblesRessources &A) {
        return A[Groupe].Count() == 0 && A[Classe].Count() == 0 && A[PartieDivision].Count() == 0;
    };
    // Also true when there is no class at all, which is why the callers below test for exactly
    // one.
    const auto classeSeule = [](const TypeEnsemblesRessources &A) {
        return A[Groupe].Count() == 0 && A[PartieDivision].Count() == 0 && A[Classe].Count() <= 1;
    };
    switch (AComparaison) {
    case AudiencesIdentiques: return memes();
    case ElevesCommuns: {
        // The pupils are those of the candidate on the day of its occurrence, and one in common is
        // enough.
        TCardinalDynArray eleves;
        FCoursDEleve.ElevesDuCoursEntreDates(eleves, ACours, ADate, ADate, GAEV_SansImportance,
                                             false);
        return TypeEnsembleCardinal(std::span<const uint32_t>(eleves)).Intersects(AElevesRef);
    }
    case AudiencesCompatibles:
        if (sansPublic(ARef) && sansPublic(ARessources)) return true;
        if (classeSeule(ARessources)) {
            // The candidate has no audience here while the reference has one, since two empty
            // audiences were matched above.
            if (ARessources[Classe].Count() != 1) return false;
            const uint32_t classe = ARessources[Classe].GetVal(0);
            if (ARef[Classe].Contains(classe)) return true;
            // A part belongs to a class, so a reference given to a part of class 3 matches a
            // candidate given to the whole of class 3.
            for (const uint32_t partie : ARef[PartieDivision])
                if (FParties.GetNumeroClasse(partie) == classe) return true;
            return false;
        }
        // The reverse case: a reference for class 3 alone matches a candidate that gathers classes
        // 3 and 4.
        if (classeSeule(ARef) && ARef[Classe].Count() == 1)
            return ARessources[Classe].Contains(ARef[Classe].GetVal(0));
        // With several classes, groups or parts on both sides, only identical audiences match.
        return memes();
    }
    return false;
}

// Fills ACorrespondants with the weeks, for each course, whose occurrences can stand as a session
// of the same teaching as the reference. The list stays empty when the reference is not valid, is
// not held, or is not taught by the requested teacher.
void TRequetesEmploiDuTemps::CoursCorrespondants(uint32_t ACours, int32_t ASemaine,
                                                 uint32_t AProfesseur,
                                                 TDomainePar<uint32_t> &ACorrespondants,
                                                 bool AParProfesseur,
                                                 TypeComparaisonAudiences AComparaison) {
    ACorrespondants.Clear();
    // The week check is turned off because the very next test makes it, with
    // CausesNonAssureParDefaut in place of the causes ObstaclesDeSeance would use.
    if (!EstSeanceValide(ACours, ASemaine, 2, false) ||
        DomaineDuCoursAssure(ACours, DomaineDeSemaine(ASemaine), CausesNonAssureParDefaut)
            .EstVide())
        return;
    TypeEnsemblesRessources reference;
    FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, DomaineDeSemaine(ASemaine), reference);
    const TypeEnsembleCardinal &professeursRef = reference[Professeur];
    if (AProfesseur != 0 && !professeursRef.Contains(AProfesseur)) return;
    // The reference goes in without being compared with itself. Callers looking for another
    // session must therefore set it aside, as SeanceVoisine does by its place.
    ACorrespondants.AddDomaine(ACours, DomaineDeSemaine(ASemaine));
    const TypeEnsembleCardinal professeurs =
        AProfesseur != 0 ? TypeEnsembleCardinal{AProfesseur} : professeursRef;
    // Each teacher's subject in the reference course, a candidate being left out as soon as
    // one of them teaches it another subject.
    QList<std::pair<uint32_t, uint32_t>> matieres;
    // Without AParProfesseur the list stays empty, so no candidate is refused for its subject.
    if (AParProfesseur)
        for (const uint32_t p : professeurs)
            matieres.append({p, FCoursDeRessource.MatiereDuProfesseurDansCours(p, ACours)});
    // The reference occurrence's pupils, read once for every candidate week.
    TypeEnsembleCardinal elevesRef;
    if (AComparaison == ElevesCommuns) {
        int32_t placeRef = 0;
        const TDateTime dateRef = DateDeSeance(ACours, ASemaine, placeRef);
        TCardinalDynArray eleves;
        FCoursDEleve.ElevesDuCoursEntreDates(eleves, ACours, dateRef, dateRef, GAEV_SansImportance,
                                             false);
        elevesRef = TypeEnsembleCardinal(std::span<const uint32_t>(eleves));
    }

    // A course shared by several of these teachers comes up once for each of them; the subtraction
    // of accepted weeks below avoids testing those weeks again.
    for (const uint32_t p : professeurs) {
        const auto domaines = FCoursDeRessource.DomainesDesCoursDeRessource(
            TypeDateEffet::MakeAnnuel, Professeur, p,
            {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, DomainePlein,
            false);
        for (const auto &[candidat, domaineDuProfesseur] : domaines->ToArray()) {
            TypeDomaine semaines =
                DomaineDuCoursAssure(candidat, DomainePlein, CausesNonAssureParDefaut);
            // For a named teacher, only the weeks in which he is attached to the candidate count.
            // Otherwise the presence of a reference teacher is checked week by week further down.
            if (AProfesseur != 0) semaines = semaines * domaineDuProfesseur;
            semaines = semaines - ACorrespondants.GetDomaine(candidat);
            if (semaines.EstVide()) continue;
            // A plain copy: the fuzzing compiler does not let lambdas capture bindings.
            const uint32_t cours = candidat;
            const bool autreMatiere =
                std::any_of(matieres.cbegin(), matieres.cend(), [&](const auto &AMatiere) {
                    const uint32_t m =
                        FCoursDeRessource.MatiereDuProfesseurDansCours(AMatiere.first, cours);
                    // 0 means no subject for that teacher in the candidate, which is no objection.
                    // If teacher 5 has subject 8 in the reference, a candidate where he has 0 or 8
                    // stays and one where he has 9 goes.
                    return m != 0 && m != AMatiere.second;
                });
            if (autreMatiere) continue;
            for (int32_t w = 1; w <= 62; ++w) {
                // Validity is judged again for each week, because teachers and audience may change
                // from one to the next.
                if (!semaines.Contient(uint32_t(w)) || !EstSeanceValide(candidat, w, 2, false))
                    continue;
                TypeEnsemblesRessources ressources;
                FRelations.EnsemblesRessourcesDuCoursParGenre(candidat, DomaineDeSemaine(w),
                                                              ressources);
                // With no teacher named, at least one teacher of the reference must be there in
                // that very week.
                if (AProfesseur == 0 && !ressources[Professeur].Intersects(professeursRef))
                    continue;
                int32_t place = 0;
                const TDateTime date = DateDeSeance(candidat, w, place);
                if (AudiencesCorrespondent(AComparaison, reference, elevesRef, candidat, ressources,
                                           date))
                    ACorrespondants.AddDomaine(candidat, DomaineDeSemaine(w));
            }
        }
    }
}

// Finds the nearest matching occurrence after or before the reference and returns its date. When
// there is none, the date, the course and the week are all 0, so a caller can test any of them.
TDateTime TRequetesEmploiDuTemps::SeanceVoisine(bool ASuivante, uint32_t AProfesseur,
                                                int32_t ASemaine, uint32_t ACours, bool AMemeDate,
                                                bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                                                int32_t &ASemaineTrouvee, bool AParProfesseur,
                                                TypeComparaisonAudiences AComparaison) {
    ACoursTrouve = 0;
    ASemaineTrouvee = 0;
    // Outside weeks 1 to 62 there is no reference occurrence to start from.
    if (ASemaine < 1 || ASemaine > 62) return 0;
    TDomainePar<uint32_t> correspondants;
    CoursCorrespondants(ACours, ASemaine, AProfesseur, correspondants, AParProfesseur,
                        AComparaison);
    int32_t placeRef = 0;
    // The whole part of a TDateTime is the day, so two occurrences on the same day compare equal
    // whatever their hours.
    const double jourRef = std::floor(DateDeSeance(ACours, ASemaine, placeRef));
    const TypeCausesAnnulationCours causes =
        AFerieEtHistorique ? CausesFerieEtHistorique : CausesNonAssureParDefaut;
    const auto nonAssure = [&](uint32_t ACandidat, int32_t AW, TypeCausesAnnulationCours AC) {
        return FSubstituts.EstCoursNonAssure(ACandidat, DomaineDeSemaine(AW), AC);
    };
    TDateTime r = 0;
    int32_t placeTrouvee = 0;
    for (const auto &[candidat, semaines] : correspondants.ToArray()) {
        const int32_t pas = ASuivante ? 1 : -1;
        // Walks away from the reference week: from week 12 it tries 12, 13, 14 going forward and
        // 12, 11, 10 going back. Week 12 itself is included, since the neighbour may be later or
        // earlier in the same week.
        for (int32_t w = ASemaine; w >= 1 && w <= 62; w += pas) {
            if (!semaines.Contient(uint32_t(w)) || nonAssure(candidat, w, causes)) continue;
            int32_t place = 0;
            const TDateTime date = DateDeSeance(candidat, w, place);
            const double jour = std::floor(date);
            // Without AMemeDate the whole day of the reference is passed over, not only its own
            // slot.
            if (!AMemeDate && (ASuivante ? jour <= jourRef : jour >= jourRef)) continue;
            // The strict comparison sets aside the reference itself, and with it any other course
            // that begins at the same place.
            if (ASuivante ? place <= placeRef : place >= placeRef) continue;
            // Equal places: going back with the holidays alone, an occurrence held for every
            // cause wins over one that is not.
            const bool prendre =
                ACoursTrouve == 0 || (ASuivante ? place < placeTrouvee : place > placeTrouvee) ||
                (!ASuivante && place == placeTrouvee && AFerieEtHistorique &&
                 nonAssure(ACoursTrouve, ASemaineTrouvee, CausesNonAssureParDefaut) &&
                 !nonAssure(candidat, w, CausesNonAssureParDefaut));
            // Outside that case a tie changes nothing, and the candidate met first stays.
            if (prendre) {
                ACoursTrouve = candidat;
                ASemaineTrouvee = w;
                placeTrouvee = place;
                r = date;
            }
            // Further weeks of this candidate can only be farther away, so its first acceptable
            // one settles it, kept or not.
            break;
        }
    }
    return r;
}

TDateTime TRequetesEmploiDuTemps::SeancePrecedente(uint32_t AProfesseur, int32_t ASemaine,
                                                   uint32_t ACours, bool AMemeDate,
                                                   bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                                                   int32_t &ASemaineTrouvee, bool AParProfesseur,
                                                   TypeComparaisonAudiences AComparaison) {
    return SeanceVoisine(false, AProfesseur, ASemaine, ACours, AMemeDate, AFerieEtHistorique,
                         ACoursTrouve, ASemaineTrouvee, AParProfesseur, AComparaison);
}

TDateTime TRequetesEmploiDuTemps::SeanceSuivante(uint32_t AProfesseur, int32_t ASemaine,
                                                 uint32_t ACours, bool AMemeDate,
                                                 bool AFerieEtHistorique, uint32_t &ACoursTrouve,
                                                 int32_t &ASemaineTrouvee, bool AParProfesseur,
                                                 TypeComparaisonAudiences AComparaison) {
    return SeanceVoisine(true, AProfesseur, ASemaine, ACours, AMemeDate, AFerieEtHistorique,
                         ACoursTrouve, ASemaineTrouvee, AParProfesseur, AComparaison);
}

TDateTime TRequetesEmploiDuTemps::DateSeanceSuivante(uint32_t AProfesseur, int32_t ASemaine,
                                                     uint32_t ACours, bool AMemeDate,
                                                     bool AFerieEtHistorique, bool AParProfesseur,
                                                     TypeComparaisonAudiences AComparaison) {
    // The search must write its course and week somewhere; only the date is of use here, 0 when
    // there is no next session.
    uint32_t cours = 0;
    int32_t semaine = 0;
    return SeanceSuivante(AProfesseur, ASemaine, ACours, AMemeDate, AFerieEtHistorique, cours,
                          semaine, AParProfesseur, AComparaison);
}

// Finds the services an occurrence counts for, from its audience, its teachers and the mode. The
// audience has to come down to one group or one class; anything else gives an empty set, as do an
// unknown course and a week below 1.
TypeEnsembleCardinal TRequetesEmploiDuTemps::ServicesDuCoursEnSemaine(int32_t AMode,
                                                                      uint32_t ACours,
                                                                      int32_t ASemaine,
                                                                      uint32_t AProfesseur) {
    if (ACours == 0 || ASemaine < 1 || !FCours.Get(ACours)) return {};
    TypeEnsemblesRessources ressources;
    FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, DomaineDeSemaine(ASemaine), ressources);
    // Copies, as the parts and classes of the groups are added to them.
    TypeEnsembleCardinal classes = ressources[Classe], parties = ressources[PartieDivision];
    const TypeEnsembleCardinal &groupes = ressources[Groupe];
    for (const uint32_t g : groupes) {
        classes.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(Classe, g));
        parties.AddNotSorted(FCompositions.ComposantesDeGenreDuGroupe(PartieDivision, g));
    }
    // One group, whatever classes it gathers, or one class alone.
    uint32_t classe = 0, groupe = 0;
    // A part rules the occurrence out even when it is only found inside a group.
    if (parties.Count() != 0) return {};
    if (groupes.Count() == 1)
        groupe = groupes.GetVal(0);
    else if (groupes.Count() == 0 && classes.Count() == 1)
        classe = classes.GetVal(0);
    else
        return {};
    // A named teacher takes the place of the course's own teachers. With neither, the intersection
    // below is empty and no service is kept.
    const TypeEnsembleCardinal professeurs =
        AProfesseur != 0 ? TypeEnsembleCardinal{AProfesseur} : ressources[Professeur];
    const TCardinalDynArray candidats = classe != 0 ? FServices.ServicesDeLaClasse(classe, false)
                                                    : FServices.ServicesDuGroupe(groupe, false);
    TypeEnsembleCardinal r;
    for (const uint32_t s : candidats) {
        const TypeService *service = FServices.Get(s);
        // One of classe and groupe is 0 here, so a search for class 7 also refuses a service for
        // class 7 with group 3. A teacher attached only to the parent service counts as well.
        if (!service || service->NumeroClasse != classe || service->NumeroGroupe != groupe ||
            !FServices.ProfesseursDuServiceEtDuPere(s).Intersects(professeurs))
            continue;
        bool retenu = false;
        // Mode 1 keeps the subject services and mode 0 goes by the marks; another mode keeps
        // nothing.
        if (AMode == 1)
            retenu = service->GenreService == GS_Matiere;
        else if (AMode == 0 && !FServices.EstSansNotes(s)) {
            // For a class, only a service with neither sub-services nor attached services is kept.
            if (groupe == 0)
                retenu = FServices.SousServices(s).Count() == 0 &&
                         FServices.ServicesDeRattachement(s).Count() == 0;
            else {
                TypeService pere;
                // For a group, a service with sub-services is still kept if it is itself a
                // sub-subject whose parent is co-taught. LireServicePere has to stay before the
                // read of pere, which it fills.
                retenu = FServices.SousServices(s).Count() == 0 ||
                         (service->GenreService == GS_SousMatiere &&
                          FServices.LireServicePere(s, pere) && pere.EstEnCoEnseignement);
            }
        }
        if (retenu) r.Add(s);
    }
    return r;
}
