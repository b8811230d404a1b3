#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "school/etablissement/StatutEtablissement.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreNotation.h"

#include <cstdint>
#include <span>
#include <utility>

class TParametresAnnee;
class TParametresConfiguration;
class TRequetesEleve;
class TXiClasse;
class TXiEtablissementBase;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationGroupeComposante;
class TXiRelationPersonnelRessource;

// The kinds of the establishments of a group's classes, one bit per kind.
using TypeGenresEtablissement = TEnsembleDe<TypeStatutEtablissement, SE_Public, SE_Prive>;

// What the rest of the program asks about groups, computed on demand from the group
// composition: their classes, the groups of a class, Gaev groups, the families of groups
// sharing partitions or classes, and the levels, grading kinds, colour and establishments of
// their classes. Sets are ascending; an absent row gives a neutral answer, never a refusal.
class TRequetesGroupe : public TRequetesViVUR {
    TAV_CLASSE(TRequetesGroupe, TRequetesViVUR)
public:
    // The same operations under the names their later readers use.
    template <class... A> decltype(auto) ClassesDuGroupe(A &&...AArguments) const {
        return ClassesDeGroupe(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) NiveauxDuGroupe(A &&...AArguments) const {
        return NiveauxDeGroupe(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) EstPersonnelDuGroupe(A &&...AArguments) const {
        return PersonnelEstLieAuGroupe(std::forward<A>(AArguments)...);
    }
    template <class... A>
    decltype(auto) GroupesDesElevesDeClasseEntreDates(A &&...AArguments) const {
        return GroupesDesElevesDeClasse(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) NiveauDuGroupe(A &&...AArguments) const {
        return NiveauUniqueDesElevesDeGroupe(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) NiveauDesClassesDuGroupe(A &&...AArguments) const {
        return NiveauPrincipalDeGroupe(std::forward<A>(AArguments)...);
    }
    TRequetesGroupe(TParametresAnnee &AAnnee, TParametresConfiguration &AConfiguration,
                    TXiClasse &AClasses, TXiGroupe &AGroupes, TXiNiveau &ANiveaux,
                    TXiPartition &APartitions, TXiPartieDeClasse &AParties,
                    TXiEtablissementBase &AEtablissementsBase,
                    TXiRelationGroupeComposante &ACompositions,
                    TXiRelationPersonnelRessource &APersonnelsRessources, TRequetesEleve &AEleves);

    // Composition. The class components and the classes of the part components.
    virtual TypeEnsembleCardinal ClassesDeGroupe(uint32_t AGroupe) const;
    // The groups holding the class or one of its parts.
    virtual TypeEnsembleCardinal GroupesDeClasse(uint32_t AClasse) const;
    // False when either number is 0.
    bool GroupeContientClasse(uint32_t AGroupe, uint32_t AClasse) const;
    // The group draws on that class and on no other.
    bool GroupeEstDeLaSeuleClasse(uint32_t AGroupe, uint32_t AClasse) const;

    // Gaev: a part of the group belongs to a Gaev partition.
    bool EstGroupeGaev(uint32_t AGroupe) const;
    // Only while the configuration manages Gaev groups, and never for a group without
    // component.
    bool EstGroupeGaevGere(uint32_t AGroupe) const;
    // Over every group but the reserved one.
    TypeEnsembleCardinal GroupesGaev() const;
    TypeEnsembleCardinal GroupesNonGaev() const;

    // The family of groups reached from the group through the partitions of their parts.
    // AAvecGroupe with AEnTete: the group first, then the others ascending; AAvecGroupe
    // alone: the whole family ascending; otherwise the family less the group.
    TCardinalDynArray GroupesLiesParPartitions(uint32_t AGroupe, bool AAvecGroupe,
                                               bool AEnTete) const;
    // The group, then the groups holding another part of the partitions of its parts.
    TCardinalDynArray GroupesDesPartitionsDuGroupe(uint32_t AGroupe) const;
    // The other groups over the same classes, Gaev like the group or not like it.
    TypeEnsembleCardinal GroupesDeMemesClasses(uint32_t AGroupe) const;
    // False for fewer than two groups.
    bool GroupesOntMemesClasses(std::span<const uint32_t> AGroupes) const;

    // Levels of the group's existing classes.
    TypeEnsembleCardinal NiveauxDeGroupe(uint32_t AGroupe) const;
    // The non-zero level ranking highest among the predefined levels; 0 when none.
    uint32_t NiveauPrincipalDeGroupe(uint32_t AGroupe) const;
    // The classes the group's pupils are in while in the group between the dates.
    TypeEnsembleCardinal ClassesDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                  TDateTime AFin) const;
    // The groups the class's pupils are in while in the class between the dates.
    TypeEnsembleCardinal GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime ADebut,
                                                  TDateTime AFin) const;
    TypeEnsembleCardinal NiveauxDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                  TDateTime AFin) const;
    // 0 unless there is exactly one.
    uint32_t NiveauUniqueDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                           TDateTime AFin) const;
    // The level of the class each pupil is attached to (else his last class) between the
    // dates; 0 as soon as two levels meet, and for no pupil.
    uint32_t NiveauDesElevesDeGroupeEntreDates(uint32_t AGroupe, TDateTime ADebut,
                                               TDateTime AFin) const;

