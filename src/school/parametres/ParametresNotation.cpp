/*
 * Gives the marking block its first values. The kind of marking, the scale, the threshold mark and
 * the display of the services' annual average come from the country's settings; the other fields
 * start from constants that are the same for all countries.
 */
#include "school/parametres/ParametresNotation.h"

TAV_BLOC_DEFINITIONS(Notation)

void TParametresNotation::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FGenreHyperNoteParDefaut = SurLEtablissement;
    FEcartHyperNoteHaut = 2.0;
    FEcartHyperNoteBas = 2.0;
    FAfficherMoyenneGenerale = true;
    FResultatAfficherRegroupement = false;
    FNotationParDefaut = AParametres.NotationParDefaut;
    FBaremeServiceNotation = AParametres.BaremeNotationParDefaut;
    FInvPrecisionNotation = 100;
    // The reference makes the loop write the table itself: its bounds 0 to 10 give eleven sizes,
    // all set to 255.
    for (uint32_t &taille : FTailleMaxAppreciation) taille = 255;
    FAfficherMoyenneAnnuelleDesServices = AParametres.AfficherMoyenneAnnuelleDesServices;
    FAfficherMoyenneGeneraleSuiviPluriannuel = true;
    FAfficherAbbreviationNiveauDAcquisition = false;
    FVerrouValidationsAnneesPrecedentes = false;
    FVerrouValidationsAnneesEnCours = false;
    // The delay gets a value even though both locks above start off, so it is already defined when
    // one is turned on.
    FVerrouApresNbJours = 1;
    FGestionLPCSimplifie = false;
    FNoteSeuil = AParametres.NoteSeuilParDefaut;
    FCalculerMoyAnnuelleSurPeriodesCloturees = false;
    FEchellePositionnementNiveauxMaitrise = false;
    FNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence = false;
    FNePasValiderNiveauxIntermediairesDsValidationAutoCompetence = false;
    FNbMaxElementsTravaillesBulletin = 5;
}
