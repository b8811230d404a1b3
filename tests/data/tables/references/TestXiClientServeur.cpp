#include "data/tables/references/XiClientServeur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/references/TablesClientServeurEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// An "Ident" that is not a Cardinal, and no "Ident" at all: no identifiers.
struct TypeIdentSigneEssai {
    int32_t Ident;
    int32_t Valeur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIdentSigneEssai, TAV_CHAMP(Ident), TAV_CHAMP(Valeur))
struct TypeSansIdentEssai {
    uint32_t Numero;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSansIdentEssai, TAV_CHAMP(Numero))

namespace {

TCardinalDynArray Liste(std::initializer_list<uint32_t> A) {
    TCardinalDynArray r;
    for (uint32_t n : A) r.append(n);
    return r;
}

// The class and message of what AAction raises; empty when it raises nothing.
QString Refus(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const EExceptionSerialisable &e) {
        return e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    return QString();
}

// Keeps every notice as "kind:[numbers]"; for kinds 1 and 3 also the record's Place,
// which a listener of kind 1 may change.
class TNotificationEssai : public INotificationXi {
public:
    bool FEcoute = true;
    int32_t FPlaceImposee = -1;
    QStringList FNotices;

    bool AEcouteurs(const TCustomXi &) const override { return FEcoute; }
    void Notifier(TCustomXi &, TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                  const void *ARecords) override {
        QStringList n;
        for (uint32_t v : ANumeros) n << QString::number(v);
        QString e = QStringLiteral("%1:[%2]").arg(AOperation).arg(n.join(QLatin1Char(',')));
        if (ARecords) {
            auto *c = static_cast<TypeCoursEssai *>(const_cast<void *>(ARecords));
            e += QStringLiteral(" place=%1").arg(c->Place);
            if (AOperation == cNotifAvantCreation && FPlaceImposee >= 0) c->Place = FPlaceImposee;
        }
        FNotices << e;
    }
};

// Notes the identifier counter as it stands when the header state is journalled.
class TJournalIdents : public IJournalXi {
public:
    QList<uint32_t> FDerniersIdents;
    void Noter(TCustomXi &ATable, TypeOperationJournalXi AOperation, uint32_t,
               const void *) override {
        if (AOperation == TypeOperationJournalXi::ojEtat)
            FDerniersIdents << ATable.SauverEtat().DernierIdent;
    }
};

// Subjects and their lessons, references declared as the base does once every table exists.
struct BaseCours : ::testing::Test {
    TXiMatiereEssai Matieres;
    TXiCoursEssai Cours{Matieres};

    BaseCours() {
        Matieres.DeclarerReferencements();
        Cours.DeclarerReferencements();
    }
    uint32_t Matiere(const QString &ACode, uint32_t APere = 0) {
        return Matieres.Creer(TypeMatiereEssai{0, ACode, APere});
    }
    uint32_t UnCours(uint32_t AMatiere, int32_t APlace) {
        return Cours.Creer(TypeCoursEssai{0, AMatiere, APlace});
    }
};

} // namespace

