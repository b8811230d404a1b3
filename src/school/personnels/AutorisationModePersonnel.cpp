#include "school/personnels/AutorisationModePersonnel.h"

void Init(TypeAutorisationIntendancePersonnel &AAutorisation) {
    AAutorisation.AccesAuxTravauxAEffectuer = true;
    AAutorisation.CreerDesDemandesTravaux = true;
}

void Init(TypeAutorisationAbsenceProf &AAutorisation) { AAutorisation.AccesAbsenceProfs = false; }
