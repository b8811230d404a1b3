#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Materiel.h"

#include <QString>

#include <cstdint>

// "MATERIEL": one layout; the count kept bit for bit, negatives included. The working
// selection is never stored.
struct TypeNetMateriel {
    uint32_t Ident;
    QString Nom;
    int32_t NombreDOccurrences;
    QString Infos;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMateriel, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurrences), TAV_CHAMP(Infos))

class TNetMateriel : public TNetViVurType<TypeMateriel, TypeNetMateriel> {
    TAV_CLASSE(TNetMateriel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMateriel &ANet,
                            TypeMateriel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMateriel &AArticle,
                          TypeNetMateriel &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 27 whatever the product.
struct TInstanciateurMateriel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
