/*
 * Checks the conversion of a batch of treatments to JSON text and back. The fixture builds a batch
 * from three option sets, or reads one from a text, and gives access to each treatment by rank
 * with its concrete type. Two tests write a batch and read it again, one with defaults and one
 * with the fields set; the other two read hand-written texts with missing, unknown or out-of-range
 * content. What the reader reports goes to the fixture's error list, which each test checks at its
 * end.
 */
#include "calc/lots/BatchConfigJSON.h"

#include "calc/lots/BatchTraitement.h"
#include "calc/lots/PlacementAutoBase.h"
#include "calc/lots/PreTraitementBase.h"
#include "calc/lots/ResoluteurBase.h"

#include "core/diagnostics/Logger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Used twice in the expected text, for the solver integrated in the automatic placement and for
// the standalone one. It is compared as text, so the order of the keys and the absence of spaces
// count.
const QString KResoluteurDefaut =
    u"{\"Actif\":false,\"DeplacerCoursFixes\":false,\"HeuristiquePlaces\":false,"
    u"\"HeuristiqueIndirectsDuJour\":false,\"UrgencesExactes\":false,\"MaxDeposes\":[],"
    u"\"ProfondeurLimite\":0,\"LargeurDepuis\":0,\"AccumulerDeposes\":false,"
    u"\"ProfondeurIncrementale\":false,\"Timeout\":0,\"SauveBases\":false,\"SauveStats\":false,"
    u"\"SauveGraphes\":false,\"RepertoireSortie\":\"\"}"_s;

// The line lists are declared before the loggers that fill them: members are built in that order
// and destroyed in reverse, so a list exists as long as its logger.
struct TConfigEssai : ::testing::Test {
    QStringList LignesMessages, LignesErreurs;
    TLoggerPossede Messages{new TStringListLogger(LignesMessages)};
    TLoggerPossede Erreurs{new TStringListLogger(LignesErreurs)};

    // No progress object is given, so a batch has to be readable without one.
    std::unique_ptr<TBatchTraitement> Lire(const QString &ATexte) {
        return TJSONToBatchConfig::CreerBatchTraitement(ATexte, nullptr, Messages.get(),
                                                        Erreurs.get());
    }
    // The kinds in the batch's order, so that one comparison covers which treatments were kept,
    // how many and in what order.
    QList<TypeTraitementBase> Genres(const TBatchTraitement &ABatch) const {
        QList<TypeTraitementBase> r;
        for (const auto &t : ABatch.Traitements()) r << t->GetTypeTraitementBase();
        return r;
    }
    // The batch of the three treatments with their options.
    std::unique_ptr<TBatchTraitement> TroisTraitements(const TOptionPreTraitement &APre,
                                                       const TOptionPlacementAuto &APlace,
                                                       const TOptionResoluteur &ARes) {
        // The order is fixed: preprocessing at rank 0, automatic placement at 1, solver at 2. The
        // tests fetch the treatments by these ranks.
        auto b = std::make_unique<TBatchTraitement>(nullptr, Messages.get(), Erreurs.get());
        auto p = std::make_unique<TPreTraitementBase>(Messages.get(), Erreurs.get());
        // Options are set before the move, since the local pointer is null after it.
        p->FOptions = APre;
        b->AppendTraitement(std::move(p));
        auto a = std::make_unique<TPlacementAutoBase>(Messages.get(), Erreurs.get());
        a->FOptions = APlace;
        b->AppendTraitement(std::move(a));
        auto r = std::make_unique<TResoluteurBase>(Messages.get(), Erreurs.get());
        r->FOptions = ARes;
        b->AppendTraitement(std::move(r));
        return b;
    }
    // A wrong kind throws std::bad_cast and a rank past the end throws too, so a mismatch fails
    // the test instead of reading another type. The reference points into the batch, which must
    // stay alive while it is used.
    template <class T> const T &Traitement(const TBatchTraitement &ABatch, size_t ARang) const {
        return dynamic_cast<const T &>(*ABatch.Traitements().at(ARang));
    }
};

} // namespace

