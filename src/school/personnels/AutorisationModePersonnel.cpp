#include "school/personnels/AutorisationModePersonnel.h"

void Init(TypeAutorisationIntendancePersonnel &AAutorisation) {
    AAutorisation.AccesAuxTravauxAEffectuer = true;
    AAutorisation.CreerDesDemandesTravaux = true;
}

void Init(TypeAutorisationAbsenceProf &AAutorisation) { AAutorisation.AccesAbsenceProfs = false; }

// Every conversion starts from ADepart (a cleared record unless the caller gives one) and
// carries the fields of the same name and type (ReporterDans); what follows is only what
// changed between the layouts.

namespace {

template <class S>
TypeAutorisationCommunication ConvertirCommunication(const S &AAncien,
                                                     const TypeAutorisationCommunication &ADepart) {
    TypeAutorisationCommunication r = ReporterDans(ADepart, AAncien);
    r.AutAlerte = true;
    return r;
}

// Every generation: the grid assessments from the old assessment right, the reports from
// item validation; the pillar rights have no counterpart.
template <class S>
TypeAutorisationCompetencePersonnel
ConvertirCompetence(const S &AAncien, const TypeAutorisationCompetencePersonnel &ADepart) {
    TypeAutorisationCompetencePersonnel r = ReporterDans(ADepart, AAncien);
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
TypeAutorisationAbsencePersonnel TypeAutorisationAbsencePersonnelAvant26::Convert(
    const TypeAutorisationAbsencePersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

// ConsulterTrombinoscope moves to the photo boards, through the whole record's conversion.
TypeAutorisationEleve
TypeAutorisationEleveAvant26::Convert(const TypeAutorisationEleve &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationEleve
TypeAutorisationEleveAvant27::Convert(const TypeAutorisationEleve &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationEleve
TypeAutorisationEleveAvant2017::Convert(const TypeAutorisationEleve &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant26::Convert(
    const TypeAutorisationPunitionPersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant27::Convert(
    const TypeAutorisationPunitionPersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationPunitionPersonnel TypeAutorisationPunitionPersonnelAvant2017::Convert(
    const TypeAutorisationPunitionPersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationCommunication
TypeAutorisationCommunicationAvant26::Convert(const TypeAutorisationCommunication &ADepart) const {
    TypeAutorisationCommunication r = ConvertirCommunication(*this, ADepart);
    r.PublierListeDiffusion = true;
    return r;
}

TypeAutorisationCommunication
TypeAutorisationCommunicationAvant27::Convert(const TypeAutorisationCommunication &ADepart) const {
    TypeAutorisationCommunication r = ConvertirCommunication(*this, ADepart);
    r.PublierListeDiffusion = true;
    return r;
}

TypeAutorisationCommunication TypeAutorisationCommunicationAvant2017::Convert(
    const TypeAutorisationCommunication &ADepart) const {
    return ConvertirCommunication(*this, ADepart);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant26::Convert(
    const TypeAutorisationCompetencePersonnel &ADepart) const {
    return ConvertirCompetence(*this, ADepart);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant27::Convert(
    const TypeAutorisationCompetencePersonnel &ADepart) const {
    return ConvertirCompetence(*this, ADepart);
}

TypeAutorisationCompetencePersonnel TypeAutorisationCompetencePersonnelAvant2017::Convert(
    const TypeAutorisationCompetencePersonnel &ADepart) const {
    return ConvertirCompetence(*this, ADepart);
}

TypeAutorisationInfosPersonnel TypeAutorisationInfosPersonnelAvant26::Convert(
    const TypeAutorisationInfosPersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

// AutProfesseurPersonnel is taken apart by the whole record's conversion.
TypeAutorisationInfosPersonnel TypeAutorisationInfosPersonnelAvant27::Convert(
    const TypeAutorisationInfosPersonnel &ADepart) const {
    return ReporterDans(ADepart, *this);
}

TypeAutorisationAccesTAV
TypeAutorisationAccesTAVAvant27::Convert(const TypeAutorisationAccesTAV &ADepart) const {
    return ReporterDans(ADepart, *this);
}

// No roll-call right, timetable viewing or booking yet; the old room timetable and slot
// search are lost.
TypeRubriqueAutorisation
TypeRubriqueAutorisationAvant26::Convert(const TypeRubriqueAutorisation &ADepart) const {
    TypeRubriqueAutorisation r = ReporterDans(ADepart, *this);
    r.AutAbsence = AutAbsence.Convert(ADepart.AutAbsence);
    r.AutEleve = AutEleve.Convert(ADepart.AutEleve);
    r.AutPunition = AutPunition.Convert(ADepart.AutPunition);
    r.AutCommunication = AutCommunication.Convert(ADepart.AutCommunication);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    r.AutInfos = AutInfos.Convert(ADepart.AutInfos);
    CompleterRubriqueAncienne(r, AutEleve.ConsulterTrombinoscope);
    r.AutEleve.AccesTravailAFaire = AccesTravailAFaire;
    return r;
}

TypeRubriqueAutorisation
TypeRubriqueAutorisationAvant27::Convert(const TypeRubriqueAutorisation &ADepart) const {
    TypeRubriqueAutorisation r = ReporterDans(ADepart, *this);
    r.AutFeuilleAppel = AutFeuilleAppel.Convert(ADepart.AutFeuilleAppel);
    r.AutEleve = AutEleve.Convert(ADepart.AutEleve);
    r.AutPunition = AutPunition.Convert(ADepart.AutPunition);
    r.AutCommunication = AutCommunication.Convert(ADepart.AutCommunication);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    r.AutInfos = AutInfos.Convert(ADepart.AutInfos);
    r.AutAccesTAV = AutAccesTAV.Convert(ADepart.AutAccesTAV);
    CompleterRubriqueAncienne(r, AutEleve.ConsulterTrombinoscope);
    const TypeAutorisationProfesseurPersonnelAvant27 &p = AutInfos.AutProfesseurPersonnel;
    r.AutTrombinoscope.AccesTrombinoscopeProfesseur = p.AccesTrombinoscopeProfesseur;
    r.AutTrombinoscope.AccesTrombinoscopePersonnel = p.AccesTrombinoscopePersonnel;
    r.AutCommunication.AutContactVS = p.AutContactVS;
    return r;
}

TypeRubriqueAutorisation
TypeRubriqueAutorisationAvant2017::Convert(const TypeRubriqueAutorisation &ADepart) const {
    TypeRubriqueAutorisation r = ReporterDans(ADepart, *this);
    r.AutEleve = AutEleve.Convert(ADepart.AutEleve);
    r.AutPunition = AutPunition.Convert(ADepart.AutPunition);
    r.AutCommunication = AutCommunication.Convert(ADepart.AutCommunication);
    r.AutCompetence = AutCompetence.Convert(ADepart.AutCompetence);
    // A request right without the right to see the jobs is not kept.
    r.AutIntendance.CreerDesDemandesTravaux =
        AutIntendance.CreerDesDemandesTravaux && AutIntendance.AccesAuxTravauxAEffectuer;
    Init(r.AutAbsenceProf);
    return r;
}
