#pragma once

#include "stored/socle/NetViVur.h"

#include "school/horaires/PreselectionSemaine.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>

#include <cstdint>

// The user's week selections, stored under "PERIODEPERSONNALISEE": the label and the set of
// weeks copied both ways.
struct TypeNetPreselectionSemaine {
    uint32_t Ident;
    QString Libelle;
    TypeDomaine Domaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPreselectionSemaine, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Domaine))

class TNetPreselectionSemaine
    : public TNetViVurType<TypePreselectionSemaine, TypeNetPreselectionSemaine> {
    TAV_CLASSE(TNetPreselectionSemaine, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPreselectionSemaine &ANet,
                            TypePreselectionSemaine &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePreselectionSemaine &AArticle,
                          TypeNetPreselectionSemaine &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 22 in a Dizudo base, always in the others.
struct TInstanciateurPreselectionSemaine {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
