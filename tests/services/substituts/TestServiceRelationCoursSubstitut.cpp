#include "services/substituts/EssaiSubstitution.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/transactions/TransactionBase.h"

#include "core/services/Resultat.h"

#include <gtest/gtest.h>

namespace {

struct Liaisons : TEssaiSubstitution {
    TypeRelationCoursSubstitut Lien(uint32_t ANumero) const {
        return Base->XiRelationCoursSubstitut->GetExistant(ANumero);
    }
};

// Only a normal course with a substitute or a history course, or a history course with a
// substitute; never over no week, never on a public holiday the normal course does not hold.
TEST_F(Liaisons, CreerVerifieLesStatutsEtLesFeries) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t autreNormal = Placer(EnseignementNormal, 1, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t autreSubstitut = Placer(EnseignementRemplacement, 3, Cycles({4}));
    const uint32_t historique = Placer(EnseignementHistorique, 4, Cycles({4}));
    const uint32_t conseil = Placer(ConseilDeClasse, 5, Cycles({4}));
    const QString statuts =
        QStringLiteral("Relation cours-substitut créée avec mauvais status cours");
    const struct {
        uint32_t Normal, Substitut;
        TypeDomaine Domaine;
        QString Message; // empty: accepted
        bool Refuse;
    } cas[] = {
        {normal, substitut, TypeDomaine(), QString(), true},
        {substitut, autreSubstitut, Cycles({4}), statuts, true},
        {substitut, normal, Cycles({4}), statuts, true},
        {normal, autreNormal, Cycles({4}), statuts, true},
        {normal, conseil, Cycles({4}), statuts, true},
        {historique, historique, Cycles({4}), statuts, true},
        {normal, substitut, Cycles({4}), QString(), false},
        {normal, historique, Cycles({4}), QString(), false},
        {historique, substitut, Cycles({4}), QString(), false},
    };
    for (const auto &c : cas) {
        uint32_t cree = 99;
        try {
            Liens->Creer(c.Normal, c.Substitut, c.Domaine, cree);
            EXPECT_FALSE(c.Refuse) << c.Normal << " " << c.Substitut;
            EXPECT_EQ(Lien(cree).NumeroCoursNormal, c.Normal);
            EXPECT_EQ(Lien(cree).Domaine, c.Domaine);
            EXPECT_EQ(Lien(cree).NumeroAuteur, 0u);
            EXPECT_GT(Lien(cree).DateAuteur, 0.0);
        } catch (const EArgumentInvalide &e) {
            EXPECT_TRUE(c.Refuse) << c.Normal << " " << c.Substitut;
            EXPECT_EQ(e.Message(), c.Message);
            EXPECT_EQ(cree, 0u);
        }
    }
    uint32_t aucun = 0;
    EXPECT_THROW(Liens->Creer(9999, substitut, Cycles({4}), aucun), EExceptionArticleInexistant);

    // Weeks 37 and 38 lie after the year's last day, as a holiday does: refused for a
    // substitute, carrying those weeks; accepted from a history course.
    const uint32_t annuel = Placer(EnseignementNormal, 6, Semaines(1, 40));
    const uint32_t historiqueAnnuel = Placer(EnseignementHistorique, 7, Semaines(1, 40));
    uint32_t cree = 0;
    try {
        Liens->Creer(annuel, substitut, Semaines(35, 38), cree);
        ADD_FAILURE();
    } catch (const EAmenagementDomaineFerie &e) {
        EXPECT_EQ(e.Message(), "Impossible de remplacer sur jour férié");
        EXPECT_EQ(TypeDomaine(e.DomaineConflit()), Semaines(37, 38));
    }
    EXPECT_NO_THROW(Liens->Creer(historiqueAnnuel, autreSubstitut, Semaines(35, 38), cree));
}

// Changing the weeks: left without any the link goes and the labels of the removed weeks are
// still cleared; added weeks take the normal course's label only when one single label covers
// every week of the old link. The author stamp and its removal.
TEST_F(Liaisons, ModifierDomaineEtAuteur) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Semaines(3, 8));
    TypeEtiquetteCours e{};
    e.OrigineCreation = OCEC_Utilisateur;
    e.Raison = QStringLiteral("Sortie");
    const uint32_t etiquette = Base->XiEtiquetteCours->Creer(e);
    for (uint32_t c : {3u, 4u})
        Base->XiRelationCoursEtiquette->Creer(TypeRelationCoursEtiquette{0, normal, etiquette, c});
    const uint32_t lien = SubstituerCours(*Base, normal, substitut, Semaines(3, 4));
    const QString propager =
        QStringLiteral("propager %1 %2 %3").arg(normal).arg(etiquette).arg(Cycles({5}).Valeur);

    Liens->ModifierDomaine(lien, TypeDomaine(), Cycles({5}));
    EXPECT_EQ(Lien(lien).Domaine, Semaines(3, 5));
    EXPECT_TRUE(Etiquettes->Appels.contains(propager));
    // Week 5 holds no label: nothing spreads onto week 6.
    Etiquettes->Appels.clear();
    Liens->ModifierDomaine(lien, TypeDomaine(), Cycles({6}));
    EXPECT_TRUE(Etiquettes->Appels.filter(QStringLiteral("propager")).isEmpty());

    Liens->ModifierAuteur(lien, Professeur, GIA_Professeur);
    const double date = Lien(lien).DateAuteur;
    Liens->SupprimerAuteur(lien);
    EXPECT_EQ(Lien(lien).NumeroAuteur, 0u);
    EXPECT_EQ(Lien(lien).GenreAuteur, GIA_Professeur);
    EXPECT_EQ(Lien(lien).DateAuteur, date);

    Etiquettes->Appels.clear();
    Liens->ModifierDomaine(lien, DomainePlein, TypeDomaine());
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->Existe(lien));
    EXPECT_EQ(Etiquettes->Appels, QStringList{QStringLiteral("etiquette %1").arg(normal)});
}

