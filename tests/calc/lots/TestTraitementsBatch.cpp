/*
 * Runs whole batches of treatments on small generated bases and checks what they leave behind:
 * statistics lines, saved bases, error lines and course states read back from disk. The fixture's
 * builders append a pre-treatment, a placement or a solver to a batch and hand back a pointer,
 * through which a test adjusts the options. The test then appends base names, calls SetOptions,
 * which links each active treatment's source folder to the previous one's output, and calls
 * Execute. Activity flags and output folders must therefore be final before SetOptions. The
 * placement settings are global, so the fixture resets them around each test.
 */
#include "calc/lots/FixtureLotsEssai.h"

#include "calc/lots/PlacementAutoBase.h"
#include "calc/lots/PreTraitementBase.h"
#include "calc/lots/ResoluteurBase.h"

#include "calc/pilotage/OptionsPlacementAuto.h"
#include "calc/resolution/PlaceurResoluteurCours.h"

#include "school/parametres/ParametresCalculateur.h"

using namespace Qt::StringLiterals;

namespace {

// Counts the extracted courses when its treatment ends: the flags are not stored in the file.
class TPreTraitementEssai : public TPreTraitementBase {
public:
    using TPreTraitementBase::TPreTraitementBase;
    // Stays at -1 until Executer has run, so a treatment that never ran cannot pass for one that
    // extracted no course.
    int32_t Extraits = -1;

protected:
    bool Executer(const QString &ANomFichier) override {
        // The count comes after the inherited work, which sets the flags, and before returning,
        // while FBase is still open: the batch closes the base after each treatment.
        const bool r = TPreTraitementBase::Executer(ANomFichier);
        Extraits = FBase->XiCours->NombreCoursExtraits(false);
        return r;
    }
};

// Counts the extracted courses of each base it opens, and saves it in place.
class TComptageExtraits : public TTraitementBase {
public:
    using TTraitementBase::TTraitementBase;
    // One entry per base opened, in order. Comparing the whole list also proves that the treatment
    // ran exactly once per base.
    QList<int32_t> Extraits;
    QString ClassName() const override { return u"TComptageExtraits"_s; }
    bool IsActif() const override { return true; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbOptimisation; }

protected:
    void PreparerBase() override {}
    bool Executer(const QString &) override {
        Extraits << FBase->XiCours->NombreCoursExtraits(false);
        return true;
    }
};

// The batch owns the treatments. The pointers returned by Pre, Placement and Resoluteur are
// borrowed and must not be used once the batch is destroyed.
struct TTraitementsEssai : TLotsEssai {
    void SetUp() override {
        TLotsEssai::SetUp();
        // A placement copies its solver width and depth into this global, as
        // PreferencesDuPlacement checks, so without the reset a test's result would depend on the
        // tests run before it.
        OptionsPlacementAuto = DefautsOptionsPlacementAuto;
    }
    void TearDown() override {
        OptionsPlacementAuto = DefautsOptionsPlacementAuto;
        TLotsEssai::TearDown();
    }
    TPreTraitementBase *Pre(TBatchTraitement &ABatch, const QString &ASortie) {
        auto t = std::make_unique<TPreTraitementBase>(Messages.get(), Erreurs.get());
        t->FOptions.Actif = true;
        t->FOptions.SauveBases = true;
        t->FOptions.SauveStats = true;
        t->FOptions.RepertoireSortie = ASortie;
        // The output folder is held both in the options and by the treatment itself; the builders
        // set the two to the same value so that they cannot disagree.
        t->SetRepertoireSortie(ASortie);
        // Taken before the move, since t is null afterwards.
        TPreTraitementBase *r = t.get();
        ABatch.AppendTraitement(std::move(t));
        return r;
    }
    TPlacementAutoBase *Placement(TBatchTraitement &ABatch, const QString &ASortie) {
        auto t = std::make_unique<TPlacementAutoBase>(Messages.get(), Erreurs.get());
        t->FOptions.Actif = true;
        t->FOptions.SauveBases = true;
        t->FOptions.SauveStats = true;
        t->FOptions.RepertoireSortie = ASortie;
        t->FOptions.OptionResoluteurIntegre.Actif = true;
        // Without accumulation, 2 courses may be unplaced at depth 1 and 1 at depths 2 and 3, the
        // last depth allowed here.
        t->FOptions.OptionResoluteurIntegre.MaxDeposes = {2, 1};
        t->FOptions.OptionResoluteurIntegre.LargeurDepuis = 2;
        t->FOptions.OptionResoluteurIntegre.ProfondeurLimite = 3;
        t->SetRepertoireSortie(ASortie);
        TPlacementAutoBase *r = t.get();
        ABatch.AppendTraitement(std::move(t));
        return r;
    }
    TResoluteurBase *Resoluteur(TBatchTraitement &ABatch, const QString &ASortie) {
        auto t = std::make_unique<TResoluteurBase>(Messages.get(), Erreurs.get());
        t->FOptions.Actif = true;
        t->FOptions.SauveBases = true;
        t->FOptions.SauveStats = true;
        t->FOptions.SauveGraphes = true;
        t->FOptions.RepertoireSortie = ASortie;
        t->FOptions.MaxDeposes = {2, 1};
        t->FOptions.LargeurDepuis = 1;
        // The depth stops at the last entry of MaxDeposes. A test that wants an unlimited search
        // sets this to 0.
        t->FOptions.ProfondeurLimite = 2;
        t->SetRepertoireSortie(ASortie);
        TResoluteurBase *r = t.get();
        ABatch.AppendTraitement(std::move(t));
        return r;
    }
    // Teacher 0 has twelve courses for ten places: two stay in failure.
    static TEcoleLotEssai EcoleTropPleine() {
        TEcoleLotEssai e;
        // i % 2 shares teacher 0's courses six and six between the two classes. With the two
        // courses of teacher 1, each class has seven, so only teacher 0 runs out of places: of 14
        // courses, 12 can be placed.
        for (int i = 0; i < 12; ++i) e.Cours.push_back({0, i % 2});
        e.Cours.push_back({1, 0});
        e.Cours.push_back({1, 1});
        return e;
    }
    // A source folder of one base, A.
    QString SourceA(const TEcoleLotEssai &AEcole) {
        const QString s = Rep(u"source"_s);
        // EcrireEcoleLot returns an empty string on success. EXPECT is used because the ASSERT
        // macros return without a value and do not compile in a function that returns a QString;
        // after a failure here the test carries on.
        EXPECT_EQ(EcrireEcoleLot(s + u"A.tav"_s, AEcole), QString());
        return s;
    }
    QString SourceAvecTexte(const TEcoleLotEssai &AEcole) {
        const QString s = Rep(u"source"_s);
        EXPECT_EQ(EcrireEcoleLot(s + u"A.tav"_s, AEcole), QString());
        EXPECT_EQ(EcrireEcoleLot(s + u"B.tav"_s, AEcole), QString());
        // The name ends in .tav so that listing the folder picks the file up and the batch has to
        // fail on opening it. The destructor of f flushes and closes it on return, before any
        // batch reads it.
        QFile f(s + u"C.tav"_s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ceci n'est pas une base");
        return s;
    }
    // Fingerprints in the fixed order A, B, C, so that two lists taken before and after a batch
    // can be compared directly.
    static QList<QByteArray> Empreintes(const QString &ADossier) {
        QList<QByteArray> r;
        for (const QString &n : {u"A.tav"_s, u"B.tav"_s, u"C.tav"_s})
            r << EmpreinteFichier(ADossier + n);
        return r;
    }
};

} // namespace

TEST(AdapterOptionsResolution, ParProfondeurOuCumule) {
    struct TCas {
        QList<int32_t> max;
        bool cumul;
        int32_t profondeur, deposes, attendu;
    };
    // Without accumulation the count already unplaced is ignored: depth 2 gives 2 even after 9.
    // With it, depth 2 offers 4 + 2 less what is already unplaced: 1 after 5, 3 after 3. At depth
    // 1 the first entry stands whole, whether 1 or -5 is passed, so INT32_MAX does not overflow.
    // An empty list, or a depth outside it such as 0 or 5, gives 1.
    const TCas cas[] = {
        {{4, 2, 1}, false, 1, 0, 4}, {{4, 2, 1}, false, 2, 9, 2},
        {{4, 2, 1}, false, 5, 0, 1}, {{4, 2, 1}, true, 2, 5, 1},
        {{4, 2, 1}, true, 2, 3, 3},  {{4, 2, 1}, true, 1, 1, 4},
        {{}, false, 1, 0, 1},        {{}, true, 1, 0, 1},
        {{4, 2}, false, 0, 0, 1},    {{INT32_MAX}, true, 1, -5, INT32_MAX},
    };
    for (const TCas &c : cas) {
        TOptionResoluteur o;
        o.MaxDeposes = c.max;
        o.AccumulerDeposes = c.cumul;
        TypeOptionsResolCours r;
        // Set beforehand to show that the call changes the limits without resetting unrelated
        // options.
        r.FractionnerCoursFixes = true;
        AdapterOptionsResolution(o, c.profondeur, c.deposes, r);
        EXPECT_EQ(r.MaxDepose, c.attendu) << c.profondeur << " " << c.deposes << " " << c.cumul;
        EXPECT_TRUE(r.FractionnerCoursFixes);
    }
    // The two heuristics follow the options; the late blocking is left as it was.
    TOptionResoluteur o;
    o.MaxDeposes = {1};
    o.HeuristiquePlaces = true;
    TypeOptionsResolCours r;
    // The starting mask is the reverse of what the options ask: the indirects bit is on and must
    // be cleared, the place-jump bit is off and must be set. A version that merely added bits
    // would fail.
    r.Heuristiques = uint8_t((1u << cHeuristiqueIndirectsJour) | (1u << cHeuristiqueBlocageTardif));
    AdapterOptionsResolution(o, 1, 0, r);
    EXPECT_EQ(r.Heuristiques,
              uint8_t((1u << cHeuristiqueSautPlace) | (1u << cHeuristiqueBlocageTardif)));
}

// Two good bases and a text file: two statistics lines per active treatment, one error line
// naming the exception class, the good bases placed in the last folder, the sources untouched.
TEST_F(TTraitementsEssai, TroisTraitementsSurTroisFichiers) {
    const QString source = SourceAvecTexte(EcoleTropPleine());
    const QList<QByteArray> avant = Empreintes(source);
    auto batch = Batch();
    Pre(*batch, Rep(u"pre"_s))->FOptions.Depose = odTous;
    Placement(*batch, Rep(u"place"_s));
    Resoluteur(*batch, Rep(u"resolu"_s));
    batch->AppendBasesDuRepertoire(source);
    // Called once all three treatments are appended: the pre-treatment then reads the source, the
    // placement reads "pre" and the solver reads "place".
    batch->SetOptions(source);
    batch->Execute();
    EXPECT_EQ(Empreintes(source), avant);
    // One error and not three: once C fails to open, the remaining treatments skip it. The check
    // is an ASSERT because the next line reads element 0.
    ASSERT_EQ(LignesErreurs.size(), 1) << LignesErreurs.join(u'\n').toStdString();
    EXPECT_TRUE(LignesErreurs[0].startsWith(u"   E"_s)) << LignesErreurs[0].toStdString();
    for (const auto &[dossier, fichier] : {std::pair{u"pre"_s, u"PreTraitement.csv"_s},
                                           std::pair{u"place"_s, u"PlacementAuto.csv"_s},
                                           std::pair{u"resolu"_s, u"Resoluteur.csv"_s}}) {
        const QStringList l = LignesFichier(Rep(dossier) + fichier);
        // The header, then A and B; C gets no line.
        ASSERT_EQ(l.size(), 3) << fichier.toStdString();
        EXPECT_TRUE(l[1].startsWith(u"A.tav;"_s));
        EXPECT_TRUE(l[2].startsWith(u"B.tav;"_s));
        // Each of the 18 columns ends with a semicolon, the last one included.
        EXPECT_EQ(l[1].count(u';'), 18);
    }
    // After the pre-treatment every course is to place; after the placement all but two are
    // placed.
    const QStringList pre = LignesFichier(Rep(u"pre"_s) + u"PreTraitement.csv"_s);
    // Fields count from 0, so 2 to 6 are placed, locked, to place, failures and simple failures.
    // All 14 courses are to place.
    EXPECT_TRUE(pre[1].section(u';', 2, 6) == u"0;0;14;0;0"_s) << pre[1].toStdString();
    for (const QString &n : {u"A.tav"_s, u"B.tav"_s}) {
        const TEtatsLotEssai e = EtatsCours(Rep(u"resolu"_s) + n);
        EXPECT_EQ(e.Erreurs, QString());
        // ParEtat is indexed by failure, locked, placed, to place. Placed and locked together make
        // 12, and none is left to place, so the two others are failures.
        EXPECT_EQ(e.ParEtat[2] + e.ParEtat[1], 12) << n.toStdString();
        EXPECT_EQ(e.ParEtat[3], 0);
    }
    const QStringList place = LignesFichier(Rep(u"place"_s) + u"PlacementAuto.csv"_s);
    EXPECT_EQ(place[1].section(u';', 2, 2), u"12"_s) << place[1].toStdString();
    EXPECT_EQ(place[1].section(u';', 5, 5), u"2"_s);
    EXPECT_FALSE(QFileInfo::exists(Rep(u"pre"_s) + u"C.tav"_s));
}

// Without the save flag the placement is counted but no file is written anywhere.
TEST_F(TTraitementsEssai, StatistiquesSeulesSansEcriture) {
    const QString source = SourceAvecTexte(EcoleTropPleine());
    const QList<QByteArray> avant = Empreintes(source);
    auto batch = Batch();
    // The output folder is the source itself, so a save would overwrite the bases and change their
    // fingerprints. The statistics file is still written there.
    TPlacementAutoBase *p = Placement(*batch, source);
    p->FOptions.SauveBases = false;
    batch->AppendBasesDuRepertoire(source);
    batch->SetOptions(source);
    batch->Execute();
    EXPECT_EQ(Empreintes(source), avant);
    const QStringList l = LignesFichier(source + u"PlacementAuto.csv"_s);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].section(u';', 2, 2), u"12"_s);
}

