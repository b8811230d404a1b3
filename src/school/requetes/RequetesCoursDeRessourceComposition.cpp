/*
 * Answers read-only questions about the resources a course holds and about how its groups, classes
 * and parts fit together. The methods read relations, courses and group compositions through F,
 * gather numbers into sets and keep nothing between calls. The weeks asked for travel along as a
 * TypeDomaine and narrow the relations that count. Questions about a child course may widen to its
 * siblings through the father, and a father is sometimes represented by its first child. Groups
 * can also be compared by composition, paired one to one, and from there proposed as equivalent
 * structures.
 */
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSalle.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <map>
#include <utility>

using G = TypeGenreRessource;

namespace {
// The genres a course holds; pupils, guardians, subjects and partitions never stand in one.
constexpr G GenresDuCours[] = {G::Professeur, G::Groupe,    G::Classe,  G::PartieDivision,
                               G::Salle,      G::Personnel, G::Materiel};

// ADernier is the index of the last number to take, not a count: 2 on five numbers keeps the first
// three, and -1 keeps none. An index past the end is cut to the size of the span.
std::span<const uint32_t> Jusqua(std::span<const uint32_t> ANumeros, int32_t ADernier) {
    return ANumeros.first(size_t(std::clamp<int32_t>(ADernier + 1, 0, int32_t(ANumeros.size()))));
}
} // namespace

void TRequetesCoursDeRessource::RessourcesDuCoursEnMapping(
    uint32_t ACours, TypeDomaine ADomaine, MappingCardinalListeCardinal &AMapping) const {
    // Initialised before the course is looked up, so that an unknown course still hands back an
    // initialised mapping.
    AMapping.Init(false);
    if (!F.Cours.Existe(ACours)) return;
    for (const G genre : GenresDuCours) {
        // Several relations of the course can name the same resource, for instance on different
        // weeks; the set keeps its number once.
        TypeEnsembleCardinal numeros;
        for (const uint32_t relation :
             F.RelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, genre, ADomaine))
            numeros.Add(F.RelationsCours.GetExistant(relation).NumeroRessource);
        // A genre without any resource gets no key at all, so readers must cope with an absent
        // entry.
        if (numeros.Count() > 0) {
            const QList<uint32_t> items = numeros.Items();
            AMapping.SetValue(uint32_t(genre), TypeListeCardinal(std::span<const uint32_t>(
                                                   items.constData(), size_t(items.size()))));
        }
    }
}

// Rebuilds the course's mapping over the same weeks and compares it genre by genre. Keys of
// AMapping outside GenresDuCours are not looked at, so they cannot make the answer false.
bool TRequetesCoursDeRessource::MemesRessourcesQueCours(
    uint32_t ACours, const MappingCardinalListeCardinal &AMapping, TypeDomaine ADomaine) const {
    MappingCardinalListeCardinal duCours(false);
    RessourcesDuCoursEnMapping(ACours, ADomaine, duCours);
    for (const G genre : GenresDuCours)
        if (!(duCours.GetValue(uint32_t(genre)) == AMapping.GetValue(uint32_t(genre))))
            return false;
    return true;
}

// Fills the sets with what the course holds over all weeks, less what its groups already bring.
// For a child course, a group is kept only if the father holds it too.
void TRequetesCoursDeRessource::RessourcesPropresDuCours(
    uint32_t ACours, TypeEnsemblesRessources &AEnsembles) const {
    F.RelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, DomainePlein, AEnsembles);
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return;
    // This must come before the components are removed, so that a dropped group takes no class or
    // part with it. With groups 4 and 9 in the child and only 4 in the father, 9 goes first, and
    // then only the components of 4 are taken out.
    if (cours->Parente == CoursFils) {
        TypeEnsembleCardinal duPere;
        for (const uint32_t groupe : F.RelationsCours.RessourcesDuCours(
                 cours->NumeroCoursPere, G::Groupe, DomainePlein, false, true))
            duPere.Add(groupe);
        AEnsembles[G::Groupe].Intersect(duPere);
    }
    // A component may itself be a group: the table walks a copy of the groups.
    F.Compositions.EnleverComposantesDesGroupes(AEnsembles);
}