TEST(XiClientServeur, ChampIdentEtSonIndex) {
    TXiMatiereEssai matieres;
    struct Cas {
        const char *nom;
        std::function<std::unique_ptr<TXiClientServeur_>()> table;
        bool idents;
        bool index;
        bool unique;
    };
    const Cas cas[] = {
        {"unique", [&] { return std::make_unique<TXiCoursEssai>(matieres); }, true, true, true},
        {"non unique",
         [&] {
             return std::make_unique<TXiCoursEssai>(matieres, TypeModeIndexation::modeNonUnique);
         },
         true, true, false},
        {"sans index",
         [&] {
             return std::make_unique<TXiCoursEssai>(matieres, TypeModeIndexation::modeNonIndexe);
         },
         true, false, false},
        {"Ident signé",
         [] {
             return std::make_unique<TXiClientServeur<TypeIdentSigneEssai>>(
                 QStringLiteral("TXiIdentSigne"));
         },
         false, false, false},
        {"sans Ident",
         [] {
             return std::make_unique<TXiClientServeur<TypeSansIdentEssai>>(
                 QStringLiteral("TXiSansIdent"));
         },
         false, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const auto t = c.table();
        EXPECT_EQ(t->AIdents(), c.idents);
        EXPECT_EQ(t->IndexIdent() != nullptr, c.index);
        if (t->IndexIdent()) {
            EXPECT_EQ(t->IndexIdent()->EstUnique(), c.unique);
        }
        EXPECT_EQ(t->DernierIdent(), 0u);
    }
}

TEST_F(BaseCours, IdentsDonnesALaCreationEtRendusSurRefus) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    // Whatever Ident the caller puts, the counter decides.
    const TypeCoursEssai appel{77, maths, 1};
    const uint32_t a = Cours.Creer(appel);
    EXPECT_EQ(appel.Ident, 77u);
    const uint32_t b = UnCours(maths, 2);
    EXPECT_EQ(Cours.IdentDeNumero(a), 1u);
    EXPECT_EQ(Cours.IdentDeNumero(b), 2u);
    EXPECT_EQ(Cours.DernierIdent(), 2u);

    struct Cas {
        const char *nom;
        TypeCoursEssai record;
        const char16_t *refus;
    };
    const Cas cas[] = {
        {"place prise",
         {0, maths, 1},
         u"EExceptionCreationImpossible: Erreur : création de l'article impossible"},
        {"matière absente",
         {0, 99, 3},
         u"EExceptionReferencementInvalide: Erreur de référencement :TXiCoursEssai : NumeroMatiere "
         u"-> "
         u"TXiMatiereEssai = 99"},
        {"matière nulle",
         {0, 0, 3},
         u"EExceptionReferencementInvalide: Erreur de référencement :TXiCoursEssai : NumeroMatiere "
         u"-> "
         u"TXiMatiereEssai = 0"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Refus([&] { Cours.Creer(c.record); }), QString::fromUtf16(c.refus));
        EXPECT_EQ(Cours.DernierIdent(), 2u);
        EXPECT_EQ(Cours.NombreArticles(), 2);
    }
    // The identifier given back is handed out again.
    const uint32_t d = UnCours(maths, 3);
    EXPECT_EQ(Cours.IdentDeNumero(d), 3u);

    // The diagnostic details name the refusing table.
    const bool avant = TOptionsExceptionsXi::DetailsDiagnostic();
    TOptionsExceptionsXi::SetDetailsDiagnostic(true);
    EXPECT_EQ(Refus([&] { UnCours(maths, 3); }),
              QStringLiteral("EExceptionCreationImpossible: Erreur : création de l'article "
                             "impossible : TXiCoursEssai"));
    TOptionsExceptionsXi::SetDetailsDiagnostic(avant);
    EXPECT_EQ(Cours.DernierIdent(), 3u);
}

// A row written as it is raises the counter to its identifier (rows read from a file), but a
// temporary row's (the top of the range) does not: the next real row would get 0.
TEST_F(BaseCours, UneLigneTemporaireNeLevePasLeCompteur) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const struct {
        uint32_t Ident;
        uint32_t Dernier;
    } cas[] = {{40, 40}, {4294967295u, 40}, {4294867296u, 40}, {4294867295u, 4294867295u}};
    int32_t place = 0;
    for (const auto &c : cas) {
        const TypeCoursEssai r{c.Ident, maths, ++place};
        ASSERT_NE(Cours.CreerArticle(&r), 0u) << c.Ident;
        EXPECT_EQ(Cours.DernierIdent(), c.Dernier) << c.Ident;
    }
}