// Only the placement and the solver active: the first reads the source folder, the second
// the first's output; a base read with an error is placed and counted but not saved, so the
// solver cannot open it.
TEST_F(TTraitementsEssai, DeuxiemeEtTroisiemeActifs) {
    const QString source = Rep(u"source"_s);
    ASSERT_EQ(EcrireEcoleLot(source + u"A.tav"_s, EcoleTropPleine()), QString());
    ASSERT_EQ(EcrireEcoleLot(source + u"D.tav"_s, EcoleTropPleine()), QString());
    // The damage makes the read report an error but leaves the base usable, unlike a file that
    // cannot be opened at all.
    ASSERT_TRUE(EndommagerDevises(source + u"D.tav"_s));
    auto batch = Batch();
    TPreTraitementBase *pre = Pre(*batch, Rep(u"pre"_s));
    // Must precede SetOptions, which leaves inactive treatments out of the chain; otherwise the
    // placement would read from "pre".
    pre->FOptions.Actif = false;
    TPlacementAutoBase *place = Placement(*batch, Rep(u"place"_s));
    TResoluteurBase *res = Resoluteur(*batch, Rep(u"resolu"_s));
    batch->AppendBasesDuRepertoire(source);
    batch->SetOptions(source);
    EXPECT_EQ(place->RepertoireSource(), source);
    EXPECT_EQ(res->RepertoireSource(), Rep(u"place"_s));
    batch->Execute();
    const QStringList l = LignesFichier(Rep(u"place"_s) + u"PlacementAuto.csv"_s);
    // The header, A and D: a base read with errors is still counted.
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[2].startsWith(u"D.tav;"_s));
    EXPECT_TRUE(QFileInfo::exists(Rep(u"place"_s) + u"A.tav"_s));
    EXPECT_FALSE(QFileInfo::exists(Rep(u"place"_s) + u"D.tav"_s));
    EXPECT_EQ(LignesFichier(Rep(u"resolu"_s) + u"Resoluteur.csv"_s).size(), 2);
    EXPECT_EQ(LignesErreurs.filter(u"Erreur à l'ouvertue"_s).size(), 1);
    // Both errors concern D: the placement's read error, then the solver's failure to open a file
    // the placement did not save.
    EXPECT_EQ(LignesErreurs.size(), 2) << LignesErreurs.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Rep(u"pre"_s) + u"PreTraitement.csv"_s));
}

