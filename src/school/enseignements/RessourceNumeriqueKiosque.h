#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>

#include <cstdint>

// A digital resource an establishment subscribed to at an outside kiosk.
struct TypeRessourceNumeriqueKiosque {
    uint32_t Ident;
    QString IdRessource; // at the kiosk, case kept
    QString UAI;         // the establishment holding the subscription
    QString Kiosque;     // case kept
    TDateTime DateSuppression;
    TDateTime DateModificationAttribution;
    TDateTime DateEnvoiAttribution;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRessourceNumeriqueKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdRessource), TAV_CHAMP(UAI), TAV_CHAMP(Kiosque),
                             TAV_CHAMP_DATE(DateSuppression),
                             TAV_CHAMP_DATE(DateModificationAttribution),
                             TAV_CHAMP_DATE(DateEnvoiAttribution))

class TXiRessourceNumeriqueKiosque_Base : public TXiClientServeur<TypeRessourceNumeriqueKiosque> {
    TAV_CLASSE_XI(TXiRessourceNumeriqueKiosque_Base, TXiClientServeur_)
public:
    TXiRessourceNumeriqueKiosque_Base();

protected:
    TIndexComparaison<TypeRessourceNumeriqueKiosque> *FIndexUAIKiosqueId;
};

class TXiRessourceNumeriqueKiosque : public TXiRessourceNumeriqueKiosque_Base {
    TAV_CLASSE_XI(TXiRessourceNumeriqueKiosque, TXiRessourceNumeriqueKiosque_Base)
public:
    using TXiRessourceNumeriqueKiosque_Base::TXiRessourceNumeriqueKiosque_Base;

    uint32_t NumeroRessourceKiosque(const QString &AUAI, const QString &AKiosque,
                                    const QString &AIdRessource) const;
    // Every establishment's row of that kiosk and identifier, compared exactly. A walk of the
    // table: no key leads with these two fields, and a school holds few such resources.
    void RessourcesDeKiosque(TypeEnsembleCardinal &AResultat, const QString &AKiosque,
                             const QString &AIdRessource) const;
    // The row's own kiosk and identifier, itself included; empty for a missing row.
    void RessourcesIdentiques(TypeEnsembleCardinal &AResultat, uint32_t ARessource) const;
};