TEST_F(BaseCours, LeCompteurDIdentsSuitLesTransactions) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    TJournalIdents journal;
    Cours.SetJournal(&journal);
    const TEtatXi avant = Cours.SauverEtat();
    UnCours(maths, 1);
    UnCours(maths, 2);
    Cours.SetJournal(nullptr);
    // The header state is journalled before the counter moves.
    ASSERT_FALSE(journal.FDerniersIdents.isEmpty());
    EXPECT_EQ(journal.FDerniersIdents.first(), 0u);
    EXPECT_EQ(Cours.DernierIdent(), 2u);

    Cours.Vider();
    Cours.RestaurerEtat(avant);
    EXPECT_EQ(Cours.DernierIdent(), 0u);

    // Rows read from a file raise the counter to their identifiers.
    const TypeCoursEssai lu{40, maths, 5};
    EXPECT_NE(Cours.CreerArticle(&lu), 0u);
    EXPECT_EQ(Cours.DernierIdent(), 40u);
    Cours.AjusterDernierIdent(12);
    EXPECT_EQ(Cours.DernierIdent(), 40u);
    Cours.AjusterDernierIdent(50);
    EXPECT_EQ(Cours.IdentDeNumero(UnCours(maths, 6)), 51u);
    // A renumbering sets it lower, journalled like any header change.
    Cours.SetJournal(&journal);
    journal.FDerniersIdents.clear();
    Cours.SetDernierIdent(3);
    Cours.SetJournal(nullptr);
    EXPECT_EQ(journal.FDerniersIdents, QList<uint32_t>{51u});
    EXPECT_EQ(Cours.IdentDeNumero(UnCours(maths, 7)), 4u);
}

TEST_F(BaseCours, ModifierVerifieDansLOrdre) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t a = UnCours(maths, 1);
    UnCours(maths, 2);
    const TypeCoursEssai stocke = *Cours.Get(a);

    struct Cas {
        const char *nom;
        uint32_t numero;
        TypeCoursEssai record;
        const char16_t *refus;
    };
    const Cas cas[] = {
        // An absent row goes first, whatever the record holds.
        {"absent", 9, {5, 99, 1}, u"EExceptionArticleInexistant: Article inexistant TXiCoursEssai"},
        // A changed reference that fails goes before a changed identifier.
        {"référence",
         a,
         {5, 99, 1},
         u"EExceptionReferencementInvalide: Erreur de référencement :TXiCoursEssai : NumeroMatiere "
         u"-> "
         u"TXiMatiereEssai = 99"},
        {"ident",
         a,
         {5, maths, 1},
         u"EExceptionModificationIdent: Tentative de modification d'un champ protégé (ident)"},
        {"place prise",
         a,
         {stocke.Ident, maths, 2},
         u"EExceptionModificationImpossible: Erreur : modification de l'article impossible"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Refus([&] { Cours.Modifier(c.numero, c.record); }), QString::fromUtf16(c.refus));
        EXPECT_EQ(Cours.Get(a)->Place, 1);
    }

    // The row's own identifier, the rest changed: written.
    Cours.Modifier(a, TypeCoursEssai{stocke.Ident, maths, 7});
    EXPECT_EQ(Cours.Get(a)->Place, 7);
    EXPECT_EQ(Cours.IndexPlace()->NumeroDeCle(Cours.Get(a)), a);
}

TEST_F(BaseCours, SeulesLesReferencesChangeesSontVerifiees) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    // A row written while zero was tolerated keeps its 0.
    Cours.SetToleranceReferenceZero(true);
    const uint32_t a = UnCours(0, 1);
    Cours.SetToleranceReferenceZero(false);
    TypeCoursEssai r = *Cours.Get(a);
    r.Place = 4;
    Cours.Modifier(a, r);
    EXPECT_EQ(Cours.Get(a)->Place, 4);
    r.NumeroMatiere = 55;
    EXPECT_THROW(Cours.Modifier(a, r), EExceptionReferencementInvalide);
    r.NumeroMatiere = maths;
    Cours.Modifier(a, r);
    EXPECT_EQ(Cours.Get(a)->NumeroMatiere, maths);
}

