#pragma once

#include "stored/suivi/NetLienExterne.h"

#include "school/communication/DocJointEtablissement.h"

#include <cstdint>

// "DOCJOINTETABLISSEMENT": a document kept in the base by its owner. A staff member or a
// teacher is looked up (optional) in the table of the genre; any other genre stands for the
// staff member of the user connected to the base, with the genre error.
struct TypeNetDocJointEtablissement {
    uint32_t Ident;
    TypeNetLienExterne LienExterne;
    TypeGenreIndividuAuteur GenreProprietaire;
    uint32_t IdentProprietaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocJointEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(IdentProprietaire))

// Below 27 the documents had no owner.
struct TypeNetDocJointEtablissementAvant27 {
    uint32_t Ident;
    TypeNetLienExterneAvant27 LienExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocJointEtablissementAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(LienExterne))

class TNetDocJointEtablissement
    : public TNetViVurType<TypeDocJointEtablissement, TypeNetDocJointEtablissement> {
    TAV_CLASSE(TNetDocJointEtablissement, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocJointEtablissement &ANet,
                            TypeDocJointEtablissement &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocJointEtablissement &AArticle,
                          TypeNetDocJointEtablissement &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;

private:
    // The staff member linked to the connected user; 0 when not exactly one.
    uint32_t PersonnelConnecte() const;
};

// Owned by a staff member, nobody in particular.
class TNetDocJointEtablissementAvant27
    : public TNetViVurTypeAncien<TypeDocJointEtablissement, TypeNetDocJointEtablissementAvant27> {
    TAV_CLASSE(TNetDocJointEtablissementAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetDocJointEtablissementAvant27 &ANet,
                            TypeDocJointEtablissement &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or Tav base, from 12 in a Dorvane base, always in the others;
// the older layout below 27.
struct TInstanciateurDocJointEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
