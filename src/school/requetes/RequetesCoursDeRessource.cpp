/*
 * Answers questions about one resource, such as a teacher, class, class part, group or room, in
 * the courses: where it is present, with which others, for what subject and for how long. Many
 * methods first widen the resource to its associated ones, then look for a course relation that
 * meets the weeks asked. Father courses are mostly read through their children. Subject, weighting
 * and alternance come from the teachers' relations or from the course itself, and the alternance
 * then feeds the weighted durations. The queries are const and read through F; what several calls
 * share, such as relations already read or computed numerators, is passed in by the caller.
 */
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/classes/Classe.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationClassePP.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesProfesseur.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <array>
#include <cmath>

using G = TypeGenreRessource;

namespace {

// A teacher's courses of the statuses, fathers aside, in the states asked: the courses his
// linked classes and groups are read from.
TCardinalDynArray CoursDuProfesseurDansEtats(const TXiRelationCoursRessource &ARelations,
                                             const TXiCours &ACours, uint32_t AProfesseur,
                                             TypeEnsembleStatut AStatuts, TypeEtatsCours AEtats) {
    // The search knows statuses and parentage but not states, so the state is tested afterwards on
    // the courses it returns.
    TCardinalDynArray r;
    for (const uint32_t cours :
         ARelations.CoursDeRessource(TypeGenreRessource::Professeur, AProfesseur, AStatuts,
                                     DomainePlein, {CoursPere}, false))
        if (AEtats.Contient(ACours.GetEtat(cours))) r.append(cours);
    return r;
}
bool EstExclue(std::span<const uint32_t> AExclues, uint32_t ARelation) {
    return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}
} // namespace

// The four flags say what to leave out, so callers holding a positive flag pass its negation. The
// list can hold genres other than AGenre, which is why the loops over it search with the genre of
// the entry and not with the one asked.
void TRequetesCoursDeRessource::Associees(TypeListeGenreRessourceEtNumero &AListe,
                                          const TypeDateEffet &ADateEffet, G AGenre,
                                          uint32_t ANumero, bool ASansSousRessources,
                                          bool ASansParents, bool ASansGroupes,
                                          bool ASalleLocale) const {
    F.Ressources.RessourcesConcernees(AListe, ADateEffet, AGenre, ANumero, ASansSousRessources,
                                      ASansParents, ASansGroupes, ASalleLocale);
}

// The first associated resource with a relation wins, so the order of AAssociees decides which
// relation comes back when several would match.
bool TRequetesCoursDeRessource::TrouverDansCours(const TypeListeGenreRessourceEtNumero &AAssociees,
                                                 uint32_t ACours, TypeDomaine ADomaine,
                                                 std::span<const uint32_t> AExclues,
                                                 uint32_t &ARelation) const {
    for (const TypeGenreRessourceEtNumero &r : AAssociees)
        if (TrouverRelationDansCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    // Needed for an empty list, where no search has written to ARelation and a value left by the
    // caller would otherwise look like a result.
    ARelation = 0;
    return false;
}

// --- courses of a resource ---

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues, bool ASansParents,
    bool ASansSousRessources) const {
    TypeEnsembleCardinal res;
    CoursDeRessource(res, ADateEffet, AGenre, ANumero, ADomaine, AStatuts, AParentesExclues,
                     ASansParents, ASansSousRessources);
    return res;
}

// Empties ACours first, so results of successive calls do not pile up. The courses of the
// associated resources are then merged into the set, where a course reached through two of them
// stands once. Groups are left out of the widening whatever the flags passed.
void TRequetesCoursDeRessource::CoursDeRessource(
    TypeEnsembleCardinal &ACours, const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero,
    TypeDomaine ADomaine, TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    bool ASansParents, bool ASansSousRessources) const {
    ACours.Clear();
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents, true,
              true);
    for (const TypeGenreRessourceEtNumero &r : associees)
        F.RelationsCours.AjouterCoursDeRessource(ACours, r.Genre, r.Numero, AStatuts, ADomaine,
                                                 AParentesExclues);
}

// With AFamilleSalles a room takes its whole family and AAvecSousRessources has no effect. In the
// other branch a room keeps to its own parents' side out of the list, while the other genres bring
// their parents, and AAvecSousRessources decides on the sub-resources.
TypeListeGenreRessourceEtNumero
TRequetesCoursDeRessource::RessourcesAssocieesAvecSalles(const TypeDateEffet &ADateEffet, G AGenre,
                                                         uint32_t ANumero, bool AFamilleSalles,
                                                         bool AAvecSousRessources) const {
    TypeListeGenreRessourceEtNumero res;
    if (AFamilleSalles && AGenre == G::Salle)
        // Outside the local mode a room brings its top group and everything below it.
        Associees(res, ADateEffet, AGenre, ANumero, false, false, true, false);
    else
        Associees(res, ADateEffet, AGenre, ANumero, !AAvecSousRessources, AGenre == G::Salle, true,
                  true);
    return res;
}

// Gathers relation numbers, not courses, so a course can be behind several of them.
// CoursDesRelationsDeRessource and DomainesDesCoursDeRessource build on this set, one keeping the
// courses and the other their weeks.
TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles, bool AAvecSousRessources,
    bool AGroupesSeulement) const {
    const bool groupesSeulement = AGroupesSeulement && AGenre == G::Groupe;
    TypeEnsembleCardinal res;
    for (const TypeGenreRessourceEtNumero &r : RessourcesAssocieesAvecSalles(
             ADateEffet, AGenre, ANumero, AFamilleSalles, AAvecSousRessources)) {
        // Relations of groups and of other genres are not mixed. With AGroupesSeulement on a group
        // only entries of the group genre pass; in the other cases such entries are dropped, so a
        // group asked for without the flag counts through its associated resources of other genres
        // alone.
        if ((r.Genre == G::Groupe) != groupesSeulement) continue;
        for (const uint32_t relation : F.RelationsCours.RelationsDeRessourceParStatut(
                 r.Genre, r.Numero, AStatuts, ADomaine, false))
            res.Add(relation);
    }
    return res;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDesRelationsDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles) const {
    TypeEnsembleCardinal res;
    for (const uint32_t relation : RelationsDeRessource(ADateEffet, AGenre, ANumero, AStatuts,
                                                        ADomaine, AFamilleSalles, true, false))
        res.Add(F.RelationsCours.GetExistant(relation).NumeroCours);
    return res;
}

// Gives for each course the union of the weeks of its relations, cut to ADomaine. Relations over
// weeks 1 to 10 and 8 to 20, asked for weeks 5 to 15, give 5 to 10 and 8 to 15, which together
// make 5 to 15. The caller owns the map returned.
std::unique_ptr<TDomainePar<uint32_t>> TRequetesCoursDeRessource::DomainesDesCoursDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AFamilleSalles) const {
    auto res = std::make_unique<TDomainePar<uint32_t>>(300);
    for (const uint32_t relation : RelationsDeRessource(ADateEffet, AGenre, ANumero, AStatuts,
                                                        ADomaine, AFamilleSalles, true, false)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        res->AddDomaine(r.NumeroCours, r.DomaineRelation * ADomaine);
    }
    return res;
}

// Fathers are excluded from the search, so the calendars come from simple courses and children.
// Parents and sub-resources are both included: a class also brings the calendars of courses that
// hold just one of its parts.
TypeEnsembleCardinal
TRequetesCoursDeRessource::CalendriersDeRessource(const TypeDateEffet &ADateEffet, G AGenre,
                                                  uint32_t ANumero, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal res;
    for (const uint32_t cours : CoursDeRessource(ADateEffet, AGenre, ANumero, ADomaine,
                                                 {EnseignementNormal}, {CoursPere}, false, false))
        if (const TypeCours *c = F.Cours.Get(cours)) res.Add(c->NumeroCalendrier);
    return res;
}

// Stores the addresses of the relation records, not copies, so the object must not be used once
// those records have moved or gone. A second call replaces the course read before.
void TRelationsLuesDuCours::Lire(const TXiRelationCoursRessource &ARelations, uint32_t ACours) {
    FCours = ACours;
    FLignes.clear();
    for (const uint32_t n : ARelations.RelationsDuCours(ACours))
        FLignes.push_back(&ARelations.GetExistant(n));
}

// Unites the weeks of the relations with exactly this genre and number. An empty result means the
// resource is absent over ADomaine, and given to AjouterRessources it adds nothing, since an empty
// domain is disjoint from whatever weeks a relation has.
TypeDomaine TRelationsLuesDuCours::DomaineDeRessource(G AGenre, uint32_t ANumero,
                                                      TypeDomaine ADomaine) const {
    TypeDomaine d;
    for (const TypeRelationCoursRessource *r : FLignes)
        if (r->GenreRessource == AGenre && r->NumeroRessource == ANumero)
            d.AjouterDomaine(r->DomaineRelation * ADomaine);
    return d;
}

void TRelationsLuesDuCours::AjouterRessources(TypeEnsembleCardinal &AEnsemble, G AGenre,
                                              TypeDomaine ADomaine) const {
    for (const TypeRelationCoursRessource *r : FLignes)
        if (r->GenreRessource == AGenre && !r->DomaineRelation.EstDisjoint(ADomaine))
            AEnsemble.Add(r->NumeroRessource);
}

// Prepares the two inputs of the overload below: the associated resources and the relations of the
// course. Code that already has them can call that overload directly and avoid reading the
// relations again.
void TRequetesCoursDeRessource::RemplirRessourcesDuCours(
    const TypeDateEffet &ADateEffet, G AGenreVoulu, bool ASansComposantes, uint32_t ACours,
    G AGenre, uint32_t ANumero, bool ASansSousRessources, bool ASansParents, bool ASansGroupes,
    bool ASalleLocale, TypeDomaine ADomaine, bool AVider,
    TypeEnsemblesRessources &AEnsembles) const {
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents,
              ASansGroupes, ASalleLocale);
    TRelationsLuesDuCours relations;
    relations.Lire(F.RelationsCours, ACours);
    RemplirRessourcesDuCours(associees, AGenreVoulu, ASansComposantes, relations, ADomaine, AVider,
                             AEnsembles);
}

