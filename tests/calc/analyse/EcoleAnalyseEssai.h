#pragma once

// A school for the analyses: 36 working weeks, the fake course services, and a picture
// of the tables a trial must leave as they were.

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

struct TEcoleAnalyseEssai : TEcoleCalculEssai {
    using G = TypeGenreRessource;

    TPtr<TFauxServicesCours> Faux = TFauxServicesCours::Installer(*Base);
    const TypeDomaine Toutes = Semaines(1, 36);
    uint32_t Ppj = 0;

    void SetUp() override {
        SemainesAB(36);
        // 36 weeks from Monday 4 September 2023, so that every week is a working one.
        Annee(45173, 45424);
        Ppj = Base->ParametresGrille->GetPlacesParJour();
        ASSERT_GE(Ppj, 4u);
    }
    // A course placed at APlace on every week, holding the resources.
    uint32_t Place(uint32_t APlace, std::initializer_list<std::pair<G, uint32_t>> ARessources,
                   uint32_t ADuree = 1) {
        const uint32_t c = CoursPlace(ADuree, APlace, Toutes);
        for (const auto &[g, r] : ARessources) Lier(c, g, r);
        return c;
    }

    // Every course with its place, state and weeks; the number of rows of the relation,
    // substitution and cancellation tables.
    struct TypeInstantane {
        std::vector<std::tuple<uint32_t, uint32_t, int, uint64_t>> Cours;
        int32_t Relations = 0, Substitutions = 0, Annulations = 0;
        bool operator==(const TypeInstantane &) const = default;
    };
    TypeInstantane Instantane() const {
        TypeInstantane r;
        for (uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours &c = Base->XiCours->GetExistant(n);
            r.Cours.emplace_back(n, c.Place, int(c.Etat), c.DomaineCours.Valeur);
        }
        r.Relations = Base->XiRelationCoursRessource->NombreArticles();
        r.Substitutions = Base->XiRelationCoursSubstitut->NombreArticles();
        r.Annulations = Base->XiAnnulationCours->NombreArticles();
        return r;
    }
};