    // Grading kinds.
    TypeGenresNotation GenresNotationDeGroupe(uint32_t AGroupe) const;
    TypeGenresNotation GenresNotationDesElevesDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                       TDateTime AFin) const;
    // Aucun for none, Multiple for Multiple or several kinds.
    static TypeGenreNotation GenreNotationCommun(const TypeGenresNotation &AGenres);
    TypeGenreNotation GenreNotationDeGroupe(uint32_t AGroupe) const {
        return GenreNotationCommun(GenresNotationDeGroupe(AGroupe));
    }
    // No class graded by average (an absent class is); true for a group without class.
    bool EstGroupeSansMoyenne(uint32_t AGroupe) const;
    // The colour its classes share; light yellow when they differ or for none.
    TColor CouleurDeGroupe(uint32_t AGroupe) const;

    // Establishment bases of the group's classes, 0 left out, and their kinds.
    TypeEnsembleCardinal EtablissementsDeGroupe(uint32_t AGroupe) const;
    TypeGenresEtablissement GenresEtablissementDeGroupe(uint32_t AGroupe) const;
    bool GroupeAClasseDeLEtablissement(uint32_t AGroupe, uint32_t AEtablissementBase) const;

    // The staff member is linked to one of the group's classes.
    bool PersonnelEstLieAuGroupe(uint32_t APersonnel, uint32_t AGroupe) const;
    // Every part of the class's split partitions is in some group.
    bool PartiesDedoubleesEnGroupes(uint32_t AClasse) const;
    bool UneClasseADesPartiesDedoubleesHorsGroupe(std::span<const uint32_t> AClasses) const;

private:
    // The class of each existing class in AClasses given to AVisiter.
    template <class F>
    void PourChaqueClasseExistante(const TypeEnsembleCardinal &AClasses, F AVisiter) const;
    TypeEnsembleCardinal NiveauxDesClasses(const TypeEnsembleCardinal &AClasses) const;
    TypeGenresNotation GenresNotationDesClasses(const TypeEnsembleCardinal &AClasses) const;
    void VisiterParPartitions(uint32_t AGroupe, TypeEnsembleCardinal &AVisites) const;

    // Handed over with the others; no operation reads the year yet.
    [[maybe_unused]] TParametresAnnee &FAnnee;
    TParametresConfiguration &FConfiguration;
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiNiveau &FNiveaux;
    TXiPartition &FPartitions;
    TXiPartieDeClasse &FParties;
    TXiEtablissementBase &FEtablissementsBase;
    TXiRelationGroupeComposante &FCompositions;
    TXiRelationPersonnelRessource &FPersonnelsRessources;
    TRequetesEleve &FEleves;
};