TEST_F(BaseCours, SupprimerPlusieursLignes) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t algebre = Matiere(QStringLiteral("ALG"), maths);
    const uint32_t geometrie = Matiere(QStringLiteral("GEO"), maths);
    const uint32_t francais = Matiere(QStringLiteral("FR"));
    const uint32_t cours = UnCours(geometrie, 1);

    struct Cas {
        const char *nom;
        TCardinalDynArray numeros;
        bool refuse;
    };
    const Cas cas[] = {
        // The sub-subjects still refer to it.
        {"père seul", Liste({maths}), true},
        {"père et un fils", Liste({algebre, maths}), true},
        // A lesson of another table refers to one of them.
        {"père et ses fils", Liste({maths, algebre, geometrie}), true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(!Refus([&] { Matieres.Supprimer(c.numeros); }).isEmpty(), c.refuse);
        EXPECT_EQ(Matieres.NombreArticles(), 4);
    }
    EXPECT_EQ(
        Refus([&] { Matieres.Supprimer(Liste({maths})); }),
        QStringLiteral(
            "EExceptionReferencementArticleSurSuppression: Tentative de suppression d'un article "
            "référencé"));

    Cours.Supprimer(Liste({cours}));
    // References among the rows of one call do not block it; an absent number is skipped.
    Matieres.Supprimer(Liste({geometrie, maths, 99, algebre}));
    EXPECT_EQ(Matieres.TousLesNumeros(), Liste({francais}));
    EXPECT_EQ(Matieres.IndexCode()->Nombre(), 1);
}

TEST_F(BaseCours, NoticesDesEcrituresVerifiees) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    TNotificationEssai notif;
    Cours.SetNotification(&notif);

    // A listener of kind 1 may still change the record.
    notif.FPlaceImposee = 8;
    const uint32_t a = UnCours(maths, 1);
    notif.FPlaceImposee = -1;
    EXPECT_EQ(Cours.Get(a)->Place, 8);
    const uint32_t b = UnCours(maths, 2);
    TypeCoursEssai r = *Cours.Get(a);
    r.Place = 3;
    Cours.Modifier(a, r);
    r.Place = 4;
    Cours.Modifier(a, r, false);
    // Refused: the before-notice went, the after-notice did not.
    EXPECT_THROW(UnCours(maths, 2), EExceptionCreationImpossible);
    Cours.Supprimer(Liste({b, 77, a, b}));

    EXPECT_EQ(notif.FNotices, QStringList({
                                  QStringLiteral("1:[0] place=1"),
                                  QStringLiteral("2:[%1]").arg(a),
                                  QStringLiteral("1:[0] place=2"),
                                  QStringLiteral("2:[%1]").arg(b),
                                  QStringLiteral("3:[%1] place=3").arg(a),
                                  QStringLiteral("4:[%1]").arg(a),
                                  QStringLiteral("1:[0] place=2"),
                                  QStringLiteral("5:[%1,%2]").arg(b).arg(a),
                                  QStringLiteral("6:[%1,%2]").arg(b).arg(a),
                              }));

    // Nobody listening: nothing is sent.
    notif.FNotices.clear();
    notif.FEcoute = false;
    const uint32_t c = UnCours(maths, 5);
    Cours.Supprimer(Liste({c}));
    EXPECT_TRUE(notif.FNotices.isEmpty());
    Cours.SetNotification(nullptr);
}