// Unites the genres over the first courses of the list, up to index ADernier included. It works on
// the courses' own resources, so a class that is there merely as a component of a group does not
// bring in the genre Classe.
TypeGenresRessource TRequetesCoursDeRessource::GenresDesCours(std::span<const uint32_t> ACours,
                                                              int32_t ADernier) const {
    TypeGenresRessource res;
    for (const uint32_t cours : Jusqua(ACours, ADernier)) {
        TypeEnsemblesRessources ensembles;
        RessourcesPropresDuCours(cours, ensembles);
        for (const G genre : GenresDuCours)
            if (ensembles[genre].Count() > 0) res.Inclure(genre);
    }
    return res;
}

// Returns relation numbers, not resource numbers: those of the classes or parts that a group of
// the course already contains. The components of all the groups are gathered first, then each
// relation of the genre is checked against them.
TypeEnsembleCardinal
TRequetesCoursDeRessource::RelationsRedondantesAvecGroupes(uint32_t ACours, G AGenre,
                                                           TypeDomaine ADomaine) const {
    TypeEnsembleCardinal res;
    // The question is answered for classes and parts alone; another genre gives an empty set.
    if (AGenre != G::Classe && AGenre != G::PartieDivision) return res;
    TypeEnsembleCardinal composantes;
    for (const uint32_t groupe :
         F.RelationsCours.RessourcesDuCours(ACours, G::Groupe, ADomaine, false, true))
        for (const uint32_t c : F.Compositions.ComposantesDeGenreDuGroupe(AGenre, groupe))
            composantes.Add(c);
    for (const uint32_t relation :
         F.RelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, AGenre, ADomaine))
        if (composantes.Contains(F.RelationsCours.GetExistant(relation).NumeroRessource))
            res.Add(relation);
    return res;
}

// Gathers the classes the course holds by themselves or through one of their parts. A course with
// class 3 and a part of class 3 gives 3 once. Groups are not opened, so a class present only
// through a group relation is not returned.
TypeEnsembleCardinal TRequetesCoursDeRessource::ClassesDirectesDuCours(uint32_t ACours,
                                                                       TypeDomaine ADomaine) const {
    TypeEnsembleCardinal res;
    for (const uint32_t relation : F.RelationsCours.RelationsDuCoursSurDomaine(ACours, ADomaine)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        if (r.GenreRessource == G::Classe)
            res.Add(r.NumeroRessource);
        else if (r.GenreRessource == G::PartieDivision)
            if (const uint32_t classe = F.Parties.GetNumeroClasse(r.NumeroRessource))
                res.Add(classe);
    }
    return res;
}

// Takes the numbers from the relation table, then sorts them by the name index of the genre. A
// genre without such an index keeps the order in which the table gave them.
TCardinalDynArray
TRequetesCoursDeRessource::RessourcesDuCoursTriees(uint32_t ACours, G AGenre, TypeDomaine ADomaine,
                                                   bool AObligatoiresSeulement) const {
    TCardinalDynArray res =
        F.RelationsCours.RessourcesDuCours(ACours, AGenre, ADomaine, AObligatoiresSeulement, true);
    if (const TIndexComparaison_ *ordre = F.Ressources.OrdreNomDeGenre(AGenre))
        ordre->TrierNumeros(res, res, true);
    return res;
}

// Lists the resources of one genre over the whole family of a child course, its own first,
// whatever their weeks. The list may repeat a number held by several siblings, so a caller who
// wants each one once must put them in a set. A course that is not a child gives an empty list.
TypeListeCardinal TRequetesCoursDeRessource::RessourcesDesCoursFreres(uint32_t ACours,
                                                                      G AGenre) const {
    TypeListeCardinal res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || cours->Parente != CoursFils) return res;
    const auto ajouter = [&](uint32_t ACoursFrere) {
        for (const uint32_t relation :
             F.RelationsCours.RelationsDuCoursDeGenre(ACoursFrere, AGenre))
            if (const TypeRelationCoursRessource *r = F.RelationsCours.Get(relation))
                res.Append(r->NumeroRessource);
    };
    ajouter(ACours);
    // The course has already been added above, so it is passed over here should the siblings
    // include it.
    for (const uint32_t frere : F.Cours.CoursFreres(ACours))
        if (frere != ACours) ajouter(frere);
    return res;
}

