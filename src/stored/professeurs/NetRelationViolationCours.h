#pragma once

#include "stored/socle/NetViVur.h"

#include "school/professeurs/RelationViolationCours.h"

#include <array>
#include <cstdint>

// The stored amount of one course's share in a violation: one block of 252 bytes, whichever
// member the violation's diagnostic reads. The block is held as bytes, never as the image of
// the in-memory union, whose layout is the compiler's.
using TypeNetQuantiteViolation = std::array<uint8_t, 252>;

// The block's bytes of an amount and back: the widest member's 63 counts (21 days, morning,
// midday and evening), little-endian, from the start; every other member lies within them.
TypeNetQuantiteViolation OctetsQuantiteViolation(const TypeQuantiteViolation &AQuantite);
TypeQuantiteViolation QuantiteViolationDeOctets(const TypeNetQuantiteViolation &AOctets);

// The accomplice's share: the slave accomplice optional.
struct TypeNetContributionViolation {
    uint32_t FIdentCompliceEsclave;
    TypeDomaine FDomaineContribue;
    TypeNetQuantiteViolation FQuantiteContribuee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContributionViolation, TAV_CHAMP(FIdentCompliceEsclave),
                             TAV_CHAMP(FDomaineContribue), TAV_CHAMP(FQuantiteContribuee))

// "RELATIONVIOLATIONCOURS": a course taking part in a violation (both required), the week sets
// as the domains' 64 bits. The fathers of the course and of its accomplice are not stored:
// reading finds them in the course relations, which the base reads before this table.
struct TypeNetRelationViolationCours {
    uint32_t Ident;
    uint32_t FIdentCours;
    uint32_t FIdentViolation;
    TypeDomaine FDomaineVioleSiCoursAbsent;
    TypeNetContributionViolation FNetContribution;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationViolationCours, TAV_CHAMP(Ident),
                             TAV_CHAMP(FIdentCours), TAV_CHAMP(FIdentViolation),
                             TAV_CHAMP(FDomaineVioleSiCoursAbsent), TAV_CHAMP(FNetContribution))

class TNetRelationViolationCours
    : public TNetViVurType<TypeRelationViolationCours, TypeNetRelationViolationCours> {
    TAV_CLASSE(TNetRelationViolationCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationViolationCours &ANet,
                            TypeRelationViolationCours &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationViolationCours &AArticle,
                          TypeNetRelationViolationCours &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurRelationViolationCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
