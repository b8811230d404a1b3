/*
 * Gives the calculation typed access to the course services of a base, two small helpers over
 * lists of numbers, and a measure of how far the weeks of a course, its relations and its children
 * agree. The accessors share one generic lookup and differ only in the interface they ask for. The
 * measure only reads the course and relation tables.
 */
#include "calc/analyse/CoursComplexe.h"

#include "calc/contrats/AccesServices.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/Path.h"

#include <algorithm>

TAV_RESSOURCE(CoursComplexe, RS_MaximumListeVide, "Maximum d'une liste vide !")

TPtr<IServiceCoursBasNiveau> AccesServiceCoursBasNiveau(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceCoursBasNiveau>(ABase);
}
TPtr<IServiceRessourceCoursDirect> AccesServiceRessourceCoursDirect(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceRessourceCoursDirect>(ABase);
}
TPtr<IServiceCorrectionCoursDirect> AccesServiceCorrectionCoursDirect(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceCorrectionCoursDirect>(ABase);
}
TPtr<IServiceCoursConseilDeClasse> AccesServiceCoursConseilDeClasse(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceCoursConseilDeClasse>(ABase);
}
TPtr<IServiceGestionFrequences> AccesServiceGestionFrequences(const TBaseXi &ABase) {
    return AccesServiceDeBase<IServiceGestionFrequences>(ABase);
}

bool ExisteNumero(std::span<const uint32_t> ANumeros,
                  const std::function<bool(uint32_t)> &APredicat) {
    return std::any_of(ANumeros.begin(), ANumeros.end(), APredicat);
}

int32_t MaximumEntiers(std::span<const int32_t> AValeurs) {
    // The test has to come first: on an empty span max_element returns end(), which must not be
    // dereferenced.
    if (AValeurs.empty())
        throw EArgumentException(ChargerChaineRessourceTraduite(CoursComplexe_RS_MaximumListeVide));
    return *std::max_element(AValeurs.begin(), AValeurs.end());
}

int32_t HeterogeneiteDomainesCours(const TBaseViVur &ABase, uint32_t ANumeroCours) {
    const TypeCours &cours = ABase.XiCours->GetExistant(ANumeroCours);
    const TypeDomaine domaine = cours.DomainePotentiel;
    // A room's disagreement only raises r to 1 and the walk goes on, since a later one may still
    // give 2. For a course on weeks {1, 2}, a room relation on {1} gives 1, while a child whose
    // own weeks are {1} gives 2 even if its relations match the course.
    int32_t r = 0;
    // False when a relation other than a room's differs: the answer is 2 at once.
    const auto relationsDe = [&](uint32_t ACours) {
        for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
            const TypeRelationCoursRessource &rel = ABase.XiRelationCoursRessource->GetExistant(n);
            if (rel.DomaineRelation == domaine) continue;
            if (rel.GenreRessource != TypeGenreRessource::Salle) return false;
            r = 1;
        }
        return true;
    };
    if (!relationsDe(ANumeroCours)) return 2;
    for (uint32_t f : ABase.XiCours->CoursFilsDe(ANumeroCours))
        if (ABase.XiCours->GetExistant(f).DomainePotentiel != domaine || !relationsDe(f)) return 2;
    return r;
}
