#include "school/personnels/AutorisationModeEnseignant.h"

// Every conversion starts from a cleared record and carries the fields of the same name and
// type (ReporterDansNouveau); what follows is only what changed between the layouts.

namespace {

// What the skills conversions of every generation share: the grid rights come from the
// old grid and assessment rights, the reports from item validation.
template <class S> TypeAutorisationCompetence ConvertirCompetence(const S &AAncien) {
    TypeAutorisationCompetence r = ReporterDansNouveau<TypeAutorisationCompetence>(AAncien);
    r.CreerModifierGrillesMatiere = r.CreerModifierGrillesDomaine =
        AAncien.CreerGrille || AAncien.ModifierGrille;
    r.ModifierGrillesDomaineSocleCommun = AAncien.ModifierGrille;
    r.SaisirEvaluationsGrillesMatiere = r.SaisirEvaluationsGrillesDomaine =
        AAncien.SaisirEvaluations;
    r.AccesRecapitulatif = AAncien.AccesRecapitulatif || AAncien.ValiderPalier;
    r.AccesReleves = AAncien.ValiderItems;
    return r;
}

// The week management before 26 and before 27; the caller carries or sets the equipment
// and the teachers' absences first.
void CompleterGestionSemaine(TypeAutorisationGestionSemaine &AGestion) {
    AGestion.RechercherCreneauLibre = true;
    AGestion.ConsultationNonLimiteeAuxCycles = true;
    AGestion.NbCyclesAvantConsult = 62;
    AGestion.NbCyclesApresConsult = 1;
    bool &modifier = AGestion.ModifierMesCours, &ajouter = AGestion.AjouterProfMesCours,
         &memo = AGestion.ModifierMemoMesCours, &deplacer = AGestion.DeplacerMesCours;
    if (!(modifier == ajouter && ajouter == memo && memo == deplacer))
        modifier = ajouter = memo = deplacer = false;
    AGestion.ModifierMaterielMesCours = AGestion.ModifierSalleMesCours;
}

// The photo boards of a mode record before 2017: the teachers' and staff's boards, the
// pupils' photos as the old record had them.
TypeAutorisationTrombinoscope Trombinoscope(bool AAccesPhotoEleve, bool AModifPhotoEleve) {
    TypeAutorisationTrombinoscope r{};
    Init(r);
    r.AccesPhotoEleve = AAccesPhotoEleve;
    r.ModifPhotoEleve = AModifPhotoEleve;
    return r;
}

} // namespace

TypeAutorisationAbsenceEnseignant TypeAutorisationAbsenceEnseignantAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationAbsenceEnseignant>(*this);
}

TypeAutorisationFeuilleAppelCommun
TypeAutorisationAbsenceEnseignantAvant26::Convert2FeuilleAppel() const {
    return ReporterDansNouveau<TypeAutorisationFeuilleAppelCommun>(*this);
}

TypeAutorisationIncident TypeAutorisationIncidentAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationIncident>(*this);
}

TypeAutorisationSanction TypeAutorisationSanctionAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationSanction>(*this);
}

TypeAutorisationCahierDeTexte TypeAutorisationCahierDeTexteAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationCahierDeTexte>(*this);
}

TypeAutorisationCahierDeTexte TypeAutorisationCahierDeTexteAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationCahierDeTexte>(*this);
}

// ModifPhotoEleve moves to the photo boards, through the mode record's conversion.
TypeAutorisationProfPrincipal TypeAutorisationProfPrincipalAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationProfPrincipal>(*this);
}

TypeAutorisationProfPrincipal TypeAutorisationProfPrincipalAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationProfPrincipal>(*this);
}

TypeAutorisationNet TypeAutorisationNetAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationNet>(*this);
}

TypeAutorisationNet TypeAutorisationNetAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationNet>(*this);
}