// Collects the resources that meet the starting one in the course during the same weeks. For an
// associated resource its weeks within ADomaine are found first, then the relations touching them
// are added. A teacher there in weeks 1 to 10 brings a class of weeks 8 to 20 but not one of weeks
// 11 to 20. With AVider false the results are added to what AEnsembles already holds.
void TRequetesCoursDeRessource::RemplirRessourcesDuCours(
    const TypeListeGenreRessourceEtNumero &AAssociees, G AGenreVoulu, bool ASansComposantes,
    const TRelationsLuesDuCours &ARelations, TypeDomaine ADomaine, bool AVider,
    TypeEnsemblesRessources &AEnsembles) const {
    if (AVider) InitialiserEnsemblesParGenreRessource(AEnsembles);
    const auto ajouter = [&](G AGenreCours, TypeDomaine ADomaineRessource) {
        ARelations.AjouterRessources(AEnsembles[AGenreCours], AGenreCours, ADomaineRessource);
    };
    // The groups are read from a copy: a component may itself be a group.
    const auto composantes = [&](bool AEnlever) {
        const TypeEnsembleCardinal groupes = AEnsembles[G::Groupe];
        for (const uint32_t groupe : groupes)
            for (const TypeGenreRessourceEtNumero &c :
                 F.Compositions.ListeComposantesDuGroupe(groupe)) {
                if (AEnlever)
                    AEnsembles[c.Genre].Remove(c.Numero);
                else
                    AEnsembles[c.Genre].Add(c.Numero);
            }
    };
    for (const TypeGenreRessourceEtNumero &r : AAssociees) {
        const TypeDomaine d = ARelations.DomaineDeRessource(r.Genre, r.Numero, ADomaine);
        switch (AGenreVoulu) {
        case G::Professeur:
        case G::Salle:
        case G::Personnel:
        case G::Materiel: ajouter(AGenreVoulu, d); break;
        case G::Groupe:
            ajouter(G::Groupe, d);
            // For groups ASansComposantes just skips this expansion, whereas for classes and parts
            // below it turns adding into removing.
            if (!ASansComposantes) composantes(false);
            break;
        case G::Classe:
        case G::PartieDivision:
            // The groups must be loaded before the components are worked out from them. With
            // ASansComposantes a class or part that belongs to a group found here is taken out,
            // even if the course also holds it directly; otherwise it is added. The group, class
            // and part sets are all filled, whichever of the two genres was asked for, and
            // ClassesLieesAuProfesseur uses that to read the parts.
            ajouter(G::Groupe, d);
            ajouter(G::Classe, d);
            ajouter(G::PartieDivision, d);
            composantes(ASansComposantes);
            break;
        default: break;
        }
    }
}

// --- presence of a resource in a course ---

bool TRequetesCoursDeRessource::TrouverRelationDansCours(G AGenre, uint32_t ANumero,
                                                         uint32_t ACours, TypeDomaine ADomaine,
                                                         std::span<const uint32_t> AExclues,
                                                         uint32_t &ARelation) const {
    // Relation number 0 stands for "none", a convention shared by the search methods of this class
    // that return a relation.
    ARelation = F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(
        ACours, AGenre, ANumero, ADomaine, AExclues);
    return ARelation != 0;
}

// Looks on the course itself for the exact resource, then, with AAvecAssociees, in its children
// for the resource or an associated one. The associated resources are not tried on ACours itself;
// EstRessourceDuCoursEtenduAvecRelation does that.
bool TRequetesCoursDeRessource::EstRessourceDuCoursAvecRelation(
    uint32_t &ARelation, G AGenre, uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
    bool AAvecAssociees, std::span<const uint32_t> AExclues) const {
    if (TrouverRelationDansCours(AGenre, ANumero, ACours, ADomaine, AExclues, ARelation))
        return true;
    if (AAvecAssociees) {
        TypeListeGenreRessourceEtNumero associees;
        // Sub-resources are brought in for a class and parents for a class part, so a class is
        // found through its parts and a part through its class. The other genres get neither.
        Associees(associees, TypeDateEffet::MakeAnnuel, AGenre, ANumero, AGenre != G::Classe,
                  AGenre != G::PartieDivision, true, true);
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            if (TrouverDansCours(associees, fils, ADomaine, AExclues, ARelation)) return true;
    }
    ARelation = 0;
    return false;
}

bool TRequetesCoursDeRessource::EstRessourceDuCours(G AGenre, uint32_t ANumero, uint32_t ACours,
                                                    TypeDomaine ADomaine, bool AAvecAssociees,
                                                    std::span<const uint32_t> AExclues) const {
    uint32_t relation = 0;
    return EstRessourceDuCoursAvecRelation(relation, AGenre, ANumero, ACours, ADomaine,
                                           AAvecAssociees, AExclues);
}

// Widens the resource and searches either the course or its children. An unknown course gives
// false with ARelation at 0.
bool TRequetesCoursDeRessource::EstRessourceDuCoursEtenduAvecRelation(
    const TypeDateEffet &ADateEffet, uint32_t &ARelation, G AGenre, uint32_t ANumero,
    uint32_t ACours, TypeDomaine ADomaine, bool AEtendu, bool ASansSousRessourcesSaufClasse,
    bool AAvecFils, std::span<const uint32_t> AExclues) const {
    ARelation = 0;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return false;
    // Without AEtendu a class takes its sub-resources and a class part its parents, the others
    // nothing. With AEtendu a room takes neither, a class takes both, and the other genres take
    // their parents, plus their sub-resources unless ASansSousRessourcesSaufClasse is set.
    const bool sansSous =
        AEtendu ? AGenre == G::Salle || (AGenre != G::Classe && ASansSousRessourcesSaufClasse)
                : AGenre != G::Classe;
    const bool sansParents = AEtendu ? AGenre == G::Salle : AGenre != G::PartieDivision;
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, sansSous, sansParents, true, true);
    // With AAvecFils a father is judged by its children alone: a relation held by the father
    // itself does not count. RessourceNonRepartieDansFils depends on this to tell that a resource
    // of the father has not reached the children.
    if (AAvecFils && cours->Parente == CoursPere) {
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            if (TrouverDansCours(associees, fils, ADomaine, AExclues, ARelation)) return true;
        return false;
    }
    return TrouverDansCours(associees, ACours, ADomaine, AExclues, ARelation);
}

bool TRequetesCoursDeRessource::EstRessourceDuCoursEtendu(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, uint32_t ACours,
    TypeDomaine ADomaine, bool AEtendu, bool ASansSousRessourcesSaufClasse, bool AAvecFils,
    std::span<const uint32_t> AExclues) const {
    uint32_t relation = 0;
    return EstRessourceDuCoursEtenduAvecRelation(ADateEffet, relation, AGenre, ANumero, ACours,
                                                 ADomaine, AEtendu, ASansSousRessourcesSaufClasse,
                                                 AAvecFils, AExclues);
}

// Takes its flags in the positive sense and negates them for Associees, so AFamilleSalles false
// asks for the local room mode. An entry whose genre is in AGenresIgnores is skipped before the
// search and cannot supply the relation.
bool TRequetesCoursDeRessource::TrouverRessourceAssocieeDansCours(
    const TypeDateEffet &ADateEffet, uint32_t &ARelation, uint32_t ACours, uint32_t ANumero,
    G AGenre, TypeDomaine ADomaine, bool AAvecSousRessources, bool AAvecParents, bool AAvecGroupes,
    bool AFamilleSalles, TypeGenresRessource AGenresIgnores,
    std::span<const uint32_t> AExclues) const {
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, !AAvecSousRessources, !AAvecParents,
              !AAvecGroupes, !AFamilleSalles);
    for (const TypeGenreRessourceEtNumero &r : associees)
        if (!AGenresIgnores.Contient(r.Genre) &&
            TrouverRelationDansCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, ARelation))
            return true;
    ARelation = 0;
    return false;
}

// Gives the highest number of simultaneous relations in one week, not their total. Relations over
// weeks 1 to 10 and 5 to 20 give 2, because weeks 5 to 10 hold both; weeks 1 to 10 and 11 to 20
// give 1. Relations listed in AExclues are ignored.
int32_t
TRequetesCoursDeRessource::NombreOccurrencesDansCours(G AGenre, uint32_t ANumero, uint32_t ACours,
                                                      TypeDomaine ADomaine, bool AAvecLiees,
                                                      std::span<const uint32_t> AExclues) const {
    if (ADomaine.EstVide()) return 0;
    // Indexed directly by week number, from 1 to 62. The slots outside that range stay at 0, so
    // the maximum is 0 when no relation matches.
    std::array<int32_t, 64> parSemaine{};
    for (const uint32_t relation : F.RelationsCours.RelationsDuCoursDeGenre(ACours, AGenre)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        const TypeDomaine d = r.DomaineRelation * ADomaine;
        if (d.EstVide() || EstExclue(AExclues, relation)) continue;
        // With AAvecLiees a relation to a linked resource counts as well. The loop reads relations
        // of genre AGenre alone, so a linked resource of another genre, such as a part of the
        // class asked for, has no effect on the count.
        if (r.NumeroRessource != ANumero &&
            !(AAvecLiees && F.Ressources.SontRessourcesLiees(TypeDateEffet::MakeAnnuel, AGenre,
                                                             ANumero, r.NumeroRessource)))
            continue;
        for (uint32_t semaine = 1; semaine <= 62; ++semaine)
            if (d.Contient(semaine)) ++parSemaine[semaine];
    }
    return *std::max_element(parSemaine.begin(), parSemaine.end());
}

// Absent means that none of the resources listed by RessourcesLiees has a relation over ADomaine.
// Those accepted by EstRessourceMultiple are passed over, so a relation to one of them does not
// make the answer false.
bool TRequetesCoursDeRessource::RessourceAbsenteDuCours(const TypeDateEffet &ADateEffet, G AGenre,
                                                        uint32_t ANumero, uint32_t ACours,
                                                        TypeDomaine ADomaine) const {
    TypeListeGenreRessourceEtNumero testees;
    F.Ressources.RessourcesLiees(testees, ADateEffet, AGenre, ANumero, AGenre == G::Classe,
                                 AGenre == G::PartieDivision, false, false);
    for (const TypeGenreRessourceEtNumero &r : testees) {
        if (F.Ressources.EstRessourceMultiple(r.Genre, r.Numero)) continue;
        if (F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(ACours, r.Genre, r.Numero,
                                                                          ADomaine) != 0)
            return false;
    }
    return true;
}

bool TRequetesCoursDeRessource::RessourcesAbsentesDuCours(
    const TypeDateEffet &ADateEffet, std::span<const TypeGenreRessourceEtNumero> ARessources,
    int32_t ADernier, uint32_t ACours, TypeDomaine ADomaine) const {
    // ADernier is the index of the last resource to test, not a count, and is held within the
    // span. For three resources a value of 9 tests indexes 0 to 2, and -1 tests nothing and
    // answers true.
    const int32_t fin = std::min<int32_t>(ADernier, int32_t(ARessources.size()) - 1);
    for (int32_t i = 0; i <= fin; ++i)
        if (!RessourceAbsenteDuCours(ADateEffet, ARessources[i].Genre, ARessources[i].Numero,
                                     ACours, ADomaine))
            return false;
    return true;
}

