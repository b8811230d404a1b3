#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/CopieUtilisateur.h"

#include <QString>

#include <cstdint>

// "COPIEUTILISATEUR": the school base's copies of the users base's users, each naming its user
// by the users base's identifier, and its group's copy.
struct TypeNetCopieUtilisateur {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    uint32_t IdentOriginal;
    uint32_t IdentCopieGroupe;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCopieUtilisateur, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(IdentOriginal),
                             TAV_CHAMP(IdentCopieGroupe))

// As the group copies: a copy read from the data section whose user now bears another name
// or first name is no longer linked to it.
class TNetCopieUtilisateur : public TNetViVurType<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
    TAV_CLASSE(TNetCopieUtilisateur, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCopieUtilisateur &ANet,
                            TypeCopieUtilisateur &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCopieUtilisateur &AArticle,
                          TypeNetCopieUtilisateur &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// In every version of every product.
struct TInstanciateurCopieUtilisateur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
