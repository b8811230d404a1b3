/*
 * Checks the API, display and closing rules of TPublisherStd. API paths are built from a kind, an
 * operation and an article, then read back. While the API block counter is above 0, API notices
 * are held and later delivered in order; while the display counter is above 0, refreshes are held
 * and merged by path. Both counters nest and stop at 0, and a held notice loses an argument that
 * was merely lent. The fixture subscribes one listener to each family of paths and lets them share
 * a journal, which shows the order across families.
 */
#include "data/publication/PublisherStd.h"

#include "data/publication/EcouteursEssai.h"

#include <gtest/gtest.h>

namespace {

TEST(PublisherStd, EvenementApiEtOpEtArticle) {
    struct Cas {
        const char *genre;
        TypeOperation operation;
        uint32_t article;
        const char *chemin;
    };
    // Zero values at the end leave no segment: operation 4 with article 0 gives
    // "API/APICoursNormal/4". With article 17 the operation 0 has to be written, or 17 would be
    // read back as the operation. 4294967295 is the largest uint32_t.
    const Cas cas[] = {
        {"RESSOURCE", 0, 0, "API/RESSOURCE"},
        {"APICoursNormal", 4, 0, "API/APICoursNormal/4"},
        {"APICoursNormal", 3, 4294967295u, "API/APICoursNormal/3/4294967295"},
        // An article keeps its operation segment, even a generic one.
        {"conseil", 0, 17, "API/conseil/0/17"},
    };
    for (const Cas &c : cas) {
        TCheminEvenement e;
        TPublisherStd::EvenementApi(e, QString::fromUtf8(c.genre), c.operation, c.article);
        EXPECT_EQ(TexteChemin(e), QString::fromUtf8(c.chemin));
        // Starting from 99 shows that both outputs are written even when the path has no segment
        // for them; a value left untouched would fail the comparison.
        TypeOperation operation = 99;
        uint32_t article = 99;
        TPublisherStd::OpEtArticle(e, operation, article);
        EXPECT_EQ(operation, c.operation) << c.chemin;
        EXPECT_EQ(article, c.article) << c.chemin;
    }

    // Paths made elsewhere: the segments after the first; anything unreadable is 0.
    struct CasLu {
        QStringList segments;
        TypeOperation operation;
        uint32_t article;
    };
    // Each segment is read on its own: in "API/X/abc/5" the operation falls back to 0 and the
    // article is still 5. The text "-1" gives 0 and does not wrap round to 4294967295.
    const CasLu lus[] = {
        {{}, 0, 0},
        {{QStringLiteral("TXiCours"), QStringLiteral("6"), QStringLiteral("8")}, 6, 8},
        {{QStringLiteral("API"), QStringLiteral("X"), QStringLiteral("256"), QStringLiteral("-1")},
         0,
         0},
        {{QStringLiteral("API"), QStringLiteral("X"), QStringLiteral("abc"), QStringLiteral("5")},
         0,
         5},
    };
    for (const CasLu &c : lus) {
        TypeOperation operation = 99;
        uint32_t article = 99;
        TPublisherStd::OpEtArticle(TCheminEvenement(c.segments), operation, article);
        EXPECT_EQ(operation, c.operation) << c.segments.join(u'/').toStdString();
        EXPECT_EQ(article, c.article) << c.segments.join(u'/').toStdString();
    }
}

// A publication is awaited when it would be held back or would reach a subscriber of its
// path, of an ancestor or of every event; otherwise its argument need not be made.
TEST(PublisherStd, PublicationAttendue) {
    const TCheminEvenement cours = TPublisherStd::CheminApi(QStringLiteral("APICoursNormal"), 4, 7);
    const TCheminEvenement autre(QStringLiteral("PARAMBASE"));
    QStringList journal;
    TEcouteurChemin ecouteur{QStringLiteral("e"), &journal};
    // The values from Chemin to Voisin are indexes into the chemins array below, so the order here
    // and the order there must change together.
    enum TypeAbonne : uint8_t { Aucun, Chemin, Ancetre, Voisin, Tout };
    const struct {
        const char *nom;
        TypeAbonne abonne;
        bool bloquee;
        bool coursAttendu, autreAttendu;
    } cas[] = {
        {"personne", Aucun, false, false, false},
        {"le chemin même", Chemin, false, true, false},
        {"un ancêtre", Ancetre, false, true, false},
        {"un voisin", Voisin, false, false, false},
        {"tout", Tout, false, true, true},
        {"l'API bloquée retient", Aucun, true, true, false},
    };
    for (const auto &c : cas) {
        // A new publisher for each case keeps subscriptions and blocks from carrying over to the
        // next one.
        const TPtr<TPublisherStd> p = Creer<TPublisherStd>();
        // The first and last entries only fill the places of Aucun and Tout, which do not use the
        // array.
        const TCheminEvenement chemins[] = {
            {},
            cours,
            TPublisherStd::CheminApi(QStringLiteral("APICoursNormal")),
            TPublisherStd::CheminApi(QStringLiteral("APICoursNormal"), 4, 8),
            {}};
        if (c.abonne == Tout)
            p->AbonnerATout(ecouteur.Callback());
        else if (c.abonne != Aucun)
            p->Abonner(chemins[c.abonne], ecouteur.Callback());
        if (c.bloquee) p->BloquerApi();
        EXPECT_EQ(p->PublicationAttendue(cours), c.coursAttendu) << c.nom;
        EXPECT_EQ(p->PublicationAttendue(autre), c.autreAttendu) << c.nom;
        // The journal outlives the loop's publishers, so it is emptied before the deliveries of
        // this case are counted.
        journal.clear();
        p->Notifier(cours);
        p->Notifier(autre);
        // What is not awaited reaches nobody.
        if (c.bloquee) {
            p->DebloquerApi();
        } else {
            // Each awaited path gives one line, since a case has at most one subscription: "tout"
            // expects 2, "un voisin" 0.
            EXPECT_EQ(journal.size(), int(c.coursAttendu) + int(c.autreAttendu)) << c.nom;
        }
    }
}

class PublisherStdTest : public ::testing::Test {
protected:
    void SetUp() override {
        FMono.ArgumentTexte = true;
        FPublisher->Abonner(TPublisherStd::EvenementMono(), FMono.Callback());
        TCheminEvenement cours;
        TPublisherStd::EvenementApi(cours, QStringLiteral("APICoursNormal"));
        // This path has neither operation nor article, so its listener hears, as an ancestor, the
        // notices of any operation and article of that kind.
        FPublisher->Abonner(cours, FCours.Callback());
        FPublisher->Abonner(TPublisherStd::EvenementAffichage(), FAffichage.Callback());
        FPublisher->Abonner(TCheminEvenement(QStringLiteral("PARAMBASE")), FAutre.Callback());
    }