// Which courses the pre-treatment unplaces: a placed course (0), a locked one (1), one to
// place (2), by options.
TEST_F(TTraitementsEssai, PreTraitementDepose) {
    TEcoleLotEssai e;
    e.Cours = {{0, 0}, {1, 1}, {0, 1}};
    // Course 0 sits at place 0 and course 1, locked, at place 3; course 2 has no place.
    e.Places = {{0, 0}, {1, 3}};
    e.Verrouilles = {1};
    const QString source = Rep(u"source"_s);
    ASSERT_EQ(EcrireEcoleLot(source + u"A.tav"_s, e), QString());
    struct TCas {
        TypeOptionDepose depose;
        bool nonVerrouilles, verrousRouges;
        std::array<int32_t, 4> attendu; // EnEchec, Impose, Pose, APoser
    };
    // Each row adds up to the three courses. The flags act even with odAucun: NonVerrouilles frees
    // course 0 and keeps the lock, VerrousRouges frees course 1 and keeps course 0. With both,
    // everything is to place.
    const TCas cas[] = {
        {odAucun, false, false, {0, 1, 1, 1}}, {odTous, false, false, {0, 0, 0, 3}},
        {odAucun, true, false, {0, 1, 0, 2}},  {odAucun, false, true, {0, 0, 1, 2}},
        {odPartiel, true, true, {0, 0, 0, 3}},
    };
    for (const TCas &c : cas) {
        // The two flags fill the low two bits under the option, so each case has its own trace
        // number.
        SCOPED_TRACE(int(c.depose) * 4 + c.nonVerrouilles * 2 + c.verrousRouges);
        auto batch = Batch();
        TPreTraitementBase *p = Pre(*batch, Rep(u"pre"_s));
        p->FOptions.Depose = c.depose;
        p->FOptions.NonVerrouilles = c.nonVerrouilles;
        p->FOptions.VerrousRouges = c.verrousRouges;
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        batch->Execute();
        EXPECT_EQ(EtatsCours(Rep(u"pre"_s) + u"A.tav"_s).ParEtat, c.attendu);
    }
}

