#pragma once

#include "stored/suivi/NetOption.h"

#include "school/suivi/Orientation.h"

#include <QString>

#include <cstdint>

// "ORIENTATION": the label and the cycle copied both ways.
struct TypeNetOrientation {
    uint32_t Ident;
    QString Libelle;
    TypeCycle Cycle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetOrientation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Cycle))

class TNetOrientation : public TNetViVurType<TypeOrientation, TypeNetOrientation> {
    TAV_CLASSE(TNetOrientation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetOrientation &ANet,
                            TypeOrientation &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeOrientation &AArticle,
                          TypeNetOrientation &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from the versions of the options.
struct TInstanciateurOrientation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
