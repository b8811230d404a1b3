/*
 * Links courses to the resources they use, such as teachers, rooms, classes and groups, each link
 * carrying its own domain of weeks, and answers queries from both ends. Queries starting from a
 * course walk the index led by the course number, and those starting from a resource walk the
 * index led by genre and resource. The number passed first to a course walk, or last to an index
 * search, says how many leading key fields must match. Visitors that return a bool stop the walk
 * with false, and those returning nothing see every match. Most queries then filter by weeks
 * through one shared test and collect relation numbers, resources or courses.
 */
#include "school/enseignements/RelationCoursRessource.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using TRelation = TypeRelationCoursRessource;

// A relation counts as soon as it shares one week with ADomaine; it need not cover all of it. A
// relation with an empty domain shares none, which is why the walk with options tests for that
// case separately.
bool Rencontre(const TRelation &ARelation, TypeDomaine ADomaine) {
    return !ARelation.DomaineRelation.EstDisjoint(ADomaine);
}

TCardinalDynArray EnTableau(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.Items(); }
// Turns an array into a set so that it can be intersected with or compared to another set,
// whatever the order of its items.
TypeEnsembleCardinal EnEnsemble(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())));
}
} // namespace

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(
    TXiAlternance &AAlternances, TXiClasse &AClasses, TXiCours &ACours, TXiGroupe &AGroupes,
    TXiMateriel &AMateriels, TXiMatiere &AMatieres, TXiPartieDeClasse &AParties,
    TXiPersonnel &APersonnels, TXiPonderation &APonderations, TXiProfesseur &AProfesseurs,
    TXiSalle &ASalles)
    : TXiClientServeur(u"TXiRelationCoursRessource"_s), FAlternances(AAlternances),
      FClasses(AClasses), FCours(ACours), FGroupes(AGroupes), FMateriels(AMateriels),
      FMatieres(AMatieres), FParties(AParties), FPersonnels(APersonnels),
      FPonderations(APonderations), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    // None of these indexes is unique: a course may hold the same resource in several relations,
    // for example on different weeks. The first two hold the same three fields in different
    // orders, one for searches by resource and one for searches by course.
    FIndexRessource =
        CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroCours"_s});
    FIndexCours = CreerIndex(false, {u"NumeroCours"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexGenreMatiere = CreerIndex(false, {u"GenreRessource"_s, u"NumeroMatiere"_s});
    FIndexNomGroupe = CreerIndex(false, {u"NomGroupe"_s});
    FIndexAlternance = CreerIndex(false, {u"NumeroAlternance"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"_s});
    // The indexes proposed here are led by fields that DeclarerReferencements declares as
    // references. The genre and subject index and the group name index are not offered.
    Referencements().ProposerIndex(*FIndexRessource);
    Referencements().ProposerIndex(*FIndexCours);
    Referencements().ProposerIndex(*FIndexAlternance);
    Referencements().ProposerIndex(*FIndexMatiere);
    Referencements().ProposerIndex(*FIndexPonderation);
}

void TXiRelationCoursRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAlternance"_s}, &FAlternances, false);
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    // The weighting is the one reference declared with true. The code below accordingly treats 0
    // as a weighting number a relation may hold, meaning none of its own.
    DeclarerReferencement({u"NumeroPonderation"_s}, &FPonderations, true);
    // The table that NumeroRessource points into depends on GenreRessource, so this reference is
    // declared by genre and not against one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

// Runs the base defaults first so that the values set here win. Alternation and subject start on
// their reserved empty entries, not on 0; AlternanceDeRelation and MatiereDeRelation compare with
// those same entries to tell whether a teacher's relation has a value of its own, so the two sides
// must change together.
void TXiRelationCoursRessource::ValeursParDefautDe(TypeRelationCoursRessource &ARecord) const {
    TXiRelationCoursRessource_Base::ValeursParDefautDe(ARecord);
    ARecord.DomaineRelation = DomainePlein;
    ARecord.RessourceObligatoire = true;
    ARecord.GenreRessource = TypeGenreRessource::Professeur;
    ARecord.NumeroAlternance = FAlternances.NumeroAlternancePredefinie(OCA_Vide);
    ARecord.NumeroMatiere = FMatieres.NumeroMatiereVide();
}

// --- walks ---

TRelation TXiRelationCoursRessource::Cle(uint32_t ACours, TypeGenreRessource AGenre,
                                         uint32_t ARessource) {
    // Starts from a zeroed record, so fields outside the key hold no stray values. Callers pass 0
    // for a key field that lies beyond the prefix length they search with.
    TRelation cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return cle;
}

template <class F>
void TXiRelationCoursRessource::PourRelationsDuCoursAvecOptions(uint32_t ACours,
                                                                TypeDomaine ADomaine,
                                                                bool AIgnorerDomaine,
                                                                bool AAvecDomaineVide,
                                                                F &&AVisite) const {
    // With a prefix of one field, the empty genre and the 0 resource are placeholders that are not
    // compared. AIgnorerDomaine lets every relation through, so AAvecDomaineVide matters only when
    // weeks are being checked.
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t n, const TRelation &r) {
        if (AIgnorerDomaine || Rencontre(r, ADomaine) ||
            (AAvecDomaineVide && r.DomaineRelation.EstVide()))
            AVisite(n, r);
    });
}

// --- by key ---

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCours(uint32_t ACours) const {
    // Matching on the course alone leaves the result sorted by genre, then by resource.
    return NumerosDeChamp(*FIndexCours, &TRelation::NumeroCours, ACours, 1);
}

TCardinalDynArray
TXiRelationCoursRessource::RelationsDuCoursDeGenre(uint32_t ACours,
                                                   TypeGenreRessource AGenre) const {
    const TRelation cle = Cle(ACours, AGenre, 0);
    // The two leading fields, course and genre, must match; the 0 given as resource is ignored.
    return FIndexCours->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationCoursRessource::RelationsDuCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                       uint32_t ARessource) const {
    const TRelation cle = Cle(ACours, AGenre, ARessource);
    // All three fields must match, yet several numbers can come back because a course may use a
    // resource through more than one relation.
    return FIndexCours->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeRessource(uint32_t ARessource,
                                                                  TypeGenreRessource AGenre) const {
    // The index is led by genre and resource, so the course passed as 0 is not compared and the
    // relations come out by ascending course.
    const TRelation cle = Cle(0, AGenre, ARessource);
    return FIndexRessource->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLAlternance(uint32_t AAlternance) const {
    // This index and the next two have a single field, so no prefix length is given.
    return NumerosDeChamp(*FIndexAlternance, &TRelation::NumeroAlternance, AAlternance);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TRelation::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaPonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TRelation::NumeroPonderation, APonderation);
}

uint32_t TXiRelationCoursRessource::NumeroRelationCoursRessource(uint32_t ACours,
                                                                 TypeGenreRessource AGenre,
                                                                 uint32_t ARessource) const {
    const TRelation cle = Cle(ACours, AGenre, ARessource);
    // Gives one relation even when the key has several. Use RelationsDuCoursEtRessource to get
    // them all, or the search by weeks below to pick among them.
    return FIndexCours->NumeroDeCle(&cle, 3);
}

// AExclues lets a caller take the relations of one resource one after another, by passing those
// already used. If relations 4 and 9 both meet the weeks, the first call gives 4 and a call
// excluding 4 gives 9; excluding both gives 0.
uint32_t TXiRelationCoursRessource::PremiereRelationDuCoursEtRessourceSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine,
    std::span<const uint32_t> AExclues) const {
    uint32_t res = 0;
    PourRelationsDuCours(3, ACours, AGenre, ARessource, [&](uint32_t n, const TRelation &r) {
        if (!Rencontre(r, ADomaine) ||
            std::find(AExclues.begin(), AExclues.end(), n) != AExclues.end())
            return true;
        res = n;
        return false;
    });
    return res;
}

// --- over weeks ---

TCardinalDynArray
TXiRelationCoursRessource::RelationsDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    TCardinalDynArray res;
    PourRelationsDuCoursSurDomaine(ACours, ADomaine,
                                   [&](uint32_t n, const TRelation &) { res.append(n); });
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursDeGenres(uint32_t ACours,
                                                                      TypeGenresRessource AGenres,
                                                                      TypeDomaine ADomaine) const {
    // Index 2 holds a course's relations genre by genre, ascending.
    TCardinalDynArray res;
    // A single walk over the whole course serves any set of genres; the set is tested for each
    // relation instead of starting one search per genre.
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t n, const TRelation &r) {
        if (AGenres.Contient(r.GenreRessource) && Rencontre(r, ADomaine)) res.append(n);
    });
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, TypeDomaine ADomaine) const {
    TCardinalDynArray res;
    PourRelationsDuCours(2, ACours, AGenre, 0, [&](uint32_t n, const TRelation &r) {
        if (Rencontre(r, ADomaine)) res.append(n);
    });
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursEtRessourceSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine) const {
    TCardinalDynArray res;
    PourRelationsDuCours(3, ACours, AGenre, ARessource, [&](uint32_t n, const TRelation &r) {
        if (Rencontre(r, ADomaine)) res.append(n);
    });
    return res;
}

