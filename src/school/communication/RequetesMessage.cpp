#include "school/communication/RequetesMessage.h"

#include "core/socle/ChaineRessource.h"
#include "school/communication/SMSEnvoye.h"
#include "school/stages/RequetesStage.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/Sanction.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include <utility>

TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansLettreEnvoyee,
              "La lettre type est référencée par au moins un courrier déjà envoyé.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansAbsence,
              "La lettre type est référencée par au moins une absence.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansAbsenceInternat,
              "La lettre type est référencée par au moins une absence à l'internat")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansAbsenceRepas,
              "La lettre type est référencée par au moins une absence à la cantine.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansMotifAbsenceEleve,
              "La lettre type est référencée par au moins un motif d'absence.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansMotifRetard,
              "La lettre type est référencée par au moins un motif de retard.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansNaturePunition,
              "La lettre type est référencée par au moins un genre de punition.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansNatureSanction,
              "La lettre type est référencée par au moins une définition d'une sanction.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansPunition,
              "La lettre type est référencée par au moins une punition")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansRelationIncident,
              "La lettre type est référencée par au moins un incident.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansRetard,
              "La lettre type est référencée par au moins un retard.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansSanction,
              "La lettre type est référencée par au moins une sanction.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansSuivi,
              "La lettre type est référencée par au moins un suivi d'un élève.")
TAV_RESSOURCE(Requetes_Message, RS_LettreTypeUtiliseeDansSuiviStage,
              "La lettre type est référencée par au moins un suivi de stage.")
TAV_RESSOURCE(Requetes_Message, RS_SMSTypeUtiliseDansSMSEnvoye,
              "Le sms type est référencé par au moins un sms envoyé.")

TRequetesMessage::TRequetesMessage(
    TXiAbsenceEleve &AAbsences, TXiAbsenceInternat &AAbsencesInternat,
    TXiAbsenceRepas &AAbsencesRepas, TXiFichierExterne &AFichiers,
    TXiLettreEnvoyee &ALettresEnvoyees, TXiLettreType &ALettresTypes,
    TXiMotifAbsenceEleve &AMotifsAbsence, TXiMotifRetard &AMotifsRetard,
    TXiNaturePunition &ANaturesPunition, TXiNatureSanction &ANaturesSanction,
    TXiPunition &APunitions, TXiRelationIncidentProtagoniste &AProtagonistes, TXiRetard &ARetards,
    TXiSanction &ASanctions, TXiSMSEnvoye &ASMSEnvoyes, TXiSMSType &ASMSTypes,
    TXiSuiviAbsenceRetard &ASuivis, TXiSuiviStage &ASuivisStage, TRequetesStage &AStages)
    : TRequetesMessageCP(AFichiers, ALettresTypes, ALettresEnvoyees, ASMSTypes, ASMSEnvoyes),
      FAbsences(AAbsences), FAbsencesInternat(AAbsencesInternat), FAbsencesRepas(AAbsencesRepas),
      FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard),
      FNaturesPunition(ANaturesPunition), FNaturesSanction(ANaturesSanction),
      FPunitions(APunitions), FProtagonistes(AProtagonistes), FRetards(ARetards),
      FSanctions(ASanctions), FSuivis(ASuivis), FSuivisStage(ASuivisStage), FStages(AStages) {}

QString TRequetesMessage::RaisonLettreTypeNonSupprimable(uint32_t ALettreType) const {
    QString raison = TRequetesMessageCP::RaisonLettreTypeNonSupprimable(ALettreType);
    if (!raison.isEmpty()) return raison;
    const std::pair<const TXiClientServeur_ *, const TChaineRessource *> tables[] = {
        {&FLettresEnvoyees, &Requetes_Message_RS_LettreTypeUtiliseeDansLettreEnvoyee},
        {&FAbsences, &Requetes_Message_RS_LettreTypeUtiliseeDansAbsence},
        {&FAbsencesInternat, &Requetes_Message_RS_LettreTypeUtiliseeDansAbsenceInternat},
        {&FAbsencesRepas, &Requetes_Message_RS_LettreTypeUtiliseeDansAbsenceRepas},
        {&FMotifsAbsence, &Requetes_Message_RS_LettreTypeUtiliseeDansMotifAbsenceEleve},
        {&FMotifsRetard, &Requetes_Message_RS_LettreTypeUtiliseeDansMotifRetard},
        {&FNaturesPunition, &Requetes_Message_RS_LettreTypeUtiliseeDansNaturePunition},
        {&FNaturesSanction, &Requetes_Message_RS_LettreTypeUtiliseeDansNatureSanction},
        {&FPunitions, &Requetes_Message_RS_LettreTypeUtiliseeDansPunition},
        {&FProtagonistes, &Requetes_Message_RS_LettreTypeUtiliseeDansRelationIncident},
        {&FRetards, &Requetes_Message_RS_LettreTypeUtiliseeDansRetard},
        {&FSanctions, &Requetes_Message_RS_LettreTypeUtiliseeDansSanction},
        {&FSuivis, &Requetes_Message_RS_LettreTypeUtiliseeDansSuivi},
    };
    for (const auto &[table, texte] : tables)
        if (FLettresTypes.EstReferenceHorsTable(ALettreType, *table))
            return ChargerChaineRessourceTraduite(*texte);
    if (FLettresTypes.EstReferenceHorsTable(ALettreType, FSuivisStage) &&
        FStages.LettreTypeUtiliseeSurStageCourant(ALettreType))
        return ChargerChaineRessourceTraduite(Requetes_Message_RS_LettreTypeUtiliseeDansSuiviStage);
    return {};
}

QString TRequetesMessage::RaisonSMSTypeNonSupprimable(uint32_t ASMSType) const {
    QString raison = TRequetesMessageCP::RaisonSMSTypeNonSupprimable(ASMSType);
    if (!raison.isEmpty()) return raison;
    if (FSMSTypes.EstReferenceHorsTable(ASMSType, FSMSEnvoyes))
        return ChargerChaineRessourceTraduite(Requetes_Message_RS_SMSTypeUtiliseDansSMSEnvoye);
    return {};
}
