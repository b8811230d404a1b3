#include "services/substituts/CorrectionCoursEssai.h"

#include "services/socle/ResultatOperationTableau.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"

#include "core/services/Resultat.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct ListesSubstitut : TEssaiSubstitutionCorrigee {
    TypeDomaine Manuelles(uint32_t ACours) const {
        return Base->XiAnnulationCours->DomaineAnnulation(ACours, cacManuelle, 0);
    }
    TypeDomaine DomaineDe(uint32_t ACours) const {
        const TypeCours *c = Base->XiCours->Get(ACours);
        return c ? c->DomaineCours : TypeDomaine();
    }
    static TPtr<IResultatOperationTableau> Tableau(const TPtr<IResultat> &AResultat) {
        return TPtr<IResultatOperationTableau>(
            dynamic_cast<IResultatOperationTableau *>(AResultat.get()));
    }
    // The messages of the elements in error.
    static QString Messages(const TPtr<IResultat> &AResultat) {
        QStringList r;
        for (const TPtr<IResultat> &f : AResultat->GetTousLesResultatsFils())
            r.append(f->GetMessage());
        return r.join(u'|');
    }
    static TypeCardinalDomaine Seance(uint32_t ACours, TypeDomaine ADomaine) {
        return TypeCardinalDomaine::Create(ACours, ADomaine);
    }
};

// A list cancelled over weeks 4 and 5: a normal course gets a manual row, a substitute loses
// the weeks unless it is soft-locked and the locked are spared, a class-council course is an
// element in error that stops nothing under OOT_ContinuerSiErreur. No success is counted.
TEST_F(ListesSubstitut, AnnulerOuSupprimer) {
    for (const bool aussiVerrouilles : {false, true}) {
        SCOPED_TRACE(aussiVerrouilles);
        const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
        const uint32_t conseil = Placer(ConseilDeClasse, 1, Toutes);
        const uint32_t libre = Placer(EnseignementRemplacement, 2, Cycles({4, 5, 6}));
        const uint32_t verrouille = Placer(EnseignementRemplacement, 3, Cycles({4, 5, 6}));
        Modifier(verrouille, [](TypeCours &c) { c.VerrouSouple = true; });
        const uint32_t liste[] = {conseil, normal, libre, verrouille};

        const TPtr<IResultat> r = Service->AnnulerOuSupprimer(
            liste, Cycles({4, 5}), cacManuelle, 0, aussiVerrouilles, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->EstErreur());
        const TPtr<IResultatOperationTableau> t = Tableau(r);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->NumerosEchecs(), QList<uint32_t>{conseil});
        EXPECT_EQ(t->NombreSucces(), 0);
        EXPECT_EQ(Messages(r), QStringLiteral("StatutCours non supporté"));
        EXPECT_EQ(Manuelles(normal), Cycles({4, 5}));
        EXPECT_EQ(DomaineDe(libre), Cycles({6}));
        EXPECT_EQ(DomaineDe(verrouille), aussiVerrouilles ? Cycles({6}) : Cycles({4, 5, 6}));
    }
}

// Under OOT_AnnulerSiErreur the element in error ends the list and nothing of it stays; a
// missing course is refused as "Cours inexistant".
TEST_F(ListesSubstitut, AnnulerOuSupprimerToutOuRien) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Cycles({4}));
    const uint32_t liste[] = {normal, substitut, 9999};
    try {
        Service->AnnulerOuSupprimer(liste, Cycles({4}), cacManuelle, 0, false, OOT_AnnulerSiErreur);
        ADD_FAILURE();
    } catch (const EResultat &e) {
        ASSERT_TRUE(e.Resultat());
        EXPECT_EQ(Messages(e.Resultat()), QStringLiteral("Cours inexistant"));
    }
    EXPECT_TRUE(Manuelles(normal).EstVide());
    EXPECT_EQ(DomaineDe(substitut), Cycles({4}));
}

