#include "school/personnels/AutorisationModePersonnel.h"

void Init(TypeAutorisationIntendancePersonnel &AAutorisation) {
    AAutorisation.AccesAuxTravauxAEffectuer = true;
    AAutorisation.CreerDesDemandesTravaux = true;
}

void Init(TypeAutorisationAbsenceProf &AAutorisation) { AAutorisation.AccesAbsenceProfs = false; }

// Every conversion starts from a cleared record and carries the fields of the same name and
// type (ReporterDansNouveau); what follows is only what changed between the layouts.

namespace {

template <class S> TypeAutorisationCommunication ConvertirCommunication(const S &AAncien) {
    TypeAutorisationCommunication r = ReporterDansNouveau<TypeAutorisationCommunication>(AAncien);
    r.AutAlerte = true;
    return r;
}

// Every generation: the grid assessments from the old assessment right, the reports from
// item validation; the pillar rights have no counterpart.
template <class S> TypeAutorisationCompetencePersonnel ConvertirCompetence(const S &AAncien) {
    TypeAutorisationCompetencePersonnel r =
        ReporterDansNouveau<TypeAutorisationCompetencePersonnel>(AAncien);
    r.SaisirEvaluationsGrillesMatiere = r.SaisirEvaluationsGrillesDomaine =
        AAncien.SaisirEvaluations;
    r.AccesReleves = AAncien.ValiderItems;
    return r;
}

// The photo boards and upkeep of a record before 26 or 27, which had none: the teachers'
// and staff's boards, the pupils' photos as the old pupil rights had them, both upkeep
// rights, and never the teachers' absences.
void CompleterRubriqueAncienne(TypeRubriqueAutorisation &ARubrique, bool AConsulterTrombinoscope) {
    Init(ARubrique.AutIntendance);
    Init(ARubrique.AutTrombinoscope);
    ARubrique.AutTrombinoscope.AccesPhotoEleve = AConsulterTrombinoscope;
    Init(ARubrique.AutAbsenceProf);
}

} // namespace

// The four rights of a roll call on a teacher's behalf are dropped.
TypeAutorisationAbsencePersonnel TypeAutorisationAbsencePersonnelAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationAbsencePersonnel>(*this);
}

// ConsulterTrombinoscope moves to the photo boards, through the whole record's conversion.
TypeAutorisationEleve TypeAutorisationEleveAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationEleve>(*this);
}

TypeAutorisationEleve TypeAutorisationEleveAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationEleve>(*this);
}

TypeAutorisationEleve TypeAutorisationEleveAvant2017::Convert() const {
    return ReporterDansNouveau<TypeAutorisationEleve>(*this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationPunitionPersonnel>(*this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationPunitionPersonnel>(*this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant2017::Convert() const {
    return ReporterDansNouveau<TypeAutorisationPunitionPersonnel>(*this);
}

TypeAutorisationCommunication TypeAutorisationCommunicationAvant26::Convert() const {
    TypeAutorisationCommunication r = ConvertirCommunication(*this);
    r.PublierListeDiffusion = true;
    return r;
}

TypeAutorisationCommunication TypeAutorisationCommunicationAvant27::Convert() const {
    TypeAutorisationCommunication r = ConvertirCommunication(*this);
    r.PublierListeDiffusion = true;
    return r;
}

TypeAutorisationCommunication TypeAutorisationCommunicationAvant2017::Convert() const {
    return ConvertirCommunication(*this);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant26::Convert() const {
    return ConvertirCompetence(*this);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant27::Convert() const {
    return ConvertirCompetence(*this);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant2017::Convert() const {
    return ConvertirCompetence(*this);
}

TypeAutorisationInfosPersonnel TypeAutorisationInfosPersonnelAvant26::Convert() const {
    return ReporterDansNouveau<TypeAutorisationInfosPersonnel>(*this);
}

// AutProfesseurPersonnel is taken apart by the whole record's conversion.
TypeAutorisationInfosPersonnel TypeAutorisationInfosPersonnelAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationInfosPersonnel>(*this);
}

TypeAutorisationAccesTAV TypeAutorisationAccesTAVAvant27::Convert() const {
    return ReporterDansNouveau<TypeAutorisationAccesTAV>(*this);
}

// No roll-call right, timetable viewing or booking yet; the old room timetable and slot
// search are lost.
TypeRubriqueAutorisation TypeRubriqueAutorisationAvant26::Convert() const {
    TypeRubriqueAutorisation r = ReporterDansNouveau<TypeRubriqueAutorisation>(*this);
    r.AutAbsence = AutAbsence.Convert();
    r.AutEleve = AutEleve.Convert();
    r.AutPunition = AutPunition.Convert();
    r.AutCommunication = AutCommunication.Convert();
    r.AutCompetence = AutCompetence.Convert();
    r.AutInfos = AutInfos.Convert();
    CompleterRubriqueAncienne(r, AutEleve.ConsulterTrombinoscope);
    r.AutEleve.AccesTravailAFaire = AccesTravailAFaire;
    return r;
}

TypeRubriqueAutorisation TypeRubriqueAutorisationAvant27::Convert() const {
    TypeRubriqueAutorisation r = ReporterDansNouveau<TypeRubriqueAutorisation>(*this);
    r.AutFeuilleAppel = AutFeuilleAppel.Convert();
    r.AutEleve = AutEleve.Convert();
    r.AutPunition = AutPunition.Convert();
    r.AutCommunication = AutCommunication.Convert();
    r.AutCompetence = AutCompetence.Convert();
    r.AutInfos = AutInfos.Convert();
    r.AutAccesTAV = AutAccesTAV.Convert();
    CompleterRubriqueAncienne(r, AutEleve.ConsulterTrombinoscope);
    const TypeAutorisationProfesseurPersonnelAvant27 &p = AutInfos.AutProfesseurPersonnel;
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur = p.AccesTrombinoscopeProfesseur;
    r.AutTrombinoscope.AccesTrombinoscopePersonnel = p.AccesTrombinoscopePersonnel;
    r.AutCommunication.AutContactVS = p.AutContactVS;
    return r;
}

TypeRubriqueAutorisation TypeRubriqueAutorisationAvant2017::Convert() const {
    TypeRubriqueAutorisation r = ReporterDansNouveau<TypeRubriqueAutorisation>(*this);
    r.AutEleve = AutEleve.Convert();
    r.AutPunition = AutPunition.Convert();
    r.AutCommunication = AutCommunication.Convert();
    r.AutCompetence = AutCompetence.Convert();
    // A request right without the right to see the jobs is not kept.
    r.AutIntendance.CreerDesDemandesTravaux =
        AutIntendance.CreerDesDemandesTravaux && AutIntendance.AccesAuxTravauxAEffectuer;
    Init(r.AutAbsenceProf);
    return r;
}
