#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/eleves/Civilite.h"

#include <QString>

#include <cstdint>

// "CIVILITE": the forms of address, two layouts. The origin is stored in 32 bits, of which
// reading keeps the low byte.
struct TypeNetCivilite {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Nom;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCivilite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom), TAV_CHAMP(Libelle))

// Below 26: no label.
struct TypeNetCiviliteAvant26_0_0 {
    uint32_t Ident;
    uint32_t OrigineCreation;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCiviliteAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom))

class TNetCivilite : public TNetViVurType<TypeCivilite, TypeNetCivilite> {
    TAV_CLASSE(TNetCivilite, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCivilite &ANet,
                            TypeCivilite &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCivilite &AArticle,
                          TypeNetCivilite &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The label of a predefined civility is its origin's long label, a user's its short name.
class TNetCiviliteAvant26_0_0
    : public TNetViVurTypeAncien<TypeCivilite, TypeNetCiviliteAvant26_0_0> {
    TAV_CLASSE(TNetCiviliteAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCiviliteAvant26_0_0 &ANet,
                            TypeCivilite &AArticle, uint8_t AFlag) override;
};

// The four fixed civilities ("M.", "Mlle", "Mme", "M. et Mme"): by origin; else a civility of
// that short name, given the origin; else made. Each is protected.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in Dizudo bases, always in the others; the manager is declared in every base.
struct TInstanciateurCivilite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
