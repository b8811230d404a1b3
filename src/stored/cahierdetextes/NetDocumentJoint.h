/*
 * Declares the two stored layouts of an attached document and the classes that convert them. Each
 * record pairs a teacher's identifier with an embedded link record, and the link's type is all
 * that separates the layouts. The current class converts both ways, the older one only towards the
 * article.
 */
#pragma once

#include "stored/suivi/NetLienExterne.h"

#include "school/cahierdetextes/DocumentJoint.h"

#include <cstdint>

// "DOCUMENTJOINT": a teacher's attached document; the teacher is required.
struct TypeNetDocumentJoint {
    uint32_t Ident;
    // Has the same name in both layouts, which lets a single template read either one.
    uint32_t IdentProfesseur;
    TypeNetLienExterne LienExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentJoint, TAV_CHAMP(Ident), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(LienExterne))

struct TypeNetDocumentJointAvant27 {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    // The link's own older layout; it must change together with the version threshold used by the
    // instantiator.
    TypeNetLienExterneAvant27 LienExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentJointAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(LienExterne))

class TNetDocumentJoint : public TNetViVurType<TypeDocumentJoint, TypeNetDocumentJoint> {
    TAV_CLASSE(TNetDocumentJoint, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocumentJoint &ANet,
                            TypeDocumentJoint &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocumentJoint &AArticle,
                          TypeNetDocumentJoint &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The link without kiosk data.
class TNetDocumentJointAvant27
    : public TNetViVurTypeAncien<TypeDocumentJoint, TypeNetDocumentJointAvant27> {
    TAV_CLASSE(TNetDocumentJointAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // The only conversion overridden here: no article is turned back into this record.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocumentJointAvant27 &ANet,
                            TypeDocumentJoint &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or Tav base, always in the others; the older layout below 27.
struct TInstanciateurDocumentJoint {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
