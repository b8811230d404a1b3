#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/InternetEvenement.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

// A published event addressed to a whole class or group, for one kind of its people.
struct TypeInternetEvenementDestinataireEntite {
    uint32_t Ident;
    uint32_t NumeroEvenement; // required
    TypeGenreInternetEntite GenreEntite;
    uint32_t NumeroEntite; // the class or group, by GenreEntite; required
    TypeGenreInternetIndividu GenreDestinataire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetEvenementDestinataireEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEvenement), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(NumeroEntite), TAV_CHAMP(GenreDestinataire))

class TXiInternetEvenementDestinataireEntite_Base
    : public TXiClientServeur<TypeInternetEvenementDestinataireEntite> {
    TAV_CLASSE_XI(TXiInternetEvenementDestinataireEntite_Base, TXiClientServeur_)
public:
    // Classes and groups are reached through the genre association.
    TXiInternetEvenementDestinataireEntite_Base(TXiClientServeur_ &AClasses,
                                                TXiClientServeur_ &AGroupes,
                                                TXiInternetEvenement &AEvenements);

    void DeclarerReferencements() override;

protected:
    TXiInternetEvenement &FEvenements;
    // One row per event, entity and kind of recipient.
    TIndexComparaison<TypeInternetEvenementDestinataireEntite> *FIndexEvenement;
    TIndexComparaison<TypeInternetEvenementDestinataireEntite> *FIndexEntite;
};

class TXiInternetEvenementDestinataireEntite : public TXiInternetEvenementDestinataireEntite_Base {
    TAV_CLASSE_XI(TXiInternetEvenementDestinataireEntite,
                  TXiInternetEvenementDestinataireEntite_Base)
public:
    using TXiInternetEvenementDestinataireEntite_Base::TXiInternetEvenementDestinataireEntite_Base;

    TCardinalDynArray DestinatairesEntitesDEvenement(uint32_t AEvenement) const;
    TCardinalDynArray DestinatairesDEntite(uint32_t AEntite, TypeGenreInternetEntite AGenre) const;
    // Ascending.
    TCardinalDynArray EntitesDEvenement(uint32_t AEvenement, TypeGenreInternetEntite AGenre) const;
    TCardinalDynArray EntitesDEvenementPourGenre(uint32_t AEvenement,
                                                 TypeGenreInternetIndividu AGenre) const;
    // The kinds of recipient the event's rows name.
    TypeGenresInternetIndividu GenresDestinatairesDEvenement(uint32_t AEvenement) const;
};