// The weeks are joined over all associated resources before the comparison, so no single one has
// to cover ADomaine. A class there in weeks 1 to 5 and one of its parts in weeks 6 to 10 together
// cover 1 to 10. An empty ADomaine gives true.
bool TRequetesCoursDeRessource::RessourcePresenteSurToutLeDomaine(G AGenre, uint32_t ANumero,
                                                                  uint32_t ACours,
                                                                  TypeDomaine ADomaine) const {
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, TypeDateEffet::MakeAnnuel, AGenre, ANumero, AGenre != G::Classe,
              AGenre != G::PartieDivision, true, true);
    TypeDomaine present;
    for (const TypeGenreRessourceEtNumero &r : associees)
        present.AjouterDomaine(
            F.RelationsCours.DomaineDeRessourceDansCours(r.Genre, r.Numero, ACours, ADomaine));
    return (ADomaine - present).EstVide();
}

// Counts relations, and for a room adds those of the rooms that RelationsSalles lists under it.
int32_t TRequetesCoursDeRessource::NombreRelationsDansCours(G AGenre, uint32_t ANumero,
                                                            uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    const auto compter = [&](uint32_t ARessource) {
        return int32_t(
            F.RelationsCours
                .RelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine)
                .size());
    };
    int32_t res = compter(ANumero);
    if (AGenre == G::Salle)
        for (const uint32_t salle : F.RelationsSalles.SallesDuGroupe(ANumero, MembresTous))
            if (salle != ANumero) res += compter(salle);
    return res;
}

// Counts relations that touch ADomaine, even when they share no week. Two relations over weeks 1
// to 5 and 6 to 10 give 2 and true here, while NombreOccurrencesDansCours gives 1 for them.
bool TRequetesCoursDeRessource::RessourcePlusieursFoisDansCours(G AGenre, uint32_t ANumero,
                                                                uint32_t ACours,
                                                                TypeDomaine ADomaine,
                                                                int32_t &ANombre) const {
    ANombre = int32_t(
        F.RelationsCours.RelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ANumero, ADomaine)
            .size());
    return ANombre > 1;
}

// Weeks play no part: one relation of the genre is enough, whatever its domain. The children are
// read only when the father itself has none.
bool TRequetesCoursDeRessource::CoursOuFilsAvecGenre(uint32_t ACours, G AGenre) const {
    if (!F.RelationsCours.RelationsDuCoursDeGenre(ACours, AGenre).isEmpty()) return true;
    if (F.Cours.GetParente(ACours) != CoursPere) return false;
    for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
        if (!F.RelationsCours.RelationsDuCoursDeGenre(fils, AGenre).isEmpty()) return true;
    return false;
}

// Lists the children that hold the resource, with the number of its relations in them over
// ADomaine. An empty domain returns early with an empty list.
QList<TypeCoursEtNombre>
TRequetesCoursDeRessource::FilsDuCoursAvecRessource(const TypeDateEffet &ADateEffet,
                                                    uint32_t ACours, G AGenre, uint32_t ANumero,
                                                    TypeDomaine ADomaine) const {
    QList<TypeCoursEtNombre> res;
    if (ADomaine.EstVide()) return res;
    for (const uint32_t fils : F.Cours.CoursFilsDe(ACours)) {
        uint32_t relation = 0;
        if (!EstRessourceDuCoursEtenduAvecRelation(ADateEffet, relation, AGenre, ANumero, fils,
                                                   ADomaine, false, false, false))
            continue;
        // The count is made for the resource actually found, which may be an associated one. A
        // class part found in a child through its class is counted with the class's relations
        // there.
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        res.append({fils, int32_t(F.RelationsCours
                                      .RelationsDuCoursEtRessourceSurDomaine(
                                          fils, r.GenreRessource, r.NumeroRessource, ADomaine)
                                      .size())});
    }
    return res;
}

// Tells whether a father still has the resource without its children holding it in full. A course
// that is not a father gives false.
bool TRequetesCoursDeRessource::RessourceNonRepartieDansFils(const TypeDateEffet &ADateEffet,
                                                             G AGenre, uint32_t ANumero,
                                                             uint32_t ACours,
                                                             TypeDomaine ADomaine) const {
    if (F.Cours.GetParente(ACours) != CoursPere) return false;
    // Teachers, rooms and materials are compared by number. A father with the same room twice in
    // one week whose children hold it once gives 1 < 2, so it is not fully spread. The count is a
    // weekly peak in each child, and those peaks are added: two children with the teacher in
    // different weeks make 2.
    if (AGenre == G::Professeur || AGenre == G::Salle || AGenre == G::Materiel) {
        int32_t dansFils = 0;
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            dansFils += NombreOccurrencesDansCours(AGenre, ANumero, fils, ADomaine, false);
        return dansFils < NombreOccurrencesDansCours(AGenre, ANumero, ACours, ADomaine, false);
    }
    // The other genres, staff included, need to be found in just one child, either directly or
    // through an associated resource.
    return !EstRessourceDuCoursEtendu(ADateEffet, AGenre, ANumero, ACours, ADomaine, true, true,
                                      true);
}

// The test is made for a whole calendar period at a time, so the result is made of full periods
// and not of the precise weeks that lack the resource. An unknown course or one that is not a
// father gives an empty domain.
TypeDomaine TRequetesCoursDeRessource::DomaineNonRepartiDansFils(const TypeDateEffet &ADateEffet,
                                                                 uint32_t ACours, G AGenre,
                                                                 uint32_t ANumero) const {
    TypeDomaine res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || cours->Parente != CoursPere) return res;
    for (const TypeDomaine periode :
         F.Domaines.GetDomainesPeriodesCalendrier(cours->NumeroCalendrier))
        if (RessourceNonRepartieDansFils(ADateEffet, AGenre, ANumero, ACours, periode))
            res.AjouterDomaine(periode);
    return res;
}

// Applies RessourceNonRepartieDansFils to what the course holds over ADomaine and stops at the
// first resource not spread over the children. Rooms take part only with AAvecSalles.
bool TRequetesCoursDeRessource::CoursPereAvecRessourceNonRepartie(uint32_t ACours, bool AAvecSalles,
                                                                  TypeDomaine ADomaine) const {
    TypeListesRessources ressources;
    F.RelationsCours.ListesRessourcesDuCoursParGenre(ACours, ADomaine, ressources);
    for (const G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle,
                          G::Personnel, G::Materiel}) {
        if (genre == G::Salle && !AAvecSalles) continue;
        for (const uint32_t n : ressources[genre])
            if (RessourceNonRepartieDansFils(TypeDateEffet::MakeAnnuel, genre, n, ACours, ADomaine))
                return true;
    }
    return false;
}

bool TRequetesCoursDeRessource::CoursPereNonRepartiOuCloture(uint32_t ACours,
                                                             const TypeCours &ARecord,
                                                             bool AAvecCalendrier,
                                                             TypeDomaine ADomaine) const {
    if (ARecord.Parente == CoursPere && CoursPereAvecRessourceNonRepartie(ACours, true, ADomaine))
        return true;
    // The closure test applies to courses of any parentage and takes no account of ADomaine: it
    // compares the course's potential weeks with the closed weeks of its calendar.
    if (!AAvecCalendrier) return false;
    return ARecord.DomainePotentiel <=
           F.Domaines.DomaineClotureCalendrier(ARecord.NumeroCalendrier);
}

// Returns two flags over the courses given: 1 when a course holds the resource without one of its
// groups, 2 when one holds it together with a group, 3 for both and 0 when it is in none. AGroupe
// receives the group when it is the same throughout. Two courses with group 12 give 2 and group
// 12; groups 12 and 15 give 2 and group 0.
uint8_t TRequetesCoursDeRessource::PresenceAvecGroupesDansCours(G AGenre, uint32_t ANumero,
                                                                std::span<const uint32_t> ACours,
                                                                int32_t ADernier,
                                                                TypeDomaine ADomaine,
                                                                uint32_t &AGroupe) const {
    AGroupe = 0;
    // Genres other than class and class part get 1 without a search, so for them the answer does
    // not prove presence in the courses.
    if (AGenre != G::Classe && AGenre != G::PartieDivision) return 1;
    const TCardinalDynArray groupes = F.Compositions.GroupesDeComposante(AGenre, ANumero);
    // Any relation of the key counts: a later one may hold other weeks.
    const auto present = [&](G AGenreRessource, uint32_t ARessource, uint32_t ACoursTeste) {
        return F.RelationsCours.PremiereRelationDuCoursEtRessourceSurDomaine(
                   ACoursTeste, AGenreRessource, ARessource, ADomaine) != 0;
    };
    uint8_t res = 0;
    // Once two different groups were met there is no single group, whatever comes after.
    bool plusieurs = false;
    const int32_t fin = std::min<int32_t>(ADernier, int32_t(ACours.size()) - 1);
    // Once both flags are set the walk can stop: neither can change further, and AGroupe is
    // already 0 because a course without a group rules out a single one.
    for (int32_t i = 0; i <= fin && res != 3; ++i) {
        if (!present(AGenre, ANumero, ACours[i])) continue;
        bool avecGroupe = false;
        for (const uint32_t groupe : groupes) {
            if (!present(G::Groupe, groupe, ACours[i])) continue;
            res |= 2;
            avecGroupe = true;
            if (plusieurs) continue;
            // A group is recorded as the single one only while no course without a group has been
            // met. After such a course AGroupe is 0, which differs from the group now found, so
            // the second branch keeps it at 0.
            if (AGroupe == 0 && (res & 1) == 0)
                AGroupe = groupe;
            else if (AGroupe != groupe) {
                AGroupe = 0;
                plusieurs = true;
            }
        }
        if (!avecGroupe) {
            res |= 1;
            AGroupe = 0;
        }
    }
    return res;
}

bool TRequetesCoursDeRessource::RessourceAvecGroupeDansCours(G AGenre, uint32_t ANumero,
                                                             uint32_t ACours,
                                                             TypeDomaine ADomaine) const {
    uint32_t groupe = 0;
    return RessourceAvecGroupeDansCoursEtGroupe(AGenre, ANumero, ACours, ADomaine, groupe);
}

bool TRequetesCoursDeRessource::RessourceAvecGroupeDansCoursEtGroupe(G AGenre, uint32_t ANumero,
                                                                     uint32_t ACours,
                                                                     TypeDomaine ADomaine,
                                                                     uint32_t &AGroupe) const {
    // The last index 0 covers the single element of the array, and the mask keeps the "with a
    // group" flag alone, whatever the other flag says.
    const uint32_t cours[] = {ACours};
    return (PresenceAvecGroupesDansCours(AGenre, ANumero, cours, 0, ADomaine, AGroupe) & 2) != 0;
}