// The old common-base rights came later: false.
TypeAutorisationCompetence TypeAutorisationCompetenceAvant26::Convert() const {
    return ConvertirCompetence(*this);
}

TypeAutorisationCompetence TypeAutorisationCompetenceAvant27::Convert() const {
    TypeAutorisationCompetence r = ConvertirCompetence(*this);
    r.AccesAncienSocle = SaisirCompetences;
    r.SaisieAncienScole = false;
    return r;
}

TypeAutorisationCompetence TypeAutorisationCompetenceAvant2017::Convert() const {
    return ConvertirCompetence(*this);
}

TypeAutorisationGestionSemaine TypeAutorisationGestionSemaineAvant26::Convert() const {
    TypeAutorisationGestionSemaine r = ReporterDansNouveau<TypeAutorisationGestionSemaine>(*this);
    CompleterGestionSemaine(r);
    return r;
}

TypeAutorisationGestionSemaine TypeAutorisationGestionSemaineAvant27::Convert() const {
    TypeAutorisationGestionSemaine r = ReporterDansNouveau<TypeAutorisationGestionSemaine>(*this);
    r.RechercherUnMateriel = RechercherUneSalle;
    r.ReserverUnMateriel = ReserverUneSalle;
    CompleterGestionSemaine(r);
    return r;
}

TypeAutorisationIntendance TypeAutorisationIntendanceAvant2017::Convert() const {
    return TypeAutorisationIntendance{AutoriserADemanderDesTravaux, AutoriserADemanderDesTravaux};
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant26::Convert() const {
    TypeAutorisationModeEnseignant r = ReporterDansNouveau<TypeAutorisationModeEnseignant>(*this);
    r.AutAbsence = AutAbsence.Convert();
    r.AutFeuilleAppel = AutAbsence.Convert2FeuilleAppel();
    r.AutSanction = AutSanction.Convert();
    r.AutIncident = AutIncident.Convert();
    r.AutCahierDeTexte = AutCahierDeTexte.Convert();
    r.AutProfPrincipal = AutProfPrincipal.Convert();
    r.AutNet = AutNet.Convert();
    r.AutCompetence = AutCompetence.Convert();
    r.AutGestionSemaine = AutGestionSemaine.Convert();
    r.AutTrombinoscope = Trombinoscope(AccesPhotoEleve, AutProfPrincipal.ModifPhotoEleve);
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur = AccesTrombinoProf;
    r.AutContactVS = r.PublierListeDiffusion = r.AutAlerte = true;
    return r;
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant27::Convert() const {
    TypeAutorisationModeEnseignant r = ReporterDansNouveau<TypeAutorisationModeEnseignant>(*this);
    r.AutFeuilleAppel = AutFeuilleAppel.Convert();
    r.AutCahierDeTexte = AutCahierDeTexte.Convert();
    r.AutProfPrincipal = AutProfPrincipal.Convert();
    r.AutNet = AutNet.Convert();
    r.AutCompetence = AutCompetence.Convert();
    r.AutGestionSemaine = AutGestionSemaine.Convert();
    r.AutTrombinoscope = Trombinoscope(AccesPhotoEleve, AutProfPrincipal.ModifPhotoEleve);
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur =
        AutProfesseurPersonnel.AccesTrombinoscopeProfesseur;
    r.AutTrombinoscope.AccesTrombinoscopePersonnel =
        AutProfesseurPersonnel.AccesTrombinoscopePersonnel;
    r.AutContactVS = AutProfesseurPersonnel.AutContactVS;
    r.PublierListeDiffusion = r.AutAlerte = true;
    r.AccesTAVMateriel = r.AccesTAVSalle;
    return r;
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant2017::Convert() const {
    TypeAutorisationModeEnseignant r = ReporterDansNouveau<TypeAutorisationModeEnseignant>(*this);
    r.AutCompetence = AutCompetence.Convert();
    r.AutIntendance = AutIntendance.Convert();
    r.AutAlerte = true;
    return r;
}
