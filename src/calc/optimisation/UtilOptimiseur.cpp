/*
 * Ranks the courses of one genre by the score of their resources and judges whether moved courses
 * improve the chosen resource. Both rest on FCourante, the snapshot of the engine's statistics:
 * the ranking reads its records, and the judgement compares against it and FReference through
 * FDeltaEval. An accepted move is imported into FCourante, so a later call to CoursAOptimiser
 * ranks with the new scores.
 */
#include "calc/optimisation/UtilOptimiseur.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/optimisation/MoteurStatistiques.h"
#include "calc/optimisation/ParametresOptimisation.h"
#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"

#include <algorithm>
#include <utility>
#include <vector>

TAV_RESSOURCE(UtilOptimiseur, RS_SansMoteur, "La base n'a pas de moteur de statistiques.")

namespace {
using G = TypeGenreRessource;
} // namespace

TUtilOptimiseur::TUtilOptimiseur(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeDomaine ADomaine)
    : FBase(ABase), FGenre(AGenre), FNumero(ANumero), FMoteur(MoteurStatistiques(ABase)),
      FCourante(std::make_unique<TAssociationRessourceStats>()),
      FReference(std::make_unique<TAssociationRessourceStats>()), FDomaine(ADomaine) {
    // Checked before the engine is dereferenced, here and for FDeltaEval.
    if (!FMoteur)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(UtilOptimiseur_RS_SansMoteur));
    FMoteur->SetParametres(ParametresOptimisationDeCalculateur(*FBase.ParametresCalculateur));
    // Built without a resource or snapshots; Amelioration supplies them through Init before each
    // calculation.
    FDeltaEval =
        std::make_unique<TDeltaEval>(*FMoteur, 0, G::Professeur, G::Classe, nullptr, nullptr);
    FDeltaEval->AutoriserDepassementSeuils = false;
    FMoteur->PreparerPourOptimisation(FDomaine);
    // Both snapshots start equal, and only FCourante is changed later.
    FCourante->Assign(FMoteur->Statistiques());
    FReference->Assign(FMoteur->Statistiques());
}

TUtilOptimiseur::~TUtilOptimiseur() = default;

TypeListeCardinal &TUtilOptimiseur::CoursAOptimiser(TypeListeCardinal &ACours) {
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    std::vector<std::pair<double, uint32_t>> totaux;
    for (uint32_t c : FBase.XiCours->TousLesNumeros()) {
        const TypeCours &cours = FBase.XiCours->GetExistant(c);
        if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils ||
            !cours.EstExtrait || cours.Etat != Pose || (cours.DomaineCours * FDomaine).EstVide())
            continue;
        // Kept apart from the total, so that a course whose resources score 0 is still listed,
        // while one without a resource of the genre is left out.
        bool trouve = false;
        double total = 0;
        for (uint32_t n : relations.RelationsDuCours(c)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            if (r.GenreRessource != FGenre) continue;
            trouve = true;
            // A course with two teachers scoring 10 and 5 ranks with 15, ahead of a course whose
            // only teacher scores 12.
            total += FMoteur->_Evaluer_Reel(FGenre, r.NumeroRessource,
                                            FCourante->GetStats(FGenre, r.NumeroRessource));
        }
        if (trouve) totaux.emplace_back(total, c);
    }
    // Comparing the numbers on equal totals makes the order independent of the listing: totals 12,
    // 12 and 20 for courses 3, 8 and 5 give 5, 8, 3.
    std::sort(totaux.begin(), totaux.end(), [](const auto &A, const auto &B) {
        return A.first != B.first ? A.first > B.first : A.second > B.second;
    });
    ACours.Clear();
    for (const auto &t : totaux) ACours.Add(t.second);
    return ACours;
}

bool TUtilOptimiseur::Amelioration(std::span<const uint32_t> ACoursDeplaces) {
    // The opposite side, on which the cost of the move is weighed. The genre is tested here rather
    // than at construction, so an object of another genre can still list its courses.
    G autre;
    if (FGenre == G::Professeur)
        autre = G::Classe;
    else if (FGenre == G::Classe)
        autre = G::Professeur;
    else
        throw ENonImplementePourDllConv(QStringLiteral("TUtilOptimiseur.Genre"));
    FDeltaEval->Init(FNumero, FGenre, autre, FCourante.get(), FReference.get());
    FDeltaEval->SetCoursDeplaces(ACoursDeplaces);
    if (!FDeltaEval->CalculerAmelioration(FDomaine)) return false;
    // Reached only on acceptance. The import replaces the records of the resources in the
    // modifications and leaves the others as they were.
    FCourante->Import(FDeltaEval->GetAssocModifs());
    return true;
}