TEST_F(BaseCours, IdentsEtNumeros) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t a = UnCours(maths, 1);
    const uint32_t b = UnCours(maths, 2);
    Cours.Supprimer(Liste({a}));
    const uint32_t c = UnCours(maths, 3);
    ASSERT_EQ(c, a);

    struct Cas {
        uint32_t ident;
        uint32_t numero;
    };
    // The deleted row's identifier 1 names nothing; its number now holds identifier 3.
    const Cas idents[] = {{0, 0}, {1, 0}, {2, b}, {3, c}, {4, 0}};
    for (const Cas &k : idents) {
        EXPECT_EQ(Cours.NumeroDeIdent(k.ident), k.numero) << k.ident;
        if (k.ident == 0 || k.numero)
            EXPECT_EQ(Cours.NumeroDeIdentObligatoire(k.ident), k.numero);
        else
            EXPECT_THROW(Cours.NumeroDeIdentObligatoire(k.ident), EExceptionArticleInexistant);
    }
    const Cas numeros[] = {{0, 0}, {2, b}, {3, c}, {0, 9}};
    for (const Cas &k : numeros) EXPECT_EQ(Cours.IdentDeNumero(k.numero), k.ident) << k.numero;
    EXPECT_EQ(Cours.IdentDeNumeroObligatoire(0), 0u);
    EXPECT_EQ(Cours.IdentDeNumeroObligatoire(b), 2u);
    EXPECT_THROW(Cours.IdentDeNumeroObligatoire(9), EExceptionArticleInexistant);

    // Without an ident index the identifiers are still given, but neither conversion
    // answers.
    TXiCoursEssai sansIndex(Matieres, TypeModeIndexation::modeNonIndexe);
    sansIndex.DeclarerReferencements();
    const uint32_t n = sansIndex.Creer(TypeCoursEssai{0, maths, 1});
    EXPECT_EQ(sansIndex.GetArticleExistant(n)->Ident, 1u);
    EXPECT_EQ(sansIndex.DernierIdent(), 1u);
    EXPECT_EQ(sansIndex.IdentDeNumero(n), 0u);
    EXPECT_EQ(sansIndex.IdentDeNumeroObligatoire(n), 0u);
    EXPECT_EQ(sansIndex.NumeroDeIdent(1), 0u);
}

TEST_F(BaseCours, LecturesTypees) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    const uint32_t a = UnCours(maths, 6);

    TypeCoursEssai r{9, 9, 9};
    Cours.LireExistant(a, r);
    EXPECT_EQ(r.Place, 6);
    for (uint32_t absent : {0u, 5u}) {
        r = TypeCoursEssai{9, 9, 9};
        EXPECT_THROW(Cours.LireExistant(absent, r), EExceptionArticleInexistant);
        EXPECT_EQ(r.Place, 0);
        EXPECT_THROW(Cours.GetArticleExistant(absent), EExceptionArticleInexistant);
        TypeCoursEssai *p = &r;
        EXPECT_FALSE(Cours.TrouverArticle(absent, p));
        EXPECT_TRUE(TXiCoursEssai::EstArticleVide(p));
    }
    TypeCoursEssai *p = nullptr;
    ASSERT_TRUE(Cours.TrouverArticle(a, p));
    // In place, no copy.
    EXPECT_EQ(p, Cours.Get(a));
    EXPECT_EQ(Cours.GetArticleExistant(a), p);
    EXPECT_FALSE(TXiCoursEssai::EstArticleVide(p));

    IXiType<TypeCoursEssai> &type = Cours;
    EXPECT_EQ(type.GetTable(), static_cast<TCustomXi *>(&Cours));
}

TEST_F(BaseCours, PremiereCleUnique) {
    // The ident index does not count; the first unique order declared does.
    EXPECT_EQ(Cours.PremiereCleUnique(), Cours.IndexPlace());
    EXPECT_EQ(Matieres.PremiereCleUnique(), Matieres.IndexCode());
    TXiClientServeur<TypeJourDeCycle> jours(QStringLiteral("TXiJourDeCycle"));
    EXPECT_EQ(jours.PremiereCleUnique(), nullptr);
    jours.CreerIndex(false, {QStringLiteral("Indice")});
    EXPECT_EQ(jours.PremiereCleUnique(), nullptr);
    auto *nom = jours.CreerIndex(true, {QStringLiteral("NomAffiche")});
    jours.CreerIndex(true, {QStringLiteral("Indice")});
    EXPECT_EQ(jours.PremiereCleUnique(), nom);
    EXPECT_EQ(jours.IndexTries().size(), 4u);
    EXPECT_EQ(jours.IndexTries().front(), jours.IndexIdent());
}

