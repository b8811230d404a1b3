#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/CopieGroupeUtilisateur.h"

#include <QString>

#include <cstdint>

// "COPIEGROUPEUTILISATEUR": the school base's copies of the users base's groups, each naming
// its group by the users base's identifier.
struct TypeNetCopieGroupeUtilisateur {
    uint32_t Ident;
    QString Nom;
    uint32_t IdentOriginal;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCopieGroupeUtilisateur, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentOriginal))

// Read from a file's data section, a copy whose group now bears another name is no longer
// linked to it (the copy keeps its own name); a replayed change keeps the link when its
// check flag is set. Without a users base the copies read unlinked.
class TNetCopieGroupeUtilisateur
    : public TNetViVurType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
    TAV_CLASSE(TNetCopieGroupeUtilisateur, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCopieGroupeUtilisateur &ANet,
                            TypeCopieGroupeUtilisateur &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCopieGroupeUtilisateur &AArticle,
                          TypeNetCopieGroupeUtilisateur &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// In every version of every product.
struct TInstanciateurCopieGroupeUtilisateur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
