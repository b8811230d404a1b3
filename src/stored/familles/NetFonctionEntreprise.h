#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/FonctionEntreprise.h"

#include <QString>

#include <cstdint>

// "FONCTIONENTREPRISE": the functions of a company's contacts, both fields copied.
struct TypeNetFonctionEntreprise {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFonctionEntreprise, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TNetFonctionEntreprise
    : public TNetViVurType<TypeFonctionEntreprise, TypeNetFonctionEntreprise> {
    TAV_CLASSE(TNetFonctionEntreprise, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFonctionEntreprise &ANet,
                            TypeFonctionEntreprise &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFonctionEntreprise &AArticle,
                          TypeNetFonctionEntreprise &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable base, 12 in a Dorvane base, always in the
// others.
struct TInstanciateurFonctionEntreprise {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