QList<TypeDomaine> TXiRelationCoursRessource::DomainesRelationsDuCoursEtRessource(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) const {
    QList<TypeDomaine> res;
    // One entry is added per relation, without merging or removing equal domains, so the list has
    // as many items as the resource has relations in the course.
    PourRelationsDuCours(3, ACours, AGenre, ARessource,
                         [&](uint32_t, const TRelation &r) { res.append(r.DomaineRelation); });
    return res;
}

QList<TypeDomaine> TXiRelationCoursRessource::DomainesDuCoursEtRessourceSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine) const {
    QList<TypeDomaine> res;
    PourRelationsDuCours(3, ACours, AGenre, ARessource, [&](uint32_t, const TRelation &r) {
        // The relation's whole domain is kept, not its part within ADomaine.
        // DomaineDeRessourceDansCours is the one that cuts.
        if (Rencontre(r, ADomaine)) res.append(r.DomaineRelation);
    });
    return res;
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDansCours(TypeGenreRessource AGenre,
                                                                   uint32_t ARessource,
                                                                   uint32_t ACours,
                                                                   TypeDomaine ADomaine) const {
    TypeDomaine d;
    PourRelationsDuCours(3, ACours, AGenre, ARessource, [&](uint32_t, const TRelation &r) {
        // Each relation is cut to ADomaine before being joined to the total. Relations on weeks 1
        // to 10 and 20 to 30, asked for weeks 5 to 25, give 5 to 10 and 20 to 25. With no relation
        // in the course the result stays as it was constructed.
        d.AjouterDomaine(r.DomaineRelation * ADomaine);
    });
    return d;
}

void TXiRelationCoursRessource::RelationsDuCoursParGenre(uint32_t ACours, TypeDomaine ADomaine,
                                                         TypeListesRessources &ARelations) const {
    // The lists must be set up before the walk, which only appends to them.
    InitialiserListesParGenreRessource(ARelations);
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t n, const TRelation &r) {
        if (Rencontre(r, ADomaine)) ARelations[r.GenreRessource].Append(n);
    });
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine) const {
    TCardinalDynArray res;
    PourRelationsDeRessource(AGenre, ARessource, [&](uint32_t n, const TRelation &r) {
        if (Rencontre(r, ADomaine)) res.append(n);
    });
    return res;
}

