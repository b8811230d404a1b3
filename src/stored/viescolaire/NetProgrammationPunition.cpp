#include "stored/viescolaire/NetProgrammationPunition.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"

#include "data/net/NetBase.h"

using TProgrammation = TypeProgrammationPunition;
using TNetProgrammation = TypeNetProgrammationPunition;

const TReferenceVuz<TProgrammation, TNetProgrammation>
    TDescriptionNetProgrammationPunition::References[5] = {
        {&TProgrammation::NumeroPunition, &TNetProgrammation::IdentPunition,
         TableVuz<&TBaseViVur::XiPunition>, true},
        {&TProgrammation::NumeroLieuDossier, &TNetProgrammation::IdentLieuDossier,
         TableVuz<&TBaseViVur::XiLieuDossier>, false},
        {&TProgrammation::NumeroPersonnelSurveillant, &TNetProgrammation::IdentPersonnelSurveillant,
         TableVuz<&TBaseViVur::XiPersonnel>, false},
        {&TProgrammation::NumeroProfesseurSurveillant,
         &TNetProgrammation::IdentProfesseurSurveillant, TableVuz<&TBaseViVur::XiProfesseur>,
         false},
        {&TProgrammation::NumeroReportPunition, &TNetProgrammation::IdentReportPunition,
         TableVuz<&TBaseViVur::XiReportPunition>, false}};

void TDescriptionNetProgrammationPunition::CopierValeurs(const TNetProgrammation &ADe,
                                                         TProgrammation &AVers) {
    AVers.DateExecution = ADe.DateExecution;
    AVers.PlaceExecution = ADe.PlaceExecution;
    AVers.DureeExecution = ADe.DureeExecution;
    AVers.DateRealisation = ADe.DateRealisation;
    AVers.Etat = Type3Etats(ADe.Etat & 0xFF);
    AVers.Commentaire = ADe.Commentaire;
}

void TDescriptionNetProgrammationPunition::CopierValeurs(const TProgrammation &ADe,
                                                         TNetProgrammation &AVers) {
    AVers.DateExecution = ADe.DateExecution;
    AVers.PlaceExecution = ADe.PlaceExecution;
    AVers.DureeExecution = ADe.DureeExecution;
    AVers.DateRealisation = ADe.DateRealisation;
    AVers.Etat = uint32_t(ADe.Etat);
    AVers.Commentaire = ADe.Commentaire;
}

TNetXi *TInstanciateurProgrammationPunition::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProgrammationPunition>(), TXiProgrammationPunition::ClassType(),
        QStringLiteral("PROGRAMMATIONPUNITION"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
