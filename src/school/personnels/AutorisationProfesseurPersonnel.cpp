#include "school/personnels/AutorisationProfesseurPersonnel.h"

void Init(TypeAutorisationTrombinoscope &AAutorisation) {
    AAutorisation = TypeAutorisationTrombinoscope{};
    AAutorisation.AccesTrombinoscopeProfesseur = true;
    AAutorisation.AccesTrombinoscopePersonnel = true;
}