// Returns relations and not courses, so a course that uses the resource twice can be represented
// twice. ADomaine has no effect when AIgnorerDomaine is true.
TCardinalDynArray TXiRelationCoursRessource::RelationsDeRessourceParStatut(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, bool AIgnorerDomaine) const {
    TCardinalDynArray res;
    PourRelationsDeRessource(AGenre, ARessource, [&](uint32_t n, const TRelation &r) {
        // Weeks are tested first because they are in the relation itself, while the status below
        // needs the course to be looked up.
        if (!AIgnorerDomaine && !Rencontre(r, ADomaine)) return;
        // The course is required to exist here, unlike in PourCoursDeRessource, which skips a
        // relation whose course cannot be found.
        if (AStatuts.Contient(FCours.GetExistant(r.NumeroCours).StatutCours)) res.append(n);
    });
    return res;
}

// --- resources of a course ---

TCardinalDynArray TXiRelationCoursRessource::RessourcesDuCours(uint32_t ACours,
                                                               TypeGenreRessource AGenre,
                                                               TypeDomaine ADomaine,
                                                               bool AObligatoiresSeulement,
                                                               bool ASansDoublons) const {
    TCardinalDynArray res;
    PourRelationsDuCours(2, ACours, AGenre, 0, [&](uint32_t, const TRelation &r) {
        if (!Rencontre(r, ADomaine) || (AObligatoiresSeulement && !r.RessourceObligatoire)) return;
        // Only accepted resources are in the result, so a relation rejected for its weeks does not
        // hide a later one of the same resource. Accepted relations for resources 5, 5 and 8 give
        // {5, 8} without repeats and {5, 5, 8} otherwise.
        if (ASansDoublons && res.contains(r.NumeroRessource)) return;
        res.append(r.NumeroRessource);
    });
    return res;
}

TypeListeGenreRessourceEtNumero TXiRelationCoursRessource::RessourcesDuCoursDeGenres(
    uint32_t ACours, TypeGenresRessource AGenres, TypeDomaine ADomaine, bool AObligatoiresSeulement,
    bool ASansDoublons) const {
    TypeListeGenreRessourceEtNumero res;
    // Going through the genres by number gives a result grouped by genre in ascending order.
    // ASansDoublons applies within a genre, and equal numbers in two genres remain distinct pairs.
    for (int g = 0; g < NombreGenresRessource; ++g) {
        const auto genre = TypeGenreRessource(g);
        if (!AGenres.Contient(genre)) continue;
        for (const uint32_t n :
             RessourcesDuCours(ACours, genre, ADomaine, AObligatoiresSeulement, ASansDoublons))
            res.Append({genre, n});
    }
    return res;
}

int32_t TXiRelationCoursRessource::NombreRessourcesDuCours(uint32_t ACours,
                                                           TypeGenreRessource AGenre,
                                                           TypeDomaine ADomaine,
                                                           bool ASansDoublons) const {
    // Counting distinct resources needs the list itself, whereas the plain count below only adds
    // up relations. A teacher with two relations on the weeks counts for 1 here and 2 there.
    if (ASansDoublons)
        return int32_t(RessourcesDuCours(ACours, AGenre, ADomaine, false, true).size());
    int32_t nombre = 0;
    // The test result is added as 0 or 1.
    PourRelationsDuCours(2, ACours, AGenre, 0,
                         [&](uint32_t, const TRelation &r) { nombre += Rencontre(r, ADomaine); });
    return nombre;
}

