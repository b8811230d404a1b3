/*
 * Declares the two stored layouts of the link between a class, a stage and a referential, with the
 * table class for each. Both convert to the same TypeRelationClassePilierDeCompetence, where row
 * numbers replace the stored identifiers. The current class reads and writes; the one for bases
 * before 2017 only overrides reading. TInstanciateurRelationClassePilierDeCompetence creates the
 * table with the class that suits the base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/RelationClassePilierDeCompetence.h"

#include <cstdint>

// "RELATIONCLASSEPILIERDECOMPETENCE": a referential of a class at a stage; the referential is
// a pillar or a meta-subject, by its genre.
struct TypeNetRelationClassePilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentClasse;
    TypeGenreReferentiel GenreReferentiel;
    // Has no meaning without GenreReferentiel: the same identifier may name a pillar under one
    // genre and a meta-subject under the other.
    uint32_t IdentReferentiel;
    uint32_t IdentPalier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClassePilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(GenreReferentiel),
                             TAV_CHAMP(IdentReferentiel), TAV_CHAMP(IdentPalier))
// Below 2017: only pillars.
struct TypeNetRelationClassePilierDeCompetenceAvant2017 {
    uint32_t Ident;
    uint32_t IdentClasse;
    // Becomes the referential on reading, with the genre set to GR_PilierDeCompetence.
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClassePilierDeCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(IdentPalier))

class TNetRelationClassePilierDeCompetence
    : public TNetViVurType<TypeRelationClassePilierDeCompetence,
                           TypeNetRelationClassePilierDeCompetence> {
    TAV_CLASSE(TNetRelationClassePilierDeCompetence, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationClassePilierDeCompetence &ANet,
                            TypeRelationClassePilierDeCompetence &AArticle, uint8_t AFlag) override;
    // A genre outside the known ones is reported in AErreurs, and the referential is then written
    // as 0.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs,
                          const TypeRelationClassePilierDeCompetence &AArticle,
                          TypeNetRelationClassePilierDeCompetence &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Old rows leave this class in the current in-memory form, genre included, so nothing after
// reading has to handle a missing genre.
class TNetRelationClassePilierDeCompetenceAvant2017
    : public TNetViVurTypeAncien<TypeRelationClassePilierDeCompetence,
                                 TypeNetRelationClassePilierDeCompetenceAvant2017> {
    TAV_CLASSE(TNetRelationClassePilierDeCompetenceAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationClassePilierDeCompetenceAvant2017 &ANet,
                            TypeRelationClassePilierDeCompetence &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRelationClassePilierDeCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