    TPtr<TPublisherStd> FPublisher = Creer<TPublisherStd>();
    QStringList FJournal;
    TEcouteurChemin FMono{QStringLiteral("mono"), &FJournal};
    TEcouteurChemin FCours{QStringLiteral("cours"), &FJournal, true};
    TEcouteurChemin FAffichage{QStringLiteral("affichage"), &FJournal, true};
    TEcouteurChemin FAutre{QStringLiteral("autre"), &FJournal};
};

// The API block nests; the notices published inside it reach their subscribers in order,
// as one run after the outermost unblock, between "MONO" "ON" and "MONO" "OFF".
TEST_F(PublisherStdTest, BlocageApiRetientEtLivreEnUnBloc) {
    const QString record = QStringLiteral("record");
    FPublisher->BloquerApi();
    // The second block sends no further "ON": the journal below holds a single one, from the
    // passage from 0 to 1.
    FPublisher->BloquerApi();
    EXPECT_TRUE(FPublisher->ApiBloquee());
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifAvantModification, 12, &record);
    // The shared pointer hands the text over, so it can be kept until delivery; the address of
    // record above is lent for the call alone.
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifAvantModification, 13,
                            std::make_shared<const QString>(QStringLiteral("possédé")));
    FPublisher->DebloquerApi();
    // One unblock out of two leaves the level at 1, so this notice is still held, after the two
    // earlier ones.
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresModification, 12, &record);
    // Not an API path: delivered at once.
    FPublisher->Notifier(TCheminEvenement(QStringLiteral("PARAMBASE")));
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("mono:API/MONO=ON"), QStringLiteral("autre:PARAMBASE")}));

    FJournal.clear();
    FPublisher->DebloquerApi();
    EXPECT_FALSE(FPublisher->ApiBloquee());
    // A borrowed argument did not outlive its call: a held notice carries only one that
    // was handed over.
    const QStringList attendu{QStringLiteral("cours:API/APICoursNormal/3/12=nil"),
                              QStringLiteral("cours:API/APICoursNormal/3/13=possédé"),
                              QStringLiteral("cours:API/APICoursNormal/4/12=nil"),
                              QStringLiteral("mono:API/MONO=OFF")};
    EXPECT_EQ(FJournal, attendu);

    // Below 0 nothing happens, and the next block is a first block again.
    FJournal.clear();
    FPublisher->DebloquerApi();
    EXPECT_EQ(FPublisher->NiveauBlocageApi(), 0);
    // With the level at 0 delivery happens inside the call, so the lent argument is still valid
    // and reaches the listener as "=record".
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresCreation, 3, &record);
    FPublisher->BloquerApi();
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("cours:API/APICoursNormal/2/3=record"),
                                     QStringLiteral("mono:API/MONO=ON")}));
}

