#pragma once

#include "core/systeme/ProduitOrlek.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiProfesseur;

// The rights a teacher's profile grants, by the kind of application he works in.
class TRequetesAutorisation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAutorisation, TRequetesViVUR)
public:
    explicit TRequetesAutorisation(TXiProfesseur &AProfesseurs);

    // Records the kind of application the base's information gives, GAI_Indefini without it.
    void SetDictionnaireExtensions(TDictionnaireExtensions *ADictionnaire) override;
    TypeGenreApplicationOrlek GenreApplication() const { return FGenreApplication; }

    // Whether the teacher may validate competences: the profile's block of the teachers'
    // application for the single seat and the client, its web block for the web server,
    // never for any other kind. An absent teacher has the default profile.
    bool ProfesseurAutoriseSurPiliers(uint32_t AProfesseur,
                                      TypeGenreApplicationOrlek AGenreApplication) const;

private:
    TXiProfesseur &FProfesseurs;
    TypeGenreApplicationOrlek FGenreApplication = GAI_Indefini;
};
