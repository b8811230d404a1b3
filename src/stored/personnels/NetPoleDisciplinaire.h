#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/PoleDisciplinaire.h"

#include <QString>

#include <cstdint>

// "POLEDISCIPLINAIRE": one layout, every field copied.
struct TypeNetPoleDisciplinaire {
    uint32_t Ident;
    TypeOrigineCreationPoleDisciplinaire OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPoleDisciplinaire, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetPoleDisciplinaire
    : public TNetViVurType<TypePoleDisciplinaire, TypeNetPoleDisciplinaire> {
    TAV_CLASSE(TNetPoleDisciplinaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPoleDisciplinaire &ANet,
                            TypePoleDisciplinaire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePoleDisciplinaire &AArticle,
                          TypeNetPoleDisciplinaire &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The reference pole (empty label), kept by the table; then, only in a base that held no
// pole, the three exploration poles. A user's pole of one of their labels becomes it.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    uint32_t AssurerPole(bool AVerificationSeule, TypeOrigineCreationPoleDisciplinaire AOrigine,
                         const QString &ALibelle);
};

// Stored from 20 in the first and second products, always in the others.
struct TInstanciateurPoleDisciplinaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
