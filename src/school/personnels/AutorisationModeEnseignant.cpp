/*
 * Turns teacher rights stored in three older layouts into the current record, each in a single
 * step. The mode-record conversions at the end drive the work: ReporterDans first builds the
 * result, then the sub-records whose type changed are converted one by one, and last come the
 * rights that are derived or fixed. That order matters, because the later assignments replace or
 * read what the first step carried. The sub-record conversions pass on the matching part of
 * ADepart, so a caller's starting values reach the nested rights too.
 */
#include "school/personnels/AutorisationModeEnseignant.h"

// Every conversion starts from ADepart (a cleared record unless the caller gives one) and
// carries the fields of the same name and type (ReporterDans); what follows is only what
// changed between the layouts.

namespace {

// What the skills conversions of every generation share: the grid rights come from the
// old grid and assessment rights, the reports from item validation.
template <class S>
TypeAutorisationCompetence ConvertirCompetence(const S &AAncien,
                                               const TypeAutorisationCompetence &ADepart) {
    // Carries the validation rights, AccesRecapitulatif and AccesBulletinCompetence by name; the
    // lines below add what has no namesake.
    TypeAutorisationCompetence r = ReporterDans(ADepart, AAncien);
    // Creating or modifying is enough for these two, but not for the common-base grid below:
    // CreerGrille true with ModifierGrille false gives true, true, then false.
    r.CreerModifierGrillesMatiere = r.CreerModifierGrillesDomaine =
        AAncien.CreerGrille || AAncien.ModifierGrille;
    r.ModifierGrillesDomaineSocleCommun = AAncien.ModifierGrille;
    r.SaisirEvaluationsGrillesMatiere = r.SaisirEvaluationsGrillesDomaine =
        AAncien.SaisirEvaluations;
    // Replaces the value just carried: access false with ValiderPalier true becomes true.
    r.AccesRecapitulatif = AAncien.AccesRecapitulatif || AAncien.ValiderPalier;
    r.AccesReleves = AAncien.ValiderItems;
    return r;
}

// The week management before 26 and before 27; the caller carries or sets the equipment
// and the teachers' absences first.
void CompleterGestionSemaine(TypeAutorisationGestionSemaine &AGestion) {
    // These four assignments replace whatever the caller carried; a stored NbCyclesAvantConsult of
    // 10 becomes 62.
    AGestion.RechercherCreneauLibre = true;
    AGestion.ConsultationNonLimiteeAuxCycles = true;
    AGestion.NbCyclesAvantConsult = 62;
    AGestion.NbCyclesApresConsult = 1;
    // References into AGestion, so the assignment below writes the record itself.
    bool &modifier = AGestion.ModifierMesCours, &ajouter = AGestion.AjouterProfMesCours,
         &memo = AGestion.ModifierMemoMesCours, &deplacer = AGestion.DeplacerMesCours;
    // The four rights survive only when they agree: true, true, true, false becomes four times
    // false, while four times true stays.
    if (!(modifier == ajouter && ajouter == memo && memo == deplacer))
        modifier = ajouter = memo = deplacer = false;
    // Reads the room right the caller carried, so ReporterDans must have run before this function.
    AGestion.ModifierMaterielMesCours = AGestion.ModifierSalleMesCours;
}

// The photo boards of a mode record before 2017: the teachers' and staff's boards, the
// pupils' photos as the old record had them.
TypeAutorisationTrombinoscope Trombinoscope(bool AAccesPhotoEleve, bool AModifPhotoEleve) {
    TypeAutorisationTrombinoscope r{};
    // The photo rights are assigned after Init, so the old record's values replace any that Init
    // gives them.
    Init(r);
    r.AccesPhotoEleve = AAccesPhotoEleve;
    r.ModifPhotoEleve = AModifPhotoEleve;
    return r;
}

} // namespace