TEST_F(BaseCours, UneCreationPendantUneNoticeDeCreation) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    // Before the first creation goes through, its listener creates another row of the table.
    class TCreateurImbrique : public INotificationXi {
    public:
        TXiCoursEssai *FCours = nullptr;
        uint32_t FMatiere = 0;
        uint32_t FImbrique = 0;
        bool AEcouteurs(const TCustomXi &) const override { return true; }
        void Notifier(TCustomXi &, TypeOperation AOperation, const TCardinalDynArray &,
                      const void *) override {
            if (AOperation != cNotifAvantCreation || FImbrique) return;
            FImbrique = UINT32_MAX;
            FImbrique = FCours->Creer(TypeCoursEssai{0, FMatiere, 50});
        }
    } createur;
    createur.FCours = &Cours;
    createur.FMatiere = maths;
    Cours.SetNotification(&createur);
    const uint32_t a = UnCours(maths, 1);
    Cours.SetNotification(nullptr);

    ASSERT_TRUE(Cours.Existe(createur.FImbrique));
    EXPECT_EQ(Cours.Get(createur.FImbrique)->Place, 50);
    EXPECT_EQ(Cours.Get(a)->Place, 1);
    // The outer creation took its identifier first.
    EXPECT_EQ(Cours.IdentDeNumero(a), 1u);
    EXPECT_EQ(Cours.IdentDeNumero(createur.FImbrique), 2u);
}

// A listener of kind 1 may change the record after the caller's was checked: what it puts
// there is checked again, and the identifier is the one the creation took.
TEST_F(BaseCours, RecordChangeParUneNoticeDeCreation) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    class TModificateur : public INotificationXi {
    public:
        std::function<void(TypeCoursEssai &)> FChanger;
        bool AEcouteurs(const TCustomXi &) const override { return true; }
        void Notifier(TCustomXi &, TypeOperation AOperation, const TCardinalDynArray &,
                      const void *ARecords) override {
            if (AOperation == cNotifAvantCreation)
                FChanger(*static_cast<TypeCoursEssai *>(const_cast<void *>(ARecords)));
        }
    } modificateur;
    Cours.SetNotification(&modificateur);
    const struct {
        const char *Nom;
        std::function<void(TypeCoursEssai &)> Changer;
        const char16_t *Refus;
        // The counter afterwards: the new row's identifier, or 0 when none was made.
        uint32_t DernierIdent;
    } cas[] = {
        {"matière absente", [](TypeCoursEssai &c) { c.NumeroMatiere = 99; },
         u"EExceptionReferencementInvalide: Erreur de référencement :TXiCoursEssai : "
         u"NumeroMatiere -> TXiMatiereEssai = 99",
         0},
        {"matière nulle", [](TypeCoursEssai &c) { c.NumeroMatiere = 0; },
         u"EExceptionReferencementInvalide: Erreur de référencement :TXiCoursEssai : "
         u"NumeroMatiere -> TXiMatiereEssai = 0",
         0},
        {"ident changé", [](TypeCoursEssai &c) { c.Ident = 40; }, u"", 1},
        {"ident effacé", [](TypeCoursEssai &c) { c.Ident = 0; }, u"", 2},
    };
    int32_t place = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        modificateur.FChanger = c.Changer;
        uint32_t n = 0;
        EXPECT_EQ(Refus([&] { n = UnCours(maths, ++place); }), QString::fromUtf16(c.Refus));
        EXPECT_EQ(Cours.DernierIdent(), c.DernierIdent);
        if (n) {
            EXPECT_EQ(Cours.NumeroDeIdent(c.DernierIdent), n);
        }
    }
    Cours.SetNotification(nullptr);
    EXPECT_EQ(Cours.NombreArticles(), 2);
    EXPECT_EQ(Cours.NumeroDeIdent(40), 0u);
}

