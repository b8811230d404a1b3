/*
 * Gives the stored shape of a content and the two halves of its mapping to the in-memory record.
 * The link to the news item goes through References, the plain values go through CopierValeurs,
 * and TNetRelationVuz receives both by way of the description type.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/InternetActualiteContenu.h"

#include <QString>

#include <cstdint>

// "INTERNETACTUALITECONTENU": a content of a news item, its item required.
struct TypeNetInternetActualiteContenu {
    uint32_t Ident;
    uint32_t IdentActualite;
    int32_t Rang;
    TypeGenreReponseInternetActualite GenreReponse;
    QString Texte;
    uint32_t TailleReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetActualiteContenu, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentActualite), TAV_CHAMP(Rang), TAV_CHAMP(GenreReponse),
                             TAV_CHAMP(Texte), TAV_CHAMP(TailleReponse))

struct TDescriptionNetInternetActualiteContenu {
    static const TReferenceVuz<TypeInternetActualiteContenu, TypeNetInternetActualiteContenu>
        References[1];
    // Both sides are template parameters, which works because the two records give these fields
    // the same names. IdentActualite is left out on purpose: it is a stored identifier and has to
    // be translated through References, not assigned.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Rang = ADe.Rang;
        AVers.GenreReponse = ADe.GenreReponse;
        AVers.Texte = ADe.Texte;
        AVers.TailleReponse = ADe.TailleReponse;
    }
};

class TNetInternetActualiteContenu
    : public TNetRelationVuz<TypeInternetActualiteContenu, TypeNetInternetActualiteContenu,
                             TDescriptionNetInternetActualiteContenu> {
    TAV_CLASSE(TNetInternetActualiteContenu, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017, whatever the product.
struct TInstanciateurInternetActualiteContenu {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
