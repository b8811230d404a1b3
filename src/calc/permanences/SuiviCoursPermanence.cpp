/*
 * Finds out which courses changed between two looks at the course table, and turns them into the
 * resources and days of the grid that a supervision calculation has to redo. Photographier records
 * a state for each course, Indexer notes which resources read each course, and Changements
 * compares the table with the record position by position, renewing the record as it goes. The
 * photograph has to come first, since it empties the index. When Entier comes back, only a new
 * photograph followed by indexing makes the two usable again.
 */
#include "calc/permanences/SuiviCoursPermanence.h"

#include "calc/permanences/InfosRessourcePermanence.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {
const TypeEnsembleStatut cTousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                      EnseignementHistorique};
} // namespace

TSuiviCoursPermanence::TypeCoursLu TSuiviCoursPermanence::EtatDe(TBaseViVur &ABase,
                                                                 uint32_t ACours) {
    TypeCoursLu e;
    const TypeCours *c = ABase.XiCours->Get(ACours);
    if (!c) return e;
    // A child's place is its father's: reading it through the table follows a moved father.
    e.Place = ABase.XiCours->GetPlace(ACours);
    e.Duree = c->Duree;
    e.Periode = c->Periode;
    e.Parente = uint8_t(c->Parente);
    e.Statut = uint8_t(c->StatutCours);
    e.Etat = uint8_t(c->Etat);
    e.Domaine = c->DomaineCours;
    return e;
}

void TSuiviCoursPermanence::Photographier(TBaseViVur &ABase) {
    FEtatsCours.clear();
    for (uint32_t n : ABase.XiCours->TousLesNumeros())
        FEtatsCours.emplace_back(n, EtatDe(ABase, n));
    FRessourcesDeCours.clear();
    FIndexees.clear();
}

void TSuiviCoursPermanence::Indexer(
    TBaseViVur &ABase, TypeDomaine ADomaine,
    const std::map<uint32_t, std::unique_ptr<TInfosRessource>> &AClasses,
    const std::map<uint32_t, std::unique_ptr<TInfosRessource>> &AParties) {
    // Entries are replaced, never removed, between two photographs: the same count is the
    // same resources.
    if (FIndexees.size() == AClasses.size() + AParties.size()) return;
    for (const auto *infos : {&AClasses, &AParties})
        for (const auto &[r, i] : *infos) {
            const TypeGenreRessource g = i->GenreRessource();
            if (!FIndexees.insert({g, r}).second) continue;
            // Every course of the resource, whatever its status and weeks: a course that
            // changes them reaches the same resources.
            for (uint32_t c : ABase.XiRelationCoursRessource->CoursDeRessource(g, r, cTousStatuts,
                                                                               ADomaine, {}, true))
                FRessourcesDeCours[c].emplace_back(g, r);
        }
}

TSuiviCoursPermanence::TypeChangements TSuiviCoursPermanence::Changements(TBaseViVur &ABase) {
    TypeChangements r;
    const auto &numeros = ABase.XiCours->TousLesNumeros();
    // The loop below pairs the two lists by position, so a different count has to end the
    // comparison before it starts. One course removed and another added leave the count equal; the
    // test on the numbers catches that case.
    if (size_t(numeros.size()) != FEtatsCours.size()) {
        r.Entier = true;
        return r;
    }
    TParametresGrille &g = *ABase.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    const auto ajouterJours = [&](const TypeCoursLu &AEtat) {
        // With 10 places a day, a course at place 18 lasting 4 covers places 18 to 21 and gives
        // days 1 and 2. The sum is made in 64 bits so that a very large place cannot wrap round,
        // and places beyond the cycle give no day.
        for (uint64_t p = AEtat.Place; p < uint64_t(AEtat.Place) + AEtat.Duree && p < ppc; ++p)
            r.Jours.insert(uint32_t(p) / ppj);
    };
    for (size_t k = 0; k < FEtatsCours.size(); ++k) {
        const uint32_t n = numeros[qsizetype(k)];
        auto &[numero, avant] = FEtatsCours[k];
        if (numero != n) {
            r.Entier = true;
            return r;
        }
        const TypeCoursLu maintenant = EtatDe(ABase, n);
        if (maintenant == avant) continue;
        // A father's children read its place: the index would be stale.
        if (maintenant.Parente != avant.Parente) {
            r.Entier = true;
            return r;
        }
        ajouterJours(avant);
        ajouterJours(maintenant);
        if (const auto i = FRessourcesDeCours.find(n); i != FRessourcesDeCours.end())
            r.Ressources.insert(i->second.begin(), i->second.end());
        // The record is renewed course by course, so an Entier met further on leaves it partly
        // renewed.
        avant = maintenant;
    }
    return r;
}