// Weeks 37 and 38 lie after the year's last day: the normal course gets no row on them, the
// pair is a success all the same. A soft-locked substitute skipped is no success; a pair in
// error is listed while its course exists.
TEST_F(ListesSubstitut, AnnulerOuSupprimerSeances) {
    const uint32_t annuel = Placer(EnseignementNormal, 0, Semaines(1, 40));
    const uint32_t verrouille = Placer(EnseignementRemplacement, 3, Cycles({4}));
    Modifier(verrouille, [](TypeCours &c) { c.VerrouSouple = true; });
    const uint32_t conseil = Placer(ConseilDeClasse, 1, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Cycles({4, 5}));
    const TypeCardinalDomaineDynArray seances{
        Seance(annuel, Semaines(35, 38)), Seance(verrouille, Cycles({4})),
        Seance(conseil, Cycles({4})), Seance(9999, Cycles({4})), Seance(substitut, Cycles({5}))};
    TypeCardinalDomaineDynArray echecs;

    const TPtr<IResultat> r = Service->AnnulerOuSupprimerSeances(seances, cacManuelle, 0, false,
                                                                 echecs, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> t = Tableau(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->NumerosEchecs(), (QList<uint32_t>{conseil, 9999}));
    EXPECT_EQ(echecs, TypeCardinalDomaineDynArray{Seance(conseil, Cycles({4}))});
    EXPECT_EQ(Manuelles(annuel), Semaines(35, 36));
    EXPECT_EQ(DomaineDe(verrouille), Cycles({4}));
    EXPECT_EQ(DomaineDe(substitut), Cycles({4}));
}

// Un-cancelling: the list form passes over substitutes and missing numbers without a word;
// the sessions form lists a substitute among the failures and counts it in error, a missing
// course in error only, and counts each course un-cancelled.
TEST_F(ListesSubstitut, Desannuler) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t historique = Placer(EnseignementHistorique, 1, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Cycles({4, 5}));
    const auto annuler = [&] {
        for (const uint32_t c : {normal, historique})
            AnnulerCours(*Base, c, cacManuelle, Cycles({4, 5}));
    };
    annuler();
    const uint32_t liste[] = {substitut, normal, 9999, historique};
    const TPtr<IResultat> r = Service->DesannulerListeCours(liste, Cycles({4}), cacManuelle, 0,
                                                            false, OOT_AnnulerSiErreur);
    EXPECT_FALSE(r);
    EXPECT_EQ(Manuelles(normal), Cycles({5}));
    EXPECT_EQ(Manuelles(historique), Cycles({5}));
    EXPECT_EQ(DomaineDe(substitut), Cycles({4, 5}));

    const TypeCardinalDomaineDynArray seances{
        Seance(substitut, Cycles({4})), Seance(normal, Cycles({5})), Seance(9999, Cycles({5})),
        Seance(historique, Cycles({5}))};
    TypeCardinalDomaineDynArray echecs;
    const TPtr<IResultat> s =
        Service->DesannulerCoursSeances(seances, cacManuelle, 0, echecs, OOT_ContinuerSiErreur);
    const TPtr<IResultatOperationTableau> t = Tableau(s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->NumerosEchecs(), (QList<uint32_t>{substitut, 9999}));
    EXPECT_EQ(echecs, TypeCardinalDomaineDynArray{Seance(substitut, Cycles({4}))});
    EXPECT_TRUE(Manuelles(normal).EstVide());
    EXPECT_TRUE(Manuelles(historique).EstVide());

    // The first element in error rolls the whole list back.
    annuler();
    EXPECT_THROW(
        Service->DesannulerCoursSeances(seances, cacManuelle, 0, echecs, OOT_AnnulerSiErreur),
        EResultat);
    EXPECT_EQ(Manuelles(normal), Cycles({4, 5}));
}