// A held notice keeps the path it was published with, whatever its caller does with its
// own path afterwards.
TEST_F(PublisherStdTest, UneRetenueGardeSonChemin) {
    TCheminEvenement chemin = TPublisherStd::CheminApi(QStringLiteral("APICoursNormal"), 4);
    FPublisher->BloquerApi();
    FPublisher->Notifier(chemin);
    // Grows the same object in place. If the first held notice shared that change, it would come
    // out as ".../4/7" and not ".../4".
    chemin.AjouterNombre(7);
    FPublisher->Notifier(chemin);
    chemin = TCheminEvenement(QStringLiteral("PARAMBASE"));
    // Drops the "ON" line written by the block, so that what remains comes from the unblock.
    FJournal.clear();
    FPublisher->DebloquerApi();
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("cours:API/APICoursNormal/4=nil"),
                                     QStringLiteral("cours:API/APICoursNormal/4/7=nil"),
                                     QStringLiteral("mono:API/MONO=OFF")}));
}

TEST_F(PublisherStdTest, RienPendantLaFermeture) {
    FPublisher->BloquerApi();
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresCreation, 3);
    FPublisher->DebuterFermeture();
    // Once closing has begun this notice is dropped, and the block and unblock calls below no
    // longer move the counter: it stays at 1. Article 3, held before, is not delivered either, and
    // no "OFF" follows the "ON".
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresCreation, 4);
    FPublisher->BloquerApi();
    FPublisher->DebloquerApi();
    FPublisher->DebloquerApi();
    EXPECT_EQ(FPublisher->NiveauBlocageApi(), 1);
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("mono:API/MONO=ON")});
}

// Refreshes published while the display is inhibited come once each, in the order first
// published, when the counter returns to 0.
TEST_F(PublisherStdTest, AffichageInhibeLivreLesRafraichissementsAuRetourAZero) {
    const QString argument = QStringLiteral("grille");
    FPublisher->NotifierAffichage(QString(), &argument);
    FPublisher->InhiberAffichage();
    FPublisher->InhiberAffichage();
    FPublisher->NotifierAffichage(QStringLiteral("GRILLE"), &argument);
    FPublisher->NotifierAffichage();
    FPublisher->DesinhiberAffichage();
    // The general Notifier on a display path counts as the same refresh as NotifierAffichage with
    // "GRILLE", so the two merge. The entry keeps its first place, ahead of the plain refresh.
    FPublisher->Notifier(TPublisherStd::EvenementAffichage().Plus(QStringLiteral("GRILLE")),
                         &argument);
    FPublisher->NotifierAffichage();
    EXPECT_TRUE(FPublisher->AffichageInhibe());
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("affichage:AFFICHAGE=grille")});

    FJournal.clear();
    FPublisher->DesinhiberAffichage();
    EXPECT_FALSE(FPublisher->AffichageInhibe());
    // Four refreshes were published and two come out, one for each path. Both show "nil" because
    // the lent argument is not kept.
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("affichage:AFFICHAGE/GRILLE=nil"),
                                     QStringLiteral("affichage:AFFICHAGE=nil")}));

    // An extra resume does nothing; nothing stays pending.
    FJournal.clear();
    // If this took the counter to -1, the next inhibit would bring it back to 0 and inhibit
    // nothing.
    FPublisher->DesinhiberAffichage();
    FPublisher->InhiberAffichage();
    FPublisher->DesinhiberAffichage();
    EXPECT_TRUE(FJournal.isEmpty());
}

// A subscriber that raises while held notices are delivered: the others still go out, in
// order, and the first exception comes afterwards.
TEST_F(PublisherStdTest, EcouteurQuiLevePendantLaLivraisonDesRetenues) {
    FCours.Lever = true;
    FPublisher->BloquerApi();
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresCreation, 3);
    FPublisher->NotifierApi(QStringLiteral("APICoursNormal"), cNotifApresCreation, 4);
    FJournal.clear();
    // The listener writes its line before it raises, so the journal shows both held notices as
    // well as the "OFF" that follows them, although each of the two deliveries raised.
    EXPECT_THROW(FPublisher->DebloquerApi(), std::runtime_error);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("cours:API/APICoursNormal/2/3=nil"),
                                     QStringLiteral("cours:API/APICoursNormal/2/4=nil"),
                                     QStringLiteral("mono:API/MONO=OFF")}));
    // The exception must not leave the block in place, or later API notices would go on being
    // held.
    EXPECT_FALSE(FPublisher->ApiBloquee());

    // The display follows the same rule: both refreshes go out, then the exception, and the
    // counter is back at 0.
    FAffichage.Lever = true;
    FPublisher->InhiberAffichage();
    FPublisher->NotifierAffichage(QStringLiteral("GRILLE"));
    FPublisher->NotifierAffichage();
    FJournal.clear();
    EXPECT_THROW(FPublisher->DesinhiberAffichage(), std::runtime_error);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("affichage:AFFICHAGE/GRILLE=nil"),
                                     QStringLiteral("affichage:AFFICHAGE=nil")}));
    EXPECT_FALSE(FPublisher->AffichageInhibe());
}

} // namespace
