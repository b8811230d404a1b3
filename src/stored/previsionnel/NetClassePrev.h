#pragma once

#include "stored/socle/NetViVur.h"

#include "school/previsionnel/ClassePrev.h"

#include <QString>

#include <cstdint>

// "CLASSEPREV": a forecast class and its level. Its level is required only for a named class
// arriving through a command; a file may hold a forecast class without one.
struct TypeNetClassePrev {
    uint32_t Ident;
    QString Nom;
    uint32_t IdentNiveau;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetClassePrev, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentNiveau))

class TNetClassePrev : public TNetViVurType<TypeClassePrev, TypeNetClassePrev> {
    TAV_CLASSE(TNetClassePrev, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClassePrev &ANet,
                            TypeClassePrev &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClassePrev &AArticle,
                          TypeNetClassePrev &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The forecast classes have no fixed rows.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always otherwise.
struct TInstanciateurClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
