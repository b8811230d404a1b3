#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/Evaluation.h"

#include <QString>

#include <cstdint>

// "EVALUATION": the author a staff member or a teacher (required), the resource a class or a
// group, both through the tables of their genres; the marking period required, the service,
// the subject, the attached file and the default level optional.
struct TypeNetEvaluation {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentService;
    QString Libelle;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
    QString Descriptif;
    TDateTime DateValidation;
    TDateTime DatePublication;
    bool Prive;
    TDateTime DateOrigine;
    uint32_t IdentPeriodeNotation;
    QString LibelleDocJoint;
    uint32_t IdentFichierExterneDocJoint;
    int32_t Coefficient;
    uint32_t IdentNivAcqParDefaut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluation, TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(IdentService), TAV_CHAMP(Libelle), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(Descriptif), TAV_CHAMP_DATE(DateValidation),
                             TAV_CHAMP_DATE(DatePublication), TAV_CHAMP(Prive),
                             TAV_CHAMP_DATE(DateOrigine), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(LibelleDocJoint), TAV_CHAMP(IdentFichierExterneDocJoint),
                             TAV_CHAMP(Coefficient), TAV_CHAMP(IdentNivAcqParDefaut))

// From 26 to 2017: "acquired by default" in place of a default level, no coefficient.
struct TypeNetEvaluationAvant2017 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentService;
    QString Libelle;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
    QString Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
    TDateTime DatePublication;
    bool Prive;
    TDateTime DateOrigine;
    uint32_t IdentPeriodeNotation;
    QString LibelleDocJoint;
    uint32_t IdentFichierExterneDocJoint;
};
#define TAV_CHAMPS_NET_EVALUATION_AVANT_2017                                                       \
    TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID), TAV_CHAMP(GenreIndividu),                        \
        TAV_CHAMP(IdentIndividu), TAV_CHAMP(IdentService), TAV_CHAMP(Libelle),                     \
        TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource), TAV_CHAMP(IdentMatiere),             \
        TAV_CHAMP(Descriptif), TAV_CHAMP_DATE(DateValidation), TAV_CHAMP(AcquiseParDefaut),        \
        TAV_CHAMP_DATE(DatePublication), TAV_CHAMP(Prive), TAV_CHAMP_DATE(DateOrigine),            \
        TAV_CHAMP(IdentPeriodeNotation)
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluationAvant2017, TAV_CHAMPS_NET_EVALUATION_AVANT_2017,
                             TAV_CHAMP(LibelleDocJoint), TAV_CHAMP(IdentFichierExterneDocJoint))

// Below 26: no attached document; the publication date was the validation's.
struct TypeNetEvaluationAvant26_0_0 {
    uint32_t Ident;
    TGUID IdentifiantGUID;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    uint32_t IdentService;
    QString Libelle;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
    QString Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
    TDateTime DatePublication;
    bool Prive;
    TDateTime DateOrigine;
    uint32_t IdentPeriodeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluationAvant26_0_0, TAV_CHAMPS_NET_EVALUATION_AVANT_2017)
#undef TAV_CHAMPS_NET_EVALUATION_AVANT_2017

// A title of an older layout on one line: each "\r\n" a blank, then every character up to
// code 32 cut at both ends.
QString LibelleSurUneLigne(const QString &ALibelle);

class TNetEvaluation : public TNetViVurType<TypeEvaluation, TypeNetEvaluation> {
    TAV_CLASSE(TNetEvaluation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // Only staff members and teachers author an evaluation, only classes and groups receive
    // one: the tables of the other genres are nil.
    TXiClientServeur_ *TableAuteur(TypeGenreIndividuAuteur AGenre) const;
    TXiClientServeur_ *TableRessource(TypeGenreRessource AGenre) const;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluation &ANet,
                            TypeEvaluation &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEvaluation &AArticle,
                          TypeNetEvaluation &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetEvaluationAvant2017
    : public TNetViVurTypeAncien<TypeEvaluation, TypeNetEvaluationAvant2017> {
    TAV_CLASSE(TNetEvaluationAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluationAvant2017 &ANet,
                            TypeEvaluation &AArticle, uint8_t AFlag) override;
};

class TNetEvaluationAvant26_0_0
    : public TNetViVurTypeAncien<TypeEvaluation, TypeNetEvaluationAvant26_0_0> {
    TAV_CLASSE(TNetEvaluationAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluationAvant26_0_0 &ANet,
                            TypeEvaluation &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Tav bases, from 12 in Dorvane ones, always in the others.
struct TInstanciateurEvaluation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