// Which courses are extracted: all, the complex ones (course 1 has two teachers), those with
// at most MaxNbPlaces places (course 2 is longer than a day: none).
TEST_F(TTraitementsEssai, PreTraitementExtraction) {
    TEcoleLotEssai e;
    e.Cours = {{0, 0}, {0, 1, 1, 1}, {1, 1, 6}};
    const QString source = SourceA(e);
    struct TCas {
        TypeOptionExtraire extraction;
        int32_t maxNbPlaces;
        int32_t extraits;
    };
    // With a limit of 0 only course 2, which fits nowhere, qualifies; a limit of 100 lets all
    // three through. The first two options ignore the limit, hence their 0.
    for (const TCas &c : {TCas{oeTous, 0, 3}, TCas{oeCoursComplexes, 0, 1}, TCas{oeNbPlaces, 0, 1},
                          TCas{oeNbPlaces, 100, 3}}) {
        SCOPED_TRACE(int(c.extraction) * 1000 + c.maxNbPlaces);
        auto batch = Batch();
        // Built by hand because Pre creates the plain class, which does not count. No base needs
        // saving: the count is taken in memory.
        auto p = std::make_unique<TPreTraitementEssai>(Messages.get(), Erreurs.get());
        p->FOptions.Actif = true;
        p->FOptions.Extraction = c.extraction;
        p->FOptions.MaxNbPlaces = c.maxNbPlaces;
        p->FOptions.RepertoireSortie = Rep(u"pre"_s);
        p->SetRepertoireSortie(Rep(u"pre"_s));
        TPreTraitementEssai *pre = p.get();
        batch->AppendTraitement(std::move(p));
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        batch->Execute();
        EXPECT_EQ(pre->Extraits, c.extraits);
    }
}

