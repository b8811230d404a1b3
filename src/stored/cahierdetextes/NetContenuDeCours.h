/*
 * Describes the stored form of a course's content and its link with the article in memory. The
 * relation base gets both from the description struct: the category through References, the texts
 * through CopierValeurs. One template serves reading and writing alike.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/ContenuDeCours.h"

#include <QString>

#include <cstdint>

// "CONTENUDECOURS": a course's content in the homework book, its category optional.
struct TypeNetContenuDeCours {
    uint32_t Ident;
    uint32_t IdentCategorie;
    QString Titre;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContenuDeCours, TAV_CHAMP(Ident), TAV_CHAMP(IdentCategorie),
                             TAV_CHAMP(Titre), TAV_CHAMP(Libelle))

struct TDescriptionNetContenuDeCours {
    static const TReferenceVuz<TypeContenuDeCours, TypeNetContenuDeCours> References[1];
    // Works in both directions because the record and the article name these fields alike. The
    // category is absent here since it needs translating, not copying.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Titre = ADe.Titre;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetContenuDeCours : public TNetRelationVuz<TypeContenuDeCours, TypeNetContenuDeCours,
                                                  TDescriptionNetContenuDeCours> {
    TAV_CLASSE(TNetContenuDeCours, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base.
struct TInstanciateurContenuDeCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
