/*
 * Declares the stored form of a coefficient set, the table class that converts it and the creator
 * of that table. The conversions are overrides called through the TNetViVurType base, which is
 * given both record types.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/JeuCoefficient.h"

#include <QString>

#include <cstdint>

// "JEUCOEFFICIENT": the class and the marking period required.
struct TypeNetJeuCoefficient {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    QString Libelle;
};
// Names the same four fields in the same order as the struct, so a change to one has to be made in
// the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetJeuCoefficient, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentPeriode), TAV_CHAMP(Libelle))

class TNetJeuCoefficient : public TNetViVurType<TypeJeuCoefficient, TypeNetJeuCoefficient> {
    TAV_CLASSE(TNetJeuCoefficient, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetJeuCoefficient &ANet,
                            TypeJeuCoefficient &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeJeuCoefficient &AArticle,
                          TypeNetJeuCoefficient &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurJeuCoefficient {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
