#include "school/parametres/ParametresAbsenceEleve.h"

#include "school/options/OptionsDizudo.h"
#include "school/options/OptionsProgramme.h"

TAV_BLOC_DEFINITIONS(AbsenceEleve)

void TParametresAbsenceEleve::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FDemiJourneeBruteBulletin = true;
    FPriseEnCompteCoursCalculDansDJ = false;
    FSaisieAbsOuverteAutorisee = AParametres.AutoriserSaisieAbsencesOuvertes;
    FDureeRetardDefaut = 5;
    FAutorisationProfASupprimerAbsenceVS = AParametres.AutorisationProfASupprimerAbsenceVS;
    FSaisieAbsDElevesEnStageAutorise = false;
    FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
    FConvocationAutomatiqueSurAbsence = AParametres.ConvocationAutomatiqueSurAbsence;
    FConvocationDossierDirIzirorar = true;
    FMesureAbsenteismeSelonNonJustifie = true;
    FSeuilAlerteFamille = 3;
    FSeuilAlerteAcademie = 4;
    FReglerAdminAbsDElevesSortis = AParametres.ReglerAdminAbsDElevesSortis;
    FDureeDAlerteMemoEleve = AParametres.DureeDAlerteMemoEleve;
    FExclureMotifsNonComptabilises = true;
    FFusionnerAbsCoursSuccessifs = false;
    FConvocationAutomatiqueSurAbsencePourTousLesCours =
        AParametres.ConvocationAutomatiqueSurAbsencePourTousLesCours;
    FMentionnerAnniversaireFeuilleAppel = true;
}

bool TParametresAbsenceEleve::PriseEnCompteAbsElevesEnStage() {
    if (!OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences) return true;
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
}

bool TParametresAbsenceEleve::AbsencesSurDemiJourneesLibres() {
    return OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres;
}
