#include "school/personnels/AutorisationProfesseurPersonnel.h"

#include <cstring>

void Init(TypeAutorisationTrombinoscope &AAutorisation) {
    AAutorisation = TypeAutorisationTrombinoscope{};
    AAutorisation.AccesTrombinoscopeProfesseur = true;
    AAutorisation.AccesTrombinoscopePersonnel = true;
}

void ReporterChampsHomonymes(const void *ASource, const TInfoType &ASourceInfo, void *ADestination,
                             const TInfoType &ADestinationInfo) {
    for (const TypeInfoChampEnregistement &d : ADestinationInfo.Champs)
        for (const TypeInfoChampEnregistement &s : ASourceInfo.Champs) {
            if (s.Nom != d.Nom) continue;
            if (s.PtrInfoChamp == d.PtrInfoChamp)
                std::memcpy(static_cast<char *>(ADestination) + d.Offset,
                            static_cast<const char *>(ASource) + s.Offset,
                            size_t(d.PtrInfoChamp->Taille));
            break;
        }
}

TypeAutorisationFeuilleAppelCommun TypeAutorisationFeuilleAppelCommunAvant27::Convert(
    const TypeAutorisationFeuilleAppelCommun &ADepart) const {
    // SaisieEncouragement and AutoriserSaisieDuMotifDeRetard came later: false.
    return ReporterDans(ADepart, *this);
}