// AGroupe itself is left out of the comparison, otherwise a course that holds it would answer
// through the group's own components.
bool TRequetesCoursDeRessource::GroupeAvecComposanteCommuneDansCours(uint32_t AGroupe,
                                                                     uint32_t ACours,
                                                                     TypeDomaine ADomaine) const {
    for (const uint32_t groupe :
         F.RelationsCours.RessourcesDuCours(ACours, G::Groupe, ADomaine, false, true))
        if (groupe != AGroupe && F.Compositions.GroupesOntComposanteCommune(AGroupe, groupe))
            return true;
    return false;
}

// True when the course holds one group and each of its classes and parts is a component of that
// group. Teachers, rooms and the other genres play no role, and a group standing without any class
// or part passes.
bool TRequetesCoursDeRessource::EstCoursDUnSeulGroupe(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeListesRessources listes;
    F.RelationsCours.ListesRessourcesDuCoursParGenre(ACours, ADomaine, listes);
    if (listes[G::Groupe].Count() != 1) return false;
    const uint32_t groupe = listes[G::Groupe][0];
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t n : listes[genre])
            if (!F.Compositions.EstComposanteDuGroupe(groupe, genre, n)) return false;
    return true;
}

// Asks the single-group question period by period, so the group may differ from one period to the
// next. With group 4 in one period and group 9 in another, the course holds two groups over the
// year, yet each period passes on its own.
bool TRequetesCoursDeRessource::EstCoursDUnSeulGroupeParAlternance(uint32_t ACours) const {
    TypeListeDomaine domaines;
    F.RequetesAlternance.DomainesDesPeriodesDuCours(domaines, ACours, false, DomainePlein);
    for (const TypeDomaine domaine : domaines)
        if (!EstCoursDUnSeulGroupe(ACours, domaine)) return false;
    return true;
}

// Returns the course's only group if its components stand in the course during all the weeks of
// ADomaine, and 0 otherwise. This is stricter than EstCoursDUnSeulGroupe on the components' weeks,
// but it tolerates an outside class or part that is there for some of the weeks only.
uint32_t TRequetesCoursDeRessource::GroupeUniqueDuCours(uint32_t ACours,
                                                        TypeDomaine ADomaine) const {
    TypeEnsemblesRessources ensembles;
    F.RelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, ensembles);
    if (ensembles[G::Groupe].Count() != 1) return 0;
    const uint32_t groupe = ensembles[G::Groupe][0];
    const auto surToutLeDomaine = [&](G AGenre, uint32_t ANumero) {
        return F.RelationsCours.DomaineDeRessourceDansCours(AGenre, ANumero, ACours, ADomaine) ==
               ADomaine;
    };
    for (const TypeGenreRessourceEtNumero &c : F.Compositions.ListeComposantesDuGroupe(groupe)) {
        if (!surToutLeDomaine(c.Genre, c.Numero)) return 0;
        // Components are taken out as they are confirmed, so that what is left in the sets are the
        // classes and parts foreign to the group.
        ensembles[c.Genre].Remove(c.Numero);
    }
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t n : ensembles[genre])
            if (surToutLeDomaine(genre, n)) return 0;
    return groupe;
}

// Starts from the weeks asked and takes away those of each class and part. Asked for weeks 1 to
// 10, with a class on 1 to 6 and a part on 7 to 9, week 10 is left and the answer is true. A group
// relation covers no week here.
bool TRequetesCoursDeRessource::SemainesSansClasseDansCours(uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    // Weeks outside the year are cut off first; no class could be expected there, and they would
    // make the answer true by themselves.
    TypeDomaine reste = ADomaine * F.Domaines.DomaineAnnee();
    TypeEnsemblesRessources ensembles;
    F.RelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, ensembles);
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t n : ensembles[genre])
            reste.EnleverDomaine(
                F.RelationsCours.DomaineDeRessourceDansCours(genre, n, ACours, DomainePlein));
    return !reste.EstVide();
}

