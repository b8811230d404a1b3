#pragma once

#include "stored/socle/NetViVur.h"

#include "school/calendrier/JourFerie.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "JOURFERIE": every field copied. Once the holidays are read, the cycle calendar and the
// week domains, which depend on them, are computed again on their next use.
struct TypeNetJourFerie {
    uint32_t Ident;
    TDateTime DateDebut;
    TDateTime DateFin;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetJourFerie, TAV_CHAMP(Ident), TAV_CHAMP(DateDebut),
                             TAV_CHAMP(DateFin), TAV_CHAMP(Libelle))

class TNetJourFerie : public TNetViVurType<TypeJourFerie, TypeNetJourFerie> {
    TAV_CLASSE(TNetJourFerie, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetJourFerie &ANet,
                            TypeJourFerie &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeJourFerie &AArticle,
                          TypeNetJourFerie &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurJourFerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
