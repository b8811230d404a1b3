/*
 * Declares the record for an event addressed to one person, and the table class that indexes and
 * queries it. The base class holds the events table and the two indexes, and declares the
 * references; the derived class adds the lookups that use them. Lookups return row numbers, except
 * the published-events one, which returns event numbers.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/InternetEvenement.h"
#include "school/types/GenresVieScolaire.h"

#include <QString>
#include <cstdint>

// A published event addressed to one person by name (or generated from an entity).
struct TypeInternetEvenementDestinataireIndividu {
    uint32_t Ident;
    uint32_t NumeroEvenement; // required
    // Selects the table NumeroIndividu refers to, so the number means nothing without it: two
    // people of different kinds can share one number.
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t NumeroIndividu; // by GenreIndividu; required
    bool AutoGenerePourEntite;
    bool Accepte;
    QString Commentaire; // the recipient's
};
// The .cpp names these fields as text when it creates indexes and references. The compiler does
// not check those strings, so a renamed field must be changed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetEvenementDestinataireIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEvenement), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(AutoGenerePourEntite),
                             TAV_CHAMP(Accepte), TAV_CHAMP(Commentaire))

class TXiInternetEvenementDestinataireIndividu_Base
    : public TXiClientServeur<TypeInternetEvenementDestinataireIndividu> {
    TAV_CLASSE_XI(TXiInternetEvenementDestinataireIndividu_Base, TXiClientServeur_)
public:
    // The people's tables are reached through the genre association.
    TXiInternetEvenementDestinataireIndividu_Base(TXiClientServeur_ &AEleves,
                                                  TXiClientServeur_ &AInspecteurs,
                                                  TXiInternetEvenement &AEvenements,
                                                  TXiClientServeur_ &AMaitresDeStage,
                                                  TXiClientServeur_ &APersonnels,
                                                  TXiClientServeur_ &AProfesseurs,
                                                  TXiClientServeur_ &AResponsables);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so the events table must outlive this object.
    TXiInternetEvenement &FEvenements;
    TIndexComparaison<TypeInternetEvenementDestinataireIndividu> *FIndexEvenement; // unique
    // Not unique, since one person can be addressed by many events.
    TIndexComparaison<TypeInternetEvenementDestinataireIndividu> *FIndexIndividu;
};

class TXiInternetEvenementDestinataireIndividu
    : public TXiInternetEvenementDestinataireIndividu_Base {
    TAV_CLASSE_XI(TXiInternetEvenementDestinataireIndividu,
                  TXiInternetEvenementDestinataireIndividu_Base)
public:
    using TXiInternetEvenementDestinataireIndividu_Base::
        TXiInternetEvenementDestinataireIndividu_Base;

    // Gives row numbers, not people: load each row to read its GenreIndividu and NumeroIndividu.
    TCardinalDynArray DestinatairesIndividusDEvenement(uint32_t AEvenement) const;
    // Rows of all the person's events, published or not; EvenementsPubliesPourIndividu filters
    // them.
    TCardinalDynArray DestinationsDIndividu(uint32_t AIndividu,
                                            TypeGenreInternetIndividu AGenre) const;
    // Ascending: the events naming the person that exist and are published.
    TCardinalDynArray EvenementsPubliesPourIndividu(uint32_t AIndividu,
                                                    TypeGenreInternetIndividu AGenre) const;
};
