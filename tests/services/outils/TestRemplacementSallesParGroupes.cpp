/*
 * Checks which courses are handed to the course service when rooms are replaced through their
 * groups. A fake course service is installed in the base and records each request instead of
 * carrying it out. The test builds rooms, a group and courses, calls the replacement for several
 * selections, and compares the recorded rooms, courses and weeks with those expected.
 */
#include "services/outils/RemplacementSallesParGroupes.h"

#include "calc/FauxServicesCours.h"
#include "school/requetes/CoursEssai.h"

#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records each room replacement asked of the course service.
class TServicesGroupesDeSalles : public TFauxServicesCours {
public:
    using TFauxServicesCours::TFauxServicesCours;
    // Holds copies in vectors: the spans received by the call own nothing and may no longer be
    // valid when the test reads them.
    struct TypeAppel {
        std::vector<uint32_t> Salles;
        std::vector<uint32_t> Cours;
        TypeDomaine Semaines;
    };
    std::vector<TypeAppel> AppelsRetablir;
    void RetablirGroupesDeSalles(const TypeDateEffet &, std::span<const uint32_t> ASalles,
                                 std::span<const uint32_t> ANosCours,
                                 const TypeDomaine &ADomaine) override {
        AppelsRetablir.push_back(
            {{ASalles.begin(), ASalles.end()}, {ANosCours.begin(), ANosCours.end()}, ADomaine});
    }
    static TPtr<TServicesGroupesDeSalles> Installer(TBaseViVur &ABase) {
        TPtr<TServicesGroupesDeSalles> f = Creer<TServicesGroupesDeSalles>(ABase);
        // Registered under the interface's identifier, the fake is what the code under test finds
        // when it asks the base for the course service. The typed pointer is returned as well so
        // that the test can read the calls.
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(f.get())));
        return f;
    }
};

} // namespace

// Rooms L1 and L2 form the group Labos, Seule has none. Courses: A uses L1 and L2, B uses L1
// in weeks 30 to 40 only, C uses Seule, D uses L2.
TEST(RemplacementSallesParGroupes, CoursDesSallesGroupees) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const auto salle = [&](const char *ANom) {
        return base->XiSalle->Creer(TypeSalle{0, QString::fromUtf8(ANom), 1, 1, 0, false, {}, 0});
    };
    const uint32_t labos = salle("Labos"), l1 = salle("L1"), l2 = salle("L2"),
                   seule = salle("Seule");
    base->XiRelationSalles->Creer(TypeRelationSalles{0, labos, l1, 0});
    base->XiRelationSalles->Creer(TypeRelationSalles{0, labos, l2, 0});
    const uint32_t a = CreerCours(*base, DomainePlein), b = CreerCours(*base, DomainePlein),
                   c = CreerCours(*base, DomainePlein), d = CreerCours(*base, DomainePlein);
    LierAuCours(*base, a, TypeGenreRessource::Salle, l1);
    LierAuCours(*base, a, TypeGenreRessource::Salle, l2);
    LierAuCours(*base, b, TypeGenreRessource::Salle, l1, Semaines(30, 40));
    LierAuCours(*base, c, TypeGenreRessource::Salle, seule);
    LierAuCours(*base, d, TypeGenreRessource::Salle, l2);
    const TPtr<TServicesGroupesDeSalles> service = TServicesGroupesDeSalles::Installer(*base);

    struct Cas {
        const char *Nom;
        std::vector<uint32_t> Selection;
        TypeDomaine Semaines;
        std::vector<uint32_t> Cours;
    };
    // With L2 and L1 in weeks 1 to 10, A is reached through both rooms but listed once, B is left
    // out because its link covers only weeks 30 to 40, and D comes through L2. Weeks 35 to 36 meet
    // B's link, so it appears there. C never appears, since Seule has no group.
    const Cas cas[] = {
        {"aucune salle", {}, DomainePlein, {}},
        {"salle sans groupe", {seule}, DomainePlein, {}},
        {"cours commun une fois", {l2, l1}, Semaines(1, 10), {a, d}},
        {"semaines rencontrant la relation", {l1}, Semaines(35, 36), {a, b}},
        {"avec une salle sans groupe", {seule, l2}, DomainePlein, {a, d}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        service->AppelsRetablir.clear();
        RemplacerSallesParGroupes(*base, k.Selection, k.Semaines);
        // One call is expected even for an empty selection or a room without group, with an empty
        // list of courses. The ASSERT also protects front() below.
        ASSERT_EQ(service->AppelsRetablir.size(), 1u);
        const auto &appel = service->AppelsRetablir.front();
        // The selection is passed on as given, in its order and with the rooms that have no group.
        EXPECT_EQ(appel.Salles, k.Selection);
        EXPECT_EQ(appel.Cours, k.Cours);
        EXPECT_EQ(appel.Semaines, k.Semaines);
    }
}
