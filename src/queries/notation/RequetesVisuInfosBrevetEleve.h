/*
 * Groups three references behind one object, so that code given this object can reach the diploma
 * data, the opinions and the marking-service texts.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Forward declarations are enough for references; code that calls into these types must include
// their headers itself.
class TRequetesVisuServiceNotation;
class TXiAvisChefDEtablissement;
class TXiInfosBrevetEleve;

// The pupils' national-diploma data with the head's opinions, held for the display queries
// that write them; no operation of its own.
class TRequetesVisuInfosBrevetEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuInfosBrevetEleve, TRequetesViVUR)
public:
    // The constructor only binds references, so the three objects must outlive this one.
    TRequetesVisuInfosBrevetEleve(TXiInfosBrevetEleve &AXiInfosBrevetEleve,
                                  TXiAvisChefDEtablissement &AXiAvisChefDEtablissement,
                                  TRequetesVisuServiceNotation &ARequetesVisuServiceNotation)
        : FXiInfosBrevetEleve(AXiInfosBrevetEleve),
          FXiAvisChefDEtablissement(AXiAvisChefDEtablissement),
          FRequetesVisuServiceNotation(ARequetesVisuServiceNotation) {}

    // Being const protects only this holder: the reference returned still allows changes to the
    // object behind it.
    TXiInfosBrevetEleve &XiInfosBrevetEleve() const { return FXiInfosBrevetEleve; }
    TXiAvisChefDEtablissement &XiAvisChefDEtablissement() const {
        return FXiAvisChefDEtablissement;
    }
    TRequetesVisuServiceNotation &RequetesVisuServiceNotation() const {
        return FRequetesVisuServiceNotation;
    }

private:
    TXiInfosBrevetEleve &FXiInfosBrevetEleve;
    TXiAvisChefDEtablissement &FXiAvisChefDEtablissement;
    TRequetesVisuServiceNotation &FRequetesVisuServiceNotation;
};
