/*
 * Declares the stored compatibility group and the net class that converts it. With no reference to
 * describe, the class derives from TNetViVurType and overrides both conversions itself, instead of
 * giving a description to TNetRelationVuz. The members are not held here: a separate relation
 * links pupils to a group.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include <QString>

#include <cstdint>

// "GROUPECOMPATIBILITEELEVE": no reference.
struct TypeNetGroupeCompatibiliteEleve {
    // IdentGroupeCompatibilite in the pupils' relation refers to this identifier.
    uint32_t Ident;
    QString Nom;
    bool Compatibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetGroupeCompatibiliteEleve, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Compatibilite))

class TNetGroupeCompatibiliteEleve
    : public TNetViVurType<TypeGroupeCompatibiliteEleve, TypeNetGroupeCompatibiliteEleve> {
    TAV_CLASSE(TNetGroupeCompatibiliteEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupeCompatibiliteEleve &ANet,
                            TypeGroupeCompatibiliteEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGroupeCompatibiliteEleve &AArticle,
                          TypeNetGroupeCompatibiliteEleve &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 26.
struct TInstanciateurGroupeCompatibiliteEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