TypeAutorisationAbsenceEnseignant TypeAutorisationAbsenceEnseignantAvant26::Convert(
    const TypeAutorisationAbsenceEnseignant &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationFeuilleAppelCommun TypeAutorisationAbsenceEnseignantAvant26::Convert2FeuilleAppel(
    const TypeAutorisationFeuilleAppelCommun &ADepart) const {
    // Same source as Convert but another target, which is how one old sub-record feeds two current
    // ones.
    return ReporterDans(ADepart, *this);
}

TypeAutorisationIncident
TypeAutorisationIncidentAvant26::Convert(const TypeAutorisationIncident &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationSanction
TypeAutorisationSanctionAvant26::Convert(const TypeAutorisationSanction &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationCahierDeTexte
TypeAutorisationCahierDeTexteAvant26::Convert(const TypeAutorisationCahierDeTexte &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationCahierDeTexte
TypeAutorisationCahierDeTexteAvant27::Convert(const TypeAutorisationCahierDeTexte &ADepart) const {
    return ReporterDans(ADepart, *this);
}

// ModifPhotoEleve moves to the photo boards, through the mode record's conversion.
TypeAutorisationProfPrincipal
TypeAutorisationProfPrincipalAvant26::Convert(const TypeAutorisationProfPrincipal &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationProfPrincipal
TypeAutorisationProfPrincipalAvant27::Convert(const TypeAutorisationProfPrincipal &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationNet TypeAutorisationNetAvant26::Convert(const TypeAutorisationNet &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationNet TypeAutorisationNetAvant27::Convert(const TypeAutorisationNet &ADepart) const {
    return ReporterDans(ADepart, *this);
}

// The old common-base rights came later: false.
TypeAutorisationCompetence
TypeAutorisationCompetenceAvant26::Convert(const TypeAutorisationCompetence &ADepart) const {
    return ConvertirCompetence(*this, ADepart);
}

TypeAutorisationCompetence
TypeAutorisationCompetenceAvant27::Convert(const TypeAutorisationCompetence &ADepart) const {
    TypeAutorisationCompetence r = ConvertirCompetence(*this, ADepart);
    // The old right to enter skills opens access to the old common base, while entry is refused
    // even if ADepart grants it.
    r.AccesAncienSocle = SaisirCompetences;
    r.SaisieAncienScole = false;
    return r;
}

TypeAutorisationCompetence
TypeAutorisationCompetenceAvant2017::Convert(const TypeAutorisationCompetence &ADepart) const {
    // This layout already stores AccesAncienSocle and SaisieAncienScole, so the shared helper
    // carries both by name.
    return ConvertirCompetence(*this, ADepart);
}

TypeAutorisationGestionSemaine TypeAutorisationGestionSemaineAvant26::Convert(
    const TypeAutorisationGestionSemaine &ADepart) const {
    TypeAutorisationGestionSemaine r = ReporterDans(ADepart, *this);
    CompleterGestionSemaine(r);
    return r;
}

TypeAutorisationGestionSemaine TypeAutorisationGestionSemaineAvant27::Convert(
    const TypeAutorisationGestionSemaine &ADepart) const {
    TypeAutorisationGestionSemaine r = ReporterDans(ADepart, *this);
    // The old layout has no equipment rights; they copy the room rights. The unqualified names on
    // the right are members of the old record.
    r.RechercherUnMateriel = RechercherUneSalle;
    r.ReserverUnMateriel = ReserverUneSalle;
    CompleterGestionSemaine(r);
    return r;
}

TypeAutorisationIntendance
TypeAutorisationIntendanceAvant2017::Convert(const TypeAutorisationIntendance &) const {
    // The one old right fills both members, so whoever could request work may also see the work to
    // do. ADepart is unnamed because nothing is taken from it.
    return TypeAutorisationIntendance{AutoriserADemanderDesTravaux, AutoriserADemanderDesTravaux};
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant26::Convert(
    const TypeAutorisationModeEnseignant &ADepart) const {
    TypeAutorisationModeEnseignant r = ReporterDans(ADepart, *this);
    r.AutAbsence = AutAbsence.Convert(ADepart.AutAbsence);
    // Second use of the old AutAbsence: its roll-call part goes to a sub-record this layout did
    // not have.
    r.AutFeuilleAppel = AutAbsence.Convert2FeuilleAppel(ADepart.AutFeuilleAppel);
    r.AutSanction = AutSanction.Convert(ADepart.AutSanction);
    r.AutIncident = AutIncident.Convert(ADepart.AutIncident);
    r.AutCahierDeTexte = AutCahierDeTexte.Convert(ADepart.AutCahierDeTexte);
    r.AutProfPrincipal = AutProfPrincipal.Convert(ADepart.AutProfPrincipal);
    r.AutNet = AutNet.Convert(ADepart.AutNet);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    r.AutGestionSemaine = AutGestionSemaine.Convert(ADepart.AutGestionSemaine);
    // Replaces the boards whole, so those of ADepart are not used. The access right comes from the
    // mode record, the modification right from the head teacher's sub-record.
    r.AutTrombinoscope = Trombinoscope(AccesPhotoEleve, AutProfPrincipal.ModifPhotoEleve);
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur = AccesTrombinoProf;
    // The old layout stores none of these three; they are granted whatever ADepart says.
    r.AutContactVS = r.PublierListeDiffusion = r.AutAlerte = true;
    return r;
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant27::Convert(
    const TypeAutorisationModeEnseignant &ADepart) const {
    // AutAbsence, AutPunition, AutSanction and AutIncident already have their current types here
    // and are carried by this call.
    TypeAutorisationModeEnseignant r = ReporterDans(ADepart, *this);
    r.AutFeuilleAppel = AutFeuilleAppel.Convert(ADepart.AutFeuilleAppel);
    r.AutCahierDeTexte = AutCahierDeTexte.Convert(ADepart.AutCahierDeTexte);
    r.AutProfPrincipal = AutProfPrincipal.Convert(ADepart.AutProfPrincipal);
    r.AutNet = AutNet.Convert(ADepart.AutNet);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    r.AutGestionSemaine = AutGestionSemaine.Convert(ADepart.AutGestionSemaine);
    r.AutTrombinoscope = Trombinoscope(AccesPhotoEleve, AutProfPrincipal.ModifPhotoEleve);
    // Must follow the replacement of the boards above, which would wipe it out.
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur =
        AutProfesseurPersonnel.AccesTrombinoscopeProfesseur;
    r.AutTrombinoscope.AccesTrombinoscopePersonnel =
        AutProfesseurPersonnel.AccesTrombinoscopePersonnel;
    r.AutContactVS = AutProfesseurPersonnel.AutContactVS;
    r.PublierListeDiffusion = r.AutAlerte = true;
    // AccesTAVSalle was carried into r by ReporterDans; equipment timetables follow the room
    // timetables.
    r.AccesTAVMateriel = r.AccesTAVSalle;
    return r;
}

TypeAutorisationModeEnseignant TypeAutorisationModeEnseignantAvant2017::Convert(
    const TypeAutorisationModeEnseignant &ADepart) const {
    TypeAutorisationModeEnseignant r = ReporterDans(ADepart, *this);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    r.AutIntendance = AutIntendance.Convert(ADepart.AutIntendance);
    // AutAlerte has no source in this layout and is granted; AccesATousLesEleves has none either
    // and keeps the value of ADepart.
    r.AutAlerte = true;
    return r;
}
