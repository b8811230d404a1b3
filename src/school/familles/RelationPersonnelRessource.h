/*
 * Declares the link between a staff member and a class, group or class part, and the table that
 * stores these links. The base class holds the referenced tables and the indexes; the derived
 * class offers the searches, which return either link numbers or the resources themselves.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <map>

// A class, group or class part a staff member is in charge of.
struct TypeRelationPersonnelRessource {
    // The searches in the .cpp fill their keys by position, so moving a field here changes what
    // those keys mean, and the compiler does not report a swap of two numbers.
    uint32_t Ident;
    uint32_t NumeroPersonnel; // required
    // Says which table NumeroRessource belongs to; the number alone does not identify a resource.
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // required, in the table of its genre
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationPersonnelRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPersonnel), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource))

class TXiRelationPersonnelRessource_Base : public TXiClientServeur<TypeRelationPersonnelRessource> {
    TAV_CLASSE_XI(TXiRelationPersonnelRessource_Base, TXiClientServeur_)
public:
    // The tables are kept by reference and must outlive this one.
    TXiRelationPersonnelRessource_Base(TXiClasse &AClasses, TXiGroupe &AGroupes,
                                       TXiPartieDeClasse &AParties, TXiPersonnel &APersonnels);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiPartieDeClasse &FParties;
    TXiPersonnel &FPersonnels;
    // Unique on person, genre and resource; used to find one exact link.
    TIndexComparaison<TypeRelationPersonnelRessource> *FIndexPersonnelGenreRessource;
    TIndexComparaison<TypeRelationPersonnelRessource> *FIndexPersonnelGenre;
    TIndexComparaison<TypeRelationPersonnelRessource> *FIndexPersonnel;
    // Starts with the resource, for searches that do not know the person.
    TIndexComparaison<TypeRelationPersonnelRessource> *FIndexRessourceGenre;
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
    TAV_CLASSE_XI(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)
public:
    using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

    uint32_t NumeroRelation(uint32_t APersonnel, TypeGenreRessource AGenre,
                            uint32_t ARessource) const;
    // In index order.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // Mixes all genres; the caller must read GenreRessource in each row to tell them apart.
    TCardinalDynArray RelationsDePersonnel(uint32_t APersonnel) const;
    // Unlike the two searches above, returns resource numbers and not link numbers. They make
    // sense only together with the AGenre that was asked for.
    TypeEnsembleCardinal RessourcesDePersonnel(uint32_t APersonnel,
                                               TypeGenreRessource AGenre) const;
    // The staff member's classes that can be read, by level, and all together.
    void ClassesDePersonnelParNiveau(uint32_t APersonnel,
                                     std::map<uint32_t, TypeEnsembleCardinal> &AParNiveau,
                                     TypeEnsembleCardinal &AClasses) const;
};
