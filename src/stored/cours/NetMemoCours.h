#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/MemoCours.h"

#include <QString>

#include <cstdint>

// "MEMOCOURS": a memo of a course and the weeks it holds for, the set's eight bytes kept as
// they are.
struct TypeNetMemoCours {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentCours;
    TypeDomaine Domaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMemoCours, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentCours), TAV_CHAMP(Domaine))

// The course is optional when read and required when written: a memo of no course is written
// with 0 and a writing error, and that 0 reads back without one.
class TNetMemoCours : public TNetViVurType<TypeMemoCours, TypeNetMemoCours> {
    TAV_CLASSE(TNetMemoCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMemoCours &ANet,
                            TypeMemoCours &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMemoCours &AArticle,
                          TypeNetMemoCours &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 22 in a Dizudo base, always in the others.
struct TInstanciateurMemoCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