// Finds the siblings that also hold the first teacher of the course over ADomaine. Only the first
// number returned by the relation table counts, so siblings that share just a second teacher are
// not listed.
TypeListeCardinal
TRequetesCoursDeRessource::CoursFreresAvecPremierProfesseur(uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    TypeListeCardinal res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || cours->Parente != CoursFils || !F.Cours.Existe(cours->NumeroCoursPere))
        return res;
    const TCardinalDynArray professeurs =
        F.RelationsCours.RessourcesDuCours(ACours, G::Professeur, ADomaine, false, true);
    if (professeurs.isEmpty()) return res;
    for (const uint32_t frere : F.Cours.CoursFilsDe(cours->NumeroCoursPere))
        if (frere != ACours &&
            EstRessourceDuCoursEtendu(TypeDateEffet::MakeAnnuel, G::Professeur, professeurs[0],
                                      frere, ADomaine, false, false, false))
            res.Append(frere);
    return res;
}

// Tells whether some weeks remain in which the given resources stand in the course without other
// company. The first loop adds up their weeks in total; the second takes away the weeks of each
// foreign relation and stops as soon as nothing is left.
bool TRequetesCoursDeRessource::RessourcesSeulesDansCours(G AGenre,
                                                          std::span<const uint32_t> ANumeros,
                                                          int32_t ADernier, uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    const std::span<const uint32_t> numeros = Jusqua(ANumeros, ADernier);
    // Weeks in which a class or part stands in the course through one of the given
    // resources: its own relations then take nothing away.
    TDomainePar<uint32_t> parClasse(8), parPartie(8);
    TypeDomaine total;
    for (const uint32_t n : numeros) {
        const TypeDomaine d =
            F.RelationsCours.DomaineDeRessourceDansCours(AGenre, n, ACours, ADomaine);
        total.AjouterDomaine(d);
        if (AGenre == G::Groupe && !d.EstVide()) {
            // While a group is present, its whole classes and its parts belong to it, so they are
            // recorded as covered for the same weeks.
            for (const uint32_t k : F.Compositions.ClassesEntieresDuGroupe(n))
                parClasse.AddDomaine(k, d);
            for (const uint32_t p : F.Compositions.PartiesDuGroupe(n)) parPartie.AddDomaine(p, d);
        } else if (AGenre == G::Classe) {
            for (const uint32_t p : F.Parties.PartiesDeLaClasse(n)) {
                const TypeDomaine dp = F.RelationsCours.DomaineDeRessourceDansCours(
                    G::PartieDivision, p, ACours, ADomaine);
                // A class counts as present on the weeks when just one of its parts is there, and
                // that part is then not seen as foreign.
                total.AjouterDomaine(dp);
                if (!dp.EstVide()) parPartie.AddDomaine(p, dp);
            }
        }
    }
    const bool classeOuPartie = AGenre == G::Classe || AGenre == G::PartieDivision;
    for (const uint32_t relation : F.RelationsCours.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &r = F.RelationsCours.GetExistant(relation);
        if (r.GenreRessource == AGenre &&
            std::find(numeros.begin(), numeros.end(), r.NumeroRessource) != numeros.end())
            continue;
        // When the question is about classes or parts, the group relations of the course are not
        // treated as company.
        if (r.GenreRessource == G::Groupe && classeOuPartie) continue;
        // Worked on as a copy, because covered weeks are removed before the rest is charged to
        // total. With group 4 on weeks 1 to 10 covering class 2, a relation of class 2 on weeks 1
        // to 12 keeps 11 and 12, and so takes nothing from the group's weeks.
        TypeDomaine e = r.DomaineRelation;
        if (r.GenreRessource == G::Classe)
            e.EnleverDomaine(parClasse.GetDomaine(r.NumeroRessource));
        else if (r.GenreRessource == G::PartieDivision)
            e.EnleverDomaine(parPartie.GetDomaine(r.NumeroRessource));
        total.EnleverDomaine(e);
        if (total.EstVide()) return false;
    }
    return true;
}

