#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/GenresInternetIndividu.h"
#include "school/communication/ListeDiffusion.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// A whole class or group in a distribution list, with the kinds of its people it reaches.
struct TypeRelationListeDiffusionEntite {
    uint32_t Ident;
    uint32_t NumeroListeDiffusion; // required
    TypeGenreInternetEntite GenreEntite;
    uint32_t NumeroEntite; // the class or group, by GenreEntite; required
    TypeGenresInternetIndividu GenresIndividuConcernes;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationListeDiffusionEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroListeDiffusion), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(NumeroEntite), TAV_CHAMP(GenresIndividuConcernes))

class TXiRelationListeDiffusionEntite_Base
    : public TXiClientServeur<TypeRelationListeDiffusionEntite> {
    TAV_CLASSE_XI(TXiRelationListeDiffusionEntite_Base, TXiClientServeur_)
public:
    // Classes and groups are reached through the genre association.
    TXiRelationListeDiffusionEntite_Base(TXiClientServeur_ &AClasses, TXiClientServeur_ &AGroupes,
                                         TXiListeDiffusion &AListes);
    void DeclarerReferencements() override;

protected:
    TXiListeDiffusion &FListes;
    TIndexComparaison<TypeRelationListeDiffusionEntite> *FIndexListe; // unique
    TIndexComparaison<TypeRelationListeDiffusionEntite> *FIndexEntite;
};

class TXiRelationListeDiffusionEntite : public TXiRelationListeDiffusionEntite_Base {
    TAV_CLASSE_XI(TXiRelationListeDiffusionEntite, TXiRelationListeDiffusionEntite_Base)
public:
    using TXiRelationListeDiffusionEntite_Base::TXiRelationListeDiffusionEntite_Base;

    uint32_t NumeroMembreEntite(uint32_t AListe, TypeGenreInternetEntite AGenre,
                                uint32_t AEntite) const;
    TCardinalDynArray MembresDeEntite(uint32_t AEntite, TypeGenreInternetEntite AGenre) const;
    TCardinalDynArray MembresEntiteDeListe(uint32_t AListe) const;
    // Ascending.
    TCardinalDynArray ListesDeEntite(uint32_t AEntite, TypeGenreInternetEntite AGenre) const;
    TCardinalDynArray EntitesDeListe(uint32_t AListe, TypeGenreInternetEntite AGenre) const;
    // The kinds of the list's first entity member only, though the other members may reach
    // other kinds: the windows show the list with that one set. Empty without entity member.
    TypeGenresInternetIndividu GenresConcernesDeListe(uint32_t AListe) const;
};
