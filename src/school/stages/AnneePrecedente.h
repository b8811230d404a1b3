#pragma once

#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A previous school year known to the base.
struct TypeAnneePrecedente {
    uint32_t Ident;
    QString Libelle; // unique
    TDateTime PremiereDate;
    TDateTime DerniereDate;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAnneePrecedente, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP_DATE(PremiereDate), TAV_CHAMP_DATE(DerniereDate))

class TXiAnneePrecedente_Base : public TXiClientServeur<TypeAnneePrecedente> {
    TAV_CLASSE_XI(TXiAnneePrecedente_Base, TXiClientServeur_)
public:
    TXiAnneePrecedente_Base();

protected:
    TIndexComparaison<TypeAnneePrecedente> *FIndexLibelle;
};

// The lookups by date walk the rows in ascending numbers: the first match wins, whatever the
// overlaps between years.
class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
    TAV_CLASSE_XI(TXiAnneePrecedente, TXiAnneePrecedente_Base)
public:
    using TXiAnneePrecedente_Base::TXiAnneePrecedente_Base;

    uint32_t AnneeDeLibelle(const QString &ALibelle) const;
    // The first row whose [PremiereDate, DerniereDate] holds the date-time, both ends
    // included; 0 when none.
    uint32_t AnneeDeDate(TDateTime ADate) const;
    // The first row whose PremiereDate falls in that calendar year; 0 when none.
    uint32_t AnneeCommencantEn(int32_t AAnnee) const;
};
