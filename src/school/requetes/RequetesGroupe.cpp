/*
 * Answers questions about groups from what composes them: whole classes or class parts, as
 * recorded in FCompositions. Most answers start from ClassesDeGroupe and then read a property of
 * those classes, such as level, notation kind or establishment, and gather it in a set. A second
 * family of methods starts from the pupils present between two dates, obtained from FEleves, and
 * feeds their classes to the same helpers. A third follows partitions, since groups built on parts
 * of one partition are linked. Nothing is cached, so an answer reflects the tables at the time of
 * the call.
 */
#include "school/requetes/RequetesGroupe.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesEleve.h"

#include <algorithm>

namespace {

// The span only views the array's data, so the array must live until the set is built; a temporary
// argument does, as it lasts to the end of the full expression.
TypeEnsembleCardinal EnEnsemble(const TCardinalDynArray &ANumeros) {
    return TypeEnsembleCardinal(std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
}

} // namespace

// Only references are kept, so the tables, the settings and the pupil queries must outlive this
// object.
TRequetesGroupe::TRequetesGroupe(TParametresAnnee &AAnnee, TParametresConfiguration &AConfiguration,
                                 TXiClasse &AClasses, TXiGroupe &AGroupes, TXiNiveau &ANiveaux,
                                 TXiPartition &APartitions, TXiPartieDeClasse &AParties,
                                 TXiEtablissementBase &AEtablissementsBase,
                                 TXiRelationGroupeComposante &ACompositions,
                                 TXiRelationPersonnelRessource &APersonnelsRessources,
                                 TRequetesEleve &AEleves)
    : FAnnee(AAnnee), FConfiguration(AConfiguration), FClasses(AClasses), FGroupes(AGroupes),
      FNiveaux(ANiveaux), FPartitions(APartitions), FParties(AParties),
      FEtablissementsBase(AEtablissementsBase), FCompositions(ACompositions),
      FPersonnelsRessources(APersonnelsRessources), FEleves(AEleves) {}

// Numbers with no matching class are skipped, so a visitor can read the class's fields without
// testing for it. The visitor cannot stop the walk.
template <class F>
void TRequetesGroupe::PourChaqueClasseExistante(const TypeEnsembleCardinal &AClasses,
                                                F AVisiter) const {
    for (const uint32_t classe : AClasses)
        if (FClasses.Existe(classe)) AVisiter(classe);
}

TypeEnsembleCardinal TRequetesGroupe::ClassesDeGroupe(uint32_t AGroupe) const {
    return EnEnsemble(FCompositions.ClassesDuGroupe(AGroupe));
}

// A class reaches a group in two ways, as a whole or through one of its parts, and the answer
// joins both. Looking only at the class itself would miss the groups made of its parts.
TypeEnsembleCardinal TRequetesGroupe::GroupesDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal groupes =
        EnEnsemble(FCompositions.GroupesDeComposante(TypeGenreRessource::Classe, AClasse));
    const TCardinalDynArray parties = FParties.PartiesDeLaClasse(AClasse);
    if (!parties.isEmpty())
        groupes.Add(EnEnsemble(FCompositions.GroupesDeComposantes(
            TypeGenreRessource::PartieDivision, parties, false)));
    return groupes;
}

bool TRequetesGroupe::GroupeContientClasse(uint32_t AGroupe, uint32_t AClasse) const {
    // 0 stands for no group or no class, and must not match anything.
    if (AGroupe == 0 || AClasse == 0) return false;
    return GroupesDeClasse(AClasse).Contains(AGroupe);
}

bool TRequetesGroupe::GroupeEstDeLaSeuleClasse(uint32_t AGroupe, uint32_t AClasse) const {
    const TCardinalDynArray classes = FCompositions.ClassesDuGroupe(AGroupe);
    return classes.size() == 1 && classes.first() == AClasse;
}

// One Gaev part is enough, even if the others are not. A group without parts, for instance one
// made only of whole classes, is not Gaev.
bool TRequetesGroupe::EstGroupeGaev(uint32_t AGroupe) const {
    const TCardinalDynArray parties = FCompositions.PartiesDuGroupe(AGroupe);
    return std::any_of(parties.cbegin(), parties.cend(),
                       [this](uint32_t APartie) { return FParties.EstDePartitionGaev(APartie); });
}

bool TRequetesGroupe::EstGroupeGaevGere(uint32_t AGroupe) const {
    if (!FConfiguration.GetGestionGAEVDansDorvane() || FCompositions.GroupeSansComposante(AGroupe))
        return false;
    return EstGroupeGaev(AGroupe);
}

TypeEnsembleCardinal TRequetesGroupe::GroupesGaev() const {
    TypeEnsembleCardinal r;
    for (const uint32_t groupe : FGroupes.TousLesGroupes())
        if (EstGroupeGaev(groupe)) r.Add(groupe);
    return r;
}