int32_t TXiRelationCoursRessource::NombreRelationsDuCoursSurDomaine(uint32_t ACours,
                                                                    TypeDomaine ADomaine,
                                                                    bool AAvecGroupes) const {
    int32_t nombre = 0;
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t, const TRelation &r) {
        // Relations to groups are left out unless AAvecGroupes is set; other genres are counted
        // either way. A resource with several relations counts several times.
        if (Rencontre(r, ADomaine) &&
            (AAvecGroupes || r.GenreRessource != TypeGenreRessource::Groupe))
            ++nombre;
    });
    return nombre;
}

TypeEnsembleCardinal
TXiRelationCoursRessource::EnsembleRessourcesDuCoursDeGenre(uint32_t ACours,
                                                            TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal res;
    // Weeks are not considered here: a resource is included whichever weeks its relation covers,
    // even none.
    PourRelationsDuCours(2, ACours, AGenre, 0,
                         [&](uint32_t, const TRelation &r) { res.Add(r.NumeroRessource); });
    return res;
}

void TXiRelationCoursRessource::ListesRessourcesDuCoursParGenre(
    uint32_t ACours, TypeDomaine ADomaine, TypeListesRessources &ARessources) const {
    InitialiserListesParGenreRessource(ARessources);
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t, const TRelation &r) {
        // A list keeps one entry per relation, so a resource may repeat.
        // EnsemblesRessourcesDuCoursParGenre gives the same content as sets.
        if (Rencontre(r, ADomaine)) ARessources[r.GenreRessource].Append(r.NumeroRessource);
    });
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCoursParGenre(
    uint32_t ACours, TypeDomaine ADomaine, TypeEnsemblesRessources &ARessources) const {
    // The two false flags mean that weeks are checked and relations with an empty domain are left
    // out.
    EnsemblesRessourcesDuCoursAvecOptions(ACours, ADomaine, false, false, ARessources);
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCoursAvecOptions(
    uint32_t ACours, TypeDomaine ADomaine, bool AIgnorerDomaine, bool AAvecDomaineVide,
    TypeEnsemblesRessources &ARessources) const {
    InitialiserEnsemblesParGenreRessource(ARessources);
    PourRelationsDuCoursAvecOptions(ACours, ADomaine, AIgnorerDomaine, AAvecDomaineVide,
                                    [&](uint32_t, const TRelation &r) {
                                        ARessources[r.GenreRessource].Add(r.NumeroRessource);
                                    });
}

TypeListeGenreRessourceEtNumero
TXiRelationCoursRessource::RessourcesDuCoursEnGenreEtNumero(uint32_t ACours, bool AIgnorerDomaine,
                                                            bool AAvecDomaineVide, bool AEnListe,
                                                            TypeDomaine ADomaine) const {
    // Index 2 gives the pairs in their own order: the set form only drops repeats.
    TypeListeGenreRessourceEtNumero res;
    PourRelationsDuCoursAvecOptions(
        ACours, ADomaine, AIgnorerDomaine, AAvecDomaineVide, [&](uint32_t, const TRelation &r) {
            const TypeGenreRessourceEtNumero paire{r.GenreRessource, r.NumeroRessource};
            // Equal pairs follow one another, so comparing with the last one is enough to drop
            // repeats. IsEmpty must be tested before reading that last item. Teacher 5, teacher 5,
            // room 2 becomes teacher 5, room 2.
            if (AEnListe || res.IsEmpty() || res[res.Count() - 1] != paire) res.Append(paire);
        });
    return res;
}

void TXiRelationCoursRessource::GenresEtNumerosDuCoursSurDomaine(
    uint32_t ACours, TypeDomaine ADomaine, TypeEnsembleGenreRessourceEtNumero &ARessources) const {
    // The caller's set is emptied first, so the result does not mix with earlier content.
    ARessources.Clear();
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t, const TRelation &r) {
        if (Rencontre(r, ADomaine)) ARessources.Add({r.GenreRessource, r.NumeroRessource});
    });
}

QList<TypeRessourceAvecOccurrences>
TXiRelationCoursRessource::RessourcesDuCoursAvecOccurrences(uint32_t ACours,
                                                            TypeDomaine ADomaine) const {
    // Index 2 keeps a resource's relations together: one entry per resource.
    QList<TypeRessourceAvecOccurrences> res;
    PourRelationsDuCours(1, ACours, {}, 0, [&](uint32_t, const TRelation &r) {
        if (!Rencontre(r, ADomaine)) return;
        // Only the last entry can be the same resource, given the index order. Relations for
        // teacher 5, teacher 5 and room 2 give counts of 2 and 1. Relations outside the weeks are
        // dropped beforehand and do not count.
        if (!res.isEmpty() && res.constLast().Genre == r.GenreRessource &&
            res.constLast().Numero == r.NumeroRessource)
            ++res.last().NbOccs;
        else
            res.append({r.GenreRessource, r.NumeroRessource, 1});
    });
    return res;
}

