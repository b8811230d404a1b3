#pragma once

#include "stored/socle/NetViVur.h"

#include "school/etablissement/GroupeGEP.h"

#include <QString>

#include <cstdint>

// "GROUPEGEP": the establishment base and the contract required.
struct TypeNetGroupeGEP {
    uint32_t Ident;
    QString Nom;
    uint32_t Effectif;
    bool Traite;
    QString ANFF;
    uint32_t IdentEtablissementBase;
    uint32_t IdentContrat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGroupeGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Effectif), TAV_CHAMP(Traite), TAV_CHAMP(ANFF),
                             TAV_CHAMP(IdentEtablissementBase), TAV_CHAMP(IdentContrat))

class TNetGroupeGEP : public TNetViVurType<TypeGroupeGEP, TypeNetGroupeGEP> {
    TAV_CLASSE(TNetGroupeGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupeGEP &ANet,
                            TypeGroupeGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGroupeGEP &AArticle,
                          TypeNetGroupeGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurGroupeGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
