/*
 * Declares the stored forms of a teacher's average, spreads and coefficient for a subject group
 * and level. The current record holds them in the types the article uses, the older one as packed
 * 32-bit integers. Each form has a description and a table class, and both fill the same article
 * type, with the instantiator choosing by base version.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationProfMetaMatiere.h"

#include <cstdint>

// "RELATIONPROFMETAMATIERE": a teacher's reference average, spreads and coefficient for a
// subject group at a level.
struct TypeNetRelationProfMetaMatiere {
    uint32_t Ident;
    // A record is located by three links together: teacher, subject group and level.
    uint32_t IdentProfesseur;
    uint32_t IdentMetaMatiere;
    uint32_t IdentNiveau;
    TypeNote Moyennes;
    TypeNote EcartsSup;
    TypeNote EcartsInf;
    TypeCoefficient Coefficients;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentMetaMatiere),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(Moyennes), TAV_CHAMP(EcartsSup),
                             TAV_CHAMP(EcartsInf), TAV_CHAMP(Coefficients))

struct TDescriptionNetRelationProfMetaMatiere {
    static const TReferenceVuz<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiere>
        References[3];
    // Compiles in either direction because record and article share field names and types; the
    // three links are handled by References.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Moyennes = ADe.Moyennes;
        AVers.EcartsSup = ADe.EcartsSup;
        AVers.EcartsInf = ADe.EcartsInf;
        AVers.Coefficients = ADe.Coefficients;
    }
};

class TNetRelationProfMetaMatiere
    : public TNetRelationVuz<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiere,
                             TDescriptionNetRelationProfMetaMatiere> {
    TAV_CLASSE(TNetRelationProfMetaMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The layout read below 26: the marks and the coefficient in their packed 32-bit forms.
struct TypeNetRelationProfMetaMatiereAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentMetaMatiere;
    uint32_t IdentNiveau;
    // A raw integer, not a mark: it must go through NoteDeLongNoteV1 before any arithmetic or
    // comparison with a TypeNote.
    uint32_t Moyennes;
    uint32_t EcartsSup;
    uint32_t EcartsInf;
    // Has the same width as the marks above but another conversion,
    // CoefficientDeLongCoefficientV1; swapping the two would still compile on this side.
    uint32_t Coefficients;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfMetaMatiereAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentMetaMatiere),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(Moyennes), TAV_CHAMP(EcartsSup),
                             TAV_CHAMP(EcartsInf), TAV_CHAMP(Coefficients))

struct TDescriptionNetRelationProfMetaMatiereAvant26_0_0 {
    static const TReferenceVuz<TypeRelationProfMetaMatiere,
                               TypeNetRelationProfMetaMatiereAvant26_0_0>
        References[3];
    // Not a template, unlike the current one: the assignments need conversions that work from
    // packed to current form only.
    static void CopierValeurs(const TypeNetRelationProfMetaMatiereAvant26_0_0 &ADe,
                              TypeRelationProfMetaMatiere &AVers);
};

// Uses the base for older layouts without genres, as a plain CopierValeurs is enough and no table
// or error holder is needed.
class TNetRelationProfMetaMatiereAvant26_0_0
    : public TNetRelationAncienneVuz<TypeRelationProfMetaMatiere,
                                     TypeNetRelationProfMetaMatiereAvant26_0_0,
                                     TDescriptionNetRelationProfMetaMatiereAvant26_0_0> {
    TAV_CLASSE(TNetRelationProfMetaMatiereAvant26_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRelationProfMetaMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