void TXiRelationCoursRessource::RessourcesExDuCours(uint32_t ACours, TypeDomaine ADomaine,
                                                    TypeEnsembleRessourceEx &ARessources) const {
    // The single course is passed as a span of length 1, and 0 is the highest index to visit. The
    // previous content of ARessources is replaced.
    ARessources = RessourcesExDesCours(std::span<const uint32_t>(&ACours, 1), 0, ADomaine);
}

TypeEnsembleRessourceEx
TXiRelationCoursRessource::RessourcesExDesCours(std::span<const uint32_t> ACours,
                                                int32_t AIndiceMax, TypeDomaine ADomaine) const {
    TypeEnsembleRessourceEx res;
    // AIndiceMax is the last index included, not a count, and is also bounded by the size of the
    // span. With three courses, 1 visits the first two, 10 visits all three and -1 visits none.
    for (int32_t i = 0; i <= AIndiceMax && size_t(i) < ACours.size(); ++i)
        PourRelationsDuCours(1, ACours[size_t(i)], {}, 0, [&](uint32_t, const TRelation &r) {
            if (Rencontre(r, ADomaine))
                res.Add({GenreRessourceExDeGenre(r.GenreRessource), r.NumeroRessource});
        });
    return res;
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCoursDeLEtablissement(
    uint32_t ACours, uint32_t AEtablissement, TypeDomaine ADomaine,
    TypeEnsemblesRessources &ARessources) const {
    // The course's sets are gathered apart, so that ARessources receives just the classes and
    // class parts of the establishment. The other genres stay as initialised, even if the course
    // has such resources.
    TypeEnsemblesRessources duCours;
    EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, duCours);
    InitialiserEnsemblesParGenreRessource(ARessources);
    const TypeEnsembleCardinal deLEtablissement =
        EnEnsemble(FClasses.ClassesAvecNumeroEtablissementBase(AEtablissement));
    ARessources[TypeGenreRessource::Classe] =
        deLEtablissement * duCours[TypeGenreRessource::Classe];
    // A part carries no establishment of its own in this test: it is kept when its class belongs
    // to the establishment.
    for (const uint32_t p : duCours[TypeGenreRessource::PartieDivision])
        if (deLEtablissement.Contains(FParties.GetNumeroClasse(p)))
            ARessources[TypeGenreRessource::PartieDivision].Add(p);
}

bool TXiRelationCoursRessource::EstCoursDeToutesLesPartiesEleveDUneClasse(uint32_t ACours,
                                                                          TypeDomaine ADomaine,
                                                                          uint32_t &AClasse) const {
    TypeEnsemblesRessources e;
    EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, e);
    const TypeEnsembleCardinal &parties = e[TypeGenreRessource::PartieDivision];
    // A whole class in the course, or no part at all, settles the answer, and AClasse is left
    // untouched in that case.
    if (!e[TypeGenreRessource::Classe].IsEmpty() || parties.IsEmpty()) return false;
    // Looking at the first part is enough, since a part from another class makes the comparison
    // below fail. AClasse is set even when the answer is false: parts {11, 12} of class 3, whose
    // student parts are {11, 12, 13}, return false with AClasse at 3.
    AClasse = FParties.GetNumeroClasse(parties[0]);
    return EnEnsemble(FParties.PartiesEleveDeLaClasse(AClasse)) == parties;
}

QString TXiRelationCoursRessource::NomGroupeDuProfesseurUnique(uint32_t ACours,
                                                               TypeDomaine ADomaine) const {
    const TRelation *unique = nullptr;
    int32_t nombre = 0;
    PourRelationsDuCours(2, ACours, TypeGenreRessource::Professeur, 0,
                         [&](uint32_t, const TRelation &r) {
                             // Teachers absent on these weeks are passed over without being
                             // counted, and the walk goes on.
                             if (!Rencontre(r, ADomaine)) return true;
                             unique = &r;
                             // Stops at the second match, since the name is returned only when
                             // exactly one relation qualifies. Two relations of the same teacher
                             // count as two and give an empty name.
                             return ++nombre < 2;
                         });
    return nombre == 1 ? unique->NomGroupe : QString();
}

bool TXiRelationCoursRessource::RelationsDuCoursDeMemeNomGroupe(
    uint32_t ACours, TypeEnsembleCardinal &ARelations) const {
    ARelations.Clear();
    const TCardinalDynArray r = RelationsDuCours(ACours);
    // Compares each relation with those after it, so each pair is seen once; a course with fewer
    // than two relations never enters the loop.
    for (qsizetype i = 0; i + 1 < r.size(); ++i) {
        const QString &nom = Get(r[i])->NomGroupe;
        // Relations without a group name are not treated as sharing one.
        if (nom.isEmpty()) continue;
        for (qsizetype j = i + 1; j < r.size(); ++j)
            if (Get(r[j])->NomGroupe == nom) {
                // Both members of the pair are added, and the set absorbs repeats when three or
                // more share a name. Names A, B, A on relations 1, 2, 3 give {1, 3}.
                ARelations.Add(r[i]);
                ARelations.Add(r[j]);
            }
    }
    return !ARelations.IsEmpty();
}

