/*
 * Declares the stored form of a calendar: the record, its field description, the table class that
 * converts it to and from TypeCalendrier, and the function that creates the table in a base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Calendrier.h"

#include <QString>

#include <cstdint>

// "CALENDRIER": no reference.
struct TypeNetCalendrier {
    uint32_t Ident;
    QString Libelle;
    TypeModeleCalendrier ModeleCalendrier;
    uint32_t Rang;
};
// The fields are listed in the order of the struct. A member added to the struct needs its entry
// here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCalendrier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(ModeleCalendrier), TAV_CHAMP(Rang))

class TNetCalendrier : public TNetViVurType<TypeCalendrier, TypeNetCalendrier> {
    TAV_CLASSE(TNetCalendrier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCalendrier &ANet,
                            TypeCalendrier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCalendrier &AArticle,
                          TypeNetCalendrier &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurCalendrier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
