/*
 * Runs the table of staff rights profiles. The constructor creates an index by label, which label
 * searches use, and another by creation origin. New profiles get their starting rights here, and
 * both the change check and the deletion check consult the same reserved set.
 */
#include "school/personnels/AutorisationPersonnel.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// The first two arguments, joined by an underscore, give the identifier used in
// LibelleProfilPredefini; renaming either one breaks that use.
TAV_RESSOURCE(TableVuz_AutorisationPersonnel, RS_LibelleAutorisationPersonnel1, "Profil 1")

TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base()
    : TXiClientServeur(u"TXiAutorisationPersonnel"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiAutorisationPersonnel::ValeursParDefautDe(TypeAutorisationPersonnel &ARecord) const {
    // Clearing comes first: the loop below only grants rights, and those it does not name stay as
    // cleared.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCAPe_Utilisateur;
    ARecord.DeconnexionAuto = false;
    ARecord.DelaiDeconnexion = DelaiDeconnexionParDefaut;
    for (TypeRubriqueAutorisation &r : ARecord.Autorisations) {
        r.SaisieAutorisee = true;
        r.AutAbsence.AutoriserSaisie_Absence = true;
        r.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
        r.AutAbsence.AutoriserSaisie_AbsenceInternat = true;
        r.AutFeuilleAppel.AfficherSaisieAppelEtVS = true;
        r.AutFeuilleAppel.SaisieAppelAbsence = true;
        r.AutFeuilleAppel.SaisieAppelRetard = true;
        r.AutFeuilleAppel.SaisiePassageInfirmerie = true;
        r.AutFeuilleAppel.SaisieNbJoursAvant = 10;
        TypeAutorisationCommunication &c = r.AutCommunication;
        c.ConsulterActualites = c.SaisirActualites = c.ConsulterAgenda = true;
        c.DeposerDocumentCasierNumerique = c.PublierListeDiffusion = true;
        r.AutCompetence.AccesBulletinCompetence = true;
        r.AutCompetence.AccesBilansFinCycle = true;
        // The flag and the count go together: entry is limited, to one cycle.
        r.AutReservationSalleMateriel.LimiterSaisieNbCyclesModifiables = true;
        r.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable = 1;
        r.AutAccesTAV.AccesTAVClasses = true;
    }
}

bool TXiAutorisationPersonnel::EstModifiable(uint32_t ANumero) const {
    return !FReserves.Contains(ANumero);
}

bool TXiAutorisationPersonnel::EstSupprimable(uint32_t ANumero) const {
    return !FReserves.Contains(ANumero);
}

uint32_t TXiAutorisationPersonnel::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeAutorisationPersonnel::Libelle, ALibelle);
}

// The text is translated at the call, so it can differ from a label stored under another language.
QString TXiAutorisationPersonnel::LibelleProfilPredefini() {
    return ChargerChaineRessourceTraduite(
        TableVuz_AutorisationPersonnel_RS_LibelleAutorisationPersonnel1);
}
