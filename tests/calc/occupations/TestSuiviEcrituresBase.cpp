/*
 * Checks two counters that follow the writes made to a base: one moves on every write tried here,
 * the other only when something besides a course's placement has changed. A table of writes runs
 * against one course linked to one teacher. Each entry is written in its own transaction and
 * rolled back, with the counters compared across both steps, so the next entry starts from the
 * same rows.
 */
#include "calc/occupations/SuiviEcrituresBase.h"

#include "calc/EcoleCalculEssai.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct SuiviEcrituresEssai : TEcoleCalculEssai {
    uint32_t Professeur = 0, Cours1 = 0, Relation = 0;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Cours1 = CoursPlace(1, 3, Semaines(1, 4));
            Relation = Lier(Cours1, TypeGenreRessource::Professeur, Professeur);
        });
    }
    // Reads the whole record, lets the modifier change it and writes it back, so the cases built
    // on it all go through the same Modifier call. What tells a move from a structural change is
    // thus the fields that differ, not the method called.
    void ModifierCours(const std::function<void(TypeCours &)> &AModifier) {
        TypeCours r = Base->XiCours->GetExistant(Cours1);
        AModifier(r);
        Base->XiCours->Modifier(Cours1, r);
    }
};

} // namespace

// Every write moves the write counter; only a course's move leaves the structure counter as it
// was. A rollback is a write too, told through the rows it gives back.
TEST_F(SuiviEcrituresEssai, CompteursSelonLEcriture) {
    struct Cas {
        const char *Nom;
        std::function<void()> Ecrire;
        bool Structure;
    };
    // The lambdas run later, inside the transaction opened by the loop; building the table writes
    // nothing.
    const std::vector<Cas> cas{
        {"place", [&] { ModifierCours([](TypeCours &r) { r.Place = 7; }); }, false},
        {"état et raison d'échec",
         [&] {
             ModifierCours([](TypeCours &r) {
                 r.Etat = EnEchec;
                 r.RaisonEchec = PasDePlace;
                 r.DernierePlaceConnue = 3;
             });
         },
         false},
        {"durée", [&] { ModifierCours([](TypeCours &r) { r.Duree = 2; }); }, true},
        {"statut",
         [&] { ModifierCours([](TypeCours &r) { r.StatutCours = EnseignementRemplacement; }); },
         true},
        {"relation modifiée",
         [&] {
             TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(Relation);
             r.DomaineRelation = Semaines(1, 2);
             Base->XiRelationCoursRessource->Modifier(Relation, r);
         },
         true},
        {"salle créée",
         [&] {
             Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
         },
         true},
        {"relation supprimée", [&] { Base->XiRelationCoursRessource->Supprimer({Relation}); },
         true},
    };
    TSuiviEcrituresBase &suivi = TSuiviEcrituresBase::DeBase(*Base);
    EXPECT_EQ(&suivi, &TSuiviEcrituresBase::DeBase(*Base));
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint64_t ecritures = suivi.GenerationEcritures();
        const uint64_t structure = suivi.GenerationStructure();
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        k.Ecrire();
        EXPECT_NE(suivi.GenerationEcritures(), ecritures);
        EXPECT_EQ(suivi.GenerationStructure() != structure, k.Structure);
        // Given back, the rows changed again.
        const uint64_t avantRollback = suivi.GenerationEcritures();
        // Taken again because a structural write has already moved it: compared with the first
        // snapshot, a rollback that went unnoticed would still pass.
        const uint64_t structureAvantRollback = suivi.GenerationStructure();
        tr->Rollback();
        EXPECT_NE(suivi.GenerationEcritures(), avantRollback);
        EXPECT_EQ(suivi.GenerationStructure() != structureAvantRollback, k.Structure);
    }
    // Reading writes nothing.
    const uint64_t ecritures = suivi.GenerationEcritures();
    (void)Base->XiCours->GetExistant(Cours1);
    (void)Base->XiRelationCoursRessource->RelationsDuCours(Cours1);
    EXPECT_EQ(suivi.GenerationEcritures(), ecritures);
}