// --- subject, weighting, alternance, site and duration of a course for a resource ---

void TRequetesCoursDeRessource::ValeursDeRessourceDansCours(TChampCours AChamp,
                                                            const TypeDateEffet &ADateEffet,
                                                            uint32_t ACours, G AGenre,
                                                            uint32_t ANumero, bool AAvecValeurCours,
                                                            TypeDomaine ADomaine,
                                                            TypeListeCardinal &AListe) const {
    // Appends to AListe without emptying it and without removing duplicates, so the caller reduces
    // the list. Three cases follow by parentage: a father gathers from its children, a child may
    // add its father's value, and a simple course has only its relations and its own value.
    const TypeCours cours = *F.Cours.GetArticleExistant(ACours);
    const auto valeurCours = [AChamp](const TypeCours &ARecord) {
        switch (AChamp) {
        case TChampCours::Matiere: return ARecord.NumeroMatiere;
        case TChampCours::Ponderation: return ARecord.NumeroPonderation;
        default: return ARecord.NumeroAlternance;
        }
    };
    // The children are called with AAvecValeurCours false, because a child would otherwise append
    // the father's value and it would come once per child. The father adds it a single time after
    // them.
    if (cours.Parente == CoursPere) {
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            ValeursDeRessourceDansCours(AChamp, ADateEffet, fils, AGenre, ANumero, false, ADomaine,
                                        AListe);
        if (AAvecValeurCours) AListe.Append(valeurCours(cours));
        return;
    }
    uint32_t relation = 0;
    // Presence is judged with sub-resources and parents but without groups, and rooms in local
    // mode. The relation found is not used: the values come from the teachers' relations read
    // below.
    const bool present = TrouverRessourceAssocieeDansCours(
        ADateEffet, relation, ACours, ANumero, AGenre, ADomaine, true, true, false, false, {});
    // A teacher relation carries its own value only when it differs from the "none" value.
    const uint32_t sansValeur = AChamp == TChampCours::Matiere ? F.Matieres.NumeroMatiereVide()
                                : AChamp == TChampCours::Ponderation
                                    ? 0
                                    : F.Alternances.NumeroAlternancePredefinie(OCA_Vide);
    // Appends the values carried by teachers' relations that meet ADomaine and reports whether
    // there was one, so that the code below knows when to fall back on the course's value. A
    // teacher reads his own relations; a class, part or group reads those of all the teachers of
    // the course.
    const auto valeursRelations = [&]() {
        bool trouve = false;
        // A room never takes a teacher's value.
        if (AGenre == G::Salle) return trouve;
        const TCardinalDynArray relations =
            AGenre == G::Professeur
                ? F.RelationsCours.RelationsDuCoursEtRessource(ACours, G::Professeur, ANumero)
                : F.RelationsCours.RelationsDuCoursDeGenre(ACours, G::Professeur);
        for (const uint32_t n : relations) {
            const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(n);
            const uint32_t v = AChamp == TChampCours::Matiere       ? r.NumeroMatiere
                               : AChamp == TChampCours::Ponderation ? r.NumeroPonderation
                                                                    : r.NumeroAlternance;
            if (v == sansValeur || (r.DomaineRelation * ADomaine).EstVide()) continue;
            AListe.Append(v);
            trouve = true;
        }
        return trouve;
    };
    if (cours.Parente == CoursFils) {
        if (present) {
            // A child's subject is its own: the teachers' subjects are the father's business.
            if (AChamp == TChampCours::Matiere || !valeursRelations())
                AListe.Append(valeurCours(cours));
        }
        // The father's value is added even when the resource is absent from this child, since the
        // test of presence covers just the block above.
        if (AAvecValeurCours)
            AListe.Append(valeurCours(*F.Cours.GetArticleExistant(cours.NumeroCoursPere)));
        return;
    }
    // The order of the tests matters: valeursRelations must run before AAvecValeurCours is looked
    // at, or its values would not be appended when that flag is set. An absent resource appends
    // nothing, as the first test then stops the rest.
    if (present && (!valeursRelations() || AAvecValeurCours)) AListe.Append(valeurCours(cours));
}

void TRequetesCoursDeRessource::MatieresDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero,
    bool AAvecValeurCours, TypeDomaine ADomaine, TypeListeCardinal &AListe) const {
    ValeursDeRessourceDansCours(TChampCours::Matiere, ADateEffet, ACours, AGenre, ANumero,
                                AAvecValeurCours, ADomaine, AListe);
}

void TRequetesCoursDeRessource::PonderationsDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero,
    bool AAvecValeurCours, TypeDomaine ADomaine, TypeListeCardinal &AListe) const {
    ValeursDeRessourceDansCours(TChampCours::Ponderation, ADateEffet, ACours, AGenre, ANumero,
                                AAvecValeurCours, ADomaine, AListe);
}

void TRequetesCoursDeRessource::AlternancesDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero,
    bool AAvecValeurCours, TypeDomaine ADomaine, TypeListeCardinal &AListe) const {
    ValeursDeRessourceDansCours(TChampCours::Alternance, ADateEffet, ACours, AGenre, ANumero,
                                AAvecValeurCours, ADomaine, AListe);
}

// Gives a single value where the method above gives a list. A result of 0 is used for an unknown
// course and for a resource that is not there over ADomaine.
uint32_t TRequetesCoursDeRessource::ValeurDeRessourceDansCours(TChampCours AChamp,
                                                               const TypeDateEffet &ADateEffet,
                                                               uint32_t ACours, G AGenre,
                                                               uint32_t ANumero,
                                                               TypeDomaine ADomaine) const {
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return 0;
    const uint32_t valeurCours = AChamp == TChampCours::Matiere       ? cours->NumeroMatiere
                                 : AChamp == TChampCours::Ponderation ? cours->NumeroPonderation
                                                                      : cours->NumeroAlternance;
    if (AGenre == G::Professeur) {
        TypeListeCardinal liste;
        // The subject is the teacher's whatever the links of the class parts.
        ValeursDeRessourceDansCours(
            AChamp, AChamp == TChampCours::Matiere ? TypeDateEffet::MakeIgnore : ADateEffet, ACours,
            AGenre, ANumero, false, ADomaine, liste);
        // A set drops the repeats, so a teacher whose relations give 4 and 4 gets 4. With 4 and 7
        // there is no single answer and the value of ACours is returned instead. An empty list
        // means he is absent and gives 0.
        TypeEnsembleCardinal valeurs;
        for (const uint32_t v : liste) valeurs.Add(v);
        if (valeurs.Count() == 0) return 0;
        return valeurs.Count() == 1 ? valeurs[0] : valeurCours;
    }
    // For the other genres presence alone decides whether the course's value is returned. A class
    // is also looked for through its sub-resources; a class part does so for the subject only, but
    // is searched through its parents for all three fields.
    const bool sousRessources = AChamp == TChampCours::Matiere
                                    ? AGenre == G::Classe || AGenre == G::PartieDivision
                                    : AGenre == G::Classe;
    uint32_t relation = 0;
    return TrouverRessourceAssocieeDansCours(ADateEffet, relation, ACours, ANumero, AGenre,
                                             ADomaine, sousRessources, AGenre == G::PartieDivision,
                                             false, false, {})
               ? valeurCours
               : 0;
}

// Does for a teacher what ValeurDeRessourceDansCours does, but from relations the caller has
// already read, with no new search. There is no branch for a father, whose values would come from
// its children: PresencesDansCoursDeRessource drops fathers before calling.
uint32_t TRequetesCoursDeRessource::ValeurDeProfesseurSelonRelations(
    TChampCours AChamp, const TypeCours &ACours,
    std::span<const TypeRelationCoursRessource *const> ARelations, TypeDomaine ADomaine) const {
    // Absent over those weeks: no value. Present: the values his relations carry, each
    // other than the "none" value, the course's when there are none or several.
    const bool present = std::any_of(ARelations.begin(), ARelations.end(),
                                     [&](const TypeRelationCoursRessource *ARelation) {
                                         return !ARelation->DomaineRelation.EstDisjoint(ADomaine);
                                     });
    if (!present) return 0;
    const uint32_t valeurCours = AChamp == TChampCours::Matiere       ? ACours.NumeroMatiere
                                 : AChamp == TChampCours::Ponderation ? ACours.NumeroPonderation
                                                                      : ACours.NumeroAlternance;
    // A child's subject is its own.
    if (AChamp == TChampCours::Matiere && ACours.Parente == CoursFils) return valeurCours;
    const uint32_t sansValeur = AChamp == TChampCours::Matiere ? F.Matieres.NumeroMatiereVide()
                                : AChamp == TChampCours::Ponderation
                                    ? 0
                                    : F.Alternances.NumeroAlternancePredefinie(OCA_Vide);
    bool trouve = false;
    uint32_t unique = 0;
    for (const TypeRelationCoursRessource *r : ARelations) {
        const uint32_t v = AChamp == TChampCours::Matiere       ? r->NumeroMatiere
                           : AChamp == TChampCours::Ponderation ? r->NumeroPonderation
                                                                : r->NumeroAlternance;
        if (v == sansValeur || (r->DomaineRelation * ADomaine).EstVide()) continue;
        // A second, different value is enough to settle the answer: 4, 4 and 9 return the course's
        // value on reaching the 9.
        if (trouve && v != unique) return valeurCours;
        trouve = true;
        unique = v;
    }
    return trouve ? unique : valeurCours;
}

uint32_t TRequetesCoursDeRessource::MatiereDeRessourceDansCours(const TypeDateEffet &ADateEffet,
                                                                uint32_t ACours, G AGenre,
                                                                uint32_t ANumero,
                                                                TypeDomaine ADomaine) const {
    return ValeurDeRessourceDansCours(TChampCours::Matiere, ADateEffet, ACours, AGenre, ANumero,
                                      ADomaine);
}

uint32_t TRequetesCoursDeRessource::PonderationDeRessourceDansCours(const TypeDateEffet &ADateEffet,
                                                                    uint32_t ACours, G AGenre,
                                                                    uint32_t ANumero,
                                                                    TypeDomaine ADomaine) const {
    return ValeurDeRessourceDansCours(TChampCours::Ponderation, ADateEffet, ACours, AGenre, ANumero,
                                      ADomaine);
}

