#pragma once

#include "stored/socle/NetViVur.h"

#include "school/professeurs/PrecisionDroit.h"

#include <cstdint>

// "PRECISIONDROIT": a right made precise for someone (a users' group, a user, a profile, a
// teacher or a staff member) on something (a course, a room, a piece of equipment), both
// required in the tables of their genres; a genre beyond its enumeration is 0 with the genre
// error.
// The two nested stored records are the school types'.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPrecisionDroitPour, TAV_CHAMP(Genre), TAV_CHAMP(IdentPour))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPrecisionDroitSur, TAV_CHAMP(Genre), TAV_CHAMP(IdentSur))

struct TypeNetPrecisionDroit {
    uint32_t Ident;
    TypeGenrePrecisionDroit Genre;
    TypeNetPrecisionDroitPour NetPour;
    TypeNetPrecisionDroitSur NetSur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPrecisionDroit, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(NetPour), TAV_CHAMP(NetSur))

class TNetPrecisionDroit : public TNetViVurType<TypePrecisionDroit, TypeNetPrecisionDroit> {
    TAV_CLASSE(TNetPrecisionDroit, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPrecisionDroit &ANet,
                            TypePrecisionDroit &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePrecisionDroit &AArticle,
                          TypeNetPrecisionDroit &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20.
struct TInstanciateurPrecisionDroit {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
