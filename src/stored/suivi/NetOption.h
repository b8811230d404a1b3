#pragma once

#include "stored/socle/NetViVur.h"

#include "school/suivi/Option.h"

#include "core/conteneurs/Version.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

// "OPTION": the three options copied both ways.
struct TypeNetOption {
    uint32_t Ident;
    QString Option1;
    QString Option2;
    QString Option3;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetOption, TAV_CHAMP(Ident), TAV_CHAMP(Option1),
                             TAV_CHAMP(Option2), TAV_CHAMP(Option3))

class TNetOption : public TNetViVurType<TypeOption, TypeNetOption> {
    TAV_CLASSE(TNetOption, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetOption &ANet,
                            TypeOption &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeOption &AArticle, TypeNetOption &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Options and orientations: stored from 20 in a Dizudo base, from 16 in a timetable base, always in
// the others.
TypeVersion VersionMinOptionsOrientations(TypeProduitOrlek AProduit);

struct TInstanciateurOption {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
