/*
 * Checks the course memo service: texts attached to a course for a set of weeks. The tests call
 * the service, then read the memo table back as a map from text to weeks, so that cutting, merging
 * and removal of memos show as plain week ranges. The fixture makes two courses of weeks 1 to 20
 * and no double is involved. Snapshots of the base show that refused calls leave nothing behind.
 */
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Both ends are included and week s is bit s: SemainesMemo(1, 3) sets bits 1, 2 and 3, which gives
// 14. An ADe above AA gives no week. AA must stay below 64, the width of the shifted value.
TypeDomaine SemainesMemo(uint32_t ADe, uint32_t AA) {
    TypeDomaine d;
    for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
    return d;
}

struct TEssaiMemos : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceMemoCours> Service;
    uint32_t C1 = 0, C2 = 0;

    TEssaiMemos() {
        Base->SetListeProxies(&Liste);
        Service = ::Creer<TServiceMemoCours>(&Liste, Base.get());
        // Goes through the addresses of the two members, so the same lines fill C1 and then C2.
        for (uint32_t *c : {&C1, &C2}) {
            TypeCours r = Base->XiCours->Defaut();
            r.Duree = 1;
            r.DomainePotentiel = DomainePlein;
            // These weeks are the limit that CorrigerDomainesPourCours later cuts memos to. The
            // potential weeks are wider on purpose, so the two cannot be confused.
            r.DomaineCours = SemainesMemo(1, 20);
            *c = Base->XiCours->Creer(r);
        }
    }
    ~TEssaiMemos() override {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Text to weeks, one entry per memo of the course; a second memo of one text shows as
    // "text#2".
    std::map<QString, TypeDomaine> Memos(uint32_t ACours) const {
        std::map<QString, TypeDomaine> r;
        for (uint32_t m : Base->XiMemoCours->MemosDeCours(ACours)) {
            const TypeMemoCours memo = Base->XiMemoCours->GetExistant(m);
            QString cle = memo.Libelle;
            // A memo that should have been merged shows under a second key and makes the
            // comparison fail instead of silently replacing the first. A third one of the same
            // text would share that second key.
            if (r.count(cle)) cle += QStringLiteral("#2");
            r[cle] = memo.Domaine;
        }
        return r;
    }
};

// A course keeps one memo per text: weeks 1 to 10 and then 11 to 20 of the same text end as a
// single memo on 1 to 20.
TEST_F(TEssaiMemos, AffecterGardeUnMemoParTexte) {
    Service->Affecter(C1, SemainesMemo(1, 10), QStringLiteral("x"));
    Service->Affecter(C1, SemainesMemo(11, 20), QStringLiteral("x"));
    EXPECT_EQ(Memos(C1), (std::map<QString, TypeDomaine>{{"x", SemainesMemo(1, 20)}}));

    // A new text cuts an older memo around its weeks.
    Service->Affecter(C2, SemainesMemo(1, 10), QStringLiteral("x"));
    // The older memo stays one row with a hole in it, weeks 1 to 4 and 9 to 10, and is not split
    // into two rows.
    Service->Affecter(C2, SemainesMemo(5, 8), QStringLiteral("y"));
    EXPECT_EQ(Memos(C2),
              (std::map<QString, TypeDomaine>{{"x", SemainesMemo(1, 4) + SemainesMemo(9, 10)},
                                              {"y", SemainesMemo(5, 8)}}));

    // Removal looks at weeks and not at texts: 5 to 9 takes the whole of y and also week 9 of x.
    Service->Enlever(C2, SemainesMemo(5, 9));
    EXPECT_EQ(Memos(C2),
              (std::map<QString, TypeDomaine>{{"x", SemainesMemo(1, 4) + SemainesMemo(10, 10)}}));
    // A memo left without weeks is deleted, not kept empty.
    Service->Enlever(C2, SemainesMemo(1, 10));
    EXPECT_TRUE(Memos(C2).empty());
    // Course number 0 is accepted without an exception; that is the whole check.
    Service->Enlever(0, DomainePlein);
}

TEST_F(TEssaiMemos, CorrigerGardeLesSemainesDuCours) {
    // Affecter does not cut to the course's weeks, 1 to 20, so it can store what the correction
    // must repair: x shrinks to 15 to 20 and y, entirely outside, disappears.
    Service->Affecter(C1, SemainesMemo(15, 30), QStringLiteral("x"));
    Service->Affecter(C1, SemainesMemo(40, 41), QStringLiteral("y"));
    Service->CorrigerDomainesPourCours(C1);
    EXPECT_EQ(Memos(C1), (std::map<QString, TypeDomaine>{{"x", SemainesMemo(15, 20)}}));
    TypeCours c = Base->XiCours->GetExistant(C1);
    // A course without weeks leaves no room for a memo, so the correction deletes the remaining
    // one.
    c.DomaineCours = TypeDomaine();
    Base->XiCours->Modifier(C1, c);
    Service->CorrigerDomainesPourCours(C1);
    EXPECT_TRUE(Memos(C1).empty());
}

// A course without memos opens no transaction level; one with memos does.
TEST_F(TEssaiMemos, CorrigerSansMemoAucuneTransaction) {
    int niveaux = 0;
    // The base asks this supplier when a transaction level opens, which makes it a counter. The
    // null pointer means that it has no extra information to give.
    Base->AjouterFournisseurInfosTransaction([&](ITransactionBase &) {
        ++niveaux;
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    });
    Service->CorrigerDomainesPourCours(C1);
    EXPECT_EQ(niveaux, 0);
    Service->Affecter(C1, SemainesMemo(15, 30), QStringLiteral("x"));
    // Affecter may open levels of its own, so the count starts again just before the call being
    // measured.
    niveaux = 0;
    Service->CorrigerDomainesPourCours(C1);
    EXPECT_GT(niveaux, 0);
}

