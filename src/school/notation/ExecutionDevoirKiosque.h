#pragma once

#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// One run of a homework published through the digital-resource kiosk.
struct TypeExecutionDevoirKiosque {
    uint32_t Ident;
    TDateTime DateDebutPublication;
    TDateTime DateFinPublication;
    QString DataLienKiosque; // the kiosk's link data for the run
    QString UrlStatDevoir;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeExecutionDevoirKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(DateDebutPublication), TAV_CHAMP(DateFinPublication),
                             TAV_CHAMP(DataLienKiosque), TAV_CHAMP(UrlStatDevoir))

class TXiExecutionDevoirKiosque_Base : public TXiClientServeur<TypeExecutionDevoirKiosque> {
    TAV_CLASSE_XI(TXiExecutionDevoirKiosque_Base, TXiClientServeur_)
public:
    TXiExecutionDevoirKiosque_Base();
};

class TXiExecutionDevoirKiosque : public TXiExecutionDevoirKiosque_Base {
    TAV_CLASSE_XI(TXiExecutionDevoirKiosque, TXiExecutionDevoirKiosque_Base)
public:
    using TXiExecutionDevoirKiosque_Base::TXiExecutionDevoirKiosque_Base;

    // 0.0 when the run does not exist.
    TDateTime DateDebutPublicationDeNumero(uint32_t ANumero) const;
    TDateTime DateFinPublicationDeNumero(uint32_t ANumero) const;
};
