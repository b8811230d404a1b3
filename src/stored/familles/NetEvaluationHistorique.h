/*
 * Declares the two stored layouts of a past evaluation and the table classes that convert them to
 * one article type. The current class converts in both directions, while the one for older bases
 * overrides reading alone. A shared macro describes the fields common to both rows, and the
 * instantiator decides which class serves a given base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/EvaluationHistorique.h"

#include <QString>

#include <cstdint>

// "EVALUATIONHISTORIQUE": the author a staff member or a teacher, of this year or kept for
// history, through the table of its genre (required); the subject and the level required, the
// language subject optional.
struct TypeNetEvaluationHistorique {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    // Must be read together with IdentIndividu, as it names the table in which that identifier has
    // a meaning.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    QString Libelle;
    QString Descriptif;
    uint32_t IdentMatiere;
    uint32_t IdentNiveau;
    // Refers to the subject table, like IdentMatiere.
    uint32_t IdentMatiereLVE;
    TDateTime DateValidation;
    int32_t Coefficient;
};
// Lists the common fields in the order both structures declare them. A field added here must exist
// in both structures, since both descriptions expand this macro.
#define TAV_CHAMPS_NET_EVALUATION_HISTORIQUE                                                       \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID), TAV_CHAMP(GenreIndividu),                        \
        TAV_CHAMP(IdentIndividu), TAV_CHAMP(Libelle), TAV_CHAMP(Descriptif),                       \
        TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMatiereLVE),               \
        TAV_CHAMP_DATE(DateValidation)
// The coefficient is added outside the macro because the older row has no such member.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluationHistorique, TAV_CHAMPS_NET_EVALUATION_HISTORIQUE,
                             TAV_CHAMP(Coefficient))

// Below 2017: no coefficient.
struct TypeNetEvaluationHistoriqueAvant2017 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    // Kept as stored; the conversion passes it through LibelleSurUneLigne.
    QString Libelle;
    QString Descriptif;
    uint32_t IdentMatiere;
    uint32_t IdentNiveau;
    uint32_t IdentMatiereLVE;
    TDateTime DateValidation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluationHistoriqueAvant2017,
                             TAV_CHAMPS_NET_EVALUATION_HISTORIQUE)
#undef TAV_CHAMPS_NET_EVALUATION_HISTORIQUE

class TNetEvaluationHistorique
    : public TNetViVurType<TypeEvaluationHistorique, TypeNetEvaluationHistorique> {
    TAV_CLASSE(TNetEvaluationHistorique, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // A zero AFlag makes the resulting article an extract.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluationHistorique &ANet,
                            TypeEvaluationHistorique &AArticle, uint8_t AFlag) override;
    // The definition uses neither AFlag nor ANumero: the row depends on the article and on the
    // tables of the base.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEvaluationHistorique &AArticle,
                          TypeNetEvaluationHistorique &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Reads rows of the older layout into the current article type, supplying a coefficient of 1.
class TNetEvaluationHistoriqueAvant2017
    : public TNetViVurTypeAncien<TypeEvaluationHistorique, TypeNetEvaluationHistoriqueAvant2017> {
    TAV_CLASSE(TNetEvaluationHistoriqueAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetEvaluationHistoriqueAvant2017 &ANet,
                            TypeEvaluationHistorique &AArticle, uint8_t AFlag) override;
};

// Stored from 20 whatever the product.
struct TInstanciateurEvaluationHistorique {
    // Gives back the table created by ABase, with the size and the option passed through
    // unchanged.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
