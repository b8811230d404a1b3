#pragma once

// The pupil school of the pupil queries with one course for the homework book: 6A has maths
// on Tuesday places 3 and 4 with a teacher in weeks 1 to 3, and the ten places of a day run
// from 08h00 to 18h00.

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/PositionPlage.h"

#include <QString>

#include <cstdint>

struct TCahierDeTexteEssai : TElevesEssai {
    uint32_t Maths = 0, Prof = 0, Mardi = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = QStringLiteral("MATHS");
        Maths = Base->XiMatiere->Creer(m);
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        Mardi = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Place = 13;
            r.Duree = 2;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 3);
            r.NumeroMatiere = Maths;
        });
        LierAuCours(*Base, Mardi, TypeGenreRessource::Classe, A);
        LierAuCours(*Base, Mardi, TypeGenreRessource::Professeur, Prof);
        for (uint32_t k = 0; k < 10; ++k)
            for (const TypePositionPlage p : {H_Debut, H_Fin}) {
                const uint32_t heure = 8 + k + (p == H_Fin ? 1 : 0);
                Base->XiLibelleHoraire->Creer(TypeLibelleHoraire{
                    0, k, p, heure / 24.0, QString::asprintf("%02uh00", heure), true, true});
            }
    }
};
