/*
 * Lays out the stored meetings in their present and older forms and declares the class that
 * converts each. Both lead to the same article type, so the rest of the program need not know
 * which layout a base uses. The instantiator chooses between them from the version of the base.
 * Unlike a plain relation, a meeting has renamed and missing fields, so the conversions are
 * written out by hand.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/Rencontre.h"

#include <cstdint>

// "RENCONTRE": the meetings of parents and teachers; the session, the pupil and the teacher
// are required. The room is no longer read and written 0; the failure reason, the urgency
// and the extraction mark are never stored.
struct TypeNetRencontre {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentEleve;
    uint32_t IdentProfesseur;
    // Keeps its place in the layout although its value is no longer used; removing it would change
    // the stored row.
    uint32_t IdentSalle;
    uint32_t Place;
    uint32_t Duree;
    TypeEtatCours Etat;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool ValiderVoeuEleve;
    bool ValiderVoeuProf;
    bool EstIndispensable;
    bool CreationManuelle;
    // Three states and not a bool, so that a meeting whose outcome was never recorded can be told
    // from one that did not take place.
    Type3Etats AEuLieu;
};
// Follows the struct field by field, IdentSalle included.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRencontre, TAV_CHAMP(Ident), TAV_CHAMP(IdentSessionRencontre),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(IdentSalle), TAV_CHAMP(Place), TAV_CHAMP(Duree),
                             TAV_CHAMP(Etat), TAV_CHAMP(VoeuEleve), TAV_CHAMP(VoeuProfesseur),
                             TAV_CHAMP(ValiderVoeuEleve), TAV_CHAMP(ValiderVoeuProf),
                             TAV_CHAMP(EstIndispensable), TAV_CHAMP(CreationManuelle),
                             TAV_CHAMP(AEuLieu))

// Below 2017: whether the meeting took place was not kept.
struct TypeNetRencontreAvant2017_0_0 {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentEleve;
    uint32_t IdentProfesseur;
    // Present in old rows, but ignored on reading just as in the newer layout.
    uint32_t IdentSalle;
    uint32_t Place;
    uint32_t Duree;
    TypeEtatCours Etat;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool ValiderVoeuEleve;
    bool ValiderVoeuProf;
    bool EstIndispensable;
    bool CreationManuelle;
};
// The same list as for the newer layout without AEuLieu. It describes rows that already exist, so
// it must not follow later changes to TypeNetRencontre.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRencontreAvant2017_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSessionRencontre), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentSalle), TAV_CHAMP(Place),
                             TAV_CHAMP(Duree), TAV_CHAMP(Etat), TAV_CHAMP(VoeuEleve),
                             TAV_CHAMP(VoeuProfesseur), TAV_CHAMP(ValiderVoeuEleve),
                             TAV_CHAMP(ValiderVoeuProf), TAV_CHAMP(EstIndispensable),
                             TAV_CHAMP(CreationManuelle))

class TNetRencontre : public TNetViVurType<TypeRencontre, TypeNetRencontre> {
    TAV_CLASSE(TNetRencontre, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Fills the article from a row; links that cannot be resolved are a matter for AErreurs, which
    // is passed on to the reference helper.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRencontre &ANet,
                            TypeRencontre &AArticle, uint8_t AFlag) override;
    // Fills every field of the row, the unused room included, before the links are written.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRencontre &AArticle,
                          TypeNetRencontre &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Based on the template for old layouts and overriding only the reading direction: old rows are
// turned into present articles, with no conversion back declared here.
class TNetRencontreAvant2017_0_0
    : public TNetViVurTypeAncien<TypeRencontre, TypeNetRencontreAvant2017_0_0> {
    TAV_CLASSE(TNetRencontreAvant2017_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRencontreAvant2017_0_0 &ANet,
                            TypeRencontre &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others; the older layout below
// 2017.
struct TInstanciateurRencontre {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