// The exact complement of GroupesGaev among all groups, so groups without any part are included.
TypeEnsembleCardinal TRequetesGroupe::GroupesNonGaev() const {
    TypeEnsembleCardinal r;
    for (const uint32_t groupe : FGroupes.TousLesGroupes())
        if (!EstGroupeGaev(groupe)) r.Add(groupe);
    return r;
}

// Collects the groups linked to AGroupe step by step, AGroupe included. If group 1 holds part 10,
// group 2 parts 11 and 20, and group 3 part 21, with partitions {10, 11} and {20, 21}, then
// starting from 1 reaches 2 through the first partition and 3 through the second.
void TRequetesGroupe::VisiterParPartitions(uint32_t AGroupe, TypeEnsembleCardinal &AVisites) const {
    // A work list in place of the recursion: the family is the same, and a long chain of
    // groups cannot exhaust the stack.
    TCardinalDynArray aVisiter{AGroupe};
    // Marked before the walk, otherwise the group would be found again through its own parts and
    // queued a second time.
    AVisites.Add(AGroupe);
    while (!aVisiter.isEmpty()) {
        const uint32_t groupe = aVisiter.takeLast();
        TypeEnsembleCardinal partitions;
        for (const uint32_t partie : FCompositions.PartiesDuGroupe(groupe))
            // A part outside any partition shares a partition with no other part.
            if (const uint32_t partition = FParties.GetNumeroPartition(partie); partition != 0)
                partitions.Add(partition);
        TCardinalDynArray parties;
        for (const uint32_t partition : partitions)
            parties += FParties.PartiesDeLaPartition(partition);
        if (parties.isEmpty()) continue;
        // A group is queued only when it is new to AVisites, so it is handled once and the loop
        // ends even when groups link back to each other.
        for (const uint32_t voisin :
             FCompositions.GroupesDeComposantes(TypeGenreRessource::PartieDivision, parties, false))
            if (AVisites.Add(voisin)) aVisiter.append(voisin);
    }
}

// AEnTete counts only when AAvecGroupe is true. The group is then taken out of the set and put
// first, so that it does not appear twice.
TCardinalDynArray TRequetesGroupe::GroupesLiesParPartitions(uint32_t AGroupe, bool AAvecGroupe,
                                                            bool AEnTete) const {
    TypeEnsembleCardinal famille;
    VisiterParPartitions(AGroupe, famille);
    if (!AAvecGroupe) {
        famille.Remove(AGroupe);
        return famille.Items();
    }
    if (!AEnTete) return famille.Items();
    famille.Remove(AGroupe);
    TCardinalDynArray r{AGroupe};
    r += famille.Items();
    return r;
}

// Goes one step only, unlike GroupesLiesParPartitions: it takes the partitions of the group's own
// parts and looks for groups holding their other parts. The result starts with AGroupe, even when
// nothing else is found.
TCardinalDynArray TRequetesGroupe::GroupesDesPartitionsDuGroupe(uint32_t AGroupe) const {
    TCardinalDynArray r{AGroupe};
    const TypeEnsembleCardinal propres = EnEnsemble(FCompositions.PartiesDuGroupe(AGroupe));
    TypeEnsembleCardinal partitions;
    for (const uint32_t partie : propres)
        if (const uint32_t partition = FParties.GetNumeroPartition(partie); partition != 0)
            partitions.Add(partition);
    TypeEnsembleCardinal autres;
    for (const uint32_t partition : partitions)
        autres.Add(EnEnsemble(FParties.PartiesDeLaPartition(partition)));
    // With own part 10 in partition {10, 11, 12}, parts 11 and 12 remain. Leaving 10 in would
    // bring AGroupe back a second time.
    autres.Remove(propres);
    if (!autres.IsEmpty()) {
        const QList<uint32_t> parties = autres.Items();
        r += FCompositions.GroupesDeComposantes(TypeGenreRessource::PartieDivision, parties, false);
    }
    return r;
}

// Candidates share at least one class with the group, then must have exactly the same classes and
// the same Gaev status. For a group of classes {1, 2}, a group of {1} or of {1, 2, 3} is a
// candidate but is dropped. A group without class has no candidates and gives an empty set.
TypeEnsembleCardinal TRequetesGroupe::GroupesDeMemesClasses(uint32_t AGroupe) const {
    const TypeEnsembleCardinal classes = ClassesDeGroupe(AGroupe);
    const bool gaev = EstGroupeGaev(AGroupe);
    TypeEnsembleCardinal candidats;
    for (const uint32_t classe : classes) candidats.Add(GroupesDeClasse(classe));
    candidats.Remove(AGroupe);
    TypeEnsembleCardinal r;
    for (const uint32_t groupe : candidats)
        if (EstGroupeGaev(groupe) == gaev && ClassesDeGroupe(groupe).IsEqual(classes.Items()))
            r.Add(groupe);
    return r;
}

