/*
 * Exercises the transfer of cancellations and substitution links from one course to another over
 * chosen weeks. Each test places courses, attaches cancellations or substitutes to the source,
 * calls TransfererAmenagementsCours with a mode, then reads the tables again for source and
 * target. The mode decides whether the source loses what the target receives or keeps it, and
 * which kinship between the two courses is accepted.
 */
#include "services/substituts/CorrectionCoursEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct TransfertAmenagements : TEssaiSubstitutionCorrigee {
    // The last argument, the absence number, is fixed at 0, so a cancellation tied to a given
    // absence has to be read through DomaineAnnulation directly.
    TypeDomaine Annulees(uint32_t ACours, TypeCauseAnnulationCours ACause) const {
        return Base->XiAnnulationCours->DomaineAnnulation(ACours, ACause, 0);
    }
    // A relation number of 0 means the two courses are not linked; the empty domain returned then
    // lets a test check a vanished link with EstVide.
    TypeDomaine Lien(uint32_t ANormal, uint32_t ASubstitut) const {
        const uint32_t l =
            Base->XiRelationCoursSubstitut->RelationNormalSubstitut(ANormal, ASubstitut);
        return l ? Base->XiRelationCoursSubstitut->GetDomaine(l) : TypeDomaine();
    }
    uint32_t Enfant(uint32_t APere, uint32_t APlace) {
        const uint32_t f = Fils(APere, TypeGenrePeriode::SemaineAB, APlace, 1);
        Lier(f, G::Professeur, Professeur);
        return f;
    }
};

// A mode that does not fit the two courses is refused before anything changes.
TEST_F(TransfertAmenagements, ModesRefuses) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t autre = Placer(EnseignementNormal, 1, Toutes);
    const uint32_t pere = Pere(1, Toutes);
    const uint32_t fils = Enfant(pere, 2);
    // Acts as a witness for the four cases starting from normal: they all ask for week 4, so a
    // transfer begun before its refusal would show on normal or autre after the loop.
    AnnulerCours(*Base, normal, cacManuelle, Cycles({4}));
    const struct {
        uint32_t Source, Cible;
        TypeTransfertAmenagements Mode;
        const char *Message;
    } cas[] = {
        {pere, fils, cTransfertFractionnementCompactage,
         "Transfert mode std entre cours de parentés différentes"},
        {normal, autre, cTransfertPereVers1erFils,
         "TransfererAmenagementsCours : mode incompatible avec parentés"},
        {normal, autre, cTransfertCopie1erFilsVersFreres,
         "Transfert mode fils entre cours non fils"},
        {normal, autre, cTransfertHistorisation,
         "Transfert mode historisation vers cours non historique"},
        {normal, autre, cTransfertsFilsVersPere,
         "TransfererAmenagementsCours : mode incompatible avec parentés"},
    };
    for (const auto &c : cas) {
        try {
            Service->TransfererAmenagementsCours(c.Source, c.Cible, Cycles({4}), c.Mode);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            // The text is compared as well as the type, since every refusal here raises the same
            // exception class.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_EQ(Annulees(normal, cacManuelle), Cycles({4}));
    EXPECT_TRUE(Annulees(autre, cacManuelle).EstVide());
}

// A manual cancellation moves over the weeks asked; an absence cancellation leaves the
// source and is not given to the target. A link wholly inside the weeks moves; one that
// holds other weeks splits its substitute, the weeks asked going to the target.
TEST_F(TransfertAmenagements, AnnulationsEtSubstitutsDeplaces) {
    const uint32_t source = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t cible = Placer(EnseignementNormal, 0, Toutes);
    AnnulerCours(*Base, source, cacManuelle, Cycles({4, 5}));
    const uint32_t absence = AbsenceDuProfesseur(0, 4, 10, 4);
    AnnulerCours(*Base, source, cacAbsence, Cycles({4}), absence);
    const uint32_t dedans = Placer(EnseignementRemplacement, 1, Cycles({4}));
    SubstituerCours(*Base, source, dedans, Cycles({4}));
    const uint32_t aCheval = Placer(EnseignementRemplacement, 2, Cycles({4, 6}));
    SubstituerCours(*Base, source, aCheval, Cycles({4, 6}));
    // Taken once all courses are placed and just before the transfer, so that Nouveau can pick out
    // the course created by the split.
    const auto avant = CoursReels();

    Service->TransfererAmenagementsCours(source, cible, Cycles({4}),
                                         cTransfertFractionnementCompactage);
    // Weeks 4 and 5 were cancelled and week 4 was asked, so week 5 stays behind.
    EXPECT_EQ(Annulees(source, cacManuelle), Cycles({5}));
    EXPECT_EQ(Annulees(cible, cacManuelle), Cycles({4}));
    EXPECT_TRUE(Base->XiAnnulationCours->DomaineAnnulation(source, cacAbsence, absence).EstVide());
    // Searching by absence covers every course, so an empty list also shows that the target
    // received nothing from it.
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDeLAbsence(absence).isEmpty());
    EXPECT_TRUE(Lien(source, dedans).EstVide());
    EXPECT_EQ(Lien(cible, dedans), Cycles({4}));

    const uint32_t partie = Nouveau(avant);
    // Stops the test here, because the reads below need a real course number.
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(Lire(partie).DomaineCours, Cycles({4}));
    EXPECT_EQ(Lien(cible, partie), Cycles({4}));
    // Of weeks 4 and 6, the original substitute keeps 6 and its link to the source, while the new
    // course carries 4.
    EXPECT_EQ(Lire(aCheval).DomaineCours, Cycles({6}));
    EXPECT_EQ(Lien(source, aCheval), Cycles({6}));
}

// Copying from a child to its brother: the source keeps its cancellation and its link, the
// target receives copies.
TEST_F(TransfertAmenagements, CopieVersFrere) {
    const uint32_t pere = Pere(1, Toutes);
    const uint32_t aine = Enfant(pere, 0);
    const uint32_t frere = Enfant(pere, 0);
    AnnulerCours(*Base, aine, cacManuelle, Cycles({4}));
    const uint32_t s = Placer(EnseignementRemplacement, 1, Cycles({4}));
    SubstituerCours(*Base, aine, s, Cycles({4}));

    Service->TransfererAmenagementsCours(aine, frere, Cycles({4}),
                                         cTransfertCopie1erFilsVersFreres);
    EXPECT_EQ(Annulees(aine, cacManuelle), Cycles({4}));
    EXPECT_EQ(Annulees(frere, cacManuelle), Cycles({4}));
    EXPECT_EQ(Lien(aine, s), Cycles({4}));
    // The copied link points to the same substitute, which now serves both brothers on week 4.
    EXPECT_EQ(Lien(frere, s), Cycles({4}));
}

} // namespace
