/*
 * Checks the table of course labels: what may be created, how a label is found by origin or
 * reason, which text each kind of resource sees, and which labels a course status forbids. A
 * predefined origin can be held by one label at most, while user labels are told apart by their
 * reason. Each test builds its own base, so labels and deletion marks do not carry over.
 */
#include "school/cours/EtiquetteCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/OrigineCreationEtiquetteCours.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutMotif.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeEtiquetteCours Etiquette(TypeOrigineCreationEtiquetteCours AOrigine, const QString &ARaison) {
    TypeEtiquetteCours r{};
    r.OrigineCreation = AOrigine;
    r.Raison = ARaison;
    // The code is the first three characters of the reason, so "Annulé" gives the "Ann" expected
    // further down.
    r.Code = ARaison.left(3);
    return r;
}
} // namespace

TEST(EtiquetteCours, OriginesEtTextesParGenre) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiEtiquetteCours &e = *base->XiEtiquetteCours;
    TypeEtiquetteCours annule = Etiquette(OCEC_Pre_Annule, u"Annulé"_s);
    annule.Libelles[int(TypeGenreRessource::Professeur)] = u"Cours annulé (prof)"_s;
    annule.Libelles[int(TypeGenreRessource::Salle)] = u"Salle libérée"_s;
    // Stored but not returned: a request for Personnel reads the text of Professeur, and one for
    // Materiel reads that of Salle.
    annule.Libelles[int(TypeGenreRessource::Personnel)] = u"jamais lu"_s;
    const uint32_t a = e.Creer(annule);
    EXPECT_EQ(e.LibelleEtiquettePourGenre(a, TypeGenreRessource::Personnel),
              u"Cours annulé (prof)"_s);
    EXPECT_EQ(e.LibelleEtiquettePourGenre(a, TypeGenreRessource::Materiel), u"Salle libérée"_s);
    EXPECT_EQ(e.LibelleEtiquettePourGenre(999, TypeGenreRessource::Salle), QString());
    EXPECT_EQ(e.LibelleEtiquetteDeOrigine(OCEC_Pre_Annule, TypeGenreRessource::Salle),
              u"Salle libérée"_s);

    // A different reason does not help, because the predefined origin is already taken.
    EXPECT_THROW(e.Creer(Etiquette(OCEC_Pre_Annule, u"Annulé bis"_s)),
                 EExceptionCreationImpossible);
    // User labels: any number, reasons differing exactly.
    const uint32_t u1 = e.Creer(Etiquette(OCEC_Utilisateur, u"Sortie"_s));
    const uint32_t u2 = e.Creer(Etiquette(OCEC_Utilisateur, u"Sortie au musée"_s));
    EXPECT_NE(u1, u2);
    EXPECT_THROW(e.Creer(Etiquette(OCEC_Utilisateur, u"Sortie"_s)), EExceptionCreationImpossible);
    EXPECT_EQ(e.NumeroDeRaison(u"Sortie"_s), u1);
    EXPECT_EQ(e.NumeroDeOrigine(OCEC_Pre_Annule), a);
    // Two user labels exist, but this origin does not identify a single one, so the search answers
    // 0.
    EXPECT_EQ(e.NumeroDeOrigine(OCEC_Utilisateur), 0u);
    // An unknown label number is reported as a user label.
    EXPECT_EQ(e.GetOrigineCreation(999), OCEC_Utilisateur);

    EXPECT_EQ(e.CodeDeOrigine(OCEC_Pre_Annule), u"Ann"_s);
    EXPECT_EQ(e.CodeDeOrigine(OCEC_Utilisateur), QString());
    // No label has this origin yet. The reason then comes back empty, while the code lookup on the
    // next line throws.
    EXPECT_EQ(e.RaisonDeOrigine(OCEC_Pre_Deplace), QString());
    EXPECT_THROW(e.CodeDeOrigine(OCEC_Pre_Deplace), EExceptionArticleInexistant);
}

TEST(EtiquetteCours, StatutsEtInterdites) {
    // The last row casts a status outside those above it and gets the same origin as smAucun.
    const struct {
        TypeStatutMotif Statut;
        TypeOrigineCreationEtiquetteCours Origine;
    } cas[] = {{smAucun, OCEC_Pre_ATraiter},
               {smAdministratif, OCEC_Pre_AbsProfMotifAdmn},
               {smPersonnel, OCEC_Pre_AbsProfMotifPerso},
               {smAccompagnateur, OCEC_Pre_AbsProfMotifAcc},
               {smAbsEleve, OCEC_Pre_AbsenceClasse},
               {TypeStatutMotif(9), OCEC_Pre_ATraiter}};
    for (const auto &c : cas)
        EXPECT_EQ(TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(c.Statut), c.Origine);

    // Counts the members of a set by testing each ordinal up to OCEC_Pre_AnnuleParSessionConseil.
    // An origin placed after that one would not be counted.
    const auto compte = [](TypeOriginesCreationEtiquetteCours A) {
        int n = 0;
        for (int o = 0; o <= OCEC_Pre_AnnuleParSessionConseil; ++o)
            n += A.Contient(TypeOrigineCreationEtiquetteCours(o));
        return n;
    };
    EXPECT_EQ(compte(TXiEtiquetteCours::OriginesInterditesPourStatut(EnseignementRemplacement)), 8);
    EXPECT_EQ(compte(TXiEtiquetteCours::OriginesInterditesPourStatut(EnseignementNormal)), 12);
    // The two sets share no origin and together make up the predefined ones, so each predefined
    // origin falls on exactly one side.
    EXPECT_TRUE((OriginesCoursAssures * OriginesCoursNonAssures).EstVide());
    EXPECT_EQ(OriginesCoursAssures + OriginesCoursNonAssures, OriginesPredefinies);
    EXPECT_FALSE(OriginesPredefinies.Contient(OCEC_Utilisateur));

    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiEtiquetteCours &e = *base->XiEtiquetteCours;
    // One label for each status: the moved one is forbidden for normal teaching and the cancelled
    // one for a replacement. The user label appears in neither list.
    const uint32_t deplace = e.Creer(Etiquette(OCEC_Pre_Deplace, u"Déplacé"_s));
    const uint32_t annule = e.Creer(Etiquette(OCEC_Pre_Annule, u"Annulé"_s));
    e.Creer(Etiquette(OCEC_Utilisateur, u"Libre"_s));
    EXPECT_EQ(e.EtiquettesInterditesPourStatut(EnseignementRemplacement),
              TableauCardinal({annule}));
    EXPECT_EQ(e.EtiquettesInterditesPourStatut(EnseignementNormal), TableauCardinal({deplace}));
}

TEST(EtiquetteCours, NonSupprimablesTransactionnelles) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiEtiquetteCours &e = *base->XiEtiquetteCours;
    const uint32_t n = e.Creer(Etiquette(OCEC_Pre_Annule, u"Annulé"_s));
    EXPECT_TRUE(e.EstSupprimable(n));
    // The mark is set inside work that is then undone, and the label can be deleted again
    // afterwards. While it lasts, the mark blocks deletion but not modification.
    FaireEtAnnuler(*base, [&] {
        e.MarquerNonSupprimable(n);
        EXPECT_FALSE(e.EstSupprimable(n));
        EXPECT_TRUE(e.EstModifiable(n));
    });
    EXPECT_TRUE(e.EstSupprimable(n));
    e.MarquerNonSupprimable(n);
    // This second mark is not undone, so it is the emptying of the table that has to clear it.
    e.Vider();
    EXPECT_FALSE(e.EstNonSupprimable(n));
}
