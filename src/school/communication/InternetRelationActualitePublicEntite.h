/*
 * Declares the rows that address a news item to a class or group, and the table that searches
 * them. An entity is identified by its kind and number together, a pattern that runs through the
 * record, the indexes and the lookups. The base class sets up indexes and references, and the
 * derived class only reads through them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/InternetActualite.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// A news item addressed to the people of one kind in a class or group.
struct TypeInternetRelationActualitePublicEntite {
    // Search keys in the .cpp list their values in this order, so a field that is moved or
    // inserted must be followed there.
    uint32_t Ident;
    uint32_t NumeroInternetActualite; // required
    // Must be read together with NumeroEntite: the same number under another kind is another
    // entity.
    TypeGenreInternetEntite GenreEntite;
    uint32_t NumeroEntite; // the class or group, by GenreEntite; 0 allowed
    TypeGenreInternetIndividu GenreIndividu;
};
// Index definitions repeat these names as strings, so a rename here has to be carried over by
// hand.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRelationActualitePublicEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInternetActualite), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(NumeroEntite), TAV_CHAMP(GenreIndividu))

class TXiInternetRelationActualitePublicEntite_Base
    : public TXiClientServeur<TypeInternetRelationActualitePublicEntite> {
    TAV_CLASSE_XI(TXiInternetRelationActualitePublicEntite_Base, TXiClientServeur_)
public:
    // Classes and groups are reached through the genre association.
    TXiInternetRelationActualitePublicEntite_Base(TXiClientServeur_ &AClasses,
                                                  TXiClientServeur_ &AGroupes,
                                                  TXiInternetActualite &AActualites);
    void DeclarerReferencements() override;

protected:
    // A reference, not a copy: the news table has to live at least as long as this one.
    TXiInternetActualite &FActualites;
    // Unique: news item, entity, kind of reader.
    TIndexComparaison<TypeInternetRelationActualitePublicEntite> *FIndexPublic;
    TIndexComparaison<TypeInternetRelationActualitePublicEntite> *FIndexGenre;
    // Lets PublicsDActualite fetch a news item's rows with a single field, whatever their entity
    // or reader kind.
    TIndexComparaison<TypeInternetRelationActualitePublicEntite> *FIndexActualite;
    // Kind and number of the entity. The unique index starts with the news item, so it cannot
    // serve a search by entity alone.
    TIndexComparaison<TypeInternetRelationActualitePublicEntite> *FIndexEntite;
};

class TXiInternetRelationActualitePublicEntite
    : public TXiInternetRelationActualitePublicEntite_Base {
    TAV_CLASSE_XI(TXiInternetRelationActualitePublicEntite,
                  TXiInternetRelationActualitePublicEntite_Base)
public:
    using TXiInternetRelationActualitePublicEntite_Base::
        TXiInternetRelationActualitePublicEntite_Base;

    // Returns row numbers of this table, not news numbers; pass them to Get to reach the news
    // item.
    TCardinalDynArray PublicsDEntite(uint32_t AEntite, TypeGenreInternetEntite AGenre) const;
    TCardinalDynArray PublicsDActualite(uint32_t AActualite) const;
    // Ascending.
    TCardinalDynArray EntitesDActualite(uint32_t AActualite, TypeGenreInternetEntite AGenre) const;
    // Here the filter is the reader's kind, and the numbers returned do not say whether they are
    // classes or groups.
    TCardinalDynArray EntitesDActualitePourGenreIndividu(uint32_t AActualite,
                                                         TypeGenreInternetIndividu AGenre) const;
    // Union of the reader kinds over all the news item's rows, for classes and groups alike.
    TypeGenresInternetIndividu GenresIndividusDActualite(uint32_t AActualite) const;
};
