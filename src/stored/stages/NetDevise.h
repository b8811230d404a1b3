#pragma once

#include "stored/socle/NetViVur.h"

#include "school/stages/Devise.h"

#include <QString>

#include <cstdint>

// "DEVISE": one layout, every field copied.
struct TypeNetDevise {
    uint32_t Ident;
    QString Code;
    QString Libelle;
    QString CodeNumerique;
    QString SymboleUnicode;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDevise, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(CodeNumerique), TAV_CHAMP(SymboleUnicode))

class TNetDevise : public TNetViVurType<TypeDevise, TypeNetDevise> {
    TAV_CLASSE(TNetDevise, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevise &ANet,
                            TypeDevise &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDevise &AArticle, TypeNetDevise &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// The five usual currencies, each made when no currency has its code (the label in the
// language of the moment); a user's currency of that code is left as it is.
class TGestionnaireArticlesInitiauxDevise : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxDevise, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 27; the manager is declared in every base, so a base read from an older file
// gets the currencies too.
struct TInstanciateurDevise {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