// --- courses of a resource ---

template <class F>
void TXiRelationCoursRessource::PourCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                     TypeEnsembleStatut AStatuts,
                                                     TypeDomaine ADomaine,
                                                     TypeParentesCours AParentesExclues,
                                                     bool AIgnorerDomaine, F &&AFaire) const {
    // Index 1 gives a resource's relations by course: a course's relations follow one
    // another, so each course is judged once and comes in ascending order.
    uint32_t dernier = 0;
    PourRelationsDeRessource(AGenre, ARessource, [&](uint32_t, const TRelation &r) {
        // The course is remembered only once a relation meets the weeks, so an earlier relation on
        // other weeks does not discard it. If course 7 has relations on week 3 and then week 8, a
        // search on week 8 skips the first and still finds the course by the second.
        if (r.NumeroCours == dernier || (!AIgnorerDomaine && !Rencontre(r, ADomaine))) return;
        // Recorded before the status and parentage tests, so a course they reject is not looked up
        // again for its next relation.
        dernier = r.NumeroCours;
        // A relation whose course cannot be found is passed over.
        const TypeCours *c = FCours.Get(r.NumeroCours);
        if (c && AStatuts.Contient(c->StatutCours) && !AParentesExclues.Contient(c->Parente))
            AFaire(r.NumeroCours);
    });
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, TypeParentesCours AParentesExclues, bool AIgnorerDomaine) const {
    TCardinalDynArray res;
    PourCoursDeRessource(AGenre, ARessource, AStatuts, ADomaine, AParentesExclues, AIgnorerDomaine,
                         [&](uint32_t ACours) { res.append(ACours); });
    return res;
}

void TXiRelationCoursRessource::AjouterCoursDeRessource(
    TypeEnsembleCardinal &ACours, TypeGenreRessource AGenre, uint32_t ARessource,
    TypeEnsembleStatut AStatuts, TypeDomaine ADomaine, TypeParentesCours AParentesExclues) const {
    // Adds to ACours without clearing it, so that a caller can gather the courses of several
    // resources by repeated calls.
    PourCoursDeRessource(AGenre, ARessource, AStatuts, ADomaine, AParentesExclues, false,
                         [&](uint32_t ACoursTrouve) { ACours.Add(ACoursTrouve); });
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeRessourceChevauchantPlace(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    const TypePlaceEtDuree &APlace, TypeParentesCours AParentesExclues) const {
    TCardinalDynArray res =
        CoursDeRessource(AGenre, ARessource, AStatuts, APlace.Domaine, AParentesExclues, false);
    // The first search only matches weeks; this second pass keeps the courses that actually
    // overlap the given place.
    res.removeIf([&](uint32_t c) { return !FCours.ChevaucheCours(c, APlace); });
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::CoursPlacesDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine, TypeParentesCours AParentesExclues, bool AIgnorerDomaine) const {
    TCardinalDynArray res =
        CoursDeRessource(AGenre, ARessource, AStatuts, ADomaine, AParentesExclues, AIgnorerDomaine);
    // Keeps the courses whose state is Impose or Pose and removes those in any other state.
    res.removeIf([&](uint32_t c) {
        const TypeEtatCours e = FCours.GetEtat(c);
        return e != Impose && e != Pose;
    });
    return res;
}

TypeNumerosEtDomainesCycle TXiRelationCoursRessource::CoursEtDomainesDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleStatut AStatuts,
    TypeDomaine ADomaine) const {
    TypeNumerosEtDomainesCycle res;
    for (const uint32_t n :
         RelationsDeRessourceParStatut(AGenre, ARessource, AStatuts, ADomaine, false)) {
        const TRelation &r = *Get(n);
        // One entry per relation, so a course can appear more than once with different weeks. The
        // domain is the relation's own, not cut to ADomaine.
        res.append({r.NumeroCours, r.DomaineRelation, 0});
    }
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::CoursFilsAvecRessource(uint32_t APere,
                                                                    TypeGenreRessource AGenre,
                                                                    uint32_t ARessource,
                                                                    TypeDomaine ADomaine) const {
    TCardinalDynArray res = FCours.CoursFilsDe(APere);
    res.removeIf([&](uint32_t f) {
        bool avec = false;
        PourRelationsDuCours(3, f, AGenre, ARessource, [&](uint32_t, const TRelation &r) {
            // Overwritten at each relation, which is correct because the walk stops at the first
            // true. A child course without this resource has no visit at all, keeps false and is
            // removed.
            avec = Rencontre(r, ADomaine);
            return !avec;
        });
        return !avec;
    });
    return res;
}

TCardinalDynArray TXiRelationCoursRessource::MatieresDuProfesseur(uint32_t AProfesseur,
                                                                  TypeEnsembleStatut AStatuts,
                                                                  TypeDomaine ADomaine,
                                                                  bool AIgnorerDomaine) const {
    TypeEnsembleCardinal res;
    for (const uint32_t n : RelationsDeRessourceParStatut(
             TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine, AIgnorerDomaine))
        res.Add(MatiereDeRelation(n));
    return EnTableau(res);
}

bool TXiRelationCoursRessource::EstRessourceUtiliseeDansCours(TypeGenreRessource AGenre,
                                                              uint32_t ARessource) const {
    // Number 0 stands for no resource, so it is answered without a search.
    if (ARessource == 0) return false;
    bool utilisee = false;
    PourRelationsDeRessource(AGenre, ARessource, [&](uint32_t, const TRelation &r) {
        const TypeCours *c = FCours.Get(r.NumeroCours);
        // A relation counts as use only if its course can be found and has a status in the full
        // set. The walk ends at the first such relation.
        utilisee = c && TypeEnsembleStatut::Plein().Contient(c->StatutCours);
        return !utilisee;
    });
    return utilisee;
}

// --- one relation ---

uint32_t TXiRelationCoursRessource::GetNumeroCours(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TRelation::NumeroCours);
}