// With ASansAlternanceImplicite, an alternance that merely restates the course's period is
// returned as 0, so 0 can then mean either an absent resource or an implicit alternance.
uint32_t TRequetesCoursDeRessource::AlternanceDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero,
    TypeDomaine ADomaine, bool ASansAlternanceImplicite) const {
    const uint32_t res = ValeurDeRessourceDansCours(TChampCours::Alternance, ADateEffet, ACours,
                                                    AGenre, ANumero, ADomaine);
    if (!ASansAlternanceImplicite || res == 0) return res;
    const TypeCours &cours = F.Cours.GetExistant(ACours);
    // A course whose potential weeks are not the full domain keeps its alternance as it is, even
    // one of the predefined ones.
    if (cours.DomainePotentiel != DomainePlein) return res;
    const auto predefinie = [&](TypeOrigineCreationAlternance AOrigine) {
        return res == F.Alternances.NumeroAlternancePredefinie(AOrigine);
    };
    const TypeGenrePeriode periode = cours.Periode;
    // The predefined alternance that counts as implicit depends on the period. For SemaineAB it is
    // OCA_Pre_H; otherwise it is OCA_Pre_Q, or OCA_Pre_Q1 in SemaineA and OCA_Pre_Q2 in SemaineB.
    // A SemaineA course with OCA_Pre_Q1 thus gives 0, while with OCA_Pre_Q2 it keeps its number.
    const bool implicite =
        periode == TypeGenrePeriode::SemaineAB
            ? predefinie(OCA_Pre_H)
            : predefinie(OCA_Pre_Q) ||
                  (periode == TypeGenrePeriode::SemaineA && predefinie(OCA_Pre_Q1)) ||
                  (periode == TypeGenrePeriode::SemaineB && predefinie(OCA_Pre_Q2));
    return implicite ? 0 : res;
}

uint32_t TRequetesCoursDeRessource::SiteDeRessourceDansCours(const TypeDateEffet &ADateEffet,
                                                             uint32_t ACours, G AGenre,
                                                             uint32_t ANumero,
                                                             TypeDomaine ADomaine) const {
    const TypeCours &cours = *F.Cours.GetArticleExistant(ACours);
    // For a room the answer is the course's site or else the room's own, without checking that the
    // room is in the course. The other genres must be present over ADomaine, or the result is 0.
    if (AGenre == G::Salle) {
        if (cours.NumeroSite != 0) return cours.NumeroSite;
        const TypeSalle *salle = F.Salles.Get(ANumero);
        return salle ? salle->NumeroSite : 0;
    }
    uint32_t relation = 0;
    if (!TrouverRessourceAssocieeDansCours(ADateEffet, relation, ACours, ANumero, AGenre, ADomaine,
                                           AGenre == G::Classe, AGenre == G::PartieDivision, false,
                                           false, {}))
        return 0;
    if (cours.NumeroSite != 0) return cours.NumeroSite;
    // Without a site on the course, the first room in use over ADomaine that has one stands for
    // it, so the order of the rooms matters when they are on different sites.
    for (const uint32_t n :
         F.RelationsCours.RessourcesDuCours(ACours, G::Salle, ADomaine, false, true))
        if (const TypeSalle *salle = F.Salles.Get(n); salle && salle->NumeroSite != 0)
            return salle->NumeroSite;
    return 0;
}

// Works out the alternance and the weeks of presence, then leaves the arithmetic to
// DureePondereeSelon. An unknown course lasts 0.
double TRequetesCoursDeRessource::DureePondereeDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero, double ADuree,
    TypeDomaine ADomaine, TypeDomaine ADomaineReference, uint32_t AAlternance) const {
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return 0.0;
    uint32_t alternance = AAlternance;
    // AlternanceDuCoursPourRessource is a marker asking for the resource's own alternance; any
    // other number is used as passed. The lookup runs over DomainePlein and not ADomaine, so the
    // alternance stays the same whichever weeks are being measured.
    if (alternance == AlternanceDuCoursPourRessource)
        alternance = AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision
                         ? AlternanceDeRessourceDansCours(ADateEffet, ACours, AGenre, ANumero,
                                                          DomainePlein, false)
                         : cours->NumeroAlternance;
    // ADomaineReference narrows the weeks of presence but not the divisor, which stays based on
    // ADomaine. A caller can thus count part of the weeks, such as those not yet taken by another
    // resource, and add up the results over the same base.
    const TypeDomaine present =
        F.RelationsCours.DomaineDeRessourceDansCours(AGenre, ANumero, ACours, ADomaine) * ADomaine *
        ADomaineReference;
    return DureePondereeSelon(*cours, alternance, present, ADuree, ADomaine, nullptr);
}

// Computes ADuree * a / b * c / d, where a / b is the share of the potential weeks in which the
// course runs and c / d the share of ADomaine in which the resource is there. With a duration of
// 2, a = 18, b = 36, c = 18 and d = 36, the result is 2 * 0.5 * 0.5 = 0.5.
double TRequetesCoursDeRessource::DureePondereeSelon(const TypeCours &ACours, uint32_t AAlternance,
                                                     TypeDomaine APresent, double ADuree,
                                                     TypeDomaine ADomaine,
                                                     TypeNumerateursLus *ANumerateurs) const {
    const uint32_t calendrier = ACours.NumeroCalendrier;
    // With ANumerateurs, a numerator is kept for the pair of weeks and calendar and found again by
    // a linear search; with a null pointer it is computed at each call. The calendar must be part
    // of the key because the same weeks are asked for courses on different calendars.
    const auto numerateur = [&](TypeDomaine ASemaines) -> double {
        if (!ANumerateurs)
            return F.RequetesAlternance.NumerateurAlternanceHebdomadaire(ASemaines, calendrier);
        for (const TypeNumerateurLu &lu : *ANumerateurs)
            if (lu.Semaines == ASemaines && lu.Calendrier == calendrier) return lu.Numerateur;
        const uint32_t n =
            F.RequetesAlternance.NumerateurAlternanceHebdomadaire(ASemaines, calendrier);
        ANumerateurs->push_back({ASemaines, calendrier, n});
        return n;
    };
    double a = 0, b = 0, c = 0, d = 0;
    bool avecAlternance = false;
    // An unknown alternance leaves avecAlternance false and the four terms at 0, so the week
    // counts below replace them.
    if (const TypeAlternance *alt = F.Alternances.Get(AAlternance)) {
        a = alt->Numerateur;
        avecAlternance = AAlternance != F.Alternances.NumeroAlternancePredefinie(OCA_Vide);
        b = numerateur(ACours.DomainePotentiel);
        c = numerateur(APresent);
        d = numerateur(ADomaine);
    }
    // When presence covers as much as the potential weeks their ratio is 1, and setting both to 1
    // states it without a division. It also keeps the alternance formula when both are 0, a case
    // the next branch would otherwise send to the week counts. With a = 1, d = 2 and a duration of
    // 2 the result is 1.
    if (avecAlternance && d > 0 && b == c) {
        b = c = 1;
    } else if (!(avecAlternance && b != 0 && c != 0 && d != 0)) {
        // Without a weekly alternance over those weeks the counts are the weeks themselves.
        a = F.RequetesCours.NombreSemainesDuCours(ACours, DomainePlein);
        b = F.Domaines.NombreSemainesOuvrees(ACours.DomainePotentiel);
        c = F.Domaines.NombreSemainesOuvrees(APresent);
        d = F.Domaines.NombreSemainesOuvrees(ADomaine);
    }
    // Both divisors are checked, since a domain may hold no worked week. A c of 0 needs no test:
    // the product is then 0.
    if (b == 0 || d == 0) return 0.0;
    return ((ADuree * a) / b * c) / d;
}

// Reads the resource's relations once and gives one entry per run of relations of the same course,
// with its weeks in ADomaine and the values needed to compute durations later.
// DureePondereeDePresence takes these entries, so that a caller can measure several domains
// without searching again.
std::vector<TRequetesCoursDeRessource::TypePresenceDansCours>
TRequetesCoursDeRessource::PresencesDansCoursDeRessource(G AGenre, uint32_t ANumero,
                                                         TypeEnsembleStatut AStatuts,
                                                         TypeDomaine ADomaine,
                                                         bool AAvecPonderation) const {
    std::vector<TypePresenceDansCours> res;
    const TCardinalDynArray relations = F.RelationsCours.RelationsDeRessource(ANumero, AGenre);
    // The resource's relations come course by course: each course's are judged together.
    std::vector<const TypeRelationCoursRessource *> duCours;
    // Closes the run held in duCours: unites its weeks, then adds an entry unless no relation
    // meets ADomaine, the course is unknown, its status is not asked for or it is a father.
    const auto juger = [&]() {
        if (duCours.empty()) return;
        const uint32_t numero = duCours.front()->NumeroCours;
        TypeDomaine present;
        bool rencontre = false;
        for (const TypeRelationCoursRessource *r : duCours) {
            present.AjouterDomaine(r->DomaineRelation * ADomaine);
            rencontre = rencontre || !r->DomaineRelation.EstDisjoint(ADomaine);
        }
        const TypeCours *cours = F.Cours.Get(numero);
        if (!rencontre || !cours || !AStatuts.Contient(cours->StatutCours) ||
            cours->Parente == CoursPere)
            return;
        // Starts from the course's alternance, which stands for genres such as rooms and groups,
        // and from a weighting of 0, which stays when AAvecPonderation is false.
        TypePresenceDansCours p{numero, cours->NumeroAlternance, 0, present};
        const std::span<const TypeRelationCoursRessource *const> lues(duCours);
        const TypeDateEffet &annee = TypeDateEffet::MakeAnnuel;
        if (AGenre == G::Professeur) {
            // The alternance is judged over DomainePlein and the weighting over ADomaine.
            // DureePondereeDeRessourceDansCours looks up the alternance over the full domain too,
            // and the two must agree for the durations to match.
            p.Alternance = ValeurDeProfesseurSelonRelations(TChampCours::Alternance, *cours, lues,
                                                            DomainePlein);
            if (AAvecPonderation)
                p.Ponderation = ValeurDeProfesseurSelonRelations(TChampCours::Ponderation, *cours,
                                                                 lues, ADomaine);
        } else {
            if (AGenre == G::Classe || AGenre == G::PartieDivision)
                p.Alternance = AlternanceDeRessourceDansCours(annee, numero, AGenre, ANumero,
                                                              DomainePlein, false);
            if (AAvecPonderation)
                p.Ponderation =
                    PonderationDeRessourceDansCours(annee, numero, AGenre, ANumero, ADomaine);
        }
        res.push_back(p);
    };
    for (const uint32_t n : relations) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(n);
        // A new course number closes the run before it. This relies on the relations of a course
        // being next to each other: if they were scattered, the course would get several entries,
        // each with part of its weeks.
        if (!duCours.empty() && duCours.front()->NumeroCours != r.NumeroCours) {
            juger();
            duCours.clear();
        }
        duCours.push_back(&r);
    }
    // The last run has no following relation to close it, so it is judged here. With no relation
    // at all the call returns at once.
    juger();
    return res;
}