// A creation refused after its listener created another row: the identifier that row took
// stays taken, so the next creations go through.
TEST_F(BaseCours, CreationRefuseeApresUneCreationImbriquee) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    // The nested row takes the slot of the outer one, which the unique index then refuses.
    class TCreateurImbrique : public INotificationXi {
    public:
        TXiCoursEssai *FCours = nullptr;
        TypeCoursEssai FRecord{};
        uint32_t FImbrique = 0;
        bool FLever = false;
        bool AEcouteurs(const TCustomXi &) const override { return true; }
        void Notifier(TCustomXi &, TypeOperation AOperation, const TCardinalDynArray &,
                      const void *) override {
            if (AOperation != cNotifAvantCreation || FImbrique) return;
            FImbrique = UINT32_MAX;
            FImbrique = FCours->Creer(FRecord);
            if (FLever) throw Exception(QStringLiteral("écouteur"));
        }
    };
    for (const bool lever : {false, true}) {
        SCOPED_TRACE(lever);
        TCreateurImbrique createur;
        createur.FCours = &Cours;
        createur.FRecord = TypeCoursEssai{0, maths, 10 * (lever + 1)};
        createur.FLever = lever;
        Cours.SetNotification(&createur);
        const uint32_t identAvant = Cours.DernierIdent();
        EXPECT_ANY_THROW(UnCours(maths, 10 * (lever + 1)));
        Cours.SetNotification(nullptr);
        ASSERT_TRUE(Cours.Existe(createur.FImbrique));
        EXPECT_EQ(Cours.IdentDeNumero(createur.FImbrique), identAvant + 2);
        EXPECT_EQ(Cours.DernierIdent(), identAvant + 2);
        const uint32_t a = UnCours(maths, 10 * (lever + 1) + 1);
        const uint32_t b = UnCours(maths, 10 * (lever + 1) + 2);
        EXPECT_EQ(Cours.IdentDeNumero(a), identAvant + 3);
        EXPECT_EQ(Cours.IdentDeNumero(b), identAvant + 4);
    }
}

// A listener that writes the table inside its notice, level after level (past the few kept
// lists), sees each notice carry its own row's number before and after the nested write;
// the copies it keeps of the lists hold their numbers after later writes.
TEST_F(BaseCours, NumerosDesNoticesImbriquees) {
    const uint32_t maths = Matiere(QStringLiteral("MATHS"));
    QList<uint32_t> cours;
    for (int i = 0; i < 12; ++i) cours << UnCours(maths, i);
    class TEnChaine : public INotificationXi {
    public:
        TXiCoursEssai *FCours = nullptr;
        QList<uint32_t> FChaine;
        QStringList FEcarts;
        QList<std::pair<uint32_t, TCardinalDynArray>> FGardees;
        bool AEcouteurs(const TCustomXi &) const override { return true; }
        void Notifier(TCustomXi &, TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                      const void *) override {
            if (AOperation != cNotifAvantModification && AOperation != cNotifApresModification)
                return;
            const uint32_t n = ANumeros.value(0);
            const qsizetype i = FChaine.indexOf(n);
            if (AOperation == cNotifAvantModification && i >= 0 && i + 1 < FChaine.size()) {
                TypeCoursEssai r = *FCours->Get(FChaine[i + 1]);
                r.Place += 100;
                FCours->Modifier(FChaine[i + 1], r);
            }
            if (ANumeros != TCardinalDynArray{n} || n == 0)
                FEcarts << QStringLiteral("%1:%2").arg(AOperation).arg(n);
            FGardees.append({n, ANumeros});
        }
    } chaine;
    chaine.FCours = &Cours;
    chaine.FChaine = cours;
    Cours.SetNotification(&chaine);
    struct TFin {
        TXiCoursEssai &Cours;
        ~TFin() { Cours.SetNotification(nullptr); }
    } fin{Cours};
    TypeCoursEssai r = *Cours.Get(cours[0]);
    r.Place = 40;
    Cours.Modifier(cours[0], r);
    chaine.FChaine.clear();
    for (qsizetype i = 0; i < cours.size(); ++i) {
        TypeCoursEssai autre = *Cours.Get(cours[i]);
        autre.Place = int32_t(200 + i);
        Cours.Modifier(cours[i], autre);
    }

    EXPECT_TRUE(chaine.FEcarts.isEmpty()) << chaine.FEcarts.join(u' ').toStdString();
    // Each row before and after, then each again in the second round.
    ASSERT_EQ(chaine.FGardees.size(), 4 * cours.size());
    for (const auto &[n, liste] : chaine.FGardees) EXPECT_EQ(liste, TCardinalDynArray{n}) << n;
    for (qsizetype i = 0; i < cours.size(); ++i) EXPECT_EQ(Cours.Get(cours[i])->Place, 200 + i);
}
