#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/stages/SessionDeStage.h"

#include <cstdint>
#include <utility>

// One period of an internship session; a session may have several.
struct TypeDatesSession {
    uint32_t Ident;
    uint32_t NumeroSession; // never 0
    TDateTime DateDebut;    // first day
    TDateTime DateFin;      // last day
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDatesSession, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSession),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin))

class TXiDatesSession_Base : public TXiClientServeur<TypeDatesSession> {
    TAV_CLASSE_XI(TXiDatesSession_Base, TXiClientServeur_)
public:
    explicit TXiDatesSession_Base(TXiSessionDeStage &ASessions);
    void DeclarerReferencements() override;

protected:
    TXiSessionDeStage &FSessions;
    TIndexComparaison<TypeDatesSession> *FIndexSessionDebut;
    TIndexComparaison<TypeDatesSession> *FIndexSessionFinDecroissante;
};

class TXiDatesSession : public TXiDatesSession_Base {
    TAV_CLASSE_XI(TXiDatesSession, TXiDatesSession_Base)
public:
    using TXiDatesSession_Base::TXiDatesSession_Base;

    // The latest end first.
    TCardinalDynArray NumerosDatesDeSession(uint32_t ASession) const;
    // (earliest start, latest end) over the session's periods; (0, 0) without any.
    std::pair<TDateTime, TDateTime> BornesDeSession(uint32_t ASession) const;
    // 0 without any period.
    TDateTime PremiereDateDebutDeSession(uint32_t ASession) const;
    TDateTime DerniereDateFinDeSession(uint32_t ASession) const;
};