// The weeks in APresence were already cut to the domain given when the entry was built, so
// ADomaine should lie within that one: weeks outside it would enlarge the divisor without being
// able to count as present.
double TRequetesCoursDeRessource::DureePondereeDePresence(const TypeCours &ACours,
                                                          const TypePresenceDansCours &APresence,
                                                          double ADuree, TypeDomaine ADomaine,
                                                          TypeDomaine ADomaineReference,
                                                          TypeNumerateursLus *ANumerateurs) const {
    return DureePondereeSelon(ACours, APresence.Alternance,
                              APresence.Domaine * ADomaine * ADomaineReference, ADuree, ADomaine,
                              ANumerateurs);
}

// Gives the weighted duration with the resource's own alternance and the subject in AMatiere.
// AMatiere is reset before the course is checked, so an unknown course leaves 0 in both.
double TRequetesCoursDeRessource::DureeDeRessourceDansCours(const TypeDateEffet &ADateEffet,
                                                            uint32_t ACours, G AGenre,
                                                            uint32_t ANumero, TypeDomaine ADomaine,
                                                            uint32_t &AMatiere) const {
    AMatiere = 0;
    if (!F.Cours.Existe(ACours)) return 0.0;
    AMatiere = MatiereDeRessourceDansCours(ADateEffet, ACours, AGenre, ANumero, ADomaine);
    return DureePondereeDeRessourceDansCours(ADateEffet, ACours, AGenre, ANumero,
                                             F.RequetesCours.DureeDuCours(ACours), ADomaine,
                                             ADomaine, AlternanceDuCoursPourRessource);
}

// Differs from DureeDeRessourceDansCours by the alternance alone: the predefined OCA_Pre_H is
// imposed in place of the resource's own.
double TRequetesCoursDeRessource::DureeHebdomadaireDeRessourceDansCours(
    const TypeDateEffet &ADateEffet, uint32_t ACours, G AGenre, uint32_t ANumero,
    TypeDomaine ADomaine, uint32_t &AMatiere) const {
    AMatiere = 0;
    if (!F.Cours.Existe(ACours)) return 0.0;
    AMatiere = MatiereDeRessourceDansCours(ADateEffet, ACours, AGenre, ANumero, ADomaine);
    return DureePondereeDeRessourceDansCours(
        ADateEffet, ACours, AGenre, ANumero, F.RequetesCours.DureeDuCours(ACours), ADomaine,
        ADomaine, F.Alternances.NumeroAlternancePredefinie(OCA_Pre_H));
}

std::unique_ptr<TAssociationMatiereDuree> TRequetesCoursDeRessource::DureesParMatiereDeRessource(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeDomaine ADomaine) const {
    auto res = std::make_unique<TAssociationMatiereDuree>();
    const int32_t semaines = F.Domaines.NombreSemainesOuvrees(ADomaine);
    for (const uint32_t cours : F.RelationsCours.CoursDeRessource(
             AGenre, ANumero, {EnseignementNormal}, ADomaine, {CoursPere}, false)) {
        if (!F.Cours.Existe(cours)) continue;
        uint32_t matiere = 0;
        // A weekly value times the worked weeks of ADomaine gives a total: 1.5 over 30 weeks adds
        // 45 to the subject. The call also writes matiere, which is why the map is indexed in a
        // separate statement after it. Courses without a subject add up under 0.
        const double x = DureeHebdomadaireDeRessourceDansCours(ADateEffet, cours, AGenre, ANumero,
                                                               ADomaine, matiere) *
                         semaines;
        (*res)[matiere].Valeur += x;
    }
    return res;
}

// Takes the subject of each course from the resource's point of view, so a teacher can bring a
// subject other than the course's own. Numbers that have no subject record are left out.
TypeEnsembleCardinal
TRequetesCoursDeRessource::MatieresDeRessource(const TypeDateEffet &ADateEffet, G AGenre,
                                               uint32_t ANumero, TypeDomaine ADomaine,
                                               TypeEnsembleStatut AStatuts) const {
    TypeEnsembleCardinal res;
    for (const uint32_t cours : F.RelationsCours.CoursDeRessource(AGenre, ANumero, AStatuts,
                                                                  ADomaine, {CoursPere}, false)) {
        if (!F.Cours.Existe(cours)) continue;
        const uint32_t matiere =
            MatiereDeRessourceDansCours(ADateEffet, cours, AGenre, ANumero, ADomaine);
        if (F.Matieres.Existe(matiere)) res.Add(matiere);
    }
    return res;
}

TypeEnsembleCardinal
TRequetesCoursDeRessource::MatieresDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return res;
    // A child is given an empty list on purpose, which sends it to the fallback below: its subject
    // is its own, whatever its teachers' relations carry. Simple courses and fathers are read
    // through the teachers they have over ADomaine.
    const TCardinalDynArray professeurs =
        cours->Parente == CoursFils
            ? TCardinalDynArray{}
            : F.RelationsCours.RessourcesDuCours(ACours, G::Professeur, ADomaine, false, true);
    if (professeurs.isEmpty()) {
        res.Add(cours->NumeroMatiere);
        return res;
    }
    TypeListeCardinal matieres;
    // The list collects the values of all teachers, repeats included, and the set afterwards keeps
    // each once. Two teachers with subjects 4 and 7 give both.
    for (const uint32_t professeur : professeurs)
        MatieresDeRessourceDansCours(TypeDateEffet::MakeIgnore, ACours, G::Professeur, professeur,
                                     false, ADomaine, matieres);
    for (const uint32_t matiere : matieres) res.Add(matiere);
    return res;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::MatieresDuCours(uint32_t ACours) const {
    return MatieresDuCoursSurDomaine(ACours, DomainePlein);
}

// One subject in common between the course and the teacher is enough, and for a father a child's
// subject counts as well. The teacher's side comes from his declared subjects, from those of his
// courses in AStatuts, or from both.
bool TRequetesCoursDeRessource::ProfesseurCompetentPourCours(uint32_t AProfesseur, uint32_t ACours,
                                                             bool AAvecMatieresDeclarees,
                                                             TypeEnsembleStatut AStatuts) const {
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return false;
    TypeEnsembleCardinal duCours{cours->NumeroMatiere};
    if (cours->Parente == CoursPere)
        for (const uint32_t fils : F.Cours.CoursFilsDe(ACours))
            duCours.Add(F.Cours.GetExistant(fils).NumeroMatiere);
    TypeEnsembleCardinal duProfesseur;
    if (AAvecMatieresDeclarees)
        for (const uint32_t matiere : F.ProfesseursMatieres.MatieresDuProfesseur(AProfesseur))
            duProfesseur.Add(matiere);
    // Empty statuses mean that his courses are not consulted. If AAvecMatieresDeclarees is false
    // too, the teacher's set stays empty and the answer is false.
    if (!AStatuts.EstVide())
        duProfesseur.Add(MatieresDeRessource(TypeDateEffet::MakeAnnuel, G::Professeur, AProfesseur,
                                             DomainePlein, AStatuts));
    return duProfesseur.Intersects(duCours);
}

// Takes the subject of the teacher's relation with the course, or the course's when he has no
// relation or his carries the "none" subject. Weeks are not considered. An unknown course leaves
// the "none" number, not 0.
uint32_t TRequetesCoursDeRessource::MatiereDuProfesseurDansCours(uint32_t AProfesseur,
                                                                 uint32_t ACours) const {
    const uint32_t vide = F.Matieres.NumeroMatiereVide();
    uint32_t res = vide;
    if (const TypeRelationCoursRessource *r = F.RelationsCours.Get(
            F.RelationsCours.NumeroRelationCoursRessource(ACours, G::Professeur, AProfesseur)))
        res = r->NumeroMatiere;
    if (res == vide)
        if (const TypeCours *cours = F.Cours.Get(ACours)) res = cours->NumeroMatiere;
    return res;
}

// Merges in a set the subjects of his courses and, with AAvecServices, of his services, so that a
// subject found in both comes once.
TypeListeCardinal TRequetesCoursDeRessource::MatieresEnseigneesParProfesseur(
    uint32_t AProfesseur, TypeEnsembleStatut AStatuts, bool AAvecServices) const {
    TypeEnsembleCardinal matieres = MatieresDeRessource(TypeDateEffet::MakeIgnore, G::Professeur,
                                                        AProfesseur, DomainePlein, AStatuts);
    if (AAvecServices) matieres.Add(F.Services.MatieresDesServicesDuProfesseur(AProfesseur, 0));
    TCardinalDynArray tries = matieres.Items();
    // The set knows only numbers, so the final order comes from the first unique key of the
    // subjects. Without such a key the order of the set is kept.
    if (const TIndexComparaison_ *ordre = F.Matieres.PremiereCleUnique())
        ordre->TrierNumeros(tries, tries, true);
    return TypeListeCardinal(std::span<const uint32_t>(tries.constData(), size_t(tries.size())));
}

TypeListeCardinal
TRequetesCoursDeRessource::ToutesMatieresDuProfesseur(uint32_t AProfesseur) const {
    return MatieresEnseigneesParProfesseur(
        AProfesseur, {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, true);
}

// Subject 0 also selects the teachers who have no subject at all. The full subject list is built
// again for each teacher, courses and services included, so a call costs one search per teacher.
TypeEnsembleCardinal TRequetesCoursDeRessource::ProfesseursDeMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal res;
    for (const uint32_t professeur : F.Professeurs.ProfesseursReelsParNom()) {
        const TypeListeCardinal matieres = ToutesMatieresDuProfesseur(professeur);
        if (matieres.Contains(AMatiere) || (AMatiere == 0 && matieres.Count() == 0))
            res.Add(professeur);
    }
    return res;
}

bool TRequetesCoursDeRessource::ProfesseurEnseigneMatiere(uint32_t AProfesseur,
                                                          uint32_t AMatiere) const {
    return ToutesMatieresDuProfesseur(AProfesseur).Contains(AMatiere);
}

// --- courses of a resource by week, date and place ---

TypeListeCardinal TRequetesCoursDeRessource::CoursDeRessourceEnSemaine(
    G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, uint32_t ASemaine,
    TypeParentesCours AParentesExclues, bool AIgnorerDomaine) const {
    // The search is limited to one week because history replaces a course week by week: the same
    // normal course may be left out in week 5 and kept in week 6. Replacement and history courses
    // are not put to that test and go straight to the result.
    TypeDomaine semaine;
    semaine.AjouterCycle(ASemaine);
    TypeListeCardinal res;
    // Without any cancellation or substitute row, no course needs its own two searches.
    const bool annulations = F.Annulations.NombreArticles() > 0;
    const bool substituts = F.Substituts.NombreArticles() > 0;
    for (const uint32_t cours : F.RelationsCours.CoursDeRessource(
             AGenre, ANumero, AStatuts, semaine, AParentesExclues, AIgnorerDomaine)) {
        // Where history replaces a normal course that week, the history course stands alone.
        if ((annulations || substituts) && F.Cours.GetStatutCours(cours) == EnseignementNormal &&
            ((annulations && F.Annulations.EstCoursAnnuleHistorique(cours, semaine)) ||
             (substituts && F.Substituts.ASubstitutHistoriqueDansCycle(cours, ASemaine))))
            continue;
        res.Append(cours);
    }
    return res;
}