// The soft lock: nothing on a course that is not a substitute; over all the substitute's
// weeks the flag on the course itself; over part of them a split, the other weeks keeping the
// former flag; over weeks it does not have the split refuses.
TEST_F(ListesSubstitut, SetVerrouSouple) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t historique = Placer(EnseignementHistorique, 1, Toutes);
    const uint32_t conseil = Placer(ConseilDeClasse, 2, Toutes);
    for (const uint32_t c : {normal, historique, conseil, 9999u}) {
        Service->SetVerrouSouple(c, Cycles({4}), true);
        if (c != 9999) {
            EXPECT_FALSE(Base->XiCours->GetExistant(c).VerrouSouple) << c;
        }
    }

    const uint32_t entier = Placer(EnseignementRemplacement, 3, Cycles({4, 5}));
    const auto avant = CoursReels().size();
    Service->SetVerrouSouple(entier, Cycles({4, 5, 9}), true);
    EXPECT_TRUE(Base->XiCours->GetExistant(entier).VerrouSouple);
    EXPECT_EQ(CoursReels().size(), avant);

    const uint32_t partiel = Placer(EnseignementRemplacement, 4, Cycles({4, 5, 6}));
    Service->SetVerrouSouple(partiel, Cycles({5}), true);
    EXPECT_EQ(DomaineDe(partiel), Cycles({5}));
    EXPECT_TRUE(Base->XiCours->GetExistant(partiel).VerrouSouple);
    int reste = 0;
    for (const uint32_t c : CoursReels()) {
        const TypeCours &x = Base->XiCours->GetExistant(c);
        if (c == partiel || x.StatutCours != EnseignementRemplacement ||
            Base->XiCours->GetPlace(c) != 4)
            continue;
        ++reste;
        EXPECT_EQ(x.DomaineCours, Cycles({4, 6}));
        EXPECT_FALSE(x.VerrouSouple);
    }
    EXPECT_EQ(reste, 1);

    try {
        Service->SetVerrouSouple(entier, Cycles({8}), false);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fractionnement substitut: mauvais domaine"));
    }
    EXPECT_TRUE(Base->XiCours->GetExistant(entier).VerrouSouple);
}

// Clearing the lock lets the substitute absorb an identical unlocked one.
TEST_F(ListesSubstitut, DeverrouillerPermetLaFusion) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t a = Placer(EnseignementRemplacement, 5, Cycles({4}));
    const uint32_t b = Placer(EnseignementRemplacement, 5, Cycles({6}));
    uint32_t lien = 0;
    Liens->Creer(normal, a, Cycles({4}), lien);
    Liens->Creer(normal, b, Cycles({6}), lien);
    Modifier(a, [](TypeCours &c) { c.VerrouSouple = true; });
    Service->CompacterSubstitut(a);
    ASSERT_TRUE(Base->XiCours->Existe(a) && Base->XiCours->Existe(b));

    Service->SetVerrouSouple(a, Cycles({4}), false);
    EXPECT_FALSE(Base->XiCours->Existe(b));
    EXPECT_EQ(DomaineDe(a), Cycles({4, 6}));
}

// The array forms: an unplaced substitute is left as it was and counted neither way, a
// missing course is an element in error; under OOT_AnnulerSiErreur nothing stays.
TEST_F(ListesSubstitut, SetVerrouSoupleTableaux) {
    const uint32_t pose = Placer(EnseignementRemplacement, 3, Cycles({4}));
    const uint32_t aPoser = Placer(EnseignementRemplacement, 4, Cycles({4}));
    Modifier(aPoser, [](TypeCours &c) { c.Etat = APoser; });
    const auto verrou = [&](uint32_t c) { return Base->XiCours->GetExistant(c).VerrouSouple; };

    const uint32_t liste[] = {aPoser, pose};
    EXPECT_FALSE(Service->SetVerrouSoupleTableau(liste, Cycles({4}), true, OOT_AnnulerSiErreur));
    EXPECT_TRUE(verrou(pose));
    EXPECT_FALSE(verrou(aPoser));

    const TypeCardinalDomaineDynArray seances{Seance(pose, Cycles({4})), Seance(9999, Cycles({4})),
                                              Seance(aPoser, Cycles({4}))};
    const TPtr<IResultatOperationTableau> t =
        Tableau(Service->SetVerrouSoupleTableauSeances(seances, false, OOT_ContinuerSiErreur));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NumerosEchecs(), QList<uint32_t>{9999});
    EXPECT_EQ(t->NombreSucces(), 0);
    EXPECT_FALSE(verrou(pose));

    const uint32_t avecManquant[] = {pose, 9999};
    EXPECT_THROW(
        Service->SetVerrouSoupleTableau(avecManquant, Cycles({4}), true, OOT_AnnulerSiErreur),
        EResultat);
    EXPECT_FALSE(verrou(pose));
}

} // namespace