// The placement preferences reach the parameter services in their order, and the integrated
// solver's width and depth the placement's settings.
TEST_F(TTraitementsEssai, PreferencesDuPlacement) {
    const QString source = Rep(u"source"_s);
    ASSERT_EQ(EcrireEcoleLot(source + u"A.tav"_s, TEcoleLotEssai{1, 1, {{0, 0}}, {}, {}}),
              QString());
    auto batch = Batch();
    TPlacementAutoBase *p = Placement(*batch, Rep(u"place"_s));
    p->FOptions.RegrouperCoursQuinzaine = true;
    p->FOptions.RegrouperAutourDemiPension = true;
    p->FOptions.RepartirCoursQuinzaineMemeMatiere = true;
    p->FOptions.MaxHRess_Q = true;
    p->FOptions.CompterTrousAutourDPClasse = true;
    // 3 and 7 differ from the 2 and 3 set by Placement, so the final checks prove that these
    // values are the ones passed on.
    p->FOptions.OptionResoluteurIntegre.LargeurDepuis = 3;
    p->FOptions.OptionResoluteurIntegre.ProfondeurLimite = 7;
    batch->AppendBase(u"A.tav"_s);
    batch->SetOptions(source);
    batch->Execute();
    ASSERT_FALSE(Instanciateur->Parametres.empty());
    const auto lue = BaseLectureLot();
    ASSERT_EQ(lue->Lire(source + u"A.tav"_s), QString());
    // Read from the untouched source instead of being written as a constant: the placement is
    // expected to pass on the base's own value for this option.
    const int32_t reference =
        lue->Base->ParametresCalculateur->GetOptionsCalcul(TypeGenreOption::TrouQuinzaine);
    // The whole list is compared, so a missing, extra or reordered call fails the test.
    EXPECT_EQ(Instanciateur->Parametres.back()->Appels,
              (QStringList{
                  u"OptionCalcul %1 %2"_s.arg(int(TypeGenreOption::TrouQuinzaine)).arg(reference),
                  u"OptionCalcul %1 0"_s.arg(int(TypeGenreOption::DemiHeureStupide)),
                  u"RegrouperAutourDemiPension 1"_s, u"OptionsCalculQuinzaines 13"_s,
                  u"CompterTrousAutourDPClasse 0"_s, u"CompterTrousAutourDPProf 1"_s}));
    // Read from the global after Execute; TearDown puts the defaults back.
    EXPECT_EQ(OptionsPlacementAuto.premiere_passe_largeur_resoluteur, 3);
    EXPECT_EQ(OptionsPlacementAuto.profondeur_limite_resoluteur, 7);
}