// Gives AGroupe first, then the groups that go with it: those of the whole family for a child
// course, those linked through partitions for a course outside any family. A father is answered
// through its first child.
void TRequetesCoursDeRessource::GroupesDuCoursPourGroupe(uint32_t ACours, uint32_t AGroupe,
                                                         TCardinalDynArray &AGroupes) const {
    uint32_t cours = ACours;
    if (F.Cours.GetParente(cours) == CoursPere) {
        const TCardinalDynArray fils = F.Cours.CoursFilsDe(cours);
        // A father without children leaves AGroupes as the caller passed it, so the caller should
        // start from an empty list.
        if (fils.isEmpty()) return;
        cours = fils[0];
    }
    TypeEnsembleCardinal groupes;
    if (F.Cours.GetParente(cours) == CoursFils)
        for (const uint32_t g : RessourcesDesCoursFreres(cours, G::Groupe)) groupes.Add(g);
    else
        for (const uint32_t g : F.RequetesGroupe.GroupesLiesParPartitions(AGroupe, true, false))
            groupes.Add(g);
    // Removed from the set and then put at the head, AGroupe appears exactly once and first, even
    // if no course of the family holds it.
    groupes.Remove(AGroupe);
    AGroupes = {AGroupe};
    AGroupes.append(groupes.Items());
}

// Crosses two sets of groups: those held by any course of the family, and those linked to AGroupe
// through partitions. The result follows the order of the linked groups, not that of the courses.
TCardinalDynArray
TRequetesCoursDeRessource::GroupesDeLaFamilleLiesAuGroupe(uint32_t ACours, uint32_t AGroupe) const {
    TCardinalDynArray famille;
    switch (F.Cours.GetParente(ACours)) {
    case CoursPere: famille = F.Cours.CoursFilsDe(ACours); break;
    case CoursFils:
        famille = F.Cours.CoursFilsDe(F.Cours.GetNumeroCoursPere(ACours));
        // The course must be in its own family even if the father's list of children does not
        // contain it, or its own groups would be missed.
        if (!famille.contains(ACours)) famille.append(ACours);
        break;
    default: famille = {ACours};
    }
    TypeEnsembleCardinal tenus;
    for (const uint32_t c : famille)
        for (const uint32_t g : F.RelationsCours.EnsembleRessourcesDuCoursDeGenre(c, G::Groupe))
            tenus.Add(g);
    TCardinalDynArray res;
    for (const uint32_t g : F.RequetesGroupe.GroupesLiesParPartitions(AGroupe, true, true))
        if (tenus.Contains(g)) res.append(g);
    return res;
}

// Two conditions must hold: at least one group of the course passes EstGroupeGaev, and each part
// of the course is a component of one of its groups. A part standing on its own is enough to
// refuse. Classes are not checked.
bool TRequetesCoursDeRessource::CoursAutoriseChangementGroupes(uint32_t ACours) const {
    if (!F.Cours.Existe(ACours)) return false;
    TypeEnsemblesRessources ensembles;
    F.RelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, DomainePlein, ensembles);
    const TypeEnsembleCardinal &groupes = ensembles[G::Groupe];
    bool gaev = false;
    for (const uint32_t g : groupes) gaev = gaev || F.RequetesGroupe.EstGroupeGaev(g);
    if (!gaev) return false;
    for (const uint32_t partie : ensembles[G::PartieDivision]) {
        bool composante = false;
        for (const uint32_t g : groupes)
            composante =
                composante || F.Compositions.EstComposanteDuGroupe(g, G::PartieDivision, partie);
        if (!composante) return false;
    }
    return true;
}

