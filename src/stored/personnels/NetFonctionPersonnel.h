#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/FonctionPersonnel.h"

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// "FONCTIONPERSONNEL": every field copied.
struct TypeNetFonctionPersonnel {
    uint32_t Ident;
    TypeOrigineCreationFonctionPersonnel OrigineCreation;
    QString Nom;
    TypeGenreFonctionPersonnel GenreFonction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFonctionPersonnel, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom), TAV_CHAMP(GenreFonction))

// The origins and genres of files below 26: no doctor, no nurse, no medical genre.
enum TypeOrigineCreationFonctionPersonnelAvant26_0_0 : uint8_t {
    OCFP_UtilisateurAvant26_0_0,
    OCFP_ProfesseurAvant26_0_0,
    OCFP_AssistanteSocialeAvant26_0_0,
    OCFP_ProviseurAvant26_0_0,
    OCFP_SurveillantAvant26_0_0,
    OCFP_CPEAvant26_0_0
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationFonctionPersonnelAvant26_0_0,
                          u"OCFP_UtilisateurAvant26_0_0", u"OCFP_ProfesseurAvant26_0_0",
                          u"OCFP_AssistanteSocialeAvant26_0_0", u"OCFP_ProviseurAvant26_0_0",
                          u"OCFP_SurveillantAvant26_0_0", u"OCFP_CPEAvant26_0_0")
enum TypeGenreFonctionPersonnelAvant26_0_0 : uint8_t {
    FP_Aucune26_0_0,
    FP_Direction26_0_0,
    FP_DirIzirorar26_0_0,
    FP_Administratif26_0_0,
    FP_Encadrement26_0_0,
    FP_Autre26_0_0
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreFonctionPersonnelAvant26_0_0, u"FP_Aucune26_0_0",
                          u"FP_Direction26_0_0", u"FP_DirIzirorar26_0_0", u"FP_Administratif26_0_0",
                          u"FP_Encadrement26_0_0", u"FP_Autre26_0_0")

struct TypeNetFonctionPersonnelAvant26_0_0 {
    uint32_t Ident;
    TypeOrigineCreationFonctionPersonnelAvant26_0_0 OrigineCreation;
    QString Nom;
    TypeGenreFonctionPersonnelAvant26_0_0 GenreFonction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFonctionPersonnelAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom), TAV_CHAMP(GenreFonction))

class TNetFonctionPersonnel
    : public TNetViVurType<TypeFonctionPersonnel, TypeNetFonctionPersonnel> {
    TAV_CLASSE(TNetFonctionPersonnel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFonctionPersonnel &ANet,
                            TypeFonctionPersonnel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFonctionPersonnel &AArticle,
                          TypeNetFonctionPersonnel &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// A function of the genre "other" whose name speaks of a school nurse (or else of a doctor)
// becomes the predefined medical function; the nurse wins when both are named.
class TNetFonctionPersonnelAvant26_0_0
    : public TNetViVurTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelAvant26_0_0> {
    TAV_CLASSE(TNetFonctionPersonnelAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetFonctionPersonnelAvant26_0_0 &ANet,
                            TypeFonctionPersonnel &AArticle, uint8_t AFlag) override;
};

// The seven predefined functions: by origin, else by name (a function found by its name keeps
// its origin), else made; each joins the table's reserved functions.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable base, 12 in a Dorvane base, always in the
// others.
struct TInstanciateurFonctionPersonnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
