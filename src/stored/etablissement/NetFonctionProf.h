#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/FonctionProf.h"

#include <QString>

#include <cstdint>

// "FONCTIONPROF": every field copied.
struct TypeNetFonctionProf {
    uint32_t Ident;
    TypeOrigineCreationFonctionProf OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFonctionProf, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetFonctionProf : public TNetViVurType<TypeFonctionProf, TypeNetFonctionProf> {
    TAV_CLASSE(TNetFonctionProf, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFonctionProf &ANet,
                            TypeFonctionProf &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFonctionProf &AArticle,
                          TypeNetFonctionProf &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The six predefined functions, found by origin only, else made; each one found or made is
// protected.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurFonctionProf {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