bool TXiRelationCoursRessource::GenreEtNumeroDeRelation(uint32_t ARelation,
                                                        TypeGenreRessource &AGenre,
                                                        uint32_t &ANumero) const {
    const TRelation *r = Get(ARelation);
    // Both outputs are written even for a missing relation, and the genre is then Groupe, which is
    // also a real value. Callers must rely on the returned bool to tell the cases apart.
    AGenre = r ? r->GenreRessource : TypeGenreRessource::Groupe;
    ANumero = ChampOu(r, &TRelation::NumeroRessource);
    return r != nullptr;
}

uint32_t TXiRelationCoursRessource::NumeroRessourceDeGenre(TypeGenreRessource AGenre,
                                                           uint32_t ARelation) const {
    const TRelation *r = Get(ARelation);
    // Gives 0 both when the relation is missing and when it is of another genre.
    return r && r->GenreRessource == AGenre ? r->NumeroRessource : 0;
}

uint32_t TXiRelationCoursRessource::MatiereDeRelation(uint32_t ARelation) const {
    const TRelation &r = GetExistant(ARelation);
    // Only a teacher's relation can override the course, and only with a subject other than the
    // reserved empty one. A room's relation takes the course's subject whatever its own field
    // holds.
    if (r.GenreRessource == TypeGenreRessource::Professeur &&
        r.NumeroMatiere != FMatieres.NumeroMatiereVide())
        return r.NumeroMatiere;
    return FCours.GetExistant(r.NumeroCours).NumeroMatiere;
}

uint32_t TXiRelationCoursRessource::PonderationDeRelation(uint32_t ARelation) const {
    const TRelation &r = GetExistant(ARelation);
    // Follows the same rule as the subject, except that the absence of an own weighting is
    // recognised by 0 and not by a reserved entry.
    if (r.GenreRessource == TypeGenreRessource::Professeur && r.NumeroPonderation > 0)
        return r.NumeroPonderation;
    return FCours.GetExistant(r.NumeroCours).NumeroPonderation;
}

uint32_t TXiRelationCoursRessource::AlternanceDeRelation(uint32_t ARelation) const {
    const TRelation &r = GetExistant(ARelation);
    // The reserved empty alternation is the default set on new relations, so finding it means the
    // teacher follows the course's alternation.
    if (r.GenreRessource == TypeGenreRessource::Professeur &&
        r.NumeroAlternance != FAlternances.NumeroAlternancePredefinie(OCA_Vide))
        return r.NumeroAlternance;
    return FCours.GetExistant(r.NumeroCours).NumeroAlternance;
}

// Pairs the relations of two resources of the same genre in one course by their rank. If teacher 5
// has relations 10 and 14 and teacher 8 has 11 and 17, then relation 14 with teacher 8 gives 17.
uint32_t TXiRelationCoursRessource::RelationCorrespondante(uint32_t ARelation,
                                                           uint32_t AAutre) const {
    // Equal keys keep ascending article numbers in the layer's indexes, so the i-th
    // relation of each resource in a course is the same from one call to the next.
    const TRelation &r = GetExistant(ARelation);
    TRelation cle = Cle(r.NumeroCours, r.GenreRessource, r.NumeroRessource);
    const qsizetype i = FIndexRessource->NumerosDeCle(&cle).indexOf(ARelation);
    if (i < 0) return 0;
    // Only the resource changes in the key; course and genre stay those of the starting relation.
    cle.NumeroRessource = AAutre;
    const TCardinalDynArray autres = FIndexRessource->NumerosDeCle(&cle);
    // The other resource may have fewer relations: in the example above, if teacher 8 had only 11,
    // relation 14 would have no counterpart and give 0.
    return autres.size() > i ? autres[i] : 0;
}

// --- checks on a course ---

