#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/DivisionGEP.h"

#include <QString>

#include <cstdint>

// "DIVISIONGEP": the base establishment required; the head teacher optional; the contract
// optional on reading and required on writing (a division without one is still written, with
// 0 and an error).
struct TypeNetDivisionGEP {
    uint32_t Ident;
    QString Nom;
    uint32_t Effectif;
    bool Partie;
    uint32_t IdentProfPrincipal;
    bool Traite;
    QString ANFF;
    uint32_t IdentEtablissementBase;
    uint32_t IdentContrat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDivisionGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Effectif), TAV_CHAMP(Partie), TAV_CHAMP(IdentProfPrincipal),
                             TAV_CHAMP(Traite), TAV_CHAMP(ANFF), TAV_CHAMP(IdentEtablissementBase),
                             TAV_CHAMP(IdentContrat))

class TNetDivisionGEP : public TNetViVurType<TypeDivisionGEP, TypeNetDivisionGEP> {
    TAV_CLASSE(TNetDivisionGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDivisionGEP &ANet,
                            TypeDivisionGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDivisionGEP &AArticle,
                          TypeNetDivisionGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, from 12 in a Dorvane base, always in the others.
struct TInstanciateurDivisionGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
