#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/Modalite.h"

#include <QString>

#include <cstdint>

// "MODALITE": the national modality by identifier, 0 for none.
struct TypeNetModalite {
    uint32_t Ident;
    TypeOrigineCreationModalite OrigineCreation;
    uint32_t IdentModaliteGEP;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModalite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(IdentModaliteGEP), TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TNetModalite : public TNetViVurType<TypeModalite, TypeNetModalite> {
    TAV_CLASSE(TNetModalite, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModalite &ANet,
                            TypeModalite &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModalite &AArticle,
                          TypeNetModalite &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The empty modality (the references' step) and the "CG" one (the initial rows), each found
// by its origin only and made when missing; the table keeps their numbers.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
    uint32_t ModaliteFixe(bool AVerificationSeule, TypeOrigineCreationModalite AOrigine,
                          const QString &ACode);
};

// Stored from 20 in the first and second products, always in the others.
struct TInstanciateurModalite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