TEST_F(TEssaiMemos, TransfertEtCopie) {
    struct TCas {
        const char *Nom;
        bool Transfert;
        // Initial gives the weeks looked at on the source, Final the weeks allowed on the target.
        // Reste and Recu are what C1 and C2 must hold afterwards.
        TypeDomaine Initial, Final;
        std::map<QString, TypeDomaine> Reste, Recu;
    };
    // The source starts with x on weeks 1 to 10. A transfer of 1 to 5 leaves 6 to 10 there even
    // when the final weeks, 30 to 40, let nothing arrive. A copy leaves the source whole and may
    // reach beyond the initial weeks: 1 to 5 asked onto 3 to 8 gives 3 to 8.
    const TCas cas[] = {
        {"transfert d'une partie",
         true,
         SemainesMemo(1, 5),
         SemainesMemo(1, 5),
         {{"x", SemainesMemo(6, 10)}},
         {{"x", SemainesMemo(1, 5)}}},
        {"transfert hors des semaines finales",
         true,
         SemainesMemo(1, 5),
         SemainesMemo(30, 40),
         {{"x", SemainesMemo(6, 10)}},
         {}},
        {"transfert entier", true, DomainePlein, DomainePlein, {}, {{"x", SemainesMemo(1, 10)}}},
        {"copie",
         false,
         SemainesMemo(1, 5),
         SemainesMemo(3, 8),
         {{"x", SemainesMemo(1, 10)}},
         {{"x", SemainesMemo(3, 8)}}},
    };
    for (const TCas &k : cas) {
        // The cases share both courses, so each begins by clearing what the one before left.
        Service->SupprimerDeCours(C1);
        Service->SupprimerDeCours(C2);
        Service->Affecter(C1, SemainesMemo(1, 10), QStringLiteral("x"));
        if (k.Transfert)
            Service->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                C1, k.Initial, C2, k.Final);
        else
            Service->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(C1, k.Initial,
                                                                                      C2, k.Final);
        EXPECT_EQ(Memos(C1), k.Reste) << k.Nom;
        EXPECT_EQ(Memos(C2), k.Recu) << k.Nom;
    }
}

TEST_F(TEssaiMemos, Remplacer) {
    Service->Affecter(C2, SemainesMemo(1, 2), QStringLiteral("ancien"));
    const QString deux[] = {QStringLiteral("a"), QStringLiteral("b")};
    const TypeDomaine un[] = {SemainesMemo(1, 5)};
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        // Two texts with one set of weeks do not pair up. The refusal comes without the loss of
        // the memo already there, as the snapshot shows.
        Service->Remplacer(C2, DomainePlein, deux, un);
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), "Mémos incomplets à transférer");
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    const TypeDomaine domaines[] = {SemainesMemo(1, 5), SemainesMemo(30, 31)};
    // Text b, on weeks 30 and 31, lies outside the replaced weeks 1 to 10 and is dropped. The
    // older memo keeps weeks 1 and 2 although a covers them too: unlike Affecter, this call does
    // not cut it.
    Service->Remplacer(C2, SemainesMemo(1, 10), deux, domaines);
    EXPECT_EQ(Memos(C2), (std::map<QString, TypeDomaine>{{"a", SemainesMemo(1, 5)},
                                                         {"ancien", SemainesMemo(1, 2)}}));
}

TEST_F(TEssaiMemos, AffecterEnleverTableau) {
    const TypeCardinalDomaineDynArray elements = {
        {C1, SemainesMemo(1, 3)}, {999999, SemainesMemo(1, 3)}, {C2, SemainesMemo(4, 5)}};
    TypeCardinalDomaineDynArray echecs;
    // The missing course cannot take a memo: with OOT_AnnulerSiErreur nothing stays.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_ANY_THROW(Service->AffecterEnleverTableau(elements, QStringLiteral("m"), echecs,
                                                     OOT_AnnulerSiErreur));
    // The list of failures is filled even though the call ended in an exception and its writes
    // were undone.
    EXPECT_EQ(echecs, (TypeCardinalDomaineDynArray{{999999, SemainesMemo(1, 3)}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    const TPtr<IResultat> r = Service->AffecterEnleverTableau(elements, QStringLiteral("m"), echecs,
                                                              OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    // One entry and not two: the list still held the failure of the previous call, so each call
    // starts it afresh.
    EXPECT_EQ(echecs, (TypeCardinalDomaineDynArray{{999999, SemainesMemo(1, 3)}}));
    EXPECT_EQ(Memos(C1), (std::map<QString, TypeDomaine>{{"m", SemainesMemo(1, 3)}}));
    EXPECT_EQ(Memos(C2), (std::map<QString, TypeDomaine>{{"m", SemainesMemo(4, 5)}}));

    // An empty text removes.
    const TypeCardinalDomaineDynArray deux = {{C1, DomainePlein}, {C2, DomainePlein}};
    // A null result stands for a run without failure, where the call above returned an error
    // result.
    EXPECT_FALSE(Service->AffecterEnleverTableau(deux, QString(), echecs, OOT_ContinuerSiErreur));
    EXPECT_TRUE(echecs.isEmpty());
    EXPECT_TRUE(Memos(C1).empty());
    EXPECT_TRUE(Memos(C2).empty());
}

} // namespace