// Deleting links: one at a time, or an array that keeps what it deleted before a failure.
TEST_F(Liaisons, SupprimerTableau) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t s1 = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t s2 = Placer(EnseignementRemplacement, 3, Cycles({5}));
    const uint32_t l1 = SubstituerCours(*Base, normal, s1, Cycles({4}));
    const uint32_t l2 = SubstituerCours(*Base, normal, s2, Cycles({5}));
    const uint32_t tableau[] = {l1, 9999, l2};
    const TPtr<IResultat> r = Liens->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->Existe(l1));
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->Existe(l2));

    const uint32_t l3 = SubstituerCours(*Base, normal, s1, Cycles({4}));
    const uint32_t avecErreur[] = {l3, 9999};
    EXPECT_THROW(Liens->SupprimerTableau(avecErreur, OOT_AnnulerSiErreur), EResultat);
    EXPECT_FALSE(Base->XiRelationCoursSubstitut->Existe(l3));
}

// A substitute whose link lies inside the weeks goes whole, even with weeks outside them; one
// whose link only meets them loses those weeks; a history substitute is left.
TEST_F(Liaisons, EnleverSubstituts) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t autre = Prof(QStringLiteral("Durand"));
    const uint32_t entier = Placer(EnseignementRemplacement, 2, Semaines(4, 8), autre);
    const uint32_t partiel = Placer(EnseignementRemplacement, 3, Semaines(5, 7), autre);
    const uint32_t historique = Placer(EnseignementHistorique, 4, Semaines(4, 6), autre);
    SubstituerCours(*Base, normal, entier, Cycles({5}));
    SubstituerCours(*Base, normal, partiel, Semaines(5, 7));
    SubstituerCours(*Base, normal, historique, Semaines(4, 6));
    Liens->EnleverSubstituts(normal, Semaines(4, 5), 0);
    EXPECT_FALSE(Base->XiCours->Existe(entier));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(partiel), Semaines(6, 7));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(historique), Semaines(4, 6));

    // A course without links opens no transaction level.
    int32_t niveaux = 0;
    Base->AjouterFournisseurInfosTransaction([&](ITransactionBase &) {
        ++niveaux;
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    });
    Liens->EnleverSubstituts(Placer(EnseignementNormal, 5, Toutes), DomainePlein, 0);
    EXPECT_EQ(niveaux, 0);
    Liens->EnleverSubstituts(normal, Cycles({6}), 0);
    EXPECT_GE(niveaux, 1);
}

} // namespace