// Comparing with the first group is enough, since sets equal to the same one are equal to each
// other. Fewer than two groups leave nothing to compare and give false.
bool TRequetesGroupe::GroupesOntMemesClasses(std::span<const uint32_t> AGroupes) const {
    if (AGroupes.size() < 2) return false;
    const QList<uint32_t> premieres = ClassesDeGroupe(AGroupes.front()).Items();
    return std::all_of(AGroupes.begin() + 1, AGroupes.end(), [&](uint32_t AGroupe) {
        return ClassesDeGroupe(AGroupe).IsEqual(premieres);
    });
}

TypeEnsembleCardinal
TRequetesGroupe::NiveauxDesClasses(const TypeEnsembleCardinal &AClasses) const {
    TypeEnsembleCardinal r;
    PourChaqueClasseExistante(AClasses,
                              [&](uint32_t AClasse) { r.Add(FClasses.GetNumeroNiveau(AClasse)); });
    return r;
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDeGroupe(uint32_t AGroupe) const {
    return NiveauxDesClasses(ClassesDeGroupe(AGroupe));
}

// Keeps the level with the highest predefined rank. Starting at -1 lets rank 0 win when it is
// alone, and the strict comparison keeps the first level met on a tie: ranks 2, 5, 5 give the
// first 5. The answer is 0 when no level qualifies.
uint32_t TRequetesGroupe::NiveauPrincipalDeGroupe(uint32_t AGroupe) const {
    uint32_t principal = 0;
    int32_t meilleurRang = -1;
    for (const uint32_t niveau : NiveauxDeGroupe(AGroupe)) {
        if (niveau == 0) continue;
        const int32_t rang = FNiveaux.NiveauPredefiniDeNumero(niveau);
        if (rang > meilleurRang) {
            principal = niveau;
            meilleurRang = rang;
        }
    }
    return principal;
}

TypeEnsembleCardinal TRequetesGroupe::ClassesDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                               TDateTime AFin) const {
    // The first kind is the one wanted, the second the one AGroupe belongs to;
    // GroupesDesElevesDeClasse passes them the other way round.
    return EnEnsemble(FEleves.RessourcesDesElevesDeRessource(
        TypeGenreRessource::Classe, TypeGenreRessource::Groupe, AGroupe, ADebut, AFin));
}

TypeEnsembleCardinal TRequetesGroupe::GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime ADebut,
                                                               TDateTime AFin) const {
    return EnEnsemble(FEleves.RessourcesDesElevesDeRessource(
        TypeGenreRessource::Groupe, TypeGenreRessource::Classe, AClasse, ADebut, AFin));
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                               TDateTime AFin) const {
    return NiveauxDesClasses(ClassesDesElevesDeGroupe(AGroupe, ADebut, AFin));
}

// 0 covers both no level and several levels, so the caller cannot tell these cases apart.
uint32_t TRequetesGroupe::NiveauUniqueDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                        TDateTime AFin) const {
    const TypeEnsembleCardinal niveaux = NiveauxDesElevesDeGroupe(AGroupe, ADebut, AFin);
    return niveaux.Count() == 1 ? niveaux[0] : 0;
}

// Compares the pupils one by one and gives up at the first difference: levels 3, 3 give 3, while
// 3, 4 or 3, 0 give 0. No pupil also gives 0.
uint32_t TRequetesGroupe::NiveauDesElevesDeGroupeEntreDates(uint32_t AGroupe, TDateTime ADebut,
                                                            TDateTime AFin) const {
    uint32_t niveau = 0;
    // Tells the first pupil apart from the others. Without it a first level of 3 would be compared
    // with the initial 0 and taken for a difference.
    bool vu = false;
    for (const uint32_t eleve :
         FEleves.ElevesDeGroupeEntreDates(AGroupe, ADebut, AFin, GAEV_SansImportance)) {
        uint32_t classe = FEleves.ClasseDeRattachementEntreDates(eleve, ADebut, AFin);
        // A pupil with no class of attachment in the period is judged by the last class held in
        // it.
        if (classe == 0) classe = FEleves.DerniereClasseDEleveEntreDates(eleve, ADebut, AFin);
        const uint32_t niveauEleve = FClasses.GetNumeroNiveau(classe);
        if (vu && niveauEleve != niveau) return 0;
        niveau = niveauEleve;
        vu = true;
    }
    return niveau;
}

TypeGenresNotation
TRequetesGroupe::GenresNotationDesClasses(const TypeEnsembleCardinal &AClasses) const {
    TypeGenresNotation r;
    PourChaqueClasseExistante(
        AClasses, [&](uint32_t AClasse) { r.Inclure(FClasses.GetGenreNotation(AClasse)); });
    return r;
}

