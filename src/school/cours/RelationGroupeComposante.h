#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ListesRessources.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>
#include <span>
#include <utility>

// One component of a group: a whole class or a class part (other genres are kept and
// listed, but the class and part operations ignore them).
struct TypeRelationGroupeComposante {
    uint32_t Ident;
    uint32_t NumeroGroupe;
    uint32_t NumeroComposante;
    TypeGenreRessource GenreComposante;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationGroupeComposante, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroGroupe), TAV_CHAMP(NumeroComposante),
                             TAV_CHAMP(GenreComposante))

class TXiRelationGroupeComposante_Base : public TXiClientServeur<TypeRelationGroupeComposante> {
    TAV_CLASSE_XI(TXiRelationGroupeComposante_Base, TXiClientServeur_)
public:
    TXiRelationGroupeComposante_Base(TXiClasse &AClasses, TXiGroupe &AGroupes,
                                     TXiPartieDeClasse &AParties);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiPartieDeClasse &FParties;
    TIndexComparaison<TypeRelationGroupeComposante> *FIndexGroupeComposante;
    TIndexComparaison<TypeRelationGroupeComposante> *FIndexComposanteGroupe;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
    TAV_CLASSE_XI(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)
public:
    // The same operations under the names their later readers use.
    template <class... A> decltype(auto) GroupesPartageantUneComposante(A &&...AArguments) const {
        return GroupesLiesAuGroupe(std::forward<A>(AArguments)...);
    }
    using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

    // The group refuses the empty group, read when the declaration runs.
    void DeclarerValeursInterdites() override;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AGroupe, TypeGenreRessource AGenre,
                            uint32_t AComposante) const;
    bool EstComposanteDuGroupe(uint32_t AGroupe, TypeGenreRessource AGenre,
                               uint32_t AComposante) const {
        return NumeroRelation(AGroupe, AGenre, AComposante) != 0;
    }
    // By genre, then component.
    TCardinalDynArray RelationsDuGroupe(uint32_t AGroupe) const;
    int32_t NombreComposantesDuGroupe(uint32_t AGroupe) const;
    bool GroupeSansComposante(uint32_t AGroupe) const {
        return NombreComposantesDuGroupe(AGroupe) == 0;
    }
    // By group.
    TCardinalDynArray RelationsDeComposante(uint32_t AComposante, TypeGenreRessource AGenre) const;

    // By genre, then number.
    TypeListeGenreRessourceEtNumero ListeComposantesDuGroupe(uint32_t AGroupe) const;
    TypeEnsembleGenreRessourceEtNumero ComposantesDuGroupe(uint32_t AGroupe) const;
    QList<TypeGenreRessourceEtNumero> TableauComposantesDuGroupe(uint32_t AGroupe) const;
    // Each component appended to the list of its genre; the lists are emptied first.
    void ComposantesParGenreDuGroupe(uint32_t AGroupe, TypeListesRessources &AListes) const;
    // In row order; a row that vanished raises EExceptionArticleInexistant.
    TCardinalDynArray ComposantesDeGenreDuGroupe(TypeGenreRessource AGenre, uint32_t AGroupe) const;
    TCardinalDynArray PartiesDuGroupe(uint32_t AGroupe) const {
        return ComposantesDeGenreDuGroupe(TypeGenreRessource::PartieDivision, AGroupe);
    }
    TCardinalDynArray ClassesEntieresDuGroupe(uint32_t AGroupe) const {
        return ComposantesDeGenreDuGroupe(TypeGenreRessource::Classe, AGroupe);
    }
    // The classes the group draws on, whole or through a part; ascending.
    TCardinalDynArray ClassesDuGroupe(uint32_t AGroupe) const;
    TCardinalDynArray TableauClassesDuGroupe(uint32_t AGroupe) const {
        return ClassesDuGroupe(AGroupe);
    }
    // In row order.
    TCardinalDynArray PartiesDuGroupeDansClasse(uint32_t AGroupe, uint32_t AClasse) const;
    int32_t NombrePartiesDuGroupeDansClasse(uint32_t AClasse, uint32_t AGroupe) const {
        return int32_t(PartiesDuGroupeDansClasse(AGroupe, AClasse).size());
    }
    // The class and part components, and the genres among them.
    void ClassesEtPartiesDuGroupe(uint32_t AGroupe, TypeEnsemblesRessources &AEnsembles,
                                  TypeGenresRessource &AGenres) const;
    // No two parts of the group in one class.
    bool PartiesDeClassesDistinctes(uint32_t AGroupe) const;
    bool AvecPartieGenereeParEleve(uint32_t AGroupe) const;

    // Ascending.
    TCardinalDynArray GroupesDeComposante(TypeGenreRessource AGenre, uint32_t AComposante) const;
    TypeListeGenreRessourceEtNumero GroupesDeComposanteEnListe(TypeGenreRessource AGenre,
                                                               uint32_t AComposante) const;
    bool ComposanteEstDansUnGroupe(TypeGenreRessource AGenre, uint32_t AComposante) const;
    // Ascending: the groups holding one of the components, or with ATous all of them.
    TCardinalDynArray GroupesDeComposantes(TypeGenreRessource AGenre,
                                           std::span<const uint32_t> AComposantes,
                                           bool ATous) const;
    // Every group sharing a component with AGroupe, itself included when it has one.
    TCardinalDynArray GroupesLiesAuGroupe(uint32_t AGroupe) const;
    bool GroupesOntComposanteCommune(uint32_t AGroupe1, uint32_t AGroupe2) const;
    // The parts that share a group with APartie, itself left out; ascending.
    TCardinalDynArray PartiesLieesParGroupe(uint32_t APartie) const;
    // The first group, the empty group left out, made of exactly these components; 0 when
    // none.
    uint32_t GroupeDeComposantes(const TypeEnsembleGenreRessourceEtNumero &AComposantes) const;
    // Adds the group's components to ATravail, then whether every class and part of
    // ATravail is in AEnsembles.
    bool ComposantesDuGroupeIncluses(const TypeEnsemblesRessources &AEnsembles, uint32_t AGroupe,
                                     TypeEnsemblesRessources &ATravail) const;
    // The components of every group of AEnsembles leave their genre's set.
    void EnleverComposantesDesGroupes(TypeEnsemblesRessources &AEnsembles) const;

private:
    // The rows of the group, in key order.
    template <class F> void PourChaqueComposante(uint32_t AGroupe, F AVisiter) const;
};
