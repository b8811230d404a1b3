#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/Grade.h"

#include <QString>

#include <cstdint>

// "GRADE": every field copied.
struct TypeNetGrade {
    uint32_t Ident;
    TypeOrigineCreationGrade OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGrade, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetGrade : public TNetViVurType<TypeGrade, TypeNetGrade> {
    TAV_CLASSE(TNetGrade, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGrade &ANet, TypeGrade &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGrade &AArticle, TypeNetGrade &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// "PEGC", "AGREGE" and "AE", by origin, else by label (given the origin), else made; only in
// a base that knows the running application (a base without it gets no grade).
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxGrade, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurGrade {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