// A course is kept if at least one week of ADomaine keeps it. Going week by week, and not
// searching the whole domain once, lets a normal course drop out when history replaces it in all
// the weeks where it was found.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceParSemaine(
    G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
    TypeParentesCours AParentesExclues, bool AIgnorerDomaine) const {
    TypeEnsembleCardinal res;
    for (uint32_t semaine = 1; semaine <= 62; ++semaine)
        if (ADomaine.Contient(semaine))
            for (const uint32_t cours : CoursDeRessourceEnSemaine(
                     AGenre, ANumero, AStatuts, semaine, AParentesExclues, AIgnorerDomaine))
                res.Add(cours);
    return res;
}

bool TRequetesCoursDeRessource::SemaineDeDate(TDateTime ADate, uint32_t &ASemaine) const {
    const int32_t place = F.Places.PremierePlaceAnnuelleDeDate(ADate);
    // The result must be tested before ASemaine is used: a date without a place leaves it
    // untouched, and further down it can be written although the answer is false.
    if (place < 0) return false;
    int32_t semaine = 0;
    bool dansAnnee = false;
    F.Places.PlaceCycleDePlaceAnnuelle(place, semaine, dansAnnee);
    ASemaine = uint32_t(semaine);
    // Past the year's last week the calendar still numbers the weeks: they hold no course.
    return dansAnnee && semaine > 0 && F.Domaines.DomaineAnnee().Contient(ASemaine);
}

// ACours is replaced only when the date falls in a week of the year. For another date it keeps
// what the caller passed in, so it should be empty beforehand if that is to mean "no course".
void TRequetesCoursDeRessource::CoursDeRessourceSemaineDeDate(
    G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, TDateTime ADate,
    TypeParentesCours AParentesExclues, bool AIgnorerDomaine, TypeListeCardinal &ACours) const {
    uint32_t semaine = 0;
    if (SemaineDeDate(ADate, semaine))
        ACours = CoursDeRessourceEnSemaine(AGenre, ANumero, AStatuts, semaine, AParentesExclues,
                                           AIgnorerDomaine);
}

// Starts from the courses of the date's week and keeps those held on that very day. A date outside
// the year gives an empty list.
TypeListeCardinal
TRequetesCoursDeRessource::CoursDeRessourceADate(G AGenre, uint32_t ANumero,
                                                 TypeEnsembleStatut AStatuts, TDateTime ADate,
                                                 TypeParentesCours AParentesExclues) const {
    TypeListeCardinal res;
    uint32_t semaine = 0;
    if (!SemaineDeDate(ADate, semaine)) return res;
    // The whole part of a date-time is the day, so the time of day in ADate has no effect on the
    // comparison below.
    const TDateTime jour = std::trunc(ADate);
    for (const uint32_t cours :
         CoursDeRessourceEnSemaine(AGenre, ANumero, AStatuts, semaine, AParentesExclues, false)) {
        const TypeCours &c = F.Cours.GetExistant(cours);
        // Being listed for the week is not enough: the course's own weeks must contain it, and its
        // place in that week must fall on the day asked.
        if (c.DomaineCours.Contient(semaine) &&
            F.Places.DateDePlace(int32_t(F.Cours.GetPlace(cours)), int32_t(semaine)) == jour)
            res.Append(cours);
    }
    return res;
}

TypeListeCardinal TRequetesCoursDeRessource::CoursDeRessourceADateSurPlaces(
    G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts, TDateTime ADate,
    std::span<const uint32_t> APlaces, int32_t ADernierePlace, bool AToutesPlaces,
    TypeParentesCours AParentesExclues) const {
    TypeListeCardinal res;
    uint32_t semaine = 0;
    if (!SemaineDeDate(ADate, semaine)) return res;
    const TDateTime jour = std::trunc(ADate);
    // ADernierePlace is an inclusive index, turned into a count and held within the span. For four
    // places, -1 takes none, 1 takes the first two and 9 takes all four.
    const std::span<const uint32_t> places =
        APlaces.first(size_t(std::clamp<int32_t>(ADernierePlace + 1, 0, int32_t(APlaces.size()))));
    for (const uint32_t cours :
         CoursDeRessourceEnSemaine(AGenre, ANumero, AStatuts, semaine, AParentesExclues, false)) {
        const TypePlaceEtDuree p = F.Cours.GetPlaceEtDuree(cours);
        if (!p.Domaine.Contient(semaine) ||
            F.Places.DateDePlace(int32_t(p.Place), int32_t(semaine)) != jour)
            continue;
        // The asked places the course covers, each once; walked over the asked places, so a
        // damaged duration neither wraps nor walks the Cardinals.
        uint32_t communes = 0;
        const uint64_t fin = uint64_t(p.Place) + p.Duree;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] >= p.Place && places[i] < fin &&
                std::find(places.begin(), places.begin() + ptrdiff_t(i), places[i]) ==
                    places.begin() + ptrdiff_t(i))
                ++communes;
        // A course at place 10 lasting 3 covers 10, 11 and 12. Asked with places 11, 12, 12 and
        // 20, communes is 2: it passes when touching is enough, but not with AToutesPlaces, which
        // needs all 3 places of the course among those asked.
        if (AToutesPlaces ? communes == p.Duree : communes > 0) res.Append(cours);
    }
    return res;
}

// Repeats the search by date for each associated resource and merges the results, so a course held
// by both a class and one of its parts comes once.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtAssocieesADate(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TDateTime ADate, TypeParentesCours AParentesExclues, bool ASansParents,
    bool ASansSousRessources) const {
    TypeEnsembleCardinal res;
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents, true,
              true);
    for (const TypeGenreRessourceEtNumero &r : associees)
        for (const uint32_t cours :
             CoursDeRessourceADate(r.Genre, r.Numero, AStatuts, ADate, AParentesExclues))
            res.Add(cours);
    return res;
}

// ASansSousRessources comes before ASansParents here, the reverse of
// CoursDeRessourceEtAssocieesADate. Both are plain booleans, so arguments given in the wrong order
// would compile without a word.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtAssocieesADateSurPlaces(
    const TypeDateEffet &ADateEffet, G AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
    TDateTime ADate, std::span<const uint32_t> APlaces, int32_t ADernierePlace,
    bool ASansSousRessources, bool ASansParents, bool AToutesPlaces,
    TypeParentesCours AParentesExclues) const {
    TypeEnsembleCardinal res;
    TypeListeGenreRessourceEtNumero associees;
    Associees(associees, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents, true,
              true);
    for (const TypeGenreRessourceEtNumero &r : associees)
        for (const uint32_t cours :
             CoursDeRessourceADateSurPlaces(r.Genre, r.Numero, AStatuts, ADate, APlaces,
                                            ADernierePlace, AToutesPlaces, AParentesExclues))
            res.Add(cours);
    return res;
}

// Splits the courses found by how they lie on the places asked. With places 10 to 12, a course on
// 11 and 12 goes to AEntierementSurPlaces, and one on 12 and 13 is returned as partial.
TypeEnsembleCardinal TRequetesCoursDeRessource::CoursPartiellementSurPlaces(
    const TypeDateEffet &ADateEffet, G AGenre, std::span<const uint32_t> ANumeros,
    int32_t ADernierNumero, TypeEnsembleStatut AStatuts, TDateTime ADate,
    std::span<const uint32_t> APlaces, int32_t ADernierePlace,
    TCardinalDynArray &AEntierementSurPlaces) const {
    TypeEnsembleCardinal touchent, entiers;
    const int32_t fin = std::min<int32_t>(ADernierNumero, int32_t(ANumeros.size()) - 1);
    for (int32_t i = 0; i <= fin; ++i)
        for (const bool toutes : {false, true})
            (toutes ? entiers : touchent)
                .Add(CoursDeRessourceEtAssocieesADateSurPlaces(
                    ADateEffet, AGenre, ANumeros[i], AStatuts, ADate, APlaces, ADernierePlace,
                    AGenre == G::PartieDivision, true, toutes, {CoursPere}));
    touchent.Remove(entiers);
    AEntierementSurPlaces = entiers.Items();
    return touchent;
}