// The default batch, key by key in the tables' order, and read back the same.
TEST_F(TConfigEssai, LotParDefautEcritEtRelu) {
    const auto batch = TroisTraitements({}, {}, {});
    const QString texte = TBatchConfigToJSON::ConvertToJSONString(*batch);
    // The whole text is compared, so a key added, renamed or moved in the writer shows here even
    // when the reader would still accept it.
    EXPECT_EQ(texte,
              u"{\"BatchTraitementOptions\":[{\"OptionPreTraitement\":{\"Actif\":false,"
              u"\"Depose\":0,\"NonVerrouilles\":false,\"VerrousRouges\":false,\"Extraction\":0,"
              u"\"MaxNbPlaces\":0,\"SauveBases\":false,\"SauveStats\":false,"
              u"\"RepertoireSortie\":\"\"}},{\"OptionPlacementAuto\":{\"Actif\":false,"
              u"\"RegrouperCoursQuinzaine\":false,\"LaisserTrousDemiHeure\":false,"
              u"\"RegrouperAutourDemiPension\":false,\"RepartirCoursQuinzaineMemeMatiere\":false,"
              u"\"MaxHMat_Q\":false,\"MaxHRess_Q\":false,\"CompterTrousAutourDPClasse\":false,"
              u"\"CompterTrousAutourDPProf\":false,\"IncompatibiliteMatiere2Jours\":false,"
              u"\"OptionResoluteurIntegre\":"_s +
                  KResoluteurDefaut +
                  u",\"SauveBases\":false,\"SauveStats\":false,\"RepertoireSortie\":\"\"}},"
                  u"{\"OptionResoluteur\":"_s +
                  KResoluteurDefaut + u"}]}"_s);
    const auto relu = Lire(texte);
    EXPECT_EQ(Genres(*relu),
              (QList<TypeTraitementBase>{tbPreTraitement, tbPlacementAuto, tbResoluteur}));
    EXPECT_EQ(Traitement<TPreTraitementBase>(*relu, 0).FOptions, TOptionPreTraitement{});
    EXPECT_EQ(Traitement<TPlacementAutoBase>(*relu, 1).FOptions, TOptionPlacementAuto{});
    EXPECT_EQ(Traitement<TResoluteurBase>(*relu, 2).FOptions, TOptionResoluteur{});
    EXPECT_TRUE(LignesErreurs.isEmpty());
}

// Every field set comes back, a depth above 2^31 included, and the folders of the treatments
// themselves stay empty.
TEST_F(TConfigEssai, ToutesLesOptionsRelues) {
    // Fields are filled by position, so one inserted in the structure shifts the values after it.
    // The folder holds an accent and quotes to exercise the escaping, and -3 shows that a negative
    // number of places is kept as it is.
    TOptionPreTraitement pre{true,       odPartiel, true, true, true, true, u"/sortie/é \"1\"/"_s,
                             oeNbPlaces, -3};
    // 3000000000 is above the largest int32_t, 2147483647, but fits in a uint32_t, so a passage
    // through a signed 32-bit integer would not bring it back.
    TOptionResoluteur res{true, true, true, true, true, {4, 2, 1}, 3000000000u, 7,
                          true, true, 90,   true, true, true,      u"/r/"_s};
    TOptionPlacementAuto place{true, true, true, true, true, true, true,
                               true, true, true, res,  true, true, u"/p/"_s};
    // Makes the integrated solver differ from the standalone one, {9} against {4, 2, 1}, so that
    // mixing up the two sets of options would be seen.
    place.OptionResoluteurIntegre.MaxDeposes = {9};
    const auto batch = TroisTraitements(pre, place, res);
    const auto relu = Lire(TBatchConfigToJSON::ConvertToJSONString(*batch));
    // Stops the test here when a treatment is missing, before the accesses by rank below.
    ASSERT_EQ(relu->Traitements().size(), 3u);
    EXPECT_EQ(Traitement<TPreTraitementBase>(*relu, 0).FOptions, pre);
    EXPECT_EQ(Traitement<TPlacementAutoBase>(*relu, 1).FOptions, place);
    EXPECT_EQ(Traitement<TResoluteurBase>(*relu, 2).FOptions, res);
    for (const auto &t : relu->Traitements()) {
        EXPECT_TRUE(t->RepertoireSortie().isEmpty());
        EXPECT_TRUE(t->RepertoireSource().isEmpty());
    }
    EXPECT_TRUE(LignesErreurs.isEmpty()) << LignesErreurs.join(u'\n').toStdString();
}