// Two groups match when they have the same number of components drawn from the same classes; which
// part of a class is involved does not matter. Parts 11 and 12 of class 3 match parts 13 and 14 of
// class 3.
bool TRequetesCoursDeRessource::GroupesDeMemeComposition(uint32_t AGroupe1,
                                                         uint32_t AGroupe2) const {
    // The count has to be compared as well, since the sets below merge the parts of one class:
    // parts 11 and 12 of class 3 and part 13 alone would both give just class 3.
    if (F.Compositions.NombreComposantesDuGroupe(AGroupe1) !=
        F.Compositions.NombreComposantesDuGroupe(AGroupe2))
        return false;
    const auto classes = [&](uint32_t AGroupe) {
        TypeEnsembleCardinal res;
        for (const TypeGenreRessourceEtNumero &c : F.Compositions.ListeComposantesDuGroupe(AGroupe))
            if (c.Genre == G::Classe)
                res.Add(c.Numero);
            else if (c.Genre == G::PartieDivision)
                res.Add(F.Parties.GetNumeroClasse(c.Numero));
        return res;
    };
    return classes(AGroupe1) == classes(AGroupe2);
}

// Pairs each group of the first list with a different group of the second that has the same
// composition, and returns the partners. Taking the first free one is enough: having the same
// composition is an equivalence, so any two candidates for a group serve equally well. Note that
// ADernier1 is a last index while ANombre2 is a count.
TypeEnsembleCardinal TRequetesCoursDeRessource::AppariementDeGroupes(
    std::span<const uint32_t> AGroupes1, int32_t ADernier1, std::span<const uint32_t> AGroupes2,
    int32_t ANombre2) const {
    TypeEnsembleCardinal libres;
    for (const uint32_t g : Jusqua(AGroupes2, ANombre2 - 1)) libres.Add(g);
    TypeEnsembleCardinal res;
    for (const uint32_t groupe : Jusqua(AGroupes1, ADernier1)) {
        uint32_t trouve = 0;
        for (const uint32_t candidat : libres)
            if (GroupesDeMemeComposition(groupe, candidat)) {
                trouve = candidat;
                break;
            }
        // One group without a partner voids the whole pairing. An empty result therefore means
        // failure, or that there was nothing to pair.
        if (trouve == 0) return {};
        // Done after the search loop has been left, so that the set is not changed while it is
        // being walked.
        libres.Remove(trouve);
        res.Add(trouve);
    }
    return res;
}

// Returns the rooms asked by the courses and counts the occurrences they need. A plain room under
// no group counts for one; the others are settled group by group, within the number of occurrences
// of the group.
TypeEnsembleCardinal TRequetesCoursDeRessource::SallesDesCours(std::span<const uint32_t> ACours,
                                                               int32_t ADernier,
                                                               TypeDomaine ADomaine,
                                                               int32_t &ANombreOccurrences) const {
    const auto occurrences = [&](uint32_t ASalle) {
        const TypeSalle *s = F.Salles.Get(ASalle);
        return s ? s->NombreDOccurences : 0;
    };
    // Per room of several occurrences, or per nearest group of plain rooms: whether the
    // room itself is asked, and the rooms of the group that are.
    std::map<uint32_t, std::pair<int32_t, TypeEnsembleCardinal>> partagees;
    TypeEnsembleCardinal res;
    for (const uint32_t cours : Jusqua(ACours, ADernier))
        for (const uint32_t salle :
             F.RelationsCours.RessourcesDuCours(cours, G::Salle, ADomaine, false, false)) {
            if (salle == 0) continue;
            if (occurrences(salle) >= 2) {
                // Set rather than increased: a room of several occurrences asked by three courses
                // still counts as one request.
                partagees[salle].first = 1;
                continue;
            }
            const TCardinalDynArray groupes = F.RequetesSalle.GroupesAuDessusDeSalle(salle);
            if (!groupes.isEmpty())
                partagees[groupes[0]].second.Add(salle);
            else
                res.Add(salle);
        }
    ANombreOccurrences = res.Count();
    // With 3 occurrences, a group room asked along with two of its rooms gives q = 3: three are
    // counted and the group room is returned too. Asked along with three of its rooms, q is 4: the
    // count stops at 3 and the group room is left out, while its three rooms are still returned.
    for (const auto &[cle, entree] : partagees) {
        res.Add(entree.second);
        const int32_t q = entree.first + entree.second.Count(), o = occurrences(cle);
        ANombreOccurrences += std::min(q, o);
        if (entree.first == 1 && q <= o) res.Add(cle);
    }
    return res;
}

