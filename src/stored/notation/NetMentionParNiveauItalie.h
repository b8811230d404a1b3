/*
 * Describes how a mention allowed at a level is stored, in a current layout and an older one
 * without classification. The description template splits the work: References links the
 * identifiers to the rows of other tables, while CopierValeurs carries the plain values. The two
 * network classes plug that description into the shared relation bases, the current one for
 * reading and writing, the older one for reading.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/MentionParNiveauItalie.h"

#include <QString>

#include <cstdint>

// "MENTIONPARNIVEAUITALIE": a mention allowed at a level of a kind of establishment (the three
// required), with its classification and code.
struct TypeNetMentionParNiveauItalie {
    uint32_t Ident;
    uint32_t IdentMention;
    uint32_t IdentNiveau;
    TypeClassificationItalie Classification;
    uint32_t IdentGenreEtablissement;
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMentionParNiveauItalie, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMention), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(Classification), TAV_CHAMP(IdentGenreEtablissement),
                             TAV_CHAMP(Code))

// Below 26.0.0.1: no classification (none).
struct TypeNetMentionParNiveauItalieAvant26_0_0_1 {
    uint32_t Ident;
    uint32_t IdentMention;
    uint32_t IdentNiveau;
    uint32_t IdentGenreEtablissement;
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMentionParNiveauItalieAvant26_0_0_1, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMention), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentGenreEtablissement), TAV_CHAMP(Code))

template <class TNet> struct TDescriptionNetMentionParNiveauItalie {
    // Mention, level and kind of establishment, in that order; the identifiers go through here and
    // not through CopierValeurs.
    static const TReferenceVuz<TypeMentionParNiveauItalie, TNet> References[3];
    // The argument types choose the overload, and so both the layout and the direction of the
    // copy.
    static void CopierValeurs(const TypeNetMentionParNiveauItalie &ADe,
                              TypeMentionParNiveauItalie &AVers) {
        AVers.Classification = ADe.Classification;
        AVers.Code = ADe.Code;
    }
    static void CopierValeurs(const TypeMentionParNiveauItalie &ADe,
                              TypeNetMentionParNiveauItalie &AVers) {
        AVers.Classification = ADe.Classification;
        AVers.Code = ADe.Code;
    }
    // Sets the classification outright, so a value already in AVers does not survive. No overload
    // fills this older layout from a record.
    static void CopierValeurs(const TypeNetMentionParNiveauItalieAvant26_0_0_1 &ADe,
                              TypeMentionParNiveauItalie &AVers) {
        AVers.Classification = CL_Aucune;
        AVers.Code = ADe.Code;
    }
};

class TNetMentionParNiveauItalie
    : public TNetRelationVuz<TypeMentionParNiveauItalie, TypeNetMentionParNiveauItalie,
                             TDescriptionNetMentionParNiveauItalie<TypeNetMentionParNiveauItalie>> {
    TAV_CLASSE(TNetMentionParNiveauItalie, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Rests on the base for older layouts, since its description can read such a row but has no copy
// towards it.
class TNetMentionParNiveauItalieAvant26_0_0_1
    : public TNetRelationAncienneVuz<
          TypeMentionParNiveauItalie, TypeNetMentionParNiveauItalieAvant26_0_0_1,
          TDescriptionNetMentionParNiveauItalie<TypeNetMentionParNiveauItalieAvant26_0_0_1>> {
    TAV_CLASSE(TNetMentionParNiveauItalieAvant26_0_0_1, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurMentionParNiveauItalie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
