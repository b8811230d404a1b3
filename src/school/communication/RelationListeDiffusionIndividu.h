/*
 * Declares the row that puts one person in a distribution list, and the table class that looks
 * these rows up by list or by person. The person's number has a meaning only with its genre, so
 * the queries about a person take both. The base class owns the setup of indexes and references,
 * and the derived class holds the read-only queries.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/ListeDiffusion.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// One person in a distribution list.
struct TypeRelationListeDiffusionIndividu {
    uint32_t Ident;
    uint32_t NumeroListeDiffusion; // required
    TypeGenreInternetIndividu GenreIndividu;
    // The same number may belong to different persons in different genres, so it must not be
    // compared without GenreIndividu.
    uint32_t NumeroIndividu; // by GenreIndividu; required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationListeDiffusionIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroListeDiffusion), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu))

class TXiRelationListeDiffusionIndividu_Base
    : public TXiClientServeur<TypeRelationListeDiffusionIndividu> {
    TAV_CLASSE_XI(TXiRelationListeDiffusionIndividu_Base, TXiClientServeur_)
public:
    // The people's tables are reached through the genre association.
    TXiRelationListeDiffusionIndividu_Base(
        TXiClientServeur_ &AEleves, TXiClientServeur_ &AInspecteurs, TXiListeDiffusion &AListes,
        TXiClientServeur_ &AMaitresDeStage, TXiClientServeur_ &APersonnels,
        TXiClientServeur_ &AProfesseurs, TXiClientServeur_ &AResponsables);
    void DeclarerReferencements() override;

protected:
    // Kept by reference, so the table of lists must outlive this one. The other tables given to
    // the constructor are not kept.
    TXiListeDiffusion &FListes;
    // Unique: list, person, genre; one number under two genres is two members.
    TIndexComparaison<TypeRelationListeDiffusionIndividu> *FIndexListe;
    TIndexComparaison<TypeRelationListeDiffusionIndividu> *FIndexIndividu;
};

class TXiRelationListeDiffusionIndividu : public TXiRelationListeDiffusionIndividu_Base {
    TAV_CLASSE_XI(TXiRelationListeDiffusionIndividu, TXiRelationListeDiffusionIndividu_Base)
public:
    using TXiRelationListeDiffusionIndividu_Base::TXiRelationListeDiffusionIndividu_Base;

    // Finds the row through the unique index, so at most one row can match.
    uint32_t NumeroMembreIndividu(uint32_t AListe, uint32_t AIndividu,
                                  TypeGenreInternetIndividu AGenre) const;
    TCardinalDynArray MembresDeIndividu(uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const;
    TCardinalDynArray MembresIndividuDeListe(uint32_t AListe) const;
    // Ascending.
    TCardinalDynArray ListesDeIndividu(uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const;
    // Gives the numbers of the persons, not of the rows, and for the one genre asked.
    TCardinalDynArray IndividusDeListe(uint32_t AListe, TypeGenreInternetIndividu AGenre) const;
};