bool TRequetesCoursDeRessource::EstPartieGenereeInutilisee(uint32_t APartie) const {
    return F.Parties.EstGenereeParDorvane(APartie) && F.Eleves.EstPartieSansEleve(APartie) &&
           !F.RelationsCours.EstPartieUtiliseeDansCours(APartie);
}

// Looks for other sets of linked groups that could stand in for those of AGroupe. Candidates are
// the groups of the classes concerned; the linked groups of each are paired by composition with
// the reference. Each success adds a list, sorted by name when the index exists, to AStructures,
// and its groups to the returned set.
TypeEnsembleCardinal TRequetesCoursDeRessource::StructuresDeGroupesEquivalentes(
    uint32_t ACours, uint32_t AGroupe, bool AGaevSeulement,
    QList<TCardinalDynArray> &AStructures) const {
    TypeEnsembleCardinal utilises;
    AStructures.clear();
    uint32_t cours = ACours;
    if (F.Cours.GetParente(cours) == CoursPere) {
        const TCardinalDynArray fils = F.Cours.CoursFilsDe(cours);
        if (fils.isEmpty()) return utilises;
        cours = fils[0];
    }
    const auto lies = [&](uint32_t AUnGroupe) {
        TypeEnsembleCardinal r;
        for (const uint32_t g : F.RequetesGroupe.GroupesLiesParPartitions(AUnGroupe, true, false))
            r.Add(g);
        return r;
    };
    TypeEnsembleCardinal reference = lies(AGroupe);
    // A child course compares the groups of its family; a smaller family is matched instead.
    TCardinalDynArray duCours;
    bool plusPetite = false;
    if (F.Cours.GetParente(cours) == CoursFils) {
        GroupesDuCoursPourGroupe(cours, AGroupe, duCours);
        // With 4 linked groups but a family holding 2, only those 2 have to find a partner, and a
        // structure of 3 groups is then large enough.
        plusPetite = duCours.size() < reference.Count();
    }

    TypeEnsembleCardinal candidats;
    for (const uint32_t g : reference.Items())
        for (const uint32_t classe : F.RequetesGroupe.ClassesDeGroupe(g).Items())
            candidats.Add(F.RequetesGroupe.GroupesDeClasse(classe));
    // The groups already linked to AGroupe are no alternative to themselves.
    candidats.Remove(reference);
    TypeEnsembleCardinal restants = candidats;
    const QList<uint32_t> groupesReference = reference.Items();
    const TIndexComparaison_ *ordre = F.Ressources.OrdreNomDeGenre(G::Groupe);
    for (const uint32_t g : candidats.Items()) {
        if (!restants.Contains(g) || utilises.Contains(g)) continue;
        TypeEnsembleCardinal structure = lies(g);
        structure.Remove(reference);
        if (AGaevSeulement && !F.RequetesGroupe.EstGroupeGaev(g)) {
            // The groups linked to a rejected one are dropped with it, which spares the loop from
            // examining the same structure again through each of its members.
            restants.Remove(structure);
            continue;
        }
        if ((plusPetite || structure.Count() >= reference.Count()) &&
            structure.Count() >= duCours.size()) {
            const QList<uint32_t> &apparies = plusPetite ? duCours : groupesReference;
            const QList<uint32_t> autres = structure.Items();
            TypeEnsembleCardinal trouves = AppariementDeGroupes(
                apparies, int32_t(apparies.size()) - 1, autres, int32_t(autres.size()));
            if (trouves.Count() > 0) {
                TCardinalDynArray tries = trouves.Items();
                if (ordre) ordre->TrierNumeros(tries, tries, true);
                utilises.Add(trouves);
                AStructures.append(tries);
            }
        } else {
            restants.Remove(structure);
        }
    }
    const int32_t attendus = plusPetite ? int32_t(duCours.size()) : reference.Count();
    // Each successful pairing brings exactly the expected number of groups, so a smaller total
    // means that none succeeded.
    if (utilises.Count() < attendus) utilises.Clear();
    return utilises;
}
