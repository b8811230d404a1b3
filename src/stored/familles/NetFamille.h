#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/Famille.h"

#include <QString>

#include <cstdint>

// "FAMILLE": the user-defined families of resources and the kinds they classify.
struct TypeNetFamille {
    uint32_t Ident;
    QString Nom;
    TypeGenresFamille GenresFamille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFamille, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(GenresFamille))

// Below 26 the kinds were the first eight, in one byte.
enum TypeGenreFamilleAvant26 : uint8_t {
    FAM_AucunTmp,
    FAM_ClasseTmp,
    FAM_EleveTmp,
    FAM_MatiereTmp,
    FAM_ProfesseurTmp,
    FAM_GroupeTmp,
    FAM_SalleTmp,
    FAM_CoursTmp
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreFamilleAvant26, u"FAM_AucunTmp", u"FAM_ClasseTmp",
                          u"FAM_EleveTmp", u"FAM_MatiereTmp", u"FAM_ProfesseurTmp",
                          u"FAM_GroupeTmp", u"FAM_SalleTmp", u"FAM_CoursTmp")
using TypeGenresFamilleAvant26 = TEnsembleDe<TypeGenreFamilleAvant26, FAM_AucunTmp, FAM_CoursTmp>;
TAV_INFO_TYPE_ENSEMBLE(TypeGenresFamilleAvant26, TypeGenreFamilleAvant26, 0, 7)

struct TypeNetFamilleTavAvant26 {
    uint32_t Ident;
    QString Nom;
    TypeGenresFamilleAvant26 GenresFamille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFamilleTavAvant26, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(GenresFamille))

class TNetFamille : public TNetViVurType<TypeFamille, TypeNetFamille> {
    TAV_CLASSE(TNetFamille, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFamille &ANet,
                            TypeFamille &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFamille &AArticle,
                          TypeNetFamille &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Each old kind becomes the new kind of the same position.
class TNetFamilleTavAvant26 : public TNetViVurTypeAncien<TypeFamille, TypeNetFamilleTavAvant26> {
    TAV_CLASSE(TNetFamilleTavAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFamilleTavAvant26 &ANet,
                            TypeFamille &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, always in the others; the older layout below 26.
struct TInstanciateurFamille {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
