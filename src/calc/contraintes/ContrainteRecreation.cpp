/*
 * Keeps a course of a class or class part from starting where it would run across an active
 * recess. Applicable lets through only courses flagged AvecInterClasse, and only while some recess
 * is active. AppliquerDirecte then gives the start places one unit through borrowed intermediate
 * values and withdraws it around each recess, on evaluated days only.
 */
#include "calc/contraintes/ContrainteRecreation.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/horaires/Recreation.h"

#include <vector>

TContrainteRecreation::TContrainteRecreation(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation,
                                             TContrainte *AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteRecreation::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeCours *cours = FBaseViVur.XiCours->Get(c.CoursAEvaluer.Numero);
    if (!cours || !cours->AvecInterClasse) return false;
    if (c.RessourceAEvaluer.Genre != TypeGenreRessource::Classe &&
        c.RessourceAEvaluer.Genre != TypeGenreRessource::PartieDivision)
        return false;
    for (uint32_t n : FBaseViVur.XiRecreation->TousLesNumeros())
        if (const TypeRecreation *r = FBaseViVur.XiRecreation->Get(n); r && r->Active) return true;
    return false;
}

void TContrainteRecreation::AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    FValeursIntermediaires = AValeursPlaces.InstancierValeursIntermediaires();
    // Hands the borrowed values back on every exit, including an exception, through references to
    // the caller's values and to the member pointer.
    struct TFin {
        TValeursPlaces &V;
        TValeursIntermediaires *&VI;
        ~TFin() { V.LibererValeursIntermediaires(VI); }
    } fin{AValeursPlaces, FValeursIntermediaires};
    FValeursIntermediaires->InitialiserValeurs(1, ADomaine);
    FDomaine = ADomaine;

    std::vector<uint32_t> recreations;
    for (uint32_t n : FBaseViVur.XiRecreation->TousLesNumeros())
        if (const TypeRecreation *r = FBaseViVur.XiRecreation->Get(n); r && r->Active)
            recreations.push_back(r->Place);

    const uint32_t evalue = c.CoursAEvaluer.Numero;
    TCardinalDynArray traites;
    const TJeuDeContraintesCours *jeu = JeuCours();
    const bool pere = jeu && jeu->EstCoursPereHeterogene(evalue);
    // A heterogeneous father is handled through its children, each with its own length; without
    // children the course itself is used.
    if (pere) traites = FBaseViVur.XiCours->CoursFilsDe(evalue);
    if (traites.isEmpty()) traites.append(evalue);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    for (uint32_t k : traites) {
        const TypeCours *cours = FBaseViVur.XiCours->Get(k);
        // A course of one place cannot straddle a recess, and a zero length would wrap in the
        // subtraction below.
        if (!cours || cours->Duree <= 1) continue;
        const uint32_t decalage = cours->Parente == CoursFils && pere ? cours->Place : 0;
        for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
            if (!c.JourEstAEvaluer(j)) continue;
            for (uint32_t r : recreations) {
                // At or before the child's offset, the computed place would fall before the day's
                // first.
                if (r <= decalage || r >= ppj) continue;
                // The crossing starts number Duree - 1 and end just before the recess: with a
                // recess at 4, no offset and 3 places, they are 2 and 3.
                FValeursIntermediaires->DecrementerValSurPlace(
                    FDomaine, int32_t(j * ppj + r - decalage - 1), cours->Duree - 1, nullptr, 1,
                    DiagRecreation, DiagnoPourCours);
            }
        }
    }
}
