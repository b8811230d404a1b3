#pragma once

#include "stored/personnels/GestionnaireLibellesPredefinis.h"
#include "stored/socle/NetViVur.h"

#include "school/personnels/ModaliteService.h"

#include <QString>

#include <cstdint>

// "MODALITESERVICE": one layout, every field copied.
struct TypeNetModaliteService {
    uint32_t Ident;
    TypeOrigineCreationModaliteService OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModaliteService, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetModaliteService : public TNetViVurType<TypeModaliteService, TypeNetModaliteService> {
    TAV_CLASSE(TNetModaliteService, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModaliteService &ANet,
                            TypeModaliteService &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModaliteService &AArticle,
                          TypeNetModaliteService &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Half time first, then full time and shared time: the order a base has always made them in.
class TGestionnaireArticlesInitiauxModaliteService
    : public TGestionnaireLibellesPredefinis<TXiModaliteService, TypeModaliteService> {
    TAV_CLASSE(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxModaliteService(TBaseXi *ABase);
};

// Stored from 20 in the first product, from 12 in the second, always in the others.
struct TInstanciateurModaliteService {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
