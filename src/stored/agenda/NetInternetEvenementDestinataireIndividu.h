/*
 * Lays out the stored row of one person invited to an event, together with the reply and its
 * comment. The links to the event and to the person go through the two reference arrays, and the
 * remaining values are copied field by field. The net class takes its whole behaviour from the
 * relation template, which is given this description.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/agenda/InternetEvenementDestinataireIndividu.h"

#include <QString>

#include <cstdint>

// "INTERNETEVENEMENTDESTINATAIREINDIVIDU": a person an event is addressed to, in the table of
// its genre, and the answer; the event and the person required.
struct TypeNetInternetEvenementDestinataireIndividu {
    uint32_t Ident;
    uint32_t IdentEvenement;
    // Read together with IdentIndividu: the genre picks the table, the identifier picks the person
    // in it.
    TypeGenreInternetIndividu GenreIndividu;
    uint32_t IdentIndividu;
    bool AutoGenerePourEntite;
    bool Accepte;
    QString Commentaire;
};
// Holds the same fields in the same order as the struct; keep the two in step when the row
// changes.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetEvenementDestinataireIndividu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEvenement), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu), TAV_CHAMP(AutoGenerePourEntite),
                             TAV_CHAMP(Accepte), TAV_CHAMP(Commentaire))

struct TDescriptionNetInternetEvenementDestinataireIndividu {
    static const TReferenceVuz<TypeInternetEvenementDestinataireIndividu,
                               TypeNetInternetEvenementDestinataireIndividu>
        References[1];
    static const TReferenceGenreVuz<TypeInternetEvenementDestinataireIndividu,
                                    TypeNetInternetEvenementDestinataireIndividu>
        Genres[1];
    // Works from article to row and from row to article, since both sides share these names.
    // Ident, IdentEvenement and IdentIndividu are not copied here, so a new plain field has to be
    // added to this list or its value is lost in both directions.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreIndividu = ADe.GenreIndividu;
        AVers.AutoGenerePourEntite = ADe.AutoGenerePourEntite;
        AVers.Accepte = ADe.Accepte;
        AVers.Commentaire = ADe.Commentaire;
    }
};

class TNetInternetEvenementDestinataireIndividu
    : public TNetRelationGenreVuz<TypeInternetEvenementDestinataireIndividu,
                                  TypeNetInternetEvenementDestinataireIndividu,
                                  TDescriptionNetInternetEvenementDestinataireIndividu> {
    TAV_CLASSE(TNetInternetEvenementDestinataireIndividu, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 27.
struct TInstanciateurInternetEvenementDestinataireIndividu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
