#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/ModeleTravailAFaire.h"

#include <QString>

#include <cstdint>

// "MODELETRAVAILAFAIRE": the teacher optional (0 for the templates of everyone).
struct TypeNetModeleTravailAFaire {
    uint32_t Ident;
    TypeOrigineCreationModeleTravailAFaire OrigineCreation;
    uint32_t IdentProfesseur;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModeleTravailAFaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(Libelle))

class TNetModeleTravailAFaire
    : public TNetViVurType<TypeModeleTravailAFaire, TypeNetModeleTravailAFaire> {
    TAV_CLASSE(TNetModeleTravailAFaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModeleTravailAFaire &ANet,
                            TypeModeleTravailAFaire &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModeleTravailAFaire &AArticle,
                          TypeNetModeleTravailAFaire &ANet, uint8_t AOption,
                          uint32_t AVersion) override;
};

// The kind of homework a template of a base below 27 was for; no longer kept.
enum class TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
TAV_INFO_TYPE_ENUMERATION(TypeGenreTravailAFaire, u"G0_Tous", u"G1_AApprendre", u"G2_AFaire")

struct TypeNetModeleTravailAFaireAvant27 {
    uint32_t Ident;
    TypeOrigineCreationModeleTravailAFaire OrigineCreation;
    uint32_t IdentProfesseur;
    QString Libelle;
    TypeGenreTravailAFaire GenreTAF;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModeleTravailAFaireAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenreTAF))

class TNetModeleTravailAFaireAvant27
    : public TNetViVurTypeAncien<TypeModeleTravailAFaire, TypeNetModeleTravailAFaireAvant27> {
    TAV_CLASSE(TNetModeleTravailAFaireAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModeleTravailAFaireAvant27 &ANet,
                            TypeModeleTravailAFaire &AArticle, uint8_t AOption) override;
};

// The five predefined wordings of everyone: by origin, else a template of no teacher of that
// wording given the origin, else made.
class TGestionnaireArticlesInitiauxModeleTravailAFaire
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxModeleTravailAFaire,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a common or a timetable base, always in the others; not encrypted.
struct TInstanciateurModeleTravailAFaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