// What the reader leaves out or fills with defaults.
TEST_F(TConfigEssai, ElementsIgnoresEtClesManquantes) {
    struct TCas {
        const char *nom;
        QString texte;
        QList<TypeTraitementBase> genres;
    };
    // The fifth case is used again by its index after the loop, so new cases belong at the end.
    // The first four texts have no usable list of treatments; the last three have one and check
    // which of its elements are kept.
    const TCas cas[] = {
        {"pas du JSON", u"ceci n'est pas du JSON"_s, {}},
        {"un tableau", u"[{\"OptionResoluteur\":{}}]"_s, {}},
        {"sans le tableau", u"{\"Autre\":[]}"_s, {}},
        {"tableau d'un autre type", u"{\"BatchTraitementOptions\":{}}"_s, {}},
        {"même genre deux fois",
         u"{\"BatchTraitementOptions\":[{\"OptionResoluteur\":{\"Timeout\":1}},"
         u"{\"OptionResoluteur\":{\"Timeout\":2}}]}"_s,
         {tbResoluteur, tbResoluteur}},
        {"valeur nombre, autre clé, pas un objet",
         u"{\"BatchTraitementOptions\":[{\"OptionResoluteur\":3},{\"Autre\":{}},4,\"x\",null,"
         u"{\"OptionPlacementAuto\":{}}]}"_s,
         {tbPlacementAuto}},
        {"deux clés : la première des genres connus",
         u"{\"BatchTraitementOptions\":[{\"OptionResoluteur\":{},\"OptionPreTraitement\":{}}]}"_s,
         {tbPreTraitement}},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The result is dereferenced without a check: even a text that is not JSON has to give a
        // batch, with no treatment in it.
        EXPECT_EQ(Genres(*Lire(c.texte)), c.genres);
    }
    // Two treatments of one kind stay separate and in the order of the text, each with its own
    // options.
    const auto deux = Lire(cas[4].texte);
    EXPECT_EQ(Traitement<TResoluteurBase>(*deux, 0).FOptions.Timeout, 1u);
    EXPECT_EQ(Traitement<TResoluteurBase>(*deux, 1).FOptions.Timeout, 2u);
    // Missing keys keep their defaults: MaxDeposes empty, the integrated solver's defaults.
    const auto b = Lire(u"{\"BatchTraitementOptions\":[{\"OptionPlacementAuto\":{\"Actif\":true,"
                        u"\"OptionResoluteurIntegre\":{\"Actif\":true}}},"
                        u"{\"OptionPlacementAuto\":{\"OptionResoluteurIntegre\":1}}]}"_s);
    // Built from the defaults with just the two keys present in the text, so every other field is
    // compared with its default. The second element gives a number where the integrated solver's
    // object is expected, and that leaves the defaults too.
    TOptionPlacementAuto attendu;
    attendu.Actif = true;
    attendu.OptionResoluteurIntegre.Actif = true;
    EXPECT_EQ(Traitement<TPlacementAutoBase>(*b, 0).FOptions, attendu);
    EXPECT_EQ(Traitement<TPlacementAutoBase>(*b, 1).FOptions, TOptionPlacementAuto{});
    // Covers the whole test, the text that is not JSON included: skipped elements and missing keys
    // are not reported as errors.
    EXPECT_TRUE(LignesErreurs.isEmpty());
}

// Numbers out of their field's range are brought into it, enumerations out of range take
// their first value, MaxDeposes keeps 64 entries; each change is logged.
TEST_F(TConfigEssai, ValeursHorsLimites) {
    QString beaucoup;
    // Gives "0,1,...,69", where each entry equals its rank, so the entries kept can be told by
    // their values.
    for (int i = 0; i < 70; ++i) beaucoup += (i ? u","_s : QString()) + QString::number(i);
    const auto b = Lire(
        u"{\"BatchTraitementOptions\":[{\"OptionPreTraitement\":{\"Depose\":7,"
        u"\"Extraction\":-1,\"MaxNbPlaces\":1e12}},{\"OptionResoluteur\":{\"ProfondeurLimite\":-5,"
        u"\"LargeurDepuis\":99999999999,\"Timeout\":2.5,\"MaxDeposes\":[5000000000,\"2\",3]}},"
        u"{\"OptionResoluteur\":{\"MaxDeposes\":["_s +
        beaucoup + u"]}}]}"_s);
    ASSERT_EQ(b->Traitements().size(), 3u);
    const TOptionPreTraitement &p = Traitement<TPreTraitementBase>(*b, 0).FOptions;
    // Neither 7 nor -1 is a value of its enumeration. They fall back on the first value and are
    // not brought to the nearest one, unlike the plain numbers below.
    EXPECT_EQ(p.Depose, odAucun);
    EXPECT_EQ(p.Extraction, oeTous);
    EXPECT_EQ(p.MaxNbPlaces, INT32_MAX);
    const TOptionResoluteur &r = Traitement<TResoluteurBase>(*b, 1).FOptions;
    // A negative number stops at 0 instead of wrapping around to a large unsigned value.
    EXPECT_EQ(r.ProfondeurLimite, 0u);
    EXPECT_EQ(r.LargeurDepuis, UINT32_MAX);
    // A fractional number is not rounded: 2.5 gives 0, the default, and not 2 or 3.
    EXPECT_EQ(r.Timeout, 0u);
    // Each entry is handled on its own: 5000000000 is brought down to the largest int32_t, the
    // string "2" is dropped though it looks like a number, and 3 is kept.
    EXPECT_EQ(r.MaxDeposes, (QList<int32_t>{INT32_MAX, 3}));
    EXPECT_EQ(Traitement<TResoluteurBase>(*b, 2).FOptions.MaxDeposes.size(), 64);
    // The first 64 entries, 0 to 63, are kept and the last six are cut.
    EXPECT_EQ(Traitement<TResoluteurBase>(*b, 2).FOptions.MaxDeposes.last(), 63);
    // One line each for Depose, Extraction, MaxNbPlaces, ProfondeurLimite, LargeurDepuis, the
    // entry 5000000000 and the cut to 64 entries makes seven, which leaves none for 2.5 or the
    // string "2".
    EXPECT_EQ(LignesErreurs.size(), 7) << LignesErreurs.join(u'\n').toStdString();
    // The searched text includes the words around the name, so that lines about MaxDeposes do not
    // match.
    EXPECT_EQ(LignesErreurs.filter(u"de Depose :"_s).size(), 1);
}
