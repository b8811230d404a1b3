#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/CoursPrevisionnel.h"

#include <QList>

#include <cstdint>

// One composition of a forecast course, as stored: the length a plain double.
struct TypeNetCompositionCoursPrev {
    uint32_t NombreCours;
    double DureeCours;
    bool Quinzaine;
    bool Dedoublement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCompositionCoursPrev, TAV_CHAMP(NombreCours),
                             TAV_CHAMP(DureeCours), TAV_CHAMP(Quinzaine), TAV_CHAMP(Dedoublement))
using TDynArrayNetCompositionCoursPrev = QList<TypeNetCompositionCoursPrev>;

// "COURSPREVISIONNEL": the level, service and alignment optional; the compositions in order.
struct TypeNetCoursPrevisionnel {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentServicePrev;
    uint32_t IdentAlignementPrev;
    TDynArrayNetCompositionCoursPrev ListeCompositions;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoursPrevisionnel, TAV_CHAMP(Ident), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentServicePrev), TAV_CHAMP(IdentAlignementPrev),
                             TAV_CHAMP(ListeCompositions))

class TNetCoursPrevisionnel
    : public TNetViVurType<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel> {
    TAV_CLASSE(TNetCoursPrevisionnel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoursPrevisionnel &ANet,
                            TypeCoursPrevisionnel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCoursPrevisionnel &AArticle,
                          TypeNetCoursPrevisionnel &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurCoursPrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
