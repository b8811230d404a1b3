/*
 * Lays out the stored row of a class or group invited to an event and says how it becomes an
 * article and back. The description splits the work: References and Genres translate the links,
 * CopierValeurs moves the plain values. The relation template combines them, so the net class adds
 * only its constructors.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/agenda/InternetEvenementDestinataireEntite.h"

#include <cstdint>

// "INTERNETEVENEMENTDESTINATAIREENTITE": a class or a group an event is addressed to, and which
// of its people; the event and the entity required.
struct TypeNetInternetEvenementDestinataireEntite {
    uint32_t Ident;
    uint32_t IdentEvenement;
    // Decides which table IdentEntite refers to; the two fields have meaning only as a pair.
    TypeGenreInternetEntite GenreEntite;
    uint32_t IdentEntite;
    TypeGenreInternetIndividu GenreDestinataire;
};
// Lists the fields by hand in the order of the struct, so a field added there must be added here
// as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetEvenementDestinataireEntite, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEvenement), TAV_CHAMP(GenreEntite),
                             TAV_CHAMP(IdentEntite), TAV_CHAMP(GenreDestinataire))

struct TDescriptionNetInternetEvenementDestinataireEntite {
    static const TReferenceVuz<TypeInternetEvenementDestinataireEntite,
                               TypeNetInternetEvenementDestinataireEntite>
        References[1];
    static const TReferenceGenreVuz<TypeInternetEvenementDestinataireEntite,
                                    TypeNetInternetEvenementDestinataireEntite>
        Genres[1];
    // One template serves both directions because article and row give these fields the same
    // names. The two links are left out, as their names differ and they need translating.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreEntite = ADe.GenreEntite;
        AVers.GenreDestinataire = ADe.GenreDestinataire;
    }
};

class TNetInternetEvenementDestinataireEntite
    : public TNetRelationGenreVuz<TypeInternetEvenementDestinataireEntite,
                                  TypeNetInternetEvenementDestinataireEntite,
                                  TDescriptionNetInternetEvenementDestinataireEntite> {
    TAV_CLASSE(TNetInternetEvenementDestinataireEntite, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurInternetEvenementDestinataireEntite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
