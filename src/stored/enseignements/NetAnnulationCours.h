#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/AnnulationCours.h"

#include <cstdint>

// "ANNULATIONCOURS": the course required; the cause's row only for an absence (optional when
// read, required when written); the author through the table of its genre, optional.
struct TypeNetAnnulationCours {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeCauseAnnulationCours GenreCauseAnnulation;
    uint32_t IdentCauseAnnulation;
    TypeDomaine DomaineAnnulation;
    double DateAuteur;
    TypeGenreIndividuAuteur GenreAuteur;
    uint32_t IdentAuteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAnnulationCours, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(GenreCauseAnnulation), TAV_CHAMP(IdentCauseAnnulation),
                             TAV_CHAMP(DomaineAnnulation), TAV_CHAMP_DATE(DateAuteur),
                             TAV_CHAMP(GenreAuteur), TAV_CHAMP(IdentAuteur))

class TNetAnnulationCours : public TNetViVurType<TypeAnnulationCours, TypeNetAnnulationCours> {
    TAV_CLASSE(TNetAnnulationCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAnnulationCours &ANet,
                            TypeAnnulationCours &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAnnulationCours &AArticle,
                          TypeNetAnnulationCours &ANet, uint8_t AOption,
                          uint32_t AVersion) override;
};

// Below 26: no author; the user's, at date 0.
struct TypeNetAnnulationCoursAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentCours;
    TypeCauseAnnulationCours GenreCauseAnnulation;
    uint32_t IdentCauseAnnulation;
    TypeDomaine DomaineAnnulation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAnnulationCoursAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCours), TAV_CHAMP(GenreCauseAnnulation),
                             TAV_CHAMP(IdentCauseAnnulation), TAV_CHAMP(DomaineAnnulation))

class TNetAnnulationCoursAvant26_0_0
    : public TNetViVurTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursAvant26_0_0> {
    TAV_CLASSE(TNetAnnulationCoursAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAnnulationCoursAvant26_0_0 &ANet,
                            TypeAnnulationCours &AArticle, uint8_t AOption) override;
};

// Stored from 20 in a common base, from 8.0.1 in a school-management base, always in the
// others; not encrypted.
struct TInstanciateurAnnulationCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
