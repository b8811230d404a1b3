#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class TCompteurEssai : public TGestionCompteurVerrouillage {
public:
    using TGestionCompteurVerrouillage::TGestionCompteurVerrouillage;
    std::vector<std::pair<int32_t, const void *>> Appels;
    void SurChangementCompteur(int32_t ADelta, const void *AContexte) override {
        Appels.emplace_back(ADelta, AContexte);
    }
};

} // namespace

TEST(GestionCompteurVerrouillage, IncCompteur) {
    struct Cas {
        int32_t Delta;
        int32_t Compteur;
        bool Resultat;
        size_t Appels;
        bool Leve; // released more than taken
    };
    // Applied in sequence to one counter.
    const Cas cas[] = {
        {0, 0, false, 0, false}, {1, 1, true, 1, false},  {2, 3, true, 2, false},
        {0, 3, true, 2, false},  {-1, 2, true, 3, false}, {-5, 0, false, 4, true},
        {-1, 0, false, 5, true}, {1, 1, true, 6, false},
    };
    TCompteurEssai c(QStringLiteral("essai"));
    const int contexte = 0;
    EXPECT_FALSE(c.EstVerrouille());
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Delta);
        if (k.Leve)
            EXPECT_THROW(c.IncCompteur(k.Delta, &contexte), EInvalidOp);
        else
            EXPECT_EQ(c.IncCompteur(k.Delta, &contexte), k.Resultat);
        EXPECT_EQ(c.FCompteur, k.Compteur);
        ASSERT_EQ(c.Appels.size(), k.Appels);
    }
    EXPECT_EQ(c.Appels[0], std::make_pair(1, static_cast<const void *>(&contexte)));
    EXPECT_EQ(c.Appels[3].first, -5);
    c.Reinitialiser();
    EXPECT_EQ(c.FCompteur, 0);
    EXPECT_EQ(c.Appels.size(), 6u);
}

// A release in a destructor while an exception passes keeps the count at 0 and does not
// raise a second time, which would end the program.
TEST(GestionCompteurVerrouillage, RelacheSurcroitPendantUneException) {
    TGestionCompteurVerrouillage c(QStringLiteral("essai"));
    struct TRelache {
        TGestionCompteurVerrouillage &V;
        ~TRelache() { EXPECT_FALSE(V.IncCompteur(-1)); }
    };
    EXPECT_THROW(
        {
            TRelache r{c};
            throw EAbort(QString());
        },
        EAbort);
    EXPECT_EQ(c.FCompteur, 0);
}

// A guard whose count a rollback gave back inside its scope releases at a normal exit:
// the destructor's release keeps the count at 0 and neither raises nor ends the program.
TEST(GestionCompteurVerrouillage, RelacheDeGardeApresRollback) {
    TGestionCompteurVerrouillage c(QStringLiteral("essai"));
    struct TGarde {
        TGestionCompteurVerrouillage &V;
        ~TGarde() { V.RelacherDepuisDestructeur(); }
    };
    {
        c.IncCompteur(1);
        TGarde g{c};
        c.Reinitialiser(); // what a rollback to before the take does
    }
    EXPECT_EQ(c.FCompteur, 0);
    EXPECT_FALSE(c.EstVerrouille());
}

// The counters' informations attached to a transaction give back the counters and the
// domain, without the hook; the council session numbers are left as they are.
TEST(CompteursVerrouillagesDizudo, RollbackParLesInformations) {
    const TPtr<TCompteursVerrouillagesDizudo> c = Creer<TCompteursVerrouillagesDizudo>();
    EXPECT_EQ(c->FPourCompactageCours.Debug(), "compactage");
    EXPECT_EQ(c->FPourMajAnnulations.Debug(), "annulation");
    EXPECT_EQ(c->FPourMaintienCoursCoEnseignement.Debug(), "CoEnseignement");
    c->FPourMajAnnulations.IncCompteur(1);
    c->AjouterDomaineMajAnnulations(TypeDomaine(0b0110));

    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    for (const bool commit : {false, true}) {
        const TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        for (auto &i : c->CreateInfosRollback())
            t->AjouterInfosTransactionSupplementaire(std::move(i));
        c->FPourCompactageCours.IncCompteur(2);
        c->FPourMajAnnulations.IncCompteur(-1);
        c->FPourMaintienCoursCoEnseignement.IncCompteur(1);
        c->AjouterDomaineMajAnnulations(TypeDomaine(0b1000));
        c->AjouterNumeroSessionConseil(commit ? 4 : 9);
        commit ? t->Commit() : t->Rollback();
        if (!commit) {
            EXPECT_EQ(c->FPourCompactageCours.FCompteur, 0);
            EXPECT_EQ(c->FPourMajAnnulations.FCompteur, 1);
            EXPECT_EQ(c->FPourMaintienCoursCoEnseignement.FCompteur, 0);
            EXPECT_EQ(c->FDomaineMajAnnulations.Valeur, 0b0110u);
        }
    }
    EXPECT_EQ(c->FPourCompactageCours.FCompteur, 2);
    EXPECT_EQ(c->FPourMajAnnulations.FCompteur, 0);
    EXPECT_EQ(c->GetDomaineMajAnnulations().Valeur, 0b1110u);
    EXPECT_EQ(c->GetDomaineMajAnnulations().Valeur, 0u);
    EXPECT_EQ(c->GetNumerosSessionConseil(), TCardinalDynArray({4, 9}));
    EXPECT_TRUE(c->GetNumerosSessionConseil().isEmpty());
    // Freed by its owner, as the base's object dictionary does.
    c->Free();
}

// The grouped information a base level gets also gives back the council sessions a failed
// treatment had taken out of the waiting set.
TEST(CompteursVerrouillagesDizudo, RollbackGroupeRendLesSessions) {
    const TPtr<TCompteursVerrouillagesDizudo> c = Creer<TCompteursVerrouillagesDizudo>();
    c->AjouterNumeroSessionConseil(7);
    c->AjouterNumeroSessionConseil(3);
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        const TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        t->AjouterInfosTransactionSupplementaire(c->CreateInfoRollbackGroupee());
        EXPECT_EQ(c->GetNumerosSessionConseil(), TCardinalDynArray({3, 7}));
        c->AjouterNumeroSessionConseil(5);
        commit ? t->Commit() : t->Rollback();
    }
    EXPECT_EQ(c->GetNumerosSessionConseil(), TCardinalDynArray({5}));
    c->Free();
}