bool TXiRelationCoursRessource::ProfesseursSimultanesDansCours(uint32_t ACours,
                                                               TypeDomaine ADomaine) const {
    TypeDomaine vus;
    bool simultanes = false;
    PourRelationsDuCours(2, ACours, TypeGenreRessource::Professeur, 0,
                         [&](uint32_t, const TRelation &r) {
                             // Tests against the weeks seen so far before adding this relation's
                             // own, which would otherwise clash with itself. With weeks 1 to 10,
                             // then 11 to 20, then 5 to 6, the third relation is the one found
                             // simultaneous, provided ADomaine includes those weeks. Teacher
                             // numbers are not compared, so two overlapping relations of one
                             // teacher count as well.
                             simultanes = !(vus * r.DomaineRelation * ADomaine).EstVide();
                             vus.AjouterDomaine(r.DomaineRelation);
                             return !simultanes;
                         });
    return simultanes;
}

bool TXiRelationCoursRessource::EstRessourcePartageeEnCoEnseignement(uint32_t ACours,
                                                                     TypeDomaine ADomaine) const {
    const TypeCours *c = FCours.Get(ACours);
    // The walk over teachers comes last, after the tests that read only the course. A missing
    // course gives false.
    return c &&
           (c->StatutCours == EnseignementNormal || c->StatutCours == EnseignementHistorique) &&
           (c->CoEnseignement || c->Parente == CoursFils) &&
           ProfesseursSimultanesDansCours(ACours, ADomaine);
}

bool TXiRelationCoursRessource::CoursAvecRessourceMultiple(uint32_t ACours,
                                                           TypeGenreRessource AGenre,
                                                           TypeDomaine ADomaine) const {
    // Only teachers and rooms have a number of occurrences to consult here, so other genres answer
    // false at once.
    if (AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Salle)
        return false;
    for (const uint32_t n : RessourcesDuCours(ACours, AGenre, ADomaine, false, true)) {
        // The count comes from the teacher's or room's own record, not from how many relations the
        // course has. One room with 2 occurrences is enough, while two different rooms with 1 each
        // are not.
        const int32_t occurrences = AGenre == TypeGenreRessource::Professeur
                                        ? FProfesseurs.NombreDOccurences(n)
                                        : FSalles.GetNombreDOccurences(n);
        if (occurrences >= 2) return true;
    }
    return false;
}

bool TXiRelationCoursRessource::ProfesseurAvecAlternancePropre(uint32_t ACours,
                                                               TypeDomaine ADomaine) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return false;
    const uint32_t parDefaut = FAlternances.NumeroAlternancePredefinie(OCA_Vide);
    bool propre = false;
    PourRelationsDuCours(2, ACours, TypeGenreRessource::Professeur, 0,
                         [&](uint32_t, const TRelation &r) {
                             // An alternation is the teacher's own when it is neither the empty
                             // default nor simply equal to the course's. The flag is rewritten for
                             // each teacher, and stopping at the first true preserves the answer.
                             propre = Rencontre(r, ADomaine) && r.NumeroAlternance != parDefaut &&
                                      r.NumeroAlternance != c->NumeroAlternance;
                             return !propre;
                         });
    return propre;
}

bool TXiRelationCoursRessource::ProfesseurAvecPonderationPropre(uint32_t ACours,
                                                                TypeDomaine ADomaine) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return false;
    const uint32_t parDefaut = FPonderations.NumeroPonderationReservee();
    bool propre = false;
    PourRelationsDuCours(
        2, ACours, TypeGenreRessource::Professeur, 0, [&](uint32_t, const TRelation &r) {
            // Two values mean that no weighting was given, the reserved one and 0, and both are
            // excluded before comparing with the course's.
            propre = Rencontre(r, ADomaine) && r.NumeroPonderation != parDefaut &&
                     r.NumeroPonderation != 0 && r.NumeroPonderation != c->NumeroPonderation;
            return !propre;
        });
    return propre;
}

// Compares two versions of a relation and returns the set of fields that differ, empty when all
// nine compared here are equal. A field added to the record needs its own line here, or its
// changes go unreported.
TypeChampsRelationCoursRessource
TXiRelationCoursRessource::ChampsModifies(const TypeRelationCoursRessource &A,
                                          const TypeRelationCoursRessource &B) {
    TypeChampsRelationCoursRessource r;
    const auto marquer = [&r](TypeChampRelationCoursRessource AChamp, bool ADiffere) {
        if (ADiffere) r.Inclure(AChamp);
    };
    marquer(crcrNumeroCours, A.NumeroCours != B.NumeroCours);
    marquer(crcrNumeroRessource, A.NumeroRessource != B.NumeroRessource);
    marquer(crcrGenreRessource, A.GenreRessource != B.GenreRessource);
    marquer(crcrNomGroupe, A.NomGroupe != B.NomGroupe);
    marquer(crcrDomaineRelation, !(A.DomaineRelation == B.DomaineRelation));
    marquer(crcrNumeroAlternance, A.NumeroAlternance != B.NumeroAlternance);
    marquer(crcrNumeroPonderation, A.NumeroPonderation != B.NumeroPonderation);
    marquer(crcrNumeroMatiere, A.NumeroMatiere != B.NumeroMatiere);
    marquer(crcrRessourceObligatoire, A.RessourceObligatoire != B.RessourceObligatoire);
    return r;
}
