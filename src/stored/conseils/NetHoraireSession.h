#pragma once

#include "stored/socle/NetViVur.h"

#include "school/conseils/HoraireSession.h"

#include <cstdint>

// "HORAIRESESSION": the session required; the two display flags one by one.
struct TypeNetHoraireSession {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t PlaceDansJour;
    TypePositionPlage PositionPlage;
    TDateTime Horaire;
    TBooleanArraySortie AffichageHeure;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHoraireSession, TAV_CHAMP(Ident), TAV_CHAMP(IdentSession),
                             TAV_CHAMP(PlaceDansJour), TAV_CHAMP(PositionPlage),
                             TAV_CHAMP_DATE(Horaire), TAV_CHAMP(AffichageHeure))

class TNetHoraireSession : public TNetViVurType<TypeHoraireSession, TypeNetHoraireSession> {
    TAV_CLASSE(TNetHoraireSession, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHoraireSession &ANet,
                            TypeHoraireSession &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeHoraireSession &AArticle,
                          TypeNetHoraireSession &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurHoraireSession {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