TypeGenresNotation TRequetesGroupe::GenresNotationDeGroupe(uint32_t AGroupe) const {
    return GenresNotationDesClasses(ClassesDeGroupe(AGroupe));
}

TypeGenresNotation TRequetesGroupe::GenresNotationDesElevesDeGroupe(uint32_t AGroupe,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) const {
    return GenresNotationDesClasses(ClassesDesElevesDeGroupe(AGroupe, ADebut, AFin));
}

// Reduces a set to one kind: an empty set gives Aucun, and a set with several kinds, or with
// Multiple itself, gives Multiple. Past those two tests a single kind is left, which the loop
// identifies.
TypeGenreNotation TRequetesGroupe::GenreNotationCommun(const TypeGenresNotation &AGenres) {
    if (AGenres.EstVide()) return TypeGenreNotation::Aucun;
    if (AGenres.Contient(TypeGenreNotation::Multiple) || NombreGenresNotation(AGenres) > 1)
        return TypeGenreNotation::Multiple;
    for (const TypeGenreNotation genre :
         {TypeGenreNotation::Aucun, TypeGenreNotation::Trimestrielle,
          TypeGenreNotation::Semestrielle, TypeGenreNotation::Annuelle})
        if (AGenres.Contient(genre)) return genre;
    return TypeGenreNotation::Aucun;
}

// One class set to POS_Moyenne is enough for false, and a number without a class counts as such. A
// group with no class at all gives true.
bool TRequetesGroupe::EstGroupeSansMoyenne(uint32_t AGroupe) const {
    // An absent class reads POS_Moyenne.
    for (const uint32_t classe : ClassesDeGroupe(AGroupe))
        if (FClasses.GetPositionnement(classe) == POS_Moyenne) return false;
    return true;
}

TColor TRequetesGroupe::CouleurDeGroupe(uint32_t AGroupe) const {
    return FClasses.CouleurCommune(FCompositions.ClassesDuGroupe(AGroupe));
}

TypeEnsembleCardinal TRequetesGroupe::EtablissementsDeGroupe(uint32_t AGroupe) const {
    TypeEnsembleCardinal r;
    PourChaqueClasseExistante(ClassesDeGroupe(AGroupe), [&](uint32_t AClasse) {
        // 0 means the class names no establishment, and must not enter the set as if it were one.
        if (const uint32_t e = FClasses.GetNumeroEtablissementBase(AClasse); e != 0) r.Add(e);
    });
    return r;
}

TypeGenresEtablissement TRequetesGroupe::GenresEtablissementDeGroupe(uint32_t AGroupe) const {
    TypeGenresEtablissement r;
    for (const uint32_t etablissement : EtablissementsDeGroupe(AGroupe))
        r.Inclure(FEtablissementsBase.GetStatutEtablissement(etablissement));
    return r;
}

bool TRequetesGroupe::GroupeAClasseDeLEtablissement(uint32_t AGroupe,
                                                    uint32_t AEtablissementBase) const {
    bool trouve = false;
    PourChaqueClasseExistante(ClassesDeGroupe(AGroupe), [&](uint32_t AClasse) {
        // The walk goes on after a match, so the earlier result has to be carried along, or a
        // later class would overwrite it.
        trouve = trouve || FClasses.GetNumeroEtablissementBase(AClasse) == AEtablissementBase;
    });
    return trouve;
}

bool TRequetesGroupe::PersonnelEstLieAuGroupe(uint32_t APersonnel, uint32_t AGroupe) const {
    for (const uint32_t classe : ClassesDeGroupe(AGroupe))
        if (FPersonnelsRessources.NumeroRelation(APersonnel, TypeGenreRessource::Classe, classe) !=
            0)
            return true;
    return false;
}

// Only parts of a splitting partition are tested, and the first one outside any group gives false.
// A class without such parts gives true.
bool TRequetesGroupe::PartiesDedoubleesEnGroupes(uint32_t AClasse) const {
    TCardinalDynArray parties = FParties.PartiesDeLaClasse(AClasse);
    std::sort(parties.begin(), parties.end());
    for (const uint32_t partie : parties) {
        if (!FPartitions.EstDedoublement(FParties.GetNumeroPartition(partie), false)) continue;
        if (!FCompositions.ComposanteEstDansUnGroupe(TypeGenreRessource::PartieDivision, partie))
            return false;
    }
    return true;
}

// True as soon as one class fails PartiesDedoubleesEnGroupes; an empty list gives false.
bool TRequetesGroupe::UneClasseADesPartiesDedoubleesHorsGroupe(
    std::span<const uint32_t> AClasses) const {
    return std::any_of(AClasses.begin(), AClasses.end(),
                       [this](uint32_t AClasse) { return !PartiesDedoubleesEnGroupes(AClasse); });
}