// The solver without depth limit solves the failures it can; its curve goes down to 0 and is
// saved beside the base. With no failure the curve stays empty and no file is written.
TEST_F(TTraitementsEssai, ResoluteurEtCourbe) {
    const QString source = Rep(u"source"_s);
    TEcoleLotEssai e;
    // Two courses start in failure and the third is merely to place, so the solver has two to work
    // on. B, written below, has no failure.
    e.Cours = {{0, 0, 1, -1, EnEchec}, {1, 1, 1, -1, EnEchec}, {0, 1}};
    ASSERT_EQ(EcrireEcoleLot(source + u"A.tav"_s, e), QString());
    ASSERT_EQ(EcrireEcoleLot(source + u"B.tav"_s, TEcoleLotEssai{1, 1, {{0, 0}}, {}, {}}),
              QString());
    auto batch = Batch();
    TResoluteurBase *r = Resoluteur(*batch, Rep(u"resolu"_s));
    r->FOptions.ProfondeurLimite = 0;
    batch->AppendBase(u"A.tav"_s);
    batch->AppendBase(u"B.tav"_s);
    batch->SetOptions(source);
    batch->Execute();
    const QStringList courbe = LignesFichier(Rep(u"resolu"_s) + u"A.tav.dat"_s);
    // One point per solved failure, holding the elapsed time and the failures left: from 2, the
    // curve records 1 then 0. The starting count is not recorded.
    ASSERT_EQ(courbe.size(), 2) << LignesMessages.join(u'\n').toStdString();
    EXPECT_EQ(courbe[0], u"00:00:00;1"_s);
    EXPECT_EQ(courbe[1], u"00:00:00;0"_s);
    EXPECT_FALSE(QFileInfo::exists(Rep(u"resolu"_s) + u"B.tav.dat"_s));
    EXPECT_EQ(EtatsCours(Rep(u"resolu"_s) + u"A.tav"_s).ParEtat[0], 0);
    EXPECT_EQ(r->NbNonResolus(), 0);
}

