#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationCoursRessource.h"

#include <cstdint>

// "RELATIONCOURSRESSOURCE": a resource of a course, in the table of its genre, over its weeks,
// with its alternance, weighting (0: none) and subject. A genre no course holds (a pupil, a
// subject...) is reported on reading, and the resource is still looked up in the table of the
// stored genre, so that the course relations' verifier finds and removes the row later.
struct TypeNetRelationCoursRessource {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    QString NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t IdentAlternance;
    uint32_t IdentPonderation;
    uint32_t IdentMatiere;
    bool RessourceObligatoire;
    TypeReaffectabiliteSalle SalleReaffectable;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursRessource, TAV_CHAMP(Ident), TAV_CHAMP(IdentCours),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NomGroupe), TAV_CHAMP(DomaineRelation),
                             TAV_CHAMP(IdentAlternance), TAV_CHAMP(IdentPonderation),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(RessourceObligatoire),
                             TAV_CHAMP(SalleReaffectable))

class TNetRelationCoursRessource
    : public TNetViVurType<TypeRelationCoursRessource, TypeNetRelationCoursRessource> {
    TAV_CLASSE(TNetRelationCoursRessource, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationCoursRessource &ANet,
                            TypeRelationCoursRessource &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationCoursRessource &AArticle,
                          TypeNetRelationCoursRessource &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The layout read below 26: no room reassignment (read as the distribution's), and neither
// staff nor equipment among a course's genres.
struct TypeNetRelationCoursRessourceAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentCours;
    uint32_t IdentRessource;
    TypeGenreRessource GenreRessource;
    QString NomGroupe;
    TypeDomaine DomaineRelation;
    uint32_t IdentAlternance;
    uint32_t IdentPonderation;
    uint32_t IdentMatiere;
    bool RessourceObligatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoursRessourceAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCours), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NomGroupe),
                             TAV_CHAMP(DomaineRelation), TAV_CHAMP(IdentAlternance),
                             TAV_CHAMP(IdentPonderation), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(RessourceObligatoire))

class TNetRelationCoursRessourceAvant26_0_0
    : public TNetViVurTypeAncien<TypeRelationCoursRessource,
                                 TypeNetRelationCoursRessourceAvant26_0_0> {
    TAV_CLASSE(TNetRelationCoursRessourceAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationCoursRessourceAvant26_0_0 &ANet,
                            TypeRelationCoursRessource &AArticle, uint8_t AFlag) override;
};

// Stored in every base but common bases from 20 and school-management bases from 9.
struct TInstanciateurRelationCoursRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