// Finds the courses occupying a room, or a room of its family, on a range of places. The
// candidates are gathered over the whole of ADomaine; the frequency is applied later, against the
// weeks of each course.
TypeEnsembleCardinal
TRequetesCoursDeRessource::CoursDeSalleSurPlace(uint32_t ASalle, uint32_t APlace, uint32_t ADuree,
                                                TypeDomaine ADomaine, TypeFrequencePlace AFrequence,
                                                bool ANormauxSeulement) const {
    const TypeDomaine domaine = ADomaine * F.Annee.GetDomaineFrequence(AFrequence);
    TypeListeGenreRessourceEtNumero salles;
    // Not local: a course placed in the room's group or in another room of that family is a
    // candidate too.
    Associees(salles, TypeDateEffet::MakeIgnore, G::Salle, ASalle, false, false, true, false);
    TypeEnsembleCardinal candidats;
    for (const TypeGenreRessourceEtNumero &s : salles) {
        // The direct search is enough for normal courses as planned. With the other statuses the
        // search goes week by week, so that a normal course replaced by history gives way to the
        // history course.
        if (ANormauxSeulement)
            F.RelationsCours.AjouterCoursDeRessource(candidats, G::Salle, s.Numero,
                                                     {EnseignementNormal}, ADomaine, {CoursPere});
        else
            candidats.Add(CoursDeRessourceParSemaine(
                G::Salle, s.Numero,
                {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, ADomaine,
                {CoursPere}, false));
    }
    const uint32_t placesParCycle = F.Grille.GetPlacesParCycle();
    TypeEnsembleCardinal res;
    for (const uint32_t cours : candidats) {
        const TypeCours *c = F.Cours.Get(cours);
        if (!c || c->Parente == CoursPere) continue;
        const uint32_t p = F.Cours.GetPlace(cours);
        const uint32_t n = c->Duree;
        // Both the first and the last place must lie within the cycle. With 50 places per cycle, a
        // course at 49 lasting 1 ends at 49 and passes, while one lasting 2 ends at 50 and is left
        // out. The sum is made in 64 bits so that it cannot wrap.
        if (p >= placesParCycle || int64_t(p) + n - 1 >= int64_t(placesParCycle)) continue;
        if (!PlagesSeChevauchent(int32_t(APlace), int32_t(ADuree), int32_t(p), int32_t(n)) ||
            (domaine * c->DomaineCours).EstVide())
            continue;
        res.Add(cours);
        // A father sits in the room through the child that overlaps.
        if (c->Parente == CoursFils) res.Add(c->NumeroCoursPere);
    }
    return res;
}

// --- historical groups and teacher links ---

bool TRequetesCoursDeRessource::EstGroupeHistorique(uint32_t AGroupe,
                                                    TDateTime &ADateDernierCours) const {
    // A group is historical when it has at least one course that counts and none of them is
    // current. The walk goes through all its relations, keeping the latest date, and the first
    // current course ends it with false and the date back at 0. A group without courses gives
    // false as well.
    ADateDernierCours = 0;
    bool trouve = false;
    const auto dateDernierCours = [&](uint32_t ACours, const TypeCours &ARecord) {
        return F.Places.DateDePlace(int32_t(F.Cours.GetPlace(ACours)),
                                    int32_t(ARecord.DomaineCours.DernierCycle()));
    };
    for (const uint32_t relation : F.RelationsCours.RelationsDeRessource(AGroupe, G::Groupe)) {
        const uint32_t cours = F.RelationsCours.GetNumeroCours(relation);
        const TypeCours *c = F.Cours.Get(cours);
        // Class councils neither make a group current nor prove that it is historical, and their
        // dates are not counted.
        if (!c || c->StatutCours == ConseilDeClasse) continue;
        if (c->StatutCours == EnseignementNormal) {
            ADateDernierCours = 0;
            return false;
        }
        if (c->StatutCours == EnseignementRemplacement) {
            // A replacement follows the course it stands for: it counts as history only if that
            // normal course is found and has the historical status. Otherwise the group is still
            // in use.
            const TypeCours *normal = F.Cours.Get(F.Substituts.CoursNormalDuSubstitut(cours));
            if (!normal || normal->StatutCours != EnseignementHistorique) {
                ADateDernierCours = 0;
                return false;
            }
        }
        trouve = true;
        // The date is that of the course's place in its last week, and the maximum is kept because
        // relations do not come in date order.
        ADateDernierCours = std::max(ADateDernierCours, dateDernierCours(cours, *c));
    }
    return trouve;
}

bool TRequetesCoursDeRessource::ExisteGroupeHistorique() const {
    // When there is no normal course at all the answer is false without looking at the groups,
    // even those whose courses are all historical.
    if (F.Cours.CoursNormaux().isEmpty()) return false;
    for (const uint32_t groupe : F.Groupes.TousLesNumeros()) {
        TDateTime date = 0;
        if (EstGroupeHistorique(groupe, date)) return true;
    }
    return false;
}

TypeEnsembleCardinal
TRequetesCoursDeRessource::GroupesHistoriques(std::span<const uint32_t> AGroupes,
                                              int32_t ADernier) const {
    TypeEnsembleCardinal res;
    const int32_t fin = std::min<int32_t>(ADernier, int32_t(AGroupes.size()) - 1);
    for (int32_t i = 0; i <= fin; ++i) {
        TDateTime date = 0;
        if (EstGroupeHistorique(AGroupes[i], date)) res.Add(AGroupes[i]);
    }
    return res;
}

// Attaches teachers to an establishment in three steps: those known directly, then those with a
// course that holds one of its classes, then the head teachers of these classes. The first call
// fills autres with the teachers left to decide, and the later steps deal with these alone.
TypeEnsembleCardinal
TRequetesCoursDeRessource::ProfesseursRattachesALEtablissement(uint32_t AEtablissement,
                                                               bool AExtraitsSeulement) const {
    TCardinalDynArray autres;
    TypeEnsembleCardinal res;
    for (const uint32_t p : F.RequetesProfesseur.ProfesseursDeLEtablissement(
             AEtablissement, AExtraitsSeulement, autres))
        res.Add(p);
    if (autres.isEmpty()) return res;
    TypeEnsembleCardinal classes;
    for (const uint32_t k : F.Classes.ClassesAvecNumeroEtablissementBase(AEtablissement))
        classes.Add(k);
    TypeEnsembleCardinal restants;
    for (const uint32_t professeur : autres) {
        bool rattache = false;
        // All real teaching counts, replacements and history included, over the full domain. The
        // first course that directly holds a class of the establishment settles the teacher, so
        // the others are not read.
        for (const uint32_t cours : CoursDeRessource(
                 TypeDateEffet::MakeAnnuel, G::Professeur, professeur, DomainePlein,
                 {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique},
                 {CoursPere}, false, false))
            if (ClassesDirectesDuCours(cours, DomainePlein).Intersects(classes)) {
                rattache = true;
                break;
            }
        if (rattache)
            res.Add(professeur);
        else
            restants.Add(professeur);
    }
    // Only teachers left undecided are looked for among the head teachers. Restants is not reduced
    // along the way; a head teacher of two classes is simply added to the set twice.
    for (const uint32_t classe : classes) {
        if (restants.IsEmpty()) break;
        for (const uint32_t pp : F.ProfesseursPrincipaux.ProfesseursPrincipauxDeClasse(classe))
            if (restants.Contains(pp)) res.Add(pp);
    }
    return res;
}

// Works by exclusion: starts from all the teachers and takes out those attached to another
// establishment but not to this one. A teacher attached nowhere therefore stays in the result.
TypeEnsembleCardinal
TRequetesCoursDeRessource::ProfesseursPourEtablissement(uint32_t AEtablissement,
                                                        bool AExtraitsSeulement) const {
    TypeEnsembleCardinal res;
    if (AExtraitsSeulement)
        res = F.Professeurs.ProfesseursExtraits();
    else
        for (const uint32_t p : F.Professeurs.ProfesseursReelsParNom()) res.Add(p);
    const TCardinalDynArray etablissements = F.Etablissements.TousLesNumeros();
    // With a single establishment nobody can belong elsewhere, so the costly search of attachments
    // is not made.
    if (etablissements.size() <= 1) return res;
    const TypeEnsembleCardinal rattaches =
        ProfesseursRattachesALEtablissement(AEtablissement, AExtraitsSeulement);
    for (const uint32_t autre : etablissements) {
        if (autre == AEtablissement) continue;
        TypeEnsembleCardinal ailleurs =
            ProfesseursRattachesALEtablissement(autre, AExtraitsSeulement);
        // The teachers attached here must be taken out of ailleurs first. In the other order a
        // teacher shared by two establishments would vanish from the result of both.
        ailleurs.Remove(rattaches);
        res.Remove(ailleurs);
    }
    return res;
}

// Adds up the classes from the sources asked for: services, head teacher role, courses and
// personalised teams. The result is a set, so a class known from several sources stands once.
TypeEnsembleCardinal TRequetesCoursDeRessource::ClassesLieesAuProfesseur(
    uint32_t AProfesseur, bool AProfPrincipal, bool AServices, bool ACours, bool AParties,
    bool AAjoutees, bool ARetirees, TypeEnsembleStatut AStatuts, TypeEtatsCours AEtats) const {
    TypeEnsembleCardinal res;
    if (AServices) res.Add(F.Services.ClassesDuProfesseur(AProfesseur, !AParties));
    if (AProfPrincipal)
        for (const uint32_t k : F.ProfesseursPrincipaux.ClassesDuProfesseurPrincipal(AProfesseur))
            res.Add(k);
    if (ACours)
        for (const uint32_t cours :
             CoursDuProfesseurDansEtats(F.RelationsCours, F.Cours, AProfesseur, AStatuts, AEtats)) {
            TypeEnsemblesRessources ensembles;
            // Starts from the teacher alone, without associated resources, so the classes found
            // are those that share weeks with him in the course. ASansComposantes is false, which
            // also brings the classes inside the groups he teaches.
            RemplirRessourcesDuCours(TypeDateEffet::MakeAnnuel, G::Classe, false, cours,
                                     G::Professeur, AProfesseur, true, true, true, true,
                                     DomainePlein, true, ensembles);
            res.Add(ensembles[G::Classe]);
            // The same call has filled the set of parts, so they are read without a second search,
            // and each gives its class when it has one.
            if (AParties)
                for (const uint32_t partie : ensembles[G::PartieDivision])
                    if (const uint32_t k = F.Parties.GetNumeroClasse(partie)) res.Add(k);
        }
    const auto personnalisees = [&](TypePersonnalisationEquipePedagogique APerso) {
        TypeEnsembleCardinal classes;
        for (const uint32_t n : F.Equipes.PersonnalisationsDuProfesseur(AProfesseur))
            if (const TypeEquipePedagogiquePersonnalisee *e = F.Equipes.Get(n);
                e && e->Personnalisation == APerso)
                classes.Add(e->NumeroClasse);
        return classes;
    };
    // Removal comes last, so a class marked PEP_EnMoins disappears even when a service, a course
    // or a PEP_EnPlus entry had brought it in.
    if (AAjoutees) res.Add(personnalisees(PEP_EnPlus));
    if (ARetirees) res.Remove(personnalisees(PEP_EnMoins));
    return res;
}

// The counterpart of ClassesLieesAuProfesseur for groups, without the personalised teams. As head
// teacher he gets the groups of his classes, whether or not he teaches them.
TypeEnsembleCardinal TRequetesCoursDeRessource::GroupesLiesAuProfesseur(
    uint32_t AProfesseur, bool AProfPrincipal, bool AServices, bool ACours,
    TypeEnsembleStatut AStatuts, TypeEtatsCours AEtats) const {
    TypeEnsembleCardinal res;
    if (AServices) res.Add(F.Services.GroupesDuProfesseur(AProfesseur));
    if (AProfPrincipal)
        for (const uint32_t k : F.ProfesseursPrincipaux.ClassesDuProfesseurPrincipal(AProfesseur))
            res.Add(F.RequetesGroupe.GroupesDeClasse(k));
    if (ACours)
        for (const uint32_t cours :
             CoursDuProfesseurDansEtats(F.RelationsCours, F.Cours, AProfesseur, AStatuts, AEtats)) {
            TypeEnsemblesRessources ensembles;
            // ASansComposantes is true, so the set keeps the groups placed in the course itself.
            // Otherwise a group that is a component of another would be added too.
            RemplirRessourcesDuCours(TypeDateEffet::MakeIgnore, G::Groupe, true, cours,
                                     G::Professeur, AProfesseur, true, true, true, true,
                                     DomainePlein, true, ensembles);
            res.Add(ensembles[G::Groupe]);
        }
    return res;
}