// The base file keeps no extraction: the pre-treatment's reaches the placement that reads its
// bases back, and the treatments after, across a save in place; a base from the source folder
// opens with every course extracted.
TEST_F(TTraitementsEssai, ExtractionTransmiseAuxTraitementsSuivants) {
    TEcoleLotEssai e;
    // Only course 1 has two teachers, so the complex extraction keeps one course of the three.
    e.Cours = {{0, 0}, {0, 1, 1, 1}, {1, 1}};
    const QString source = SourceA(e);
    struct TCas {
        bool preActif;
        TypeOptionExtraire extraction;
        int32_t extraits;
    };
    // In the last case the pre-treatment is inactive, so its complex extraction has no effect and
    // all 3 courses are extracted.
    for (const TCas &c : {TCas{true, oeTous, 3}, TCas{true, oeCoursComplexes, 1},
                          TCas{false, oeCoursComplexes, 3}}) {
        SCOPED_TRACE(c.preActif * 10 + int(c.extraction));
        auto batch = Batch();
        TPreTraitementBase *pre = Pre(*batch, Rep(u"pre"_s));
        pre->FOptions.Actif = c.preActif;
        pre->FOptions.Extraction = c.extraction;
        pre->FOptions.Depose = odTous;
        Placement(*batch, Rep(u"place"_s));
        // Both counters read and write "place". The second opens the base the first has just saved
        // over, which checks that the extraction outlives a save in place.
        std::array<TComptageExtraits *, 2> comptages{};
        for (TComptageExtraits *&t : comptages) {
            auto k = std::make_unique<TComptageExtraits>(Messages.get(), Erreurs.get());
            k->SetRepertoireSortie(Rep(u"place"_s));
            k->SetSauverBase(true);
            t = k.get();
            batch->AppendTraitement(std::move(k));
        }
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        batch->Execute();
        EXPECT_TRUE(LignesErreurs.isEmpty()) << LignesErreurs.join(u'\n').toStdString();
        const TEtatsLotEssai etats = EtatsCours(Rep(u"place"_s) + u"A.tav"_s);
        // The pre-treatment, when active, leaves every course to place, and the placement handles
        // just the extracted ones: with 1 extracted, 1 ends placed and 2 stay to place.
        EXPECT_EQ(etats.ParEtat[2], c.extraits);
        EXPECT_EQ(etats.ParEtat[3], 3 - c.extraits);
        for (const TComptageExtraits *t : comptages)
            EXPECT_EQ(t->Extraits, QList<int32_t>{c.extraits});
    }
}
