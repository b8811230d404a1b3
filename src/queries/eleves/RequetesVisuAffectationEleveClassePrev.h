#pragma once

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/structure/RequetesVisuMEF.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"
#include "school/requetes/RequetesAffectationEleveClassePrev.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of the forecast class allocation: how full a forecast class is per MEF, and how
// well the wishes of couples and groups of pupils are met in a simulation.
class TRequetesVisuAffectationEleveClassePrev : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAffectationEleveClassePrev, TRequetesViVUR)
public:
    TRequetesVisuAffectationEleveClassePrev(
        TXiEleve &AEleves, TRequetesVisuEleve &AVisuEleves, TXiClassePrev &,
        TXiRelationEleveClassePrev &AClassesEleves, TXiCoupleCompatibiliteEleve &ACouples,
        TXiGroupeCompatibiliteEleve &AGroupes, TXiRelationEleveGroupeCompatibilite &AGroupesEleves,
        TXiRelationClassePrevMEF &AMEFs, TRequetesVisuMEF &AVisuMEF,
        TRequetesAffectationEleveClassePrev &AAffectation)
        : FEleves(AEleves), FVisuEleves(AVisuEleves), FClassesEleves(AClassesEleves),
          FCouples(ACouples), FGroupes(AGroupes), FGroupesEleves(AGroupesEleves), FMEFs(AMEFs),
          FVisuMEF(AVisuMEF), FAffectation(AAffectation) {}

    // AText "placed/planned"; ADetail one "placed/planned formation" per MEF of the class.
    void StrEffectifsClassePrev(uint32_t ASimulation, uint32_t AClasse, QString &ATexte,
                                QString &ADetail) const;
    // "Oui", "Non", "Élève(s) non réparti(s)" or "Aucune saisie" for a missing couple.
    QString StrRespectCouple(uint32_t ASimulation, uint32_t ACouple) const;
    QString StrTauxRespectGroupe(uint32_t ASimulation, uint32_t AGroupe) const;
    QString StrTauxRespectVoeux(uint32_t ASimulation, bool ACompatibilite) const;
    // The pupils coupled with the pupil, then the groups of that compatibility it belongs to;
    // ATexteVide when neither.
    QString StrCouplesEtGroupesDeSimulationEtEleve(uint32_t ASimulation, uint32_t AEleve,
                                                   bool ACompatibilite, TypeModeNomEtPrenom AMode,
                                                   const QString &ASeparateur,
                                                   const QString &ATexteVide) const;

private:
    TXiEleve &FEleves;
    TRequetesVisuEleve &FVisuEleves;
    TXiRelationEleveClassePrev &FClassesEleves;
    TXiCoupleCompatibiliteEleve &FCouples;
    TXiGroupeCompatibiliteEleve &FGroupes;
    TXiRelationEleveGroupeCompatibilite &FGroupesEleves;
    TXiRelationClassePrevMEF &FMEFs;
    TRequetesVisuMEF &FVisuMEF;
    TRequetesAffectationEleveClassePrev &FAffectation;
};
