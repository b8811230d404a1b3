/*
 * Describes the stored yearly credits in three layouts and the classes that read them into a
 * single record. A specialised description goes with each layout: it holds the links to the pupil
 * and, where stored, to the mention, and the copy of the plain values. The current layout has a
 * copy open to both directions, while the two old ones only go from the row to the record. The
 * factory chooses among the three table classes by the version of the base.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/CreditAnnuel.h"

#include <cstdint>

// "CREDITANNUEL": a pupil's credits of one year, with its mention and Italian attendance.
struct TypeNetCreditAnnuel {
    uint32_t Ident;
    uint32_t IdentEleve;
    int32_t Annee;
    int32_t NombreCredits;
    bool Verrouille;
    // Optional, unlike the pupil: a year's credits can be stored without a mention.
    uint32_t IdentMention;
    // Held by this layout alone; older rows are read with taaiNone.
    TypeAssiduiteAnnuelleItalienne Assiduite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCreditAnnuel, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(Annee), TAV_CHAMP(NombreCredits), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(IdentMention), TAV_CHAMP(Assiduite))

// The layout read from 27.0.2 below 2017: no attendance.
struct TypeNetCreditAnnuelAvant2017 {
    uint32_t Ident;
    uint32_t IdentEleve;
    int32_t Annee;
    int32_t NombreCredits;
    bool Verrouille;
    uint32_t IdentMention;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCreditAnnuelAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(Annee), TAV_CHAMP(NombreCredits), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(IdentMention))

// The layout read below 27.0.2: neither mention nor attendance.
struct TypeNetCreditAnnuelAvant27_2_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    int32_t Annee;
    int32_t NombreCredits;
    bool Verrouille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCreditAnnuelAvant27_2_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(Annee), TAV_CHAMP(NombreCredits),
                             TAV_CHAMP(Verrouille))

template <class TNet> struct TDescriptionNetCreditAnnuel;

// The layouts differ in their number of links, so the description is specialised for each one
// instead of sharing a single array definition.
template <> struct TDescriptionNetCreditAnnuel<TypeNetCreditAnnuel> {
    static const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuel> References[2];
    // Copies values only. The pupil and the mention are numbers in memory but identifiers in the
    // row, so they need the translation described by References and cannot be assigned directly.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Annee = ADe.Annee;
        AVers.NombreCredits = ADe.NombreCredits;
        AVers.Verrouille = ADe.Verrouille;
        AVers.Assiduite = ADe.Assiduite;
    }
};
template <> struct TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant2017> {
    static const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant2017> References[2];
    // Takes exact types instead of template parameters, as it fills a field that the row does not
    // have.
    static void CopierValeurs(const TypeNetCreditAnnuelAvant2017 &ADe, TypeCreditAnnuel &AVers);
};
template <> struct TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant27_2_0> {
    // The single link is the pupil; the copy below has to clear the mention itself.
    static const TReferenceVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant27_2_0> References[1];
    static void CopierValeurs(const TypeNetCreditAnnuelAvant27_2_0 &ADe, TypeCreditAnnuel &AVers);
};

// The current form, for bases from 2017 on.
class TNetCreditAnnuel : public TNetRelationVuz<TypeCreditAnnuel, TypeNetCreditAnnuel,
                                                TDescriptionNetCreditAnnuel<TypeNetCreditAnnuel>> {
    TAV_CLASSE(TNetCreditAnnuel, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};
// Reads bases from 27.0.2 up to, but not including, 2017. The mention is already translated
// through the links, the attendance is not stored.
class TNetCreditAnnuelAvant2017
    : public TNetRelationAncienneVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant2017,
                                     TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant2017>> {
    TAV_CLASSE(TNetCreditAnnuelAvant2017, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};
// Reads bases below 27.0.2, where a year's credits come with the pupil only.
class TNetCreditAnnuelAvant27_2_0
    : public TNetRelationAncienneVuz<TypeCreditAnnuel, TypeNetCreditAnnuelAvant27_2_0,
                                     TDescriptionNetCreditAnnuel<TypeNetCreditAnnuelAvant27_2_0>> {
    TAV_CLASSE(TNetCreditAnnuelAvant27_2_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored in every base.
struct TInstanciateurCreditAnnuel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
