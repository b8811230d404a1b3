/*
 * Answers whether a teacher may validate competences, reading the block of his profile that
 * matches the application kind passed in; the kind recorded from the dictionary is only kept for
 * GenreApplication and does not enter that answer.
 */
#include "school/requetes/RequetesAutorisation.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/InformationApplication.h"
#include "school/professeurs/Professeur.h"

TRequetesAutorisation::TRequetesAutorisation(TXiProfesseur &AProfesseurs)
    : FProfesseurs(AProfesseurs) {}

void TRequetesAutorisation::SetDictionnaireExtensions(TDictionnaireExtensions *ADictionnaire) {
    TRequetesViVUR::SetDictionnaireExtensions(ADictionnaire);
    TPtr<IInformationApplication> information;
    // Worked out anew at each call, so a later null dictionary replaces a kind recorded earlier.
    FGenreApplication =
        ADictionnaire && TAccesseurDictionnaireExtensions::TryGet(*ADictionnaire, information)
            ? information->GenreApplication()
            : GAI_Indefini;
}

bool TRequetesAutorisation::ProfesseurAutoriseSurPiliers(
    uint32_t AProfesseur, TypeGenreApplicationOrlek AGenreApplication) const {
    // Both branches read the same right, ValiderCompetences, from two different blocks of one
    // profile.
    switch (AGenreApplication) {
    case GAI_Dodudadiv:
    case GAI_Client:
        return FProfesseurs.AutorisationDeProfesseur(AProfesseur)
            .AutModeEnseignant.AutCompetence.ValiderCompetences;
    case GAI_ServeurHttp:
        return FProfesseurs.AutorisationDeProfesseur(AProfesseur)
            .AutInternet.AutCompetence.ValiderCompetences;
    default: return false;
    }
}
